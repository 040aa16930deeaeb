#pragma once
// The type of one registration group, for code that lists groups without the script library's header.
namespace AngelScript
{
	class asIScriptEngine;
}

namespace zlv::ScriptBinding
{
	using BindFunction = void (*)(AngelScript::asIScriptEngine* engine);
}
