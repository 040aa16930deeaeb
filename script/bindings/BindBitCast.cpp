#include "script/bindings/Bindings.hpp"

// Registers bit casts between floating-point and integer.
namespace zlv::ScriptBinding
{
	void BindBitCast(asIScriptEngine*)
	{
	}
}
