#include "core/engine/EngineHooks.hpp"

#include <atomic>
#include <mutex>

namespace zlv::EngineHooks
{
	namespace
	{
		// The flags spare the hot paths (every log line) a lock while no hook is installed, which is always
		// the case outside tests.
		std::mutex g_hookMutex;
		std::atomic<bool> g_hasLogHook{false};
		LogHook g_logHook;
		NotificationHook g_notificationHook;
		StartupStageHook g_startupStageHook;
		std::atomic<int> g_normalExitCode{0};
	}

	void SetLogHook(LogHook hook)
	{
		std::lock_guard lock{g_hookMutex};
		g_hasLogHook.store(static_cast<bool>(hook));
		g_logHook = std::move(hook);
	}

	void SetNotificationHook(NotificationHook hook)
	{
		std::lock_guard lock{g_hookMutex};
		g_notificationHook = std::move(hook);
	}

	void SetStartupStageHook(StartupStageHook hook)
	{
		std::lock_guard lock{g_hookMutex};
		g_startupStageHook = std::move(hook);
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
			std::lock_guard lock{g_hookMutex};
			if (g_logHook)
			{
				g_logHook(level, text);
			}
		}

		bool ForwardNotification(StringView text)
		{
			NotificationHook hook;
			{
				std::lock_guard lock{g_hookMutex};
				hook = g_notificationHook;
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
				std::lock_guard lock{g_hookMutex};
				hook = g_startupStageHook;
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
