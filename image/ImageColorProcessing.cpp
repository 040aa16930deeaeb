// Colour and pixel processing of Image: per-pixel operations, OpenCV filters, mosaic and spread.
#include <algorithm>
#include <array>
#include <cmath>
#include <opencv2/imgproc.hpp>

#include "image/ImageMat.hpp"
#include "zlv/Image.hpp"
#include "zlv/Random.hpp"

namespace zlv
{
	namespace
	{
		using Table = std::array<uint8, 256>;

		// Alpha is left as it is. A uint8 index cannot leave the 256 entries, so no range check is
		// needed.
		void ApplyTable(Image& image, const Table& t) noexcept
		{
			for (Color& c : image)
			{
				c.r = t[c.r];
				c.g = t[c.g];
				c.b = t[c.b];
			}
		}

		// Reflect repeats the edge pixel (cba|abc), while the default, BORDER_REFLECT_101, does
		// not (cb|abc). An enumerator without its own case also ends up there.
		[[nodiscard]] int MapBorder(const BorderType borderType) noexcept
		{
			switch (borderType)
			{
				case BorderType::Replicate:
					return cv::BORDER_REPLICATE;
				case BorderType::Reflect:
					return cv::BORDER_REFLECT;
				default:
					return cv::BORDER_REFLECT_101;
			}
		}

		// Filters src's 4-channel view into dst's (they may be the same image). OpenCV rejecting an
		// argument leaves dst as it was: the engine never lets its exceptions out of an Image member.
		template <class Fn>
		void FilterView(const Image& src, Image& dst, Fn&& fn)
		{
			try
			{
				// The header refers to dst's own pixels, so fn writes straight into the image.
				// This works because the filters ask for the same size and type as the view; with
				// any other shape OpenCV would allocate a new buffer and dst would not change.
				cv::Mat out = detail::ImageView(dst);
				if (&src == &dst)
				{
					// Both arguments are the same Mat, so only filters that OpenCV can run in
					// place may be called this way. medianBlur passes a separate source instead.
					fn(out, out);
				}
				else
				{
					const cv::Mat in = detail::ImageView(src);
					fn(in, out);
				}
			}
			catch (const std::exception& error)
			{
				if (not detail::IsOpenCVException(error))
				{
					throw;
				}
			}
		}

		// Runs a colour-only OpenCV step on a gray or BGR copy; the image changes only when it succeeds.
		template <class Fn>
		void Guarded(Fn&& fn)
		{
			try
			{
				// Callers put the write-back to the image last in fn, so an OpenCV error in an
				// earlier step leaves the pixels untouched. Keep that order when adding a step.
				fn();
			}
			catch (const std::exception& error)
			{
				if (not detail::IsOpenCVException(error))
				{
					throw;
				}
			}
		}

		// Lemire's nearly divisionless draw of [0, range) from the low 32 bits of each 64-bit output.
		[[nodiscard]] uint32 Draw32(SFMTGenerator& rng, const uint32 range)
		{
			// This equals 2^32 mod range, the number of low words that must be rejected for an
			// even spread. For range 3 it is 1, so just the low word 0 is drawn again. The range
			// must not be zero, or the modulo divides by zero.
			const uint32 limit = static_cast<uint32>((0x1'0000'0000ull - range) % range);
			for (;;)
			{
				// One factor is below 2^32, so the product is below range * 2^32 and its high word
				// is always in [0, range).
				const uint64 product = uint64(static_cast<uint32>(rng.next64())) * range;
				if (static_cast<uint32>(product) >= limit)
				{
					return static_cast<uint32>(product >> 32);
				}
			}
		}

		// The first pass sums the block and the second overwrites it with the mean, alpha
		// included. The block must lie inside the image, as nothing is clipped here; mosaic() cuts
		// the edge blocks before calling. The early return for an empty block also keeps n from
		// being zero.
		void MosaicBlock(Image& image, const int32 x0, const int32 y0, const int32 bw, const int32 bh)
		{
			if (bw <= 0 || bh <= 0)
			{
				return;
			}
			// 32-bit sums could overflow in a block of more than about 16.8 million pixels, since
			// each adds up to 255.
			uint64 sum[4] = {0, 0, 0, 0};
			for (int32 y = y0; y < y0 + bh; ++y)
			{
				const Color* row = image[y];
				for (int32 x = x0; x < x0 + bw; ++x)
				{
					sum[0] += row[x].r;
					sum[1] += row[x].g;
					sum[2] += row[x].b;
					sum[3] += row[x].a;
				}
			}
			const uint64 n = uint64(bw) * uint64(bh);
			// Integer division rounds down: the mean of 0 and 255 becomes 127.
			const Color mean(uint8(sum[0] / n), uint8(sum[1] / n), uint8(sum[2] / n), uint8(sum[3] / n));
			for (int32 y = y0; y < y0 + bh; ++y)
			{
				std::fill_n(image[y] + x0, bw, mean);
			}
		}

		// Each output pixel is fetched from a random place up to x columns and y rows away in src.
		// Writing to a separate image means every draw sees the unspread pixels. Positions past
		// the edge are resolved by the Mirror address mode. Callers make sure x and y are
		// positive.
		[[nodiscard]] Image Spread(const Image& src, const int32 x, const int32 y)
		{
			Image result(src.width(), src.height());
			// A fixed seed: the same image and arguments always spread the same way.
			SFMTGenerator rng(12345);
			// An offset from -x to x has 2x + 1 values, so x = 2 gives 5. The 64-bit step matters
			// for large x: INT32_MAX gives 4294967295, which still fits uint32.
			const uint32 rangeX = uint32(2 * int64(x) + 1), rangeY = uint32(2 * int64(y) + 1);
			Color* dst = result.data();
			for (int32 row = 0; row < src.height(); ++row)
			{
				for (int32 col = 0; col < src.width(); ++col)
				{
					// The draw is 0 to 2x, and subtracting x below centres it. With the fixed
					// seed, the output depends on drawing dx before dy and on visiting pixels row
					// by row, so changing either order changes every spread picture.
					const int64 dx = Draw32(rng, rangeX);
					const int64 dy = Draw32(rng, rangeY);
					*dst++ = src.getPixel(Point{int32(col + dx - x), int32(row + dy - y)}, ImageAddressMode::Mirror);
				}
			}
			return result;
		}
	}

	Image& Image::negate()
	{
		for (Color& c : m_pixels)
		{
			c.r = uint8(255 - c.r);
			c.g = uint8(255 - c.g);
			c.b = uint8(255 - c.b);
		}
		return *this;
	}

	// negate() returns a reference to the temporary clone, and the return value is copied from it
	// before the clone is destroyed. The other members that call an in-place method on cloned()
	// rely on the same thing.
	Image Image::negated() const
	{
		return cloned().negate();
	}

	Image& Image::grayscale()
	{
		for (Color& c : m_pixels)
		{
			// The weights add up to 1, so the sum needs no cap. The cast drops the fraction: pure
			// red gives 76.245 and is stored as 76.
			const uint8 v = static_cast<uint8>(0.299 * c.r + 0.587 * c.g + 0.114 * c.b);
			c.r = c.g = c.b = v;
		}
		return *this;
	}

	Image Image::grayscaled() const
	{
		return cloned().grayscale();
	}

	Image& Image::sepia()
	{
		for (Color& c : m_pixels)
		{
			// The channels are saved first because c.r is overwritten before green and blue are
			// computed from it.
			const double r = c.r, g = c.g, b = c.b;
			// The red and green weights add up to more than 1, so bright pixels need the cap.
			// White gives 344.5, 306.8 and 238.9, stored as 255, 255 and 238.
			c.r = static_cast<uint8>(std::min(255.0, 0.393 * r + 0.769 * g + 0.189 * b));
			c.g = static_cast<uint8>(std::min(255.0, 0.349 * r + 0.686 * g + 0.168 * b));
			c.b = static_cast<uint8>(std::min(255.0, 0.272 * r + 0.534 * g + 0.131 * b));
		}
		return *this;
	}

	Image Image::sepiaed() const
	{
		return cloned().sepia();
	}

	Image& Image::posterize(const int32 level)
	{
		if (isEmpty())
		{
			return *this;
		}
		// n is the number of steps between output levels. The lower bound of 2 keeps it at 1 or
		// more, so the division by n below cannot be by zero.
		const double n = std::clamp(level, 2, 256) - 1;
		Table t{};
		for (int32 i = 0; i < 256; ++i)
		{
			// Rounds i to the nearest of the n + 1 levels and scales back to 0..255. With level 3,
			// n is 2, so i = 100 gives floor(0.784 + 0.5) = 1, then 1 / 2 * 255 = 127.5, stored as
			// 127.
			t[size_t(i)] = static_cast<uint8>(std::floor(i / 255.0 * n + 0.5) / n * 255.0);
		}
		ApplyTable(*this, t);
		return *this;
	}

	Image Image::posterized(const int32 level) const
	{
		return cloned().posterize(level);
	}

	Image& Image::brighten(const int32 level)
	{
		if (level == 0)
		{
			return *this;
		}
		for (Color& c : m_pixels)
		{
			c.r = uint8(std::clamp(c.r + level, 0, 255));
			c.g = uint8(std::clamp(c.g + level, 0, 255));
			c.b = uint8(std::clamp(c.b + level, 0, 255));
		}
		return *this;
	}

	Image Image::brightened(const int32 level) const
	{
		return cloned().brighten(level);
	}

	Image& Image::gammaCorrect(const double gamma)
	{
		if (isEmpty())
		{
			return *this;
		}
		Table t{};
		for (int32 i = 0; i < 256; ++i)
		{
			// A gamma above 1 lightens the midtones: with gamma 2, i = 64 gives about 127.8,
			// stored as 127. For positive finite gammas, 0 and 255 map to themselves.
			const double v = std::pow(i / 255.0, 1.0 / gamma) * 255.0;
			// A gamma of 0 or below, or NaN, must not turn into an undefined conversion.
			t[size_t(i)] = (v >= 0.0) ? static_cast<uint8>(std::min(v, 255.0)) : 0;
		}
		ApplyTable(*this, t);
		return *this;
	}

	Image Image::gammaCorrected(const double gamma) const
	{
		return cloned().gammaCorrect(gamma);
	}

	Image& Image::threshold(const uint8 threshold, const InvertColor invertColor)
	{
		const double T = threshold / 255.0;
		const uint8 above = invertColor ? 0 : 255;
		const uint8 below = invertColor ? 255 : 0;
		for (Color& c : m_pixels)
		{
			// These are the grayscale() weights divided by 255, which puts L on the same 0..1
			// scale as T without rounding the luminance to a byte first.
			const double L = 0.001172549019607843 * c.r + 0.0023019607843137255 * c.g + 0.0004470588235294118 * c.b;
			// The comparison is strict, so a pixel exactly at the threshold counts as below.
			c.r = c.g = c.b = (T < L) ? above : below;
		}
		return *this;
	}

	Image Image::thresholded(const uint8 threshold, const InvertColor invertColor) const
	{
		return cloned().threshold(threshold, invertColor);
	}

	Image& Image::threshold_Otsu(const InvertColor invertColor)
	{
		if (isEmpty())
		{
			return *this;
		}
		Guarded(
		    [&]
		    {
			    cv::Mat gray = detail::ImageToGrayMat(*this);
			    // With THRESH_OTSU, OpenCV ignores the 0 passed as threshold and picks one from
			    // the histogram of the gray copy.
			    cv::threshold(gray, gray, 0, 255,
			                  (invertColor ? cv::THRESH_BINARY_INV : cv::THRESH_BINARY) | cv::THRESH_OTSU);
			    detail::GrayMatToImage(gray, *this, false);
		    });
		return *this;
	}

	Image Image::thresholded_Otsu(const InvertColor invertColor) const
	{
		return cloned().threshold_Otsu(invertColor);
	}

	Image& Image::adaptiveThreshold(const AdaptiveThresholdMethod method, int32 blockSize, const double c,
	                                const InvertColor invertColor)
	{
		if (isEmpty())
		{
			return *this;
		}
		// OpenCV accepts only odd block sizes above 1, so 10 becomes 11. A size of 0 becomes 1,
		// which OpenCV rejects; Guarded swallows that error and the image stays as it was.
		if (blockSize % 2 == 0)
		{
			++blockSize;
		}
		Guarded(
		    [&]
		    {
			    cv::Mat gray = detail::ImageToGrayMat(*this);
			    // The enum value is passed on as a number, so the enumerators must equal OpenCV's
			    // own method constants. A pixel counts as above when it exceeds its local mean
			    // minus c.
			    cv::adaptiveThreshold(gray, gray, 255, static_cast<int>(method),
			                          invertColor ? cv::THRESH_BINARY_INV : cv::THRESH_BINARY, blockSize, c);
			    detail::GrayMatToImage(gray, *this, false);
		    });
		return *this;
	}

	Image Image::adaptiveThresholded(const AdaptiveThresholdMethod method, const int32 blockSize, const double c,
	                                 const InvertColor invertColor) const
	{
		return cloned().adaptiveThreshold(method, blockSize, c, invertColor);
	}

	Image& Image::blur(const int32 size, const BorderType borderType)
	{
		return blur(size, size, borderType);
	}

	Image& Image::blur(const int32 x, const int32 y, const BorderType borderType)
	{
		if (isEmpty() || x <= 0 || y <= 0)
		{
			return *this;
		}
		// x and y are radii: 1 and 1 give a 3x3 kernel. The size is therefore odd, and the anchor
		// (-1, -1) is its exact centre. All four channels are filtered, alpha too.
		FilterView(*this, *this,
		           [&](const cv::Mat& in, cv::Mat& out)
		           { cv::blur(in, out, cv::Size(2 * x + 1, 2 * y + 1), cv::Point(-1, -1), MapBorder(borderType)); });
		return *this;
	}

	Image Image::blurred(const int32 size, const BorderType borderType) const
	{
		return blurred(size, size, borderType);
	}

	Image Image::blurred(const int32 x, const int32 y, const BorderType borderType) const
	{
		if (isEmpty() || x <= 0 || y <= 0)
		{
			return *this;
		}
		Image result(width(), height());
		// FilterView swallows OpenCV errors, so this flag is the only sign that result was really
		// filled. It is set after the filter call; when that throws, a copy of the unfiltered
		// image is returned.
		bool ok = false;
		FilterView(*this, result,
		           [&](const cv::Mat& in, cv::Mat& out)
		           {
			           cv::blur(in, out, cv::Size(2 * x + 1, 2 * y + 1), cv::Point(-1, -1), MapBorder(borderType));
			           ok = true;
		           });
		return ok ? result : *this;
	}

	Image& Image::gaussianBlur(const int32 size, const BorderType borderType)
	{
		return gaussianBlur(size, size, borderType);
	}

	Image& Image::gaussianBlur(const int32 x, const int32 y, const BorderType borderType)
	{
		if (isEmpty() || x <= 0 || y <= 0)
		{
			return *this;
		}
		// With both sigmas 0, OpenCV derives the spread from the kernel size, so x and y alone set
		// the strength.
		FilterView(*this, *this,
		           [&](const cv::Mat& in, cv::Mat& out)
		           { cv::GaussianBlur(in, out, cv::Size(2 * x + 1, 2 * y + 1), 0.0, 0.0, MapBorder(borderType)); });
		return *this;
	}

	Image Image::gaussianBlurred(const int32 size, const BorderType borderType) const
	{
		return gaussianBlurred(size, size, borderType);
	}

	Image Image::gaussianBlurred(const int32 x, const int32 y, const BorderType borderType) const
	{
		if (isEmpty() || x <= 0 || y <= 0)
		{
			return *this;
		}
		Image result(width(), height());
		bool ok = false;
		FilterView(*this, result,
		           [&](const cv::Mat& in, cv::Mat& out)
		           {
			           cv::GaussianBlur(in, out, cv::Size(2 * x + 1, 2 * y + 1), 0.0, 0.0, MapBorder(borderType));
			           ok = true;
		           });
		return ok ? result : *this;
	}

	Image& Image::medianBlur(const int32 apertureSize)
	{
		if (isEmpty() || apertureSize <= 0)
		{
			return *this;
		}
		// OpenCV requires an odd aperture, so an even one is raised: 4 becomes 5.
		const int32 aperture = (apertureSize % 2 == 0) ? apertureSize + 1 : apertureSize;
		// The median filter reads its neighbourhood after writing, so it gets its own source copy.
		const Image source = *this;
		FilterView(source, *this, [&](const cv::Mat& in, cv::Mat& out) { cv::medianBlur(in, out, aperture); });
		return *this;
	}

	Image Image::medianBlurred(const int32 apertureSize) const
	{
		return cloned().medianBlur(apertureSize);
	}

	Image& Image::bilateralFilter(const int32 d, const double sigmaColor, const double sigmaSpace,
	                              const BorderType borderType)
	{
		if (isEmpty())
		{
			return *this;
		}
		Guarded(
		    [&]
		    {
			    // OpenCV's bilateral filter takes one or three channels and cannot work in place,
			    // hence the BGR copy and the separate output.
			    const cv::Mat bgr = detail::ImageToBGRMat(*this);
			    cv::Mat out(bgr.size(), bgr.type());
			    cv::bilateralFilter(bgr, out, d, sigmaColor, sigmaSpace, MapBorder(borderType));
			    detail::BGRMatToImage(out, *this, false);
		    });
		return *this;
	}

	Image Image::bilateralFiltered(const int32 d, const double sigmaColor, const double sigmaSpace,
	                               const BorderType borderType) const
	{
		return cloned().bilateralFilter(d, sigmaColor, sigmaSpace, borderType);
	}

	Image& Image::dilate(const int32 iterations)
	{
		if (isEmpty() || iterations <= 0)
		{
			return *this;
		}
		FilterView(*this, *this,
		           [&](const cv::Mat& in, cv::Mat& out)
		           {
			           // The empty kernel stands for a 3x3 square, so bright areas grow by one
			           // pixel per iteration. With the default border value, pixels outside the
			           // image do not affect the maximum.
			           cv::dilate(in, out, cv::Mat(), cv::Point(-1, -1), iterations, cv::BORDER_CONSTANT,
			                      cv::morphologyDefaultBorderValue());
		           });
		return *this;
	}

	Image Image::dilated(const int32 iterations) const
	{
		return cloned().dilate(iterations);
	}

	Image& Image::erode(const int32 iterations)
	{
		if (isEmpty() || iterations <= 0)
		{
			return *this;
		}
		FilterView(*this, *this,
		           [&](const cv::Mat& in, cv::Mat& out)
		           {
			           // Takes the minimum of the same 3x3 square, so dark areas grow instead.
			           cv::erode(in, out, cv::Mat(), cv::Point(-1, -1), iterations, cv::BORDER_CONSTANT,
			                     cv::morphologyDefaultBorderValue());
		           });
		return *this;
	}

	Image Image::eroded(const int32 iterations) const
	{
		return cloned().erode(iterations);
	}

	Image& Image::floodFill(const Point pos, const Color color, const FloodFillConnectivity connectivity,
	                        const int32 lowerDifference, const int32 upperDifference)
	{
		if (isEmpty() || pos.x < 0 || pos.y < 0 || pos.x > width() - 1 || pos.y > height() - 1)
		{
			return *this;
		}
		Guarded(
		    [&]
		    {
			    // cv::floodFill handles one or three channels, not four, so the fill runs on a BGR
			    // copy.
			    cv::Mat bgr = detail::ImageToBGRMat(*this);
			    const double lo = lowerDifference, up = upperDifference;
			    // The scalar is in BGR order, and color.a is not used. FLOODFILL_FIXED_RANGE
			    // compares each pixel with the seed, not with its neighbour, so a fill cannot
			    // creep along a gradient: a seed of 100 with both differences 10 takes 90 to 110
			    // in each channel.
			    cv::floodFill(bgr, cv::Point(pos.x, pos.y), cv::Scalar(color.b, color.g, color.r, 0), nullptr,
			                  cv::Scalar(lo, lo, lo, lo), cv::Scalar(up, up, up, up),
			                  static_cast<int>(connectivity) | cv::FLOODFILL_FIXED_RANGE);
			    detail::BGRMatToImage(bgr, *this, false);
		    });
		return *this;
	}

	Image Image::floodFilled(const Point pos, const Color color, const FloodFillConnectivity connectivity,
	                         const int32 lowerDifference, const int32 upperDifference) const
	{
		return cloned().floodFill(pos, color, connectivity, lowerDifference, upperDifference);
	}

	Image& Image::mosaic(const int32 size)
	{
		return mosaic(size, size);
	}

	Image& Image::mosaic(const int32 w, const int32 h)
	{
		// Either side being 1 or less is enough to skip the work, so mosaic(1, 8) changes nothing.
		if (isEmpty() || w <= 1 || h <= 1)
		{
			return *this;
		}
		const int32 W = width(), H = height();
		for (int32 by = 0; by < H; by += h)
		{
			const int32 bh = std::min(h, H - by);
			for (int32 bx = 0; bx < W; bx += w)
			{
				// Blocks at the right and bottom edges are cut to what is left: a width of 10 with
				// w = 4 gives blocks of 4, 4 and 2. Blocks do not overlap, so averaging in place
				// never reads a pixel already replaced.
				MosaicBlock(*this, bx, by, std::min(w, W - bx), bh);
			}
		}
		return *this;
	}

	Image Image::mosaiced(const int32 size) const
	{
		return mosaiced(size, size);
	}

	Image Image::mosaiced(const int32 w, const int32 h) const
	{
		return cloned().mosaic(w, h);
	}

	Image& Image::spread(const int32 size)
	{
		return spread(size, size);
	}

	Image& Image::spread(const int32 x, const int32 y)
	{
		if (isEmpty() || x <= 0 || y <= 0)
		{
			return *this;
		}
		// The spread needs the unchanged source throughout, so it is built aside and swapped in
		// once complete.
		Image result = Spread(*this, x, y);
		swap(result);
		return *this;
	}

	Image Image::spreaded(const int32 size) const
	{
		return spreaded(size, size);
	}

	Image Image::spreaded(const int32 x, const int32 y) const
	{
		if (isEmpty() || x <= 0 || y <= 0)
		{
			return *this;
		}
		return Spread(*this, x, y);
	}
}
