#pragma once
// One of our programs as a child process on a private X server, driven from the test by xdotool.
#include <sys/types.h>
#include <functional>
#include <string>
#include <vector>

namespace zlv::test
{
	class ProgramOnDisplay
	{
	public:
		// Starts the program on the display with the X11 video driver, no X authority, standard input and output
		// on /dev/null and standard error into the log file. The caller's DISPLAY, SDL_ and ZELVO_LOG_LEVEL settings
		// are dropped (the program logs every level); `environment` adds its own (an audio driver, say).
		ProgramOnDisplay(const std::string& program, const std::string& display, const std::string& logFile,
		                 const std::vector<std::string>& environment = {});
		// A program still running is killed.
		~ProgramOnDisplay();
		ProgramOnDisplay(const ProgramOnDisplay&) = delete;
		ProgramOnDisplay& operator=(const ProgramOnDisplay&) = delete;

		// -1 when it could not be started.
		[[nodiscard]] pid_t pid() const noexcept { return m_pid; }

		[[nodiscard]] bool running();

		// The exit status (128 + the signal for a signal), or -1 when it did not end in time.
		int waitExit(double seconds);

		[[nodiscard]] std::string log() const;

		// Polls every 25 ms until the condition holds; false when the time ran out or the program ended.
		bool until(const std::function<bool()>& condition, double seconds = 10.0);

	private:
		std::string m_logFile;
		pid_t m_pid = -1;
		bool m_exited = false;
		int m_status = -1;
	};

	// Runs xdotool with the arguments against the display; its exit code.
	int Xdotool(const std::string& display, const std::vector<std::string>& args);
}
