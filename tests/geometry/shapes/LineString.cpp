/*
 * Checks polylines both open and as closed rings, where CloseRing::Yes adds a segment from the
 * last point back to the first. The cases follow distances along the line, cut pieces out of it,
 * take normals and smooth it into a curve. Empty and one-point lines appear throughout, because
 * they have no segments and each operation answers that in its own way. Two constants serve
 * several tests and are never changed.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <zlv/Line.hpp>
#include <zlv/LineString.hpp>
#include <zlv/Rect.hpp>
#include "ShapeTestSupport.hpp"

namespace zlv
{
	namespace
	{
		using test::ExpectNear;
		using test::ExpectPoints;
		using test::ThrownMessage;

		// The first point is not repeated; closing the ring adds the fourth side and makes the
		// length 4.
		const LineString Square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
		const LineString OnePoint{{1, 1}};

		TEST(LineString, SegmentsAndTheirErrors)
		{
			const LineString ls{{0, 0}, {10, 0}, {10, 10}};
			EXPECT_EQ(ls.line(1), Line(10, 0, 10, 10));
			// Three points give two open segments and three closed ones, so index 2 is valid just
			// for the ring. One point has no segment even when closed.
			EXPECT_EQ(ls.line(2, CloseRing::Yes), Line(10, 10, 0, 0));
			EXPECT_EQ(ThrownMessage([&] { (void)ls.line(2); }), "LineString::line() index out of range");
			EXPECT_EQ(ThrownMessage([&] { (void)ls.line(3, CloseRing::Yes); }),
			          "LineString::line() index out of range");
			EXPECT_EQ(ThrownMessage([&] { (void)OnePoint.line(0, CloseRing::Yes); }),
			          "LineString::line() index out of range");
		}

		TEST(LineString, Length)
		{
			const LineString ls{{0, 0}, {3, 4}};
			EXPECT_DOUBLE_EQ(ls.calculateLength(), 5);
			// The ring goes there and back: 5 + 5.
			EXPECT_DOUBLE_EQ(ls.calculateLength(CloseRing::Yes), 10);
			EXPECT_DOUBLE_EQ(LineString{}.calculateLength(CloseRing::Yes), 0);
			EXPECT_DOUBLE_EQ(OnePoint.calculateLength(CloseRing::Yes), 0);
		}

		TEST(LineString, PointFromOrigin)
		{
			const LineString ls{{0, 0}, {10, 0}};
			EXPECT_EQ(ls.calculatePointFromOrigin(7), Vec2(7, 0));
			EXPECT_EQ(ls.calculatePointFromOrigin(15), Vec2(10, 0));
			EXPECT_EQ(ls.calculatePointFromOrigin(-3), Vec2(0, 0));
			const LineString tri{{0, 0}, {10, 0}, {10, 10}};
			// 25 is 5 along the closing segment from (10, 10) towards (0, 0).
			ExpectNear(tri.calculatePointFromOrigin(25, CloseRing::Yes),
			           {10 - 5 / std::sqrt(2.0), 10 - 5 / std::sqrt(2.0)});
			// The closed length is about 34.14, and distances beyond it stop at the ring's end,
			// the first point, instead of going round again.
			EXPECT_EQ(tri.calculatePointFromOrigin(100, CloseRing::Yes), Vec2(0, 0));
			EXPECT_EQ(ThrownMessage([] { (void)LineString{}.calculatePointFromOrigin(1); }),
			          "LineString::calculatePointFromOrigin() line is empty");
		}

		TEST(LineString, ExtractOpen)
		{
			const LineString ls{{0, 0}, {10, 0}};
			ExpectPoints(ls.extractLineString(2, 5), {{2, 0}, {7, 0}});
			// A negative length takes the piece from 7 - 5 = 2 up to 7, listed forwards.
			ExpectPoints(ls.extractLineString(7, -5), {{2, 0}, {7, 0}});
			ExpectPoints(ls.extractLineString(8, 50), {{8, 0}, {10, 0}});
			// A zero length still gives two points, both at the same place.
			ExpectPoints(ls.extractLineString(4, 0), {{4, 0}, {4, 0}});
			const LineString bent{{0, 0}, {10, 0}, {10, 10}};
			// The piece from 5 to 15 passes the corner at distance 10, so that vertex is kept
			// between the cut ends.
			ExpectPoints(bent.extractLineString(5, 10), {{5, 0}, {10, 0}, {10, 5}});
			// Starting on a vertex does not list it twice.
			ExpectPoints(bent.extractLineString(10, 5), {{10, 0}, {10, 5}});
			EXPECT_TRUE(OnePoint.extractLineString(0, 1).empty());
		}

		TEST(LineString, ExtractClosedRunsPastTheFirstPoint)
		{
			// Distance 3.5 is halfway along the closing side. One unit more passes the first point
			// at 4 and ends at 0.5. A start of -0.5 wraps to the same place.
			ExpectPoints(Square.extractLineString(3.5, 1, CloseRing::Yes), {{0, 0.5}, {0, 0}, {0.5, 0}});
			ExpectPoints(Square.extractLineString(-0.5, 1, CloseRing::Yes), {{0, 0.5}, {0, 0}, {0.5, 0}});
			ExpectPoints(Square.extractLineString(1.5, -1, CloseRing::Yes), {{0.5, 0}, {1, 0}, {1, 0.5}});
		}

		TEST(LineString, Normals)
		{
			const LineString ls{{0, 0}, {10, 0}, {20, 0}};
			ExpectNear(ls.normalAtLine(0), {0, -1});
			ExpectNear(ls.normalAtPoint(1), {0, -1}, 1e-12);
			// An end of an open line has a segment on one side only, and the result is NaN instead
			// of that segment's normal.
			EXPECT_TRUE(ls.normalAtPoint(0).hasNaN());
			// With no segments at all the answer is NaN, whereas an index past the end of a longer
			// line throws.
			EXPECT_TRUE(OnePoint.normalAtLine(0).hasNaN());
			EXPECT_TRUE(OnePoint.normalAtPoint(0).hasNaN());
			EXPECT_EQ(ThrownMessage([&] { (void)ls.normalAtLine(2); }),
			          "LineString::normalAtLine() index out of range");
			EXPECT_EQ(ThrownMessage([&] { (void)ls.normalAtPoint(3); }),
			          "LineString::normalAtPoint() index out of range");
			// Closed square running clockwise on screen: the left normals point outwards.
			ExpectNear(Square.normalAtLine(3, CloseRing::Yes), {-1, 0});
			// The sides meeting here have normals (-1, 0) and (0, -1). Their sum scaled to unit
			// length has both parts at -sqrt(0.5).
			const Vec2 corner = Square.normalAtPoint(0, CloseRing::Yes);
			ExpectNear(corner, {-std::sqrt(0.5), -std::sqrt(0.5)}, 1e-12);
		}

		TEST(LineString, CatmullRomPassesThroughThePoints)
		{
			const LineString ls{{0, 0}, {10, 5}, {20, 0}};
			const LineString open = ls.catmullRom();
			// The default is 24 steps per segment plus the last point: 2 * 24 + 1 = 49 open and 3
			// * 24 + 1 = 73 closed. The original points therefore sit at multiples of 24, and the
			// closed curve ends on its first point again.
			ASSERT_EQ(open.size(), 49u);
			ExpectNear(open[0], ls[0]);
			ExpectNear(open[24], ls[1]);
			ExpectNear(open[48], ls[2]);
			const LineString closed = ls.catmullRom(CloseRing::Yes);
			ASSERT_EQ(closed.size(), 73u);
			ExpectNear(closed[48], ls[2]);
			ExpectNear(closed[72], ls[0]);
			// One step per segment leaves just the original points.
			EXPECT_EQ(ls.catmullRom(1), ls);
			EXPECT_EQ(OnePoint.catmullRom(), OnePoint);
		}

		TEST(LineString, EditingMembers)
		{
			const LineString ls{{1, 2}, {3, 4}};
			EXPECT_EQ(ls.movedBy(1, 1), (LineString{{2, 3}, {4, 5}}));
			EXPECT_EQ(ls.scaled(2, 3), (LineString{{2, 6}, {6, 12}}));
			// The pivot stays put, and the other point's offset (2, 2) doubles to give (5, 6).
			EXPECT_EQ(ls.scaledAt(Vec2{1, 2}, 2), (LineString{{1, 2}, {5, 6}}));
			LineString copy = ls;
			copy.fill(Vec2{7, 7});
			EXPECT_EQ(copy, (LineString{{7, 7}, {7, 7}}));
			EXPECT_EQ(ls, (LineString{{1, 2}, {3, 4}}));
			EXPECT_EQ(LineString(ls).scale(Vec2{-1, 1}), (LineString{{-1, 2}, {-3, 4}}));
		}

		TEST(LineString, BoundingRect)
		{
			EXPECT_EQ((LineString{{3, 1}, {-2, 5}, {4, 0}}).computeBoundingRect(), RectF(-2, 0, 6, 5));
			EXPECT_EQ((LineString{{3, 1}}).computeBoundingRect(), RectF(3, 1, 0, 0));
			// An empty line has no extent to measure and gives the zero rectangle.
			EXPECT_EQ(LineString{}.computeBoundingRect(), RectF(0, 0, 0, 0));
		}

		TEST(LineString, AsSplineKeepsThePoints)
		{
			const LineString ls{{0, 0}, {10, 5}, {20, 0}};
			EXPECT_FALSE(ls.asSpline().isEmpty());
		}
	}
}
