/*
 * Checks containment between pairs of shapes, then the helpers for bounds, winding and building
 * polygons from rings. Each table row stores the expected answer with two deferred calls, one to
 * the free function and one to the container's member, and the loop demands the same answer from
 * both. The rows concentrate on boundaries and empty shapes, where the rule depends on the pair of
 * types.
 */
#include "zlv/Geometry2D.hpp"
#include <gtest/gtest.h>
#include <functional>
#include <string>

namespace
{
	using namespace zlv;

	struct ContainsCase
	{
		std::string name;
		bool expected;
		std::function<bool()> query;
		std::function<bool()> member;
	};

	// The lambdas capture by value because most arguments are temporaries that die once the table
	// is built, before the loop runs the queries.
	template <class A, class B>
	ContainsCase ContainsRow(std::string name, const A& container, const B& shape, const bool expected)
	{
		return {std::move(name), expected, [=] { return ShapeQuery::Contains(container, shape); },
		        [=] { return container.contains(shape); }};
	}

	TEST(ShapeQueryContains, BoundaryRules)
	{
		const Rect r{0, 0, 10, 10};
		const Polygon inner{Array<Vec2>{{2, 2}, {8, 2}, {8, 8}, {2, 8}}};
		// Touching is judged differently from pair to pair. For points, a Rect includes its left
		// edge and excludes its right one, and a circle touching the sides is rejected too, yet an
		// ellipse of the same extent and an equal RectF are accepted. A Circle includes its
		// boundary: (3, 4) is exactly 5 from the centre. An empty line string is contained in a
		// Rect but not in a Circle, and an empty polygon is not contained in a Rect.
		const ContainsCase cases[] = {
		    ContainsRow("Rect/point on the right edge", r, Point{10, 5}, false),
		    ContainsRow("Rect/point on the left edge", r, Vec2{0, 5}, true),
		    ContainsRow("Rect/itself as RectF", r, RectF{0, 0, 10, 10}, true),
		    ContainsRow("Rect/larger Rect", r, Rect{0, 0, 11, 10}, false),
		    ContainsRow("Rect/RoundRect by its box", r, RoundRect{0, 0, 10, 10, 5}, true),
		    ContainsRow("Rect/centred circle touching the sides", r, Circle{5, 5, 5}, false),
		    ContainsRow("Rect/smaller circle", r, Circle{5, 5, 4.9}, true),
		    ContainsRow("Rect/ellipse touching the sides", r, Ellipse{5, 5, 5, 5}, true),
		    ContainsRow("Rect/line to the corner", r, Line{1, 1, 10, 10}, false),
		    ContainsRow("Rect/line inside", RectF{0, 0, 10, 10}, Line{1, 1, 9, 9}, true),
		    ContainsRow("Rect/triangle", r, Triangle{{1, 1}, {9, 1}, {1, 9}}, true),
		    ContainsRow("Rect/quad sticking out", r, Quad{{1, 1}, {11, 1}, {9, 9}, {1, 9}}, false),
		    ContainsRow("Rect/empty line string", r, LineString{}, true),
		    ContainsRow("Rect/line string", r, LineString{Array<Vec2>{{1, 1}, {5, 9}}}, true),
		    ContainsRow("Rect/polygon inside", r, inner, true),
		    ContainsRow("Rect/polygon sticking out", RectF{3, 3, 10, 10}, inner, false),
		    ContainsRow("Rect/empty polygon", r, Polygon{}, false),
		    ContainsRow("Circle/equal circle", Circle{0, 0, 5}, Circle{0, 0, 5}, true),
		    ContainsRow("Circle/offset circle", Circle{0, 0, 5}, Circle{1, 0, 4.5}, false),
		    ContainsRow("Circle/point on the boundary", Circle{0, 0, 5}, Vec2{3, 4}, true),
		    ContainsRow("Circle/rectangle corners", Circle{0, 0, 5}, RectF{-3, -4, 6, 8}, true),
		    ContainsRow("Circle/rectangle too big", Circle{0, 0, 5}, Rect{-3, -4, 7, 8}, false),
		    ContainsRow("Circle/empty line string", Circle{0, 0, 5}, LineString{}, false),
		    ContainsRow("Circle/line string", Circle{0, 0, 5}, LineString{Array<Vec2>{{0, 0}, {3, 4}}}, true),
		    ContainsRow("Circle/ellipse inside", Circle{0, 0, 5}, Ellipse{0, 0, 4, 2}, true),
		    ContainsRow("Circle/ellipse crossing", Circle{0, 0, 5}, Ellipse{0, 0, 6, 2}, false),
		    ContainsRow("Circle/polygon", Circle{5, 5, 5}, inner, true),
		    ContainsRow("Circle/polygon too big", Circle{5, 5, 4}, inner, false),
		    ContainsRow("Ellipse/zero radius", Ellipse{0, 0, 0, 5}, Vec2{0, 0}, false),
		    ContainsRow("Ellipse/circle inside", Ellipse{0, 0, 4, 2}, Circle{0, 0, 1.5}, true),
		    ContainsRow("Ellipse/circle crossing", Ellipse{0, 0, 4, 2}, Circle{0, 0, 2.5}, false),
		    ContainsRow("Ellipse/ellipse inside", Ellipse{0, 0, 4, 2}, Ellipse{0, 0, 3, 1}, true),
		    ContainsRow("Ellipse/itself", Ellipse{0, 0, 4, 2}, Ellipse{0, 0, 4, 2}, true),
		    ContainsRow("Ellipse/rect corners", Ellipse{0, 0, 4, 2}, RectF{-1, -1, 2, 2}, true),
		    ContainsRow("Triangle/point on an edge", Triangle{{0, 0}, {10, 0}, {0, 10}}, Vec2{5, 0}, true),
		    ContainsRow("Triangle/quad", Triangle{{0, 0}, {10, 0}, {0, 10}}, Quad{{1, 1}, {3, 1}, {3, 3}, {1, 3}}, true),
		    ContainsRow("Triangle/rect sticking out", Triangle{{0, 0}, {10, 0}, {0, 10}}, Rect{4, 4, 3, 3}, false),
		    ContainsRow("Quad/triangle", Quad{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, Triangle{{1, 1}, {9, 1}, {1, 9}}, true),
		    ContainsRow("Quad/line out", Quad{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, Line{5, 5, 15, 5}, false),
		};
		for (const auto& c : cases)
		{
			SCOPED_TRACE(c.name);
			EXPECT_EQ(c.query(), c.expected);
			EXPECT_EQ(c.member(), c.expected);
		}
	}

	TEST(ShapeQueryContains, BoundsAndOrientation)
	{
		EXPECT_EQ(ShapeQuery::BoundingRect(Array<Vec2>{{3, 4}}), (RectF{3, 4, 0, 0}));
		EXPECT_EQ(ShapeQuery::BoundingRect(Array<Vec2>{}), (RectF{0, 0, 0, 0}));
		// The x values span -1 to 3 and the y values 0 to 8, hence width 4 and height 8.
		EXPECT_EQ(ShapeQuery::BoundingRect(Array<Vec2>{{3, 4}, {-1, 8}, {2, 0}}), (RectF{-1, 0, 4, 8}));
		// With y pointing down, right, then down, then left is clockwise on screen. Reversing the
		// points flips the answer, and two points enclose no area, so they are not clockwise.
		const Array<Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
		EXPECT_TRUE(ShapeQuery::IsClockwise(square));
		EXPECT_FALSE(ShapeQuery::IsClockwise(Array<Vec2>(square.rbegin(), square.rend())));
		EXPECT_FALSE(ShapeQuery::IsClockwise(Array<Vec2>{{0, 0}, {10, 0}}));
	}

	TEST(ShapeQueryContains, RingsToPolygons)
	{
		const Array<Vec2> outer{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
		// This ring goes down first, so it is counter-clockwise and is taken as a hole. Its sides
		// are 20 long, which removes 400 from the area of 10000.
		const Array<Vec2> inner{{40, 40}, {40, 60}, {60, 60}, {60, 40}};
		const Array<Polygon> one = ShapeQuery::ToPolygons({outer, inner});
		// Stops the test before one[0] is read from an empty result.
		ASSERT_EQ(one.size(), 1u);
		EXPECT_EQ(one[0].num_holes(), 1u);
		EXPECT_NEAR(one[0].area(), 10000 - 400, 1e-6);
		EXPECT_TRUE(ShapeQuery::ToPolygons({inner}).empty()) << "only counter-clockwise rings";
		EXPECT_EQ(ShapeQuery::ToPolygons({outer, {}, inner}).size(), 1u) << "an empty ring is skipped";
		// The ring after the empty one must still be attached as a hole, not just leave the
		// polygon count right.
		EXPECT_EQ(ShapeQuery::ToPolygons({outer, {}, inner})[0].num_holes(), 1u);

		// Nested outlines (a ring inside a frame): the hole goes to the nearest outer edge.
		const Array<Vec2> island{{30, 30}, {70, 30}, {70, 70}, {30, 70}};
		// The lake lies inside both clockwise rings, so containment alone would not settle its
		// owner. It has to go to the island, the second polygon in input order, and the outer
		// square stays without holes.
		const Array<Vec2> lake{{45, 45}, {45, 55}, {55, 55}, {55, 45}};
		const Array<Polygon> nested = ShapeQuery::ToPolygons({outer, island, lake});
		ASSERT_EQ(nested.size(), 2u);
		EXPECT_EQ(nested[0].num_holes(), 0u);
		EXPECT_EQ(nested[1].num_holes(), 1u);
	}
}
