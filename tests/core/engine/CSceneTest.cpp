/*
 * Feeds CScene made-up clock readings in nanoseconds, so frame count, delta and scene time are
 * checked without waiting. The first reading is just the starting point; each later one gives a
 * delta, capped at the maximum, and the capped value is added to the scene time.
 */
#include <gtest/gtest.h>
#include "core/scene/CScene.hpp"

namespace
{
	using zlv::CScene;

	constexpr zlv::uint64 Second = 1'000'000'000ull;

	TEST(CScene, FirstUpdateCountsAFrameWithoutTime)
	{
		CScene scene;
		EXPECT_EQ(scene.getFrameCounter(), 0);
		EXPECT_EQ(scene.getSceneTime().maxDeltaTime, 0.1);
		// Starting at 5 s rather than 0 shows that the first reading is not taken as elapsed time.
		scene.updateAt(5 * Second);
		EXPECT_EQ(scene.getFrameCounter(), 1);
		EXPECT_EQ(scene.getSceneTime().deltaTime, 0.0);
		EXPECT_EQ(scene.getSceneTime().time, 0.0);
	}

	TEST(CScene, DeltaIsTheTimeBetweenUpdatesCappedAtTheMaximum)
	{
		CScene scene;
		scene.updateAt(Second);
		scene.updateAt(Second + Second / 20); // 50 ms
		EXPECT_DOUBLE_EQ(scene.getSceneTime().deltaTime, 0.05);
		scene.updateAt(3 * Second + Second / 20); // a 2 s stall
		EXPECT_DOUBLE_EQ(scene.getSceneTime().deltaTime, 0.1);
		EXPECT_DOUBLE_EQ(scene.getSceneTime().time, 0.15);
		EXPECT_EQ(scene.getFrameCounter(), 3);
	}

	TEST(CScene, ZeroMaximumStopsTheSceneTime)
	{
		CScene scene;
		scene.getSceneTime().maxDeltaTime = 0.0;
		scene.updateAt(Second);
		scene.updateAt(2 * Second);
		EXPECT_EQ(scene.getSceneTime().deltaTime, 0.0);
		EXPECT_EQ(scene.getSceneTime().time, 0.0);
		EXPECT_EQ(scene.getFrameCounter(), 2);
	}
}
