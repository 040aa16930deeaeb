/*
 * Provides scratch folders, whole-file reads and writes through strings, and child processes whose
 * output is captured. RunProcess spawns the child with a pipe for each output stream, drains both
 * under one deadline, then reaps the child and turns its wait status into an exit code. A run that
 * never starts is reported through the default exitCode of -1, whereas TempDir throws when it
 * cannot create its folder.
 */
#include "TestSupport.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zlv::test
{
	TempDir::TempDir()
	{
		static std::atomic<unsigned> counter{0};
		std::random_device rd;
		const auto base = std::filesystem::temp_directory_path();
		for (int attempt = 0; attempt < 100; ++attempt)
		{
			// The process id keeps parallel test processes apart, the shared atomic counter keeps
			// threads and repeated uses within one process apart, and the random part avoids
			// folders left behind under a reused process id.
			auto candidate = base / ("zelvo-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
									 std::to_string(rd() % 100000));
			std::error_code ec;
			// create_directory returns false for a folder that already exists, so success means
			// this object made it and the destructor may delete everything inside.
			if (std::filesystem::create_directory(candidate, ec))
			{
				m_path = candidate;
				return;
			}
		}
		throw std::runtime_error("TempDir: cannot create a temporary folder");
	}

	TempDir::~TempDir()
	{
		// The error_code overloads keep filesystem errors from throwing out of the destructor.
		std::error_code ec;
		// Restore write permission first so that tests which lock files out can still be cleaned up.
		for (auto it = std::filesystem::recursive_directory_iterator(m_path, ec);
			 !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
		{
			std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
										 std::filesystem::perm_options::add, ec);
		}
		std::filesystem::remove_all(m_path, ec);
	}

	void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes)
	{
		std::ofstream out(path, std::ios::binary | std::ios::trunc);
		out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
	}

	std::string ReadFileBytes(const std::filesystem::path& path)
	{
		std::ifstream in(path, std::ios::binary);
		if (!in)
		{
			return {};
		}
		return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
	}

	ProcessResult RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
							 int timeoutSeconds)
	{
		ProcessResult result;
		if (argv.empty())
		{
			return result;
		}

		int outPipe[2], errPipe[2];
		// Close-on-exec drops the original pipe ends in the child; the dup2 copies on descriptors
		// 1 and 2 lose that flag and survive.
		if (::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0)
		{
			return result;
		}

		posix_spawn_file_actions_t actions;
		posix_spawn_file_actions_init(&actions);
		posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
		posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);

		std::vector<std::string> envStrings;
		for (char** e = environ; *e; ++e)
		{
			envStrings.emplace_back(*e);
		}
		std::vector<std::string> extras = env;
		if (std::none_of(extras.begin(), extras.end(),
		                 [](const std::string& s) { return s.starts_with("ZELVO_LOG_LEVEL="); }))
		{
			// The default goes through the same replacement loop as the caller's entries, so it
			// also overrides an inherited value.
			extras.insert(extras.begin(), "ZELVO_LOG_LEVEL=verbose");
		}
		for (const auto& extra : extras)
		{
			// The name keeps its '=', so "PATH=/x" replaces "PATH=..." but leaves "PATHEXT=..."
			// alone. With repeated names the last entry wins.
			const auto name = extra.substr(0, extra.find('=') + 1);
			std::erase_if(envStrings, [&](const std::string& s) { return s.rfind(name, 0) == 0; });
			envStrings.push_back(extra);
		}
		// These arrays only point into envStrings and argCopy, which must stay unchanged until the
		// spawn. Both end with the null pointer that exec requires.
		std::vector<char*> envp, args;
		for (auto& s : envStrings)
		{
			envp.push_back(s.data());
		}
		envp.push_back(nullptr);
		std::vector<std::string> argCopy = argv;
		for (auto& s : argCopy)
		{
			args.push_back(s.data());
		}
		args.push_back(nullptr);

		pid_t pid = -1;
		// posix_spawnp searches PATH and returns the error number itself, which is why strerror
		// gets rc and not errno.
		const int rc = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
		posix_spawn_file_actions_destroy(&actions);
		::close(outPipe[1]);
		::close(errPipe[1]);
		if (rc != 0)
		{
			::close(outPipe[0]);
			::close(errPipe[0]);
			result.err = std::string("spawn failed: ") + std::strerror(rc);
			return result;
		}

		const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
		// Both pipes are polled together: reading one to its end first could deadlock with a child
		// blocked on the other, full one.
		pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
		int open = 2;
		char buffer[8192];
		bool killed = false;
		while (open > 0)
		{
			const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
			// A poll that times out returns 0 with no events set, so the loop comes back here and
			// kills the child.
			if (left.count() <= 0)
			{
				::kill(pid, SIGKILL);
				killed = true;
				break;
			}
			if (::poll(fds, 2, static_cast<int>(left.count())) < 0)
			{
				if (errno == EINTR)
				{
					continue;
				}
				break;
			}
			for (int i = 0; i < 2; ++i)
			{
				// A hang-up can arrive with data still in the pipe, so the stream is closed only
				// once read reports its end or a real error.
				if (fds[i].fd >= 0 && (fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
				{
					const ssize_t n = ::read(fds[i].fd, buffer, sizeof(buffer));
					if (n > 0)
					{
						(i == 0 ? result.out : result.err).append(buffer, static_cast<size_t>(n));
					}
					else if ((n < 0) && ((errno == EINTR) || (errno == EAGAIN)))
					{
						// Not the end of the stream: closing it here would kill the child with SIGPIPE.
						continue;
					}
					else
					{
						::close(fds[i].fd);
						// poll ignores negative descriptors, and the cleanup loop below skips them
						// too.
						fds[i].fd = -1;
						--open;
					}
				}
			}
		}
		for (auto& f : fds)
		{
			if (f.fd >= 0)
			{
				::close(f.fd);
			}
		}

		int status = 0;
		while (::waitpid(pid, &status, 0) < 0 && errno == EINTR)
		{
		}
		if (WIFEXITED(status))
		{
			result.exitCode = WEXITSTATUS(status);
		}
		else if (WIFSIGNALED(status))
		{
			// A child killed at the deadline gives 128 + 9 = 137.
			result.exitCode = 128 + WTERMSIG(status);
		}
		if (killed)
		{
			result.err += "\n[RunProcess: killed after timeout]\n";
		}
		return result;
	}
}
