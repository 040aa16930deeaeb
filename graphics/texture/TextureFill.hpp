#pragma once
// Pixel encoding of one colour per texture format, colour buffers, fills of memory with any row pitch, and the
// clipping of rectangles to a texture; shared by the GPU back ends.
#include "zlv/Array.hpp"
#include "zlv/Color.hpp"
#include "zlv/PointVector.hpp"
#include "zlv/Rect.hpp"
#include "zlv/TextureFormat.hpp"

namespace zlv
{
	// Up to 16 bytes of one pixel; size 0 for Unknown and the formats a colour cannot be encoded in yet.
	struct EncodedPixel
	{
		uint8 bytes[16] = {};
		uint32 size = 0;
	};

	[[nodiscard]] EncodedPixel EncodeColor(const ColorF& color, const TextureFormat& format) noexcept;

	// Round to nearest, ties to even; infinity above 65504, NaN kept.
	[[nodiscard]] uint16 ConvertFloatToHalf(float value) noexcept;

	// width x height pixels of the colour, rows tightly packed; empty for a size below 1 or a format without pixels.
	// For the two packed formats the message is logged once and the buffer stays zero.
	[[nodiscard]] Array<uint8> MakeColorBuffer(const Point& size, const ColorF& color, const TextureFormat& format);

	void FillMappedColor(uint8* dst, size_t rowPitch, const Point& size, const ColorF& color,
	                     const TextureFormat& format);

	void FillMappedColorRegion(uint8* dst, size_t rowPitch, const Point& size, const Rect& rect, const ColorF& color,
	                           const TextureFormat& format);

	// 8-bit RGBA rows from a texture-sized source, srcStride bytes apart.
	void FillMappedImage(uint8* dst, size_t rowPitch, const Point& size, const void* src, size_t srcStride);

	void FillMappedImageRegion(uint8* dst, size_t rowPitch, const Point& size, const void* src, size_t srcStride,
	                           const Rect& rect);

	struct ClippedRect
	{
		int32 left = 0;
		int32 top = 0;
		int32 right = 0;
		int32 bottom = 0;

		[[nodiscard]] constexpr bool isEmpty() const noexcept { return ((right - left) < 1) || ((bottom - top) < 1); }
		[[nodiscard]] constexpr int32 width() const noexcept { return (right - left); }
		[[nodiscard]] constexpr int32 height() const noexcept { return (bottom - top); }
	};

	// The rectangle clamped to [0, size]; computed in 64 bits so that huge rectangles cannot overflow.
	[[nodiscard]] ClippedRect ClipRect(const Rect& rect, const Point& size) noexcept;
}
