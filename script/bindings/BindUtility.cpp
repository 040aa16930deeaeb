#include "script/bindings/Bindings.hpp"

// Registers numeric utility functions and std::swap.
namespace zlv::ScriptBinding
{
	void BindUtility(asIScriptEngine*)
	{
	}
}
