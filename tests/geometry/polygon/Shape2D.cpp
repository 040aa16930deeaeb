/*
 * Checks the shape factories through the vertex and triangle arrays they produce. A table covers
 * vertex and triangle counts, including arguments that must give an empty shape, and later tests
 * pin exact coordinates, so the order in which vertices are emitted is part of what is checked.
 * Two small helpers do the bounds checking and the tolerant comparison. The last tests convert
 * shapes to polygons and check that the existing triangles are carried over and that degenerate
 * input gives an empty polygon.
 */
#include "zlv/Shape2D.hpp"
#include <gtest/gtest.h>
#include "zlv/Polygon.hpp"

namespace
{
	using namespace zlv;

	// The ASSERT leaves this helper before the vertex is read when the index is too large, but the
	// calling test carries on with its next statement.
	void ExpectVertex(const Shape2D& s, const size_t i, const float x, const float y)
	{
		ASSERT_LT(i, s.vertices().size());
		EXPECT_NEAR(s.vertices()[i].x, x, 1e-4) << "vertex " << i;
		EXPECT_NEAR(s.vertices()[i].y, y, 1e-4) << "vertex " << i;
	}

	void ExpectIndicesInRange(const Shape2D& s)
	{
		for (const TriangleIndex& t : s.indices())
		{
			EXPECT_LT(std::max({t.i0, t.i1, t.i2}), s.vertices().size());
		}
	}

	TEST(Shape2D, CountsTable)
	{
		struct CountCase
		{
			const char* name;
			Shape2D shape;
			size_t vertices;
			size_t triangles;
		};
		// The limit rows follow from the vertex counts. Ngon(65536) still fits because its indices
		// run from 0 to 65535, while NStar needs 2n vertices (80000 for 40000) and Stairs 2n + 2
		// (80002), so both come back empty. Squircle quality 1 yields 8 vertices, but quality 0
		// yields none. Triangle counts are not always vertices minus 2: an arrow has 7 vertices
		// and 3 triangles, two for the shaft and one for the head.
		const CountCase cases[] = {
		    {"arrow", Shape2D::Arrow(Vec2{0, 0}, Vec2{100, 0}, 10, Vec2{20, 20}), 7, 3},
		    {"double-headed arrow", Shape2D::DoubleHeadedArrow(Vec2{0, 0}, Vec2{100, 0}, 10, Vec2{20, 20}), 10, 4},
		    {"plus", Shape2D::Plus(10, 2), 12, 6},
		    {"cross", Shape2D::Cross(10, 2), 12, 6},
		    {"hexagon", Shape2D::Hexagon(10), 6, 4},
		    {"pentagon", Shape2D::Pentagon(10), 5, 3},
		    {"star", Shape2D::Star(10), 10, 8},
		    {"seven-pointed star", Shape2D::NStar(7, 10, 4), 14, 12},
		    {"heart 10", Shape2D::Heart(10), 20, 18},
		    {"heart 14", Shape2D::Heart(14), 22, 20},
		    {"heart 1000", Shape2D::Heart(1000), 120, 118},
		    {"rhombus", Shape2D::Rhombus(10, 20), 4, 2},
		    {"squircle quality 1", Shape2D::Squircle(10, Vec2{0, 0}, 1), 8, 6},
		    {"squircle quality 24", Shape2D::Squircle(10, Vec2{0, 0}, 24), 24, 22},
		    {"stairs", Shape2D::Stairs(Vec2{0, 0}, 30, 30, 3), 8, 6},
		    {"balloon", Shape2D::RectBalloon(RectF{0, 0, 100, 50}, Vec2{60, 200}), 7, 3},
		    {"ngon 2", Shape2D::Ngon(2, 10), 0, 0},
		    {"ngon of radius 0", Shape2D::Ngon(3, 0), 0, 0},
		    {"arrow of length 0", Shape2D::Arrow(Vec2{1, 1}, Vec2{1, 1}, 10, Vec2{20, 20}), 0, 0},
		    {"nstar 1", Shape2D::NStar(1, 10, 5), 0, 0},
		    {"squircle quality 0", Shape2D::Squircle(10, Vec2{0, 0}, 0), 0, 0},
		    {"stairs with no steps", Shape2D::Stairs(Vec2{0, 0}, 30, 30, 0), 0, 0},
		    {"stairs with negative steps", Shape2D::Stairs(Vec2{0, 0}, 30, 30, -5), 0, 0},
		    {"stairs above the index limit", Shape2D::Stairs(Vec2{0, 0}, 30, 30, 40000), 0, 0},
		    {"nstar above the index limit", Shape2D::NStar(40000, 10, 5), 0, 0},
		    {"ngon above the index limit", Shape2D::Ngon(70000, 10), 0, 0},
		    {"ngon at the index limit", Shape2D::Ngon(65536, 10), 65536, 65534},
		    {"squircle above the index limit", Shape2D::Squircle(10, Vec2{0, 0}, 70000), 0, 0},
		    {"squircle with the largest count", Shape2D::Squircle(10, Vec2{0, 0}, 4294967295u), 0, 0},
		    {"heart of negative radius", Shape2D::Heart(-1), 0, 0},
		    {"plus of width 0", Shape2D::Plus(10, 0), 0, 0},
		};
		for (const auto& c : cases)
		{
			SCOPED_TRACE(c.name);
			EXPECT_EQ(c.shape.vertices().size(), c.vertices);
			EXPECT_EQ(c.shape.indices().size(), c.triangles);
			ExpectIndicesInRange(c.shape);
		}
	}

	TEST(Shape2D, ArrowPoints)
	{
		// Half the width gives the shaft edges at -5 and 5. The head starts at 100 - 20 = 80 and
		// reaches half its own width further out, 5 + 10 = 15.
		const Shape2D a = Shape2D::Arrow(Vec2{0, 0}, Vec2{100, 0}, 10, Vec2{20, 20});
		ExpectVertex(a, 0, 0, -5);
		ExpectVertex(a, 1, 80, -5);
		ExpectVertex(a, 2, 80, -15);
		ExpectVertex(a, 3, 100, 0);
		ExpectVertex(a, 4, 80, 15);
		ExpectVertex(a, 5, 80, 5);
		ExpectVertex(a, 6, 0, 5);
		// The arrow is shorter than its head, so the head shrinks in proportion: length 20 becomes
		// 10 and width 20 becomes 10, which puts the barbs at x = 0 and y = 1 + 5 = 6 either side.
		const Shape2D small = Shape2D::Arrow(Line{0, 0, 10, 0}, 2, Vec2{20, 20});
		ExpectVertex(small, 2, 0, -6);
		ExpectVertex(small, 4, 0, 6);
	}

	TEST(Shape2D, RegularShapesStartAboveTheCentre)
	{
		const Shape2D h = Shape2D::Hexagon(10);
		ExpectVertex(h, 0, 0, -10);
		ExpectVertex(h, 1, 8.660254f, -5);
		const Shape2D star = Shape2D::Star(10);
		EXPECT_NEAR(Vec2(star.vertices()[1].x, star.vertices()[1].y).length(), 3.8196601, 1e-5);
		const Shape2D sq = Shape2D::Squircle(10, Vec2{5, 5}, 24);
		ExpectVertex(sq, 0, 5, -5);
		for (const Float2& v : sq.vertices())
		{
			// Undoing the centre and radius leaves the unit curve x^4 + y^4 = 1, which every
			// vertex must satisfy.
			const double x = (v.x - 5) / 10.0, y = (v.y - 5) / 10.0;
			EXPECT_NEAR(x * x * x * x + y * y * y * y, 1.0, 1e-5);
		}
		const Shape2D stairs = Shape2D::Stairs(Vec2{100, 100}, 30, 30, 3);
		ExpectVertex(stairs, 7, 100, 70);
		ExpectVertex(stairs, 1, 70, 100);
	}

	TEST(Shape2D, BalloonPointsAtTheTarget)
	{
		const Shape2D b = Shape2D::RectBalloon(RectF{0, 0, 100, 50}, Vec2{60, 200});
		ExpectVertex(b, 0, 100, 50);
		ExpectVertex(b, 1, 87.5f, 50);
		ExpectVertex(b, 2, 60, 200);
		ExpectVertex(b, 3, 62.5f, 50);
		ExpectVertex(b, 4, 0, 50);
		ExpectVertex(b, 5, 0, 0);
		ExpectVertex(b, 6, 100, 0);
		EXPECT_EQ(b.indices()[0], (TriangleIndex{1, 2, 3}));
		EXPECT_EQ(b.indices()[1], (TriangleIndex{0, 4, 5}));
		// The target now lies to the right, so the tail leaves another side and its tip moves from
		// vertex 2 to vertex 1.
		const Shape2D right = Shape2D::RectBalloon(RectF{0, 0, 100, 50}, Vec2{300, 30});
		ExpectVertex(right, 1, 300, 30);
	}

	TEST(Shape2D, AsPolygonKeepsTheTriangles)
	{
		const Shape2D heart = Shape2D::Heart(50, Vec2{100, 100});
		const Polygon p = heart.asPolygon();
		EXPECT_EQ(p.indices(), heart.indices());
		EXPECT_EQ(p.outer().size(), heart.vertices().size());
		EXPECT_FALSE(p.hasHoles());
		EXPECT_GT(p.area(), 0);
		EXPECT_TRUE(Shape2D{}.asPolygon().isEmpty());
	}

	TEST(Shape2D, AsPolygonOfFewerThanThreeVerticesIsEmpty)
	{
		// The triangle's indices are in range, so it is the vertex count of two that must make the
		// polygon empty.
		const Shape2D two{Array<Float2>{{0, 0}, {10, 0}}, Array<TriangleIndex>{{0, 1, 1}}};
		const Polygon p = two.asPolygon();
		EXPECT_TRUE(p.isEmpty());
		EXPECT_TRUE(p.outer().empty());
		EXPECT_EQ(p.num_triangles(), 0u);
		const Shape2D three{Array<Float2>{{0, 0}, {10, 0}, {0, 10}}, Array<TriangleIndex>{{0, 1, 2}}};
		EXPECT_EQ(three.asPolygon().outer().size(), 3u);
	}
}
