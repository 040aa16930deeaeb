#include <new>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/LineStyleTypes.hpp"
#include "script/bindings/Wrappers.hpp"

// LineStyleParameters (the named styles and their phase calls) and LineStyle (what drawing calls take, read through
// its five predicates). Scripts hold both as the script types of LineStyleTypes.hpp, so every value handed back by
// value goes through memory.
namespace zlv::ScriptBinding
{
	namespace
	{
		void LineStyleParameters_DefaultConstruct(void* memory)
		{
			new (memory) ScriptLineStyleParameters();
		}

		void LineStyleParameters_CopyConstruct(const LineStyleParameters& other, void* memory)
		{
			new (memory) ScriptLineStyleParameters(other);
		}

		void LineStyleParameters_Destruct(ScriptLineStyleParameters*) {}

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

		void LineStyle_Construct(const LineStyleParameters& parameters, void* memory)
		{
			new (memory) ScriptLineStyle(LineStyle{parameters});
		}

		void LineStyle_Destruct(ScriptLineStyle*) {}
	}

	void BindLineStyleParameters(asIScriptEngine* engine)
	{
		constexpr const char* Type = "LineStyleParameters";
		const Row rows[] = {
		    Behaviour(Type, asBEHAVE_CONSTRUCT, "void f()", asFUNCTIONPR(LineStyleParameters_DefaultConstruct, (void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_CONSTRUCT, "void f(const LineStyleParameters& in)",
		              asFUNCTIONPR(LineStyleParameters_CopyConstruct, (const LineStyleParameters&, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_DESTRUCT, "void f()",
		              asFUNCTIONPR(LineStyleParameters_Destruct, (ScriptLineStyleParameters*), void), asCALL_CDECL_OBJLAST),
		    Method(Type, "LineStyleParameters opCall(double) const",
		           asFUNCTIONPR(LineStyleParameters_opCall, (double, const LineStyleParameters*), ScriptLineStyleParameters),
		           asCALL_CDECL_OBJLAST),
		    Method(Type, "LineStyleParameters offset(double) const",
		           asFUNCTIONPR(LineStyleParameters_offset, (double, const LineStyleParameters*), ScriptLineStyleParameters),
		           asCALL_CDECL_OBJLAST),
		};
		Apply(engine, rows);
	}

	void BindLineStyle(asIScriptEngine* engine)
	{
		constexpr const char* Type = "LineStyle";
		const Row rows[] = {
		    Behaviour(Type, asBEHAVE_CONSTRUCT, "void f()", asFUNCTIONPR(LineStyle_DefaultConstruct, (void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_CONSTRUCT, "void f(const LineStyle& in)",
		              asFUNCTIONPR(LineStyle_CopyConstruct, (const LineStyle&, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_CONSTRUCT, "void f(const LineStyleParameters& in)",
		              asFUNCTIONPR(LineStyle_Construct, (const LineStyleParameters&, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_DESTRUCT, "void f()", asFUNCTIONPR(LineStyle_Destruct, (ScriptLineStyle*), void),
		              asCALL_CDECL_OBJLAST),
		    Method(Type, "bool hasSquareCap() const", asMETHODPR(LineStyle, hasSquareCap, () const, bool), asCALL_THISCALL),
		    Method(Type, "bool hasRoundCap() const", asMETHODPR(LineStyle, hasRoundCap, () const, bool), asCALL_THISCALL),
		    Method(Type, "bool hasNoCap() const", asMETHODPR(LineStyle, hasNoCap, () const, bool), asCALL_THISCALL),
		    Method(Type, "bool hasSquareDot() const", asMETHODPR(LineStyle, hasSquareDot, () const, bool), asCALL_THISCALL),
		    Method(Type, "bool hasRoundDot() const", asMETHODPR(LineStyle, hasRoundDot, () const, bool), asCALL_THISCALL),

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
