#include "script/bindings/Bindings.hpp"

// Registers None_t and the constants none and unspecified.
namespace zlv::ScriptBinding
{
	void BindNone(asIScriptEngine*)
	{
	}
}
