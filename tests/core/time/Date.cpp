/*
 * Checks calendar arithmetic, weekday numbers, clock readings and pattern formatting for dates.
 * Expected results come from fixed tables, from std::chrono as an independent calendar, and from
 * the round trip between a date and its day count. That count is 0 on 0001-01-01, and moving a
 * date means converting it to a count, adding days and converting back. The clock test compares
 * several readings with one another, since the real date is not known in advance.
 */
#include <gtest/gtest.h>
#include <chrono>
#include <zlv/Date.hpp>
#include <zlv/Format.hpp>

namespace
{
	using zlv::Date;
	using zlv::DateTime;
	using zlv::String;

	// One row of the pattern table. The value may hold a month outside 1 to 12: no month name is
	// written then, while M still writes the raw number.
	struct DateTimePatternCase
	{
		DateTime value;
		const char32_t* pattern;
		const char32_t* expected;
	};

	class DateTimeFormatTest : public ::testing::TestWithParam<DateTimePatternCase>
	{
	};

	TEST_P(DateTimeFormatTest, WritesTokens)
	{
		const DateTimePatternCase& c = GetParam();
		// Rows carry no names, so the pattern is printed to tell which one failed.
		EXPECT_EQ(c.value.format(c.pattern), String(c.expected)) << "pattern " << String(c.pattern);
	}

	// Wednesday 09:05:03.042. Month, hour, minute and second have one digit, so a padded and an
	// unpadded token give different text.
	constexpr DateTime Sample{2023, 2, 15, 9, 5, 3, 42};

	// The length of a letter run picks the token: with 42 ms, SSS writes 042, SS drops the last
	// digit to 04 and S leaves 0. The 12-hour value is the hour modulo 12, so noon and midnight
	// both write 00 and the AM or PM mark tells them apart. Quoted text is copied, with a doubled
	// quote standing for one. yyyy pads to four digits but does not cut 12345.
	INSTANTIATE_TEST_SUITE_P(
	    Patterns, DateTimeFormatTest,
	    ::testing::Values(DateTimePatternCase{Sample, U"yyyy-MM-dd HH:mm:ss", U"2023-02-15 09:05:03"},
	                      DateTimePatternCase{Sample, U"yyyyMMdd-HHmmss-SSS", U"20230215-090503-042"},
	                      DateTimePatternCase{Sample, U"EEEE, MMMM d, yyyy h:mm a",
	                                          U"Wednesday, February 15, 2023 9:05 AM"},
	                      DateTimePatternCase{Sample, U"EEE MMM", U"Wed Feb"},
	                      DateTimePatternCase{Sample, U"y/M/d H S SS", U"2023/2/15 9 0 04"},
	                      DateTimePatternCase{DateTime{2023, 2, 15, 12, 30}, U"hh a", U"00 PM"},
	                      DateTimePatternCase{DateTime{2023, 2, 15, 0, 0}, U"hh a", U"00 AM"},
	                      DateTimePatternCase{DateTime{2023, 2, 15, 23, 59}, U"h a|HH", U"11 PM|23"},
	                      DateTimePatternCase{DateTime{7, 1, 1}, U"'yyyy' yyyy", U"yyyy 0007"},
	                      DateTimePatternCase{DateTime{2005, 1, 1}, U"yy", U"05"},
	                      DateTimePatternCase{DateTime{12345, 1, 1}, U"yyyy", U"12345"},
	                      // No single-letter minutes or seconds; unknown runs write nothing.
	                      DateTimePatternCase{Sample, U"m s yyy MMMMM EE EEEEE SSSS aa", U"       "},
	                      DateTimePatternCase{Sample, U"'It''s' d'th'", U"It's 15th"},
	                      DateTimePatternCase{DateTime{2023, 13, 1}, U"[MMMM][MMM]", U"[][]"},
	                      DateTimePatternCase{DateTime{2023, 0, 1}, U"[MMMM]M", U"[]0"}));

	TEST(DateFormat, RecognisesOnlyDateTokens)
	{
		// A Date treats time letters as unknown runs, so HH vanishes and the space before it
		// stays.
		EXPECT_EQ(Date(2024, 3, 1).format(U"yyyy-MM-dd HH"), String(U"2024-03-01 "));
		EXPECT_EQ(Date(2024, 3, 1).format(), String(U"2024-03-01"));
		EXPECT_EQ(Date(2024, 3, 1).format(U"EEEE d MMMM a h mm ss SSS"), String(U"Friday 1 March     "));
		// The last argument switches to date tokens alone; with true, both time tokens drop out
		// and the colon is left.
		EXPECT_EQ(zlv::FormatDateTime(Sample, U"HH:mm", true), String(U":"));
		EXPECT_EQ(zlv::FormatDateTime(Sample, U"HH:mm", false), String(U"09:05"));
	}

	TEST(DateFormat, FormatterForms)
	{
		EXPECT_EQ(zlv::Format(Date{2024, 3, 1}), String(U"2024-03-01"));
		EXPECT_EQ(zlv::Format(Sample), String(U"2023-02-15 09:05:03"));
		EXPECT_EQ(zlv::Fmt(U"at {}", Sample), String(U"at 2023-02-15 09:05:03"));
		// The date takes 10 characters, so right alignment in 12 adds two spaces.
		EXPECT_EQ(zlv::Fmt(U"[{:>12}]", Date{2024, 3, 1}), String(U"[  2024-03-01]"));
	}

	TEST(DateDayCount, KnownValues)
	{
		EXPECT_EQ(Date(1, 1, 1).toDayCount(), 0);
		// 1999 full years give 729635 days plus 484 leap days, and January and February of 2000
		// add 31 + 29, which makes 730179.
		EXPECT_EQ(Date(2000, 3, 1).toDayCount(), 730179);
		EXPECT_EQ(Date::FromDayCount(0), Date(1, 1, 1));
		EXPECT_EQ(Date::FromDayCount(730179), Date(2000, 3, 1));
	}

	TEST(DateDayCount, AgreesWithTheGregorianCalendarFromYearOne)
	{
		using namespace std::chrono;
		const sys_days origin = year{1} / January / 1;

		// Every day from 0001-01-01 to past 2400-12-31, covering all century and leap rules.
		for (zlv::int32 n = 0; n <= 877'000; ++n)
		{
			const year_month_day ymd{origin + days{n}};
			const Date expected{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
			                    static_cast<int>(static_cast<unsigned>(ymd.day()))};
			const Date date = Date::FromDayCount(n);
			// ASSERT ends the test at the first wrong day; one early error could otherwise repeat
			// for hundreds of thousands of counts.
			ASSERT_EQ(date, expected) << "day count " << n;
			ASSERT_EQ(date.toDayCount(), n) << "day count " << n;
			// c_encoding numbers the days from Sunday = 0 to Saturday = 6, and weekdayIndex has to
			// match.
			ASSERT_EQ(date.weekdayIndex(), static_cast<int>(weekday{origin + days{n}}.c_encoding()))
			    << "day count " << n;
		}
	}

	TEST(DateDayCount, ShiftingByOneDay)
	{
		struct Case
		{
			Date from;
			zlv::int32 days;
			Date to;
		};
		// 1900 is divisible by 100 but not by 400, so February 28 leads to March 1, whereas 2000
		// keeps its February 29.
		const Case cases[] = {
		    {{2024, 2, 28}, 1, {2024, 2, 29}}, {{2023, 12, 31}, 1, {2024, 1, 1}}, {{2023, 2, 28}, 1, {2023, 3, 1}},
		    {{1900, 2, 28}, 1, {1900, 3, 1}},  {{2000, 2, 28}, 1, {2000, 2, 29}}, {{2024, 1, 1}, -1, {2023, 12, 31}},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(Date::FromDayCount(c.from.toDayCount() + c.days), c.to) << String(c.from.format());
		}
	}

	TEST(DateDayCount, MonthsOutsideTheYearRollOver)
	{
		EXPECT_EQ(Date(2023, 13, 1).toDayCount(), Date(2024, 1, 1).toDayCount());
		EXPECT_EQ(Date(2023, 0, 1).toDayCount(), Date(2022, 12, 1).toDayCount());
		// Month 0 is December of the year before, so month -12 lies twelve months earlier still,
		// in December 2021.
		EXPECT_EQ(Date(2023, -12, 5).toDayCount(), Date(2021, 12, 5).toDayCount());
	}

	TEST(DateDayCount, NegativeCountsStayOnTheCalendar)
	{
		EXPECT_EQ(Date::FromDayCount(-1), Date(0, 12, 31));
		EXPECT_EQ(Date(0, 12, 31).toDayCount(), -1);
		EXPECT_EQ(Date::FromDayCount(-366), Date(0, 1, 1)); // year 0 is a leap year
		// Steps of 997 days sample about 800 dates back to roughly 2190 years before year 1. A
		// remainder taken with the wrong sign would show up as a month outside 1 to 12 or a failed
		// round trip.
		for (zlv::int32 n = -800'000; n < 0; n += 997)
		{
			const Date date = Date::FromDayCount(n);
			ASSERT_GE(date.month, 1);
			ASSERT_LE(date.month, 12);
			ASSERT_EQ(date.toDayCount(), n);
		}
	}

	TEST(DateWeekday, KnownDays)
	{
		EXPECT_EQ(Date(2023, 2, 15).weekdayIndex(), 3);
		EXPECT_EQ(Date(2000, 1, 1).weekdayIndex(), 6);
		EXPECT_EQ(Date(1, 1, 1).weekdayIndex(), 1);
	}

	TEST(DateClock, TodayTomorrowYesterdayAgree)
	{
		// Retried so a midnight between the reads cannot fail the test.
		for (int attempt = 0; attempt < 3; ++attempt)
		{
			const Date today = Date::Today();
			const DateTime now = DateTime::Now();
			const DateTime midnight = DateTime::Today();
			const DateTime tomorrow = DateTime::Tomorrow();
			const DateTime yesterday = DateTime::Yesterday();
			// The date is read again after all the other readings. If it still equals the first
			// one, midnight did not fall between them and they can be compared.
			if (Date::Today() != today)
			{
				continue;
			}
			EXPECT_EQ(Date(now.year, now.month, now.day), today);
			EXPECT_EQ(midnight, DateTime(today));
			EXPECT_EQ(tomorrow, DateTime(Date::FromDayCount(today.toDayCount() + 1)));
			EXPECT_EQ(yesterday, DateTime(Date::FromDayCount(today.toDayCount() - 1)));
			EXPECT_GE(now.milliseconds, 0);
			EXPECT_LE(now.milliseconds, 999);
			// One undisturbed attempt is enough; the failure below is reached after three attempts
			// that each saw the date change.
			return;
		}
		FAIL() << "the date kept changing";
	}
}
