// The shapes as polygons: point and triangle counts, first points and bounding rectangles.
#include <cmath>
#include "ShapeTestSupport.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Ellipse.hpp"
#include "zlv/MathConstants.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Triangle.hpp"

namespace
{
	using namespace zlv;
	using test::ExpectNear;

	struct CountCase
	{
		const char* name;
		Polygon polygon;
		size_t points;
		size_t triangles;
	};

	TEST(ShapePolygons, PointAndTriangleCounts)
	{
		const CountCase cases[] = {
		    {"EllipseLowQualityIsATriangle", Ellipse(0, 0, 10, 5).asPolygon(2), 3, 1},
		    {"Ellipse24", Ellipse(0, 0, 10, 5).asPolygon(24), 24, 22},
		    {"EllipseWithoutHeight", Ellipse(0, 0, 10, 0).asPolygon(), 0, 0},
		    {"RoundRect", RoundRect(0, 0, 100, 50, 10).asPolygon(), 32, 30},
		    // h / 2 == r: the vertical sides have no length and their end points are not repeated.
		    {"RoundRectNoVerticalSides", RoundRect(0, 0, 100, 20, 10).asPolygon(), 30, 28},
		    {"RoundRectCircleLike", RoundRect(0, 0, 20, 20, 10).asPolygon(), 28, 26},
		    {"RoundRectSharp", RoundRect(0, 0, 100, 50, 0).asPolygon(), 0, 0},
		    {"RoundRectNegativeRadius", RoundRect(0, 0, 100, 50, -3).asPolygon(), 0, 0},
		    {"RoundRectNoWidth", RoundRect(0, 0, 0, 50, 10).asPolygon(), 0, 0},
		    {"Circle24", Circle(3, 4, 10).asPolygon(24), 24, 22},
		    {"CircleLowQuality", Circle(3, 4, 10).asPolygon(1), 3, 1},
		    {"CircleWithoutRadius", Circle(3, 4, 0).asPolygon(), 0, 0},
		    // More points than 16-bit indices address: refused before anything is allocated.
		    {"CircleHugeQuality", Circle(0, 0, 10).asPolygon(4294967295u), 0, 0},
		    {"EllipseHugeQuality", Ellipse(0, 0, 10, 5).asPolygon(70000), 0, 0},
		    // ArcSegmentCount(10, pi/2) = 10 arc points after the centre.
		    {"QuarterPie", Circle(0, 0, 10).pieAsPolygon(0, Math::HalfPi), 11, 9},
		    // The angle is clamped to a full turn: ArcSegmentCount(10, 2 pi) = 20.
		    {"PieBeyondFullTurn", Circle(0, 0, 10).pieAsPolygon(0, 10), 21, 19},
		    {"PieWithoutAngle", Circle(0, 0, 10).pieAsPolygon(1, 0), 0, 0},
		    {"QuarterArc", Circle(0, 0, 10).arcAsPolygon(0, Math::HalfPi, 1, 1), 20, 18},
		    {"ArcWithoutRadius", Circle(0, 0, 0).arcAsPolygon(0, 1, 1, 1), 0, 0},
		    {"Rect", Rect(1, 2, 3, 4).asPolygon(), 4, 2},
		    {"RectWithoutHeight", Rect(1, 2, 3, 0).asPolygon(), 0, 0},
		    {"RectFNegativeWidth", RectF{1, 2, -3, 4}.asPolygon(), 0, 0},
		    {"Triangle", Triangle{0, 0, 10, 0, 0, 10}.asPolygon(), 3, 1},
		    {"Quad", Quad{RectF{0, 0, 4, 2}}.asPolygon(), 4, 2},
		};
		for (const CountCase& c : cases)
		{
			SCOPED_TRACE(c.name);
			EXPECT_EQ(c.polygon.outer().size(), c.points);
			EXPECT_EQ(c.polygon.indices().size(), c.triangles);
			for (const TriangleIndex& t : c.polygon.indices())
			{
				EXPECT_LT(std::max({t.i0, t.i1, t.i2}), c.points);
			}
		}
	}

	TEST(ShapePolygons, FirstPointsFollowEachShapesStartingAngle)
	{
		const Polygon ellipse = Ellipse(5, 6, 10, 4).asPolygon(24);
		ExpectNear(ellipse.outer()[0], {15, 6}, 1e-6);
		// Clockwise on screen: the next point lies below the rightmost one.
		EXPECT_GT(ellipse.outer()[1].y, 6);

		const Polygon circle = Circle(3, 4, 10).asPolygon(24);
		ExpectNear(circle.outer()[0], {3, -6}, 1e-6);
		EXPECT_GT(circle.outer()[1].x, 3);

		const Polygon roundRect = RoundRect(0, 0, 100, 50, 10).asPolygon();
		ExpectNear(roundRect.outer()[0], {90, 0}, 1e-6);
		ExpectNear(roundRect.outer()[7], {100, 10}, 1e-5);

		// The pie runs from the end angle back to the start: 3 o'clock first, 12 o'clock last.
		const Polygon pie = Circle(0, 0, 10).pieAsPolygon(0, Math::HalfPi);
		ExpectNear(pie.outer()[0], {0, 0});
		ExpectNear(pie.outer()[1], {10, 0}, 1e-5);
		ExpectNear(pie.outer().back(), {0, -10}, 1e-5);

		// Outer arc from the end angle, inner arc back from the start angle to the end.
		const Polygon arc = Circle(0, 0, 10).arcAsPolygon(0, Math::HalfPi, 1, 1);
		ExpectNear(arc.outer()[0], {11, 0}, 1e-5);
		ExpectNear(arc.outer()[9], {0, -11}, 1e-5);
		ExpectNear(arc.outer()[10], {0, -9}, 1e-5);
		ExpectNear(arc.outer()[19], {9, 0}, 1e-5);
		EXPECT_EQ(arc.indices()[0], (TriangleIndex{0, 1, 19}));
		EXPECT_EQ(arc.indices()[1], (TriangleIndex{19, 1, 18}));

		// A thickness beyond the radius mirrors the inner arc through the centre.
		const Polygon mirrored = Circle(0, 0, 10).arcAsPolygon(0, Math::HalfPi, 15, 0);
		ExpectNear(mirrored.outer().back(), {-5, 0}, 1e-5);
	}

	TEST(ShapePolygons, BoundingRectangles)
	{
		// With an odd count the top is the ellipse's own although no vertex reaches it.
		const RectF odd = Ellipse(0, 0, 10, 5).asPolygon(5).boundingRect();
		EXPECT_DOUBLE_EQ(odd.y, -5);
		EXPECT_DOUBLE_EQ(odd.x + odd.w, 10);
		const RectF four = Ellipse(1, 2, 10, 5).asPolygon(4).boundingRect();
		EXPECT_NEAR(four.x, -9, 1e-6);
		EXPECT_NEAR(four.y, -3, 1e-6);
		EXPECT_NEAR(four.w, 20, 1e-6);
		EXPECT_NEAR(four.h, 10, 1e-6);

		const RectF roundRect = RoundRect(1, 2, 100, 50, 10).asPolygon().boundingRect();
		EXPECT_EQ(roundRect, (RectF{1, 2, 100, 50}));
		const RectF pie = Circle(0, 0, 10).pieAsPolygon(0, Math::HalfPi).boundingRect();
		EXPECT_NEAR(pie.x, 0, 1e-6);
		EXPECT_NEAR(pie.y, -10, 1e-5);
		EXPECT_NEAR(pie.w, 10, 1e-5);
		EXPECT_NEAR(pie.h, 10, 1e-5);
		EXPECT_EQ(Triangle(0, 0, 10, 0, 0, 10).asPolygon().boundingRect(), (RectF{0, 0, 10, 10}));

		// Rect corners are formed in double: the far edge near the int32 limit does not wrap.
		const Polygon wide = Rect(2147483600, 0, 100, 10).asPolygon();
		ASSERT_EQ(wide.outer().size(), 4u);
		EXPECT_DOUBLE_EQ(wide.outer()[1].x, 2147483700.0);
	}

	TEST(ShapePolygons, AreasOfTheTriangulations)
	{
		// A regular n-gon of circumradius r has area n r^2 sin(2 pi / n) / 2.
		EXPECT_NEAR(Circle(0, 0, 10).asPolygon(24).area(), 12 * 100 * std::sin(Math::TwoPi / 24), 1e-3);
		EXPECT_NEAR(Ellipse(0, 0, 10, 5).asPolygon(24).area(), 12 * 50 * std::sin(Math::TwoPi / 24), 1e-3);
		EXPECT_NEAR(Rect(1, 2, 3, 4).asPolygon().area(), 12, 1e-9);
		EXPECT_NEAR(Quad(RectF(0, 0, 4, 2)).asPolygon().area(), 8, 1e-9);
		// Quarter disc of radius 10 as an 9-piece fan, ring sector between radii 9 and 11.
		EXPECT_NEAR(Circle(0, 0, 10).pieAsPolygon(0, Math::HalfPi).area(), 9 * 50 * std::sin(Math::HalfPi / 9), 1e-3);
		EXPECT_NEAR(Circle(0, 0, 10).arcAsPolygon(0, Math::HalfPi, 1, 1).area(),
		            9 * (121 - 81) / 2.0 * std::sin(Math::HalfPi / 9), 1e-3);
		// The rounded rectangle loses less than its four exact corner cut-outs from the full box.
		const double area = RoundRect(0, 0, 100, 50, 10).asPolygon().area();
		EXPECT_LT(area, 5000 - 100 * (4 - Math::Pi));
		EXPECT_GT(area, 5000 - 100 * 4 * (1 - Math::Pi / 4) - 5);
	}

	TEST(ShapePolygons, QualityBelowThreeCountsAsThree)
	{
		const RoundRect rr{0, 0, 100, 50, 10};
		EXPECT_EQ(rr.asPolygon(1).outer(), rr.asPolygon(3).outer());
		EXPECT_EQ(rr.asPolygon(2).outer(), rr.asPolygon(3).outer());
		EXPECT_EQ(Circle(0, 0, 10).pieAsPolygon(0, 1, 0).outer(), Circle(0, 0, 10).pieAsPolygon(0, 1, 3).outer());
	}
}
