/*
 * Checks the time functions against clocks that the test reads for itself. The steady readings are
 * compared with earlier readings, with one another and with CLOCK_MONOTONIC, while the epoch
 * readings must fall between two calls of std::time. Offset and local time depend on TZ, which is
 * state of the whole process, so those tests hold a ScopedTimeZone while they read.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <zlv/Date.hpp>
#include <zlv/Time.hpp>

namespace
{
	// Sets TZ for one test and puts the old value back afterwards.
	class ScopedTimeZone
	{
	public:
		explicit ScopedTimeZone(const char* zone)
		{
			if (const char* old = std::getenv("TZ"))
			{
				m_old = old;
			}
			::setenv("TZ", zone, 1);
			::tzset();
		}

		~ScopedTimeZone()
		{
			// An unset TZ and an empty one are different states, so a variable that was missing is
			// removed again.
			if (m_old)
			{
				::setenv("TZ", m_old->c_str(), 1);
			}
			else
			{
				::unsetenv("TZ");
			}
			::tzset();
		}

		ScopedTimeZone(const ScopedTimeZone&) = delete;
		ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

	private:
		// Owns a copy, since the pointer from getenv may stop being valid once setenv changes the
		// variable.
		std::optional<std::string> m_old;
	};

	TEST(TimeBase, NeverGoesBackwards)
	{
		zlv::uint64 previousUs = zlv::Time::GetMicrosec();
		zlv::uint64 previousNs = zlv::Time::GetNanosec();
		for (int i = 0; i < 100'000; ++i)
		{
			const zlv::uint64 us = zlv::Time::GetMicrosec();
			const zlv::uint64 ns = zlv::Time::GetNanosec();
			ASSERT_GE(us, previousUs);
			ASSERT_GE(ns, previousNs);
			previousUs = us;
			previousNs = ns;
		}
	}

	TEST(TimeBase, CountsFromProcessStart)
	{
		// Read in coarse-to-fine order, so each finer reading is at least the coarser one scaled up.
		const zlv::uint64 sec = zlv::Time::GetSec();
		const zlv::uint64 ms = zlv::Time::GetMillisec();
		const zlv::uint64 us = zlv::Time::GetMicrosec();
		const zlv::uint64 ns = zlv::Time::GetNanosec();
		// The bound of two minutes assumes that this test runs early in its process.
		EXPECT_LT(ms, 120'000u) << "the time base must be the process start, not the machine's uptime";
		EXPECT_LE(sec * 1000, ms);
		EXPECT_LE(ms * 1000, us);
		EXPECT_LE(us * 1000, ns);
	}

	TEST(TimeBase, FollowsTheMonotonicClock)
	{
		timespec before{};
		::clock_gettime(CLOCK_MONOTONIC, &before);
		// Read after before, so the span from here can be a little shorter than the 2 ms waited.
		// The check below therefore allows 0.1 ms less.
		const zlv::uint64 start = zlv::Time::GetNanosec();
		// A short busy wait: 2 ms on the monotonic clock.
		timespec now{};
		do
		{
			::clock_gettime(CLOCK_MONOTONIC, &now);
		} while ((now.tv_sec - before.tv_sec) * 1'000'000'000LL + (now.tv_nsec - before.tv_nsec) < 2'000'000);
		EXPECT_GE(zlv::Time::GetNanosec() - start, 1'900'000u);
	}

	TEST(WallClock, MatchesTheSystemClock)
	{
		const zlv::uint64 before = static_cast<zlv::uint64>(std::time(nullptr));
		const zlv::uint64 sec = zlv::Time::GetSecSinceEpoch();
		const zlv::uint64 ms = zlv::Time::GetMillisecSinceEpoch();
		const zlv::uint64 us = zlv::Time::GetMicrosecSinceEpoch();
		const zlv::uint64 after = static_cast<zlv::uint64>(std::time(nullptr));
		EXPECT_GE(sec, before);
		EXPECT_LE(sec, after);
		// Whole seconds are compared because the later, finer reading may already lie in the next
		// second.
		EXPECT_GE(ms / 1000, sec);
		EXPECT_LE(ms / 1000, after);
		EXPECT_GE(us / 1000, ms);
		EXPECT_LE(us / 1'000'000, after);
	}

	struct OffsetCase
	{
		// POSIX zone strings count hours west of UTC as positive, so the sign flips: JST-9 is 540
		// minutes east and EST5 is -300.
		const char* zone;
		zlv::int32 minutes;
	};

	class UTCOffsetTest : public ::testing::TestWithParam<OffsetCase>
	{
	};

	TEST_P(UTCOffsetTest, MinutesEastOfUTC)
	{
		const ScopedTimeZone zone{GetParam().zone};
		EXPECT_EQ(zlv::Time::UTCOffsetMinutes(), GetParam().minutes) << GetParam().zone;
	}

	INSTANTIATE_TEST_SUITE_P(
	    Zones, UTCOffsetTest,
	    ::testing::Values(
	        OffsetCase{"UTC0", 0}, OffsetCase{"JST-9", 540}, OffsetCase{"<+0530>-5:30", 330},
	        OffsetCase{"<-0330>3:30", -210}, OffsetCase{"EST5", -300},
	        // Summer time in force all year round: the offset must be the summer one, not the standard one.
	        OffsetCase{"EST5EDT,0/0,J365/25", -240}, OffsetCase{"CET-1CEST,0/0,J365/25", 120}));

	TEST(DateTimeClock, LocalTimeIsUTCShiftedByTheOffset)
	{
		const ScopedTimeZone zone{"JST-9"};
		for (int attempt = 0; attempt < 3; ++attempt)
		{
			const zlv::DateTime utc = zlv::DateTime::NowUTC();
			const zlv::DateTime local = zlv::DateTime::Now();
			// Counting days keeps the difference right across midnight: 20:00 UTC is 05:00 the
			// next day in the zone, and 1440 + 300 - 1200 = 540.
			const auto minutes = [](const zlv::DateTime& t)
			{ return static_cast<zlv::int64>(t.toDayCount()) * 1440 + t.hour * 60 + t.minute; };
			const zlv::int64 difference = minutes(local) - minutes(utc);
			if (difference == 540 + 1)
			{
				continue; // the minute turned between the two reads
			}
			EXPECT_EQ(difference, 540);
			return;
		}
		FAIL() << "the clock kept turning";
	}
}
