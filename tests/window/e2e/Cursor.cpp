// The pointer moved through XTEST, in client, scene and desktop coordinates.
#include <gtest/gtest.h>
#include "VirtualDisplay.hpp"

namespace
{
	using zlv::test::RunWindowProgram;
	using zlv::test::WindowRun;

	TEST(Cursor, PositionsFollowThePointer)
	{
		const WindowRun run = RunWindowProgram("cursor");
		ASSERT_EQ(run.result.exitCode, 0) << run.dump();
		EXPECT_TRUE(run.values("timeout").empty()) << run.dump();
		EXPECT_EQ(run.value("raw"), "400 300");
		EXPECT_EQ(run.value("pos"), "400 300");
		EXPECT_EQ(run.value("posf"), "400.00 300.00");
		// Desktop position minus the client origin X reports.
		EXPECT_EQ(run.value("screen"), "400 300");
		EXPECT_EQ(run.value("on-client"), "1");
		EXPECT_EQ(run.value("delta"), "10 -10");
		EXPECT_EQ(run.value("delta-raw"), "10 -10");
		// A transform without an inverse keeps the last mapping instead of producing NaN.
		EXPECT_EQ(run.value("collapsed"), "410.00 290.00");
		EXPECT_EQ(run.value("set-pos"), "raw 10 20");
		EXPECT_EQ(run.value("x-pointer"), "10 20");
	}
}

namespace
{
	TEST(Cursor, LetterboxedSceneGivesScenePositions)
	{
		const WindowRun run = RunWindowProgram("letterbox");
		ASSERT_EQ(run.result.exitCode, 0) << run.dump();
		EXPECT_TRUE(run.values("timeout").empty()) << run.dump();
		if (run.value("scene-buffer") != "1")
		{
			GTEST_SKIP() << "the renderer in use keeps no scene buffer, so there is no letterbox";
		}
		// An 800 x 600 scene kept in a 1000 x 600 client area sits 100 pixels from the left edge.
		EXPECT_EQ(run.value("scene"), "800 600");
		EXPECT_EQ(run.value("pos-a"), "0 0");
		EXPECT_EQ(run.value("pos-b"), "-50 10");
		EXPECT_EQ(run.value("raw-b"), "50 10");
		EXPECT_EQ(run.value("scene-virtual"), "640 480");
	}
}
