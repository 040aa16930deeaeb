/*
 * Stores an image as one row-major array of colours plus a width and a height, and offers loading,
 * resizing, pixel lookup and drawing into other images. The methods that change the size keep the
 * array length equal to width times height, which the unchecked row and block addressing relies
 * on. Sizes over the limit yield an empty image instead of an error. Drawing first clips the
 * source against the target and then hands pointers, block size and row widths to the paint
 * kernels. Loading and saving are left to the decoder and encoder.
 */
#include "zlv/Image.hpp"

#include <algorithm>
#include <utility>

#include "image/ImagePaintKernels.hpp"
#include "zlv/Dialog.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/ImageDecoder.hpp"
#include "zlv/ImageEncoder.hpp"

namespace zlv
{
	namespace
	{
		// Sides are compared as unsigned 32-bit numbers, so a negative side counts as too large.
		[[nodiscard]] constexpr bool SideTooLarge(size_t side) noexcept
		{
			// The second test catches what the cast cuts off: 0x100000001 becomes 1 and would pass
			// the first one.
			return static_cast<uint32>(side) > Image::MaxSide || side > 0xFFFFFFFFull;
		}

		[[nodiscard]] constexpr bool SizeOK(size_t w, size_t h) noexcept
		{
			return !SideTooLarge(w) && !SideTooLarge(h);
		}

		// Mathematical modulo: the result lies in [0, n - 1].
		[[nodiscard]] constexpr int64 Mod(int64 c, int64 n) noexcept
		{
			// The % operator keeps the sign of the dividend: -1 % 4 is -1, which is then lifted to
			// 3.
			const int64 m = c % n;
			return (m < 0) ? (m + n) : m;
		}

		// Needs n of at least 1, which getPixel ensures by returning early for an empty image.
		[[nodiscard]] int64 MapCoordinate(int64 c, int64 n, ImageAddressMode mode) noexcept
		{
			switch (mode)
			{
				case ImageAddressMode::Repeat:
					return Mod(c, n);
				case ImageAddressMode::Mirror:
				{
					// The pattern has a period of 2n and shows the edge pixel twice. For n = 4, c
					// = 4 gives 3, and c = -1 gives m = 7 and so 0.
					const int64 m = Mod(c, 2 * n);
					return (m >= n) ? (2 * n - m - 1) : m;
				}
				default:
					return std::clamp<int64>(c, 0, n - 1);
			}
		}

		struct ClipBlock
		{
			// The start in the source, the start in the target and the shared block size, all in
			// pixels.
			int32 srcX, srcY, dstX, dstY, w, h;
		};

		// The part of src placed at pos that lies on dst; w or h is 0 when nothing overlaps.
		[[nodiscard]] ClipBlock Clip(const Image& src, const Image& dst, Point pos) noexcept
		{
			// Uses 64 bits so that a position near the int32 limits cannot overflow. A 10x10
			// source at (-3, 2) on a 20x20 target gives x from 0 to 7 and y from 2 to 12, so w is
			// 7, h is 10 and srcX is 3.
			const int64 x0 = std::max<int64>(0, pos.x), y0 = std::max<int64>(0, pos.y);
			const int64 x1 = std::min<int64>(dst.width(), int64(pos.x) + src.width());
			const int64 y1 = std::min<int64>(dst.height(), int64(pos.y) + src.height());
			ClipBlock b{};
			b.w = int32(std::max<int64>(0, x1 - x0));
			b.h = int32(std::max<int64>(0, y1 - y0));
			b.dstX = int32(x0);
			b.dstY = int32(y0);
			// What hangs over the left edge is skipped in the source. Widening before the negation
			// matters for the smallest int32, which has no positive counterpart.
			b.srcX = int32(std::max<int64>(0, -int64(pos.x)));
			b.srcY = int32(std::max<int64>(0, -int64(pos.y)));
			return b;
		}

		[[nodiscard]] Point CenterOffset(const Image& image, Point pos) noexcept
		{
			// Integer halves: a width of 5 moves the corner by 2, so the middle pixel lands on
			// pos.
			return Point{pos.x - image.width() / 2, pos.y - image.height() / 2};
		}
	}

	Image::Image(const size_t size) : Image(size, size) {}

	Image::Image(const size_t size, const Color color) : Image(size, size, color) {}

	// New pixels are transparent black. A side that is too large skips the whole body, so no
	// memory is requested.
	Image::Image(const size_t width, const size_t height)
	{
		if (SizeOK(width, height))
		{
			m_pixels.resize(width * height, Color(0, 0, 0, 0));
			m_width = static_cast<uint32>(width);
			m_height = static_cast<uint32>(height);
		}
	}

	Image::Image(const size_t width, const size_t height, const Color color)
	{
		if (SizeOK(width, height))
		{
			m_pixels.assign(width * height, color);
			m_width = static_cast<uint32>(width);
			m_height = static_cast<uint32>(height);
		}
	}

	// Going through uint32 turns -1 into 4294967295, which the size check then judges like any
	// other side.
	Image::Image(const Point size) : Image(size_t(uint32(size.x)), size_t(uint32(size.y))) {}

	Image::Image(const Point size, const Color color) : Image(size_t(uint32(size.x)), size_t(uint32(size.y)), color) {}

	Image::Image(const StringView path, const ImageFormat format) : Image(ImageDecoder::Decode(path, format)) {}

	// The file is read as a mask: its red channel becomes alpha, and its other channels are
	// replaced by the given colour.
	Image::Image(const Color rgb, const StringView alphaPath)
	    : Image(ImageDecoder::Decode(alphaPath, ImageFormat::Unspecified))
	{
		for (Color& pixel : m_pixels)
		{
			pixel = Color(rgb.r, rgb.g, rgb.b, pixel.r);
		}
	}

	Image::Image(const StringView rgbPath, const StringView alphaPath)
	    : Image(ImageDecoder::Decode(rgbPath, ImageFormat::Unspecified))
	{
		// The result is not used, so if the alpha file cannot be read, the colours keep the alpha
		// they were loaded with.
		applyAlphaFromRChannel(alphaPath);
	}

	// A moved-from array may hold anything valid, so it is cleared and the sides are set to 0; the
	// source stays a usable empty image.
	Image::Image(Image&& other) noexcept
	    : m_pixels(std::move(other.m_pixels)), m_width(std::exchange(other.m_width, 0)),
	      m_height(std::exchange(other.m_height, 0))
	{
		other.m_pixels.clear();
	}

	Image& Image::operator=(const Image& other)
	{
		if (this != &other)
		{
			m_pixels = other.m_pixels;
			m_width = other.m_width;
			m_height = other.m_height;
		}
		return *this;
	}

	Image& Image::operator=(Image&& other) noexcept
	{
		// Without this test a self-move would clear the pixels of the image itself.
		if (this != &other)
		{
			m_pixels = std::move(other.m_pixels);
			other.m_pixels.clear();
			m_width = std::exchange(other.m_width, 0);
			m_height = std::exchange(other.m_height, 0);
		}
		return *this;
	}

	void Image::fill(const Color color) noexcept
	{
		std::fill(m_pixels.begin(), m_pixels.end(), color);
	}

	// Drops the pixels but not the capacity; release() gives back the memory as well.
	void Image::clear() noexcept
	{
		m_pixels.clear();
		m_width = m_height = 0;
	}

	void Image::release()
	{
		clear();
		shrink_to_fit();
	}

	void Image::shrink_to_fit()
	{
		if (m_pixels.capacity() == m_pixels.size())
		{
			return;
		}
		if (m_pixels.empty())
		{
			// Swapping with a temporary hands the old memory to an object that frees it at once,
			// while shrink_to_fit is just a request.
			Array<Color>().swap(m_pixels);
			return;
		}
		m_pixels.shrink_to_fit();
	}

	void Image::swap(Image& other) noexcept
	{
		if (this != &other)
		{
			m_pixels.swap(other.m_pixels);
		}
		std::swap(m_width, other.m_width);
		std::swap(m_height, other.m_height);
	}

	// Pixels keep their place in the array, not in the picture. Going from 4x2 to 2x4, pixel (0,
	// 1) at index 4 moves to (0, 2). Added pixels are transparent black.
	void Image::resize(const size_t width, const size_t height)
	{
		if (!SizeOK(width, height))
		{
			clear();
			return;
		}
		if (width == m_width && height == m_height)
		{
			return;
		}
		m_pixels.resize(width * height, Color(0, 0, 0, 0));
		m_width = static_cast<uint32>(width);
		m_height = static_cast<uint32>(height);
	}

	void Image::resize(const Point size)
	{
		resize(size_t(uint32(size.x)), size_t(uint32(size.y)));
	}

	// A real change of size overwrites the whole image with the fill colour. At an unchanged size
	// the pixels stay as they are and the colour is not used.
	void Image::resize(const size_t width, const size_t height, const Color fill)
	{
		if (!SizeOK(width, height))
		{
			clear();
			return;
		}
		if (width == m_width && height == m_height)
		{
			return;
		}
		m_pixels.assign(width * height, fill);
		m_width = static_cast<uint32>(width);
		m_height = static_cast<uint32>(height);
	}

	void Image::resize(const Point size, const Color fill)
	{
		resize(size_t(uint32(size.x)), size_t(uint32(size.y)), fill);
	}

	// The width stays fixed, so existing rows keep their positions; rows are removed or added at
	// the bottom, and only the new ones get the fill colour.
	void Image::resizeRows(const size_t rows, const Color fill)
	{
		if (rows == m_height)
		{
			return;
		}
		if (!SizeOK(m_width, rows))
		{
			clear();
			return;
		}
		if (rows < m_height)
		{
			m_pixels.resize(rows * m_width);
		}
		else
		{
			m_pixels.insert(m_pixels.end(), (rows - m_height) * m_width, fill);
		}
		m_height = static_cast<uint32>(rows);
	}

	// Swaps in place, so a second call restores the original order.
	Image& Image::RGBAtoBGRA() noexcept
	{
		for (Color& pixel : m_pixels)
		{
			std::swap(pixel.r, pixel.b);
		}
		return *this;
	}

	bool Image::applyAlphaFromRChannel(const StringView alphaPath)
	{
		// Tested before decoding, so no file is read for an image without pixels.
		if (isEmpty())
		{
			return false;
		}

		const Image alpha = ImageDecoder::Decode(alphaPath, ImageFormat::Unspecified);
		if (alpha.isEmpty())
		{
			return false;
		}

		// Works on the overlap from the top left corner. Pixels beyond a smaller alpha image keep
		// their alpha, and the method still returns true.
		const uint32 w = std::min(m_width, alpha.m_width);
		const uint32 h = std::min(m_height, alpha.m_height);
		for (uint32 y = 0; y < h; ++y)
		{
			Color* dst = (*this)[y];
			const Color* src = alpha[y];
			for (uint32 x = 0; x < w; ++x)
			{
				dst[x].a = src[x].r;
			}
		}
		return true;
	}

	Color Image::getPixel(const Point pos, const ImageAddressMode mode) const noexcept
	{
		if (isEmpty())
		{
			return Color(0, 0, 0, 0);
		}

		// Signed 64-bit sides keep the comparison correct: against an unsigned width, a negative
		// position would count as huge.
		const int64 w = m_width, h = m_height;
		if (0 <= pos.x && pos.x < w && 0 <= pos.y && pos.y < h)
		{
			return m_pixels[size_t(pos.y) * m_width + size_t(pos.x)];
		}

		// The address mode matters only from here on, for positions outside the image. Border
		// colours are opaque, unlike the transparent black of an empty image.
		switch (mode)
		{
			case ImageAddressMode::Repeat:
			case ImageAddressMode::Mirror:
			case ImageAddressMode::Clamp:
			{
				const int64 x = MapCoordinate(pos.x, w, mode);
				const int64 y = MapCoordinate(pos.y, h, mode);
				return m_pixels[size_t(y) * m_width + size_t(x)];
			}
			case ImageAddressMode::BorderBlack:
				return Color(0, 0, 0, 255);
			default:
				return Color(255, 255, 255, 255);
		}
	}

	bool Image::save(const StringView path, const ImageFormat format) const
	{
		return ImageEncoder::Save(*this, format, path);
	}

	bool Image::saveWithDialog() const
	{
		if (isEmpty())
		{
			ZLV_LOG_FAIL(U"Image::saveWithDialog(): Image is empty");
			return false;
		}
		// Without a chosen path the method returns false, the same result as a failed save.
		if (const Optional<FilePath> path = Dialog::SaveImage())
		{
			return save(*path, ImageFormat::Unspecified);
		}
		return false;
	}

	// Drawing onto itself is skipped, since the source and target rows would overlap. The return
	// value is the source, so one image can be drawn to several targets in a chain.
	const Image& Image::overwrite(Image& dst, const Point pos) const
	{
		if (&dst == this)
		{
			return *this;
		}
		const ClipBlock b = Clip(*this, dst, pos);
		if (b.w > 0 && b.h > 0)
		{
			// The pointers start at the first shared pixel. The full row widths are passed too,
			// because a clipped block is narrower than its rows.
			detail::ImageCopyRows(data() + size_t(b.srcY) * m_width + b.srcX,
			                      dst.data() + size_t(b.dstY) * dst.m_width + b.dstX, b.w, b.h, width(), dst.width());
		}
		return *this;
	}

	// Same clipping and addressing as overwrite(); the colour is packed once for the whole block,
	// and the kernel combines the pixels.
	const Image& Image::paint(Image& dst, const Point pos, const Color color) const
	{
		if (&dst == this)
		{
			return *this;
		}
		const ClipBlock b = Clip(*this, dst, pos);
		if (b.w > 0 && b.h > 0)
		{
			detail::ImagePaintBlock(data() + size_t(b.srcY) * m_width + b.srcX,
			                        dst.data() + size_t(b.dstY) * dst.m_width + b.dstX, b.w, b.h, width(), dst.width(),
			                        detail::PackColor(color));
		}
		return *this;
	}

	const Image& Image::stamp(Image& dst, const Point pos, const Color color) const
	{
		if (&dst == this)
		{
			return *this;
		}
		const ClipBlock b = Clip(*this, dst, pos);
		if (b.w > 0 && b.h > 0)
		{
			detail::ImageStampBlock(data() + size_t(b.srcY) * m_width + b.srcX,
			                        dst.data() + size_t(b.dstY) * dst.m_width + b.dstX, b.w, b.h, width(), dst.width(),
			                        detail::PackColor(color));
		}
		return *this;
	}

	// Treats pos as the centre and leaves clipping to overwrite(), so the shifted corner may be
	// negative.
	const Image& Image::overwriteAt(Image& dst, const Point pos) const
	{
		return overwrite(dst, CenterOffset(*this, pos));
	}

	const Image& Image::paintAt(Image& dst, const Point pos, const Color color) const
	{
		return paint(dst, CenterOffset(*this, pos), color);
	}

	const Image& Image::stampAt(Image& dst, const Point pos, const Color color) const
	{
		return stamp(dst, CenterOffset(*this, pos), color);
	}
}
