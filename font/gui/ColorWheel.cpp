/*
 * Paints the wheel by turning each pixel's offset from the centre into hue and saturation at full
 * value.
 */
#include "font/gui/ColorWheel.hpp"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zlv::detail
{
	Image MakeColorWheelImage()
	{
		constexpr int32 Size = 49;
		Image image{static_cast<size_t>(Size), static_cast<size_t>(Size)};
		for (int32 y = 0; y < Size; ++y)
		{
			for (int32 x = 0; x < Size; ++x)
			{
				// Samples pixel centres: x = 24 gives 24 + 0.5 - 24.5 = 0.
				const double dx = x + 0.5 - 24.5;
				const double dy = y + 0.5 - 24.5;
				// The swapped arguments measure clockwise from the top: dx = 1, dy = 0 gives 90
				// degrees.
				double hue = std::atan2(dx, -dy);
				if (hue <= -std::numbers::pi)
				{
					hue += 2.0 * std::numbers::pi;
				}
				// The left half comes out negative; the hue conversion wraps it into 180 ... 360.
				hue *= (180.0 / std::numbers::pi);
				const double saturation = std::clamp(std::sqrt(dx * dx + dy * dy) / 24.0, 0.0, 1.0);
				image[static_cast<size_t>(y)][x] = HSV{hue, saturation, 1.0, 1.0}.toColor();
			}
		}
		return image;
	}
}
