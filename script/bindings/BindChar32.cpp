#include "script/bindings/Bindings.hpp"

// Registers char32 operators and character classification.
namespace zlv::ScriptBinding
{
	void BindChar32(asIScriptEngine*)
	{
	}
}
