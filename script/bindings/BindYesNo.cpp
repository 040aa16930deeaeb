#include "script/bindings/Bindings.hpp"

// The yes/no flag namespaces: `Loop::Yes`, `Antialiased::No`, ... stand where the engine's API takes its yes/no types.
namespace zlv::ScriptBinding
{
	namespace
	{
		// Shared by every namespace; scripts see them as const bool.
		constexpr bool YesValue = true;
		constexpr bool NoValue = false;

		constexpr const char* FlagNamespaces[] = {
		    "StartImmediately", "Centering", "CloseRing", "SkipValidation", "TransformCursor",
		    "AllowScaleUp",     "Loop",      "InvertColor", "AllowHoles",   "Antialiased",
		};
	}

	void BindYesNo(asIScriptEngine* engine)
	{
		for (const char* name : FlagNamespaces)
		{
			const Row rows[] = {
			    Namespace(name),
			    GlobalProperty("const bool Yes", &YesValue),
			    GlobalProperty("const bool No", &NoValue),
			    Namespace(""),
			};
			Apply(engine, rows);
		}
	}
}
