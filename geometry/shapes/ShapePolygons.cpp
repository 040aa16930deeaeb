// The shapes as triangulated polygons. Every builder knows its triangulation (a fan or a strip), so it hands
// the polygon ready indices and skips validation; only Rect::rounded builds a general ring.
#include <algorithm>
#include <cmath>
#include "geometry/shapes/OutlineScaling.hpp"
#include "zlv/Color.hpp"
#include "zlv/PointVector.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Ellipse.hpp"
#include "zlv/Geometry2D.hpp"
#include "zlv/Math.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Triangle.hpp"

namespace zlv
{
	namespace
	{
		// One pointer for the whole program, set and read without a lock. While it is null the
		// scaling is 1.
		detail::OutlineScalingSource g_outlineScaling = nullptr;
	}

	void detail::SetOutlineScalingSource(const OutlineScalingSource source) noexcept
	{
		g_outlineScaling = source;
	}

	float detail::CurrentOutlineScaling()
	{
		// Without an engine there is no transform: the outline is drawn at its own size.
		return (g_outlineScaling ? g_outlineScaling() : 1.0f);
	}

	namespace
	{
		// The triangles (0, k - 1, k) for k = 2 ... count - 1.
		[[nodiscard]] Array<TriangleIndex> Fan(const size_t count)
		{
			// The fan fits rings in which vertex 0 sees each edge, such as convex ones. The casts
			// to uint16 need a count that the indices can address, so callers with a free point
			// count check it first.
			Array<TriangleIndex> indices;
			if (count < 3)
			{
				return indices;
			}
			indices.reserve(count - 2);
			for (size_t k = 2; k < count; ++k)
			{
				indices.push_back({0, static_cast<uint16>(k - 1), static_cast<uint16>(k)});
			}
			return indices;
		}

		// A quality is a point count: one the 16-bit indices cannot address is refused before anything is
		// allocated for it.
		[[nodiscard]] constexpr bool TooManyPoints(const uint64 count) noexcept
		{
			return count > Polygon::MaxVertexCount;
		}

		[[nodiscard]] Polygon RectPolygon(const double x, const double y, const double w, const double h)
		{
			// Written as a negated comparison so that NaN sizes give an empty polygon too, along
			// with zero and negative ones.
			if (not(w > 0) || not(h > 0))
			{
				return {};
			}
			Array<Vec2> ring{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
			return Polygon{ring, Array<TriangleIndex>{{0, 1, 3}, {3, 1, 2}}, RectF{x, y, w, h}, SkipValidation::Yes};
		}

		[[nodiscard]] Polygon RoundedRect(const RectF& rect, double tl, double tr, double br, double bl)
		{
			tl = std::max(tl, 0.0);
			tr = std::max(tr, 0.0);
			br = std::max(br, 0.0);
			bl = std::max(bl, 0.0);
			// All four radii shrink by the same factor, which keeps their proportions. Factors are
			// below 1, so a side that already fits still fits after a later step. For w = 100, h =
			// 40 and four radii of 30 the top fits, the right side needs 60 and scales by 2/3, and
			// the radii become 20, which suits the other sides as well.
			const auto scaleAll = [&](const double f) {
				tl *= f;
				tr *= f;
				br *= f;
				bl *= f;
			};
			const double x = rect.x, y = rect.y, w = rect.w, h = rect.h;
			if (w < tl + tr)
			{
				scaleAll(w / (tl + tr));
			}
			if (h < tr + br)
			{
				scaleAll(h / (tr + br));
			}
			if (w < br + bl)
			{
				scaleAll(w / (br + bl));
			}
			if (h < tl + bl)
			{
				scaleAll(h / (tl + bl));
			}

			struct Corner
			{
				Vec2 centre;
				Vec2 point;
				double radius;
				double startAngle;
			};
			// Clockwise from the top left. Each arc starts at its clock angle and covers a quarter
			// turn, so the top left one runs from 9 to 12 o'clock and ends where the top edge
			// begins.
			const Corner corners[4] = {
			    {{x + tl, y + tl}, {x, y}, tl, 3 * Math::HalfPi},
			    {{x + w - tr, y + tr}, {x + w, y}, tr, 0.0},
			    {{x + w - br, y + h - br}, {x + w, y + h}, br, Math::HalfPi},
			    {{x + bl, y + h - bl}, {x, y + h}, bl, Math::Pi},
			};

			const double scaling = detail::CurrentOutlineScaling();
			Array<Vec2> points;
			for (const Corner& corner : corners)
			{
				// A square corner is a single point; the arc loop would produce the same point
				// several times.
				if (corner.radius == 0)
				{
					points.push_back(corner.point);
					continue;
				}
				const int32 n = CornerSegmentCount(scaling * corner.radius);
				for (int32 k = 0; k < n; ++k)
				{
					const double theta = corner.startAngle + k * Math::HalfPi / (n - 1);
					points.emplace_back(corner.centre.x + corner.radius * std::sin(theta),
					                    corner.centre.y - corner.radius * std::cos(theta));
				}
			}

			// Corners that meet leave points that are nearly the same.
			constexpr double Epsilon = 0.001;
			Array<Vec2> ring;
			ring.reserve(points.size());
			for (const Vec2& p : points)
			{
				// Epsilon is compared with a squared distance, so points closer than about 0.03
				// units are merged with the last one kept.
				if (ring.empty() || ring.back().distanceFromSq(p) >= Epsilon)
				{
					ring.push_back(p);
				}
			}
			// The ring closes by itself, so its last point must not repeat the first. The size
			// test leaves at least three points.
			if (ring.size() >= 4 && ring.back().distanceFromSq(ring.front()) < Epsilon)
			{
				ring.pop_back();
			}
			return Polygon{ring};
		}

		// The arc points of pies and ring sectors, from startAngle + angle back to startAngle, in single
		// precision.
		struct ArcSetup
		{
			float angle;
			int32 n;
		};
		// Limits the angle to one full turn either way and picks the point count from the radius
		// scaled by quality, where 24 leaves the radius as it is. ArcPoint divides by n - 1, so it
		// relies on n being at least 2.
		[[nodiscard]] ArcSetup SetUpArc(const double radius, const double angle, const uint32 quality)
		{
			const float a = std::clamp(static_cast<float>(angle), -Math::TwoPiF, Math::TwoPiF);
			const int32 n = ArcSegmentCount(radius * std::max<uint32>(quality, 3) / 24.0, a);
			return {a, n};
		}
		[[nodiscard]] Vec2 ArcPoint(const Circle& circle, const double radius, const double startAngle,
		                            const ArcSetup& arc, const int32 k)
		{
			// With startAngle 0, a quarter turn and n = 3, k = 0, 1, 2 give a quarter, an eighth
			// and 0, clockwise from 12 o'clock.
			const float phi = static_cast<float>(startAngle) + arc.angle - k * arc.angle / (arc.n - 1);
			const auto [s, c] = QuickTrig::SinCos(phi);
			return {circle.x + radius * s, circle.y - radius * c};
		}
	}

	Polygon Rect::asPolygon() const
	{
		return RectPolygon(x, y, w, h);
	}
	Polygon RectF::asPolygon() const
	{
		return RectPolygon(x, y, w, h);
	}
	Polygon Rect::rounded(const double tl, const double tr, const double br, const double bl) const
	{
		return RoundedRect(RectF{*this}, tl, tr, br, bl);
	}
	Polygon RectF::rounded(const double tl, const double tr, const double br, const double bl) const
	{
		return RoundedRect(*this, tl, tr, br, bl);
	}

	Polygon RoundRect::asPolygon(const uint32 quality) const
	{
		if (not(std::min({w / 2, h / 2, r}) > 0))
		{
			return {};
		}
		Array<Vec2> ring = RoundRectOutline(*this, 0.0, std::max(quality, 3u) / 24.0);
		Array<TriangleIndex> indices = Fan(ring.size());
		// At distance 0 the outline touches the four sides of the rectangle, so rect itself is the
		// bounding box. The ring is convex and has at most 4 * 64 points, which suits both the fan
		// and its 16-bit indices.
		return Polygon{ring, std::move(indices), rect, SkipValidation::Yes};
	}

	Polygon Circle::asPolygon(const uint32 quality) const
	{
		const uint32 n = std::max(quality, 3u);
		if (r == 0 || TooManyPoints(n))
		{
			return {};
		}
		Array<Vec2> points;
		points.reserve(n);
		for (uint32 k = 0; k < n; ++k)
		{
			// Starts at 12 o'clock and runs clockwise: n = 4 gives the top, right, bottom and left
			// points.
			const auto [s, c] = QuickTrig::SinCos(k * Math::TwoPi / n);
			points.emplace_back(x + r * s, y - r * c);
		}
		// Measured from the points, because a polygon with few vertices does not fill the box of
		// the circle.
		const RectF bounds = ShapeQuery::BoundingRect(points);
		return Polygon{points, Fan(n), bounds, SkipValidation::Yes};
	}

	Polygon Circle::pieAsPolygon(const double startAngle, const double angle, const uint32 quality) const
	{
		if (r == 0 || angle == 0)
		{
			return {};
		}
		const ArcSetup arc = SetUpArc(r, angle, quality);
		Array<Vec2> points;
		points.reserve(static_cast<size_t>(arc.n) + 1);
		// The centre must be vertex 0, since the fan joins each arc edge to that vertex. This also
		// holds for pies wider than half a turn, which are not convex.
		points.push_back(center);
		for (int32 k = 0; k < arc.n; ++k)
		{
			points.push_back(ArcPoint(*this, r, startAngle, arc, k));
		}
		const RectF bounds = ShapeQuery::BoundingRect(points);
		return Polygon{points, Fan(points.size()), bounds, SkipValidation::Yes};
	}

	Polygon Circle::arcAsPolygon(const double startAngle, const double angle, const double innerThickness,
	                             const double outerThickness, const uint32 quality) const
	{
		if (r == 0 || angle == 0)
		{
			return {};
		}
		// The point count comes from r and serves both arcs, so each outer point has an inner
		// partner at the same angle.
		const ArcSetup arc = SetUpArc(r, angle, quality);
		const size_t n = static_cast<size_t>(arc.n);
		const double ro = r + outerThickness;
		const double ri = r - innerThickness;
		// The outer arc from the end angle back to the start, then the inner arc from the start to the end.
		Array<Vec2> points(2 * n);
		for (size_t k = 0; k < n; ++k)
		{
			points[k] = ArcPoint(*this, ro, startAngle, arc, static_cast<int32>(k));
			// The inner arc is filled from the back, so that the array forms one ring and outer
			// point k faces inner point 2 * n - 1 - k.
			points[2 * n - 1 - k] = ArcPoint(*this, ri, startAngle, arc, static_cast<int32>(k));
		}
		Array<TriangleIndex> indices;
		indices.reserve(2 * (n - 1));
		for (size_t k = 0; k + 1 < n; ++k)
		{
			const auto i = [](const size_t v) { return static_cast<uint16>(v); };
			// Two triangles fill the cell between neighbouring pairs. With n = 3 the outer points
			// are 0 to 2 and the inner ones 3 to 5, and k = 0 gives (0, 1, 5) and (5, 1, 4).
			indices.push_back({i(k), i(k + 1), i(2 * n - 1 - k)});
			indices.push_back({i(2 * n - 1 - k), i(k + 1), i(2 * n - 2 - k)});
		}
		const RectF bounds = ShapeQuery::BoundingRect(points);
		return Polygon{points, std::move(indices), bounds, SkipValidation::Yes};
	}

	Polygon Ellipse::asPolygon(const uint32 quality) const
	{
		const uint32 n = std::max(quality, 3u);
		if (a == 0 || b == 0 || TooManyPoints(n))
		{
			return {};
		}
		Array<Vec2> points;
		points.reserve(n);
		double left = x, right = x, bottom = y;
		for (uint32 k = 0; k < n; ++k)
		{
			// Starts at 3 o'clock, unlike the circle, so the first vertex already reaches the
			// right edge of the bounds.
			const auto [s, c] = QuickTrig::SinCos(k * (Math::TwoPi / n));
			const Vec2 p{x + c * a, y + s * b};
			left = std::min(left, p.x);
			right = std::max(right, p.x);
			bottom = std::max(bottom, p.y);
			points.push_back(p);
		}
		// The top edge is the ellipse's own, even where no vertex reaches it (odd counts).
		const double top = y - b;
		return Polygon{points, Fan(n), RectF{left, top, right - left, bottom - top}, SkipValidation::Yes};
	}

	Polygon Triangle::asPolygon() const
	{
		return Polygon{Array<Vec2>{p0, p1, p2}, Array<TriangleIndex>{{0, 1, 2}}, boundingRect(), SkipValidation::Yes};
	}

	Polygon Quad::asPolygon() const
	{
		// Split along the diagonal from p1 to p3, with the same index pattern as RectPolygon.
		return Polygon{Array<Vec2>{p0, p1, p2, p3}, Array<TriangleIndex>{{0, 1, 3}, {3, 1, 2}}, boundingRect(),
		               SkipValidation::Yes};
	}
}
