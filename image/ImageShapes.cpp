// The Image members that take shapes: cutting out a Rect and warping onto a Quad.
#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

#include "image/ImageMat.hpp"
#include "image/ImageWarp.hpp"
#include "zlv/Image.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"

namespace zlv
{
	Image Image::warpPerspective(const Quad& quad, const Color background) const
	{
		if (isEmpty())
		{
			return Image{};
		}

		const double xs[4] = {quad.p0.x, quad.p1.x, quad.p2.x, quad.p3.x};
		const double ys[4] = {quad.p0.y, quad.p1.y, quad.p2.y, quad.p3.y};
		const detail::WarpBounds b = detail::BoundingRect(xs, ys);
		const int32 outW = detail::WarpSide(b.w), outH = detail::WarpSide(b.h);
		// WarpSide gives 0 for a side that is empty, not a number or above MaxSide, so OpenCV is
		// not asked for such an output.
		if (outW == 0 || outH == 0)
		{
			return Image{};
		}

		const float w = static_cast<float>(width()), h = static_cast<float>(height());
		// Listed in the order p0 to p3, so p0 receives the top-left corner, p1 the top-right, p2
		// the bottom-right and p3 the bottom-left.
		const cv::Point2f src[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
		cv::Point2f dst[4];
		for (int32 i = 0; i < 4; ++i)
		{
			// The output covers just the quad's bounding box, so its origin is subtracted: with x0
			// = 30, a corner at x = 50 lands at 20.
			dst[i] = cv::Point2f(static_cast<float>(xs[i] - b.x0), static_cast<float>(ys[i] - b.y0));
		}

		try
		{
			const cv::Mat matrix = cv::getPerspectiveTransform(src, dst, cv::DECOMP_LU);
			cv::Mat out;
			cv::warpPerspective(detail::ImageView(*this), out, matrix, cv::Size(outW, outH), cv::INTER_LINEAR,
			                    cv::BORDER_CONSTANT, detail::BorderValue(background));
			Image result;
			detail::RGBAMatToImage(out, result);
			return result;
		}
		catch (const std::exception& error)
		{
			// Only OpenCV's own errors become an empty image; others pass on to the caller.
			if (not detail::IsOpenCVException(error))
			{
				throw;
			}
			return Image{};
		}
	}

	Image Image::clipped(const Rect& rect) const
	{
		return clipped(rect.x, rect.y, rect.w, rect.h);
	}

}
