#pragma once
// The global functions a newly started script host registers, read back through the engine's reflection.
#include <functional>
#include <string>
#include <vector>
#include <angelscript.h>
#include "script/script/CScript.hpp"

namespace zlv::test
{
	// The declarations of a new host's global functions whose namespace and name `keep` picks, in registration
	// order, as GetDeclaration(true, includeNamespace, includeParameterNames) writes them.
	inline std::vector<std::string>
	HostFunctionDeclarations(const std::function<bool(const std::string& nameSpace, const std::string& name)>& keep,
	                         const bool includeNamespace, const bool includeParameterNames)
	{
		CScript script;
		script.init();
		AngelScript::asIScriptEngine* engine = script.getEngine();
		std::vector<std::string> declarations;
		for (AngelScript::asUINT i = 0; i < engine->GetGlobalFunctionCount(); ++i)
		{
			const AngelScript::asIScriptFunction* function = engine->GetGlobalFunctionByIndex(i);
			if (keep(function->GetNamespace(), function->GetName()))
			{
				declarations.push_back(function->GetDeclaration(true, includeNamespace, includeParameterNames));
			}
		}
		return declarations;
	}
}
