#pragma once
// Scripts: compile AngelScript code or files (with includes) and get their modules, contexts and functions.
// The script host starts on first use; run a script's functions with the library's own API (<angelscript.h>, which
// Zelvo::zelvo makes available with the definitions it needs).
//
// When you run a script's functions on its context, set the context's user data before the run:
//   key 3000: a pointer to the script's ScriptID (System::Update in scripts finds the script's update callback
//             through it);
//   key 3001: a pointer to a 64-bit word that System::Update clears before each frame.
#include <functional>
#include <memory>
#include "Array.hpp"
#include "FilePath.hpp"
#include "String.hpp"

namespace AngelScript
{
	class asIScriptEngine;
	class asIScriptModule;
	class asIScriptContext;
	class asIScriptFunction;
}

namespace zlv
{
	// Id of a compiled script; 0 is the null script (not compiled, no functions), also what a failed creation returns.
	using ScriptID = uint64;

	// One script's module and the context to run it in, shared by everyone who asked for it: a reloaded script gets a
	// new one, and the old one keeps working for its holders until the last of them lets go.
	struct ScriptModule
	{
		AngelScript::asIScriptModule* module = nullptr;
		AngelScript::asIScriptContext* context = nullptr;
		ScriptID id = 0;
		// The module was built with line cues (compile option bit 0).
		bool lineCues = false;

		ScriptModule() = default;
		ScriptModule(const ScriptModule&) = delete;
		ScriptModule& operator=(const ScriptModule&) = delete;
		// Releases the context and discards the module from the script engine (while that engine still runs).
		~ScriptModule();

		// The script engine this module belongs to is still running (set by the host).
		std::weak_ptr<const void> engineRunning;
	};

	namespace Script
	{
		// Compile option bit 0: build with line cues (for line callbacks and debuggers).
		inline constexpr int32 WithLineCues = 1;

		// A script from code (section name empty). Empty code gives 0. A script that does not compile still gets an
		// id: it is not compiled, and GetMessages tells why.
		[[nodiscard]] ScriptID CreateFromCode(StringView code, int32 option = 0);

		// A script from a file or embedded resource, with its includes. A path that names no file gives 0.
		[[nodiscard]] ScriptID CreateFromFile(FilePath path, int32 option = 0);

		// Ignores 0 and ids not in use.
		void Release(ScriptID id);

		// The last build of the script succeeded. False for the null script and unknown ids.
		[[nodiscard]] bool Compiled(ScriptID id);

		// Rebuilds a file script from its file. False for scripts from code (they keep their module) and failures.
		bool Reload(ScriptID id, int32 option = 0);

		[[nodiscard]] const std::shared_ptr<ScriptModule>& GetModule(ScriptID id);

		// By name ("main") or, when the text holds a space, by declaration ("void main()"); null when not found or
		// when the name is overloaded.
		[[nodiscard]] AngelScript::asIScriptFunction* GetFunction(ScriptID id, StringView nameOrDeclaration);

		[[nodiscard]] Array<String> GetFunctionDeclarations(ScriptID id, bool withParameterNames);

		// The full path of a file script; empty for scripts from code.
		[[nodiscard]] const FilePath& Path(ScriptID id);

		// Takes every message the script engine reported since the last call ("[error] a.as(3): text").
		[[nodiscard]] Array<String> RetrieveMessages();

		// The files the script's last build included, each once, in order of first appearance.
		[[nodiscard]] const Array<FilePath>& GetIncludedFiles(ScriptID id);

		// The messages of the script's last failed build; empty after a successful one.
		[[nodiscard]] const Array<String>& GetMessages(ScriptID id);

		// Called by System::Update in the script: returning false ends the script's frame loop.
		void SetSystemUpdateCallback(ScriptID id, const std::function<bool()>& callback);

		[[nodiscard]] const std::function<bool()>& GetSystemUpdateCallback(ScriptID id);

		// The script engine (started when needed).
		[[nodiscard]] AngelScript::asIScriptEngine* GetEngine();

		// Releases every script and the script engine; the next use starts a new engine. Ids continue.
		void Shutdown();
	}
}
