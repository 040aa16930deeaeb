#include "script/bindings/Bindings.hpp"

// Registers the template type Grid<T>.
namespace zlv::ScriptBinding
{
	void BindGrid(asIScriptEngine*)
	{
	}
}
