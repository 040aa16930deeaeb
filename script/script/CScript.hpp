#pragma once
#include <future>
#include <memory>
#include <span>
#include "core/asset/AssetTable.hpp"
#include "script/bindings/BindFunction.hpp"
#include "script/script/IZelvoScript.hpp"
#include "script/script/ScriptModuleData.hpp"

namespace zlv
{
	namespace ScriptHost
	{
		// Asks the engine's host to make its script engine and register the API on a worker as soon as the engine makes
		// it (a program that compiles scripts asks it before Main, ScriptCreate.cpp).
		void RegisterOnStart() noexcept;
		[[nodiscard]] bool RegistersOnStart() noexcept;
	}

	class CScript final : public IZelvoScript
	{
	public:
		using Registration = std::span<const ScriptBinding::BindFunction>;

		// The registration groups in their order, or (tests) another list. With `onWorker` the script engine is made
		// and registered on a worker from here on, and the first use waits for it.
		CScript();
		explicit CScript(Registration registration, bool onWorker = false);
		~CScript() override;

		void init() override;
		void shutdown() override;
		[[nodiscard]] ScriptID createFromCode(StringView code, int32 option) override;
		[[nodiscard]] ScriptID createFromFile(const FilePath& path, int32 option) override;
		void release(ScriptID id) override;
		[[nodiscard]] bool compiled(ScriptID id) override;
		bool reload(ScriptID id, int32 option) override;
		[[nodiscard]] const std::shared_ptr<ScriptModule>& getModule(ScriptID id) override;
		[[nodiscard]] AngelScript::asIScriptFunction* getFunction(ScriptID id, StringView text) override;
		[[nodiscard]] Array<String> getFunctionDeclarations(ScriptID id, bool withParameterNames) override;
		[[nodiscard]] const FilePath& path(ScriptID id) override;
		[[nodiscard]] Array<String> retrieveMessages() override;
		[[nodiscard]] const Array<FilePath>& getIncludedFiles(ScriptID id) override;
		[[nodiscard]] const Array<String>& getMessages(ScriptID id) override;
		void setSystemUpdateCallback(ScriptID id, const std::function<bool()>& callback) override;
		[[nodiscard]] const std::function<bool()>& getSystemUpdateCallback(ScriptID id) override;
		[[nodiscard]] AngelScript::asIScriptEngine* getEngine() override;

		[[nodiscard]] bool isInitialized() const noexcept { return m_initialized; }
		// Whether a worker's engine is waiting for the first use (or still being registered).
		[[nodiscard]] bool registeringOnWorker() const noexcept { return m_prepared.valid(); }
		// Scripts in the table, the null script included.
		[[nodiscard]] size_t tableSize() const noexcept { return m_scripts.size(); }

	private:
		AngelScript::asIScriptEngine* m_engine = nullptr;
		AssetTable<ScriptModuleData> m_scripts{U"Script"};
		bool m_initialized = false;
		Array<String> m_messages;
		Registration m_registration;
		// Alive from initialisation to shutdown; modules handed out check it before they discard themselves.
		std::shared_ptr<const void> m_engineRunning;
		// What ids the table does not hold act on: a null script of no engine.
		ScriptModuleData m_unknown{ScriptModuleData::Context{}};

		// The engine the worker is making, taken (or discarded) once, and the list its messages go to meanwhile (read
		// once the worker has ended).
		std::future<AngelScript::asIScriptEngine*> m_prepared;
		std::unique_ptr<Array<String>> m_workerMessages;

		[[nodiscard]] static AngelScript::asIScriptEngine* MakeEngine(Registration registration, Array<String>* messages);
		[[nodiscard]] AngelScript::asIScriptEngine* takePrepared();
		void discardPrepared() noexcept;
		[[nodiscard]] ScriptModuleData::Context moduleContext();
		[[nodiscard]] ScriptModuleData& lookup(ScriptID id);
		[[nodiscard]] ScriptID add(std::unique_ptr<ScriptModuleData> data);
		void releaseEngine();
	};
}
