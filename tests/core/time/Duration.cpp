/*
 * Checks how a span of seconds becomes text, through letter patterns and through the general
 * formatter, and how it becomes an integer count. Patterns work on whole microseconds, so the edge
 * cases here are spans that are negative, not finite, too large for int64 or shorter than one
 * microsecond. The count conversion is also tested directly with other scales.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <zlv/Duration.hpp>
#include <zlv/Format.hpp>

namespace
{
	using zlv::Duration;
	using zlv::String;

	// One row of the pattern table: a span in seconds, the pattern applied to it and the exact
	// text it must give.
	struct PatternCase
	{
		double seconds;
		const char32_t* pattern;
		const char32_t* expected;
	};

	class FormatDurationTest : public ::testing::TestWithParam<PatternCase>
	{
	};

	TEST_P(FormatDurationTest, WritesTokens)
	{
		const PatternCase& c = GetParam();
		EXPECT_EQ(zlv::FormatDuration(Duration{c.seconds}, c.pattern), String(c.expected))
		    << "pattern " << String(c.pattern) << " on " << c.seconds;
	}

	// 90061.5 s is 1 day, 1 h, 1 min and 1.5 s: h gives the hour within the day, 1, while HH gives
	// all 25 hours. Fractions are cut, not rounded, so .567 gives 5, 56 and 567. The last row is
	// 0.9 microseconds, which falls to 0 before any token is written.
	INSTANTIATE_TEST_SUITE_P(
	    Patterns, FormatDurationTest,
	    ::testing::Values(PatternCase{3725.5, U"H:mm:ss.xx", U"1:02:05.50"},
	                      PatternCase{1.5, U"H:mm:ss.xx", U"0:00:01.50"},
	                      PatternCase{90061.5, U"DD'd' hh:mm:ss.xxx", U"01d 01:01:01.500"},
	                      PatternCase{-1.25, U"s.xx", U"-1.25"}, PatternCase{3725.5, U"HHH", U""},
	                      PatternCase{0.0, U"''", U"'"}, PatternCase{5.0, U"'it''s' s", U"it's 5"},
	                      PatternCase{3725.5, U"'H:m' H", U"H:m 1"},
	                      // Totals, not parts: minutes and seconds of the whole span.
	                      PatternCase{3725.5, U"M|MM|S|SS", U"62|62|3725|3725"}, PatternCase{3725.5, U"X", U"3725500"},
	                      PatternCase{3725.567, U"x|xx|xxx", U"5|56|567"},
	                      PatternCase{90061.5, U"d|D|h|HH|m", U"1|1|1|25|1"}, PatternCase{0.05, U"ss.xx", U"00.05"},
	                      // Padding never cuts: 100 hours stay three digits.
	                      PatternCase{360000.0, U"HH", U"100"},
	                      // Letters without a meaning write nothing; other characters pass through.
	                      PatternCase{61.0, U"q m:ss z!", U" 1:01 !"}, PatternCase{1.0, U"xxxx XX sss", U"  "},
	                      PatternCase{1.0, U"", U""}, PatternCase{0.0000009, U"X.xxx", U"0.000"}));

	TEST(FormatDuration, NegativeSpanWritesOneSignBeforeThePattern)
	{
		// The sign goes in front of the whole text, even before the literal bracket, and the
		// tokens then work on the magnitude.
		EXPECT_EQ(zlv::FormatDuration(Duration{-3725.5}, U"[H:mm:ss]"), String(U"-[1:02:05]"));
	}

	TEST(FormatDuration, NonFiniteAndHugeSpansDoNotBreak)
	{
		// NaN counts as a span of zero.
		EXPECT_EQ(zlv::FormatDuration(Duration{std::nan("")}, U"H:mm:ss.xx"), String(U"0:00:00.00"));

		// Beyond the microsecond range the count saturates instead of being undefined.
		const String huge = zlv::FormatDuration(Duration{1e300}, U"S");
		// The int64 maximum of 9223372036854775807 microseconds, divided by a million, leaves
		// these whole seconds.
		EXPECT_EQ(huge, String(U"9223372036854"));
		const String hugeNegative = zlv::FormatDuration(Duration{-1e300}, U"S");
		EXPECT_EQ(hugeNegative, String(U"-9223372036854"));
		EXPECT_EQ(zlv::FormatDuration(Duration{std::numeric_limits<double>::infinity()}, U"S"), huge);
	}

	TEST(DurationFormatTo, WritesSecondsAndUnit)
	{
		// Whole values are written without a decimal point, so zero is 0s and not 0.0s.
		EXPECT_EQ(zlv::Format(Duration{1.5}), String(U"1.5s"));
		EXPECT_EQ(zlv::Format(Duration{0.0}), String(U"0s"));
		EXPECT_EQ(zlv::Format(U"t=", Duration{-2.25}), String(U"t=-2.25s"));
	}

	TEST(DurationToCount, TruncatesTowardZero)
	{
		using zlv::detail::DurationToCount;
		// The product is 1999999.9, and dropping the fraction gives 1999999; the negative span
		// moves toward zero in the same way.
		EXPECT_EQ(DurationToCount(Duration{1.9999999}, 1e6), 1999999);
		EXPECT_EQ(DurationToCount(Duration{-1.9999999}, 1e6), -1999999);
		EXPECT_EQ(DurationToCount(Duration{std::nan("")}, 1e6), 0);
		// 1e30 times 1e9 is far beyond int64, where a plain cast would be undefined, so the result
		// is held at the nearest limit.
		EXPECT_EQ(DurationToCount(Duration{1e30}, 1e9), std::numeric_limits<zlv::int64>::max());
		EXPECT_EQ(DurationToCount(Duration{-1e30}, 1e9), std::numeric_limits<zlv::int64>::min());
	}
}
