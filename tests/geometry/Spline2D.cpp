/*
 * Checks the spline against hand-computed values in seven independent tests. A spline turns a
 * point list, and optionally a tension and a ring flag, into cubic segments, and every query names
 * a segment index plus, where needed, a parameter t from 0 to 1. The tests start with how many
 * segments are built and where their controls lie, then move to positions, arc length, curvature,
 * sampling and bounding boxes. The free function for the bounds of one cubic axis is tested on its
 * own, because the exact boxes depend on interior extrema.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include "zlv/LineString.hpp"
#include "zlv/Rect.hpp"
#include "zlv/Spline2D.hpp"

using namespace zlv;

TEST(Spline2D, TooFewPointsGiveTheEmptySpline)
{
	for (const Array<Vec2>& points : {Array<Vec2>{}, Array<Vec2>{{1, 1}}})
	{
		const Spline2D s{points};
		EXPECT_EQ(s.size(), 0u);
		EXPECT_TRUE(s.isEmpty());
		EXPECT_FALSE(static_cast<bool>(s));
		// Asking for a ring does not make one: without segments the spline reports that it is not
		// closed.
		EXPECT_FALSE(Spline2D(points, CloseRing::Yes).isRing());
	}
}

// On a chord from 0 to 6 the inner controls move in from the ends by (1 - tension) times a sixth
// of the chord, and tensions above 1 act like 1.
TEST(Spline2D, TwoPointControlsFollowTheTension)
{
	struct Case
	{
		double tension;
		double c1;
		double c2;
	};
	// Tension 0 moves each control in by 1, giving 1 and 5; tension -1 moves it by 2, giving 2 and
	// 4; tension 3 is held at the ends, 0 and 6, instead of overshooting them.
	const Case cases[] = {{0.0, 1.0, 5.0}, {1.0, 0.0, 6.0}, {3.0, 0.0, 6.0}, {-1.0, 2.0, 4.0}};
	for (const auto& c : cases)
	{
		const Spline2D s{Array<Vec2>{{0, 0}, {6, 0}}, c.tension};
		ASSERT_EQ(s.size(), 1u);
		EXPECT_NEAR(s.segment(0).x[1], c.c1, 1e-12) << c.tension;
		EXPECT_NEAR(s.segment(0).x[2], c.c2, 1e-12) << c.tension;
		// The end points are compared exactly, since t = 0 and t = 1 must give back the input
		// without rounding error.
		EXPECT_EQ(s.position(0, 0), Vec2(0, 0));
		EXPECT_EQ(s.position(0, 1), Vec2(6, 0));
	}
}

// Four points make three open segments, or four when the ring adds one from the last point back to
// the first.
TEST(Spline2D, PassesThroughEveryPointOpenAndClosed)
{
	const Array<Vec2> points{{0, 0}, {10, 5}, {20, -5}, {30, 0}};
	const Spline2D open{points};
	ASSERT_EQ(open.size(), 3u);
	EXPECT_FALSE(open.isRing());
	for (size_t i = 0; i < 3; ++i)
	{
		EXPECT_EQ(open.position(i, 0), points[i]);
		EXPECT_EQ(open.position(i, 1), points[i + 1]);
	}
	const Spline2D ring{points, CloseRing::Yes};
	ASSERT_EQ(ring.size(), 4u);
	EXPECT_TRUE(ring.isRing());
	for (size_t i = 0; i < 4; ++i)
	{
		EXPECT_EQ(ring.position(i, 0), points[i]);
		// The modulo handles the closing segment: for i = 3 the end is points[0].
		EXPECT_EQ(ring.position(i, 1), points[(i + 1) % 4]);
	}
	// The ring's tangents are continuous where it closes.
	const Vec2 endVelocity = ring.velocity(3, 1);
	const Vec2 startVelocity = ring.velocity(0, 0);
	EXPECT_NEAR(endVelocity.x, startVelocity.x, 1e-9);
	EXPECT_NEAR(endVelocity.y, startVelocity.y, 1e-9);
	Spline2D other;
	other.swap(const_cast<Spline2D&>(open));
	EXPECT_EQ(other.size(), 3u);
	other.clear();
	EXPECT_TRUE(other.isEmpty());
}

TEST(Spline2D, LengthAndCurvature)
{
	const Spline2D straight{Array<Vec2>{{0, 0}, {3, 4}}};
	EXPECT_DOUBLE_EQ(straight.length(0), 5.0);
	// The overload with an explicit range must agree with the whole-segment one when the range is
	// 0 to 1 and the tolerance is the same.
	EXPECT_DOUBLE_EQ(straight.length(0, 0, 1, 0.01), straight.length(0, 0.01));
	// Distance along the chord is not proportional to t: with controls at one and five sixths, t =
	// 0.25 lies at 0.203 of it. The expected length is therefore measured between positions and
	// not taken as half of 5.
	EXPECT_NEAR(straight.length(0, 0.25, 0.75, 1e-9),
	            straight.position(0, 0.25).distanceFrom(straight.position(0, 0.75)), 1e-9);
	EXPECT_DOUBLE_EQ(straight.curvature(0, 0.5), 0.0);

	// With tension 1 the controls sit on the end points, so the velocity vanishes at t = 0.
	const Spline2D stiff{Array<Vec2>{{0, 0}, {1, 0}}, 1.0};
	// A zero velocity would make the curvature a division by zero, so the large finite value 1e10
	// comes back instead.
	EXPECT_EQ(stiff.curvature(0, 0), 1e10);

	const Spline2D curved{Array<Vec2>{{0, 0}, {10, 10}, {20, 0}}};
	const double coarse = curved.length(0, 1.0);
	const double fine = curved.length(0, 1e-9);
	EXPECT_NEAR(coarse, fine, 1.0);
	// A non-positive or NaN tolerance terminates (the subdivision is bounded).
	EXPECT_NEAR(curved.length(0, 0.0), fine, 1e-6);
	EXPECT_NEAR(curved.length(0, -1.0), fine, 1e-6);
	(void)curved.length(0, std::numeric_limits<double>::quiet_NaN());
}

TEST(Spline2D, CubicAxisBoundsFindInteriorExtremaIncludingFlatCubics)
{
	struct Case
	{
		double p[4];
		double lo;
		double hi;
	};
	// The third case is 6t(1 - t²), which peaks at t = 1/√3 with the value 4/√3. The evenly spaced
	// controls of the first and last cases make the axis linear, so the ends are the bounds.
	const Case cases[] = {
	    {{0, 1, 2, 3}, 0, 3},
	    // h = 0: the axis is a quadratic in t whose bulge lies strictly inside.
	    {{0, 1, 1, 0}, 0, 0.75},
	    {{0, -1, -1, 0}, -0.75, 0},
	    {{0, 2, 4, 0}, 0, 4 / std::sqrt(3.0)},
	    {{0, 2, 4, 6}, 0, 6},
	};
	for (const auto& c : cases)
	{
		const auto [lo, hi] = detail::CubicAxisBounds(c.p[0], c.p[1], c.p[2], c.p[3]);
		EXPECT_NEAR(lo, c.lo, 1e-12);
		EXPECT_NEAR(hi, c.hi, 1e-12);
	}
}

// A quadratic raised to a cubic has a leading coefficient that is zero in exact arithmetic but often a few
// ulps off in floating point; the extremum must still be found. Checked against dense sampling.
TEST(Spline2D, CubicAxisBoundsOfDegreeElevatedQuadratics)
{
	struct Case
	{
		double q0, q1, q2;
	};
	const Case cases[] = {{-6.8, 9.4, -6.8}, {-7.7, 7.1, -7.9}, {0.8, 8.8, -2.4}, {7.5, -3.9, 7.2}, {-0.1, -1.0, 3.0}};
	for (const auto& c : cases)
	{
		const double p0 = c.q0;
		// Degree elevation puts each inner control two thirds of the way from its end towards q1.
		// For -6.8, 9.4, -6.8 both become 4, and the curve still peaks at 1.3.
		const double p1 = c.q0 + 2.0 / 3.0 * (c.q1 - c.q0);
		const double p2 = c.q2 + 2.0 / 3.0 * (c.q1 - c.q2);
		const double p3 = c.q2;
		double sampledLo = p0, sampledHi = p0;
		// The upper limit is inclusive so that t = 1 is sampled as well.
		for (int i = 0; i <= 20000; ++i)
		{
			const double t = i / 20000.0, u = 1 - t;
			const double v = p0 * u * u * u + 3 * p1 * u * u * t + 3 * p2 * u * t * t + p3 * t * t * t;
			sampledLo = std::min(sampledLo, v);
			sampledHi = std::max(sampledHi, v);
		}
		const auto [lo, hi] = detail::CubicAxisBounds(p0, p1, p2, p3);
		// The nearest sample misses the true extremum by at most 1/40000 in t, about 2e-8 in value
		// for the first case, well inside this tolerance.
		EXPECT_NEAR(lo, sampledLo, 1e-6) << c.q0 << " " << c.q1 << " " << c.q2;
		EXPECT_NEAR(hi, sampledHi, 1e-6) << c.q0 << " " << c.q1 << " " << c.q2;
	}
}

TEST(Spline2D, LineStringsAndBoundingRects)
{
	EXPECT_TRUE(Spline2D{}.asLineString().empty());
	EXPECT_TRUE(Spline2D(Array<Vec2>{{1, 1}}).asLineString().empty());

	const Array<Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
	const Spline2D ring{square, CloseRing::Yes};
	const LineString closed = ring.asLineString(24);
	// Four segments of 24 steps plus the closing point make 97, so index 24 is where the second
	// segment starts.
	ASSERT_EQ(closed.size(), 97u);
	EXPECT_EQ(closed.front(), square[0]);
	EXPECT_EQ(closed.back(), closed.front());
	EXPECT_EQ(closed[24], square[1]);

	const Spline2D open{square};
	// A subdivision count of 1 acts as 2, which gives seven points for three segments.
	EXPECT_EQ(open.asLineString(1).size(), 3 * 2 + 1u);
	EXPECT_EQ(open.asLineString(0).back(), square.back());

	// The exact extent holds every sample of the segment and touches the extremes; the fast one spans the
	// control points.
	for (size_t i = 0; i < ring.size(); ++i)
	{
		const RectF exact = ring.boundingRect(i);
		const RectF fast = ring.fastBoundingRect(i);
		double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
		for (int k = 0; k <= 1000; ++k)
		{
			const Vec2 p = ring.position(i, k / 1000.0);
			minX = std::min(minX, p.x);
			maxX = std::max(maxX, p.x);
			minY = std::min(minY, p.y);
			maxY = std::max(maxY, p.y);
		}
		EXPECT_NEAR(exact.x, minX, 1e-4) << i;
		EXPECT_NEAR(exact.y, minY, 1e-4) << i;
		EXPECT_NEAR(exact.x + exact.w, maxX, 1e-4) << i;
		EXPECT_NEAR(exact.y + exact.h, maxY, 1e-4) << i;
		// A Bezier curve stays within the hull of its controls, so the fast box must enclose the
		// exact one, without any tolerance.
		EXPECT_LE(fast.x, exact.x);
		EXPECT_LE(fast.y, exact.y);
		EXPECT_GE(fast.x + fast.w, exact.x + exact.w);
		EXPECT_GE(fast.y + fast.h, exact.y + exact.h);
	}
	const RectF first = open.fastBoundingRect(0);
	const Spline2D::Segment& s = open.segment(0);
	EXPECT_EQ(first.x, std::min({s.x[0], s.x[1], s.x[2], s.x[3]}));
	EXPECT_EQ(first.w, std::max({s.x[0], s.x[1], s.x[2], s.x[3]}) - first.x);
}
