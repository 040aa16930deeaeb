// Date and DateTime as scripts see them: records read back field by field and compared with the same values and the
// same engine calls in C++.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <fmt/format.h>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "zlv/Date.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::DateBindingTests
{
	namespace
	{
		using ScriptTestText::Text;

		// Values are printed in plain decimal with one blank between them, with no padding and no
		// range check. A record such as {-5, -6, 99} reads "-5 -6 99", so any normalising would
		// show up in a comparison.
		String FieldsText(const Date& d)
		{
			return Text(fmt::format("{} {} {}", d.year, d.month, d.day));
		}

		// The seven fields run from year down to milliseconds. The Now check parses this text back
		// with sscanf, so the order and the single blanks must match its format string.
		String FieldsText(const DateTime& t)
		{
			return Text(fmt::format("{} {} {} {} {} {} {}", t.year, t.month, t.day, t.hour, t.minute, t.second,
			                        t.milliseconds));
		}

		// The record a script body returns, as its fields.
		String DateFromBody(const std::string& body)
		{
			// The body has to contain its own return statement, since only the braces of main are
			// added around it. The callback turns the returned record into text.
			return RunScript(Text("Date main() { " + body + " }"), U"Date",
			                 [](const void* object)
			                 {
				                 Date d;
				                 // The bytes are copied straight into a C++ Date, which works only
				                 // while the script type and the C++ struct share one size and
				                 // field layout.
				                 std::memcpy(&d, object, sizeof(d));
				                 return FieldsText(d);
			                 });
		}

		// Takes a single expression; a test that needs several statements calls DateFromBody
		// directly.
		String DateOf(const std::string& expression)
		{
			return DateFromBody("return " + expression + ";");
		}

		String DateTimeOf(const std::string& expression)
		{
			return RunScript(Text("DateTime main() { return " + expression + "; }"), U"DateTime",
			                 [](const void* object)
			                 {
				                 DateTime t;
				                 std::memcpy(&t, object, sizeof(t));
				                 return FieldsText(t);
			                 });
		}

		// Goes through ScriptText so that an expected bool is spelled the way Evaluate spells a
		// script's bool result.
		String Bool(const bool value)
		{
			return ScriptText(value);
		}
	}

	// Construction neither checks nor normalises. Once a year is given, a missing month or day
	// becomes 1 and missing time fields become 0, while the constructor without arguments leaves
	// every field 0.
	TEST(DateBinding, ConstructorsStoreTheirValuesUnchanged)
	{
		EXPECT_EQ(DateOf("Date()"), U"0 0 0");
		EXPECT_EQ(RunBody(U"int", U"Date d; return d.year + d.month + d.day;"), U"0");
		EXPECT_EQ(DateOf("Date(2023)"), U"2023 1 1");
		EXPECT_EQ(DateOf("Date(2023, 5)"), U"2023 5 1");
		// February 30 stays as given and does not roll over into March; isValid is where such a
		// date is rejected.
		EXPECT_EQ(DateOf("Date(2023, 2, 30)"), U"2023 2 30");
		EXPECT_EQ(DateOf("Date(-5, -6, 99)"), U"-5 -6 99");
		EXPECT_EQ(DateOf("Date(Date(1, 2, 3))"), U"1 2 3");
		EXPECT_EQ(DateFromBody("Date d(1, 2, 3); d.year = 7; d.month = 8; d.day = 9; return d;"), U"7 8 9");
		// Changing a.day to 30 leaves b at 3, so assignment copies the record and does not share
		// it.
		EXPECT_EQ(DateFromBody("Date a(1, 2, 3); Date b = a; a.day = 30; return b;"), U"1 2 3");
		EXPECT_EQ(DateOf("Date(1, 2, 3)"), FieldsText(Date{1, 2, 3}));

		EXPECT_EQ(DateTimeOf("DateTime()"), U"0 0 0 0 0 0 0");
		EXPECT_EQ(DateTimeOf("DateTime(2024, 2, 29)"), U"2024 2 29 0 0 0 0");
		EXPECT_EQ(DateTimeOf("DateTime(2024, 2, 29, 1, 2, 3, 4)"), U"2024 2 29 1 2 3 4");
		EXPECT_EQ(DateTimeOf("DateTime(1, 2, 3, 25, -1, 61, 1000)"), U"1 2 3 25 -1 61 1000");
		EXPECT_EQ(DateTimeOf("DateTime(Date(2020, 6, 7), 8, 9)"), U"2020 6 7 8 9 0 0");
		EXPECT_EQ(DateTimeOf("DateTime(Date(2020, 6, 7))"), U"2020 6 7 0 0 0 0");
		EXPECT_EQ(DateTimeOf("DateTime(DateTime(1, 2, 3, 4, 5, 6, 7))"), U"1 2 3 4 5 6 7");
		// The sum is 10 + 5 + 6 + 500 = 521: minute and second keep their values when the fields
		// around them are written.
		EXPECT_EQ(RunBody(U"int", U"DateTime t(1, 2, 3, 4, 5, 6, 7); t.hour = 10; t.milliseconds = 500; "
		                          U"return t.hour + t.minute + t.second + t.milliseconds;"),
		          U"521");
	}

	// Each question is asked three ways, as a static function, on a Date and on a DateTime, and
	// all three must agree.
	TEST(DateBinding, CalendarQuestions)
	{
		struct YearCase
		{
			int32 year;
			bool leap;
		};
		// A year is leap when divisible by 4, except centuries not divisible by 400: 1900 and 2100
		// are not, 2000 is. The same rule carries on through year 0 and below, so -4 and -400 are
		// leap and -100 is not.
		const YearCase years[] = {{2000, true}, {2024, true},  {1900, false}, {2023, false}, {0, true},
		                          {-4, true},   {-100, false}, {-400, true},  {2100, false}, {1, false}};
		for (const YearCase& c : years)
		{
			EXPECT_EQ(Evaluate(U"bool", Text(fmt::format("Date::IsLeapYear({})", c.year))), Bool(c.leap)) << c.year;
			EXPECT_EQ(Evaluate(U"bool", Text(fmt::format("Date({}).isLeapYear()", c.year))), Bool(c.leap)) << c.year;
			EXPECT_EQ(Evaluate(U"bool", Text(fmt::format("DateTime({}, 1, 1).isLeapYear()", c.year))), Bool(c.leap));
			const String days = ScriptText(int64{c.leap ? 366 : 365});
			EXPECT_EQ(Evaluate(U"int", Text(fmt::format("Date::DaysInYear({})", c.year))), days) << c.year;
			EXPECT_EQ(Evaluate(U"int", Text(fmt::format("Date({}).daysInYear()", c.year))), days) << c.year;
			EXPECT_EQ(Evaluate(U"int", Text(fmt::format("DateTime({}, 5, 5).daysInYear()", c.year))), days) << c.year;
		}

		struct MonthCase
		{
			int32 year;
			int32 month;
			int32 days;
		};
		// A month outside 1 to 12 yields 0 days, as 0, 13 and -1 show. The members can be asked
		// about such months too, because the constructors store them unchanged.
		const MonthCase months[] = {{2024, 2, 29}, {2023, 2, 28}, {2023, 0, 0},   {2023, 13, 0}, {2023, -1, 0},
		                            {2023, 1, 31}, {2023, 4, 30}, {2023, 12, 31}, {1900, 2, 28}, {2000, 2, 29}};
		for (const MonthCase& c : months)
		{
			const String days = ScriptText(int64{c.days});
			EXPECT_EQ(Evaluate(U"int", Text(fmt::format("Date::DaysInMonth({}, {})", c.year, c.month))), days);
			EXPECT_EQ(Evaluate(U"int", Text(fmt::format("Date({}, {}).daysInMonth()", c.year, c.month))), days);
			EXPECT_EQ(Evaluate(U"int", Text(fmt::format("DateTime({}, {}, 1).daysInMonth()", c.year, c.month))), days);
		}
	}

	TEST(DateBinding, Validity)
	{
		struct Case
		{
			const char* expression;
			bool valid;
		};
		// Apart from the two default-constructed rows, each rejected row has exactly one field out
		// of range, so a failure points at that field's check. The year has no lower limit here
		// (-99999 passes), and second 60 is refused, so leap seconds do not count as valid.
		const Case cases[] = {
		    {"Date()", false},
		    {"Date(2023)", true},
		    {"Date(2023, 2, 30)", false},
		    {"Date(2023, 2, 28)", true},
		    {"Date(2024, 2, 29)", true},
		    {"Date(2023, 2, 29)", false},
		    {"Date(2023, 0, 1)", false},
		    {"Date(2023, 13, 1)", false},
		    {"Date(2023, 1, 0)", false},
		    {"Date(2023, 1, -1)", false},
		    {"Date(-99999, 12, 31)", true},
		    {"DateTime()", false},
		    {"DateTime(2024, 2, 29, 23, 59, 59, 999)", true},
		    {"DateTime(2023, 2, 29)", false},
		    {"DateTime(2024, 1, 1, 24)", false},
		    {"DateTime(2024, 1, 1, 0, 60)", false},
		    {"DateTime(2024, 1, 1, 0, 0, 60)", false},
		    {"DateTime(2024, 1, 1, 0, 0, 0, 1000)", false},
		    {"DateTime(2024, 1, 1, -1)", false},
		    {"DateTime(2024, 1, 1, 0, -1)", false},
		    {"DateTime(2024, 1, 1, 0, 0, -1)", false},
		    {"DateTime(2024, 1, 1, 0, 0, 0, -1)", false},
		    {"DateTime(2024, 1, 32)", false},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(Evaluate(U"bool", Text(std::string(c.expression) + ".isValid()")), Bool(c.valid)) << c.expression;
		}
	}

	TEST(DateBinding, TodayAndItsNeighbours)
	{
		// Read on both sides within a moment; a test run across midnight may see two days.
		const Date today = Date::Today();
		EXPECT_EQ(DateOf("Date::Today()"), FieldsText(today));
		// Stepping through the day count carries over month and year ends: the day after December
		// 31 comes out as January 1 of the next year.
		EXPECT_EQ(DateOf("Date::Tomorrow()"), FieldsText(Date::FromDayCount(today.toDayCount() + 1)));
		EXPECT_EQ(DateOf("Date::Yesterday()"), FieldsText(Date::FromDayCount(today.toDayCount() - 1)));
		EXPECT_EQ(DateTimeOf("DateTime::Today()"), FieldsText(DateTime::Today()));
		EXPECT_EQ(DateTimeOf("DateTime::Tomorrow()"), FieldsText(DateTime::Tomorrow()));
		EXPECT_EQ(DateTimeOf("DateTime::Yesterday()"), FieldsText(DateTime::Yesterday()));

		EXPECT_EQ(Evaluate(U"bool", U"Date::Today().isToday()"), U"true");
		EXPECT_EQ(Evaluate(U"bool", U"Date::Tomorrow().isToday()"), U"false");
		EXPECT_EQ(Evaluate(U"bool", U"Date(1999, 1, 1).isToday()"), U"false");
		EXPECT_EQ(Evaluate(U"bool", U"DateTime(Date::Today(), 23, 59, 59, 999).isToday()"), U"true");
		// Only year, month and day decide isToday. Hour -7 does not carry back into yesterday,
		// even though the record is not a valid time.
		EXPECT_EQ(Evaluate(U"bool", U"DateTime(Date::Today(), -7, 99, 99, -1).isToday()"), U"true");
		EXPECT_EQ(Evaluate(U"bool", U"DateTime::Yesterday().isToday()"), U"false");

		// Now: the same clock as the engine's, within a few seconds.
		for (const bool utc : {false, true})
		{
			// The script reads the clock first and C++ second; the a <= b check below depends on
			// this order.
			const String got = DateTimeOf(utc ? "DateTime::NowUTC()" : "DateTime::Now()");
			const DateTime now = utc ? DateTime::NowUTC() : DateTime::Now();
			int32 f[7] = {};
			// ASSERT rather than EXPECT, because after a partial parse the remaining entries of f
			// would still be 0 and the comparison below would mean nothing.
			ASSERT_EQ(std::sscanf(TextCodec::ToUTF8(got).c_str(), "%d %d %d %d %d %d %d", &f[0], &f[1], &f[2], &f[3],
			                      &f[4], &f[5], &f[6]),
			          7)
			    << TextCodec::ToUTF8(got);
			const DateTime scripted{f[0], f[1], f[2], f[3], f[4], f[5], f[6]};
			EXPECT_TRUE((1 <= scripted.month) && (scripted.month <= 12) && (0 <= scripted.hour) && (scripted.hour < 24))
			    << TextCodec::ToUTF8(got);
			// Both readings become milliseconds on one scale, so a midnight between them still
			// gives a small difference. The day count is widened first because 25 days of
			// 86,400,000 ms already exceed int32; the time-of-day terms stay below one day and
			// fit.
			const int64 a = int64{scripted.toDayCount()} * 86'400'000 + scripted.hour * 3'600'000 +
			                scripted.minute * 60'000 + scripted.second * 1000 + scripted.milliseconds;
			const int64 b = int64{now.toDayCount()} * 86'400'000 + now.hour * 3'600'000 + now.minute * 60'000 +
			                now.second * 1000 + now.milliseconds;
			EXPECT_LE(a, b) << utc;
			// The 5000 ms must cover the rest of the script run after its clock reading, up to the
			// C++ reading.
			EXPECT_LT(b - a, 5000) << utc;
		}
	}

	// Comparing with the engine's own format shows that both sides agree; the literal results also
	// pin the default patterns, which could otherwise change on both sides unnoticed.
	TEST(DateBinding, FormatGoesThroughTheEngineFormatters)
	{
		const Date date{2024, 3, 7};
		const DateTime time{2024, 3, 7, 5, 6, 7, 89};
		EXPECT_EQ(Evaluate(U"String", U"Date(2024, 3, 7).format()"), date.format());
		EXPECT_EQ(Evaluate(U"String", U"Date(2024, 3, 7).format()"), U"2024-03-07");
		EXPECT_EQ(Evaluate(U"String", U"Date(2024, 3, 7).format(\"d/M/yy EEE MMMM\")"),
		          date.format(U"d/M/yy EEE MMMM"));
		// A Date has no time of day, so HH and mm produce nothing and only the colon is left.
		EXPECT_EQ(Evaluate(U"String", U"Date(2024, 3, 7).format(\"HH:mm\")"), U":");
		EXPECT_EQ(Evaluate(U"String", U"DateTime(2024, 3, 7, 5, 6, 7, 89).format()"), time.format());
		// The default pattern leaves out the milliseconds, here 89.
		EXPECT_EQ(Evaluate(U"String", U"DateTime(2024, 3, 7, 5, 6, 7, 89).format()"), U"2024-03-07 05:06:07");
		EXPECT_EQ(Evaluate(U"String", U"DateTime(2024, 3, 7, 5, 6, 7, 89).format(\"H:mm:ss.SSS 'at' a\")"),
		          time.format(U"H:mm:ss.SSS 'at' a"));
		// An empty pattern gives empty text and does not fall back to the default pattern.
		EXPECT_EQ(Evaluate(U"String", U"DateTime(2024, 3, 7, 5).format(\"\")"), U"");
	}

	TEST(DateBinding, OrderingIsChronologicalAndEqualityExact)
	{
		struct Case
		{
			const char* expression;
			bool expected;
		};
		// 2047 is 0x7FF and 2048 is 0x800, so comparing little-endian bytes in memory order would
		// put 2048 first; 255 and 256 milliseconds test the same thing. Fields are compared as
		// stored, so second -1 sorts before second 0 of the same minute.
		const Case cases[] = {
		    // Years whose low bytes wrap still order by value.
		    {"Date(2047, 1, 1) < Date(2048, 1, 1)", true},
		    {"Date(2048, 1, 1) > Date(2047, 12, 31)", true},
		    {"Date(-1, 1, 1) < Date(0, 1, 1)", true},
		    {"Date(2024, 1, 31) < Date(2024, 2, 1)", true},
		    {"Date(2024, 2, 1) < Date(2024, 2, 2)", true},
		    {"Date(2024, 2, 2) <= Date(2024, 2, 2)", true},
		    {"Date(2024, 2, 2) < Date(2024, 2, 2)", false},
		    {"Date(2024, 2, 2) == Date(2024, 2, 2)", true},
		    {"Date(2024, 2, 2) != Date(2024, 2, 3)", true},
		    {"Date(2024, 2, 2) == Date(2024, 2, 3)", false},
		    {"Date(256, 1, 1) == Date(0, 1, 1)", false},
		    {"DateTime(2024, 1, 1, 0, 0, 0, 255) < DateTime(2024, 1, 1, 0, 0, 0, 256)", true},
		    {"DateTime(2024, 1, 1, 23, 59, 59, 999) < DateTime(2024, 1, 2)", true},
		    {"DateTime(2024, 1, 1, 1) > DateTime(2024, 1, 1, 0, 59, 59, 999)", true},
		    {"DateTime(2024, 1, 1, 0, 0, -1) < DateTime(2024, 1, 1)", true},
		    {"DateTime(2024, 1, 1, 1, 2, 3, 4) == DateTime(Date(2024, 1, 1), 1, 2, 3, 4)", true},
		    {"DateTime(2024, 1, 1, 1, 2, 3, 4) != DateTime(2024, 1, 1, 1, 2, 3, 5)", true},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(Evaluate(U"bool", Text(c.expression)), Bool(c.expected)) << c.expression;
		}
		// The result is exactly -1, 0 or 1, not merely a value with the right sign.
		EXPECT_EQ(Evaluate(U"int", U"Date(2047, 1, 1).opCmp(Date(2048, 1, 1))"), U"-1");
		EXPECT_EQ(Evaluate(U"int", U"Date(2048, 1, 1).opCmp(Date(2047, 1, 1))"), U"1");
		EXPECT_EQ(Evaluate(U"int", U"Date(2048, 1, 1).opCmp(Date(2048, 1, 1))"), U"0");
		// The difference of these two milliseconds is 4294967295, which wraps to -1 in 32 bits, so
		// a comparison done by subtraction would report the wrong order.
		EXPECT_EQ(
		    Evaluate(U"int", U"DateTime(1, 1, 1, 1, 1, 1, 2147483647).opCmp(DateTime(1, 1, 1, 1, 1, 1, -2147483648))"),
		    U"1");
	}

	// The hash covers the raw bytes of the whole record, so changing a field's type, its position
	// or the struct's size changes the script-visible value.
	TEST(DateBinding, HashIsTheRecordsFNV1a)
	{
		const Date date{2024, 3, 7};
		const DateTime time{2024, 3, 7, 5, 6, 7, 89};
		EXPECT_EQ(Evaluate(U"uint64", U"Date(2024, 3, 7).hash()"), ScriptText(HashFNV1a64(&date, sizeof(date))));
		EXPECT_EQ(Evaluate(U"uint64", U"DateTime(2024, 3, 7, 5, 6, 7, 89).hash()"),
		          ScriptText(HashFNV1a64(&time, sizeof(time))));
		EXPECT_EQ(Evaluate(U"bool", U"Date(2024, 3, 7).hash() == Date(Date(2024, 3, 7)).hash()"), U"true");
		// Building from a Date sets the time fields to 0, the same bytes as leaving them out, so
		// equal records hash alike whichever constructor made them.
		EXPECT_EQ(Evaluate(U"bool", U"DateTime(Date(2024, 3, 7)).hash() == DateTime(2024, 3, 7).hash()"), U"true");
		EXPECT_EQ(Evaluate(U"bool", U"Date(2024, 3, 7).hash() == Date(2024, 3, 8).hash()"), U"false");
	}
}
