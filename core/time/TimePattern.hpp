#pragma once
// The pattern walk shared by the duration and date formatters.
#include "zlv/String.hpp"

namespace zlv::detail
{
	[[nodiscard]] constexpr bool IsAsciiLetter(char32 ch) noexcept
	{
		return (U'a' <= ch && ch <= U'z') || (U'A' <= ch && ch <= U'Z');
	}

	// Runs of one ASCII letter become tokens handed to writeToken(letter, runLength, out); apostrophes quote
	// letters, a doubled apostrophe writes one, every other character is copied.
	template <class TokenWriter>
	void WalkTimePattern(StringView pattern, String& out, TokenWriter&& writeToken)
	{
		bool quoted = false;
		size_t i = 0;
		while (i < pattern.size())
		{
			const char32 ch = pattern[i];

			if (ch == U'\'')
			{
				if ((i + 1) < pattern.size() && pattern[i + 1] == U'\'')
				{
					out.push_back(U'\'');
					i += 2;
				}
				else
				{
					quoted = !quoted;
					++i;
				}
				continue;
			}

			if (quoted || !IsAsciiLetter(ch))
			{
				out.push_back(ch);
				++i;
				continue;
			}

			size_t runLength = 1;
			while ((i + runLength) < pattern.size() && pattern[i + runLength] == ch)
			{
				++runLength;
			}
			writeToken(ch, runLength, out);
			i += runLength;
		}
	}

	// Decimal digits of value with leading zeros up to width; never cut. A negative value keeps its sign in front.
	void AppendPadded(String& out, int64 value, size_t width);
	void AppendUnsignedPadded(String& out, uint64 value, size_t width);

	// "1234" followed by the unit: the text of the lightweight clocks.
	[[nodiscard]] String CountText(uint64 count, StringView unit);
}
