/*
 * Starts a test program with a chosen environment and turns its stdout lines into key and value
 * reports that a test can compare. BaseEnv gives the variables, RunProgramFile hands them to
 * RunProcess and splits the captured stdout, and ExpectDone checks the outcome before single
 * values are read from the ProgramRun. A Helper runs beside the program from its construction to
 * its destruction, so it has to be created before the run that needs it and outlive it.
 */
#pragma once
// Running one of the desktop test programs on a private display, and the helper processes (a bus, a notification
// service) that stand in for the desktop around it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>
#include "TestSupport.hpp"
#include "XvfbDisplay.hpp"

extern char** environ;

namespace zlv::test
{
	struct ProgramRun
	{
		ProcessResult result;
		std::vector<std::string> out;

		// The first value reported for the key. A missing key gives a visible marker, which stays
		// distinct from a key reported with an empty value.
		[[nodiscard]] std::string value(const std::string& key) const
		{
			const auto all = values(key);
			return all.empty() ? std::string{"<missing>"} : all.front();
		}
		[[nodiscard]] std::vector<std::string> values(const std::string& key) const
		{
			std::vector<std::string> found;
			for (const auto& line : out)
			{
				// The space belongs to the prefix, so key "text" reads "text 1 abc" as "1 abc" and
				// passes over "text-over 1@30,40".
				if (line.rfind(key + " ", 0) == 0)
				{
					found.push_back(line.substr(key.size() + 1));
				}
			}
			return found;
		}
		[[nodiscard]] size_t errCount(const std::string& text) const
		{
			size_t count = 0;
			for (size_t at = result.err.find(text); at != std::string::npos; at = result.err.find(text, at + 1))
			{
				++count;
			}
			return count;
		}
		[[nodiscard]] std::string dump() const
		{
			return "exit " + std::to_string(result.exitCode) + "\n--- stdout\n" + result.out + "--- stderr\n" +
			       result.err;
		}
	};

	// A helper process of the test's own (the bus, the daemon), ended by its id when the test is done.
	class Helper
	{
	public:
		Helper(std::vector<std::string> args, const std::vector<std::string>& env, std::string* firstLine = nullptr)
		{
			std::vector<std::string> envStrings;
			for (char** e = environ; *e; ++e)
			{
				envStrings.emplace_back(*e);
			}
			for (const auto& extra : env)
			{
				// The "=" is kept in the prefix: "DISPLAY=:7" gives "DISPLAY=", which removes an
				// inherited DISPLAY but not a longer name that starts the same way. Each entry
				// needs an "=".
				const std::string name = extra.substr(0, extra.find('=') + 1);
				std::erase_if(envStrings, [&](const std::string& s) { return s.rfind(name, 0) == 0; });
				envStrings.push_back(extra);
			}
			// Pointers are taken only once envStrings is complete, because a later push_back could
			// move the strings and leave the pointers dangling.
			std::vector<char*> envp, argv;
			for (auto& s : envStrings)
			{
				envp.push_back(s.data());
			}
			envp.push_back(nullptr);
			for (auto& a : args)
			{
				argv.push_back(a.data());
			}
			argv.push_back(nullptr);
			int fds[2] = {-1, -1};
			if (firstLine && (::pipe2(fds, O_CLOEXEC) != 0))
			{
				return;
			}
			posix_spawn_file_actions_t actions;
			posix_spawn_file_actions_init(&actions);
			posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
			if (firstLine)
			{
				// The copy made by dup2 is not close-on-exec, so the child keeps descriptor 1
				// while both original pipe ends close at exec.
				posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
			}
			else
			{
				posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
			}
			posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
			if (posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
			{
				m_pid = -1;
			}
			posix_spawn_file_actions_destroy(&actions);
			if (firstLine)
			{
				::close(fds[1]);
				// Reading stops at the newline, which is not stored. The parent's write end is
				// closed first, so a child that exits early or never started ends the loop instead
				// of blocking it.
				char c = 0;
				while ((::read(fds[0], &c, 1) == 1) && (c != '\n'))
				{
					*firstLine += c;
				}
				::close(fds[0]);
			}
		}
		~Helper()
		{
			if (m_pid > 0)
			{
				::kill(m_pid, SIGTERM);
				int status = 0;
				waitpid(m_pid, &status, 0);
			}
		}
		[[nodiscard]] bool started() const noexcept { return m_pid > 0; }

	private:
		pid_t m_pid = -1;
	};

	inline std::vector<std::string> BaseEnv(const VirtualDisplay& display, const TempDir& dir)
	{
		return {"DISPLAY=" + display.name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "LC_ALL=C.UTF-8",
		        "XAUTHORITY=/dev/null", "NO_AT_BRIDGE=1", "XDG_CACHE_HOME=" + dir.file("cache"),
		        "XDG_CONFIG_HOME=" + dir.file("config"), "XDG_RUNTIME_DIR=" + dir.path().string(),
		        // Nothing reaches a session bus of the machine running the tests.
		        "DBUS_SESSION_BUS_ADDRESS=unix:path=" + dir.file("no-bus")};
	}

	inline ProgramRun RunProgramFile(const std::string& program, const std::vector<std::string>& args,
	                                 const std::vector<std::string>& env)
	{
		ProgramRun run;
		std::vector<std::string> argv{program};
		argv.insert(argv.end(), args.begin(), args.end());
		run.result = RunProcess(argv, env, 90);
		std::istringstream stream{run.result.out};
		for (std::string line; std::getline(stream, line);)
		{
			run.out.push_back(line);
		}
		return run;
	}

	inline void ExpectDone(const ProgramRun& run)
	{
		ASSERT_EQ(run.result.exitCode, 0) << run.dump();
		// The line "done" has no space behind it, so values() would not find it and the whole line
		// is looked up instead.
		ASSERT_NE(std::find(run.out.begin(), run.out.end(), "done"), run.out.end()) << run.dump();
		EXPECT_TRUE(run.values("timeout").empty()) << run.dump();
	}
}
