/*
 * Abstract interface for making scripts from text or a file and reaching them afterwards by id;
 * CScript implements it. Id 0 means no script was made, and it can still be passed to the queries.
 */
#pragma once
// The embedded script host; initialises itself on first use.
#include <functional>
#include <memory>
#include "zlv/Array.hpp"
#include "zlv/Common.hpp"
#include "zlv/FilePath.hpp"
#include "zlv/Script.hpp"
#include "zlv/String.hpp"

namespace zlv
{
	class IZelvoScript
	{
	public:
		// DeleteComponent deletes the host through this type, so the destructor has to be virtual.
		virtual ~IZelvoScript() = default;

		virtual void init() = 0;
		virtual void shutdown() = 0;
		// Returns 0 for empty code or when the new script data does not come out initialized.
		[[nodiscard]] virtual ScriptID createFromCode(StringView code, int32 option) = 0;
		[[nodiscard]] virtual ScriptID createFromFile(const FilePath& path, int32 option) = 0;
		virtual void release(ScriptID id) = 0;
		[[nodiscard]] virtual bool compiled(ScriptID id) = 0;
		virtual bool reload(ScriptID id, int32 option) = 0;
		[[nodiscard]] virtual const std::shared_ptr<ScriptModule>& getModule(ScriptID id) = 0;
		[[nodiscard]] virtual AngelScript::asIScriptFunction* getFunction(ScriptID id, StringView text) = 0;
		[[nodiscard]] virtual Array<String> getFunctionDeclarations(ScriptID id, bool withParameterNames) = 0;
		[[nodiscard]] virtual const FilePath& path(ScriptID id) = 0;
		// Moves the pending messages out, so a second call returns only what arrived in between.
		[[nodiscard]] virtual Array<String> retrieveMessages() = 0;
		[[nodiscard]] virtual const Array<FilePath>& getIncludedFiles(ScriptID id) = 0;
		[[nodiscard]] virtual const Array<String>& getMessages(ScriptID id) = 0;
		virtual void setSystemUpdateCallback(ScriptID id, const std::function<bool()>& callback) = 0;
		[[nodiscard]] virtual const std::function<bool()>& getSystemUpdateCallback(ScriptID id) = 0;
		[[nodiscard]] virtual AngelScript::asIScriptEngine* getEngine() = 0;
	};
}
