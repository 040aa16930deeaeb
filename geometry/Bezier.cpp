/*
 * Samples quadratic and cubic Bezier curves into polylines and works out the bounding rectangle of
 * the quadratic one. Both curve types go through one template that needs nothing but getPos() from
 * the curve; the overloads without a range cover the parameter from 0 to 1.
 */
#include <limits>
#include <stdexcept>
#include "zlv/Bezier2.hpp"
#include "zlv/Bezier3.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Rect.hpp"

namespace zlv
{
	namespace
	{
		// quality + 1 samples from start to end, the last one at end up to rounding.
		template <class Curve>
		[[nodiscard]] LineString Flatten(const Curve& curve, const double start, const double end, int32 quality)
		{
			// Zero and negative values are raised too, so the division below never meets zero.
			if (quality < 2)
			{
				quality = 2;
			}
			if (quality == std::numeric_limits<int32>::max())
			{
				// One more point than the quality does not fit the point count.
				throw std::length_error("getLineString() point count out of range");
			}
			const double span = end - start;
			LineString points;
			points.reserve(static_cast<size_t>(quality) + 1);
			for (int32 k = 0; k <= quality; ++k)
			{
				// Each parameter is computed afresh from start, so rounding does not build up:
				// from 0.5 to 1 at quality 4, k = 1 gives 0.5 + 0.5 / 4 = 0.625.
				points.push_back(curve.getPos(start + k * span / quality));
			}
			return points;
		}
	}

	LineString Bezier2::getLineString(const int32 quality) const
	{
		return Flatten(*this, 0.0, 1.0, quality);
	}

	LineString Bezier2::getLineString(const double start, const double end, const int32 quality) const
	{
		return Flatten(*this, start, end, quality);
	}

	RectF Bezier2::boundingRect() const noexcept
	{
		const auto [minX, maxX] = detail::QuadraticAxisBounds(p0.x, p1.x, p2.x);
		const auto [minY, maxY] = detail::QuadraticAxisBounds(p0.y, p1.y, p2.y);
		return RectF{minX, minY, maxX - minX, maxY - minY};
	}

	LineString Bezier3::getLineString(const int32 quality) const
	{
		return Flatten(*this, 0.0, 1.0, quality);
	}

	LineString Bezier3::getLineString(const double start, const double end, const int32 quality) const
	{
		return Flatten(*this, start, end, quality);
	}
}
