/*
 * Registers two value types with the script engine, each from a table of rows that Apply passes on
 * together. The wrappers in the unnamed namespace supply plain functions for those tables:
 * constructors that build into memory they are handed, and two phase calls that return the script
 * type instead of the engine's own. BindLineStyle mentions LineStyleParameters in a constructor
 * and in its constants, so that type name must be known to the script engine before it runs.
 */
#include <new>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/LineStyleTypes.hpp"

// LineStyleParameters (the named styles and their phase calls) and LineStyle (what drawing calls take, read through
// its five predicates). Scripts hold both as the script types of LineStyleTypes.hpp, so every value handed back by
// value goes through memory.
namespace zlv::ScriptBinding
{
	namespace
	{
		// The memory is raw on entry: placement new starts the object's lifetime there, and the
		// destructor row in the table ends it.
		void LineStyleParameters_DefaultConstruct(void* memory)
		{
			new (memory) ScriptLineStyleParameters();
		}

		void LineStyleParameters_CopyConstruct(const LineStyleParameters& other, void* memory)
		{
			new (memory) ScriptLineStyleParameters(other);
		}

		// The object pointer comes last, after the script's argument, and the script declaration
		// lists only the double. The result is converted to the script type on return.
		ScriptLineStyleParameters LineStyleParameters_opCall(const double phase, const LineStyleParameters* self)
		{
			return (*self)(phase);
		}

		ScriptLineStyleParameters LineStyleParameters_offset(const double phase, const LineStyleParameters* self)
		{
			return self->offset(phase);
		}

		void LineStyle_DefaultConstruct(void* memory)
		{
			new (memory) ScriptLineStyle();
		}

		void LineStyle_CopyConstruct(const LineStyle& other, void* memory)
		{
			new (memory) ScriptLineStyle(other);
		}

		// Works in two steps: a temporary LineStyle is made from the parameters, then the script
		// type is built from that temporary.
		void LineStyle_Construct(const LineStyleParameters& parameters, void* memory)
		{
			new (memory) ScriptLineStyle(LineStyle{parameters});
		}

	}

	void BindLineStyleParameters(asIScriptEngine* engine)
	{
		const ClassRows<ScriptLineStyleParameters> parameters{"LineStyleParameters"};
		const Row rows[] = {
		    parameters.behaviour<&LineStyleParameters_DefaultConstruct>(asBEHAVE_CONSTRUCT, "void f()"),
		    parameters.behaviour<&LineStyleParameters_CopyConstruct>(asBEHAVE_CONSTRUCT, "void f(const LineStyleParameters& in)"),
		    parameters.destructor("void f()"),
		    parameters.method<&LineStyleParameters_opCall>("LineStyleParameters opCall(double) const"),
		    parameters.method<&LineStyleParameters_offset>("LineStyleParameters offset(double) const"),
		};
		Apply(engine, rows);
	}

	void BindLineStyle(asIScriptEngine* engine)
	{
		// Spells out the member type that the five predicates share: const, no arguments, bool
		// result.
		const ClassRows<ScriptLineStyle> style{"LineStyle"};
		using Predicate = bool (LineStyle::*)() const;
		// Row order matters: the constants lie between the two Namespace rows, so scripts write
		// LineStyle::SquareCap, and the empty name restores the global namespace for whatever is
		// registered next.
		const Row rows[] = {
		    style.behaviour<&LineStyle_DefaultConstruct>(asBEHAVE_CONSTRUCT, "void f()"),
		    style.behaviour<&LineStyle_CopyConstruct>(asBEHAVE_CONSTRUCT, "void f(const LineStyle& in)"),
		    style.behaviour<&LineStyle_Construct>(asBEHAVE_CONSTRUCT, "void f(const LineStyleParameters& in)"),
		    style.destructor("void f()"),
		    style.method<Predicate, &LineStyle::hasSquareCap>("bool hasSquareCap() const"),
		    style.method<Predicate, &LineStyle::hasRoundCap>("bool hasRoundCap() const"),
		    style.method<Predicate, &LineStyle::hasNoCap>("bool hasNoCap() const"),
		    style.method<Predicate, &LineStyle::hasSquareDot>("bool hasSquareDot() const"),
		    style.method<Predicate, &LineStyle::hasRoundDot>("bool hasRoundDot() const"),
		    // The engine's own constants: scripts read them where they are and cannot change them.
		    Namespace("LineStyle"),
		    GlobalProperty("const LineStyleParameters SquareCap", &LineStyle::SquareCap),
		    GlobalProperty("const LineStyleParameters RoundCap", &LineStyle::RoundCap),
		    GlobalProperty("const LineStyleParameters Uncapped", &LineStyle::Uncapped),
		    GlobalProperty("const LineStyleParameters SquareDot", &LineStyle::SquareDot),
		    GlobalProperty("const LineStyleParameters RoundDot", &LineStyle::RoundDot),
		    GlobalProperty("const LineStyleParameters Default", &LineStyle::Default),
		    Namespace(""),
		};
		Apply(engine, rows);
	}
}
