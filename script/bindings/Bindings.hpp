#pragma once
// The registration groups (BindingGroups.hpp lists them in the order the script host runs them). Each takes the
// script engine and applies its table; a rejected row throws EngineError.
#include <span>
#include "script/bindings/BindFunction.hpp"
#include "script/bindings/BindingGroups.hpp"
#include "script/bindings/Registration.hpp"

namespace zlv::ScriptBinding
{
#define ZELVO_DECLARE_BINDING_GROUP(FUNCTION) void FUNCTION(asIScriptEngine* engine);
	ZELVO_SCRIPT_BINDING_GROUPS(ZELVO_DECLARE_BINDING_GROUP)
#undef ZELVO_DECLARE_BINDING_GROUP

	// Every group above, in registration order.
	[[nodiscard]] std::span<const BindFunction> RegistrationOrder() noexcept;
}
