#pragma once
// Script enums travel as 32-bit values, the engine's window, cursor and scene enums are one byte: a value that names
// none of the engine enum's values raises a script exception and the call changes nothing, where narrowing to the
// low byte would turn 258 into a valid value and act on it.
#include <string>
#include "script/bindings/Wrappers.hpp"

namespace zlv::ScriptBinding
{
	// True when `value` lies in 0 to `last`, the engine enum's values; otherwise raises
	// "<function>: <value> is not a <enumName> value" on the running script and returns false.
	template <class E>
	[[nodiscard]] bool EnumArgumentFits(const int32 value, const E last, const char* function, const char* enumName)
	{
		if ((0 <= value) && (value <= static_cast<int32>(last)))
		{
			return true;
		}
		const std::string text = std::string{function} + ": " + std::to_string(value) + " is not a " + enumName + " value";
		RaiseScriptException(text.c_str());
		return false;
	}
}
