/*
 * Registers a template value type whose element type is known only at run time. Values therefore
 * travel as untyped pointers, and the constructors receive the type information of the instance,
 * such as Optional<int>, to interpret them.
 */
#include <new>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/containers/ScriptOptional.hpp"

// Registers the template value type Optional<T>.
namespace zlv::ScriptBinding
{
	namespace
	{
		// AngelScript passes the type information as a hidden first argument, declared as int32&
		// in; the memory to build in comes last.
		void Optional_DefaultConstruct(asITypeInfo* optionalType, void* self)
		{
			new (self) ScriptOptional(optionalType);
		}

		void Optional_Construct(asITypeInfo* optionalType, const void* value, void* self)
		{
			new (self) ScriptOptional(value, optionalType);
		}

		// Builds the same empty object as the default constructor; the ScriptNone argument only
		// selects this overload.
		void Optional_Construct(asITypeInfo* optionalType, ScriptNone, void* self)
		{
			new (self) ScriptOptional(optionalType);
		}
	}

	void BindOptional(asIScriptEngine* engine)
	{
		using O = ScriptOptional;
		const ClassRows<O> optional{"Optional<T>"};
		// The template callback is asked about each new instance type and can refuse it by
		// returning false. Both forms of value() are bound, so a const Optional hands out only a
		// const reference.
		const Row rows[] = {
		    optional.templateCallback<&ScriptOptional_TemplateCallback>("bool f(int32& in, bool& out)"),
		    optional.behaviour<&Optional_DefaultConstruct>(asBEHAVE_CONSTRUCT, "void f(int32& in)"),
		    optional.behaviour<void (*)(asITypeInfo*, const void*, void*), &Optional_Construct>(
		        asBEHAVE_CONSTRUCT, "void f(int32& in, const T& in value)"),
		    optional.behaviour<void (*)(asITypeInfo*, ScriptNone, void*), &Optional_Construct>(
		        asBEHAVE_CONSTRUCT, "void f(int32& in, None_t)"),
		    optional.destructor("void f()"),
		    optional.method<O& (O::*)(const O&), &O::opAssign>("Optional<T>& opAssign(const Optional<T>& in)"),
		    optional.method<O& (O::*)(const void*), &O::opAssign>("Optional<T>& opAssign(const T& in)"),
		    optional.method<O& (O::*)(ScriptNone), &O::opAssign>("Optional<T>& opAssign(None_t)"),
		    optional.method<&O::opEquals>("bool opEquals(None_t) const"),
		    optional.method<void* (O::*)(), &O::value>("T& value()"),
		    optional.method<const void* (O::*)() const, &O::value>("const T& value() const"),
		    optional.method<&O::value_or>("const T& value_or(const T& in value) const"),
		    optional.method<&O::opImplConv>("bool opImplConv() const"),
		    optional.method<&O::has_value>("bool has_value() const"),
		    optional.method<void (O::*)(), &O::reset>("void reset()"),
		    optional.method<void (O::*)(const void*), &O::reset>("void reset(const T& in value)"),
		};
		Apply(engine, rows);
	}
}
