#pragma once
// Date and DateTime: proleptic Gregorian calendar values read from the system clock and written through patterns.
#include "Common.hpp"
#include "Format.hpp"
#include "String.hpp"

namespace zlv
{
	struct Date
	{
		int32 year = 1;
		int32 month = 1; // 1 ... 12
		int32 day = 1;   // 1 ... 31

		constexpr Date() noexcept = default;
		constexpr Date(int32 y, int32 m, int32 d) noexcept : year(y), month(m), day(d) {}

		// Days since 0001-01-01 (which is day 0). A month outside 1 ... 12 counts on into the neighbouring years.
		[[nodiscard]] int32 toDayCount() const noexcept;

		// 0 for Sunday ... 6 for Saturday.
		[[nodiscard]] int32 weekdayIndex() const noexcept;

		// Date tokens only: yyyy yy y MMMM MMM MM M dd d EEEE EEE.
		[[nodiscard]] String format(StringView pattern = U"yyyy-MM-dd") const;

		[[nodiscard]] static Date FromDayCount(int32 dayCount) noexcept;

		// The local date.
		[[nodiscard]] static Date Today();

		friend constexpr bool operator==(const Date&, const Date&) noexcept = default;
	};

	struct DateTime : Date
	{
		int32 hour = 0;         // 0 ... 23
		int32 minute = 0;       // 0 ... 59
		int32 second = 0;       // 0 ... 59
		int32 milliseconds = 0; // 0 ... 999

		constexpr DateTime() noexcept = default;
		constexpr DateTime(const Date& date, int32 h = 0, int32 min = 0, int32 s = 0, int32 ms = 0) noexcept
		    : Date(date), hour(h), minute(min), second(s), milliseconds(ms)
		{
		}
		constexpr DateTime(int32 y, int32 m, int32 d, int32 h = 0, int32 min = 0, int32 s = 0, int32 ms = 0) noexcept
		    : Date(y, m, d), hour(h), minute(min), second(s), milliseconds(ms)
		{
		}

		// Every token: the date tokens, a HH H hh h mm ss S SS SSS.
		[[nodiscard]] String format(StringView pattern = U"yyyy-MM-dd HH:mm:ss") const;

		// The local date and time.
		[[nodiscard]] static DateTime Now();
		// The date and time in UTC.
		[[nodiscard]] static DateTime NowUTC();
		// The local date at midnight, the day after, the day before.
		[[nodiscard]] static DateTime Today();
		[[nodiscard]] static DateTime Tomorrow();
		[[nodiscard]] static DateTime Yesterday();

		friend constexpr bool operator==(const DateTime&, const DateTime&) noexcept = default;
	};

	// Writes a date and time through a pattern. Letters repeat to form a token; text between apostrophes is
	// copied, '' writes one apostrophe, unknown tokens write nothing. In date-only mode only the date tokens count.
	[[nodiscard]] String FormatDateTime(const DateTime& dateTime, StringView pattern, bool dateOnly);

	// "yyyy-MM-dd" and "yyyy-MM-dd HH:mm:ss".
	void FormatTo(FormatState& state, const Date& value);
	void FormatTo(FormatState& state, const DateTime& value);
}

// In fmt patterns a date is its default text; a format specification then applies to that text as to a string.
template <>
struct fmt::formatter<zlv::Date, char32_t> : fmt::formatter<std::u32string_view, char32_t>
{
	template <class FormatContext>
	auto format(const zlv::Date& value, FormatContext& ctx) const
	{
		const zlv::String text = value.format();
		return fmt::formatter<std::u32string_view, char32_t>::format(std::u32string_view(text), ctx);
	}
};

template <>
struct fmt::formatter<zlv::DateTime, char32_t> : fmt::formatter<std::u32string_view, char32_t>
{
	template <class FormatContext>
	auto format(const zlv::DateTime& value, FormatContext& ctx) const
	{
		const zlv::String text = value.format();
		return fmt::formatter<std::u32string_view, char32_t>::format(std::u32string_view(text), ctx);
	}
};
