/*
 * Drives countdown timers with a fake clock that moves when a test advances it, so the expected
 * readings are exact and no test sleeps. Each timer receives the fixture's clock by address and
 * derives its remaining time from it. The tests then follow the started and paused flags through
 * start, pause, resume, reset and restart, and check which of these calls keep the remaining time
 * or the full duration.
 */
#include <gtest/gtest.h>
#include <limits>
#include <zlv/Format.hpp>
#include <zlv/Timer.hpp>
#include "FakeTimeSource.hpp"

namespace
{
	using zlv::Duration;
	using zlv::String;
	using zlv::Timer;
	using zlv::test::FakeTimeSource;

	struct TimerTest : ::testing::Test
	{
		// Built anew for each test. The timers keep working with its address, so it has to outlive
		// them, which a fixture member does for timers local to a test body.
		FakeTimeSource clock;
	};

	TEST_F(TimerTest, NeverStartedReportsTheFullDuration)
	{
		Timer timer{Duration{3.0}, false, &clock};
		// Time that passes before the start must not be taken off.
		clock.advance(Duration{10.0});
		EXPECT_FALSE(timer.isStarted());
		EXPECT_FALSE(timer.isPaused());
		EXPECT_FALSE(timer.isRunning());
		EXPECT_EQ(timer.remaining(), Duration{3.0});
		EXPECT_EQ(timer.duration(), Duration{3.0});
		EXPECT_DOUBLE_EQ(timer.progress1_0(), 1.0);
		EXPECT_DOUBLE_EQ(timer.progress0_1(), 0.0);
		EXPECT_FALSE(timer.reachedZero());
	}

	TEST_F(TimerTest, CountsDownAndStopsAtZero)
	{
		Timer timer{Duration{3.0}, false, &clock};
		timer.start();
		clock.advance(Duration{1.0});
		EXPECT_EQ(timer.ms(), 2000);
		EXPECT_EQ(timer.format(), String(U"0:00:02.00"));
		EXPECT_EQ(zlv::Format(timer), String(U"0:00:02.00"));
		// One third has no exact binary value, hence the tolerance.
		EXPECT_NEAR(timer.progress0_1(), 1.0 / 3.0, 1e-12);

		// Five seconds have now passed on a timer of three: the reading stops at zero and does not
		// go to -2 s.
		clock.advance(Duration{4.0});
		EXPECT_EQ(timer.us(), 0);
		EXPECT_TRUE(timer.reachedZero());
		EXPECT_DOUBLE_EQ(timer.progress0_1(), 1.0);
		EXPECT_DOUBLE_EQ(timer.progress1_0(), 0.0);
		// Reaching zero does not stop the timer; the running flag stays set until a call changes
		// it.
		EXPECT_TRUE(timer.isRunning());
	}

	TEST_F(TimerTest, ZeroDurationProgress)
	{
		Timer timer{Duration{0.0}, false, &clock};
		// Remaining over duration would be 0/0 here, so an empty timer is defined as finished,
		// even before it is started.
		EXPECT_DOUBLE_EQ(timer.progress1_0(), 0.0);
		EXPECT_DOUBLE_EQ(timer.progress0_1(), 1.0);
		EXPECT_TRUE(timer.reachedZero());
	}

	TEST_F(TimerTest, StartImmediately)
	{
		Timer timer{Duration{2.0}, true, &clock};
		clock.advance(Duration{0.5});
		EXPECT_TRUE(timer.isRunning());
		EXPECT_EQ(timer.ms(), 1500);
	}

	TEST_F(TimerTest, StartWhileRunningDoesNothing)
	{
		Timer timer{Duration{5.0}, true, &clock};
		clock.advance(Duration{2.0});
		timer.start();
		clock.advance(Duration{1.0});
		// 5 - 2 - 1 = 2. Had the second start begun the countdown again, 4 would be left.
		EXPECT_EQ(timer.s(), 2);
	}

	TEST_F(TimerTest, PauseHoldsTheRemainingTime)
	{
		Timer timer{Duration{3.0}, true, &clock};
		clock.advance(Duration{1.0});
		timer.pause();
		clock.advance(Duration{10.0});
		EXPECT_TRUE(timer.isPaused());
		EXPECT_EQ(timer.ms(), 2000);

		timer.resume();
		clock.advance(Duration{0.5});
		EXPECT_EQ(timer.ms(), 1500);

		// start on a paused timer continues from what is left.
		timer.pause();
		// The 1500 ms left must survive these three paused seconds; the last half second then
		// brings them to 1000.
		clock.advance(Duration{3.0});
		timer.start();
		clock.advance(Duration{0.5});
		EXPECT_EQ(timer.ms(), 1000);
	}

	TEST_F(TimerTest, ResetClearsBothFlags)
	{
		Timer timer{Duration{3.0}, true, &clock};
		clock.advance(Duration{1.0});
		timer.pause();
		timer.reset();
		EXPECT_FALSE(timer.isStarted());
		EXPECT_FALSE(timer.isPaused());
		EXPECT_EQ(timer.ms(), 3000);

		// After a reset, start counts from the full 3 s and not from the 2 s left at the pause.
		timer.start();
		clock.advance(Duration{1.0});
		EXPECT_EQ(timer.ms(), 2000);
	}

	TEST_F(TimerTest, RestartBeginsAgainFromTheDuration)
	{
		Timer timer{Duration{3.0}, true, &clock};
		clock.advance(Duration{2.0});
		timer.restart();
		clock.advance(Duration{1.0});
		EXPECT_EQ(timer.ms(), 2000);

		timer.pause();
		// Restart also ends a pause, so the timer runs at once with the full duration.
		timer.restart();
		EXPECT_TRUE(timer.isRunning());
		EXPECT_EQ(timer.ms(), 3000);

		// The new length replaces the stored duration too, so 10 - 4 leaves 6.
		timer.restart(Duration{10.0});
		clock.advance(Duration{4.0});
		EXPECT_EQ(timer.duration(), Duration{10.0});
		EXPECT_EQ(timer.s(), 6);
	}

	TEST_F(TimerTest, SetKeepsTheFlags)
	{
		Timer paused{Duration{3.0}, true, &clock};
		paused.pause();
		paused.set(Duration{8.0});
		clock.advance(Duration{2.0});
		EXPECT_TRUE(paused.isPaused());
		EXPECT_EQ(paused.s(), 8);
		EXPECT_EQ(paused.duration(), Duration{8.0});

		Timer running{Duration{3.0}, true, &clock};
		clock.advance(Duration{2.0});
		// The 2 s counted before set are forgotten: 8 - 2 = 6 s remain, and 6 / 8 gives the
		// progress of 0.75.
		running.set(Duration{8.0});
		clock.advance(Duration{2.0});
		EXPECT_TRUE(running.isRunning());
		EXPECT_EQ(running.s(), 6);
		EXPECT_DOUBLE_EQ(running.progress1_0(), 0.75);
	}

	TEST_F(TimerTest, SetRemainingKeepsTheDuration)
	{
		Timer timer{Duration{10.0}, true, &clock};
		clock.advance(Duration{8.0});
		timer.setRemaining(Duration{5.0});
		clock.advance(Duration{1.0});
		EXPECT_EQ(timer.s(), 4);
		EXPECT_EQ(timer.duration(), Duration{10.0});
		// Progress is measured against the unchanged 10 s: with 4 s left, 1 - 4 / 10 = 0.6.
		EXPECT_DOUBLE_EQ(timer.progress0_1(), 0.6);
	}

	TEST_F(TimerTest, ReadingsAndComparison)
	{
		// 90061.5 s is one day, one hour, one minute and 1.5 s. Each reading is the whole span in
		// its unit, cut to an integer, so h is 25 and not 1.
		Timer timer{Duration{90061.5}, false, &clock};
		EXPECT_EQ(timer.d(), 1);
		EXPECT_EQ(timer.h(), 25);
		EXPECT_EQ(timer.min(), 1501);
		EXPECT_EQ(timer.s(), 90061);
		EXPECT_EQ(timer.ms64(), 90061500);
		EXPECT_EQ(timer.us64(), 90061500000);
		EXPECT_DOUBLE_EQ(timer.hF(), 90061.5 / 3600.0);
		EXPECT_EQ(timer.opCmp(Duration{90061.5}), 0);
		EXPECT_EQ(timer.opCmp(Duration{1.0}), 1);
		EXPECT_EQ(timer.opCmp(Duration{1e6}), -1);
	}

	// A remaining time set from a huge negative span is held at the int64 limit; counting on must not overflow it.
	TEST_F(TimerTest, HugeValuesDoNotOverflowWhileCounting)
	{
		Timer below{Duration{1.0}, true, &clock};
		below.setRemaining(Duration{-1e300});
		// Subtracting two more seconds from the lowest int64 would wrap round to a large positive
		// remainder, and the timer would no longer read as finished.
		clock.advance(Duration{2.0});
		EXPECT_EQ(below.us64(), 0);
		EXPECT_TRUE(below.reachedZero());
	}
}
