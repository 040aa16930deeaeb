// Geometry of Image: flips, turns, warps, scaling, cuts, borders and the mipmap chain.
#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

#include "image/ImageMat.hpp"
#include "image/ImageWarp.hpp"
#include "zlv/Image.hpp"
#include "zlv/Mat3x2.hpp"

namespace zlv
{
	namespace
	{
		// Auto has no case and would become Lanczos here; scaled() replaces it with a concrete
		// choice before calling.
		[[nodiscard]] int ToOpenCV(const InterpolationAlgorithm interpolation) noexcept
		{
			switch (interpolation)
			{
				case InterpolationAlgorithm::Nearest:
					return cv::INTER_NEAREST;
				case InterpolationAlgorithm::Linear:
					return cv::INTER_LINEAR;
				case InterpolationAlgorithm::Cubic:
					return cv::INTER_CUBIC;
				case InterpolationAlgorithm::Area:
					return cv::INTER_AREA;
				default:
					return cv::INTER_LANCZOS4;
			}
		}

		// The lower bound of 1 means that scaling to zero or a negative size yields a one-pixel
		// side, not an empty image.
		[[nodiscard]] int32 ClampSide(const int64 side) noexcept
		{
			return static_cast<int32>(std::clamp<int64>(side, 1, Image::MaxSide));
		}

		// Truncates toward zero, saturating where the double is out of the int32 range (or NaN).
		[[nodiscard]] int64 TruncSaturated(const double v) noexcept
		{
			// NaN is the one value unequal to itself, and std::clamp would pass it through to an
			// undefined conversion.
			if (!(v == v))
			{
				return 0;
			}
			// The limits lie inside the int64 range of about 9.2e18, so the cast is defined even
			// for infinities. Callers narrow the result further, for example with ClampSide.
			return static_cast<int64>(std::clamp(v, -4.0e18, 4.0e18));
		}

		// m: _11, _12, _21, _22, _31, _32.
		[[nodiscard]] Image WarpAffine(const Image& src, const float (&m)[6], const Color background)
		{
			if (src.isEmpty())
			{
				return Image{};
			}

			const double w = src.width(), h = src.height();
			const double cx[4] = {0, w, w, 0}, cy[4] = {0, 0, h, h};
			double xs[4], ys[4];
			for (int32 i = 0; i < 4; ++i)
			{
				// Points are row vectors here: x' = x * _11 + y * _21 + _31. The four moved
				// corners determine the size of the output, so the whole warped picture fits.
				xs[i] = cx[i] * m[0] + cy[i] * m[2] + m[4];
				ys[i] = cx[i] * m[1] + cy[i] * m[3] + m[5];
			}
			const detail::WarpBounds b = detail::BoundingRect(xs, ys);
			const int32 outW = detail::WarpSide(b.w), outH = detail::WarpSide(b.h);
			if (outW == 0 || outH == 0)
			{
				return Image{};
			}

			try
			{
				// OpenCV wants one row of coefficients per output coordinate, so m[1] and m[2]
				// change places. Subtracting b.x0 and b.y0 shifts the warped picture to start at
				// the output's origin; without it, parts at negative coordinates would be lost.
				const float affine[6] = {m[0], m[2], static_cast<float>(m[4] - b.x0),
				                         m[1], m[3], static_cast<float>(m[5] - b.y0)};
				// The Mat neither copies nor owns the six floats, so affine must outlive it. The
				// const_cast is there because the constructor takes a non-const pointer;
				// warpAffine only reads the matrix.
				const cv::Mat matrix(2, 3, CV_32F, const_cast<float*>(affine));
				cv::Mat out;
				cv::warpAffine(detail::ImageView(src), out, matrix, cv::Size(outW, outH), cv::INTER_LINEAR,
				               cv::BORDER_CONSTANT, detail::BorderValue(background));
				Image result;
				detail::RGBAMatToImage(out, result);
				return result;
			}
			catch (const std::exception& error)
			{
				if (not detail::IsOpenCVException(error))
				{
					throw;
				}
				// A rejected warp gives an empty image, unlike scaled(), which falls back to a
				// copy of the source.
				return Image{};
			}
		}

		// Nothing is clipped here: the block must already fit inside both images, as clipped() and
		// bordered() arrange.
		void CopyBlock(const Image& src, Image& dst, const int64 srcX, const int64 srcY, const int64 dstX,
		               const int64 dstY, const int64 w, const int64 h) noexcept
		{
			for (int64 y = 0; y < h; ++y)
			{
				std::copy_n(src[size_t(srcY + y)] + srcX, w, dst[size_t(dstY + y)] + dstX);
			}
		}
	}

	Image& Image::flip()
	{
		// Stopping at half the height swaps each pair once. With 5 rows, 0 and 4 then 1 and 3
		// change places, and row 2 stays.
		for (uint32 y = 0; y < m_height / 2; ++y)
		{
			std::swap_ranges((*this)[y], (*this)[y] + m_width, (*this)[m_height - 1 - y]);
		}
		return *this;
	}

	Image Image::flipped() const
	{
		return cloned().flip();
	}

	Image& Image::mirror()
	{
		if (isEmpty())
		{
			return *this;
		}
		for (uint32 y = 0; y < m_height; ++y)
		{
			std::reverse((*this)[y], (*this)[y] + m_width);
		}
		return *this;
	}

	Image Image::mirrored() const
	{
		return cloned().mirror();
	}

	Image& Image::rotate90()
	{
		if (isEmpty())
		{
			return *this;
		}
		// Width and height trade places, so the turn cannot be done within the current rows; a new
		// image is built and swapped in.
		Image result = rotated90();
		swap(result);
		return *this;
	}

	Image Image::rotated90() const
	{
		if (isEmpty())
		{
			return *this;
		}
		Image result(m_height, m_width);
		for (uint32 y = 0; y < m_height; ++y)
		{
			const Color* src = (*this)[y];
			for (uint32 x = 0; x < m_width; ++x)
			{
				// A clockwise turn: source row y becomes column m_height - 1 - y. In a 3x2 image
				// the top-left pixel goes to row 0, column 1, the top right of the 2x3 result.
				result[x][m_height - 1 - y] = src[x];
			}
		}
		return result;
	}

	Image& Image::rotate180()
	{
		// Reversing the whole buffer sends (x, y) to (width - 1 - x, height - 1 - y), which relies
		// on rows being stored one after another without padding.
		std::reverse(m_pixels.begin(), m_pixels.end());
		return *this;
	}

	Image Image::rotated180() const
	{
		return cloned().rotate180();
	}

	Image& Image::rotate270()
	{
		if (isEmpty())
		{
			return *this;
		}
		Image result = rotated270();
		swap(result);
		return *this;
	}

	Image Image::rotated270() const
	{
		if (isEmpty())
		{
			return *this;
		}
		Image result(m_height, m_width);
		for (uint32 y = 0; y < m_height; ++y)
		{
			const Color* src = (*this)[y];
			for (uint32 x = 0; x < m_width; ++x)
			{
				// The counterclockwise turn: source column x becomes row m_width - 1 - x, so the
				// top-left pixel ends at the bottom left.
				result[m_width - 1 - x][y] = src[x];
			}
		}
		return result;
	}

	Image Image::rotated(const double angle, const Color background) const
	{
		const float s = std::sin(static_cast<float>(angle)), c = std::cos(static_cast<float>(angle));
		const float cx = static_cast<float>(width()) * 0.5f, cy = static_cast<float>(height()) * 0.5f;
		// The last two terms keep the centre (cx, cy) in place. The angle is in radians, and with
		// y pointing down a positive one turns clockwise. A 100x50 picture turned by a quarter has
		// corners spanning x 25 to 75 and y -25 to 75, so WarpAffine makes the output larger or
		// smaller than the source as needed.
		const float m[6] = {c, s, -s, c, cx - cx * c + cy * s, cy - s * cx - cy * c};
		return WarpAffine(*this, m, background);
	}

	Image Image::warpAffine(const Mat3x2& mat, const Color background) const
	{
		const float m[6] = {mat._11, mat._12, mat._21, mat._22, mat._31, mat._32};
		return WarpAffine(*this, m, background);
	}

	Image& Image::scale(const int32 w, const int32 h, const InterpolationAlgorithm interpolation)
	{
		if (isEmpty())
		{
			return *this;
		}
		Image result = scaled(w, h, interpolation);
		swap(result);
		return *this;
	}

	Image& Image::scale(const Point size, const InterpolationAlgorithm interpolation)
	{
		return scale(size.x, size.y, interpolation);
	}

	Image& Image::scale(const double scaling, const InterpolationAlgorithm interpolation)
	{
		// Sizes are truncated, not rounded: a width of 101 at 0.5 becomes 50.
		return scale(int32(ClampSide(TruncSaturated(width() * scaling))), ClampSide(TruncSaturated(height() * scaling)),
		             interpolation);
	}

	Image Image::scaled(const int32 w, const int32 h, InterpolationAlgorithm interpolation) const
	{
		if (isEmpty())
		{
			return *this;
		}

		const int32 newW = ClampSide(w), newH = ClampSide(h);
		// An unchanged size returns a plain copy, so no resampling softens the pixels.
		if (newW == width() && newH == height())
		{
			return *this;
		}

		if (interpolation == InterpolationAlgorithm::Auto)
		{
			const bool noShrink = (newW >= width()) && (newH >= height());
			// Lanczos is kept while both sides stay above half their length. From 100x100, 60x60
			// uses Lanczos but 50x50 already uses Area, which averages all covered pixels and so
			// avoids aliasing in strong reductions.
			const bool gentle = (newW > width() / 2) && (newH > height() / 2);
			interpolation = (noShrink || gentle) ? InterpolationAlgorithm::Lanczos : InterpolationAlgorithm::Area;
		}

		Image result(newW, newH);
		try
		{
			// out refers to result's pixels and already has the requested size, so resize writes
			// into result instead of allocating a buffer of its own.
			cv::Mat out = detail::ImageView(result);
			cv::resize(detail::ImageView(*this), out, cv::Size(newW, newH), 0, 0, ToOpenCV(interpolation));
		}
		catch (const std::exception& error)
		{
			if (not detail::IsOpenCVException(error))
			{
				throw;
			}
			return *this;
		}
		return result;
	}

	Image Image::scaled(const Point size, const InterpolationAlgorithm interpolation) const
	{
		return scaled(size.x, size.y, interpolation);
	}

	Image Image::scaled(const double scaling, const InterpolationAlgorithm interpolation) const
	{
		return scaled(ClampSide(TruncSaturated(width() * scaling)), ClampSide(TruncSaturated(height() * scaling)),
		              interpolation);
	}

	Image& Image::fit(const int32 w, const int32 h, const AllowScaleUp allowScaleUp,
	                  const InterpolationAlgorithm interpolation)
	{
		if (isEmpty())
		{
			return *this;
		}
		Image result = fitted(w, h, allowScaleUp, interpolation);
		swap(result);
		return *this;
	}

	Image& Image::fit(const Point size, const AllowScaleUp allowScaleUp, const InterpolationAlgorithm interpolation)
	{
		return fit(size.x, size.y, allowScaleUp, interpolation);
	}

	Image Image::fitted(int32 w, int32 h, const AllowScaleUp allowScaleUp,
	                    const InterpolationAlgorithm interpolation) const
	{
		if (isEmpty())
		{
			return *this;
		}
		// Capping the box at the picture's own size keeps both ratios at 1 or below, so the
		// picture can only shrink.
		if (!allowScaleUp)
		{
			w = std::min(w, width());
			h = std::min(h, height());
		}
		const double rh = double(h) / height();
		const double rw = double(w) / width();
		// The smaller ratio decides, so both sides fit the box. For 400x200 into 100x100, rw =
		// 0.25 and rh = 0.5, giving 100x50. The minimum of 1 keeps very thin pictures from losing
		// a side: 1000x2 would otherwise get a height of 0.
		if (rh > rw)
		{
			return scaled(w, int32(std::max<int64>(1, TruncSaturated(height() * rw))), interpolation);
		}
		return scaled(int32(std::max<int64>(1, std::min<int64>(TruncSaturated(width() * rh), INT32_MAX))), h,
		              interpolation);
	}

	Image Image::fitted(const Point size, const AllowScaleUp allowScaleUp,
	                    const InterpolationAlgorithm interpolation) const
	{
		return fitted(size.x, size.y, allowScaleUp, interpolation);
	}

	Image Image::clipped(const int32 x, const int32 y, const int32 w, const int32 h) const
	{
		if (w < 0 || h < 0 || w > int32(MaxSide) || h > int32(MaxSide))
		{
			return Image{};
		}

		Image result(w, h);
		// The copied area is the overlap of the requested rectangle and the picture. With x = -10
		// and w = 50 on a picture 100 wide, columns 0 to 39 are copied to result column 10 onward.
		// The 64-bit sums keep x + w from overflowing.
		const int64 x0 = std::max<int64>(0, x), y0 = std::max<int64>(0, y);
		const int64 x1 = std::min<int64>(width(), int64(x) + w), y1 = std::min<int64>(height(), int64(y) + h);
		if (x1 > x0 && y1 > y0)
		{
			CopyBlock(*this, result, x0, y0, x0 - x, y0 - y, x1 - x0, y1 - y0);
		}
		return result;
	}

	Image Image::clipped(const Point pos, const int32 w, const int32 h) const
	{
		return clipped(pos.x, pos.y, w, h);
	}

	Image Image::clipped(const int32 x, const int32 y, const Point size) const
	{
		return clipped(x, y, size.x, size.y);
	}

	Image Image::clipped(const Point pos, const Point size) const
	{
		return clipped(pos.x, pos.y, size.x, size.y);
	}

	Image Image::squareClipped() const
	{
		const int32 s = std::min(width(), height());
		// An odd surplus leaves the extra pixel on the right or bottom: 100x61 starts at column 19
		// and leaves 20 on the right.
		return clipped((width() - s) / 2, (height() - s) / 2, s, s);
	}

	Image& Image::border(const int32 thickness, const Color color)
	{
		return border(thickness, thickness, thickness, thickness, color);
	}

	Image& Image::border(const int32 top, const int32 right, const int32 bottom, const int32 left, const Color color)
	{
		if (isEmpty() || (top <= 0 && right <= 0 && bottom <= 0 && left <= 0))
		{
			return *this;
		}
		Image result = bordered(top, right, bottom, left, color);
		if (!result.isEmpty())
		{
			swap(result);
		}
		return *this;
	}

	Image Image::bordered(const int32 thickness, const Color color) const
	{
		if (thickness <= 0)
		{
			return *this;
		}
		return bordered(thickness, thickness, thickness, thickness, color);
	}

	Image Image::bordered(int32 top, int32 right, int32 bottom, int32 left, const Color color) const
	{
		if (isEmpty() || (top <= 0 && right <= 0 && bottom <= 0 && left <= 0))
		{
			return *this;
		}
		// A negative thickness counts as zero, so it never crops the picture.
		top = std::max(top, 0);
		right = std::max(right, 0);
		bottom = std::max(bottom, 0);
		left = std::max(left, 0);

		const int64 newW = int64(left) + width() + right, newH = int64(top) + height() + bottom;
		if (newW > int64(MaxSide) || newH > int64(MaxSide))
		{
			// Too large to hold the picture: leave it as it was rather than lose it.
			return *this;
		}

		// The whole result is filled with the border colour first, and the picture is then copied
		// over it at (left, top).
		Image result(size_t(newW), size_t(newH), color);
		CopyBlock(*this, result, 0, 0, left, top, width(), height());
		return result;
	}

	namespace ImageProcessing
	{
		Array<Image> GenerateMips(const Image& src)
		{
			return GenerateMips(src, SIZE_MAX);
		}

		Array<Image> GenerateMips(const Image& src, const size_t maxLevels)
		{
			size_t n = 0;
			// Counts the levels below src, which is not part of the chain. It stops as soon as one
			// side reaches 1: 64x64 gives 6 levels, while 8x2 gives only 4x1.
			for (int32 w = src.width(), h = src.height(); w > 1 && h > 1; ++n)
			{
				w = std::max(1, w / 2);
				h = std::max(1, h / 2);
			}
			if (src.isEmpty())
			{
				n = 0;
			}
			n = std::min(n, maxLevels);

			Array<Image> levels;
			levels.reserve(n);
			for (size_t i = 0; i < n; ++i)
			{
				// Each level is made from the one before it, not from src. The new image is
				// complete before push_back runs, so the reference from back() is no longer needed
				// when the array changes.
				levels.push_back(GenerateMip(i == 0 ? src : levels.back()));
			}
			return levels;
		}

		Image GenerateMip(const Image& src)
		{
			if (src.isEmpty())
			{
				return Image{};
			}

			const int32 w = src.width(), h = src.height();
			const int32 nw = std::max(1, w / 2), nh = std::max(1, h / 2);
			if (nw <= 4 && nh <= 4)
			{
				return src.scaled(nw, nh, InterpolationAlgorithm::Area);
			}

			Image result(nw, nh);
			// The steps stretch the output grid so that its first and last samples fall on the
			// first and last source pixels: 16 columns to 8 gives 15 / 7, and j = 7 lands on 15.
			// The inner maximum avoids dividing by zero when a side of the result is 1; the first
			// row or column is then used.
			const float stepY = float(h - 1) / float(std::max(1, nh - 1));
			const float stepX = float(w - 1) / float(std::max(1, nw - 1));
			for (int32 i = 0; i < nh; ++i)
			{
				const float sy = stepY * float(i);
				const int32 y0 = int32(sy);
				// On the last row y0 + 1 would be past the image, so the row is used twice.
				const int32 y1 = std::min(h - 1, y0 + 1);
				const float fy = sy - float(y0);
				const Color* row0 = src[size_t(y0)];
				const Color* row1 = src[size_t(y1)];
				Color* out = result[size_t(i)];
				for (int32 j = 0; j < nw; ++j)
				{
					const float sx = stepX * float(j);
					const int32 x0 = int32(sx);
					const int32 x1 = std::min(w - 1, x0 + 1);
					const float fx = sx - float(x0);
					const auto mix = [&](const uint8 p00, const uint8 p10, const uint8 p01, const uint8 p11)
					{
						// Blends horizontally in both rows by fx, then vertically by fy. In the
						// parameter names the first digit is the x offset and the second the y
						// offset, which is why the right neighbour b comes before the lower one c
						// in the calls.
						const float v =
						    (p01 * (1.0f - fx) + p11 * fx) * fy + (p00 * (1.0f - fx) + p10 * fx) * (1.0f - fy);
						// Float rounding could push a blend of full values slightly above 255, so
						// it is capped before the truncating cast.
						return static_cast<uint8>(std::min(v, 255.0f));
					};
					const Color a = row0[x0], b = row0[x1], c = row1[x0], d = row1[x1];
					out[j] = Color(mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
					               mix(a.a, b.a, c.a, d.a));
				}
			}
			return result;
		}
	}
}
