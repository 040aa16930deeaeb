/*
 * Turns time spans into integer tick counts and into text. FormatDuration converts a span to
 * signed microseconds through DurationToCount, splits off the sign, and lets WalkTimePattern hand
 * each letter run to a callback that appends digits. DurationToCount also supplies the tick counts
 * of the stopwatches and the timer, and CountText the text of the lightweight clocks.
 */
#include "zlv/Duration.hpp"
#include <cmath>
#include <limits>
#include "core/time/TimePattern.hpp"

namespace zlv
{
	namespace detail
	{
		// Digits come out lowest first, so they are buffered and then written in reverse. Twenty
		// slots hold the longest uint64, 18446744073709551615. The do-while makes zero yield one
		// digit even with width 0. Value 7 with width 3 gives "007".
		void AppendUnsignedPadded(String& out, uint64 value, size_t width)
		{
			char32 digits[20];
			size_t count = 0;
			do
			{
				digits[count++] = static_cast<char32>(U'0' + (value % 10));
				value /= 10;
			} while (value != 0);

			for (size_t i = count; i < width; ++i)
			{
				out.push_back(U'0');
			}
			while (count != 0)
			{
				out.push_back(digits[--count]);
			}
		}

		void AppendPadded(String& out, int64 value, size_t width)
		{
			if (value < 0)
			{
				out.push_back(U'-');
				// Negating in unsigned arithmetic keeps the lowest int64 defined, since its
				// magnitude 2^63 fits uint64 but not int64. The sign is not counted in width: -5
				// with width 2 gives "-05".
				AppendUnsignedPadded(out, static_cast<uint64>(0) - static_cast<uint64>(value), width);
			}
			else
			{
				AppendUnsignedPadded(out, static_cast<uint64>(value), width);
			}
		}

		String CountText(const uint64 count, const StringView unit)
		{
			String text;
			AppendUnsignedPadded(text, count, 0);
			text.append(unit);
			return text;
		}

		// Truncates toward zero: 1.9999999 seconds at 1'000'000 units per second gives 1999999.
		// NaN becomes 0 and values out of range stop at the int64 limits. These tests must precede
		// the cast, because converting a NaN or an out-of-range double to an integer is undefined.
		int64 DurationToCount(const Duration& span, const double unitsPerSecond) noexcept
		{
			const double value = span.count() * unitsPerSecond;
			if (std::isnan(value))
			{
				return 0;
			}
			// 2^63 is exactly representable; anything at or beyond it does not fit.
			constexpr double limit = 9223372036854775808.0;
			if (value >= limit)
			{
				return std::numeric_limits<int64>::max();
			}
			if (value <= -limit)
			{
				return std::numeric_limits<int64>::min();
			}
			return static_cast<int64>(value);
		}
	}

	void FormatTo(FormatState& state, const Duration& value)
	{
		FormatTo(state, value.count());
		state.string.push_back(U's');
	}

	// Upper-case letters print whole totals, lower-case ones the part left over from the next
	// larger unit. For 3723.5 seconds H is 1, M is 62 and S is 3723, so "H:mm:ss.xx" gives
	// "1:02:03.50".
	String FormatDuration(const Duration& span, const StringView pattern)
	{
		String out;
		const int64 signedMicrosec = detail::DurationToCount(span, 1'000'000.0);
		uint64 t = static_cast<uint64>(signedMicrosec);
		// The sign is taken after truncation, so a negative span shorter than one microsecond
		// prints without a minus.
		if (signedMicrosec < 0)
		{
			out.push_back(U'-');
			t = static_cast<uint64>(0) - t;
		}

		const uint64 D = t / 86'400'000'000ULL;
		const uint64 H = t / 3'600'000'000ULL;
		const uint64 M = t / 60'000'000ULL;
		const uint64 S = t / 1'000'000ULL;

		detail::WalkTimePattern(pattern, out,
		                        [&](const char32 letter, const size_t length, String& text)
		                        {
			                        using detail::AppendUnsignedPadded;
			                        // Longer runs write nothing; the walker has already consumed
			                        // them, so they do not appear as literal text either.
			                        if (length > 3)
			                        {
				                        return;
			                        }
			                        const size_t width = (length == 2) ? 2 : 0;
			                        switch (letter)
			                        {
				                        case U'D':
				                        case U'd':
					                        if (length <= 2)
					                        {
						                        AppendUnsignedPadded(text, D, width);
					                        }
					                        break;
				                        case U'H':
					                        if (length <= 2)
					                        {
						                        AppendUnsignedPadded(text, H, width);
					                        }
					                        break;
				                        case U'h':
					                        if (length <= 2)
					                        {
						                        AppendUnsignedPadded(text, H - 24 * D, width);
					                        }
					                        break;
				                        case U'M':
					                        if (length <= 2)
					                        {
						                        AppendUnsignedPadded(text, M, width);
					                        }
					                        break;
				                        case U'm':
					                        if (length <= 2)
					                        {
						                        AppendUnsignedPadded(text, M - 60 * H, width);
					                        }
					                        break;
				                        case U'S':
					                        if (length <= 2)
					                        {
						                        AppendUnsignedPadded(text, S, width);
					                        }
					                        break;
				                        case U's':
					                        if (length <= 2)
					                        {
						                        AppendUnsignedPadded(text, S - 60 * M, width);
					                        }
					                        break;
				                        case U'X':
					                        if (length == 1)
					                        {
						                        AppendUnsignedPadded(text, t / 1'000, 0);
					                        }
					                        break;
				                        case U'x':
					                        if (length == 1)
					                        {
						                        // One to three x letters give tenths, hundredths or
						                        // milliseconds, cut rather than rounded: t =
						                        // 1'234'567 gives 2, 23 and 234. The widths 2 and 3
						                        // below keep zeros that carry value, so 5
						                        // milliseconds print as "005".
						                        AppendUnsignedPadded(text, t / 100'000 - 10 * S, 0);
					                        }
					                        else if (length == 2)
					                        {
						                        AppendUnsignedPadded(text, t / 10'000 - 100 * S, 2);
					                        }
					                        else
					                        {
						                        AppendUnsignedPadded(text, t / 1'000 - 1'000 * S, 3);
					                        }
					                        break;
				                        default:
					                        break;
			                        }
		                        });

		return out;
	}
}
