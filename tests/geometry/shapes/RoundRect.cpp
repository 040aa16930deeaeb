/*
 * Pins down how a rounded rectangle is built, moved, measured, hashed and turned into a ring of
 * points. The tests share no state and can run in any order, but they build on each other in
 * meaning: the count table fixes how many points a corner gets, and the ring tests use those
 * counts to find each corner by index.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <zlv/MathConstants.hpp>
#include <zlv/RoundRect.hpp>
#include "ShapeTestSupport.hpp"

namespace zlv
{
	namespace
	{
		using test::ExpectNear;

		TEST(RoundRect, ConstructionFormsAndRectView)
		{
			const RoundRect expected{1, 2, 3, 4, 5};
			EXPECT_EQ(RoundRect(Vec2{1, 2}, 3, 4, 5), expected);
			EXPECT_EQ(RoundRect(1, 2, Vec2{3, 4}, 5), expected);
			EXPECT_EQ(RoundRect(Vec2{1, 2}, Vec2{3, 4}, 5), expected);
			EXPECT_EQ(RoundRect(RectF{1, 2, 3, 4}, 5), expected);
			// A single size argument makes a square: w and h both become 3, and the 5 is still the
			// radius.
			EXPECT_EQ(RoundRect(Vec2{1, 2}, 3, 5), RoundRect(1, 2, 3, 3, 5));
			EXPECT_EQ(RoundRect{}, RoundRect(0, 0, 0, 0, 0));
			RoundRect r{1, 2, 3, 4, 5};
			EXPECT_EQ(r.rect, RectF(1, 2, 3, 4));
			r.rect = RectF{10, 20, 30, 40};
			EXPECT_EQ(r, RoundRect(10, 20, 30, 40, 5));
		}

		TEST(RoundRect, RectanglePartMembersKeepTheRadius)
		{
			const RoundRect r{0, 0, 10, 20, 3};
			EXPECT_EQ(r.stretched(1), RoundRect(-1, -1, 12, 22, 3));
			// The four amounts run top, right, bottom, left: x = 0 - 4, y = 0 - 1, w = 10 + 4 + 2
			// = 16, h = 20 + 1 + 3 = 24.
			EXPECT_EQ(r.stretched(1, 2, 3, 4), RoundRect(-4, -1, 16, 24, 3));
			EXPECT_EQ(r.movedBy(5, 5), RoundRect(5, 5, 10, 20, 3));
			EXPECT_EQ(RoundRect(r).setCenter(0, 0), RoundRect(-5, -10, 10, 20, 3));
			EXPECT_EQ(r.center(), Vec2(5, 10));
			EXPECT_EQ(r.rightCenter(), Vec2(10, 10));
			// Unlike the calls above, lerp does change the radius: halfway between 3 and 5 it is
			// 4.
			EXPECT_EQ(r.lerp(RoundRect(10, 10, 20, 30, 5), 0.5), RoundRect(5, 5, 15, 25, 4));
		}

		TEST(RoundRect, AreaAndPerimeterSubtractTheCorners)
		{
			const RoundRect r{0, 0, 100, 50, 10};
			// Each corner loses r² - πr²/4, so the four together take r²(4 - π) from the 5000 of
			// the full box.
			EXPECT_DOUBLE_EQ(r.area(), 5000 - 100 * (4 - Math::Pi));
			// Each corner swaps 2r of straight edge for an arc of πr/2, which over four corners
			// removes r(8 - 2π) from 300.
			EXPECT_DOUBLE_EQ(r.perimeter(), 300 - 10 * (8 - 2 * Math::Pi));
			// A zero radius is a plain rectangle.
			EXPECT_DOUBLE_EQ(RoundRect(0, 0, 3, 4, 0).area(), 12.0);
		}

		TEST(RoundRect, OutlinePointCounts)
		{
			struct Case
			{
				RoundRect shape;
				uint32 quality;
				size_t points;
			};
			// With 8 points per corner the full ring has 32; each pair of opposite sides that
			// vanishes drops two duplicates, giving 30 and then 28.
			const Case cases[] = {
			    {{0, 0, 100, 50, 10}, 24, 32},
			    // h/2 = r: the vertical sides vanish and their duplicate points are left out.
			    {{0, 0, 100, 20, 10}, 24, 30},
			    {{0, 0, 20, 20, 10}, 24, 28},
			    // The radius is capped at half the shorter side.
			    {{0, 0, 20, 20, 50}, 24, 28},
			    {{0, 0, 100, 50, 0}, 24, 0},
			    {{0, 0, 100, 50, -3}, 24, 0},
			    {{0, 0, 0, 50, 10}, 24, 0},
			    {{0, 0, 100, -1, 10}, 24, 0},
			    // quality 48 doubles the scale: 20 on screen -> 10 points per corner.
			    {{0, 0, 100, 50, 10}, 48, 40},
			};
			for (const auto& c : cases)
			{
				SCOPED_TRACE(testing::Message() << test::Text(c.shape) << " q" << c.quality);
				EXPECT_EQ(c.shape.outlinePoints(c.quality).size(), c.points);
			}
		}

		TEST(RoundRect, OutlineRunsClockwiseFromTheTopOfTheTopRightCorner)
		{
			const Array<Vec2> ring = RoundRect(0, 0, 100, 50, 10).outlinePoints();
			ASSERT_EQ(ring.size(), 32u);
			// Eight points per corner put the top right at 0 to 7, bottom right at 8 to 15, bottom
			// left at 16 to 23 and top left at 24 to 31.
			ExpectNear(ring[0], {90, 0}, 1e-5);
			ExpectNear(ring[7], {100, 10}, 1e-5);
			ExpectNear(ring[8], {100, 40}, 1e-5);
			ExpectNear(ring[15], {90, 50}, 1e-5);
			ExpectNear(ring[16], {10, 50}, 1e-5);
			ExpectNear(ring[24], {0, 10}, 1e-5);
			ExpectNear(ring[31], {10, 0}, 1e-5);
			// Quality below 3 is raised to 3.
			EXPECT_EQ(RoundRect(0, 0, 100, 50, 10).outlinePoints(1), RoundRect(0, 0, 100, 50, 10).outlinePoints(3));
			EXPECT_EQ(RoundRect(0, 0, 100, 50, 10).outlinePoints(2), RoundRect(0, 0, 100, 50, 10).outlinePoints(3));
		}

		TEST(RoundRect, OutlineGrowsTheCornerCircles)
		{
			const Array<Vec2> ring = RoundRectOutline(RoundRect(0, 0, 100, 50, 10), 2, 1.0);
			// R = 12 -> 8 points per corner; the first point lies 12 above the corner centre (90, 10).
			ASSERT_EQ(ring.size(), 32u);
			ExpectNear(ring[0], {90, -2}, 1e-5);
			ExpectNear(ring[7], {102, 10}, 1e-5);
			// r = 0 collapses every corner into three equal points.
			const Array<Vec2> sharp = RoundRectOutline(RoundRect(0, 0, 10, 10, 0), 0, 1.0);
			// Here a zero radius still gives 4 * 3 points, whereas outlinePoints() returns an
			// empty ring for it.
			ASSERT_EQ(sharp.size(), 12u);
			EXPECT_EQ(sharp[0], Vec2(10, 0));
			EXPECT_EQ(sharp[2], Vec2(10, 0));
		}

		TEST(RoundRect, HashCoversTheFiveFields)
		{
			const double fields[5] = {1, 2, 3, 4, 0.5};
			EXPECT_EQ(RoundRect(1, 2, 3, 4, 0.5).hash(), HashFNV1a64(fields, sizeof(fields)));
		}
	}
}
