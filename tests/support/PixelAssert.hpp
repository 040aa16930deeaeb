#pragma once
// A pixel of a read-back image against its expected colour, red, green and blue each within the tolerance; the
// failure names the position and both colours.
#include <gtest/gtest.h>
#include <cstdlib>
#include "zlv/Image.hpp"

namespace zlv::test
{
	[[nodiscard]] inline ::testing::AssertionResult RgbNear(const Image& image, const Point p, const Color expected,
	                                                        const int32 tolerance)
	{
		const Color a = image[p.y][p.x];
		if ((std::abs(a.r - expected.r) <= tolerance) && (std::abs(a.g - expected.g) <= tolerance) &&
		    (std::abs(a.b - expected.b) <= tolerance))
		{
			return ::testing::AssertionSuccess();
		}
		return ::testing::AssertionFailure() << "at (" << p.x << ", " << p.y << "): (" << int{a.r} << ", "
		                                     << int{a.g} << ", " << int{a.b} << ") expected (" << int{expected.r}
		                                     << ", " << int{expected.g} << ", " << int{expected.b} << ")";
	}
}
