#pragma once
// Duration: a span of time as a double count of seconds, and its text form.
#include <chrono>
#include "Common.hpp"
#include "Format.hpp"
#include "String.hpp"

namespace zlv
{
	// `count()` gives the seconds.
	using Duration = std::chrono::duration<double>;

	// Writes a span through a pattern such as "H:mm:ss.xx".
	// Letters repeat to form a token (D/d days, H hours, h hours of the day, M minutes, m minutes of the hour,
	// S seconds, s seconds of the minute, X whole milliseconds, x tenths, xx hundredths, xxx milliseconds of the
	// second); doubled upper-case letters and lower-case pairs are zero-padded to two digits; anything between
	// apostrophes is copied as it is, and '' writes one apostrophe. A negative span starts with '-'.
	[[nodiscard]] String FormatDuration(const Duration& span, StringView pattern);

	// The seconds as a double with the state's decimal places, then 's': «1.5s».
	void FormatTo(FormatState& state, const Duration& value);

	namespace detail
	{
		// Seconds to a whole count of 1/unitsPerSecond, truncated toward zero; NaN gives 0 and values beyond the
		// int64 range saturate, so no conversion is ever undefined.
		[[nodiscard]] int64 DurationToCount(const Duration& span, double unitsPerSecond) noexcept;
	}
}
