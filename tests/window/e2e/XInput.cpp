// Standard controllers (SDL virtual controllers plugged in at run time) through the XInput component.
#include <gtest/gtest.h>
#include "VirtualDisplay.hpp"

namespace
{
	using zlv::test::RunWindowProgram;
	using zlv::test::WindowRun;

	class XInputController : public testing::Test
	{
	protected:
		static void SetUpTestSuite() { s_run = new WindowRun{RunWindowProgram("controllers")}; }
		static void TearDownTestSuite()
		{
			delete s_run;
			s_run = nullptr;
		}
		static const WindowRun& run() { return *s_run; }

	private:
		static inline WindowRun* s_run = nullptr;
	};

	TEST_F(XInputController, ConnectsAndReadsSticksTriggersAndButtons)
	{
		ASSERT_EQ(run().result.exitCode, 0) << run().dump();
		EXPECT_TRUE(run().values("timeout").empty()) << run().dump();
		EXPECT_EQ(run().value("xinput-connected"), "1 0");
		EXPECT_TRUE(run().errContains("[info]    \xF0\x9F\x8E\xAE XInput(0) connected")) << run().dump();

		// Sticks read upwards positive through their dead zones.
		const std::vector<std::string> expected = {
		    "rest 0.0000 -0.0000 d4=none d8=none right=0.0000 -0.0000",
		    "up 0.0000 1.0000 d4=0 d8=0 right=0.0000 1.0000",
		    "left -1.0000 -0.0000 d4=3 d8=6 right=-1.0000 -0.0000",
		    // Exactly 135 degrees counts as right.
		    "down-right 1.0000 -1.0000 d4=1 d8=3 right=1.0000 -1.0000",
		    "independent-small 0.0000 0.0000 d4=none d8=none right=0.0000 0.0000",
		    "independent-mid 0.5000 0.0000 d4=1 d8=2 right=0.5000 0.0000",
		    "independent-full -1.0000 0.0000 d4=3 d8=6 right=-1.0000 0.0000",
		    "circular 0.2929 0.2929 d4=1 d8=1 right=0.2929 0.2929",
		    // A maximum equal to the dead zone leaves no range: past it is full deflection, not a division by 0.
		    "max-equals-size 1.0000 0.0000 d4=1 d8=2 right=1.0000 0.0000",
		};
		EXPECT_EQ(run().values("stick"), expected) << run().dump();

		// Triggers read 0 to 1.
		const std::vector<std::string> triggers = {"0 0.0000 0.0000", "32767 1.0000 1.0000", "8192 0.2500 0.2500",
		                                           "8192 0.0000 0.2500", "24576 1.0000 0.7500"};
		EXPECT_EQ(run().values("trigger"), triggers) << run().dump();

		// Each button goes down, stays held and comes up on its own input.
		const std::vector<std::string> buttons = {"A DPPU-",    "Y DPPU-",  "Left DPPU-",
		                                          "Menu DPPU-", "RB DPPU-", "LThumb DPPU-"};
		EXPECT_EQ(run().values("button"), buttons) << run().dump();
	}

	TEST_F(XInputController, VibrationIsClampedPausedResumedAndDroppedWithTheController)
	{
		EXPECT_EQ(run().value("rumble"), "set 1 65535 0 stored 1.00 0.00") << run().dump();
		const std::vector<std::string> all = run().values("rumble");
		const std::vector<std::string> expected = {"set 1 65535 0 stored 1.00 0.00", "paused 0 0 stored 1.00",
		                                           "resumed 65535 0", "resume-again 0"};
		EXPECT_EQ(all, expected);

		// Unplugging drops the controller without an up edge.
		EXPECT_EQ(run().value("xinput-after-unplug"), "connected=0 b-up=0 b-pressed=0 lx=0.0 vibration=0.0")
		    << run().dump();
		const size_t mark = run().result.err.find("mark unplug");
		const size_t line = run().result.err.find("[info]    \xF0\x9F\x8E\xAE XInput(0) disconnected");
		ASSERT_NE(line, std::string::npos) << run().dump();
		EXPECT_LT(mark, line);
		const std::string once = "XInput(0) disconnected";
		const size_t first = run().result.err.find(once);
		EXPECT_EQ(run().result.err.find(once, first + once.size()), std::string::npos) << "logged twice";
	}
}
