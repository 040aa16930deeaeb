#pragma once
// A test that never returns (a lost X event, a wait nobody ends) would otherwise sit until CTest's timeout and
// leave nothing to go on. The watchdog ends such a run early, after writing every thread's stack to standard error.
#include <gtest/gtest.h>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace zlv::test
{
	class HangWatchdog final : public testing::EmptyTestEventListener
	{
	public:
		// The limit comes from ZELVO_TEST_HANG_SECONDS when set (0 turns the watchdog off), else `defaultLimit`.
		explicit HangWatchdog(std::chrono::seconds defaultLimit);
		~HangWatchdog() override;

		void OnTestStart(const testing::TestInfo& info) override;
		void OnTestEnd(const testing::TestInfo& info) override;

	private:
		void watch();
		[[noreturn]] void reportHang(const std::string& testName) const;

		std::chrono::seconds m_limit;
		std::mutex m_mutex;
		std::condition_variable m_changed;
		std::string m_running;
		std::chrono::steady_clock::time_point m_startedAt;
		bool m_quit = false;
		std::thread m_thread;
	};
}
