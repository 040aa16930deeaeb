#pragma once
// Shared by the warps (affine and perspective): the output size of a warped image and its border colour.
#include <algorithm>
#include <cmath>
#include <opencv2/core.hpp>

#include "zlv/Image.hpp"

namespace zlv::detail
{
	// Output side of a warp: the ceiling of the bounding size, or 0 when it cannot be an image.
	[[nodiscard]] inline int32 WarpSide(const double extent) noexcept
	{
		const double side = std::ceil(extent);
		if (!(side >= 1.0) || side > Image::MaxSide)
		{
			return 0;
		}
		return static_cast<int32>(side);
	}

	struct WarpBounds
	{
		double x0, y0, w, h;
	};

	[[nodiscard]] inline WarpBounds BoundingRect(const double (&xs)[4], const double (&ys)[4]) noexcept
	{
		const double minX = *std::min_element(xs, xs + 4), maxX = *std::max_element(xs, xs + 4);
		const double minY = *std::min_element(ys, ys + 4), maxY = *std::max_element(ys, ys + 4);
		return WarpBounds{minX, minY, maxX - minX, maxY - minY};
	}

	[[nodiscard]] inline cv::Scalar BorderValue(const Color c) noexcept
	{
		return cv::Scalar(c.r, c.g, c.b, c.a);
	}
}
