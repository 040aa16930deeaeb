// A hung engine test ends well before CTest's timeout and leaves its thread stacks behind.
#include <gtest/gtest.h>
#include <chrono>
#include <thread>
#include "TestSupport.hpp"
#include "zlv/FileSystem.hpp"

namespace
{
	using namespace zlv;
	using namespace zlv::test;

	TEST(HangWatchdog, DISABLED_WaitsForever)
	{
		for (;;)
		{
			std::this_thread::sleep_for(std::chrono::seconds{1});
		}
	}

	TEST(HangWatchdog, EndsAHungTestWithItsNameAndStacks)
	{
		const auto started = std::chrono::steady_clock::now();
		const ProcessResult run =
		    RunProcess({FileSystem::ModulePath().toUTF8(), "--gtest_filter=HangWatchdog.DISABLED_WaitsForever",
		                "--gtest_also_run_disabled_tests"},
		               {"ZELVO_TEST_HANG_SECONDS=2"}, 90);
		EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds{80});
		EXPECT_EQ(run.exitCode, 1) << run.err;
		EXPECT_NE(run.err.find("[watchdog] HangWatchdog.DISABLED_WaitsForever is still running after 2 s"),
		          std::string::npos)
		    << run.err;
		EXPECT_NE(run.err.find("[watchdog] HangWatchdog.DISABLED_WaitsForever FAILED: it hung."), std::string::npos);
		// With a debugger on the machine, the hung test's own frame is in the stacks.
		if (run.err.find("gdb could not be started") == std::string::npos)
		{
			EXPECT_NE(run.err.find("DISABLED_WaitsForever_Test::TestBody"), std::string::npos) << run.err;
		}
	}
}
