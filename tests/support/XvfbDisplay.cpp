/*
 * Starts an Xvfb server for one test, learns its display number through a pipe and stops it on
 * destruction. The constructor reports failure only by leaving the name empty, so callers must
 * check ready() first. The server outlives the pipe, running until the destructor sends SIGTERM
 * and reaps it.
 */
#include "XvfbDisplay.hpp"
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace zlv::test
{
	VirtualDisplay::VirtualDisplay(const int dpi, const std::string& screen)
	{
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
		// With the parent's copy closed, a server that exits early ends the stream, and the read
		// below stops at once.
		close(fds[1]);
		if (rc != 0)
		{
			// The destructor signals only positive ids; kill with -1 would reach every process the
			// user may signal.
			m_pid = -1;
			close(fds[0]);
			return;
		}
		std::string number;
		pollfd p{fds[0], POLLIN, 0};
		while (poll(&p, 1, 60'000) > 0)
		{
			char c = 0;
			if (read(fds[0], &c, 1) != 1)
			{
				break;
			}
			// Only a complete line counts: "99\n" becomes ":99", while a number cut short leaves
			// the display not ready.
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
		if (m_pid > 0)
		{
			kill(m_pid, SIGTERM);
			int status = 0;
			waitpid(m_pid, &status, 0);
		}
	}
}
