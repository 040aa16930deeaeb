/*
 * Checks four-cornered shapes made from rectangles or from loose corners. Corners run from the top
 * left clockwise on screen, and the triangles, sides and outline depend on that order. Transforms
 * return new quads, so one constant quad serves a whole test. Exact comparison is used except
 * where rotation, stretching or outlines bring in rounding.
 */
#include <gtest/gtest.h>
#include <zlv/Line.hpp>
#include <zlv/LineString.hpp>
#include <zlv/MathConstants.hpp>
#include <zlv/Quad.hpp>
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

		TEST(Quad, FromRectanglesAndTriangles)
		{
			const Quad q{Rect{0, 0, 2, 1}};
			EXPECT_EQ(q, Quad(0, 0, 2, 0, 2, 1, 0, 1));
			EXPECT_EQ(Quad(RectF(0.5, 0, 1, 1)), Quad(0.5, 0, 1.5, 0, 1.5, 1, 0.5, 1));
			EXPECT_DOUBLE_EQ(q.area(), 2);
			EXPECT_DOUBLE_EQ(q.perimeter(), 6);
			// The quad is cut along the diagonal from p1 to p3, and both triangles contain those
			// two corners.
			EXPECT_EQ(q.triangle(0), Triangle(Vec2(0, 0), Vec2(2, 0), Vec2(0, 1)));
			EXPECT_EQ(q.triangle(1), Triangle(Vec2(0, 1), Vec2(2, 0), Vec2(2, 1)));
			// The last side wraps round from p3 to p0.
			EXPECT_EQ(q.side(3), Line(0, 1, 0, 0));
			EXPECT_EQ(q.point(3), Vec2(0, 1));
			EXPECT_EQ(ThrownMessage([&] { (void)q.triangle(2); }), "Quad::triangle() index out of range");
			EXPECT_EQ(ThrownMessage([&] { (void)q.point(4); }), "Quad::point() index out of range");
			EXPECT_EQ(ThrownMessage([&] { (void)q.side(4); }), "Quad::side() index out of range");
		}

		TEST(Quad, AreaOfAConcaveQuad)
		{
			// An arrow head whose notch p3 lies inside the triangle p0, p1, p2: 8 - 4.
			EXPECT_DOUBLE_EQ(Quad(0, 0, 4, 2, 0, 4, 2, 2).area(), 4);
			// Either orientation.
			EXPECT_DOUBLE_EQ(Quad(0, 0, 2, 2, 0, 4, 4, 2).area(), 4);
			// A 2 by 1 rectangle listed the other way round still has a positive area.
			EXPECT_DOUBLE_EQ(Quad(0, 0, 0, 1, 2, 1, 2, 0).area(), 2);
		}

		TEST(Quad, TransformsAndBounds)
		{
			const Quad q{Rect{0, 0, 10, 10}};
			EXPECT_EQ(q.movedBy(1, 2), Quad(1, 2, 11, 2, 11, 12, 1, 12));
			EXPECT_EQ(q.scaled(2), Quad(0, 0, 20, 0, 20, 20, 0, 20));
			EXPECT_EQ(q.scaledAt(Vec2{5, 5}, 0.5), Quad(2.5, 2.5, 7.5, 2.5, 7.5, 7.5, 2.5, 7.5));
			// A quarter turn takes p0 from (0, 0) to (10, 0), the place p1 had. Corners keep their
			// names as they move.
			const Quad r = q.rotatedAt(5, 5, Math::HalfPi);
			ExpectNear(r.p0, {10, 0});
			ExpectNear(r.p3, {0, 0});
			EXPECT_EQ(Quad(3, 1, -2, 5, 4, 0, 1, 9).boundingRect(), RectF(-2, 0, 6, 9));
			EXPECT_EQ(q.lerp(q.movedBy(4, 4), 0.25), q.movedBy(1, 1));
		}

		TEST(Quad, StretchedSquare)
		{
			// Both sides at a corner move out by 1, so the corner moves by 1 on each axis.
			const Quad s = Quad{Rect{0, 0, 10, 10}}.stretched(1);
			ExpectNear(s.p0, {-1, -1});
			ExpectNear(s.p1, {11, -1});
			ExpectNear(s.p2, {11, 11});
			ExpectNear(s.p3, {-1, 11});
		}

		TEST(Quad, Outlines)
		{
			const Quad q{Rect{0, 0, 10, 10}};
			ExpectPoints(q.outline(CloseRing::Yes), {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
			// Starts 5 along the top side and ends 5 down the right side, keeping the corner
			// between.
			ExpectPoints(q.outline(5, 10), {{5, 0}, {10, 0}, {10, 5}});
		}
	}
}
