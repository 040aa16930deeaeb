#pragma once
// Script exceptions that nothing catches end a script's run without a word unless the program reads the context
// itself; the contexts the engine makes write them to the log instead.
#include "zlv/String.hpp"

namespace AngelScript
{
	class asIScriptContext;
	class asIScriptEngine;
}

namespace zlv::ScriptHost
{
	// From now on the context logs, once and at level Error, every exception that no try block of the running
	// script catches: "main.as(142): exception: Index out of bounds (in int Step(double))".
	void LogUncaughtExceptions(AngelScript::asIScriptContext* context);

	// Contexts handed out by the engine's RequestContext are made with LogUncaughtExceptions.
	void SupplyLoggingContexts(AngelScript::asIScriptEngine* engine);

	// The log line for the context's current exception: section (empty for scripts from code), line, exception
	// text and the declaration of the function it happened in.
	[[nodiscard]] String UncaughtExceptionText(AngelScript::asIScriptContext* context);
}
