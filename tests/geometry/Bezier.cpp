/*
 * Pins the quadratic and cubic curves to values worked out by hand: points and tangents, indexed
 * access, flattening into line strings and bounding boxes. Most inputs have exact binary results,
 * so they are compared for equality; the bounding boxes get a small tolerance.
 */
#include <gtest/gtest.h>
#include <stdexcept>
#include "zlv/Bezier2.hpp"
#include "zlv/Bezier3.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Rect.hpp"

using namespace zlv;

TEST(Bezier2, PositionsAndTangents)
{
	const Bezier2 b{{0, 0}, {1, 2}, {2, 0}};
	EXPECT_EQ(b.getPos(0), Vec2(0, 0));
	EXPECT_EQ(b.getPos(1), Vec2(2, 0));
	// The weights at 0.5 are 1/4, 1/2 and 1/4, so the middle control point (1, 2) pulls the curve
	// up to y = 1.
	EXPECT_EQ(b.getPos(0.5), Vec2(1, 1));
	// The derivative here is (2, 0), so the expected (1, 0) shows that tangents have unit length.
	// Three equal points give a zero derivative, which has no direction and yields NaN.
	EXPECT_EQ(b.getTangent(0.5), Vec2(1, 0));
	EXPECT_TRUE(Bezier2({1, 1}, {1, 1}, {1, 1}).getTangent(0.3).hasNaN());
	const auto [lo, hi] = detail::QuadraticAxisBounds(0, 2, 0);
	EXPECT_EQ(lo, 0);
	EXPECT_EQ(hi, 1);
}

TEST(Bezier2, PointAccessChecksTheIndex)
{
	Bezier2 b{{0, 0}, {1, 2}, {2, 0}};
	EXPECT_EQ(b.point(2), Vec2(2, 0));
	// The accessor returns a reference, so writing through it changes the member p1.
	b.p(1) = Vec2(5, 5);
	EXPECT_EQ(b.p1, Vec2(5, 5));
	try
	{
		(void)b.point(3);
		// Reached when nothing was thrown. The try block is used because the message is checked
		// too, not just the exception type.
		FAIL();
	}
	catch (const std::out_of_range& e)
	{
		EXPECT_STREQ(e.what(), "Bezier2::point() index out of range");
	}
	EXPECT_THROW((void)b.p(3), std::out_of_range);
	EXPECT_EQ(b.hash(), Bezier2(b).hash());
}

TEST(Bezier3, PositionsAndPointAccess)
{
	const Bezier3 b{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
	// The weights are 1/8, 3/8, 3/8 and 1/8: x is 3/8 + 1/8 = 0.5 and y is 3/8 + 3/8 = 0.75.
	EXPECT_EQ(b.getPos(0.5), Vec2(0.5, 0.75));
	EXPECT_EQ(b.getPos(0), Vec2(0, 0));
	EXPECT_EQ(b.getPos(1), Vec2(1, 0));
	EXPECT_EQ(b.point(3), Vec2(1, 0));
	EXPECT_EQ(b.getTangent(0), Vec2(0, 1));
	try
	{
		(void)b.point(4);
		FAIL();
	}
	catch (const std::out_of_range& e)
	{
		EXPECT_STREQ(e.what(), "Bezier3::point() index out of range");
	}
	EXPECT_TRUE(Bezier3({1, 1}, {1, 1}, {1, 1}, {1, 1}).getTangent(0.5).hasNaN());
}

TEST(Bezier, FlatteningCountsAndEndPoints)
{
	const Bezier2 quadratic{{0, 0}, {1, 2}, {2, 0}};
	const Bezier3 cubic{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
	struct Case
	{
		int32 quality;
		size_t points;
	};
	// The quality is the number of segments, raised to at least 2, and there is one point more
	// than segments: 24 gives 25, while 1, 0 and -5 all give 3.
	const Case cases[] = {{24, 25}, {2, 3}, {1, 3}, {0, 3}, {-5, 3}, {3, 4}};
	for (const auto& c : cases)
	{
		const LineString q = quadratic.getLineString(c.quality);
		ASSERT_EQ(q.size(), c.points) << c.quality;
		EXPECT_EQ(q.front(), quadratic.p0);
		EXPECT_EQ(q.back(), quadratic.p2);
		const LineString k = cubic.getLineString(c.quality);
		ASSERT_EQ(k.size(), c.points) << c.quality;
		EXPECT_EQ(k.front(), cubic.p0);
		EXPECT_EQ(k.back(), cubic.p3);
	}
	EXPECT_EQ(quadratic.getLineString().size(), 25u);
	// A part of the curve: samples at 0.5, 0.75 and 1.
	const LineString half = quadratic.getLineString(0.5, 1.0, 2);
	ASSERT_EQ(half.size(), 3u);
	EXPECT_EQ(half[0], quadratic.getPos(0.5));
	EXPECT_EQ(half[1], quadratic.getPos(0.75));
	EXPECT_EQ(half[2], quadratic.getPos(1.0));
	// The largest int32 leaves no room for the extra point in that type; the expected outcome is
	// an exception, for the full curve and for a range alike.
	EXPECT_THROW((void)quadratic.getLineString(2147483647), std::length_error);
	EXPECT_THROW((void)cubic.getLineString(0, 1, 2147483647), std::length_error);
}

TEST(Bezier2, BoundingRect)
{
	struct Case
	{
		Bezier2 curve;
		RectF expected;
	};
	// Expected boxes are x, y, width, height. The first curve has height 1 because it reaches half
	// of its control point's 2. In the last, the control points are evenly spaced, so the second
	// difference 1 - 4 + 3 is zero and there is no inner extremum to divide for.
	const Case cases[] = {
	    {{{0, 0}, {1, 2}, {2, 0}}, {0, 0, 2, 1}},
	    {{{0, 0}, {1, -2}, {2, 0}}, {0, -1, 2, 1}},
	    // The curve bulges past its end point at t = 0.75 on both axes.
	    {{{0, 0}, {3, 3}, {2, 2}}, {0, 0, 2.25, 2.25}},
	    {{{1, 1}, {2, 2}, {3, 3}}, {1, 1, 2, 2}},
	};
	for (const auto& c : cases)
	{
		const RectF r = c.curve.boundingRect();
		EXPECT_NEAR(r.x, c.expected.x, 1e-12);
		EXPECT_NEAR(r.y, c.expected.y, 1e-12);
		EXPECT_NEAR(r.w, c.expected.w, 1e-12);
		EXPECT_NEAR(r.h, c.expected.h, 1e-12);
	}
}
