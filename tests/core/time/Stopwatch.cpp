/*
 * Checks the states of a stopwatch (not started, running, paused), how each call moves between
 * them, and the readings in every unit. Most tests move a fake clock by hand and then read the
 * stopwatch, so the expected values are exact and nothing waits. One test uses the default time
 * base and can therefore check only that time does not go backwards. The last one covers values
 * held at the int64 limit.
 */
#include <gtest/gtest.h>
#include <limits>
#include <zlv/Format.hpp>
#include <zlv/Stopwatch.hpp>
#include "FakeTimeSource.hpp"

namespace
{
	using zlv::Duration;
	using zlv::Stopwatch;
	using zlv::String;
	using zlv::test::FakeTimeSource;

	// gtest builds a new fixture for each test, so no clock movement carries over. The clock is a
	// fixture member and outlives the stopwatches, which are locals of the test bodies and are
	// given its address.
	struct StopwatchTest : ::testing::Test
	{
		FakeTimeSource clock;
	};

	TEST_F(StopwatchTest, NewStopwatchReadsZeroAndIsNotStarted)
	{
		Stopwatch sw{false, &clock};
		// Time that passes before the first start must not be counted.
		clock.advance(Duration{5.0});
		EXPECT_FALSE(sw.isStarted());
		EXPECT_FALSE(sw.isPaused());
		EXPECT_FALSE(sw.isRunning());
		EXPECT_EQ(sw.us(), 0);
		EXPECT_EQ(sw.elapsed(), Duration{0.0});
	}

	TEST_F(StopwatchTest, RunsAfterStart)
	{
		Stopwatch sw{false, &clock};
		sw.start();
		clock.advance(Duration{1.5});
		EXPECT_TRUE(sw.isRunning());
		// Called without a pattern, format writes hours, padded minutes and seconds, and
		// hundredths.
		EXPECT_EQ(sw.format(), String(U"0:00:01.50"));
		EXPECT_EQ(sw.ms(), 1500);
		EXPECT_EQ(sw.us64(), 1'500'000);
		EXPECT_DOUBLE_EQ(sw.sF(), 1.5);
		EXPECT_EQ(zlv::Format(sw), String(U"0:00:01.50"));
	}

	TEST_F(StopwatchTest, StartImmediately)
	{
		Stopwatch sw{true, &clock};
		clock.advance(Duration{0.25});
		EXPECT_TRUE(sw.isRunning());
		EXPECT_EQ(sw.ms(), 250);
	}

	TEST_F(StopwatchTest, StartWhileRunningKeepsCounting)
	{
		Stopwatch sw{true, &clock};
		clock.advance(Duration{2.0});
		// A second start does not move the start time: 2 s before it and 1 s after it read as 3.
		sw.start();
		clock.advance(Duration{1.0});
		EXPECT_EQ(sw.s(), 3);
	}

	TEST_F(StopwatchTest, PauseHoldsAndResumeContinues)
	{
		Stopwatch sw{true, &clock};
		clock.advance(Duration{1.0});
		sw.pause();
		EXPECT_TRUE(sw.isPaused());
		EXPECT_FALSE(sw.isRunning());
		// These ten seconds fall into the pause and must stay out of the reading.
		clock.advance(Duration{10.0});
		EXPECT_EQ(sw.ms(), 1000);

		sw.resume();
		clock.advance(Duration{0.5});
		EXPECT_EQ(sw.ms(), 1500);

		// start on a paused stopwatch continues it as well.
		sw.pause();
		// Also lost to the pause: 1500 ms held, then 500 ms more after start gives 2000.
		clock.advance(Duration{3.0});
		sw.start();
		clock.advance(Duration{0.5});
		EXPECT_EQ(sw.ms(), 2000);
	}

	TEST_F(StopwatchTest, ResumeDoesNothingUnlessStartedAndPaused)
	{
		Stopwatch sw{false, &clock};
		// A stopwatch that was never started has nothing to resume and stays not started.
		sw.resume();
		EXPECT_FALSE(sw.isStarted());

		sw.start();
		clock.advance(Duration{1.0});
		sw.resume(); // running: the start time must not move
		clock.advance(Duration{1.0});
		EXPECT_EQ(sw.s(), 2);
	}

	TEST_F(StopwatchTest, PauseOfANewStopwatchLeavesItNotStarted)
	{
		Stopwatch sw{false, &clock};
		sw.pause();
		EXPECT_FALSE(sw.isStarted());
		EXPECT_EQ(sw.us(), 0);
	}

	TEST_F(StopwatchTest, SetOnAPausedStopwatchKeepsItPaused)
	{
		Stopwatch sw{true, &clock};
		clock.advance(Duration{1.0});
		sw.pause();
		// Replaces the 1 s measured so far instead of adding to it, and the state stays paused.
		sw.set(Duration{10.0});
		clock.advance(Duration{5.0});
		EXPECT_TRUE(sw.isPaused());
		EXPECT_EQ(sw.s(), 10);
	}

	TEST_F(StopwatchTest, SetOnARunningStopwatchRunsOnFromTheValue)
	{
		Stopwatch sw{true, &clock};
		clock.advance(Duration{7.0});
		// The 7 s already counted are dropped, and counting goes on from 2 s without another
		// start.
		sw.set(Duration{2.0});
		clock.advance(Duration{1.0});
		EXPECT_TRUE(sw.isRunning());
		EXPECT_EQ(sw.s(), 3);
	}

	TEST_F(StopwatchTest, SetOnANewStopwatchStartsItPaused)
	{
		Stopwatch sw{false, &clock};
		// With no earlier state to keep, set makes the stopwatch started but paused, so the next
		// second is not counted.
		sw.set(Duration{4.0});
		clock.advance(Duration{1.0});
		EXPECT_TRUE(sw.isStarted());
		EXPECT_TRUE(sw.isPaused());
		EXPECT_EQ(sw.s(), 4);
	}

	TEST_F(StopwatchTest, ResetAndRestart)
	{
		Stopwatch sw{true, &clock};
		clock.advance(Duration{3.0});
		sw.reset();
		EXPECT_FALSE(sw.isStarted());
		EXPECT_EQ(sw.us(), 0);

		sw.start();
		clock.advance(Duration{1.0});
		// Unlike reset, restart goes back to zero and keeps running.
		sw.restart();
		EXPECT_TRUE(sw.isRunning());
		EXPECT_EQ(sw.us(), 0);
		clock.advance(Duration{2.0});
		EXPECT_EQ(sw.s(), 2);
	}

	TEST_F(StopwatchTest, StartValueConstructors)
	{
		// The flag after the start value chooses the state: false holds the value as paused, true
		// counts on from it.
		Stopwatch paused{Duration{5.0}, false, &clock};
		clock.advance(Duration{1.0});
		EXPECT_TRUE(paused.isPaused());
		EXPECT_EQ(paused.s(), 5);

		Stopwatch running{Duration{5.0}, true, &clock};
		clock.advance(Duration{1.0});
		EXPECT_TRUE(running.isRunning());
		EXPECT_EQ(running.s(), 6);
	}

	TEST_F(StopwatchTest, ReadingsInEveryUnit)
	{
		// 2 d 3 h 4 min 5.006007 s
		const double seconds = 2 * 86400 + 3 * 3600 + 4 * 60 + 5.006007;
		Stopwatch sw{Duration{seconds}, false, &clock};
		// 172800 + 10800 + 240 + 5.006007 = 183845.006007 s, written in microseconds. The integer
		// readings below are totals of the whole span, cut to the unit: 183845 / 60 gives 3064
		// minutes and 183845 / 3600 gives 51 hours.
		const zlv::int64 us = 183'845'006'007;
		EXPECT_EQ(sw.us64(), us);
		EXPECT_EQ(sw.us(), us);
		EXPECT_EQ(sw.ms64(), us / 1000);
		EXPECT_EQ(sw.s64(), 183845);
		EXPECT_EQ(sw.min64(), 3064);
		EXPECT_EQ(sw.h64(), 51);
		EXPECT_EQ(sw.d64(), 2);
		EXPECT_EQ(sw.d(), 2);
		EXPECT_EQ(sw.h(), 51);
		EXPECT_EQ(sw.min(), 3064);
		EXPECT_EQ(sw.s(), 183845);
		// 183845006 ms still fits in 32 bits, so this short reading loses nothing.
		EXPECT_EQ(sw.ms(), static_cast<zlv::int32>(us / 1000));
		EXPECT_DOUBLE_EQ(sw.msF(), static_cast<double>(us) / 1e3);
		EXPECT_DOUBLE_EQ(sw.minF(), static_cast<double>(us) / 60e6);
		EXPECT_DOUBLE_EQ(sw.hF(), static_cast<double>(us) / 3600e6);
		EXPECT_DOUBLE_EQ(sw.dF(), static_cast<double>(us) / 86400e6);
		EXPECT_DOUBLE_EQ(sw.usF(), static_cast<double>(us));
		// The pattern takes the span apart, so hh is 03 here although h() reads 51.
		EXPECT_EQ(sw.format(U"D'd' hh:mm:ss.xxx"), String(U"2d 03:04:05.006"));
	}

	TEST_F(StopwatchTest, IntegerReadingsTruncateTowardZero)
	{
		Stopwatch sw{Duration{-1.5}, false, &clock};
		EXPECT_EQ(sw.us(), -1'500'000);
		// -1.5 cut toward zero is -1, where rounding down would give -2; for minutes nothing is
		// left but 0.
		EXPECT_EQ(sw.s(), -1);
		EXPECT_EQ(sw.min(), 0);
		EXPECT_EQ(sw.format(U"s.xx"), String(U"-1.50"));
	}

	TEST_F(StopwatchTest, Int32ReadingsAreCutTo32Bits)
	{
		Stopwatch sw{Duration{3'000'000.0}, false, &clock};
		EXPECT_EQ(sw.ms64(), 3'000'000'000LL);
		// 3000000000 is above the int32 maximum of 2147483647, so the value wraps by 2^32 to
		// -1294967296 and is not held at the limit.
		EXPECT_EQ(sw.ms(), static_cast<zlv::int32>(3'000'000'000LL));
	}

	TEST_F(StopwatchTest, OpCmpComparesElapsedSeconds)
	{
		Stopwatch sw{Duration{2.0}, false, &clock};
		// The sign is that of elapsed time minus the argument: 2 s against 1 s gives 1, against 3
		// s gives -1.
		EXPECT_EQ(sw.opCmp(Duration{1.0}), 1);
		EXPECT_EQ(sw.opCmp(Duration{2.0}), 0);
		EXPECT_EQ(sw.opCmp(Duration{3.0}), -1);
	}

	TEST(StopwatchOnTimeBase, CountsForwardWithoutATimeSource)
	{
		Stopwatch sw{true};
		const zlv::int64 first = sw.us();
		const zlv::int64 second = sw.us();
		// Zero is allowed, since the first reading may come within the same microsecond as the
		// start.
		EXPECT_GE(first, 0);
		EXPECT_GE(second, first);
	}

	// A value set from a huge span is held at the int64 limit; the time that passes afterwards must not overflow it.
	TEST_F(StopwatchTest, ElapsedStaysAtTheLimitsOfHugeValues)
	{
		Stopwatch up{false, &clock};
		up.set(Duration{1e300});
		// Needed because set on a new stopwatch leaves it paused, and the clock step below would
		// then not count.
		up.resume();
		clock.advance(Duration{2.0});
		EXPECT_EQ(up.us64(), std::numeric_limits<zlv::int64>::max());
	}
}
