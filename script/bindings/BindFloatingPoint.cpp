#include "script/bindings/Bindings.hpp"

// Registers floating-point classification.
namespace zlv::ScriptBinding
{
	void BindFloatingPoint(asIScriptEngine*)
	{
	}
}
