/*
 * Checks a stopwatch whose count grows by elapsed time multiplied by a speed, using a fake clock
 * for exact steps. A reading or a real change of speed first adds the time since the last update
 * at the old speed, cut to whole nanoseconds, and later time is counted from there. How often a
 * stopwatch is read can therefore change its result, which several tests pin down. The remaining
 * tests cover pausing, setting, start values and the int64 limits.
 */
#include <gtest/gtest.h>
#include <limits>
#include <cmath>
#include <zlv/Format.hpp>
#include <zlv/Stopwatch.hpp>
#include "FakeTimeSource.hpp"

namespace
{
	using zlv::Duration;
	using zlv::String;
	using zlv::VariableSpeedStopwatch;
	using zlv::test::FakeTimeSource;

	struct VariableSpeedStopwatchTest : ::testing::Test
	{
		FakeTimeSource clock;
	};

	TEST_F(VariableSpeedStopwatchTest, NewStopwatchIsNotStarted)
	{
		VariableSpeedStopwatch sw{2.0, false, &clock};
		clock.advance(Duration{1.0});
		EXPECT_FALSE(sw.isStarted());
		EXPECT_FALSE(sw.isPaused());
		EXPECT_EQ(sw.us(), 0);
		EXPECT_DOUBLE_EQ(sw.getSpeed(), 2.0);
	}

	TEST_F(VariableSpeedStopwatchTest, DoubleSpeedCountsTwiceTheTime)
	{
		VariableSpeedStopwatch sw{2.0, true, &clock};
		clock.advance(Duration{1.0});
		EXPECT_EQ(sw.ms(), 2000);
		EXPECT_EQ(sw.format(), String(U"0:00:02.00"));
		EXPECT_EQ(zlv::Format(sw), String(U"0:00:02.00"));
	}

	TEST_F(VariableSpeedStopwatchTest, SpeedChangeAppliesFromThenOn)
	{
		// Without a speed argument the stopwatch runs at 1.0: one second at 1 plus one at 3 gives
		// 4000 ms.
		VariableSpeedStopwatch sw{true, &clock};
		clock.advance(Duration{1.0});
		sw.setSpeed(3.0);
		clock.advance(Duration{1.0});
		EXPECT_EQ(sw.ms(), 4000);
		// Speed zero freezes the count while the stopwatch still counts as running.
		sw.setSpeed(0.0);
		clock.advance(Duration{100.0});
		EXPECT_EQ(sw.ms(), 4000);
	}

	TEST_F(VariableSpeedStopwatchTest, EachReadingTruncates)
	{
		// Half speed, read after every nanosecond: each reading rounds 0.5 ns down to nothing.
		VariableSpeedStopwatch sw{0.5, true, &clock};
		for (int i = 0; i < 10; ++i)
		{
			clock.advanceNanosec(1);
			EXPECT_EQ(sw.usF(), 0.0);
		}

		// Without readings in between the time adds up before the truncation.
		VariableSpeedStopwatch unread{0.5, true, &clock};
		// Ten nanoseconds at half speed are 5 ns, or 0.005 microseconds. The ten read one by one
		// above gave nothing.
		clock.advanceNanosec(10);
		EXPECT_DOUBLE_EQ(unread.usF(), 0.005);
	}

	TEST_F(VariableSpeedStopwatchTest, SameSpeedChangesNothing)
	{
		// A setSpeed that brought the count up to date would truncate the first half nanosecond away.
		VariableSpeedStopwatch sw{0.5, true, &clock};
		clock.advanceNanosec(1);
		sw.setSpeed(0.5);
		clock.advanceNanosec(1);
		// Both nanoseconds are counted together: 2 * 0.5 = 1 ns.
		EXPECT_DOUBLE_EQ(sw.usF(), 0.001);

		VariableSpeedStopwatch changed{0.5, true, &clock};
		clock.advanceNanosec(1);
		// A different speed does update the count, so the pending 0.5 ns is cut to 0. Going back
		// to 0.5 cannot recover it, and the next nanosecond alone is cut to 0 as well.
		changed.setSpeed(0.25);
		changed.setSpeed(0.5);
		clock.advanceNanosec(1);
		EXPECT_DOUBLE_EQ(changed.usF(), 0.0);
	}

	TEST_F(VariableSpeedStopwatchTest, NaNSpeedCountsNothingAndCanBeReplaced)
	{
		VariableSpeedStopwatch sw{true, &clock};
		clock.advance(Duration{1.0});
		// The second already run is added at the old speed before NaN takes effect. Converting a
		// NaN product to an integer would be undefined, so time under it has to add nothing.
		sw.setSpeed(std::nan(""));
		EXPECT_TRUE(std::isnan(sw.getSpeed()));
		clock.advance(Duration{1.0});
		EXPECT_EQ(sw.ms(), 1000);
		sw.setSpeed(1.0);
		clock.advance(Duration{1.0});
		EXPECT_EQ(sw.ms(), 2000);
	}

	TEST_F(VariableSpeedStopwatchTest, PauseResumeSetReset)
	{
		VariableSpeedStopwatch sw{2.0, true, &clock};
		clock.advance(Duration{1.0});
		sw.pause();
		clock.advance(Duration{5.0});
		EXPECT_TRUE(sw.isPaused());
		EXPECT_EQ(sw.s(), 2);

		sw.resume();
		clock.advance(Duration{1.0});
		EXPECT_EQ(sw.s(), 4);

		// Set replaces the count but keeps the stopwatch running at speed 2: 10 + 1 * 2 = 12.
		sw.set(Duration{10.0});
		clock.advance(Duration{1.0});
		EXPECT_EQ(sw.s(), 12);

		sw.reset();
		EXPECT_FALSE(sw.isStarted());
		EXPECT_EQ(sw.s(), 0);

		// The speed survives reset and restart, so half a second counts as 1000 ms.
		sw.restart();
		clock.advance(Duration{0.5});
		EXPECT_EQ(sw.ms(), 1000);
	}

	TEST_F(VariableSpeedStopwatchTest, StartValueConstructor)
	{
		// With a start value, false means paused at that value and not unstarted, unlike the
		// constructor without one.
		VariableSpeedStopwatch paused{Duration{3.0}, 2.0, false, &clock};
		clock.advance(Duration{1.0});
		EXPECT_TRUE(paused.isPaused());
		EXPECT_EQ(paused.s(), 3);

		VariableSpeedStopwatch running{Duration{3.0}, 2.0, true, &clock};
		clock.advance(Duration{1.0});
		EXPECT_EQ(running.s(), 5);
		EXPECT_EQ(running.opCmp(Duration{5.0}), 0);
		EXPECT_EQ(running.opCmp(Duration{4.0}), 1);
	}

	TEST_F(VariableSpeedStopwatchTest, ReadingsDivideNanoseconds)
	{
		// The readings cut off what is below their unit: the last 3 ns do not show in us64, nor
		// the 2 microseconds in ms64.
		VariableSpeedStopwatch sw{Duration{90061.001002003}, 1.0, false, &clock};
		EXPECT_EQ(sw.d64(), 1);
		EXPECT_EQ(sw.h64(), 25);
		EXPECT_EQ(sw.min64(), 1501);
		EXPECT_EQ(sw.s64(), 90061);
		EXPECT_EQ(sw.ms64(), 90061001);
		EXPECT_EQ(sw.us64(), 90061001002);
	}

	// A speed so large that one reading saturates: the count stays at the int64 limit instead of overflowing.
	TEST_F(VariableSpeedStopwatchTest, HugeSpeedSaturates)
	{
		VariableSpeedStopwatch sw{1e300, true, &clock};
		clock.advance(Duration{1.0});
		EXPECT_EQ(sw.us64(), std::numeric_limits<zlv::int64>::max() / 1'000);
		// The count already stands at the limit, so this second adds to a full value and must
		// leave it there.
		clock.advance(Duration{1.0});
		EXPECT_EQ(sw.us64(), std::numeric_limits<zlv::int64>::max() / 1'000);

		// The same at the lower end: the first reading takes the count down to the limit, and the
		// second must not wrap it to a positive value.
		VariableSpeedStopwatch back{-1e300, true, &clock};
		clock.advance(Duration{1.0});
		(void)back.us64();
		clock.advance(Duration{1.0});
		EXPECT_EQ(back.us64(), std::numeric_limits<zlv::int64>::min() / 1'000);
	}
}
