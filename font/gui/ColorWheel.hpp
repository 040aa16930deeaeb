#pragma once
// The colour picker's hue-saturation wheel as an image.
#include "zlv/Image.hpp"

namespace zlv::detail
{
	// 49 x 49 pixels: white at the centre, saturation growing to full 24 pixels out, hue clockwise from red at the
	// top (90 on the right, 180 at the bottom, 270 on the left).
	[[nodiscard]] Image MakeColorWheelImage();
}
