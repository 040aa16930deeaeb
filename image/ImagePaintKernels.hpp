#pragma once
// Block kernels behind Image::overwrite, Image::paint and Image::stamp.
// They receive an already clipped block and never look outside it.
#include "zlv/Color.hpp"

namespace zlv::detail
{
	// Packs a colour as r | g << 8 | b << 16 | a << 24.
	[[nodiscard]] inline uint32 PackColor(Color c) noexcept
	{
		return uint32(c.r) | (uint32(c.g) << 8) | (uint32(c.b) << 16) | (uint32(c.a) << 24);
	}

	void ImageCopyRows(const Color* src, Color* dst, int32 width, int32 height, int32 srcWidth,
	                   int32 dstWidth) noexcept;
	void ImagePaintBlock(const Color* src, Color* dst, int32 width, int32 height, int32 srcWidth, int32 dstWidth,
	                     uint32 color) noexcept;
	void ImageStampBlock(const Color* src, Color* dst, int32 width, int32 height, int32 srcWidth, int32 dstWidth,
	                     uint32 color) noexcept;
}
