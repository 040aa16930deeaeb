/*
 * Copies or blends a block of pixels into another image, row by row, with both row strides counted
 * in pixels. The blends take a packed tint and choose a formula by whether it is opaque white,
 * white with some alpha, opaque with some colour, or neither. Each formula is a weighted mean in
 * integers, divided by a power of 255 and truncated. Painting leaves the destination's alpha
 * alone, while stamping raises it to the source's where that is higher.
 */
#include "image/ImagePaintKernels.hpp"

#include <algorithm>
#include <cstring>

namespace zlv::detail
{
	void ImageCopyRows(const Color* src, Color* dst, int32 width, int32 height, int32 srcWidth, int32 dstWidth) noexcept
	{
		for (int32 y = 0; y < height; ++y)
		{
			// memcpy needs the two blocks not to overlap, and a negative width would turn into a
			// huge size.
			std::memcpy(dst + size_t(y) * dstWidth, src + size_t(y) * srcWidth, size_t(width) * sizeof(Color));
		}
	}

	void ImagePaintBlock(const Color* src, Color* dst, int32 width, int32 height, int32 srcWidth, int32 dstWidth,
	                     uint32 color) noexcept
	{
		const uint32 cr = color & 0xFF, cg = (color >> 8) & 0xFF, cb = (color >> 16) & 0xFF, ca = color >> 24;

		for (int32 y = 0; y < height; ++y)
		{
			const Color* s = src + size_t(y) * srcWidth;
			Color* d = dst + size_t(y) * dstWidth;

			for (int32 x = 0; x < width; ++x, ++s, ++d)
			{
				const uint32 sa = s->a;
				// Combined alpha on a scale of 0 to 65025, which is 255 * 255.
				const uint32 A = sa * ca;

				if (color == 0xFFFFFFFFu)
				{
					// Gives what the formula below would for 255, without the divisions.
					if (sa == 255)
					{
						d->r = s->r;
						d->g = s->g;
						d->b = s->b;
					}
					else
					{
						// Destination 100, source 200 and alpha 128 give (100 * 127 + 200 * 128) /
						// 255 = 150.
						d->r = uint8((d->r * (255 - sa) + s->r * sa) / 255);
						d->g = uint8((d->g * (255 - sa) + s->g * sa) / 255);
						d->b = uint8((d->b * (255 - sa) + s->b * sa) / 255);
					}
				}
				else if (cr == 255 && cg == 255 && cb == 255)
				{
					d->r = uint8((s->r * A + d->r * (65025 - A)) / 65025);
					d->g = uint8((s->g * A + d->g * (65025 - A)) / 65025);
					d->b = uint8((s->b * A + d->b * (65025 - A)) / 65025);
				}
				else if (ca == 255)
				{
					// The tint brings in one more factor of up to 255, so the destination's term
					// is multiplied by 255 to stay on the same scale.
					d->r = uint8((cr * s->r * sa + d->r * (255 - sa) * 255) / 65025);
					d->g = uint8((cg * s->g * sa + d->g * (255 - sa) * 255) / 65025);
					d->b = uint8((cb * s->b * sa + d->b * (255 - sa) * 255) / 65025);
				}
				else
				{
					// The weights now scale to 255 cubed. With sa and ca 128, source 200, tint 100
					// and destination 50, the sum is 947852750 and the result 57.
					d->r = uint8((uint64(A) * s->r * cr + uint64(d->r) * 255 * (65025 - A)) / 16581375);
					d->g = uint8((uint64(A) * s->g * cg + uint64(d->g) * 255 * (65025 - A)) / 16581375);
					d->b = uint8((uint64(A) * s->b * cb + uint64(d->b) * 255 * (65025 - A)) / 16581375);
				}
			}
		}
	}

	void ImageStampBlock(const Color* src, Color* dst, int32 width, int32 height, int32 srcWidth, int32 dstWidth,
	                     uint32 color) noexcept
	{
		const uint32 cr = color & 0xFF, cg = (color >> 8) & 0xFF, cb = (color >> 16) & 0xFF, ca = color >> 24;

		for (int32 y = 0; y < height; ++y)
		{
			const Color* s = src + size_t(y) * srcWidth;
			Color* d = dst + size_t(y) * dstWidth;

			for (int32 x = 0; x < width; ++x, ++s, ++d)
			{
				const uint32 sa = s->a;
				const uint32 da = d->a;

				if (color == 0xFFFFFFFFu)
				{
					// A fully transparent destination has no visible colour to mix in, so the
					// source pixel is taken whole, alpha included.
					if (sa == 255 || da == 0)
					{
						*d = *s;
					}
					else
					{
						d->r = uint8((d->r * (255 - sa) + s->r * sa) / 255);
						d->g = uint8((d->g * (255 - sa) + s->g * sa) / 255);
						d->b = uint8((d->b * (255 - sa) + s->b * sa) / 255);
						d->a = uint8(std::max(sa, da));
					}
				}
				else if (cr == 255 && cg == 255 && cb == 255)
				{
					const uint32 A = sa * ca;
					if (da == 0)
					{
						d->r = s->r;
						d->g = s->g;
						d->b = s->b;
						// Source alpha 200 under tint alpha 128 gives 25600 / 255 = 100.
						d->a = uint8(A / 255);
					}
					else
					{
						d->r = uint8((d->r * (65025 - A) + s->r * A) / 65025);
						d->g = uint8((d->g * (65025 - A) + s->g * A) / 65025);
						d->b = uint8((d->b * (65025 - A) + s->b * A) / 65025);
						d->a = uint8(std::max(A / 255, da));
					}
				}
				else if (ca == 255)
				{
					if (sa == 255)
					{
						d->r = uint8(s->r * cr / 255);
						d->g = uint8(s->g * cg / 255);
						d->b = uint8(s->b * cb / 255);
					}
					else
					{
						d->r = uint8((d->r * (255 - sa) * 255 + cr * sa * s->r) / 65025);
						d->g = uint8((d->g * (255 - sa) * 255 + cg * sa * s->g) / 65025);
						d->b = uint8((d->b * (255 - sa) * 255 + cb * sa * s->b) / 65025);
					}
					d->a = uint8(std::max(sa, da));
				}
				else
				{
					const uint32 A = sa * ca;
					d->r = uint8((uint64(A) * s->r * cr + uint64(d->r) * (65025 - A) * 255) / 16581375);
					d->g = uint8((uint64(A) * s->g * cg + uint64(d->g) * (65025 - A) * 255) / 16581375);
					d->b = uint8((uint64(A) * s->b * cb + uint64(d->b) * (65025 - A) * 255) / 16581375);
					d->a = uint8(std::max(A / 255, da));
				}
			}
		}
	}
}
