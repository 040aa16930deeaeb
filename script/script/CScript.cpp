#include "script/script/CScript.hpp"

#include <angelscript.h>
#include <atomic>
#include <exception>
#include <system_error>
#include <fmt/format.h>
#include "script/bindings/Bindings.hpp"
#include "script/script/UncaughtExceptionLog.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/Error.hpp"
#include "zlv/TextCodec.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	using namespace AngelScript;

	namespace
	{
		constexpr asDWORD LibraryVersion = 23501;

		// Limits of one context's script stack (bytes) and call stack (frames). Deep legitimate recursion fits many
		// times over (a small function's frame takes a few dozen bytes of each); endless recursion ends as the
		// library's "Stack overflow" exception within milliseconds instead of growing the process without bound.
		constexpr asPWORD MaxContextStackBytes = asPWORD{16} << 20;
		constexpr asPWORD MaxCallStackFrames = 100'000;

		const char* MessageKind(const asEMsgType type) noexcept
		{
			switch (type)
			{
			case asMSGTYPE_ERROR:
				return "error";
			case asMSGTYPE_WARNING:
				return "warning";
			default:
				return "info";
			}
		}

		// Compile and registration messages: kept in the host's list and written to the log at level App.
		void ScriptMessageCallback(const asSMessageInfo* message, void* param)
		{
			const String kind = TextCodec::FromUTF8(MessageKind(message->type));
			const String section = TextCodec::FromSystem((message->section != nullptr) ? message->section : "");
			const String row = TextCodec::FromUTF8(std::to_string(message->row));
			const String text = TextCodec::FromSystem((message->message != nullptr) ? message->message : "");

			auto* list = static_cast<Array<String>*>(param);
			list->push_back(U"[" + kind + U"] " + section + U"(" + row + U"): " + text);
			WriteEngineLog(EngineLogLevel::App, section + U"(" + row + U"): " + kind + U": " + text);
		}

		// A C++ exception out of a bound function reaches the script as its own text.
		void TranslateException(asIScriptContext* context, void*)
		{
			try
			{
				throw;
			}
			catch (const Error& error)
			{
				context->SetException(TextCodec::ToUTF8(error.what()).c_str());
			}
			catch (const std::exception& error)
			{
				context->SetException(error.what());
			}
			catch (...)
			{
				// Nothing to tell: the library's own text stays.
			}
		}
	}

	namespace ScriptHost
	{
		namespace
		{
			constinit std::atomic<bool> g_registerOnStart{false};
		}

		void RegisterOnStart() noexcept
		{
			g_registerOnStart.store(true, std::memory_order_relaxed);
		}

		bool RegistersOnStart() noexcept
		{
#if defined(__SANITIZE_ADDRESS__)
			// AddressSanitizer's allocator is not safe across fork: a start-up step that forks (libdbus starting a
			// session bus for SDL, when there is none) while the worker allocates leaves the child waiting on a lock
			// the worker held, and the start-up with it (measured: 1 start-up in 12). Its builds register on first use.
			return false;
#else
			return g_registerOnStart.load(std::memory_order_relaxed);
#endif
		}
	}

	CScript::CScript() : CScript(ScriptBinding::RegistrationOrder()) {}

	// Registration takes tens of milliseconds, nearly all of it in the library's name checks. Made on a worker, it runs
	// beside the rest of the engine's start-up. No other call reaches the library until init() has taken the engine:
	// every use of the host goes through init(), and the worker's engine has no module or context yet.
	CScript::CScript(const Registration registration, const bool onWorker) : m_registration{registration}
	{
		if (!onWorker)
		{
			return;
		}
		m_workerMessages = std::make_unique<Array<String>>();
		try
		{
			m_prepared = std::async(std::launch::async, [registration, messages = m_workerMessages.get()] {
				// The library's data for this thread, which ends with the registration.
				struct ThreadCleanup
				{
					~ThreadCleanup() { (void)asThreadCleanup(); }
				} cleanup;
				return MakeEngine(registration, messages);
			});
		}
		catch (const std::system_error&)
		{
			// No thread to be had: the first use registers, as without a worker.
		}
	}

	CScript::~CScript()
	{
		shutdown();
	}

	void CScript::releaseEngine()
	{
		m_engineRunning.reset();
		if (m_engine != nullptr)
		{
			m_engine->ShutDownAndRelease();
			m_engine = nullptr;
		}
	}

	asIScriptEngine* CScript::MakeEngine(const Registration registration, Array<String>* messages)
	{
		asIScriptEngine* engine = asCreateScriptEngine(LibraryVersion);
		if (engine == nullptr)
		{
			throw EngineError{U"asCreateScriptEngine() failed"};
		}
		try
		{
			if (engine->SetMessageCallback(asFUNCTION(ScriptMessageCallback), messages, asCALL_CDECL) < 0)
			{
				throw EngineError{U"SetMessageCallback() failed"};
			}
			engine->SetTranslateAppExceptionCallback(asFUNCTION(TranslateException), nullptr, asCALL_CDECL);
			ScriptHost::SupplyLoggingContexts(engine);

			engine->SetEngineProperty(asEP_REQUIRE_ENUM_SCOPE, 1);
			engine->SetEngineProperty(asEP_USE_CHARACTER_LITERALS, 1);
			engine->SetEngineProperty(asEP_DISALLOW_EMPTY_LIST_ELEMENTS, 1);
			engine->SetEngineProperty(asEP_ALLOW_UNSAFE_REFERENCES, 1);
			engine->SetEngineProperty(asEP_MAX_STACK_SIZE, MaxContextStackBytes);
			engine->SetEngineProperty(asEP_MAX_CALL_STACK_SIZE, MaxCallStackFrames);

			for (const ScriptBinding::BindFunction bind : registration)
			{
				bind(engine);
			}
		}
		catch (...)
		{
			engine->ShutDownAndRelease();
			throw;
		}
		return engine;
	}

	// The worker's engine once it has ended, its messages moved to the host's list; what the worker threw (a
	// registration that failed) is thrown here.
	asIScriptEngine* CScript::takePrepared()
	{
		const auto moveMessages = [this] {
			for (String& message : *m_workerMessages)
			{
				m_messages.push_back(std::move(message));
			}
			m_workerMessages.reset();
		};
		asIScriptEngine* engine = nullptr;
		try
		{
			engine = m_prepared.get();
		}
		catch (...)
		{
			moveMessages();
			throw;
		}
		moveMessages();
		if (engine->SetMessageCallback(asFUNCTION(ScriptMessageCallback), &m_messages, asCALL_CDECL) < 0)
		{
			engine->ShutDownAndRelease();
			throw EngineError{U"SetMessageCallback() failed"};
		}
		return engine;
	}

	void CScript::discardPrepared() noexcept
	{
		if (!m_prepared.valid())
		{
			return;
		}
		try
		{
			takePrepared()->ShutDownAndRelease();
		}
		catch (...)
		{
			// The worker's registration failed (it released its engine itself), and the host's use never came.
		}
	}

	void CScript::init()
	{
		if (m_initialized)
		{
			return;
		}

		m_engine = m_prepared.valid() ? takePrepared() : MakeEngine(m_registration, &m_messages);
		m_engineRunning = std::make_shared<int>(0);

		try
		{
			auto null = std::make_unique<ScriptModuleData>(moduleContext());
			if (!null->isInitialized())
			{
				throw EngineError{U"Failed to create nullScript"};
			}
			m_scripts.setNullData(std::move(null));
		}
		catch (...)
		{
			// A half-made engine is not kept: the next use starts again from a new one.
			m_scripts.destroy();
			releaseEngine();
			throw;
		}

		m_initialized = true;
	}

	void CScript::shutdown()
	{
		discardPrepared();
		if (!m_initialized)
		{
			return;
		}
		m_scripts.destroy();
		releaseEngine();
		m_initialized = false;
	}

	ScriptModuleData::Context CScript::moduleContext()
	{
		return ScriptModuleData::Context{
		    .engine = m_engine,
		    .takeMessages = [this] { return retrieveMessages(); },
		    .engineRunning = m_engineRunning,
		};
	}

	ScriptModuleData& CScript::lookup(const ScriptID id)
	{
		if (ScriptModuleData* data = m_scripts[id])
		{
			return *data;
		}
		// An id never issued or already released acts as the null script.
		if (ScriptModuleData* null = m_scripts[0])
		{
			return *null;
		}
		return m_unknown;
	}

	ScriptID CScript::add(std::unique_ptr<ScriptModuleData> data)
	{
		if (!data->isInitialized())
		{
			return 0;
		}
		ScriptModuleData* entry = data.get();
		const ScriptID id = m_scripts.add(std::move(data));
		if (id != 0)
		{
			entry->setScriptID(id);
		}
		return id;
	}

	ScriptID CScript::createFromCode(const StringView code, const int32 option)
	{
		init();
		if (code.empty())
		{
			return 0;
		}
		return add(std::make_unique<ScriptModuleData>(code, moduleContext(), option));
	}

	ScriptID CScript::createFromFile(const FilePath& path, const int32 option)
	{
		init();
		if (path.empty())
		{
			return 0;
		}
		return add(std::make_unique<ScriptModuleData>(ScriptModuleData::FromFile{}, FilePathView{path}, moduleContext(), option));
	}

	void CScript::release(const ScriptID id)
	{
		m_scripts.erase(id);
	}

	bool CScript::compiled(const ScriptID id)
	{
		return lookup(id).compiled();
	}

	bool CScript::reload(const ScriptID id, const int32 option)
	{
		ScriptModuleData& data = lookup(id);
		if (&data == m_scripts[0] || (&data == &m_unknown))
		{
			return false;
		}
		return data.reload(option, id);
	}

	const std::shared_ptr<ScriptModule>& CScript::getModule(const ScriptID id)
	{
		return lookup(id).module();
	}

	asIScriptFunction* CScript::getFunction(const ScriptID id, const StringView text)
	{
		return lookup(id).getFunction(text);
	}

	Array<String> CScript::getFunctionDeclarations(const ScriptID id, const bool withParameterNames)
	{
		return lookup(id).getFunctionDeclarations(withParameterNames);
	}

	const FilePath& CScript::path(const ScriptID id)
	{
		return lookup(id).path();
	}

	Array<String> CScript::retrieveMessages()
	{
		Array<String> messages = std::move(m_messages);
		m_messages.clear();
		return messages;
	}

	const Array<FilePath>& CScript::getIncludedFiles(const ScriptID id)
	{
		return lookup(id).getIncludedFiles();
	}

	const Array<String>& CScript::getMessages(const ScriptID id)
	{
		return lookup(id).getMessages();
	}

	void CScript::setSystemUpdateCallback(const ScriptID id, const std::function<bool()>& callback)
	{
		ScriptModuleData& data = lookup(id);
		// The null script keeps no callback: unknown ids must not leave one behind for every other unknown id.
		if (&data == m_scripts[0] || (&data == &m_unknown))
		{
			return;
		}
		data.setSystemUpdateCallback(callback);
	}

	const std::function<bool()>& CScript::getSystemUpdateCallback(const ScriptID id)
	{
		return lookup(id).getSystemUpdateCallback();
	}

	asIScriptEngine* CScript::getEngine()
	{
		init();
		return m_engine;
	}
}

// The engine's own host (not those that tests make) registers on a worker from the engine's start-up when the program
// compiles scripts.
::zlv::IZelvoScript* ::zlv::detail::NewComponent(::zlv::CScript*)
{
	return new ::zlv::CScript(::zlv::ScriptBinding::RegistrationOrder(), ::zlv::ScriptHost::RegistersOnStart());
}

void ::zlv::detail::DeleteComponent(::zlv::CScript*, ::zlv::IZelvoScript* component) noexcept
{
	delete component;
}
