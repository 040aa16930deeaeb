/*
 * Starts a private X server for each run, runs the window program against it and keeps its output
 * as lines that tests query by key. RunWindowProgram holds the display as a local, so the server
 * outlives the program and is stopped on return. The server reports its display number through a
 * pipe, and without that number the program is not run.
 */
#include "VirtualDisplay.hpp"
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <sstream>

extern char** environ;

namespace zlv::test
{
	namespace
	{
		// A final newline adds no empty entry: "a\nb\n" gives two lines.
		std::vector<std::string> Split(const std::string& text)
		{
			std::vector<std::string> lines;
			std::istringstream stream{text};
			for (std::string line; std::getline(stream, line);)
			{
				lines.push_back(line);
			}
			return lines;
		}
	}

	VirtualDisplay::VirtualDisplay(const int dpi, const std::string& screen)
	{
		// Close-on-exec keeps both pipe ends out of the server; the copy made as descriptor 3
		// loses that flag and survives.
		int fds[2];
		if (pipe2(fds, O_CLOEXEC) != 0)
		{
			return;
		}
		// Only the writing end goes to the server, as its descriptor 3.
		posix_spawn_file_actions_t actions;
		posix_spawn_file_actions_init(&actions);
		posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
		posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
		posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
		const std::string dpiText = std::to_string(dpi);
		std::vector<std::string> args{"Xvfb", "-displayfd", "3",         "-screen", "0",       screen,
		                              "-dpi", dpiText,      "-nolisten", "tcp",     "-noreset"};
		std::vector<char*> argv;
		for (auto& a : args)
		{
			argv.push_back(a.data());
		}
		argv.push_back(nullptr);
		const int rc = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv.data(), environ);
		posix_spawn_file_actions_destroy(&actions);
		// With our writing end closed, a server that dies early gives end of file below instead of
		// a full wait.
		close(fds[1]);
		if (rc != 0)
		{
			m_pid = -1;
			close(fds[0]);
			return;
		}
		std::string number;
		pollfd p{fds[0], POLLIN, 0};
		// The server writes digits and a newline: "99\n" becomes ":99". The minute applies to each
		// byte, and end of file or silence leaves the name unset.
		while (poll(&p, 1, 60'000) > 0)
		{
			char c = 0;
			if (read(fds[0], &c, 1) != 1)
			{
				break;
			}
			if (c == '\n')
			{
				m_name = ":" + number;
				break;
			}
			number += c;
		}
		close(fds[0]);
	}

	VirtualDisplay::~VirtualDisplay()
	{
		// The guard matters: kill with -1 would signal every process this user may signal.
		if (m_pid > 0)
		{
			kill(m_pid, SIGTERM);
			int status = 0;
			waitpid(m_pid, &status, 0);
		}
	}

	std::string WindowRun::value(const std::string& key) const
	{
		const std::vector<std::string> all = values(key);
		return all.empty() ? std::string{} : all.front();
	}

	std::vector<std::string> WindowRun::values(const std::string& key) const
	{
		std::vector<std::string> found;
		// The space keeps key "state" from matching a "state-on" line.
		const std::string prefix = key + " ";
		for (const auto& line : out)
		{
			if (line.rfind(prefix, 0) == 0)
			{
				found.push_back(line.substr(prefix.size()));
			}
		}
		return found;
	}

	bool WindowRun::errContains(const std::string& text) const
	{
		return result.err.find(text) != std::string::npos;
	}

	bool WindowRun::hasLine(const std::string& line) const
	{
		return std::find(out.begin(), out.end(), line) != out.end();
	}

	std::string WindowRun::dump() const
	{
		return "exit " + std::to_string(result.exitCode) + "\n--- stdout\n" + result.out + "--- stderr\n" + result.err;
	}

	WindowRun RunWindowProgram(const std::string& scenario, const int dpi, const std::string& screen)
	{
		WindowRun run;
		VirtualDisplay display{dpi, screen};
		if (not display.ready())
		{
			run.result.err = "Xvfb did not start";
			return run;
		}
		// A UTF-8 locale, as on a desktop: xdotool reads its text argument and Xlib composes typed text in it.
		run.result = RunProcess({ZELVO_WINDOW_PROGRAM, scenario},
		                        {"DISPLAY=" + display.name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
		                         "LC_ALL=C.UTF-8", "XAUTHORITY=/dev/null"},
		                        90);
		run.out = Split(run.result.out);
		run.err = Split(run.result.err);
		return run;
	}
}
