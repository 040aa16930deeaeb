#pragma once
// The file formats the image codecs speak, and the pixel layouts a file can declare.
#include "Common.hpp"

namespace zlv
{
	enum class ImageFormat : uint8
	{
		Unspecified = 0,
		DDS = 1,
		PNG = 2,
		JPEG = 3,
		JPEG2000 = 4,
		BMP = 5,
		WebP = 6,
		GIF = 7,
		TIFF = 8,
		TGA = 9,
		PPM = 10,
		SVG = 11,
	};

	// What a header says about its pixels; decoders always return 8-bit RGBA regardless.
	enum class ImagePixelFormat : uint8
	{
		Unknown = 0,
		R8G8B8 = 1,
		R8G8B8X8 = 2,
		R8G8B8A8 = 3,
		Gray8 = 4,
		Gray16 = 5,
		Gray8A8 = 6,
		Gray16A16 = 7,
	};
}
