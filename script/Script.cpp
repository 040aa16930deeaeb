/*
 * Free functions that give programs access to the engine's script component. Each one looks the
 * component up through ZELVO_ENGINE(Script) on every call, passes its arguments on and returns the
 * result unchanged, so no state is kept here and all rules about ids are the component's own.
 */
#include "zlv/Script.hpp"

#include "core/engine/EngineCore.hpp"
#include "script/script/IZelvoScript.hpp"

namespace zlv::Script
{
	void Release(const ScriptID id)
	{
		ZELVO_ENGINE(Script)->release(id);
	}

	bool Compiled(const ScriptID id)
	{
		return ZELVO_ENGINE(Script)->compiled(id);
	}

	bool Reload(const ScriptID id, const int32 option)
	{
		return ZELVO_ENGINE(Script)->reload(id, option);
	}

	// The reference is handed through without a copy; a caller that needs its own share in the
	// module copies the shared_ptr.
	const std::shared_ptr<ScriptModule>& GetModule(const ScriptID id)
	{
		return ZELVO_ENGINE(Script)->getModule(id);
	}

	AngelScript::asIScriptFunction* GetFunction(const ScriptID id, const StringView nameOrDeclaration)
	{
		return ZELVO_ENGINE(Script)->getFunction(id, nameOrDeclaration);
	}

	Array<String> GetFunctionDeclarations(const ScriptID id, const bool withParameterNames)
	{
		return ZELVO_ENGINE(Script)->getFunctionDeclarations(id, withParameterNames);
	}

	const FilePath& Path(const ScriptID id)
	{
		return ZELVO_ENGINE(Script)->path(id);
	}

	// Takes no id and returns an array by value, whereas GetMessages() returns a reference for one
	// script.
	Array<String> RetrieveMessages()
	{
		return ZELVO_ENGINE(Script)->retrieveMessages();
	}

	const Array<FilePath>& GetIncludedFiles(const ScriptID id)
	{
		return ZELVO_ENGINE(Script)->getIncludedFiles(id);
	}

	const Array<String>& GetMessages(const ScriptID id)
	{
		return ZELVO_ENGINE(Script)->getMessages(id);
	}

	void SetSystemUpdateCallback(const ScriptID id, const std::function<bool()>& callback)
	{
		ZELVO_ENGINE(Script)->setSystemUpdateCallback(id, callback);
	}

	const std::function<bool()>& GetSystemUpdateCallback(const ScriptID id)
	{
		return ZELVO_ENGINE(Script)->getSystemUpdateCallback(id);
	}

	AngelScript::asIScriptEngine* GetEngine()
	{
		return ZELVO_ENGINE(Script)->getEngine();
	}

	void Shutdown()
	{
		ZELVO_ENGINE(Script)->shutdown();
	}
}
