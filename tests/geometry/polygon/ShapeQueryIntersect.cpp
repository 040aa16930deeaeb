// Every listed pair with a touching, an overlapping and a disjoint case, checked in both orders.
#include "zlv/Geometry2D.hpp"
#include <gtest/gtest.h>
#include <functional>
#include <string>

namespace
{
	using namespace zlv;

	// One row of the pair table. The queries are stored as callables so that pairs of quite
	// different types fit in one array and run later, under the trace that names the row.
	struct PairCase
	{
		std::string name;
		bool expected;
		std::function<bool()> forward;
		std::function<bool()> reversed;
		std::function<bool()> member;
	};

	// Builds the three queries from a single pair. Both argument orders go through the free
	// function, while the member is called on the first shape alone, so the order in which a row
	// lists its shapes decides which type's intersects() is exercised.
	template <class A, class B>
	PairCase Case(std::string name, const A& a, const B& b, const bool expected)
	{
		// Capturing by value gives each callable its own copies of the shapes. References would
		// dangle, since the temporaries written in the table are destroyed before the loop calls
		// anything.
		return PairCase{std::move(name), expected, [=] { return ShapeQuery::Intersect(a, b); },
		                [=] { return ShapeQuery::Intersect(b, a); }, [=] { return a.intersects(b); }};
	}

	// Returns one shared square, built on the first call and alive until the program ends, so
	// callers may keep the reference. Its corners run clockwise on screen.
	const Polygon& Square10()
	{
		static const Polygon square{Array<Vec2>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
		return square;
	}

	// Rows come mostly in near pairs, one just meeting and one just missing, so a changed
	// comparison or tolerance flips at least one of them. Some rows have one shape wholly inside
	// the other, such as the line from (2, 2) to (3, 3) in a 10 by 10 rectangle. They must report
	// true although no outlines cross, so testing edges against edges is not enough for filled
	// shapes. Triangles appear in both windings for the same reason: the answer must not depend on
	// the order of the corners.
	TEST(ShapeQueryIntersect, SymmetricPairTable)
	{
		const Polygon& sq = Square10();
		// An empty square would let the "apart" rows pass without testing anything, so the test
		// stops here if construction failed.
		ASSERT_FALSE(sq.isEmpty());
		// An open path along two sides of the square, with no segment back from (10, 10) to (0,
		// 0). Shapes lying on that diagonal, such as the quad from (1, 1) to (5, 5), must
		// therefore count as apart, and so must the point (5, 5).
		const LineString path{Array<Vec2>{{0, 0}, {10, 0}, {10, 10}}};
		// The control point (5, 10) is not on the curve. At t = 0.5 the curve peaks at 0.5 * 10 =
		// 5, so it passes through (5, 5); a line at y = 2 crosses it and one at y = 6 misses. The
		// curve is not filled either: the rectangle from (4, 0) to (6, 2) lies under it, where the
		// curve is at least 4.8 high, and does not intersect.
		const Bezier2 arc{{0, 0}, {5, 10}, {10, 0}};
		// The height is 30t(1 - t)(1 - 2t), so the curve rises, passes through (5, 0) at t = 0.5
		// and dips below. It stays within about 2.9 of the axis, well short of the line string at
		// y = 20.
		const Bezier3 wave{{0, 0}, {3, 10}, {7, -10}, {10, 0}};
		// Points meet points, lines and curves when closer than 1, so 0.99 hits and 1.0 misses.
		// Rectangles sharing an edge do not intersect, but a circle, ellipse or triangle that just
		// touches a rectangle does. Circles include their rim: centres 10 apart with radii 5 and 5
		// meet. Rounded corners are really cut away: for boxes offset by 9 the corner centres (7,
		// 7) and (12, 12) are 7.07 apart, more than 3 + 3, while an offset of 8 gives 5.66 and a
		// hit. A corner radius of 50 on a 10 wide box acts as 5.
		const PairCase cases[] = {
		    Case("Point/Point equal", Point{3, 4}, Point{3, 4}, true),
		    Case("Point/Point apart", Point{3, 4}, Point{4, 4}, false),
		    Case("Vec2/Vec2 within 1", Vec2{0, 0}, Vec2{0.9, 0}, true),
		    Case("Vec2/Vec2 at 1", Vec2{0, 0}, Vec2{1, 0}, false),
		    Case("Vec2/Line 0.99 away", Vec2{5, 0.99}, Line{0, 0, 10, 0}, true),
		    Case("Vec2/Line 1.0 away", Vec2{5, 1.0}, Line{0, 0, 10, 0}, false),
		    Case("Vec2/Rect left edge", Vec2{0, 5}, Rect{0, 0, 10, 10}, true),
		    Case("Vec2/Rect right edge", Vec2{10, 5}, Rect{0, 0, 10, 10}, false),
		    Case("Vec2/RectF bottom edge", Vec2{5, 10}, RectF{0, 0, 10, 10}, false),
		    Case("Vec2/Circle boundary", Vec2{5, 0}, Circle{0, 0, 5}, true),
		    Case("Vec2/Circle outside", Vec2{5.01, 0}, Circle{0, 0, 5}, false),
		    Case("Vec2/Ellipse boundary", Vec2{4, 0}, Ellipse{0, 0, 4, 2}, true),
		    Case("Vec2/Ellipse zero radius", Vec2{0, 0}, Ellipse{0, 0, 0, 2}, false),
		    Case("Vec2/Triangle edge (clockwise)", Vec2{5, 0}, Triangle{{0, 0}, {10, 0}, {0, 10}}, true),
		    Case("Vec2/Triangle outside", Vec2{6, 6}, Triangle{{0, 0}, {10, 0}, {0, 10}}, false),
		    Case("Vec2/Quad inside", Vec2{9, 9}, Quad{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true),
		    Case("Vec2/Quad outside", Vec2{11, 9}, Quad{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false),
		    Case("Vec2/RoundRect centre", Vec2{5, 5}, RoundRect{0, 0, 10, 10, 3}, true),
		    Case("Vec2/RoundRect cut corner", Vec2{0.2, 0.2}, RoundRect{0, 0, 10, 10, 3}, false),
		    Case("Vec2/RoundRect radius clamped to w/2", Vec2{1, 5}, RoundRect{0, 0, 10, 10, 50}, true),
		    Case("Vec2/Polygon inside", Vec2{5, 5}, sq, true),
		    Case("Vec2/Polygon outside", Vec2{15, 5}, sq, false),
		    Case("Vec2/LineString near", Vec2{10.5, 5}, path, true),
		    Case("Vec2/LineString far", Vec2{5, 5}, path, false),
		    Case("Vec2/LineString one point", Vec2{0, 0}, LineString{Array<Vec2>{{0, 0}}}, false),
		    Case("Vec2/Bezier2 on the curve", Vec2{5, 5}, arc, true),
		    Case("Vec2/Bezier2 away", Vec2{5, 8}, arc, false),
		    Case("Line/Line crossing", Line{0, 0, 10, 10}, Line{0, 10, 10, 0}, true),
		    Case("Line/Line touching at an end", Line{0, 0, 5, 5}, Line{5, 5, 10, 0}, true),
		    Case("Line/Line parallel", Line{0, 0, 10, 0}, Line{0, 1, 10, 1}, false),
		    Case("Line/Line collinear overlapping", Line{0, 0, 10, 0}, Line{5, 0, 15, 0}, true),
		    Case("Line/Line collinear apart", Line{0, 0, 10, 0}, Line{11, 0, 15, 0}, false),
		    Case("Line/Line zero length equal", Line{3, 3, 3, 3}, Line{3, 3, 3, 3}, true),
		    Case("Line/Line zero length apart", Line{3, 3, 3, 3}, Line{3, 3.001, 3, 3.001}, false),
		    Case("Line/Rect through", Line{-5, 5, 15, 5}, Rect{0, 0, 10, 10}, true),
		    Case("Line/Rect inside", Line{2, 2, 3, 3}, RectF{0, 0, 10, 10}, true),
		    Case("Line/Rect apart", Line{-5, -5, -1, 20}, RectF{0, 0, 10, 10}, false),
		    Case("Line/Circle tangent", Line{-10, 5, 10, 5}, Circle{0, 0, 5}, true),
		    Case("Line/Circle apart", Line{-10, 5.1, 10, 5.1}, Circle{0, 0, 5}, false),
		    Case("Line/Ellipse inside", Line{-1, 0, 1, 0}, Ellipse{0, 0, 4, 2}, true),
		    Case("Line/Ellipse crossing", Line{-10, 0, 10, 0}, Ellipse{0, 0, 4, 2}, true),
		    Case("Line/Ellipse apart", Line{-10, 3, 10, 3}, Ellipse{0, 0, 4, 2}, false),
		    Case("Line/Triangle through", Line{-1, 1, 11, 1}, Triangle{{0, 0}, {10, 0}, {0, 10}}, true),
		    Case("Line/Triangle apart", Line{6, 6, 10, 10}, Triangle{{0, 0}, {10, 0}, {0, 10}}, false),
		    Case("Line/Quad through", Line{5, -5, 5, 15}, Quad{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true),
		    Case("Line/Quad apart", Line{11, -5, 11, 15}, Quad{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false),
		    Case("Line/RoundRect through", Line{-5, 5, 15, 5}, RoundRect{0, 0, 10, 10, 3}, true),
		    Case("Line/RoundRect corner gap", Line{-1, 0.5, 0.5, -1}, RoundRect{0, 0, 10, 10, 3}, false),
		    Case("Line/Polygon through", Line{-5, 5, 15, 5}, sq, true),
		    Case("Line/Polygon apart", Line{-5, 15, 15, 15}, sq, false),
		    Case("Line/LineString crossing", Line{5, -5, 5, 5}, path, true),
		    Case("Line/LineString apart", Line{0, 5, 5, 10}, path, false),
		    Case("Line/Bezier2 crossing", Line{0, 2, 10, 2}, arc, true),
		    Case("Line/Bezier2 above the curve", Line{0, 6, 10, 6}, arc, false),
		    Case("Line/Bezier3 crossing", Line{5, -10, 5, 10}, wave, true),
		    Case("Line/Bezier3 apart", Line{20, -10, 20, 10}, wave, false),
		    Case("Rect/Rect shared edge", Rect{0, 0, 10, 10}, Rect{10, 0, 10, 10}, false),
		    Case("Rect/Rect overlapping", Rect{0, 0, 10, 10}, Rect{9, 9, 10, 10}, true),
		    Case("Rect/RectF overlapping", Rect{0, 0, 10, 10}, RectF{9.5, 9.5, 1, 1}, true),
		    Case("RectF/RectF apart", RectF{0, 0, 10, 10}, RectF{20, 0, 1, 1}, false),
		    Case("Rect/Circle touching edge", Rect{0, 0, 10, 10}, Circle{15, 5, 5}, true),
		    Case("Rect/Circle near a corner", Rect{0, 0, 10, 10}, Circle{14, 14, 5}, false),
		    Case("RectF/Circle over a corner", RectF{0, 0, 10, 10}, Circle{13, 13, 5}, true),
		    Case("Rect/Ellipse touching", Rect{0, 0, 10, 10}, Ellipse{14, 5, 4, 2}, true),
		    Case("RectF/Ellipse apart", RectF{0, 0, 10, 10}, Ellipse{15, 5, 4, 2}, false),
		    Case("Rect/Triangle overlapping", Rect{0, 0, 10, 10}, Triangle{{5, 5}, {15, 5}, {5, 15}}, true),
		    Case("RectF/Triangle touching a corner", RectF{0, 0, 10, 10}, Triangle{{10, 10}, {20, 10}, {10, 20}}, true),
		    Case("RectF/Triangle apart", RectF{0, 0, 10, 10}, Triangle{{11, 11}, {20, 11}, {11, 20}}, false),
		    Case("Rect/Quad overlapping", Rect{0, 0, 10, 10}, Quad{{5, 5}, {15, 5}, {15, 15}, {5, 15}}, true),
		    Case("RectF/Quad apart", RectF{0, 0, 10, 10}, Quad{{11, 0}, {15, 0}, {15, 5}, {11, 5}}, false),
		    Case("Rect/RoundRect overlapping", Rect{0, 0, 10, 10}, RoundRect{5, 5, 10, 10, 2}, true),
		    Case("RectF/RoundRect in the cut corner", RectF{0, 0, 1, 1}, RoundRect{0.5, 0.5, 10, 10, 4}, false),
		    Case("Rect/Polygon overlapping", Rect{5, 5, 10, 10}, sq, true),
		    Case("RectF/Polygon shared edge", RectF{10, 0, 10, 10}, sq, false),
		    Case("RectF/Polygon apart", RectF{20, 0, 10, 10}, sq, false),
		    Case("Rect/LineString crossing", Rect{5, -5, 10, 10}, path, true),
		    Case("RectF/LineString apart", RectF{1, 1, 5, 5}, path, false),
		    Case("RectF/Bezier2 crossing", RectF{4, 4, 2, 2}, arc, true),
		    Case("Rect/Bezier2 under the arc", Rect{4, 0, 2, 2}, arc, false),
		    Case("Circle/Circle touching", Circle{0, 0, 5}, Circle{10, 0, 5}, true),
		    Case("Circle/Circle apart", Circle{0, 0, 5}, Circle{10.01, 0, 5}, false),
		    Case("Circle/Ellipse crossing", Circle{0, 0, 3}, Ellipse{4, 0, 2, 1}, true),
		    Case("Circle/Ellipse inside", Circle{0, 0, 0.5}, Ellipse{0, 0, 4, 2}, true),
		    Case("Circle/Ellipse apart", Circle{0, 0, 1}, Ellipse{5, 0, 2, 1}, false),
		    Case("Circle/Triangle touching a vertex", Circle{-5, 0, 5}, Triangle{{0, 0}, {10, 0}, {0, 10}}, true),
		    Case("Circle/Triangle counter-clockwise, inside", Circle{2, 2, 0.5}, Triangle{{0, 0}, {0, 10}, {10, 0}}, true),
		    Case("Circle/Triangle apart", Circle{10, 10, 2}, Triangle{{0, 0}, {10, 0}, {0, 10}}, false),
		    Case("Circle/Quad overlapping", Circle{10, 10, 1}, Quad{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true),
		    Case("Circle/Quad apart", Circle{20, 20, 1}, Quad{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false),
		    Case("Circle/RoundRect overlapping", Circle{12, 5, 3}, RoundRect{0, 0, 10, 10, 3}, true),
		    Case("Circle/RoundRect at the cut corner", Circle{-0.5, -0.5, 0.5}, RoundRect{0, 0, 10, 10, 3}, false),
		    Case("Circle/Polygon overlapping", Circle{12, 5, 3}, sq, true),
		    Case("Circle/Polygon apart", Circle{14, 14, 3}, sq, false),
		    Case("Circle/LineString crossing", Circle{10, 5, 1}, path, true),
		    Case("Circle/LineString apart", Circle{5, 5, 1}, path, false),
		    Case("Circle/Bezier2 crossing", Circle{5, 5, 1}, arc, true),
		    Case("Circle/Bezier2 apart", Circle{5, 9, 1}, arc, false),
		    Case("Circle/Bezier3 crossing", Circle{0, 0, 1}, wave, true),
		    Case("Circle/Bezier3 apart", Circle{20, 0, 1}, wave, false),
		    Case("Ellipse/Ellipse identical", Ellipse{0, 0, 4, 2}, Ellipse{0, 0, 4, 2}, true),
		    Case("Ellipse/Ellipse crossing", Ellipse{0, 0, 4, 2}, Ellipse{3, 1, 2, 3}, true),
		    Case("Ellipse/Ellipse apart", Ellipse{0, 0, 4, 2}, Ellipse{10, 0, 4, 2}, false),
		    Case("Ellipse/Triangle overlapping", Ellipse{0, 0, 4, 2}, Triangle{{0, 0}, {10, 0}, {0, 10}}, true),
		    Case("Ellipse/Triangle apart", Ellipse{0, 0, 4, 2}, Triangle{{5, 5}, {10, 5}, {5, 10}}, false),
		    Case("Ellipse/Quad overlapping", Ellipse{0, 0, 4, 2}, Quad{{3, -1}, {8, -1}, {8, 1}, {3, 1}}, true),
		    Case("Ellipse/Quad apart", Ellipse{0, 0, 4, 2}, Quad{{5, -1}, {8, -1}, {8, 1}, {5, 1}}, false),
		    Case("Ellipse/RoundRect overlapping", Ellipse{12, 5, 3, 1}, RoundRect{0, 0, 10, 10, 3}, true),
		    Case("Ellipse/RoundRect apart", Ellipse{15, 5, 3, 1}, RoundRect{0, 0, 10, 10, 3}, false),
		    Case("Ellipse/Polygon overlapping", Ellipse{12, 5, 3, 1}, sq, true),
		    Case("Ellipse/Polygon apart", Ellipse{15, 5, 3, 1}, sq, false),
		    Case("Ellipse/LineString crossing", Ellipse{10, 5, 1, 2}, path, true),
		    Case("Ellipse/LineString apart", Ellipse{5, 5, 1, 2}, path, false),
		    Case("Ellipse/Bezier2 crossing", Ellipse{5, 5, 2, 1}, arc, true),
		    Case("Ellipse/Bezier2 apart", Ellipse{5, 9, 2, 1}, arc, false),
		    Case("Ellipse/Bezier3 crossing", Ellipse{0, 0, 2, 1}, wave, true),
		    Case("Ellipse/Bezier3 apart", Ellipse{20, 0, 2, 1}, wave, false),
		    Case("Triangle/Triangle sharing an edge", Triangle{{0, 0}, {10, 0}, {0, 10}}, Triangle{{10, 0}, {10, 10}, {0, 10}}, true),
		    Case("Triangle/Triangle apart", Triangle{{0, 0}, {10, 0}, {0, 10}}, Triangle{{6, 6}, {10, 6}, {6, 10}}, false),
		    Case("Triangle/Quad overlapping", Triangle{{0, 0}, {10, 0}, {0, 10}}, Quad{{1, 1}, {3, 1}, {3, 3}, {1, 3}}, true),
		    Case("Triangle/Quad apart", Triangle{{0, 0}, {10, 0}, {0, 10}}, Quad{{8, 8}, {9, 8}, {9, 9}, {8, 9}}, false),
		    Case("Triangle/RoundRect overlapping", Triangle{{0, 0}, {10, 0}, {0, 10}}, RoundRect{2, 2, 5, 5, 1}, true),
		    Case("Triangle/RoundRect apart", Triangle{{0, 0}, {10, 0}, {0, 10}}, RoundRect{8, 8, 5, 5, 1}, false),
		    Case("Triangle/Polygon overlapping", Triangle{{5, 5}, {15, 5}, {5, 15}}, sq, true),
		    Case("Triangle/Polygon apart", Triangle{{11, 11}, {20, 11}, {11, 20}}, sq, false),
		    Case("Triangle/LineString crossing", Triangle{{5, -5}, {15, -5}, {5, 5}}, path, true),
		    Case("Triangle/LineString apart", Triangle{{1, 1}, {5, 1}, {1, 5}}, path, false),
		    Case("Triangle/Bezier2 crossing", Triangle{{4, 4}, {6, 4}, {4, 6}}, arc, true),
		    Case("Triangle/Bezier2 apart", Triangle{{4, 0}, {6, 0}, {4, 2}}, arc, false),
		    Case("Quad/Quad overlapping", Quad{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, Quad{{5, 5}, {15, 5}, {15, 15}, {5, 15}}, true),
		    Case("Quad/Quad apart", Quad{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, Quad{{11, 0}, {15, 0}, {15, 5}, {11, 5}}, false),
		    Case("Quad/RoundRect overlapping", Quad{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, RoundRect{5, 5, 10, 10, 2}, true),
		    Case("Quad/RoundRect apart", Quad{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, RoundRect{11, 0, 10, 10, 2}, false),
		    Case("Quad/Polygon overlapping", Quad{{5, 5}, {15, 5}, {15, 15}, {5, 15}}, sq, true),
		    Case("Quad/Polygon apart", Quad{{11, 0}, {15, 0}, {15, 5}, {11, 5}}, sq, false),
		    Case("Quad/LineString crossing", Quad{{5, -5}, {15, -5}, {15, 5}, {5, 5}}, path, true),
		    Case("Quad/LineString apart", Quad{{1, 1}, {5, 1}, {5, 5}, {1, 5}}, path, false),
		    Case("Quad/Bezier2 crossing", Quad{{4, 4}, {6, 4}, {6, 6}, {4, 6}}, arc, true),
		    Case("Quad/Bezier2 apart", Quad{{4, 0}, {6, 0}, {6, 2}, {4, 2}}, arc, false),
		    Case("RoundRect/RoundRect corners overlapping", RoundRect{0, 0, 10, 10, 3}, RoundRect{8, 8, 10, 10, 3}, true),
		    Case("RoundRect/RoundRect corners apart", RoundRect{0, 0, 10, 10, 3}, RoundRect{9, 9, 10, 10, 3}, false),
		    Case("RoundRect/RoundRect deep overlap", RoundRect{0, 0, 10, 10, 3}, RoundRect{5, 5, 10, 10, 3}, true),
		    Case("RoundRect/RoundRect apart", RoundRect{0, 0, 10, 10, 3}, RoundRect{20, 0, 10, 10, 3}, false),
		    Case("RoundRect/Polygon overlapping", RoundRect{5, 5, 10, 10, 2}, sq, true),
		    Case("RoundRect/Polygon apart", RoundRect{11, 0, 10, 10, 2}, sq, false),
		    Case("RoundRect/LineString crossing", RoundRect{5, -5, 10, 10, 2}, path, true),
		    Case("RoundRect/LineString apart", RoundRect{1, 1, 5, 5, 1}, path, false),
		    Case("Polygon/Polygon overlapping", sq, Polygon{Array<Vec2>{{5, 5}, {15, 5}, {15, 15}, {5, 15}}}, true),
		    Case("Polygon/Polygon apart", sq, Polygon{Array<Vec2>{{20, 0}, {30, 0}, {30, 10}, {20, 10}}}, false),
		    Case("Polygon/LineString crossing", sq, LineString{Array<Vec2>{{-5, 5}, {5, 5}}}, true),
		    Case("Polygon/LineString apart", sq, LineString{Array<Vec2>{{-5, 5}, {-1, 5}}}, false),
		    Case("LineString/LineString crossing", path, LineString{Array<Vec2>{{5, -5}, {5, 5}}}, true),
		    Case("LineString/LineString apart", path, LineString{Array<Vec2>{{2, 2}, {5, 5}}}, false),
		    Case("LineString/Bezier2 crossing", path, arc, true),
		    Case("LineString/Bezier2 apart", LineString{Array<Vec2>{{0, 8}, {10, 8}}}, arc, false),
		    Case("LineString/Bezier3 crossing", path, wave, true),
		    Case("LineString/Bezier3 apart", LineString{Array<Vec2>{{0, 20}, {10, 20}}}, wave, false),
		};
		// EXPECT rather than ASSERT lets the remaining rows run after a failure, and the trace
		// adds the row's name to the message.
		for (const PairCase& c : cases)
		{
			SCOPED_TRACE(c.name);
			EXPECT_EQ(c.forward(), c.expected);
			// Swapping the arguments can select a different overload, so symmetry has to be tested
			// and cannot be assumed.
			EXPECT_EQ(c.reversed(), c.expected);
			EXPECT_EQ(c.member(), c.expected);
		}
	}

	// A hole is not part of the polygon: shapes wholly inside it miss, and those reaching the
	// solid frame around it hit. Empty polygons intersect nothing, whichever side of the call they
	// are on.
	TEST(ShapeQueryIntersect, PolygonAnswersAtItsHoles)
	{
		Polygon framed{Array<Vec2>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
		// The hole covers 3 to 7 on both axes, leaving a frame 3 wide. If it were refused, the
		// square would stay solid and the checks below would lose their meaning, hence the ASSERT.
		ASSERT_TRUE(framed.addHole(RectF{3, 3, 4, 4}));
		EXPECT_FALSE(framed.intersects(Line{4, 4, 6, 6})) << "a segment wholly inside the hole";
		// Starts in the frame at (1, 1) and enters the hole at (3, 3), so its first part lies on
		// solid ground.
		EXPECT_TRUE(framed.intersects(Line{1, 1, 6, 6}));
		EXPECT_FALSE(ShapeQuery::Intersect(Vec2{5, 5}, framed));
		EXPECT_TRUE(ShapeQuery::Intersect(Vec2{1, 5}, framed));
		// The circle spans 4 to 6 and so stays clear of the hole's edges at 3 and 7.
		EXPECT_FALSE(ShapeQuery::Intersect(Circle{5, 5, 1}, framed));
		// Covers 2 to 4, so the strip from 2 to 3 overlaps the frame although the rest is over the
		// hole. The next rectangle covers 4 to 6 and touches no solid part.
		EXPECT_TRUE(framed.intersects(RectF{2, 2, 2, 2}));
		EXPECT_FALSE(framed.intersects(RectF{4, 4, 2, 2}));
		EXPECT_FALSE(Polygon{}.intersects(framed));
		EXPECT_FALSE(framed.intersects(Polygon{}));
	}

	// Integer and single-precision points must be accepted wherever a Vec2 is, on either side of
	// the call and as the object of the member call. The conversions to circles keep the point as
	// centre and take the argument as radius.
	TEST(ShapeQueryIntersect, PointAndFloat2StandForVec2)
	{
		EXPECT_TRUE(ShapeQuery::Intersect(Point{5, 5}, Circle{5, 5, 1}));
		EXPECT_TRUE(ShapeQuery::Intersect(Circle{5, 5, 1}, Point{5, 5}));
		EXPECT_TRUE(ShapeQuery::Intersect(Float2{5.5f, 5}, Rect{5, 5, 1, 1}));
		EXPECT_TRUE(Point(3, 3).intersects(Rect{0, 0, 10, 10}));
		EXPECT_TRUE(Vec2(3, 3).intersects(Point{3, 3}));
		EXPECT_EQ(Point(2, 3).asCircle(4), (Circle{2, 3, 4}));
		EXPECT_EQ(Vec2(2.5, 3).asCircle(4), (Circle{2.5, 3, 4}));
		// Each axis is clamped on its own: -5 rises to 0 and 20 falls to 10. The bottom edge is a
		// valid result here, even though a point on that edge does not intersect the same
		// rectangle in the table above.
		EXPECT_EQ(Vec2(-5, 20).clamped(RectF{0, 0, 10, 10}), (Vec2{0, 10}));
		EXPECT_EQ(Vec2(5, 5).clamped(RectF{0, 0, 10, 10}), (Vec2{5, 5}));
	}

	// Distances are to the segment, not to the infinite line through it, so a point beyond an end
	// is measured to that end.
	TEST(ShapeQueryIntersect, DistancesToSegments)
	{
		// The foot of the perpendicular is (5, 0), inside the segment, which leaves 3 squared.
		EXPECT_DOUBLE_EQ(ShapeQuery::DistanceSq(Vec2{5, 3}, Line{0, 0, 10, 0}), 9.0);
		// The projection falls before the start, so the nearest point is (0, 0) and the result is
		// 9 + 16. Measured to the infinite line it would be 16.
		EXPECT_DOUBLE_EQ(ShapeQuery::DistanceSq(Vec2{-3, 4}, Line{0, 0, 10, 0}), 25.0);
		// A segment of length zero has no direction to project on, and dividing by its squared
		// length would give NaN. The distance to its single point is expected instead.
		EXPECT_DOUBLE_EQ(ShapeQuery::DistanceSq(Vec2{3, 4}, Line{0, 0, 0, 0}), 25.0);
		// Past the other end: the offset from (10, 0) is (3, 4), giving 5. The next check lies
		// above the middle and gives the plain height, 4.
		EXPECT_DOUBLE_EQ(ShapeQuery::Distance(Vec2{13, 4}, Vec2{0, 0}, Vec2{10, 0}), 5.0);
		EXPECT_DOUBLE_EQ(ShapeQuery::Distance(Vec2{5, 4}, Vec2{0, 0}, Vec2{10, 0}), 4.0);
		// The nearest point is the peak of the curve at (5, 5), so the distance is 3; measuring to
		// the control point would give 2. The comparison allows 1e-9, looser than the checks on
		// segments.
		EXPECT_NEAR(ShapeQuery::Distance(Vec2{5, 8}, Bezier2{{0, 0}, {5, 10}, {10, 0}}), 3.0, 1e-9);
	}
}
