#include "script/script/UncaughtExceptionLog.hpp"

#include <angelscript.h>
#include <string>
#include "zlv/EngineLog.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::ScriptHost
{
	using namespace AngelScript;

	namespace
	{
		// Called when the exception is raised, before the stack unwinds: the library knows by then whether a try
		// block of the script will take it. An exception that one takes is the script's own business.
		void OnException(asIScriptContext* context, void*)
		{
			if (context->WillExceptionBeCaught())
			{
				return;
			}
			WriteEngineLog(EngineLogLevel::Error, UncaughtExceptionText(context));
		}

		asIScriptContext* RequestLoggingContext(asIScriptEngine* engine, void*)
		{
			asIScriptContext* context = engine->CreateContext();
			LogUncaughtExceptions(context);
			return context;
		}

		void ReturnLoggingContext(asIScriptEngine*, asIScriptContext* context, void*)
		{
			if (context != nullptr)
			{
				context->Release();
			}
		}
	}

	void LogUncaughtExceptions(asIScriptContext* context)
	{
		if (context != nullptr)
		{
			context->SetExceptionCallback(asFUNCTION(OnException), nullptr, asCALL_CDECL);
		}
	}

	void SupplyLoggingContexts(asIScriptEngine* engine)
	{
		engine->SetContextCallbacks(&RequestLoggingContext, &ReturnLoggingContext, nullptr);
	}

	String UncaughtExceptionText(asIScriptContext* context)
	{
		const char* section = nullptr;
		const int line = context->GetExceptionLineNumber(nullptr, &section);
		const char* text = context->GetExceptionString();
		const asIScriptFunction* function = context->GetExceptionFunction();

		// The section is named as in the compile messages; the exception texts are UTF-8 (the engine's own
		// exceptions reach the script through TextCodec::ToUTF8).
		String result = TextCodec::FromSystem((section != nullptr) ? section : "");
		result += U"(" + TextCodec::FromUTF8(std::to_string(line)) + U"): exception: ";
		result += TextCodec::FromUTF8((text != nullptr) ? text : "");
		if (function != nullptr)
		{
			result += U" (in " + TextCodec::FromUTF8(function->GetDeclaration(true, true, false)) + U")";
		}
		return result;
	}
}
