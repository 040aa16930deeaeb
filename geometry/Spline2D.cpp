/*
 * Turns a list of points into a chain of cubic Bézier segments that passes through them, then
 * evaluates, measures, bounds and draws that chain. build(), run by the constructors, fixes the
 * control points and the range of segments in use (m_first, m_count). The queries read one segment
 * at a time through segment(i), with t running from 0 at its start to 1 at its end. Lengths come
 * from repeated halving, tight bounds from the roots of the derivative, and drawing first samples
 * the chain into a LineString.
 */
#include <algorithm>
#include "zlv/Spline2D.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Rect.hpp"

namespace zlv
{
	namespace
	{
		// Splits the cubic c at t by de Casteljau's construction.
		void Split(const double c[4], const double t, double left[4], double right[4]) noexcept
		{
			const double a = c[0] + (c[1] - c[0]) * t;
			const double b = c[1] + (c[2] - c[1]) * t;
			const double d = c[2] + (c[3] - c[2]) * t;
			const double ab = a + (b - a) * t;
			const double bd = b + (d - b) * t;
			const double m = ab + (bd - ab) * t;
			left[0] = c[0];
			left[1] = a;
			left[2] = ab;
			left[3] = m;
			right[0] = m;
			right[1] = bd;
			right[2] = d;
			// c[3] is read after left[3] is written, so left must not be the same array as c.
			right[3] = c[3];
		}

		void Split(const Spline2D::Segment& s, const double t, Spline2D::Segment& left,
		           Spline2D::Segment& right) noexcept
		{
			Split(s.x, t, left.x, right.x);
			Split(s.y, t, left.y, right.y);
		}

		[[nodiscard]] double Distance(const Spline2D::Segment& s, const int i, const int j) noexcept
		{
			return std::hypot(s.x[j] - s.x[i], s.y[j] - s.y[i]);
		}

		// Halving the segment this many times leaves pieces whose chord and control polygon agree far below
		// any useful tolerance; the bound keeps a non-positive or NaN tolerance from recursing forever.
		constexpr int MaxLengthDepth = 16;

		// The curve is never shorter than its chord nor longer than its control polygon, so their
		// mean is off by at most half the gap. Control points (0,0), (0,1), (1,1), (1,0) give
		// chord 1 and polygon 3: estimate 2, error 1. The tolerance is passed on undivided, so it
		// applies to each piece and the errors of the pieces can add up.
		[[nodiscard]] double SegmentLength(const Spline2D::Segment& s, const double maxError, const int depth) noexcept
		{
			const double chord = Distance(s, 0, 3);
			const double polygon = Distance(s, 0, 1) + Distance(s, 1, 2) + Distance(s, 2, 3);
			const double estimate = (polygon + chord) * 0.5;
			const double error = (polygon - chord) * 0.5;
			if (error <= maxError || depth >= MaxLengthDepth)
			{
				return estimate;
			}
			Spline2D::Segment left, right;
			Split(s, 0.5, left, right);
			return SegmentLength(left, maxError, depth + 1) + SegmentLength(right, maxError, depth + 1);
		}

		[[nodiscard]] double Bernstein(const double c[4], const double t) noexcept
		{
			const double u = 1 - t;
			return c[0] * (u * u * u) + c[1] * (3 * u * u * t) + c[2] * (3 * u * t * t) + c[3] * (t * t * t);
		}

		[[nodiscard]] double FirstDerivative(const double c[4], const double t) noexcept
		{
			const double u = 1 - t;
			return -3 * u * u * c[0] + (3 * u * u - 6 * u * t) * c[1] + (6 * u * t - 3 * t * t) * c[2] +
			       3 * t * t * c[3];
		}

		[[nodiscard]] double SecondDerivative(const double c[4], const double t) noexcept
		{
			return 6 * (1 - t) * c[0] + (18 * t - 12) * c[1] + (6 - 18 * t) * c[2] + 6 * t * c[3];
		}
	}

	namespace detail
	{
		// Starts from the two end values and widens them with the inner extrema of h·t³ + f·t² +
		// g·t + d. Values 0, 1, 1, 0 give h = 0, f = -3, g = 3, so q = 6, g / q = 0.5 and the
		// upper bound becomes 0.75.
		std::pair<double, double> CubicAxisBounds(const double p0, const double p1, const double p2,
		                                          const double p3) noexcept
		{
			double lo = (p0 < p3) ? p0 : p3;
			double hi = (p0 < p3) ? p3 : p0;
			const double h = 3 * p1 - p0 - 3 * p2 + p3;
			const double f = 3 * p0 - 6 * p1 + 3 * p2;
			const double g = 3 * p1 - 3 * p0;
			const double d = p0;

			const auto consider = [&](const double t)
			{
				if (0 < t && t < 1)
				{
					const double v = ((h * t + f) * t + g) * t + d;
					if (v < lo)
					{
						lo = v;
					}
					else if (v > hi)
					{
						hi = v;
					}
				}
			};

			// The extrema are the roots of the derivative 3h·t² + 2f·t + g. A degree-elevated quadratic has
			// h = 0 in exact arithmetic but often a tiny nonzero h in floating point; the textbook quotient
			// (-f ± √D) / 3h then cancels to 0 and the bulge is lost. q = -(f + sign(f)·√D) avoids the
			// cancellation: the roots are q / 3h and g / q, and g / q is the linear root -g / 2f when h = 0.
			const double D = f * f - 3 * h * g;
			// Without a real root the axis runs one way only, so its ends are the bounds.
			if (D < 0)
			{
				return {lo, hi};
			}
			const double root = std::sqrt(D);
			const double q = -(f + std::copysign(root, f));
			if (q == 0)
			{
				// f = 0 and D = 0: either a double root at t = 0 or no extremum at all.
				return {lo, hi};
			}
			consider(g / q);
			if (h != 0)
			{
				consider(q / (3 * h));
			}
			return {lo, hi};
		}
	}

	Spline2D::Spline2D(const Array<Vec2>& points, const double tension)
	{
		build(points, false, tension);
	}

	Spline2D::Spline2D(const Array<Vec2>& points, const CloseRing closeRing, const double tension)
	{
		build(points, closeRing == CloseRing::Yes, tension);
	}

	void Spline2D::build(const Array<Vec2>& points, const bool closed, double tension)
	{
		const size_t n = points.size();
		if (n < 2)
		{
			return;
		}
		tension = (tension < -1.0) ? -1.0 : (tension > 1.0) ? 1.0 : tension;
		// A Bézier control leg is a third of the end velocity, so k is a third of the tangent
		// factor (1 - tension) / 2: tension 0 gives 1/6 (Catmull-Rom), tension 1 gives 0 and
		// straight lines.
		const double k = (1.0 - tension) * 0.16666666666666666;

		Array<Vec2> ring;
		const Array<Vec2>* list = &points;
		if (closed)
		{
			// The last point, every point, then the first and the second: the wrapped neighbours serve as
			// tangent references at both ends.
			ring.reserve(n + 3);
			ring.push_back(points.back());
			ring.insert(ring.end(), points.begin(), points.end());
			ring.push_back(points[0]);
			ring.push_back(points[1]);
			list = &ring;
		}

		const Array<Vec2>& q = *list;
		const size_t m = q.size();
		m_segments.resize(m - 1);
		for (size_t j = 0; j + 1 < m; ++j)
		{
			// An open spline has no neighbour beyond its ends, so the end point itself stands in.
			const Vec2 before = (j == 0) ? q[0] : q[j - 1];
			const Vec2 after = (j + 2 >= m) ? q[m - 1] : q[j + 2];
			const Vec2 a = q[j];
			const Vec2 b = q[j + 1];
			// The next segment builds its c1 from the same difference that c2 uses here, so the
			// velocity is continuous across the joint.
			const Vec2 c1 = a + (b - before) * k;
			const Vec2 c2 = b - (after - a) * k;
			m_segments[j] = Segment{{a.x, c1.x, c2.x, b.x}, {a.y, c1.y, c2.y, b.y}};
		}

		// A closed ring of n points makes n + 2 segments, of which the first and the last only
		// come from the wrapped neighbours: with n = 4, segments 1 to 4 out of 0 to 5 are in use.
		m_first = closed ? 1 : 0;
		m_count = closed ? n : (n - 1);
		m_closed = closed;
	}

	void Spline2D::clear() noexcept
	{
		m_segments.clear();
		m_first = 0;
		m_count = 0;
		m_closed = false;
	}

	void Spline2D::swap(Spline2D& other) noexcept
	{
		m_segments.swap(other.m_segments);
		std::swap(m_first, other.m_first);
		std::swap(m_count, other.m_count);
		std::swap(m_closed, other.m_closed);
	}

	Vec2 Spline2D::position(const size_t i, const double t) const noexcept
	{
		const Segment& s = segment(i);
		return {Bernstein(s.x, t), Bernstein(s.y, t)};
	}

	Vec2 Spline2D::velocity(const size_t i, const double t) const noexcept
	{
		const Segment& s = segment(i);
		return {FirstDerivative(s.x, t), FirstDerivative(s.y, t)};
	}

	Vec2 Spline2D::secondDerivative(const size_t i, const double t) const noexcept
	{
		const Segment& s = segment(i);
		return {SecondDerivative(s.x, t), SecondDerivative(s.y, t)};
	}

	double Spline2D::curvature(const size_t i, const double t) const noexcept
	{
		const Vec2 v = velocity(i, t);
		const Vec2 a = secondDerivative(i, t);
		const double speed = v.length();
		// At zero velocity the formula would divide by zero; a large finite number is returned
		// instead.
		if (speed == 0)
		{
			return 1e10;
		}
		return std::abs(a.y * v.x - a.x * v.y) / (speed * speed * speed);
	}

	double Spline2D::length(const size_t i, const double maxError) const noexcept
	{
		return SegmentLength(segment(i), maxError, 0);
	}

	double Spline2D::length(const size_t i, const double t0, const double t1, const double maxError) const noexcept
	{
		Segment kept = segment(i);
		Segment left, right;
		if (t0 != 0)
		{
			Split(kept, t0, left, right);
			kept = right;
		}
		if (t1 != 1)
		{
			// The first split stretches the remainder over 0 to 1, so t1 has to be rescaled: t0 =
			// 0.25 and t1 = 0.75 give 0.5 / 0.75 = 2/3. This expects t0 below 1.
			const double t = (t0 != 0) ? ((t1 - t0) / (1 - t0)) : t1;
			Split(kept, t, left, right);
			kept = left;
		}
		return SegmentLength(kept, maxError, 0);
	}

	RectF Spline2D::boundingRect(const size_t i) const noexcept
	{
		const Segment& s = segment(i);
		const auto [minX, maxX] = detail::CubicAxisBounds(s.x[0], s.x[1], s.x[2], s.x[3]);
		const auto [minY, maxY] = detail::CubicAxisBounds(s.y[0], s.y[1], s.y[2], s.y[3]);
		return RectF{minX, minY, maxX - minX, maxY - minY};
	}

	// A Bézier curve stays within the hull of its control points, so their extent covers it but
	// may be too large: 0, 1, 1, 0 give 0 to 1 where boundingRect() finds 0 to 0.75.
	RectF Spline2D::fastBoundingRect(const size_t i) const noexcept
	{
		const Segment& s = segment(i);
		const auto [minX, maxX] = std::minmax({s.x[0], s.x[1], s.x[2], s.x[3]});
		const auto [minY, maxY] = std::minmax({s.y[0], s.y[1], s.y[2], s.y[3]});
		return RectF{minX, minY, maxX - minX, maxY - minY};
	}

	LineString Spline2D::asLineString(int32 quality) const
	{
		LineString points;
		if (m_count == 0)
		{
			return points;
		}
		if (quality < 2)
		{
			quality = 2;
		}
		const size_t n = static_cast<size_t>(quality);
		points.reserve(m_count * n + 1);
		const double step = 1.0 / static_cast<double>(n);
		for (size_t i = 0; i < m_count; ++i)
		{
			const Segment& s = segment(i);
			// A segment adds its start and n - 1 inner samples; its end is the next one's start,
			// so only the last end is added after the loop. Three segments at quality 8 give 25
			// points.
			points.emplace_back(s.x[0], s.y[0]);
			for (size_t j = 1; j < n; ++j)
			{
				points.push_back(position(i, step * static_cast<double>(j)));
			}
		}
		const Segment& last = segment(m_count - 1);
		points.emplace_back(last.x[3], last.y[3]);
		return points;
	}

	const Spline2D& Spline2D::draw(const ColorF& color, const int32 quality) const
	{
		return draw(LineStyle::Default, 1.0, color, quality);
	}
	const Spline2D& Spline2D::draw(const double thickness, const ColorF& color, const int32 quality) const
	{
		return draw(LineStyle::Default, thickness, color, quality);
	}
	const Spline2D& Spline2D::draw(const LineStyle& style, const double thickness, const ColorF& color,
	                               const int32 quality) const
	{
		if (m_count == 0)
		{
			return *this;
		}
		LineString points = asLineString(quality);
		if (isRing())
		{
			// On a ring the last sample equals the first, so it is dropped before the closed
			// drawing.
			points.pop_back();
			points.drawClosed(style, thickness, color);
		}
		else
		{
			points.draw(style, thickness, color);
		}
		return *this;
	}
}
