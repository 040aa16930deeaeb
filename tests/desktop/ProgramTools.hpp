/*
 * Lets a test program advance the engine frame by frame, start outside tools and report what it
 * saw as lines on stdout. FramesUntil reports a timeout through Out, as Run does for a tool that
 * cannot be started, so these failures appear among the results. Run blocks until the tool ends
 * and calls no System::Update meanwhile.
 */
#pragma once
// What the desktop test programs share: their one-line reports, running a tool with an argument vector, and
// stepping frames until something holds. Only public headers, so the public-calls program can use it too.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>
#include "zlv/System.hpp"

extern char** environ;

namespace zlv_desktop_test
{
	using Clock = std::chrono::steady_clock;

	inline constexpr double TimeLimit = 20.0;

	// Declared apart from its definition because GCC does not accept the attribute there; it makes
	// the compiler check the arguments against the format.
	void Out(const char* format, ...) __attribute__((format(printf, 1, 2)));

	inline void Out(const char* format, ...)
	{
		va_list args;
		va_start(args, format);
		std::vprintf(format, args);
		va_end(args);
		std::putchar('\n');
		// Stdout is fully buffered when it is a pipe, so without the flush, lines would be lost if
		// the program died.
		std::fflush(stdout);
	}

	// Runs a tool with an argument vector; its output (when captured) read through a pipe, else discarded.
	inline int Run(std::vector<std::string> args, std::string* output = nullptr)
	{
		std::vector<char*> argv;
		for (auto& a : args)
		{
			argv.push_back(a.data());
		}
		argv.push_back(nullptr);
		int fds[2] = {-1, -1};
		if (output && (::pipe2(fds, O_CLOEXEC) != 0))
		{
			return -1;
		}
		posix_spawn_file_actions_t actions;
		posix_spawn_file_actions_init(&actions);
		posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
		if (output)
		{
			posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
		}
		else
		{
			posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
		}
		posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
		pid_t pid = 0;
		const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
		posix_spawn_file_actions_destroy(&actions);
		if (output)
		{
			::close(fds[1]);
		}
		if (spawned != 0)
		{
			if (output)
			{
				::close(fds[0]);
			}
			Out("spawn-failed %s", args[0].c_str());
			return -1;
		}
		if (output)
		{
			// The output is drained before waitpid, since a tool that fills the pipe would block
			// and never exit. Reading ends when the last holder of the write end closes it.
			char buffer[4096];
			for (ssize_t n; (n = ::read(fds[0], buffer, sizeof(buffer))) != 0;)
			{
				if (n > 0)
				{
					output->append(buffer, static_cast<size_t>(n));
				}
				else if (errno != EINTR)
				{
					break;
				}
			}
			::close(fds[0]);
		}
		int status = 0;
		while ((waitpid(pid, &status, 0) < 0) && (errno == EINTR))
		{
		}
		return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	}

	inline bool FramesUntil(const std::function<bool()>& done, const char* what, double seconds = TimeLimit)
	{
		const auto limit = Clock::now() + std::chrono::duration<double>(seconds);
		while (Clock::now() < limit)
		{
			// The frame comes before the check, so done() sees the events it handled. A stopped
			// engine also returns false, but without a timeout line.
			if (not zlv::System::Update())
			{
				return false;
			}
			if (done())
			{
				return true;
			}
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
		}
		Out("timeout %s", what);
		return false;
	}

	inline void Frames(int count)
	{
		for (int i = 0; (i < count) && zlv::System::Update(); ++i)
		{
		}
	}
}
