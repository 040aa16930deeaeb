/*
 * Checks that the ways of building an ellipse agree on centre and semi-axes, then that sizes, edge
 * points, bounds and the hash follow from those four numbers. The constructor forms run through a
 * table that names the failing row. The derived values come from one ellipse that stays unchanged
 * until the end of its test, where it is altered in place.
 */
#include <gtest/gtest.h>
#include <zlv/Circle.hpp>
#include <zlv/Ellipse.hpp>
#include <zlv/Line.hpp>
#include <zlv/MathConstants.hpp>
#include <zlv/Rect.hpp>
#include "ShapeTestSupport.hpp"

namespace zlv
{
	namespace
	{
		TEST(Ellipse, ConstructorForms)
		{
			struct Case
			{
				const char* name;
				Ellipse actual, expected;
			};
			// A single radius fills both axes, and a centre alone leaves them at 0. A rectangle
			// gives its inscribed ellipse: 40 by 20 at the origin becomes centre (20, 10) with
			// semi-axes 20 and 10.
			const Case cases[] = {
			    {"r", Ellipse(5), {0, 0, 5, 5}},
			    {"a b", Ellipse(3, 4), {0, 0, 3, 4}},
			    {"x y r", Ellipse(1, 2, 3), {1, 2, 3, 3}},
			    {"centre", Ellipse(Vec2{1, 2}), {1, 2, 0, 0}},
			    {"centre r", Ellipse(Vec2{1, 2}, 3), {1, 2, 3, 3}},
			    {"centre a b", Ellipse(Vec2{1, 2}, 3, 4), {1, 2, 3, 4}},
			    {"x y axes", Ellipse(1, 2, Vec2{3, 4}), {1, 2, 3, 4}},
			    {"centre axes", Ellipse(Vec2{1, 2}, Vec2{3, 4}), {1, 2, 3, 4}},
			    {"circle", Ellipse(Circle{1, 2, 3}), {1, 2, 3, 3}},
			    {"rect", Ellipse(RectF{0, 0, 40, 20}), {20, 10, 20, 10}},
			    {"set", Ellipse().set(Vec2{1, 2}, 3, 4), {1, 2, 3, 4}},
			};
			for (const auto& c : cases)
			{
				EXPECT_EQ(c.actual, c.expected) << c.name;
			}
		}

		TEST(Ellipse, DerivedGeometry)
		{
			Ellipse e{10, 20, 4, 2};
			EXPECT_EQ(e.center, Vec2(10, 20));
			EXPECT_EQ(e.stretched(1), Ellipse(10, 20, 5, 3));
			// The amounts are added per axis: 4 + 1 and 2 - 1.
			EXPECT_EQ(e.stretched(1, -1), Ellipse(10, 20, 5, 1));
			EXPECT_EQ(e.scaled(2), Ellipse(10, 20, 8, 4));
			EXPECT_EQ(e.scaled(0.5, 3), Ellipse(10, 20, 2, 6));
			EXPECT_EQ(e.top(), Vec2(10, 18));
			EXPECT_EQ(e.right(), Vec2(14, 20));
			EXPECT_EQ(e.bottom(), Vec2(10, 22));
			EXPECT_EQ(e.left(), Vec2(6, 20));
			EXPECT_EQ(e.horizontalDiameter(), Line(6, 20, 14, 20));
			EXPECT_EQ(e.verticalDiameter(), Line(10, 18, 10, 22));
			EXPECT_DOUBLE_EQ(e.area(), 8 * Math::Pi);
			// The larger semi-axis is the radius.
			EXPECT_EQ(e.boundingCircle(), Circle(10, 20, 4));
			EXPECT_EQ(e.boundingRect(), RectF(6, 18, 8, 4));
			// A quarter of the way in each field, such as 4 + (8 - 4) * 0.25 = 5.
			EXPECT_EQ(e.lerp(Ellipse(20, 30, 8, 6), 0.25), Ellipse(12.5, 22.5, 5, 3));
			// Changes e itself, so checks on the 4 by 2 shape must come before this.
			e.setAxes(7);
			EXPECT_EQ(e, Ellipse(10, 20, 7, 7));
			e.center = Vec2{0, 0};
			EXPECT_EQ(e.moveBy(1, 1), Ellipse(1, 1, 7, 7));
		}

		TEST(Ellipse, HashCoversTheFourFields)
		{
			const double fields[4] = {1, 2, 3, 4};
			EXPECT_EQ(Ellipse(1, 2, 3, 4).hash(), HashFNV1a64(fields, sizeof(fields)));
		}
	}
}
