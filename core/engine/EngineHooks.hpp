#pragma once
// Test seams of the engine process. Nothing in the engine installs them; a test program does, before or while
// the engine runs. Each setter replaces the previous hook; an empty function removes it.
#include <functional>
#include "zlv/EngineLog.hpp"

namespace zlv::EngineHooks
{
	// Receives every line the logger writes (level and message text), after it reached standard error, on the
	// thread that logged it, under the logger's lock: keep it short and never log from it. Lines that the log
	// level (ZELVO_LOG_LEVEL) keeps off standard error reach it all the same.
	using LogHook = std::function<void(EngineLogLevel level, StringView text)>;
	void SetLogHook(LogHook hook);

	// Replaces the engine notification box: the text goes to the hook instead of a box or standard error.
	using NotificationHook = std::function<void(StringView text)>;
	void SetNotificationHook(NotificationHook hook);

	// Called at the start of each start-up stage with its name ("CSystem::init", "CWindow::init",
	// "CSystem::init2") on the thread that runs it; whatever it throws is handled as a failure of that stage.
	using StartupStageHook = std::function<void(StringView stage)>;
	void SetStartupStageHook(StartupStageHook hook);

	// Replaces the exit code of a normal end (0); start-up failures keep -1.
	void SetNormalExitCode(int exitCode) noexcept;

	namespace detail
	{
		void ForwardLogLine(EngineLogLevel level, StringView text);
		[[nodiscard]] bool ForwardNotification(StringView text);
		void RunStartupStageHook(StringView stage);
		[[nodiscard]] int NormalExitCode() noexcept;
	}
}
