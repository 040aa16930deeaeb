#pragma once
// One script of the host's table: its source, its current module and context (a shared ScriptModule), a cache of
// looked-up functions, the messages of its last failed build, its included files and its update callback.
#include <absl/container/flat_hash_map.h>
#include <functional>
#include <memory>
#include <string>
#include "zlv/Array.hpp"
#include "zlv/FilePath.hpp"
#include "zlv/Script.hpp"
#include "zlv/String.hpp"

namespace zlv
{
	class ScriptModuleData
	{
	public:
		// Where a failed build takes its messages from: the host's engine-wide list, moved out.
		using MessageSource = std::function<Array<String>()>;

		struct Context
		{
			AngelScript::asIScriptEngine* engine = nullptr;
			MessageSource takeMessages;
			std::weak_ptr<const void> engineRunning;
		};

		// The null script: no module, never built.
		explicit ScriptModuleData(Context context);

		// Builds at once.
		ScriptModuleData(StringView code, Context context, int32 option);

		struct FromFile
		{
		};

		// Builds at once when the path names a file or embedded resource.
		ScriptModuleData(FromFile, FilePathView path, Context context, int32 option);

		ScriptModuleData(const ScriptModuleData&) = delete;
		ScriptModuleData& operator=(const ScriptModuleData&) = delete;

		// Rebuilds a file script from its file into a new ScriptModule; the old one stays with its holders.
		bool reload(int32 option, ScriptID id);

		[[nodiscard]] AngelScript::asIScriptFunction* getFunction(StringView text);
		[[nodiscard]] Array<String> getFunctionDeclarations(bool withParameterNames) const;

		[[nodiscard]] const Array<FilePath>& getIncludedFiles() const noexcept { return m_includedFiles; }
		[[nodiscard]] const Array<String>& getMessages() const noexcept { return m_messages; }
		[[nodiscard]] const std::function<bool()>& getSystemUpdateCallback() const noexcept { return m_systemUpdate; }
		[[nodiscard]] const FilePath& path() const noexcept { return m_path; }
		// The source was available (always for code; for a file, when it exists).
		[[nodiscard]] bool isInitialized() const noexcept { return m_sourceRead; }
		[[nodiscard]] bool compiled() const noexcept { return m_compiled; }
		[[nodiscard]] const std::shared_ptr<ScriptModule>& module() const noexcept { return m_module; }
		[[nodiscard]] const std::string& moduleName() const noexcept { return m_moduleName; }

		void setScriptID(ScriptID id);
		void setSystemUpdateCallback(const std::function<bool()>& callback) { m_systemUpdate = callback; }

		// A fresh module name: a new UUID, 36 lower-case characters.
		[[nodiscard]] static std::string NewModuleName();

	private:
		Context m_context;
		std::shared_ptr<ScriptModule> m_module;
		std::string m_moduleName;
		absl::flat_hash_map<String, AngelScript::asIScriptFunction*> m_functions;
		std::function<bool()> m_systemUpdate;
		Array<String> m_messages;
		int32 m_option = 0;
		FilePath m_path;
		Array<FilePath> m_includedFiles;
		bool m_compiled = false;
		bool m_sourceRead = false;

		[[nodiscard]] std::shared_ptr<ScriptModule> newModule() const;
		void beginBuild() const;
		bool buildFile();
		void takeIncludes(const std::vector<std::string>& includes);
		void succeed(bool renameAfterwards);
		void fail();
	};
}
