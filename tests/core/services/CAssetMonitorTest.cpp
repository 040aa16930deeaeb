#include <gtest/gtest.h>
#include "core/assetmonitor/CAssetMonitor.hpp"

namespace
{
	using namespace zlv;

	// One frame of the loop: what the frame reports, then the monitor's per-frame update.
	bool Frame(CAssetMonitor& monitor, int creations, int releases)
	{
		for (int i = 0; i < creations; ++i)
		{
			monitor.created();
		}
		for (int i = 0; i < releases; ++i)
		{
			monitor.released();
		}
		return monitor.update();
	}

	// The number of the frame whose update ends the loop, or 0 when none of them does.
	int FiringFrame(CAssetMonitor& monitor, int frames, int creations, int releases)
	{
		for (int frame = 1; frame <= frames; ++frame)
		{
			if (!Frame(monitor, creations, releases))
			{
				return frame;
			}
		}
		return 0;
	}

	TEST(CAssetMonitor, CreatingAndReleasingEveryFrameFiresInTheThirtiethFrame)
	{
		struct Case
		{
			int creations;
			int releases;
			int firingFrame;
		};
		for (const Case c : {Case{1, 1, 30}, Case{3, 2, 30}, Case{1, 0, 0}, Case{0, 1, 0}})
		{
			CAssetMonitor monitor;
			EXPECT_EQ(FiringFrame(monitor, 100, c.creations, c.releases), c.firingFrame)
			    << c.creations << " creations and " << c.releases << " releases per frame";
		}
	}

	TEST(CAssetMonitor, OnceFiredItKeepsFiring)
	{
		CAssetMonitor monitor;
		ASSERT_EQ(FiringFrame(monitor, 30, 1, 1), 30);
		EXPECT_FALSE(monitor.update());
	}

	TEST(CAssetMonitor, DisabledWarningNeverFires)
	{
		CAssetMonitor monitor;
		monitor.setWarningEnabled(false);
		EXPECT_EQ(FiringFrame(monitor, 100, 1, 1), 0);
	}

	TEST(CAssetMonitor, OneFrameWithoutAReleaseStartsTheCountAgain)
	{
		CAssetMonitor monitor;
		ASSERT_EQ(FiringFrame(monitor, 29, 1, 1), 0);
		ASSERT_TRUE(Frame(monitor, 1, 0));
		// The quiet frame stays in the history for 30 frames: 29 full frames after it are not enough.
		EXPECT_EQ(FiringFrame(monitor, 29, 1, 1), 0);
		EXPECT_FALSE(Frame(monitor, 1, 1));
	}
}
