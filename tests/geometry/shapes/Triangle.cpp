/*
 * Covers the triangle's constructors, transforms, measures, outlines and hash. Most tests start
 * from one constant right triangle and copy it before changing anything, so no test affects
 * another. Coordinates have y pointing down, which makes positive angles turn clockwise on screen.
 * Values from trigonometry or roots are mostly compared with a tolerance, except where the exact
 * doubles are the point of the test.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <zlv/Circle.hpp>
#include <zlv/Line.hpp>
#include <zlv/LineString.hpp>
#include <zlv/MathConstants.hpp>
#include <zlv/Rect.hpp>
#include <zlv/Triangle.hpp>
#include "ShapeTestSupport.hpp"

namespace zlv
{
	namespace
	{
		using test::ExpectNear;
		using test::ExpectPoints;
		using test::ThrownMessage;

		// The right angle is at p0 and both legs are 10 long, so the area is 50 and the hypotenuse
		// √200.
		const Triangle Right{0, 0, 10, 0, 0, 10};

		TEST(Triangle, EquilateralConstructors)
		{
			const double s = 10;
			const Triangle t{s};
			// The centroid sits at the origin, with p0 at s/√3 = 5.77 above it and the base at
			// half that, 2.89, below.
			ExpectNear(t.p0, {0, -s / std::sqrt(3.0)});
			ExpectNear(t.p1, {s / 2, s / (2 * std::sqrt(3.0))});
			ExpectNear(t.p2, {-s / 2, s / (2 * std::sqrt(3.0))});
			ExpectNear(t.centroid(), {0, 0});

			// Angle 0: p0 straight above the origin, p1 to the lower right.
			const Triangle a{10, 0.0};
			ExpectNear(a.p0, {0, -5.773502691896258});
			EXPECT_GT(a.p1.x, 0);
			EXPECT_GT(a.p1.y, 0);
			ExpectNear(Triangle(10, Math::Pi).p0, {0, 5.773502691896258});

			const Triangle moved{5, 6, 10};
			ExpectNear(moved.p0, t.p0 + Vec2{5, 6});
			const Triangle movedTurned{Vec2{5, 6}, 10, Math::HalfPi};
			// A quarter turn takes p0 from above the centre to its right, at the same distance of
			// 5.77.
			ExpectNear(movedTurned.p0, {5 + 5.773502691896258, 6});
		}

		// The regular triangles are built from the constants √3/3 = 0.5773502691896257 and 2·√3 = 3.4641016151377544
		// (multiplied and divided as written), and the turned ones at 2.0943951023931957 and 4.188790204786391 from
		// the first point: the exact doubles below, which dividing by √3 or adding i·2π/3 misses in the last place.
		TEST(Triangle, RegularTrianglesToTheBit)
		{
			const Triangle t{6.0};
			EXPECT_EQ(t.p0, Vec2(0, -3.4641016151377544));
			EXPECT_EQ(t.p1, Vec2(3, 1.7320508075688774));
			EXPECT_EQ(t.p2, Vec2(-3, 1.7320508075688774));
			EXPECT_EQ(Triangle(10.0).p0, Vec2(0, -5.773502691896257));
			EXPECT_EQ(Triangle(1, 2, 6.0).p0, Vec2(1, 2 - 3.4641016151377544));

			// An explicit angle of 0 takes the turned path: p1.x is 2.999999999999999 here but
			// exactly 3 from Triangle{6.0}, so the two forms are not equal under exact comparison.
			const Triangle turned{6.0, 0.0};
			EXPECT_EQ(turned.p0, Vec2(0, -3.4641016151377544));
			EXPECT_EQ(turned.p1, Vec2(2.999999999999999, 1.7320508075688779));
			EXPECT_EQ(turned.p2, Vec2(-3.0000000000000004, 1.7320508075688759));
			const Triangle half{6.0, 0.5};
			EXPECT_EQ(half.p0, Vec2(1.6607787826171074, -3.0400351700611687));
			EXPECT_EQ(half.p1, Vec2(1.8023582943625636, 2.9582942008431936));
			EXPECT_EQ(half.p2, Vec2(-3.4631370769796717, 0.0817409692179738));
		}

		TEST(Triangle, TransformsAndCentroid)
		{
			EXPECT_EQ(Right.movedBy(1, 2), Triangle(1, 2, 11, 2, 1, 12));
			EXPECT_EQ(Right.scaled(2, 3), Triangle(0, 0, 20, 0, 0, 30));
			// p1 is the pivot and stays put; p0 goes to 10 + (0 - 10) * 2 = -10.
			EXPECT_EQ(Right.scaledAt(Vec2{10, 0}, 2), Triangle(-10, 0, 10, 0, -10, 20));
			ExpectNear(Right.centroid(), {10.0 / 3, 10.0 / 3});
			Triangle t = Right;
			t.setCentroid(0, 0);
			ExpectNear(t.centroid(), {0, 0});
			const Triangle r = Right.rotatedAt(Vec2{0, 0}, Math::HalfPi);
			ExpectNear(r.p1, {0, 10});
			ExpectNear(r.p2, {-10, 0});
			// A full turn brings the corner back whatever the pivot is, up to rounding.
			ExpectNear(Right.rotated(Math::TwoPi).p1, Right.p1);
			EXPECT_EQ(Right.lerp(Right.movedBy(2, 2), 0.5), Right.movedBy(1, 1));
		}

		TEST(Triangle, PointsSidesAndErrors)
		{
			EXPECT_EQ(Right.point(2), Vec2(0, 10));
			// Side i runs from point i to the next one, so side 2 closes the triangle from p2 back
			// to p0.
			EXPECT_EQ(Right.side(2), Line(0, 10, 0, 0));
			Triangle t = Right;
			t.p(1) = Vec2{20, 0};
			EXPECT_EQ(t.p1, Vec2(20, 0));
			// If nothing is thrown, ThrownMessage returns its own placeholder text and the
			// comparison fails.
			EXPECT_EQ(ThrownMessage([&] { (void)Right.point(3); }), "Triangle::point() index out of range");
			EXPECT_EQ(ThrownMessage([&] { (void)Right.side(3); }), "Triangle::side() index out of range");
		}

		TEST(Triangle, Measures)
		{
			EXPECT_DOUBLE_EQ(Right.area(), 50);
			// The same triangle wound the other way: the area does not turn negative.
			EXPECT_DOUBLE_EQ(Triangle(0, 0, 0, 10, 10, 0).area(), 50);
			EXPECT_DOUBLE_EQ(Right.perimeter(), 20 + std::sqrt(200.0));
			EXPECT_EQ(Triangle(3, 1, -2, 5, 4, 0).boundingRect(), RectF(-2, 0, 6, 5));
			// For the 3-4-5 triangle the radius is 2 * area / perimeter = 12 / 12 = 1.
			const Circle c = Triangle(0, 0, 4, 0, 0, 3).getInscribedCircle();
			EXPECT_DOUBLE_EQ(c.x, 1);
			EXPECT_DOUBLE_EQ(c.y, 1);
			EXPECT_DOUBLE_EQ(c.r, 1);
			// Three equal points have no perimeter to divide by, so the radius is NaN rather than
			// 0.
			EXPECT_TRUE(std::isnan(Triangle(1, 1, 1, 1, 1, 1).getInscribedCircle().r));
		}

		TEST(Triangle, StretchedMovesEverySideOutwards)
		{
			const Triangle s = Right.stretched(1);
			ExpectNear(s.p0, {-1, -1});
			// The hypotenuse x + y = 10 moves out to x + y = 10 + √2 and meets y = -1 at x = 11 +
			// √2 = 12.414.
			ExpectNear(s.p1, {12.414213562373096, -1});
			ExpectNear(s.p2, {-1, 12.414213562373096});
			// A negative size moves inwards.
			ExpectNear(Right.stretched(1).stretched(-1).p1, Right.p1, 1e-9);
		}

		TEST(Triangle, Outlines)
		{
			ExpectPoints(Right.outline(), {{0, 0}, {10, 0}, {0, 10}});
			ExpectPoints(Right.outline(CloseRing::Yes), {{0, 0}, {10, 0}, {0, 10}, {0, 0}});
			// The two numbers are a start distance and a length along the perimeter, measured from
			// p0.
			ExpectPoints(Right.outline(0, 1), {{0, 0}, {1, 0}});
			// Starts on the last side and wraps through p0.
			ExpectPoints(Right.outline(-1, 2), {{0, 1}, {0, 0}, {1, 0}});
		}

		TEST(Triangle, HashCoversTheCoordinates)
		{
			// The hash runs over the six doubles in point order, so the same corners listed from
			// another starting point feed it different bytes.
			const double fields[6] = {0, 0, 10, 0, 0, 10};
			EXPECT_EQ(Right.hash(), HashFNV1a64(fields, sizeof(fields)));
		}
	}
}
