/*
 * Encodes a colour into the bytes of one pixel and writes colours or image rows into memory with a
 * given row pitch. The whole-texture fills call the region fills with a full rectangle, and the
 * region fills clip before they compute an address. Two packed formats cannot be encoded: they are
 * logged and turned away before EncodeColor is reached.
 */
#include "graphics/texture/TextureFill.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include "zlv/EngineLog.hpp"

namespace zlv
{
	namespace
	{
		void LogUnsupported(const TextureFormat& format)
		{
			if (format == TextureFormat::R10G10B10A2_Unorm)
			{
				ZLV_LOG_FAIL(U"DynamicTexture color fill with TextureFormat::R10G10B10A2_Unorm is not yet implemented");
			}
			else if (format == TextureFormat::R11G11B10_UFloat)
			{
				ZLV_LOG_FAIL(U"DynamicTexture color fill with TextureFormat::R11G11B10_UFloat is not yet implemented");
			}
		}

		[[nodiscard]] bool IsUnsupported(const TextureFormat& format) noexcept
		{
			return (format == TextureFormat::R10G10B10A2_Unorm) || (format == TextureFormat::R11G11B10_UFloat);
		}

		// Appends at pixel.size and moves it on. Capacity is not checked; four 32-bit floats fill
		// the 16 bytes exactly. Copying bytes avoids any alignment demand.
		template <class T>
		void Put(EncodedPixel& pixel, const T value) noexcept
		{
			std::memcpy(pixel.bytes + pixel.size, &value, sizeof(T));
			pixel.size += sizeof(T);
		}

		// Expects a clipped rectangle, since negative offsets would wrap in size_t. With a pitch
		// of 256, top 3, left 2 and 4-byte pixels, writing starts at 3 * 256 + 2 * 4 = 776.
		// Padding after a row is left alone.
		void FillRows(uint8* dst, const size_t rowPitch, const int32 left, const int32 top, const int32 width,
		              const int32 height, const EncodedPixel& pixel)
		{
			for (int32 y = 0; y < height; ++y)
			{
				uint8* row = dst + (static_cast<size_t>(top + y) * rowPitch) + (static_cast<size_t>(left) * pixel.size);
				for (int32 x = 0; x < width; ++x)
				{
					std::memcpy(row, pixel.bytes, pixel.size);
					row += pixel.size;
				}
			}
		}
	}

	uint16 ConvertFloatToHalf(const float value) noexcept
	{
		const uint32 v = std::bit_cast<uint32>(value);
		uint32 m = (v & 0x7FFFFFFFu);
		const uint32 s = ((v >> 16) & 0x8000u);

		// 0x477FE000 is 65504, the largest finite half. Patterns from 0x7F800001 upwards are NaNs
		// and become 0x7FFF plus the sign, so their payload is lost.
		if (m > 0x477FE000u)
		{
			return static_cast<uint16>((m < 0x7F800001u) ? (s | 0x7C00u) : (s | 0x7FFFu));
		}

		if (m == 0)
		{
			return static_cast<uint16>(s);
		}

		if (m > 0x387FFFFFu)
		{
			// Moves the exponent bias from 127 to 15, a difference of 112 << 23. For 1.0,
			// 0x3F800000 becomes 0x07800000, and the final shift by 13 gives 0x3C00.
			m -= 0x38000000u;
		}
		else
		{
			// A half subnormal: the shift can reach 36 bits for tiny values, which must give 0, not an undefined shift.
			const uint32 shift = (113u - (m >> 23));
			// Restores the implicit leading 1 before shifting, as a subnormal does not have one.
			// 2^-24 has exponent field 103, so it shifts by 10 to 0x2000 and ends as 1.
			m = (shift >= 32) ? 0u : ((0x800000u | (m & 0x7FFFFFu)) >> shift);
		}

		// Adding the lowest kept bit settles ties towards even: 0x1000 rounds down to 0, while
		// 0x3000 rounds up to 2.
		return static_cast<uint16>(s | (((m + 0x0FFFu + ((m >> 13) & 1u)) >> 13) & 0x7FFFu));
	}

	// The 8-bit formats go through toColor(), and the sRGB one gets the same bytes as the linear
	// one. The float formats keep values outside 0 to 1, and formats with fewer channels drop the
	// later ones.
	EncodedPixel EncodeColor(const ColorF& color, const TextureFormat& format) noexcept
	{
		EncodedPixel pixel;
		const float r = static_cast<float>(color.r);
		const float g = static_cast<float>(color.g);
		const float b = static_cast<float>(color.b);
		const float a = static_cast<float>(color.a);

		switch (format.value())
		{
		case TexturePixelFormat::R8G8B8A8_Unorm:
		case TexturePixelFormat::R8G8B8A8_Unorm_SRGB:
			{
				const Color c = color.toColor();
				Put(pixel, c.r);
				Put(pixel, c.g);
				Put(pixel, c.b);
				Put(pixel, c.a);
				break;
			}
		case TexturePixelFormat::R16G16_Float:
			Put(pixel, ConvertFloatToHalf(r));
			Put(pixel, ConvertFloatToHalf(g));
			break;
		case TexturePixelFormat::R32_Float:
			Put(pixel, r);
			break;
		case TexturePixelFormat::R16G16B16A16_Float:
			Put(pixel, ConvertFloatToHalf(r));
			Put(pixel, ConvertFloatToHalf(g));
			Put(pixel, ConvertFloatToHalf(b));
			Put(pixel, ConvertFloatToHalf(a));
			break;
		case TexturePixelFormat::R32G32_Float:
			Put(pixel, r);
			Put(pixel, g);
			break;
		case TexturePixelFormat::R32G32B32A32_Float:
			Put(pixel, r);
			Put(pixel, g);
			Put(pixel, b);
			Put(pixel, a);
			break;
		default:
			break;
		}

		return pixel;
	}

	Array<uint8> MakeColorBuffer(const Point& size, const ColorF& color, const TextureFormat& format)
	{
		const uint32 pixelSize = format.pixelSize();
		if ((size.x < 1) || (size.y < 1) || (pixelSize == 0))
		{
			return {};
		}

		Array<uint8> buffer(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * pixelSize, uint8{0});

		if (IsUnsupported(format))
		{
			LogUnsupported(format);
			return buffer;
		}

		const EncodedPixel pixel = EncodeColor(color, format);
		// The step must not be 0 or the loop would not end, which is one reason why the packed
		// formats have returned already.
		for (size_t offset = 0; offset < buffer.size(); offset += pixel.size)
		{
			std::memcpy(buffer.data() + offset, pixel.bytes, pixel.size);
		}
		return buffer;
	}

	void FillMappedColor(uint8* dst, const size_t rowPitch, const Point& size, const ColorF& color,
	                     const TextureFormat& format)
	{
		FillMappedColorRegion(dst, rowPitch, size, Rect{0, 0, size.x, size.y}, color, format);
	}

	void FillMappedColorRegion(uint8* dst, const size_t rowPitch, const Point& size, const Rect& rect,
	                           const ColorF& color, const TextureFormat& format)
	{
		if ((dst == nullptr) || (format.pixelSize() == 0))
		{
			return;
		}

		if (IsUnsupported(format))
		{
			LogUnsupported(format);
			return;
		}

		const ClippedRect clipped = ClipRect(rect, size);
		if (clipped.isEmpty())
		{
			return;
		}

		const EncodedPixel pixel = EncodeColor(color, format);
		FillRows(dst, rowPitch, clipped.left, clipped.top, clipped.width(), clipped.height(), pixel);
	}

	void FillMappedImage(uint8* dst, const size_t rowPitch, const Point& size, const void* src, const size_t srcStride)
	{
		FillMappedImageRegion(dst, rowPitch, size, src, srcStride, Rect{0, 0, size.x, size.y});
	}

	// The source has the layout of the whole texture, so the same x and y apply to both sides: a
	// region at (10, 5) reads from 5 * srcStride + 40. Pixels are taken as 4 bytes, whatever the
	// format of the texture.
	void FillMappedImageRegion(uint8* dst, const size_t rowPitch, const Point& size, const void* src,
	                           const size_t srcStride, const Rect& rect)
	{
		if ((dst == nullptr) || (src == nullptr))
		{
			return;
		}

		const ClippedRect clipped = ClipRect(rect, size);
		if (clipped.isEmpty())
		{
			return;
		}

		const auto* source = static_cast<const uint8*>(src);
		const size_t rowBytes = static_cast<size_t>(clipped.width()) * 4;
		for (int32 y = clipped.top; y < clipped.bottom; ++y)
		{
			std::memcpy(dst + static_cast<size_t>(y) * rowPitch + static_cast<size_t>(clipped.left) * 4,
			            source + static_cast<size_t>(y) * srcStride + static_cast<size_t>(clipped.left) * 4, rowBytes);
		}
	}

	// For a 100x50 texture, the rectangle (-10, 20, 200, 100) becomes left 0, top 20, right 100,
	// bottom 50. A negative width can leave right below left, which isEmpty() catches. Raising the
	// upper bound to at least 0 keeps std::clamp valid for a negative size.
	ClippedRect ClipRect(const Rect& rect, const Point& size) noexcept
	{
		const auto clamp = [](const int64 v, const int32 hi) {
			return static_cast<int32>(std::clamp<int64>(v, 0, std::max<int64>(hi, 0)));
		};
		return ClippedRect{clamp(rect.x, size.x), clamp(rect.y, size.y), clamp(int64{rect.x} + rect.w, size.x),
		                   clamp(int64{rect.y} + rect.h, size.y)};
	}
}
