/*
 * Checks circle arithmetic against values that can be worked out by hand: building, setting,
 * resizing, edge points and the hash. Plain sums are compared exactly, while results that go
 * through Pi or an angle are given room for rounding. The tests share no state, and the setters
 * work on temporary copies so that one circle can serve several checks. A closing table pins how
 * many segments an arc is split into.
 */
#include <cmath>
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
		using test::ExpectNear;

		TEST(Circle, ConstructionSettersAndCentreView)
		{
			EXPECT_EQ(Circle(), Circle(0, 0, 0));
			EXPECT_EQ(Circle(5), Circle(0, 0, 5));
			EXPECT_EQ(Circle(Vec2{1, 2}, 3), Circle(1, 2, 3));
			Circle c{1, 2, 3};
			EXPECT_EQ(c.center, Vec2(1, 2));
			c.center = Vec2{4, 5};
			EXPECT_EQ(c, Circle(4, 5, 3));
			EXPECT_EQ(Circle(c).setR(7), Circle(4, 5, 7));
			EXPECT_EQ(Circle(c).setPos(0, 1), Circle(0, 1, 3));
			EXPECT_EQ(Circle(c).set(Vec2{9, 9}, 1), Circle(9, 9, 1));
			EXPECT_EQ(c.movedBy(Vec2{1, 1}), Circle(5, 6, 3));
		}

		TEST(Circle, DerivedGeometry)
		{
			const Circle c{10, 20, 5};
			EXPECT_EQ(c.stretched(1), Circle(10, 20, 6));
			// Two amounts make the radii differ, 5 + 1 and 5 + 2, so the result is an Ellipse.
			EXPECT_EQ(c.stretched(1, 2), Ellipse(10, 20, 6, 7));
			EXPECT_EQ(c.scaled(2), Circle(10, 20, 10));
			EXPECT_EQ(c.scaled(2, 3), Ellipse(10, 20, 10, 15));
			// Y grows downwards, so the top is at 20 - 5.
			EXPECT_EQ(c.top(), Vec2(10, 15));
			EXPECT_EQ(c.right(), Vec2(15, 20));
			EXPECT_EQ(c.bottom(), Vec2(10, 25));
			EXPECT_EQ(c.left(), Vec2(5, 20));
			EXPECT_EQ(c.horizontalDiameter(), Line(5, 20, 15, 20));
			EXPECT_EQ(c.verticalDiameter(), Line(10, 15, 10, 25));
			EXPECT_DOUBLE_EQ(c.area(), Math::Pi * 25);
			EXPECT_DOUBLE_EQ(c.perimeter(), Math::Pi * 10);
			EXPECT_EQ(c.boundingRect(), RectF(5, 15, 10, 10));
			// Clock angles: 0 is straight up, a quarter turn is 3 o'clock.
			ExpectNear(c.getPointByAngle(0), {10, 15});
			ExpectNear(c.getPointByAngle(Math::HalfPi), {15, 20});
			EXPECT_EQ(c.lerp(Circle(20, 40, 15), 0.5), Circle(15, 30, 10));
		}

		TEST(Circle, HashCoversTheThreeFields)
		{
			// The order x, y, r must match the order in which the hash reads the fields.
			const double fields[3] = {1.25, -3, 0};
			EXPECT_EQ(Circle(1.25, -3, 0).hash(), HashFNV1a64(fields, sizeof(fields)));
		}

		TEST(Circle, ArcSegmentCount)
		{
			struct Case
			{
				double radius, angle;
				int32 expected;
			};
			// The sign of the angle does not matter: -Pi at radius 100 gives 40, as Pi does. Tiny
			// and zero arcs still get 3 segments.
			const Case cases[] = {
			    {1, Math::Pi, 4},         {6, Math::TwoPi, 7}, {8, Math::HalfPi, 5},   {100, Math::Pi, 40},
			    {2000, Math::Pi, 255},    {1, 0.1, 3},         {10, Math::HalfPi, 10}, {100, -Math::Pi, 40},
			    {100, 10 * Math::Pi, 40}, {0, 0, 3},
			};
			for (const auto& c : cases)
			{
				EXPECT_EQ(ArcSegmentCount(c.radius, c.angle), c.expected) << c.radius << " " << c.angle;
			}
		}
	}
}
