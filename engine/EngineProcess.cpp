#include "core/engine/EngineProcess.hpp"

#include <SDL.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <fmt/format.h>
#include <future>
#include <mutex>
#include <optional>
#include <signal.h>
#include <stdexcept>
#include <string>
#include <time.h>
#include <unistd.h>
#include "core/engine/EngineCore.hpp"
#include "core/engine/EngineHooks.hpp"
#include "engine/system/CSystem.hpp"
#include "graphics/renderer/IZelvoRenderer.hpp"
#include "core/useraction/IZelvoUserAction.hpp"
#include "platform/linux/FaultSignals.hpp"
#include "platform/x11/X11Monitors.hpp"
#include "script/script/IZelvoScript.hpp"
#include "window/window/CWindow.hpp"
#include "window/window/IZelvoWindow.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/EngineOptions.hpp"
#include "zlv/Error.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/Time.hpp"

namespace zlv::detail
{
	namespace
	{
		enum StartupPhase : int32
		{
			None = 0,
			SystemInitialized = 1,
			WindowCreated = 2,
			EngineInitialized = 3,
		};

		// The two threads take turns through the start-up only through this record.
		struct StartupRecord
		{
			std::mutex mutex;
			std::condition_variable signal;
			int32 phase = None;
			bool failed = false;
		};

		StartupRecord g_startup;

		// Set by the window thread once its start-up stage has ended, well or not; the main thread's renderer
		// prepares until then.
		std::atomic<bool> g_windowStageEnded{false};

		// Set by the window component's destructor (main thread), cleared by the window thread once it has
		// destroyed the window.
		std::atomic<bool> g_windowDestroyRequest{false};

		// Set by SIGTERM, SIGINT or SIGHUP; the window thread turns it into a request that ends the frame loop, so the
		// program shuts down as after System::Exit. A second signal ends the process at once (SA_RESETHAND), for a
		// program that no longer calls System::Update.
		std::atomic<bool> g_terminationSignal{false};
		static_assert(std::atomic<bool>::is_always_lock_free);

		extern "C" void OnTerminationSignal(int)
		{
			g_terminationSignal.store(true);
		}

		void InstallTerminationSignals()
		{
			struct sigaction action{};
			action.sa_handler = &OnTerminationSignal;
			sigemptyset(&action.sa_mask);
			action.sa_flags = SA_RESETHAND | SA_RESTART;
			for (const int signal : {SIGTERM, SIGINT, SIGHUP})
			{
				::sigaction(signal, &action, nullptr);
			}
		}

		// Before the main thread destroys the engine object it stops the window thread's event pump, so that no
		// event is dispatched into a component that is being destroyed.
		enum PumpState : int
		{
			Pumping = 0,
			StopRequested = 1,
			Stopped = 2,
		};
		std::atomic<int> g_pumpState{Pumping};

		Array<String> g_commandLineArgs;

		// The code with which a thrown language exception reaches a structured-exception guard.
		constexpr uint32 LanguageExceptionCode = 0xE06D7363;

		constexpr char32 DebuggerHint[] = U"\n\nFor more information, run the program under gdb with `catch throw` "
		                                  U"to stop where the exception is thrown.";

		// Set when Main ended by an exception: the process then reports failure with exit status 1, so that a
		// shell script or a CI job does not take the run for a good one.
		std::atomic<bool> g_mainThrew{false};

		// Set when an engine error ended the frame loop (the asset monitor's check); also exit status 1.
		std::atomic<bool> g_loopFailed{false};

		// Held by the window thread while it starts SDL's video beside the main thread's first stage; the main
		// thread's engine notification box (an SDL call) waits for it.
		std::mutex g_earlyVideoMutex;

		String ErrorText(const Error& error)
		{
			return U"[" + String(error.type()) + U"] " + error.what();
		}

		// Start-up failures go to standard error as they are, whether or not the logger is up yet.
		void WriteDebugOutput(StringView text)
		{
			const std::string utf8 = TextCodec::ToUTF8(text);
			[[maybe_unused]] const auto written = ::write(STDERR_FILENO, utf8.data(), utf8.size());
		}

		// Every way a start-up can end (with status 255) says why in the log too, at level Error, so that a
		// log file or a log reader that filters by level shows it beside the plain line above.
		void ReportStartupFailure(const String& text)
		{
			ZLV_LOG_ERROR(U"🛑 Start-up failed: " + text);
			WriteDebugOutput(text + U"\n");
		}

		void SleepOneMillisecond() noexcept
		{
			timespec duration{0, 1'000'000};
			while (::nanosleep(&duration, &duration) != 0)
			{
			}
		}

		// Runs one start-up stage; the text of what it threw, if anything. Exceptions outside the engine's family
		// fail the stage the same way, so that neither thread waits forever.
		template <class Stage>
		Optional<String> RunStage(StringView name, Stage&& stage)
		{
			try
			{
				EngineHooks::detail::RunStartupStageHook(name);
				stage();
				return none;
			}
			catch (const Error& error)
			{
				return ErrorText(error);
			}
			catch (const std::exception& error)
			{
				return U"[std::exception] " + TextCodec::FromSystem(error.what());
			}
			catch (...)
			{
				return String{U"[Unknown Exception]"};
			}
		}

		bool IsReady(const std::future<void>& task)
		{
			return (task.wait_for(std::chrono::seconds{0}) == std::future_status::ready);
		}

		void ServeWindowDestroyRequest(IZelvoWindow* window)
		{
			if (g_windowDestroyRequest.load())
			{
				window->destroyWindow();
				g_windowDestroyRequest.exchange(false);
				g_windowDestroyRequest.notify_all();
			}
		}

		void StopWindowPump() noexcept
		{
			g_pumpState.store(StopRequested);
			for (int state = g_pumpState.load(); state != Stopped; state = g_pumpState.load())
			{
				g_pumpState.wait(state);
			}
		}

		// Async-signal-safe text building for the fault report.
		struct SignalSafeLine
		{
			char text[512];
			size_t length = 0;

			void append(const char* s) noexcept
			{
				while ((*s != '\0') && (length < sizeof(text)))
				{
					text[length++] = *s++;
				}
			}

			void append(StringView ascii) noexcept
			{
				for (const char32 ch : ascii)
				{
					if (length < sizeof(text))
					{
						text[length++] = static_cast<char>(ch);
					}
				}
			}

			void appendNumber(uint64 value) noexcept
			{
				char digits[24];
				int count = 0;
				do
				{
					digits[count++] = static_cast<char>('0' + (value % 10));
					value /= 10;
				} while (value != 0);
				while ((count > 0) && (length < sizeof(text)))
				{
					text[length++] = digits[--count];
				}
			}

			void writeTo(int fd) const noexcept { [[maybe_unused]] const auto written = ::write(fd, text, length); }
		};

		// A processor fault while Main runs: the log line and the box text, then the process ends. Nothing else of
		// the engine may run in a signal handler, so both go to standard error, and the exit code says it crashed.
		void ReportFault(uint32 exceptionCode) noexcept
		{
			const StringView name = GetSystemExceptionName(exceptionCode);

			SignalSafeLine logLine;
			logLine.appendNumber(Time::GetMillisec());
			logLine.append(": [error]   \xF0\x9F\x9B\x91 Application terminated due to an exception `");
			logLine.append(name);
			logLine.append("`\n");
			logLine.writeTo(STDERR_FILENO);

			SignalSafeLine boxText;
			boxText.append("Application terminated due to an exception `");
			boxText.append(name);
			boxText.append("`\n");
			boxText.writeTo(STDERR_FILENO);
		}

		void RunMain(MainFunction mainFunction)
		{
			String message;
			try
			{
				mainFunction();
			}
			catch (const Error& error)
			{
				message = ErrorText(error);
			}
			catch (const fmt::format_error& error)
			{
				message = U"Error occured in _fmt : " + TextCodec::FromSystem(error.what());
			}
			catch (const std::runtime_error& error)
			{
				message = U"[std::runtime_error] " + TextCodec::FromSystem(error.what());
			}
			catch (const std::out_of_range& error)
			{
				message = U"[std::out_of_range] " + TextCodec::FromSystem(error.what());
			}
			catch (const std::exception& error)
			{
				message = U"[std::exception] " + TextCodec::FromSystem(error.what());
			}

			if (!message.empty())
			{
				g_mainThrew.store(true);
				message += DebuggerHint;
				NotifyEngineError(message);
			}

			ZELVO_ENGINE(Script)->shutdown();
		}

		void RunMainGuarded(MainFunction mainFunction)
		{
			Platform::InstallFaultHandlers(&ReportFault);
			try
			{
				RunMain(mainFunction);
			}
			catch (...)
			{
				// Whatever RunMain lets through ends Main like a structured exception: no script shutdown.
				g_mainThrew.store(true);
				ReportSystemException(LanguageExceptionCode);
			}
			Platform::UninstallFaultHandlers();
		}

		void MainThreadStages(MainFunction mainFunction);

		// Whatever escapes the stages (the engine object's own construction, say) ends the start-up the same way
		// as a failed stage, with its cause on standard error and in the log, instead of leaving the window
		// thread waiting.
		void MainThread(MainFunction mainFunction)
		{
			Optional<String> failure;
			try
			{
				MainThreadStages(mainFunction);
				return;
			}
			catch (const Error& error)
			{
				failure = ErrorText(error);
			}
			catch (const std::exception& error)
			{
				failure = U"[std::exception] " + TextCodec::FromSystem(error.what());
			}
			catch (...)
			{
				failure = String{U"[Unknown Exception]"};
			}
			std::unique_lock lock{g_startup.mutex};
			if (g_startup.phase >= EngineInitialized)
			{
				// Past the start-up: RunMainGuarded has its own handlers; this is the script shutdown or the
				// pump's stop, which end the process as before.
				lock.unlock();
				WriteDebugOutput(*failure + U"\n");
				return;
			}
			WriteDebugOutput(*failure + U"\n");
			g_startup.failed = true;
			lock.unlock();
			g_startup.signal.notify_all();
		}

		// The connection that keeps the X server from resetting between the banner's monitor query and the
		// window's own connections, and that the start-up's X queries share (see HoldConnectionDuringStartup);
		// the clipboard takes it over, and what is left is dropped once the start-up has ended, well or not.
		struct StartupConnection
		{
			StartupConnection() { Platform::X11::HoldConnectionDuringStartup(); }
			~StartupConnection() { Platform::X11::ReleaseStartupConnection(); }
			StartupConnection(const StartupConnection&) = delete;
			StartupConnection& operator=(const StartupConnection&) = delete;
		};

		void MainThreadStages(MainFunction mainFunction)
		{
			std::optional<StartupConnection> startupConnection{std::in_place};
			EngineCore engine;

			std::unique_lock lock{g_startup.mutex};

			const auto fail = [&lock](const String& text)
			{
				ReportStartupFailure(text);
				{
					const std::lock_guard video{g_earlyVideoMutex};
					NotifyEngineError(text);
				}
				g_startup.failed = true;
				lock.unlock();
				g_startup.signal.notify_one();
			};

			if (auto failure = RunStage(U"CSystem::init", [] { ZELVO_ENGINE(System)->init(); }))
			{
				fail(*failure);
				return;
			}

			g_startup.phase = SystemInitialized;
			lock.unlock();
			g_startup.signal.notify_one();
			// The window thread creates the window now; the renderer uses the wait. What it throws fails the
			// start-up once the window stage has ended (the window thread must not be left waiting).
			const Optional<String> prepareFailure =
			    RunStage(U"CRenderer::prepare", [] { ZELVO_ENGINE(Renderer)->prepare(g_windowStageEnded); });
			lock.lock();
			g_startup.signal.wait(lock, [] { return (g_startup.phase >= WindowCreated) || g_startup.failed; });

			if (g_startup.failed)
			{
				lock.unlock();
				g_startup.signal.notify_one();
				return;
			}

			if (prepareFailure)
			{
				fail(*prepareFailure);
				return;
			}

			if (auto failure =
			        RunStage(U"CSystem::init2", [] { ZELVO_ENGINE(System)->init2(); }))
			{
				fail(*failure);
				return;
			}

			startupConnection.reset();
			g_startup.phase = EngineInitialized;
			lock.unlock();
			g_startup.signal.notify_one();

			RunMainGuarded(mainFunction);

			StopWindowPump();
		}
	}

	const Array<String>& GetCommandLineArgs() noexcept
	{
		return g_commandLineArgs;
	}

	CommandLineArgv::CommandLineArgv()
	{
		for (const String& argument : GetCommandLineArgs())
		{
			m_arguments.push_back(argument.toUTF8());
		}
		for (std::string& argument : m_arguments)
		{
			m_pointers.push_back(argument.data());
		}
		m_argc = static_cast<int>(m_arguments.size());
		m_pointers.push_back(nullptr);
	}

	void RequestWindowDestroy() noexcept
	{
		g_windowDestroyRequest.exchange(true);
		while (g_windowDestroyRequest.load())
		{
			g_windowDestroyRequest.wait(true);
		}
	}

	StringView GetSystemExceptionName(uint32 exceptionCode) noexcept
	{
		switch (exceptionCode)
		{
			case 0xC0000005:
				return U"EXCEPTION_ACCESS_VIOLATION";
			case 0xC000008C:
				return U"EXCEPTION_ARRAY_BOUNDS_EXCEEDED";
			case 0x80000003:
				return U"EXCEPTION_BREAKPOINT";
			case 0x80000002:
				return U"EXCEPTION_DATATYPE_MISALIGNMENT";
			case 0xC000008D:
				return U"EXCEPTION_FLT_DENORMAL_OPERAND";
			case 0xC000008E:
				return U"EXCEPTION_FLT_DIVIDE_BY_ZERO";
			case 0xC000008F:
				return U"EXCEPTION_FLT_INEXACT_RESULT";
			case 0xC0000090:
				return U"EXCEPTION_FLT_INVALID_OPERATION";
			case 0xC0000091:
				return U"EXCEPTION_FLT_OVERFLOW";
			case 0xC0000092:
				return U"EXCEPTION_FLT_STACK_CHECK";
			case 0xC0000093:
				return U"EXCEPTION_FLT_UNDERFLOW";
			case 0xC000001D:
				return U"EXCEPTION_ILLEGAL_INSTRUCTION";
			case 0xC0000006:
				return U"EXCEPTION_IN_PAGE_ERROR";
			case 0xC0000094:
				return U"EXCEPTION_INT_DIVIDE_BY_ZERO";
			case 0xC0000095:
				return U"EXCEPTION_INT_OVERFLOW";
			case 0xC0000026:
				return U"EXCEPTION_INVALID_DISPOSITION";
			case 0xC0000025:
				return U"EXCEPTION_NONCONTINUABLE_EXCEPTION";
			case 0xC0000096:
				return U"EXCEPTION_PRIV_INSTRUCTION";
			case 0x80000004:
				return U"EXCEPTION_SINGLE_STEP";
			case 0xC00000FD:
				return U"EXCEPTION_STACK_OVERFLOW";
			default:
				return U"Unknown Exception";
		}
	}

	void ReportLoopEndedByEngineError() noexcept
	{
		g_loopFailed.store(true);
	}

	int32 ReportSystemException(uint32 exceptionCode)
	{
		const StringView name = GetSystemExceptionName(exceptionCode);
		ZLV_LOG_ERROR(U"🛑 Application terminated due to an exception `" + String(name) + U"`");
		ZELVO_ENGINE(Window)->minimize();
		NotifyEngineError(U"Application terminated due to an exception `" + String(name) + U"`");
		return 1;
	}

	int RunEngineProcess(int argc, char** argv, MainFunction mainFunction)
	{
		g_commandLineArgs.resize(static_cast<size_t>((argc > 0) ? argc : 0));
		for (int i = 0; i < argc; ++i)
		{
			g_commandLineArgs[static_cast<size_t>(i)] = TextCodec::FromSystem(argv[i]);
		}

		FixEngineOptions();

		// Debian's GLEW speaks GLX only, so SDL must not pick Wayland or EGL.
		if (GetEngineRendererOption() != EngineOption::Renderer::Headless)
		{
			SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
		}

		// SDL would put its own SIGINT/SIGTERM handlers in place of ours and turn them into a quit event.
		SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
		InstallTerminationSignals();

		std::unique_lock lock{g_startup.mutex};
		std::future<void> mainThread = std::async(std::launch::async, &MainThread, mainFunction);

		// SDL's video start needs nothing of the engine's first stage, and most of it is waiting for the X server
		// and the session bus: it runs beside the banner. The window itself is made after that stage, as before.
		if (GetEngineRendererOption() != EngineOption::Renderer::Headless)
		{
			lock.unlock();
			{
				const std::lock_guard video{g_earlyVideoMutex};
				StartWindowVideo();
			}
			lock.lock();
		}

		g_startup.signal.wait(lock, [] { return (g_startup.phase >= SystemInitialized) || g_startup.failed; });
		if (g_startup.failed)
		{
			mainThread.wait();
			return -1;
		}

		// The main thread waits for us now, so the engine object and its window slot stay put.
		IZelvoWindow* const window = ZELVO_ENGINE(Window);

		const Optional<String> failure = RunStage(U"CWindow::init", [window] { window->init(); });
		g_windowStageEnded.store(true, std::memory_order_release);
		if (failure)
		{
			ReportStartupFailure(*failure);
			g_startup.failed = true;
			lock.unlock();
			g_startup.signal.notify_one();
			mainThread.wait();
			return -1;
		}

		g_startup.phase = WindowCreated;
		lock.unlock();
		g_startup.signal.notify_one();
		lock.lock();
		g_startup.signal.wait(lock, [] { return (g_startup.phase >= EngineInitialized) || g_startup.failed; });

		if (g_startup.failed)
		{
			// The main thread's second stage failed: it is destroying the engine object, whose window component
			// may still need us to destroy the window. Nothing else is pumped.
			while (!IsReady(mainThread))
			{
				ServeWindowDestroyRequest(window);
				SleepOneMillisecond();
			}
			mainThread.wait();
			return -1;
		}

		for (;;)
		{
			if (IsReady(mainThread))
			{
				// Every SDL subsystem but audio: the audio device is closed by now, and quitting the audio
				// subsystem would wait for the ALSA driver's device-watch thread (up to 100 ms), which the end of
				// the process stops anyway.
				if (const Uint32 others = (SDL_WasInit(0) & ~SDL_INIT_AUDIO); others != 0)
				{
					SDL_QuitSubSystem(others);
				}
				mainThread.wait();
				return (g_mainThrew.load() || g_loopFailed.load()) ? 1 : EngineHooks::detail::NormalExitCode();
			}

			if (g_terminationSignal.exchange(false))
			{
				ZELVO_ENGINE(UserAction)->reportUserActions(IZelvoUserAction::SignalRequest);
			}

			const int pumpState = g_pumpState.load();
			if (pumpState == Pumping)
			{
				window->processMessages();
			}
			else if (pumpState == StopRequested)
			{
				g_pumpState.store(Stopped);
				g_pumpState.notify_all();
			}

			ServeWindowDestroyRequest(window);
			SleepOneMillisecond();
		}
	}
}
