#pragma once
// The engine process: the two start-up threads, the window-thread loop and the exit code.
#include <string>
#include <vector>

#include "zlv/Array.hpp"
#include "zlv/String.hpp"

namespace zlv::detail
{
	using MainFunction = void (*)();

	// The body of `main`: runs the window thread on the calling thread and `mainFunction` on the main thread;
	// returns the process exit code (0 after a normal end, 1 when Main threw or an engine error ended the frame loop,
	// -1 after a failed start-up).
	[[nodiscard]] int RunEngineProcess(int argc, char** argv, MainFunction mainFunction);

	// The process's arguments as given (the engine interprets none of them).
	[[nodiscard]] const Array<String>& GetCommandLineArgs() noexcept;

	// The same arguments as C's argc and argv, for libraries that parse a command line themselves (test and
	// benchmark runners). They are copies: such a library may take out what it understood.
	class CommandLineArgv
	{
	public:
		CommandLineArgv();
		CommandLineArgv(const CommandLineArgv&) = delete;
		CommandLineArgv& operator=(const CommandLineArgv&) = delete;

		[[nodiscard]] int* argc() noexcept { return &m_argc; }
		[[nodiscard]] char** argv() noexcept { return m_pointers.data(); }

	private:
		std::vector<std::string> m_arguments;
		std::vector<char*> m_pointers;
		int m_argc = 0;
	};

	// Main thread: asks the window thread to run `IZelvoWindow::destroyWindow` and waits until it has. Only while
	// the window thread runs its loop, that is after a successful `IZelvoWindow::init`.
	void RequestWindowDestroy() noexcept;

	// Ends changes to the engine options (called when the start-up begins).
	void FixEngineOptions() noexcept;

	// Windows-style names of processor and system exceptions, which the fault report uses.
	[[nodiscard]] StringView GetSystemExceptionName(uint32 exceptionCode) noexcept;

	// The frame loop ended because of an engine error (its Error line is logged): the process will exit with 1,
	// as after an exception out of Main, so that a script or CI job does not take the run for a good one.
	void ReportLoopEndedByEngineError() noexcept;

	// Reports an exception that ended Main: log line, minimised window, notification box. Returns 1.
	int32 ReportSystemException(uint32 exceptionCode);
}
