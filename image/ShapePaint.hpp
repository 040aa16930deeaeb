#pragma once
// Shared pieces of the shape painting members: the blend of a rasterised pixel set and the conversions of
// shape coordinates into pixel bounds.
#include <algorithm>
#include <cmath>
#include "image/PixelRaster.hpp"
#include "zlv/Color.hpp"
#include "zlv/Image.hpp"

namespace zlv::detail
{
	// Every listed pixel gets r, g, b = (c * c.a + d * (255 - c.a)) / 255; alpha stays.
	void PaintPixelList(Image& image, const PixelIndexList& list, const Color& color) noexcept;

	// Truncation toward zero that saturates at the int32 limits (NaN gives 0), so that huge or broken
	// coordinates still give a defined, clippable bound.
	[[nodiscard]] inline int32 TruncInt32(const double v) noexcept
	{
		if (std::isnan(v))
		{
			return 0;
		}
		return static_cast<int32>(std::clamp(v, -2147483648.0, 2147483647.0));
	}

	// Fills the pixels of (x, y, w, h) that lie inside the image, replacing (overwrite) or blending r, g, b
	// by the colour's alpha (paint). Extents are 64-bit so that sums of int32 fields cannot wrap.
	void FillRectPixels(Image& image, int64 x, int64 y, int64 w, int64 h, const Color& color, bool blend) noexcept;
}
