#pragma once
// The Print overlay's layout arithmetic: how many rows a screen holds, where lines wrap, which lines are dropped.
#include "zlv/Array.hpp"
#include "zlv/String.hpp"

namespace zlv::detail
{
	// The rows a screen of this height holds: max(1, (height - 20) / fontHeight) + 1. A font of height 0 (the null
	// font) counts as 1 pixel high, so the division is never by zero.
	[[nodiscard]] size_t PrintRowCapacity(int32 sceneHeight, int32 fontHeight) noexcept;

	// The width lines wrap at: max(sceneWidth - 20, 40).
	[[nodiscard]] int32 PrintWrapWidth(int32 sceneWidth) noexcept;

	// Rows of a line whose glyphs advance by these amounts: a new row starts where the next advance would pass the
	// wrap width.
	[[nodiscard]] size_t PrintRowsOf(const Array<double>& advances, int32 wrapWidth) noexcept;

	// How many of the oldest lines to drop before wrapping so that at most `capacity` remain; sets overflowed when
	// any.
	[[nodiscard]] size_t PrintLinesOverCapacity(size_t lineCount, size_t capacity, bool& overflowed) noexcept;

	// After wrapping: walking back from the newest line, the first line at which the rows pass the capacity goes
	// with every older one; returns how many to drop from the front. A single line never goes; it only sets
	// overflowed when its rows do not fit, and the newest line is always kept.
	[[nodiscard]] size_t PrintLinesOverRows(const Array<size_t>& rows, size_t capacity, bool& overflowed) noexcept;
}
