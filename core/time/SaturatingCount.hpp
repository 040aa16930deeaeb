#pragma once
// Tick arithmetic of the measuring objects. A count set from a huge Duration is already saturated at the int64 limits
// (DurationToCount); adding the time that passed since must stay there instead of overflowing.
#include <limits>
#include "zlv/Common.hpp"

namespace zlv::detail
{
	[[nodiscard]] inline int64 SaturatingAdd(const int64 a, const int64 b) noexcept
	{
		int64 sum;
		if (__builtin_add_overflow(a, b, &sum))
		{
			return (b < 0) ? std::numeric_limits<int64>::min() : std::numeric_limits<int64>::max();
		}
		return sum;
	}

	[[nodiscard]] inline int64 SaturatingSub(const int64 a, const int64 b) noexcept
	{
		int64 difference;
		if (__builtin_sub_overflow(a, b, &difference))
		{
			return (b < 0) ? std::numeric_limits<int64>::max() : std::numeric_limits<int64>::min();
		}
		return difference;
	}
}
