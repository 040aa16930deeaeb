#include <new>
#include "script/bindings/Bindings.hpp"
#include "script/containers/ScriptOptional.hpp"

// Registers the template value type Optional<T>.
namespace zlv::ScriptBinding
{
	namespace
	{
		constexpr const char* OptionalName = "Optional<T>";

		void Optional_DefaultConstruct(asITypeInfo* optionalType, void* self)
		{
			new (self) ScriptOptional(optionalType);
		}

		void Optional_Construct(asITypeInfo* optionalType, const void* value, void* self)
		{
			new (self) ScriptOptional(value, optionalType);
		}

		void Optional_Construct(asITypeInfo* optionalType, ScriptNone, void* self)
		{
			new (self) ScriptOptional(optionalType);
		}

		void Optional_Destruct(ScriptOptional* self)
		{
			self->~ScriptOptional();
		}
	}

	void BindOptional(asIScriptEngine* engine)
	{
		const Row rows[] = {
			Behaviour(OptionalName, asBEHAVE_TEMPLATE_CALLBACK, "bool f(int32& in, bool& out)",
			          asFUNCTIONPR(ScriptOptional_TemplateCallback, (asITypeInfo*, bool&), bool), asCALL_CDECL),
			Behaviour(OptionalName, asBEHAVE_CONSTRUCT, "void f(int32& in)",
			          asFUNCTIONPR(Optional_DefaultConstruct, (asITypeInfo*, void*), void), asCALL_CDECL_OBJLAST),
			Behaviour(OptionalName, asBEHAVE_CONSTRUCT, "void f(int32& in, const T& in value)",
			          asFUNCTIONPR(Optional_Construct, (asITypeInfo*, const void*, void*), void), asCALL_CDECL_OBJLAST),
			Behaviour(OptionalName, asBEHAVE_CONSTRUCT, "void f(int32& in, None_t)",
			          asFUNCTIONPR(Optional_Construct, (asITypeInfo*, ScriptNone, void*), void), asCALL_CDECL_OBJLAST),
			Behaviour(OptionalName, asBEHAVE_DESTRUCT, "void f()", asFUNCTIONPR(Optional_Destruct, (ScriptOptional*), void),
			          asCALL_CDECL_OBJLAST),
			Method(OptionalName, "Optional<T>& opAssign(const Optional<T>& in)",
			       asMETHODPR(ScriptOptional, opAssign, (const ScriptOptional&), ScriptOptional&), asCALL_THISCALL),
			Method(OptionalName, "Optional<T>& opAssign(const T& in)",
			       asMETHODPR(ScriptOptional, opAssign, (const void*), ScriptOptional&), asCALL_THISCALL),
			Method(OptionalName, "Optional<T>& opAssign(None_t)", asMETHODPR(ScriptOptional, opAssign, (ScriptNone), ScriptOptional&),
			       asCALL_THISCALL),
			Method(OptionalName, "bool opEquals(None_t) const", asMETHODPR(ScriptOptional, opEquals, (ScriptNone) const noexcept, bool),
			       asCALL_THISCALL),
			Method(OptionalName, "T& value()", asMETHODPR(ScriptOptional, value, (), void*), asCALL_THISCALL),
			Method(OptionalName, "const T& value() const", asMETHODPR(ScriptOptional, value, () const, const void*), asCALL_THISCALL),
			Method(OptionalName, "const T& value_or(const T& in value) const",
			       asMETHODPR(ScriptOptional, value_or, (const void*) const noexcept, const void*), asCALL_THISCALL),
			Method(OptionalName, "bool opImplConv() const", asMETHODPR(ScriptOptional, opImplConv, () const noexcept, bool),
			       asCALL_THISCALL),
			Method(OptionalName, "bool has_value() const", asMETHODPR(ScriptOptional, has_value, () const noexcept, bool),
			       asCALL_THISCALL),
			Method(OptionalName, "void reset()", asMETHODPR(ScriptOptional, reset, (), void), asCALL_THISCALL),
			Method(OptionalName, "void reset(const T& in value)", asMETHODPR(ScriptOptional, reset, (const void*), void),
			       asCALL_THISCALL),
		};
		Apply(engine, rows);
	}
}
