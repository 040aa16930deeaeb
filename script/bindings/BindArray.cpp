#include "script/bindings/Bindings.hpp"

// Registers the template type Array<T> and its funcdef less.
namespace zlv::ScriptBinding
{
	void BindArray(asIScriptEngine*)
	{
	}
}
