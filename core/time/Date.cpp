/*
 * Converts calendar dates to and from a running day number, reads the system clock, and turns
 * dates and times into text from a letter pattern. Day 0 is 1 January of year 1 in the proleptic
 * Gregorian calendar, and stepping to a neighbouring day goes through that number, so month and
 * year ends need no special case. Clock reads pass from ReadClock through ToDateTime to the Now
 * and Today family. Both format methods end in FormatDateTime, which differs for a plain date only
 * in dropping the time letters.
 */
#include "zlv/Date.hpp"
#include <algorithm>
#include <ctime>
#include "core/time/TimePattern.hpp"

namespace zlv
{
	namespace
	{
		// Row 1 is for leap years, so the bool from IsLeapYear picks the row. Each entry is the
		// zero-based day of the year on which the month starts: March is 59, or 60 in a leap year.
		constexpr int32 DaysBeforeMonth[2][12] = {
		    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
		    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335},
		};

		constexpr StringView MonthNames[12] = {U"January",   U"February", U"March",    U"April",
		                                       U"May",       U"June",     U"July",     U"August",
		                                       U"September", U"October",  U"November", U"December"};

		// Sunday comes first to match weekdayIndex, where 0 is Sunday.
		constexpr StringView WeekdayNames[7] = {U"Sunday",   U"Monday", U"Tuesday", U"Wednesday",
		                                        U"Thursday", U"Friday", U"Saturday"};

		[[nodiscard]] constexpr bool IsLeapYear(const int64 year) noexcept
		{
			return ((year % 4 == 0) && (year % 100 != 0)) || (year % 400 == 0);
		}

		// Built-in division truncates toward zero, which would put negative years and day counts
		// in the wrong cycle. -1 / 400 gives 0 with a remainder, and the differing signs lower it
		// to -1. The divisor must not be zero.
		[[nodiscard]] constexpr int64 FloorDiv(const int64 a, const int64 b) noexcept
		{
			const int64 q = a / b;
			return ((a % b != 0) && ((a < 0) != (b < 0))) ? (q - 1) : q;
		}

		// std::tm stops at whole seconds, so the milliseconds travel beside it.
		struct TimeParts
		{
			std::tm tm{};
			int32 milliseconds = 0;
		};

		[[nodiscard]] TimeParts ReadClock(const bool local)
		{
			// Seconds and milliseconds come from this one reading; two separate reads could
			// straddle a second boundary and pair the wrong values.
			timespec ts{};
			::clock_gettime(CLOCK_REALTIME, &ts);
			const std::time_t seconds = ts.tv_sec;

			TimeParts parts;
			if (local)
			{
				::tzset(); // follow a changed TZ; localtime_r alone may keep the zone it first saw
				::localtime_r(&seconds, &parts.tm);
			}
			else
			{
				::gmtime_r(&seconds, &parts.tm);
			}
			parts.milliseconds = static_cast<int32>(ts.tv_nsec / 1'000'000);
			return parts;
		}

		[[nodiscard]] DateTime ToDateTime(const TimeParts& parts) noexcept
		{
			// std::tm counts years from 1900 and months from 0.
			return DateTime{parts.tm.tm_year + 1900, parts.tm.tm_mon + 1, parts.tm.tm_mday,  parts.tm.tm_hour,
			                parts.tm.tm_min,         parts.tm.tm_sec,     parts.milliseconds};
		}

		// A length of npos yields the whole name, 3 the abbreviation.
		void AppendPrefix(String& out, const StringView name, const size_t length)
		{
			out.append(name.substr(0, std::min(length, name.size())));
		}
	}

	int32 Date::toDayCount() const noexcept
	{
		// Months beyond the year's twelve roll over into the next or previous years instead of reading past the
		// month table.
		int64 y = year;
		int64 m = month;
		if (m < 1 || 12 < m)
		{
			// The year must be adjusted before m is overwritten, as both lines need the original
			// month. Month 14 adds one year and becomes 2; month 0 takes one year off and becomes
			// 12.
			y += FloorDiv(m - 1, 12);
			m = (m - 1) - 12 * FloorDiv(m - 1, 12) + 1;
		}

		// Floor divisions keep years before 1 on the same proleptic calendar that FromDayCount produces.
		const int64 p = y - 1;
		// The leap test uses the year after the rollover. The day is not range-checked but simply
		// added, so 32 January counts as 1 February. The final -1 makes 0001-01-01 day 0;
		// 1970-01-01 comes out as 719162.
		const int64 count = day + DaysBeforeMonth[IsLeapYear(y)][m - 1] + 365 * p + FloorDiv(p, 4) - FloorDiv(p, 100) +
		                    FloorDiv(p, 400) - 1;
		return static_cast<int32>(count);
	}

	Date Date::FromDayCount(const int32 dayCount) noexcept
	{
		int64 rest = dayCount;

		// Whole 400-year cycles first, by floor division, so the rest is never negative.
		const int64 cycles400 = FloorDiv(rest, 146097);
		rest -= cycles400 * 146097;

		// A 400-year cycle has one day more than four 36524-day centuries. On its last day, rest
		// 146096, the division gives 4; the cap at 3 keeps that day as 31 December of the cycle's
		// year 400.
		const int64 periods100 = std::min<int64>(rest / 36524, 3);
		rest -= periods100 * 36524;

		// No cap is needed here: rest is at most 36524, one short of 25 * 1461.
		const int64 periods4 = rest / 1461;
		rest -= periods4 * 1461;

		// The 366th day of a leap year has rest 1460, which divides to 4; the cap leaves 365, the
		// index of 31 December.
		const int64 years1 = std::min<int64>(rest / 365, 3);
		rest -= years1 * 365;

		const int64 y = cycles400 * 400 + periods100 * 100 + periods4 * 4 + years1 + 1;
		const int32* table = DaysBeforeMonth[IsLeapYear(y)];

		int32 m = 1;
		// table[m] is the start of the month after m, so the loop stops at the month containing
		// rest. Testing m < 12 first keeps the index inside the row.
		while (m < 12 && table[m] <= rest)
		{
			++m;
		}

		return Date{static_cast<int32>(y), m, static_cast<int32>(rest - table[m - 1] + 1)};
	}

	// The month term supplies each month's weekday shift modulo 7. For 1 March 2024 the sum is 9 +
	// 5 + 2024 + 506 + 1 - 20 = 2525, and 2525 % 7 is 5, Friday.
	int32 Date::weekdayIndex() const noexcept
	{
		const int64 y = year;
		const int64 m = month;
		const int64 d = day;
		if (m == 1 || m == 2)
		{
			// January and February count as months 13 and 14 of the previous year, which puts the
			// leap day at the end of the counted year. Hence 13 * (m + 12) + 8 becomes 13 * m +
			// 164, and y - 1 replaces y.
			const int64 p = y - 1;
			return static_cast<int32>((y + (13 * m + 164) / 5 + p / 400 - p / 100 + p / 4 + d - 1) % 7);
		}
		return static_cast<int32>(((13 * m + 8) / 5 + y / 400 + y + y / 4 + d - y / 100) % 7);
	}

	String Date::format(const StringView pattern) const
	{
		return FormatDateTime(DateTime{*this}, pattern, true);
	}

	Date Date::Today()
	{
		const DateTime now = ToDateTime(ReadClock(true));
		return Date{now.year, now.month, now.day};
	}

	String DateTime::format(const StringView pattern) const
	{
		return FormatDateTime(*this, pattern, false);
	}

	DateTime DateTime::Now()
	{
		return ToDateTime(ReadClock(true));
	}

	DateTime DateTime::NowUTC()
	{
		return ToDateTime(ReadClock(false));
	}

	DateTime DateTime::Today()
	{
		return DateTime{Date::Today()};
	}

	// Each call reads the clock anew, so a Today() and a Tomorrow() taken on either side of
	// midnight lie two days apart.
	DateTime DateTime::Tomorrow()
	{
		return DateTime{Date::FromDayCount(Date::Today().toDayCount() + 1)};
	}

	DateTime DateTime::Yesterday()
	{
		return DateTime{Date::FromDayCount(Date::Today().toDayCount() - 1)};
	}

	void FormatTo(FormatState& state, const Date& value)
	{
		state.string.append(value.format());
	}

	void FormatTo(FormatState& state, const DateTime& value)
	{
		state.string.append(value.format());
	}

	// Letters or lengths without a case below add no text, such as yyy or a single m.
	String FormatDateTime(const DateTime& dateTime, const StringView pattern, const bool dateOnly)
	{
		using detail::AppendPadded;

		String out;
		detail::WalkTimePattern(pattern, out,
		                        [&](const char32 letter, const size_t length, String& text)
		                        {
			                        switch (letter)
			                        {
				                        case U'y':
					                        if (length == 4)
					                        {
						                        AppendPadded(text, dateTime.year, 4);
					                        }
					                        else if (length == 2)
					                        {
						                        AppendPadded(text, dateTime.year % 100, 2);
					                        }
					                        else if (length == 1)
					                        {
						                        AppendPadded(text, dateTime.year, 0);
					                        }
					                        return;
				                        case U'M':
					                        if (length >= 3 && length <= 4)
					                        {
						                        // The name table needs this range check; the numeric
						                        // forms print whatever month is stored.
						                        if (1 <= dateTime.month && dateTime.month <= 12)
						                        {
							                        AppendPrefix(text, MonthNames[dateTime.month - 1],
							                                     (length == 4) ? StringView::npos : 3);
						                        }
					                        }
					                        else if (length <= 2)
					                        {
						                        AppendPadded(text, dateTime.month, (length == 2) ? 2 : 0);
					                        }
					                        return;
				                        case U'd':
					                        if (length <= 2)
					                        {
						                        AppendPadded(text, dateTime.day, (length == 2) ? 2 : 0);
					                        }
					                        return;
				                        case U'E':
					                        if (length == 3 || length == 4)
					                        {
						                        const int32 weekday = dateTime.weekdayIndex();
						                        // The remainder in weekdayIndex takes the sign of
						                        // its sum, so an index outside the table adds no
						                        // name.
						                        if (0 <= weekday && weekday <= 6)
						                        {
							                        AppendPrefix(text, WeekdayNames[weekday],
							                                     (length == 4) ? StringView::npos : 3);
						                        }
					                        }
					                        return;
				                        default:
					                        break;
			                        }

			                        // The date letters have already returned, so what arrives here
			                        // is a time letter or an unknown one, and a plain date prints
			                        // neither.
			                        if (dateOnly)
			                        {
				                        return;
			                        }

			                        switch (letter)
			                        {
				                        case U'a':
					                        if (length == 1)
					                        {
						                        text.append((dateTime.hour <= 11) ? U"AM" : U"PM");
					                        }
					                        return;
				                        case U'H':
					                        if (length <= 2)
					                        {
						                        AppendPadded(text, dateTime.hour, (length == 2) ? 2 : 0);
					                        }
					                        return;
				                        case U'h':
					                        if (length <= 2)
					                        {
						                        // Noon and midnight both print as 0, since 12 % 12
						                        // is 0.
						                        AppendPadded(text, dateTime.hour % 12, (length == 2) ? 2 : 0);
					                        }
					                        return;
				                        case U'm':
					                        if (length == 2)
					                        {
						                        AppendPadded(text, dateTime.minute, 2);
					                        }
					                        return;
				                        case U's':
					                        if (length == 2)
					                        {
						                        AppendPadded(text, dateTime.second, 2);
					                        }
					                        return;
				                        // Fractions are cut, not rounded: 987 ms prints as 9, 98
				                        // or 987.
				                        case U'S':
					                        if (length == 1)
					                        {
						                        AppendPadded(text, dateTime.milliseconds / 100, 0);
					                        }
					                        else if (length == 2)
					                        {
						                        AppendPadded(text, dateTime.milliseconds / 10, 2);
					                        }
					                        else if (length == 3)
					                        {
						                        AppendPadded(text, dateTime.milliseconds, 3);
					                        }
					                        return;
				                        default:
					                        return;
			                        }
		                        });
		return out;
	}
}
