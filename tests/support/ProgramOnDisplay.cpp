/*
 * Runs a program as a child process with a rebuilt environment and follows it by polling. The exit
 * status can be collected from the kernel only once, so running() stores it when it reaps the
 * child, and waitExit(), until() and the destructor all ask running() first. The child writes its
 * standard error to the log file, which log() reads afresh on each call.
 */
#include "ProgramOnDisplay.hpp"

#include <algorithm>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <chrono>
#include <thread>
#include "TestSupport.hpp"

extern char** environ;

namespace zlv::test
{
	ProgramOnDisplay::ProgramOnDisplay(const std::string& program, const std::string& display,
	                                   const std::string& logFile, const std::vector<std::string>& environment)
	    : m_logFile{logFile}
	{
		std::vector<std::string> env;
		for (char** e = environ; *e; ++e)
		{
			const std::string entry{*e};
			// rfind with position 0 matches only at the start of the entry, so a variable that
			// merely contains "SDL_" further on is kept.
			if ((entry.rfind("DISPLAY=", 0) != 0) && (entry.rfind("SDL_", 0) != 0) &&
			    (entry.rfind("ZELVO_LOG_LEVEL=", 0) != 0))
			{
				env.push_back(entry);
			}
		}
		// The tests read the whole log; `environment` may name another level.
		if (std::none_of(environment.begin(), environment.end(),
		                 [](const std::string& entry) { return entry.starts_with("ZELVO_LOG_LEVEL="); }))
		{
			env.push_back("ZELVO_LOG_LEVEL=verbose");
		}
		env.push_back("DISPLAY=" + display);
		env.push_back("SDL_VIDEODRIVER=x11");
		env.push_back("XAUTHORITY=/dev/null");
		env.insert(env.end(), environment.begin(), environment.end());
		std::vector<char*> envp;
		for (auto& e : env)
		{
			// These pointers lead into the strings of `env`, which must not grow or change from
			// here until the spawn.
			envp.push_back(e.data());
		}
		envp.push_back(nullptr);

		posix_spawn_file_actions_t actions;
		posix_spawn_file_actions_init(&actions);
		posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
		posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
		// An earlier run's log is emptied here, so log() shows this run alone.
		posix_spawn_file_actions_addopen(&actions, 2, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
		std::string path = program;
		char* argv[] = {path.data(), nullptr};
		if (posix_spawn(&m_pid, path.c_str(), &actions, nullptr, argv, envp.data()) != 0)
		{
			// With -1, running() is false from the start, which also keeps the destructor from
			// calling kill(-1), a signal to every process it may reach.
			m_pid = -1;
		}
		posix_spawn_file_actions_destroy(&actions);
	}

	ProgramOnDisplay::~ProgramOnDisplay()
	{
		// A child already reaped is not signalled, as its process id may belong to another process
		// by now.
		if (running())
		{
			kill(m_pid, SIGKILL);
			int status = 0;
			waitpid(m_pid, &status, 0);
		}
	}

	bool ProgramOnDisplay::running()
	{
		if ((m_pid <= 0) || m_exited)
		{
			return false;
		}
		int status = 0;
		// WNOHANG makes waitpid return 0 at once while the child still runs.
		if (waitpid(m_pid, &status, WNOHANG) == m_pid)
		{
			m_exited = true;
			// An exit code of 3 is stored as 3, and an end by SIGKILL (9) as 137.
			m_status = WIFEXITED(status) ? WEXITSTATUS(status) : (128 + WTERMSIG(status));
			return false;
		}
		return true;
	}

	int ProgramOnDisplay::waitExit(const double seconds)
	{
		const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
		// running() comes first, so even with a limit of 0 seconds a program that has already
		// ended gives its status.
		while (running() && (std::chrono::steady_clock::now() < limit))
		{
			std::this_thread::sleep_for(std::chrono::milliseconds(20));
		}
		return m_exited ? m_status : -1;
	}

	std::string ProgramOnDisplay::log() const
	{
		return ReadFileBytes(m_logFile);
	}

	bool ProgramOnDisplay::until(const std::function<bool()>& condition, const double seconds)
	{
		const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
		while (std::chrono::steady_clock::now() < limit)
		{
			// Tried before the check on the program, so a condition that holds already, such as a
			// text in the log, succeeds even after the program has ended.
			if (condition())
			{
				return true;
			}
			if (not running())
			{
				return false;
			}
			std::this_thread::sleep_for(std::chrono::milliseconds(25));
		}
		return false;
	}

	int Xdotool(const std::string& display, const std::vector<std::string>& args)
	{
		std::vector<std::string> argv{"xdotool"};
		argv.insert(argv.end(), args.begin(), args.end());
		return RunProcess(argv, {"DISPLAY=" + display, "XAUTHORITY=/dev/null"}, 30).exitCode;
	}
}
