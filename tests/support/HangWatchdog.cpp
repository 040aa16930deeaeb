/*
 * Ends the process when one test runs past its time limit, once gdb has had its chance to print
 * the stacks. The test callbacks store the running test's name and start time under the mutex and
 * notify; a background thread sleeps on the condition variable, without a deadline between tests
 * and until the limit during one. Every notification makes it read the shared state afresh.
 */
#include "HangWatchdog.hpp"
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zlv::test
{
	namespace
	{
		std::chrono::seconds LimitFromEnvironment(const std::chrono::seconds fallback)
		{
			if (const char* text = std::getenv("ZELVO_TEST_HANG_SECONDS"))
			{
				char* end = nullptr;
				const long value = std::strtol(text, &end, 10);
				// The whole text must be a number of zero or more: "90" gives 90 s, while "90s",
				// "-1" and an empty text give the fallback.
				if ((end != text) && (*end == '\0') && (value >= 0))
				{
					return std::chrono::seconds{value};
				}
			}
			return fallback;
		}

		void WriteError(const std::string& text)
		{
			// Written straight to the descriptor, since a hung thread may hold a lock of the
			// buffered streams.
			[[maybe_unused]] const auto written = ::write(STDERR_FILENO, text.data(), text.size());
		}
	}

	HangWatchdog::HangWatchdog(const std::chrono::seconds defaultLimit) : m_limit{LimitFromEnvironment(defaultLimit)}
	{
		if (m_limit.count() > 0)
		{
			m_thread = std::thread{[this] { watch(); }};
		}
	}

	HangWatchdog::~HangWatchdog()
	{
		{
			std::lock_guard lock{m_mutex};
			// Set under the mutex, so that watch() cannot miss the change between testing the flag
			// and starting to wait.
			m_quit = true;
		}
		m_changed.notify_all();
		if (m_thread.joinable())
		{
			m_thread.join();
		}
	}

	void HangWatchdog::OnTestStart(const testing::TestInfo& info)
	{
		{
			std::lock_guard lock{m_mutex};
			m_running = std::string{info.test_suite_name()} + "." + info.name();
			m_startedAt = std::chrono::steady_clock::now();
		}
		m_changed.notify_all();
	}

	void HangWatchdog::OnTestEnd(const testing::TestInfo&)
	{
		{
			std::lock_guard lock{m_mutex};
			m_running.clear();
		}
		m_changed.notify_all();
	}

	void HangWatchdog::watch()
	{
		std::unique_lock lock{m_mutex};
		while (not m_quit)
		{
			if (m_running.empty())
			{
				m_changed.wait(lock);
				continue;
			}
			// A copy, because the wait releases the mutex and the callbacks may change the name
			// meanwhile.
			const std::string running = m_running;
			const auto deadline = m_startedAt + m_limit;
			if (m_changed.wait_until(lock, deadline) == std::cv_status::timeout)
			{
				// A timeout can be reported although the test ended while this thread was waiting
				// to get the mutex back, so the state is checked again.
				if ((m_running == running) && (std::chrono::steady_clock::now() >= deadline) && (not m_quit))
				{
					lock.unlock();
					reportHang(running);
				}
			}
		}
	}

	void HangWatchdog::reportHang(const std::string& testName) const
	{
		WriteError("\n[watchdog] " + testName + " is still running after " + std::to_string(m_limit.count()) +
		           " s; the stacks of every thread follow.\n");

		// gdb attaches from a child process, which the kernel's ptrace restrictions allow only when we say so.
		::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
		// Taken before the fork, so that gdb in the child attaches to this process and not to
		// itself.
		const std::string pid = std::to_string(::getpid());
		const pid_t child = ::fork();
		if (child == 0)
		{
			::dup2(STDERR_FILENO, STDOUT_FILENO);
			::execlp("gdb", "gdb", "-nx", "-batch", "-p", pid.c_str(), "-ex", "thread apply all bt", nullptr);
			WriteError("[watchdog] gdb could not be started, so no stacks.\n");
			::_exit(127);
		}
		if (child > 0)
		{
			int status = 0;
			::waitpid(child, &status, 0);
		}
		WriteError("[watchdog] " + testName + " FAILED: it hung.\n");
		::_exit(1);
	}
}
