#pragma once
// What a decoder can tell from a file's header without decoding the pixels.
#include "ImageFormat.hpp"
#include "PointVector.hpp"

namespace zlv
{
	struct ImageInfo
	{
		Point size{0, 0};
		ImageFormat imageFormat = ImageFormat::Unspecified;
		ImagePixelFormat pixelFormat = ImagePixelFormat::Unknown;
		bool isAnimated = false;
	};
}
