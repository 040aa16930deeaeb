/*
 * Lets native wrappers report a failure to whichever script called them.
 */
#include "script/bindings/Wrappers.hpp"

namespace zlv::ScriptBinding
{
	void RaiseScriptException(const char* text)
	{
		if (asIScriptContext* context = asGetActiveContext())
		{
			context->SetException(text, true);
		}
	}
}
