#include "zlv/Script.hpp"

#include "core/engine/EngineCore.hpp"
#include "script/script/CScript.hpp"
#include "script/script/IZelvoScript.hpp"

// The two calls that compile a script, in a source of their own, compiled alone (script/CMakeLists.txt): a program
// links this file only when it calls one of them, and with it the request below. The host then makes its script
// engine and registers the API on a worker while the engine starts, so that the first compile finds it ready or
// nearly so. A program that never compiles a script never links this file, and its host starts on first use only.
namespace
{
	[[maybe_unused]] const bool g_registerOnStart = (zlv::ScriptHost::RegisterOnStart(), true);
}

namespace zlv::Script
{
	ScriptID CreateFromCode(const StringView code, const int32 option)
	{
		return ZELVO_ENGINE(Script)->createFromCode(code, option);
	}

	ScriptID CreateFromFile(FilePath path, const int32 option)
	{
		return ZELVO_ENGINE(Script)->createFromFile(path, option);
	}
}
