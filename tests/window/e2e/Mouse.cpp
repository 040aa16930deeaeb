// Wheel notches sent as X button presses.
#include <gtest/gtest.h>
#include "VirtualDisplay.hpp"

namespace
{
	using zlv::test::RunWindowProgram;
	using zlv::test::WindowRun;

	TEST(Mouse, EachWheelNotchIsOneStepForOneFrame)
	{
		const WindowRun run = RunWindowProgram("wheel");
		ASSERT_EQ(run.result.exitCode, 0) << run.dump();
		EXPECT_TRUE(run.values("timeout").empty()) << run.dump();
		// X buttons 4 and 5 turn the wheel away from and towards the user, 6 and 7 tilt it left and right.
		const std::vector<std::string> expected = {
		    "4 wheel -1.00 next 0.00",
		    "5 wheel 1.00 next 0.00",
		    "6 wheel -1.00 next 0.00",
		    "7 wheel 1.00 next 0.00",
		};
		EXPECT_EQ(run.values("button"), expected) << run.dump();
	}
}
