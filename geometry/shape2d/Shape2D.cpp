// The factories of the ready-triangulated shapes: vertices in outline order and fixed index patterns.
#include "zlv/Shape2D.hpp"
#include <cmath>
#include "zlv/Line.hpp"
#include "zlv/Math.hpp"
#include "zlv/MathConstants.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/Rect.hpp"

namespace zlv
{
	namespace
	{
		// 16-bit triangle indices address at most this many vertices.
		constexpr uint64 MaxVertices = 65536;

		// Narrows without a check, so factories whose vertex count depends on the caller must
		// reject counts above MaxVertices first.
		[[nodiscard]] TriangleIndex T(const size_t a, const size_t b, const size_t c) noexcept
		{
			return TriangleIndex{static_cast<uint16>(a), static_cast<uint16>(b), static_cast<uint16>(c)};
		}

		[[nodiscard]] Float2 F(const double x, const double y) noexcept
		{
			return Float2{static_cast<float>(x), static_cast<float>(y)};
		}

		// Rotation by (s, c) in single precision, then the move to the centre.
		[[nodiscard]] Float2 Place(const Float2 local, const float s, const float c, const Vec2& center) noexcept
		{
			return Float2{local.x * c - local.y * s + static_cast<float>(center.x),
			              local.x * s + local.y * c + static_cast<float>(center.y)};
		}

		// Joins vertex 0 to each edge that does not touch it: five vertices give (0,1,2), (0,2,3),
		// (0,3,4). This fits only outlines that vertex 0 can see in full, such as convex ones.
		// Fewer than three vertices give no triangles, and the test also stops count - 2 from
		// wrapping.
		[[nodiscard]] Array<TriangleIndex> Fan(const size_t count)
		{
			Array<TriangleIndex> indices;
			if (count >= 3)
			{
				indices.reserve(count - 2);
				for (size_t i = 1; i + 1 < count; ++i)
				{
					indices.push_back(T(0, i, i + 1));
				}
			}
			return indices;
		}
	}

	// Builds seven vertices: three along one side, the tip at index 3, then three back along the
	// other. headSize.y is the length of the head, and headSize.x is how much wider than the shaft
	// it is in total.
	Shape2D Shape2D::Arrow(const Vec2& from, const Vec2& to, const double width, const Vec2& headSize)
	{
		const double D = from.distanceFrom(to);
		// Written as not(x > 0) so that NaN is rejected along with zero and negatives; a zero D
		// would also break the division that gives dir.
		if ((not(D > 0)) or (not(width > 0)) or (not(headSize.x > 0)) or (not(headSize.y > 0)))
		{
			return {};
		}
		// An arrow shorter than its head shrinks the head in both directions: D = 10 with a 20 by
		// 20 head gives m = 0.5, so L and H are 10 and the neck falls on from.
		const double m = std::min(D, headSize.y) / headSize.y;
		const double L = headSize.y * m, H = headSize.x * m;
		const Vec2 dir = (to - from) / D;
		const Vec2 n{dir.y, -dir.x};
		const Vec2 neck = to - dir * L;
		const double w = width / 2, h = (width + H) / 2;
		Array<Float2> v{F((from + n * w).x, (from + n * w).y),   F((neck + n * w).x, (neck + n * w).y),
		                F((neck + n * h).x, (neck + n * h).y),   F(to.x, to.y),
		                F((neck - n * h).x, (neck - n * h).y),   F((neck - n * w).x, (neck - n * w).y),
		                F((from - n * w).x, (from - n * w).y)};
		// The first two triangles form the shaft and the last one the head.
		return Shape2D{std::move(v), {T(1, 5, 0), T(0, 5, 6), T(3, 4, 2)}};
	}

	Shape2D Shape2D::Arrow(const Line& line, const double width, const Vec2& headSize)
	{
		return Arrow(line.begin, line.end, width, headSize);
	}

	Shape2D Shape2D::DoubleHeadedArrow(const Vec2& from, const Vec2& to, const double width, const Vec2& headSize)
	{
		const double D = from.distanceFrom(to);
		if ((not(D > 0)) or (not(width > 0)) or (not(headSize.x > 0)) or (not(headSize.y > 0)))
		{
			return {};
		}
		// The two heads share the length, so they shrink once D is below twice headSize.y: D = 20
		// with headSize.y = 20 gives m = 0.5 and L = 10, and both necks meet at the midpoint.
		const double m = std::min(D, 2 * headSize.y) / (2 * headSize.y);
		const double L = headSize.y * m, H = headSize.x * m;
		const Vec2 dir = (to - from) / D;
		const Vec2 n{dir.y, -dir.x};
		const Vec2 rear = from + dir * L, front = to - dir * L;
		const double w = width / 2, h = (width + H) / 2;
		const auto f = [](const Vec2 p) { return F(p.x, p.y); };
		// The outline runs along one side of the shaft to the tip at index 3, then back along the
		// other side to the tip at index 8.
		Array<Float2> v{f(rear + n * w), f(front + n * w), f(front + n * h), f(to),   f(front - n * h),
		                f(front - n * w), f(rear - n * w), f(rear - n * h),  f(from), f(rear + n * h)};
		return Shape2D{std::move(v), {T(8, 9, 7), T(0, 1, 6), T(6, 1, 5), T(3, 4, 2)}};
	}

	Shape2D Shape2D::DoubleHeadedArrow(const Line& line, const double width, const Vec2& headSize)
	{
		return DoubleHeadedArrow(line.begin, line.end, width, headSize);
	}

	Shape2D Shape2D::Cross(const double r, const double width, const Vec2& center, const double angle)
	{
		return Plus(r, width, center, angle + Math::QuarterPi);
	}

	// r reaches from the centre to the end of an arm, and width is the full thickness of an arm.
	Shape2D Shape2D::Plus(const double r, const double width, const Vec2& center, const double angle)
	{
		if ((not(r > 0)) or (not(width > 0)))
		{
			return {};
		}
		const float R = static_cast<float>(r), w = static_cast<float>(width / 2);
		const float s = std::sin(static_cast<float>(angle)), c = std::cos(static_cast<float>(angle));
		const Float2 local[12] = {{R, w},   {w, w},   {w, R},   {-w, R},  {-w, w},  {-R, w},
		                          {-R, -w}, {-w, -w}, {-w, -R}, {w, -R},  {w, -w},  {R, -w}};
		Array<Float2> v;
		v.reserve(12);
		for (const Float2& p : local)
		{
			v.push_back(Place(p, s, c, center));
		}
		// Indices 1, 4, 7 and 10 are the inner corners. One bar spans the full horizontal width,
		// and the two vertical arms start at its edges, so no triangles overlap.
		return Shape2D{std::move(v), {T(6, 11, 5), T(5, 11, 0), T(8, 9, 7), T(7, 9, 10), T(4, 1, 3), T(3, 1, 2)}};
	}

	// Traces the left half from the bottom tip to the notch, mirrors it, then shifts, rotates and
	// moves the result into place.
	Shape2D Shape2D::Heart(const double r, const Vec2& center, const double angle)
	{
		if (not(r > 0))
		{
			return {};
		}
		const float t = static_cast<float>(r) * 1.1213203f;
		// The limit of 50 is applied before the conversion, so a huge radius cannot overflow the
		// integer. With r = 100, steps is 7, v is 22, N is 34 and B is 15; from r = 700 upwards N
		// stays at 120.
		const int64 steps = static_cast<int64>(std::floor(std::min(r / 14.0, 50.0)));
		const int64 v = std::min<int64>(2 * steps, 100) + 8;
		const int64 N = v + 12;
		const int64 B = N / 2 - 2;
		const double C = Math::TwoPi / static_cast<double>(N + 2 * (v / 20) - 4);
		Array<Float2> local;
		local.reserve(static_cast<size_t>(N));
		local.push_back(Float2{0, 0});
		local.push_back(Float2{-0.64700276f * t, -0.6363961f * t});
		for (int64 i = 0; i < B; ++i)
		{
			const double phi = 4.101524 + static_cast<double>(i) * C;
			const auto [s, c] = QuickTrig::SinCos(phi);
			// phi is measured clockwise from straight up, so the points climb the left lobe and
			// pass over its top towards the notch.
			local.push_back(Float2{-0.35355338f * t + (t / 2) * s, -1.0606602f * t - (t / 2) * c});
		}
		local.push_back(Float2{0, -1.4142135f * t});
		// Walks the left side backwards to keep outline order. The tip and the notch lie on the
		// axis and are not repeated, so the total is 2 + B + 1 + (B + 1) = N, or 34 when B is 15.
		for (int64 k = B + 1; k >= 1; --k)
		{
			const Float2 p = local[static_cast<size_t>(k)];
			local.push_back(Float2{-p.x, p.y});
		}
		const auto [s, c] = QuickTrig::SinCos(angle);
		// Shifting before the rotation puts the bottom tip at distance r from center, and the
		// angle then turns the heart about center.
		const float down = static_cast<float>(r);
		Array<Float2> vertices;
		vertices.reserve(local.size());
		for (const Float2& p : local)
		{
			vertices.push_back(Place(Float2{p.x, p.y + down}, s, c, center));
		}
		Array<TriangleIndex> indices;
		for (size_t i = 1; i + 1 < vertices.size(); ++i)
		{
			indices.push_back(T(0, i, i + 1));
		}
		return Shape2D{std::move(vertices), std::move(indices)};
	}

	// At angle 0 the first vertex is straight above the centre and the rest follow clockwise with
	// y pointing down.
	Shape2D Shape2D::Ngon(const uint32 n, const double r, const Vec2& center, const double angle)
	{
		if ((n < 3) or (not(r > 0)) or (n > MaxVertices))
		{
			return {};
		}
		Array<Float2> v;
		v.reserve(n);
		for (uint32 i = 0; i < n; ++i)
		{
			const double theta = i * Math::TwoPi / n + angle;
			v.push_back(F(center.x + r * std::sin(theta), center.y - r * std::cos(theta)));
		}
		Array<TriangleIndex> indices = Fan(n);
		return Shape2D{std::move(v), std::move(indices)};
	}

	Shape2D Shape2D::Pentagon(const double r, const Vec2& center, const double angle) { return Ngon(5, r, center, angle); }

	Shape2D Shape2D::Hexagon(const double r, const Vec2& center, const double angle) { return Ngon(6, r, center, angle); }

	// Even indices lie on rOuter and odd ones on rInner. One triangle per tip plus a fan over the
	// inner points makes 2n - 2 triangles.
	Shape2D Shape2D::NStar(const uint32 n, const double rOuter, const double rInner, const Vec2& center,
	                       const double angle)
	{
		// The count is widened before doubling so that a large n cannot wrap past the limit.
		if ((n <= 1) or (2 * static_cast<uint64>(n) > MaxVertices))
		{
			return {};
		}
		const size_t count = 2 * static_cast<size_t>(n);
		Array<Float2> v;
		v.reserve(count);
		for (size_t i = 0; i < count; ++i)
		{
			const double R = (i % 2 == 0) ? rOuter : rInner;
			const auto [s, c] = QuickTrig::SinCos(static_cast<double>(i) * Math::Pi / n + angle);
			v.push_back(F(center.x + R * s, center.y - R * c));
		}
		Array<TriangleIndex> indices;
		indices.reserve(count - 2);
		for (size_t k = 0; k < n; ++k)
		{
			// The modulo closes the ring: with n = 5 the last tip is (9,0,1).
			indices.push_back(T(2 * k + 1, (2 * k + 2) % count, (2 * k + 3) % count));
		}
		// Fans the inner polygon from vertex 1: n = 5 gives (1,3,5), (1,5,7), (1,7,9). Writing the
		// test as j + 3 <= n avoids unsigned wrap for n = 2, where the two tips already share an
		// edge and no fan is needed.
		for (size_t j = 0; j + 3 <= n; ++j)
		{
			indices.push_back(T(1, 2 * j + 3, 2 * j + 5));
		}
		return Shape2D{std::move(v), std::move(indices)};
	}

	Shape2D Shape2D::Star(const double r, const Vec2& center, const double angle)
	{
		return NStar(5, r, r * 0.38196601125010515, center, angle);
	}

	// Picks the side that faces the target from the direction of the target, then splices a
	// three-point pointer into the outline there.
	Shape2D Shape2D::RectBalloon(const RectF& rect, const Vec2& target, const double pointingRootRatio)
	{
		const float x = static_cast<float>(rect.x), y = static_cast<float>(rect.y);
		const float w = static_cast<float>(rect.w), h = static_cast<float>(rect.h);
		const float ratio = static_cast<float>(pointingRootRatio);
		const Float2 c{x + w / 2, y + h / 2};
		const Float2 tf{static_cast<float>(target.x), static_cast<float>(target.y)};
		constexpr float TwoPi = 6.2831855f, HalfPi = 1.5707964f;
		// Adding a full turn before the fmod brings the angle into 0 to TwoPi, growing clockwise
		// from the right with y down.
		const float a = std::fmod(std::atan2(tf.y - c.y, tf.x - c.x) + TwoPi, TwoPi);
		const int q = std::clamp(static_cast<int>(std::floor(a / HalfPi)), 0, 3);
		const float within = std::fmod(a, HalfPi);
		const float diagonal = std::atan2(h, w);
		// The corner direction sits at diagonal in even quadrants and at HalfPi - diagonal in odd
		// ones. For a 200 by 100 rectangle with the target 45 degrees down to the right, diagonal
		// is about 0.46 and within about 0.79, so sector is 1, side is 1 (bottom) and the root is
		// 50 right of and 50 below the centre.
		const bool past = (q % 2 == 0) ? (within > diagonal) : (within > HalfPi - diagonal);
		const int sector = 2 * q + (past ? 1 : 0);
		const int side = ((sector + 1) / 2) % 4;

		const Float2 rootCenters[8] = {{w / 2, h / 4},  {w / 4, h / 2},   {-w / 4, h / 2},  {-w / 2, h / 4},
		                               {-w / 2, -h / 4}, {-w / 4, -h / 2}, {w / 4, -h / 2}, {w / 2, -h / 4}};
		const Float2 root = c + rootCenters[sector];
		// These are half-widths of the root: a ratio of 1 makes it span half the side, from the
		// middle to a corner.
		const float alongX = ratio * w / 4, alongY = ratio * h / 4;
		Float2 p1, p2;
		switch (side)
		{
			case 0: // right: P1 above P2
				p1 = root + Float2{0, -alongY};
				p2 = root + Float2{0, alongY};
				break;
			case 1: // bottom: P1 right of P2
				p1 = root + Float2{alongX, 0};
				p2 = root + Float2{-alongX, 0};
				break;
			case 2: // left: P1 below P2
				p1 = root + Float2{0, alongY};
				p2 = root + Float2{0, -alongY};
				break;
			default: // top: P1 left of P2
				p1 = root + Float2{-alongX, 0};
				p2 = root + Float2{alongX, 0};
				break;
		}
		const Float2 BR = c + Float2{w / 2, h / 2}, BL = c + Float2{-w / 2, h / 2};
		const Float2 TL = c + Float2{-w / 2, -h / 2}, TR = c + Float2{w / 2, -h / 2};
		// The order must start at BR and run clockwise, so that side number n lies just before
		// corner n and the pointer can be inserted at index side.
		Array<Float2> corners{BR, BL, TL, TR};
		Array<Float2> v(corners.begin(), corners.begin() + side);
		v.push_back(p1);
		v.push_back(tf);
		v.push_back(p2);
		v.insert(v.end(), corners.begin() + side, corners.end());
		// Corner positions after the three pointer points are inserted at index side.
		const auto at = [&](const size_t corner) { return (corner < static_cast<size_t>(side)) ? corner : corner + 3; };
		const size_t S = static_cast<size_t>(side);
		// The pointer comes first, then the rectangle split along BR to TL. With side 1 the
		// triangles are (1,2,3), (0,4,5) and (0,5,6).
		return Shape2D{std::move(v), {T(S, S + 1, S + 2), T(at(0), at(1), at(2)), T(at(0), at(2), at(3))}};
	}

	Shape2D Shape2D::Rhombus(const double w, const double h, const Vec2& center, const double angle)
	{
		if ((not(w > 0)) or (not(h > 0)))
		{
			return {};
		}
		const float s = std::sin(static_cast<float>(angle)), c = std::cos(static_cast<float>(angle));
		const float hw = static_cast<float>(w / 2), hh = static_cast<float>(h / 2);
		Array<Float2> v{Place({0, -hh}, s, c, center), Place({hw, 0}, s, c, center), Place({0, hh}, s, c, center),
		                Place({-hw, 0}, s, c, center)};
		return Shape2D{std::move(v), {T(0, 1, 3), T(2, 3, 1)}};
	}

	// Computes one eighth of the outline and gets the rest by symmetry; quality is rounded up to a
	// multiple of 8 to allow this, so 9 gives 16 vertices.
	Shape2D Shape2D::Squircle(const double r, const Vec2& center, const uint32 quality)
	{
		if ((not(r > 0)) or (quality == 0))
		{
			return {};
		}
		const uint64 N = (static_cast<uint64>(quality) + 7) / 8 * 8;
		if (N > MaxVertices)
		{
			return {};
		}
		Array<Vec2> eighth;
		for (uint64 i = 0; i <= N / 8; ++i)
		{
			const double d = 0.5 - 4.0 * static_cast<double>(i) / static_cast<double>(N);
			// Solves x^4 + y^4 = 1 along lines parallel to the diagonal. d = 0.5 gives g = 0.5 and
			// the top point (0,-1); d = 0 gives g of about 0.841 and the diagonal point
			// (0.841,-0.841).
			const double g = std::sqrt(std::sqrt(8 * d * d * d * d + 0.5) - 3 * d * d);
			eighth.emplace_back(g - d, -(g + d));
		}
		Array<Vec2> points = eighth;
		// Mirrors across the diagonal. Index N / 8 is left out because it lies on the diagonal,
		// and index 0 because its mirror image (1,0) begins the next quarter.
		for (uint64 i = N / 8 - 1; i >= 1; --i)
		{
			points.emplace_back(-eighth[i].y, -eighth[i].x);
		}
		const size_t quarter = static_cast<size_t>(N / 4);
		for (size_t i = 0; i < quarter; ++i)
		{
			// A quarter turn takes (0,-1) to (1,0); the half turn further down then completes the
			// N points.
			points.emplace_back(-points[i].y, points[i].x);
		}
		const size_t half = static_cast<size_t>(N / 2);
		for (size_t i = 0; i < half; ++i)
		{
			points.emplace_back(-points[i].x, -points[i].y);
		}
		points.resize(static_cast<size_t>(N));
		Array<Float2> v;
		v.reserve(points.size());
		for (const Vec2& p : points)
		{
			v.push_back(F(center.x + p.x * r, center.y + p.y * r));
		}
		Array<TriangleIndex> indices = Fan(v.size());
		return Shape2D{std::move(v), std::move(indices)};
	}

	Shape2D Shape2D::Stairs(const Vec2& base, const double w, const double h, const int32 steps, const bool upStairs)
	{
		// A negative count has no steps to build, and more than 32,767 cannot be indexed in 16 bits.
		if ((steps <= 0) or (not(w > 0)) or (not(h > 0)) or ((2 * static_cast<uint64>(steps) + 2) > MaxVertices))
		{
			return {};
		}
		// base is the bottom corner at the tall end, and x1 is the foot of the lowest step.
		const double x1 = upStairs ? (base.x - w) : (base.x + w);
		Array<Float2> v;
		v.reserve(2 * static_cast<size_t>(steps) + 2);
		v.push_back(F(base.x, base.y));
		v.push_back(F(x1, base.y));
		for (int32 i = 0; i < steps; ++i)
		{
			const double y = base.y - (i + 1) * h / steps;
			const double step = w / steps;
			if (upStairs)
			{
				v.push_back(F(x1 + i * step, y));
				v.push_back(F(x1 + (i + 1) * step, y));
			}
			else
			{
				v.push_back(F(x1 - i * step, y));
				v.push_back(F(x1 - (i + 1) * step, y));
			}
		}
		Array<TriangleIndex> indices;
		indices.reserve(2 * static_cast<size_t>(steps));
		for (int32 i = 0; i < steps; ++i)
		{
			// Vertex k starts the tread of step i and k + 1 ends it. Two steps going up give
			// (0,1,2), (0,2,3), (0,3,4), (0,4,5), a fan around base.
			const size_t k = 2 + 2 * static_cast<size_t>(i);
			if (upStairs)
			{
				indices.push_back(T(0, k - 1, k));
				indices.push_back(T(0, k, k + 1));
			}
			else
			{
				// The mirrored outline runs the other way round, so the last two indices are
				// swapped to keep the same winding.
				indices.push_back(T(0, k, k - 1));
				indices.push_back(T(0, k + 1, k));
			}
		}
		return Shape2D{std::move(v), std::move(indices)};
	}

	Polygon Shape2D::asPolygon() const { return Polygon{*this}; }
}
