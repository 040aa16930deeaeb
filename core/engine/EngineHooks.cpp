#include "core/engine/EngineHooks.hpp"

#include <atomic>
#include <mutex>

namespace zlv::EngineHooks
{
	namespace
	{
		// Programs install hooks from global initialisers, so the hooks live in a function-local object that is
		// built on first use, whatever the order of initialisation between files.
		struct Hooks
		{
			std::mutex mutex;
			LogHook log;
			NotificationHook notification;
			StartupStageHook startupStage;
		};

		Hooks& GetHooks()
		{
			static Hooks hooks;
			return hooks;
		}

		// Spares every log line a lock while no hook is installed, which is always the case outside tests.
		constinit std::atomic<bool> g_hasLogHook{false};
		constinit std::atomic<int> g_normalExitCode{0};
	}

	void SetLogHook(LogHook hook)
	{
		Hooks& hooks = GetHooks();
		std::lock_guard lock{hooks.mutex};
		g_hasLogHook.store(static_cast<bool>(hook));
		hooks.log = std::move(hook);
	}

	void SetNotificationHook(NotificationHook hook)
	{
		Hooks& hooks = GetHooks();
		std::lock_guard lock{hooks.mutex};
		hooks.notification = std::move(hook);
	}

	void SetStartupStageHook(StartupStageHook hook)
	{
		Hooks& hooks = GetHooks();
		std::lock_guard lock{hooks.mutex};
		hooks.startupStage = std::move(hook);
	}

	void SetNormalExitCode(int exitCode) noexcept
	{
		g_normalExitCode.store(exitCode);
	}

	namespace detail
	{
		void ForwardLogLine(EngineLogLevel level, StringView text)
		{
			if (!g_hasLogHook.load())
			{
				return;
			}
			Hooks& hooks = GetHooks();
			std::lock_guard lock{hooks.mutex};
			if (hooks.log)
			{
				hooks.log(level, text);
			}
		}

		bool ForwardNotification(StringView text)
		{
			NotificationHook hook;
			{
				Hooks& hooks = GetHooks();
				std::lock_guard lock{hooks.mutex};
				hook = hooks.notification;
			}
			if (!hook)
			{
				return false;
			}
			hook(text);
			return true;
		}

		void RunStartupStageHook(StringView stage)
		{
			StartupStageHook hook;
			{
				Hooks& hooks = GetHooks();
				std::lock_guard lock{hooks.mutex};
				hook = hooks.startupStage;
			}
			if (hook)
			{
				hook(stage);
			}
		}

		int NormalExitCode() noexcept
		{
			return g_normalExitCode.load();
		}
	}
}
