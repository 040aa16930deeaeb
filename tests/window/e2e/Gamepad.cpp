// Raw game controllers (an SDL virtual joystick with a hat) through the gamepad component.
#include <gtest/gtest.h>
#include "VirtualDisplay.hpp"

namespace
{
	using zlv::test::RunWindowProgram;
	using zlv::test::WindowRun;

	TEST(Gamepad, AxesButtonsHatsAndUnplugging)
	{
		const WindowRun run = RunWindowProgram("controllers");
		ASSERT_EQ(run.result.exitCode, 0) << run.dump();
		EXPECT_TRUE(run.values("timeout").empty()) << run.dump();
		// Slot 0 is the standard controller plugged in first; the joystick has 2 axes and 10 buttons plus the
		// four directions of its hat.
		EXPECT_EQ(run.value("gamepad"), "connected 1 1 axes 2 buttons 14 name Virtual Joystick") << run.dump();
		EXPECT_TRUE(run.errContains("[info]    \xF0\x9F\x8E\xAE Gamepad(1) `Virtual Joystick` connected"));

		const std::vector<std::string> expected = {
		    "0 angle=none up=0 right=0 down=0 left=0 axis=0.0000 states=00000000000000",
		    "1 angle=0 up=1 right=0 down=0 left=0 axis=1.0000 states=00000000001000",
		    "2 angle=90 up=0 right=1 down=0 left=0 axis=-1.0000 states=00000000000100",
		    "6 angle=135 up=0 right=1 down=1 left=0 axis=-0.5000 states=00000000000110",
		    "9 angle=315 up=1 right=0 down=0 left=1 axis=0.5000 states=00000000001001",
		    "4 angle=180 up=0 right=0 down=1 left=0 axis=0.0000 states=00000000000010",
		};
		EXPECT_EQ(run.values("hat"), expected) << run.dump();
		EXPECT_EQ(run.value("gamepad"), "connected 1 1 axes 2 buttons 14 name Virtual Joystick");
		EXPECT_EQ(run.value("gamepad-after-unplug"), "connected=0 axes=0 buttons=0 angle=none") << run.dump();
		EXPECT_TRUE(run.errContains("[info]    \xF0\x9F\x8E\xAE Gamepad(1) disconnected")) << run.dump();
		EXPECT_TRUE(run.errContains("[info]    \xF0\x9F\x8E\xAE Gamepad(1) `Virtual Joystick` disconnected"))
		    << run.dump();
	}
}
