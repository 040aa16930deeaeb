#include "script/bindings/Bindings.hpp"

// Registers Optional<T>.
namespace zlv::ScriptBinding
{
	void BindOptional(asIScriptEngine*)
	{
	}
}
