// The window as the X server sees it, driven by real X events.
#include <gtest/gtest.h>
#include "VirtualDisplay.hpp"

namespace
{
	using zlv::test::RunWindowProgram;
	using zlv::test::WindowRun;

	const std::string LoopEndLine = "[info]    \xF0\x9F\x9A\xAA System::Update(): ";

	TEST(Window, TitleSizeAndResizesAsXSeesThem)
	{
		const WindowRun run = RunWindowProgram("window");
		ASSERT_EQ(run.result.exitCode, 0) << run.dump();
		ASSERT_TRUE(run.hasLine("done")) << run.dump();
		EXPECT_TRUE(run.values("timeout").empty()) << run.dump();

		EXPECT_EQ(run.value("x-title"), "Zelvo App");
		EXPECT_EQ(run.value("x-net-title"), "Zelvo App");
		EXPECT_EQ(run.value("engine-title"), "Zelvo App");
		// Centred on the 1280 x 1024 screen, client area 800 x 600, shown by the first frame.
		EXPECT_EQ(run.value("x-window"), "240 212 800x600 locked=1 decorated=1 viewable=1") << run.dump();
		EXPECT_EQ(run.value("state"), "virtual=800x600 frame=800x600 scaling=1.000 style=0 fullscreen=0");

		EXPECT_EQ(run.value("x-net-title-after"), "\xE3\x82\xBC\xE3\x83\xAB\xE3\x83\x9C \xF0\x9F\x98\x80 Window");
		EXPECT_EQ(run.value("engine-title-after"), run.value("x-net-title-after"));

		// Sizes outside the range are rejected with the function's message.
		const std::vector<std::string> expected = {
		    "Resize 0 600: Window::ResizeVirtual(): width and height must be in the range [1, 8192]",
		    "Resize 800 8193: Window::ResizeVirtual(): width and height must be in the range [1, 8192]",
		    "Resize -1 -1: Window::ResizeVirtual(): width and height must be in the range [1, 8192]",
		    "ResizeVirtual 8193 1: Window::ResizeVirtual(): width and height must be in the range [1, 8192]",
		    "ResizeActual 1 0: Window::ResizeActual(): width and height must be in the range [1, 8192]",
		    "ResizeActual 9000 9000: Window::ResizeActual(): width and height must be in the range [1, 8192]",
		};
		EXPECT_EQ(run.values("error"), expected) << run.dump();
		EXPECT_TRUE(run.values("no-error").empty()) << run.dump();
		// A rejected size leaves the window alone.
		EXPECT_EQ(run.value("state-after-errors"), "virtual=800x600 frame=800x600 scaling=1.000 style=0 fullscreen=0");

		EXPECT_EQ(run.value("resize-result"), "1");
		// The sizes are current as soon as Resize returns.
		EXPECT_EQ(run.value("state-resized"), "virtual=640x480 frame=640x480 scaling=1.000 style=0 fullscreen=0");
		EXPECT_EQ(run.value("x-resized"), "320 272 640x480 locked=1 decorated=1 viewable=1");
		EXPECT_EQ(run.value("x-moved"), "10 20 640x480 locked=1 decorated=1 viewable=1");
		EXPECT_EQ(run.value("get-pos"), "10 20");
		// The smallest size in range is accepted, without centring.
		EXPECT_EQ(run.value("resize-actual-result"), "1");
		EXPECT_EQ(run.value("x-tiny"), "10 20 1x1 locked=1 decorated=1 viewable=1");
		EXPECT_EQ(run.value("state-tiny"), "virtual=1x1 frame=1x1 scaling=1.000 style=0 fullscreen=0");
		// Below the minimum frame-buffer size the window refuses and keeps its size.
		EXPECT_EQ(run.value("below-minimum-result"), "0");
		EXPECT_EQ(run.value("state-below-minimum"), "virtual=640x480 frame=640x480 scaling=1.000 style=0 fullscreen=0");
	}

	TEST(Window, StylesChangeWhatTheWindowAsksOfTheWindowManager)
	{
		const WindowRun run = RunWindowProgram("styles");
		ASSERT_EQ(run.result.exitCode, 0) << run.dump();
		EXPECT_TRUE(run.values("timeout").empty()) << run.dump();
		const std::vector<std::string> expected = {
		    "1 get=1 x=240 212 800x600 locked=0 decorated=1 viewable=1",
		    "2 get=2 x=240 212 800x600 locked=1 decorated=0 viewable=1",
		    "0 get=0 x=240 212 800x600 locked=1 decorated=1 viewable=1",
		    "1 get=1 x=240 212 800x600 locked=0 decorated=1 viewable=1",
		};
		EXPECT_EQ(run.values("style"), expected) << run.dump();
		EXPECT_TRUE(run.errContains("[fail]    A window with WindowStyle::Fixed cannot be maximized")) << run.dump();
		EXPECT_EQ(run.value("after-maximize"), "virtual=800x600 frame=800x600 scaling=1.000 style=0 fullscreen=0");
	}

	TEST(Window, FullscreenCoversTheMonitorAndComesBackAndAltEnterToggles)
	{
		const WindowRun run = RunWindowProgram("fullscreen");
		ASSERT_EQ(run.result.exitCode, 0) << run.dump();
		EXPECT_TRUE(run.values("timeout").empty()) << run.dump();
		EXPECT_EQ(run.value("state-on"), "virtual=1280x1024 frame=1280x1024 scaling=1.000 style=0 fullscreen=1");
		EXPECT_EQ(run.value("x-on").substr(0, 14), "0 0 1280x1024 ");
		EXPECT_EQ(run.value("state-off"), "virtual=800x600 frame=800x600 scaling=1.000 style=0 fullscreen=0");
		EXPECT_EQ(run.value("x-off"), run.value("x-before"));
		// Resizing leaves full screen.
		EXPECT_EQ(run.value("resize-from-fullscreen"), "1");
		EXPECT_EQ(run.value("state-resized"), "virtual=700x500 frame=700x500 scaling=1.000 style=0 fullscreen=0");
		EXPECT_NE(run.value("x-resized").find(" 700x500 "), std::string::npos) << run.dump();

		// Alt+Enter toggles, unless the toggle is switched off.
		EXPECT_EQ(run.value("toggle-on").substr(0, 33), "virtual=1280x1024 frame=1280x1024") << run.dump();
		EXPECT_EQ(run.value("x-toggle-on").substr(0, 14), "0 0 1280x1024 ");
		EXPECT_EQ(run.value("toggle-off"), "virtual=700x500 frame=700x500 scaling=1.000 style=0 fullscreen=0");
		if (run.value("scene-buffer") == "1")
		{
			// The toggle shows the scene letterboxed (Keep) and brings the program's mode back afterwards.
			EXPECT_EQ(run.value("scene-modes"), "1 2 1");
		}
		EXPECT_EQ(run.value("toggle-enabled"), "0");
		EXPECT_EQ(run.value("toggle-disabled"), "virtual=700x500 frame=700x500 scaling=1.000 style=0 fullscreen=0");
	}

	TEST(Window, StatusUnderXResizesAndMovesIsOneRealStateStableForTheFrame)
	{
		const WindowRun run = RunWindowProgram("state-under-x");
		ASSERT_EQ(run.result.exitCode, 0) << run.dump();
		ASSERT_TRUE(run.hasLine("done")) << run.dump();
		EXPECT_TRUE(run.values("timeout").empty()) << run.dump();
		EXPECT_EQ(run.value("driver-exit"), "0") << run.dump();
		// Every frame saw a size and a place the window had, whole, and the same status at both reads.
		EXPECT_TRUE(run.values("foreign-state").empty()) << run.dump();
		const std::string counts = run.value("under-x");
		EXPECT_NE(counts.find(" foreign=0 unstable=0"), std::string::npos) << run.dump();
		// The frames did run while the window changed: more than the first and the last size reached them.
		EXPECT_GE(std::stoi("0" + run.value("sizes-seen")), 3) << run.dump();
		EXPECT_EQ(run.value("final"), "frame=840x620 virtual=840x620 bounds=320,210 840x620") << run.dump();
	}

	struct EndCase
	{
		const char* scenario;
		const char* line;
	};

	class WindowLoopEnd : public testing::TestWithParam<EndCase>
	{
	};

	TEST_P(WindowLoopEnd, EndsTheLoopWithItsLogLine)
	{
		const WindowRun run = RunWindowProgram(GetParam().scenario);
		EXPECT_EQ(run.result.exitCode, 0) << run.dump();
		EXPECT_TRUE(run.hasLine("loop-ended")) << run.dump();
		EXPECT_TRUE(run.values("timeout").empty()) << run.dump();
		EXPECT_TRUE(run.errContains(LoopEndLine + GetParam().line)) << run.dump();
		EXPECT_TRUE(run.errContains("Zelvo engine has terminated")) << run.dump();
	}

	INSTANTIATE_TEST_SUITE_P(Requests, WindowLoopEnd,
	                         testing::Values(EndCase{"escape", "`UserAction::EscapeKeyDown` has occurred"},
	                                         EndCase{"close", "`UserAction::CloseButtonClicked` has occurred"}),
	                         [](const testing::TestParamInfo<EndCase>& info)
	                         { return std::string{info.param.scenario}; });

	TEST(Window, MainThatNeverUpdatesNeverShowsTheWindow)
	{
		const WindowRun run = RunWindowProgram("no-update");
		EXPECT_EQ(run.result.exitCode, 0) << run.dump();
		EXPECT_EQ(run.value("found"), "1 viewable 0") << run.dump();
	}

	TEST(Window, HighDensityScreenScalesTheFrameBuffer)
	{
		const WindowRun run = RunWindowProgram("scaled-cursor", 144, "1920x1440x24");
		ASSERT_EQ(run.result.exitCode, 0) << run.dump();
		EXPECT_EQ(run.value("state"), "virtual=800x600 frame=1200x900 scaling=1.500 style=0 fullscreen=0");
		EXPECT_EQ(run.value("x-window").substr(0, 16), "360 270 1200x900") << run.dump();
		EXPECT_EQ(run.value("raw"), "400 300");
		if (run.value("scene-buffer") == "1")
		{
			// The 800 x 600 scene is scaled by 1.5 to fill the client area.
			EXPECT_EQ(run.value("pos"), "266 200");
		}
	}

	// Without a desktop DPI setting the screen's density is taken down to a quarter step of 96 DPI, as a desktop's
	// scale settings go: a 100-DPI screen (Xvfb's default) draws unscaled instead of at 1.04.
	struct DensityCase
	{
		int dpi;
		const char* state;
	};

	class WindowDensity : public testing::TestWithParam<DensityCase>
	{
	};

	TEST_P(WindowDensity, ScreenDensityGivesTheDesktopScaleStep)
	{
		const WindowRun run = RunWindowProgram("scaled-cursor", GetParam().dpi, "1920x1440x24");
		ASSERT_EQ(run.result.exitCode, 0) << run.dump();
		EXPECT_EQ(run.value("state"), GetParam().state) << run.dump();
	}

	INSTANTIATE_TEST_SUITE_P(Window, WindowDensity,
	                         testing::Values(DensityCase{100, "virtual=800x600 frame=800x600 scaling=1.000 style=0 fullscreen=0"},
	                                         DensityCase{119, "virtual=800x600 frame=800x600 scaling=1.000 style=0 fullscreen=0"},
	                                         DensityCase{130, "virtual=800x600 frame=1000x750 scaling=1.250 style=0 fullscreen=0"},
	                                         DensityCase{72, "virtual=800x600 frame=800x600 scaling=1.000 style=0 fullscreen=0"}),
	                         [](const testing::TestParamInfo<DensityCase>& info) { return "dpi" + std::to_string(info.param.dpi); });
}
