/*
 * Polygon is exercised from construction to queries: validation codes, triangulation, measures,
 * holes, unions, transforms, repair, text form, outlines and containment. Outer rings run
 * clockwise on screen, with y pointing down, and holes the other way; much of the file depends on
 * that rule. Invalid rings give an empty polygon unless SkipValidation::Yes is passed, and
 * operations that fail report false and leave the polygon as it was. Expected numbers mostly come
 * from a 10 by 10 square, so they can be worked out by hand.
 */
#include "zlv/Polygon.hpp"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "zlv/Format.hpp"
#include "zlv/Shape2D.hpp"

namespace
{
	using namespace zlv;

	// Top left, top right, bottom right, bottom left: clockwise with y pointing down, as an outer
	// ring must be.
	const Array<Vec2> Square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
	// Counter-clockwise on screen: a hole's winding.
	Array<Vec2> Reversed(Array<Vec2> ring)
	{
		std::reverse(ring.begin(), ring.end());
		return ring;
	}
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	const double Inf = std::numeric_limits<double>::infinity();

	TEST(PolygonValidate, CodeForEachFailureKind)
	{
		// One input with the code Validate has to return for it. Some inputs break several rules
		// at once, so the expected code also fixes which check takes precedence.
		struct ValidityCase
		{
			const char* name;
			Array<Vec2> outer;
			Array<Array<Vec2>> holes;
			PolygonValidity expected;
		};
		// Repeated neighbours count as DuplicatePoints, but the same point met again later in the
		// ring is a self-intersection. The bow tie's two halves cancel to a signed area of 0, so
		// it fails on orientation before its crossing is reported; the ring through (4, -5) keeps
		// a clockwise area of 5 and gets as far as the crossing check.
		const ValidityCase cases[] = {
		    {"clockwise triangle", {{0, 0}, {10, 0}, {0, 10}}, {}, PolygonValidity::OK},
		    {"square", Square, {}, PolygonValidity::OK},
		    {"counter-clockwise triangle", {{0, 0}, {0, 10}, {10, 0}}, {}, PolygonValidity::WrongOrientation},
		    {"two points", {{0, 0}, {10, 0}}, {}, PolygonValidity::FewPoints},
		    {"no points", {}, {}, PolygonValidity::FewPoints},
		    {"repeated point", {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, PolygonValidity::DuplicatePoints},
		    {"repeated point apart", {{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}, {5, 5}}, {}, PolygonValidity::SelfIntersections},
		    {"bow tie without net area", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, {}, PolygonValidity::WrongOrientation},
		    {"self-crossing, clockwise overall", {{0, 0}, {10, 0}, {10, 10}, {4, -5}}, {}, PolygonValidity::SelfIntersections},
		    {"collinear", {{0, 0}, {5, 0}, {10, 0}}, {}, PolygonValidity::Spikes},
		    {"spike", {{0, 0}, {10, 0}, {20, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, PolygonValidity::Spikes},
		    {"NaN coordinate", {{0, 0}, {NaN, 0}, {10, 10}, {0, 10}}, {}, PolygonValidity::InvalidCoordinate},
		    {"infinite coordinate", {{0, 0}, {Inf, 0}, {10, 10}, {0, 10}}, {}, PolygonValidity::InvalidCoordinate},
		    {"hole outside", Square, {Reversed({{20, 20}, {22, 20}, {22, 22}, {20, 22}})}, PolygonValidity::InteriorRingsOutside},
		    {"hole wound clockwise", Square, {{{2, 2}, {4, 2}, {4, 4}, {2, 4}}}, PolygonValidity::WrongOrientation},
		    {"nested holes", Square,
		     {Reversed({{1, 1}, {9, 1}, {9, 9}, {1, 9}}), Reversed({{2, 2}, {4, 2}, {4, 4}, {2, 4}})},
		     PolygonValidity::NestedInteriorRings},
		    {"hole of two points", Square, {{{2, 2}, {4, 4}}}, PolygonValidity::FewPoints},
		    {"hole cutting the area in two", Square, {Reversed({{5, 0}, {6, 5}, {5, 10}, {4, 5}})},
		     PolygonValidity::DisconnectedInterior},
		    {"hole with a repeated point", Square, {Reversed({{2, 2}, {4, 2}, {4, 2}, {4, 4}, {2, 4}})},
		     PolygonValidity::DuplicatePoints},
		};
		for (const auto& c : cases)
		{
			EXPECT_EQ(Polygon::Validate(c.outer, c.holes), c.expected) << c.name;
			// The constructor applies the same rules, and a failure shows only as an empty
			// polygon. Callers that need the reason have to call Validate.
			const Polygon built{c.outer, c.holes};
			EXPECT_EQ(built.isEmpty(), c.expected != PolygonValidity::OK) << c.name;
		}
	}

	TEST(Polygon, SquareTriangulatesAndMeasures)
	{
		const Polygon p{Square};
		ASSERT_FALSE(p.isEmpty());
		// A simple ring of n points without holes is cut into n - 2 triangles.
		EXPECT_EQ(p.num_triangles(), 2u);
		EXPECT_EQ(p.vertices().size(), 4u);
		EXPECT_EQ(p.boundingRect(), (RectF{0, 0, 10, 10}));
		EXPECT_DOUBLE_EQ(p.area(), 100.0);
		EXPECT_DOUBLE_EQ(p.perimeter(), 40.0);
		EXPECT_EQ(p.centroid(), (Vec2{5, 5}));
		const Triangle t = p.triangle(0);
		// Either diagonal is a correct cut, so the test asks only that the corners belong to the
		// square.
		for (const Vec2& corner : {t.p0, t.p1, t.p2})
		{
			EXPECT_TRUE(std::find(Square.begin(), Square.end(), corner) != Square.end());
		}
		EXPECT_THROW((void)p.triangle(2), std::out_of_range);
		try
		{
			(void)p.triangle(p.num_triangles());
		}
		catch (const std::out_of_range& e)
		{
			// The exact text is fixed here, so rewording the exception message breaks this test.
			EXPECT_STREQ(e.what(), "Polygon::triangle(): index out of range");
		}
	}

	TEST(Polygon, HolesChangeAreaNotCentroid)
	{
		Polygon p{Square};
		ASSERT_TRUE(p.addHole(RectF{4, 4, 2, 2}));
		EXPECT_EQ(p.num_holes(), 1u);
		EXPECT_NEAR(p.area(), 96.0, 1e-9);
		// The perimeter adds the hole's edge: 40 + 4 * 2 = 48.
		EXPECT_DOUBLE_EQ(p.perimeter(), 48.0);
		EXPECT_EQ(p.centroid(), (Vec2{5, 5}));
		// The hole's corners sit in the same vertex array as the outer ring, 4 + 4 = 8, and the
		// triangle indices refer to that joint array.
		EXPECT_EQ(p.vertices().size(), 8u);
		for (const TriangleIndex& t : p.indices())
		{
			EXPECT_LT(std::max({t.i0, t.i1, t.i2}), 8);
		}
	}

	TEST(Polygon, AddHoleForms)
	{
		Polygon p{Array<Vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
		ASSERT_TRUE(p.addHole(Circle{50, 50, 10}));
		ASSERT_EQ(p.num_holes(), 1u);
		// Without an explicit quality a circle of radius 10 becomes 24 points. The ring starts at
		// the top, (50, 40), and goes left, which is the winding of a hole.
		EXPECT_EQ(p.inners()[0].size(), 24u);
		EXPECT_NEAR(p.inners()[0][0].x, 50, 1e-6);
		EXPECT_NEAR(p.inners()[0][0].y, 40, 1e-6);
		EXPECT_LT(p.inners()[0][1].x, 50) << "the ring runs to the left";

		Polygon q{Array<Vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
		ASSERT_TRUE(q.addHole(Circle{50, 50, 10}, 2));
		// A quality of 2 is raised to 3, the fewest points that enclose an area.
		EXPECT_EQ(q.inners()[0].size(), 3u);

		Polygon r{Array<Vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
		ASSERT_TRUE(r.addHole(Ellipse{30, 30, 10, 5}, 12));
		// An ellipse ring starts at its rightmost point, 30 + 10 = 40, unlike the circle ring,
		// which starts at the top.
		EXPECT_EQ(r.inners()[0][0], (Vec2{40, 30}));
		ASSERT_TRUE(r.addHole(Triangle{{60, 60}, {80, 60}, {60, 80}}));
		ASSERT_TRUE(r.addHole(Quad{{60, 10}, {80, 10}, {80, 20}, {60, 20}}));
		ASSERT_TRUE(r.addHole(RoundRect{10, 60, 20, 20, 4}));
		EXPECT_EQ(r.num_holes(), 4u);
		// Shapes are expected clockwise and turned into hole winding, so a triangle given the
		// other way round is refused. The overload for point arrays accepts both windings, as the
		// polygon s shows below.
		EXPECT_FALSE(r.addHole(Triangle{{60, 60}, {60, 80}, {80, 60}})) << "a counter-clockwise triangle";
		EXPECT_EQ(r.num_holes(), 4u);
		EXPECT_FALSE(r.addHole(RoundRect{10, 60, 20, 20, 0})) << "no corners: an empty ring";

		Polygon s{Array<Vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
		EXPECT_TRUE(s.addHole(Array<Vec2>{{10, 10}, {20, 10}, {20, 20}, {10, 20}})) << "clockwise, reversed first";
		EXPECT_TRUE(s.addHole(Array<Vec2>{{30, 30}, {30, 40}, {40, 40}, {40, 30}}));
		EXPECT_FALSE(s.addHole(Array<Vec2>{{50, 50}, {60, 60}}));
		EXPECT_FALSE(s.addHole(Array<Vec2>{{-50, -50}, {-40, -50}, {-40, -40}})) << "outside the polygon";
		// Both refused rings, the one with two points and the one outside, must leave no trace in
		// the hole list.
		EXPECT_EQ(s.num_holes(), 2u);
		EXPECT_FALSE(Polygon{}.addHole(RectF{1, 1, 1, 1}));
	}

	TEST(Polygon, AppendUnitesOverlappingAreasOnly)
	{
		Polygon p{Square};
		EXPECT_TRUE(p.append(RectF{5, 5, 10, 10}));
		// Two squares of 100 that share a 5 by 5 corner: 100 + 100 - 25 = 175.
		EXPECT_NEAR(p.area(), 175.0, 1e-9);
		EXPECT_EQ(p.boundingRect(), (RectF{0, 0, 15, 15}));
		// Separate areas cannot form a single polygon, so append refuses and the area stays at
		// 175.
		EXPECT_FALSE(p.append(RectF{50, 50, 1, 1}));
		EXPECT_NEAR(p.area(), 175.0, 1e-9);
		Polygon q{Square};
		// The squares only share the edge x = 10. That is enough to unite them, and the result is
		// 20 by 10.
		EXPECT_TRUE(q.append(Polygon{Array<Vec2>{{10, 0}, {20, 0}, {20, 10}, {10, 10}}}));
		EXPECT_NEAR(q.area(), 200.0, 1e-9);
		EXPECT_EQ(q.boundingRect(), (RectF{0, 0, 20, 10}));
	}

	TEST(Polygon, TransformsKeepTheTriangulation)
	{
		Polygon p{Square};
		// auto makes a copy here; a reference into p would compare the indices with themselves
		// after the move.
		const auto indices = p.indices();
		p.moveBy(5, -5);
		EXPECT_EQ(p.boundingRect(), (RectF{5, -5, 10, 10}));
		EXPECT_EQ(p.indices(), indices);

		Polygon r = Polygon{Array<Vec2>{{10, 0}, {20, 0}, {20, 1}}}.rotatedAt(Vec2{0, 0}, Math::HalfPi);
		EXPECT_NEAR(r.outer()[0].x, 0, 1e-12);
		EXPECT_NEAR(r.outer()[0].y, 10, 1e-12) << "right of the centre turns to below it";

		// Negating one axis flips the winding. The rings are turned back to stay valid, and the
		// triangle indices still have to match those of the original square.
		Polygon m = Polygon{Square}.scaled(-1, 1);
		EXPECT_EQ(m.indices(), indices);
		EXPECT_EQ(m.boundingRect(), (RectF{-10, 0, 10, 10}));
		EXPECT_EQ(Polygon::Validate(m.outer(), m.inners()), PolygonValidity::OK) << "the mirrored ring is turned back";
		EXPECT_DOUBLE_EQ(m.area(), 100.0);

		// Negating both axes is a half turn, which keeps the winding.
		Polygon u = Polygon{Square}.scaled(-1);
		EXPECT_EQ(u.indices(), indices);
		EXPECT_EQ(u.boundingRect(), (RectF{-10, -10, 10, 10}));
		EXPECT_EQ(Polygon::Validate(u.outer(), u.inners()), PolygonValidity::OK);

		// With sine 1 and cosine 0 a point (x, y) goes to (100 - y, x): the corner (10, 0) lands
		// on (100, 10), and the box starts at x = 100 - 10 = 90.
		Polygon t = Polygon{Square}.transformed(1, 0, Vec2{100, 0});
		EXPECT_NEAR(t.outer()[1].x, 100, 1e-12);
		EXPECT_NEAR(t.outer()[1].y, 10, 1e-12);
		EXPECT_EQ(t.boundingRect(), (RectF{90, 0, 10, 10}));
	}

	TEST(Polygon, CopyMoveSwap)
	{
		Polygon a{Square};
		Polygon b = a;
		EXPECT_EQ(b.outer(), a.outer());
		Polygon c = std::move(a);
		// A moved-from polygon is empty but still usable: it answers queries, refuses a hole and
		// can be assigned to again.
		EXPECT_TRUE(a.isEmpty());
		EXPECT_EQ(a.boundingRect(), (RectF{0, 0, 0, 0}));
		EXPECT_TRUE(a.addHole(RectF{1, 1, 1, 1}) == false);
		a = c;
		EXPECT_FALSE(a.isEmpty());
		Polygon d;
		d.swap(c);
		EXPECT_TRUE(c.isEmpty());
		EXPECT_FALSE(d.isEmpty());
	}

	TEST(Polygon, FromShapeAndFixedTriangulation)
	{
		const Shape2D shape = Shape2D::Hexagon(10);
		const Polygon p = shape.asPolygon();
		// The polygon takes over the shape's own triangles, in the same order, so both draw from
		// identical index lists.
		EXPECT_EQ(p.indices(), shape.indices());
		EXPECT_EQ(p.vertices(), shape.vertices());
		EXPECT_FALSE(p.hasHoles());
		// This constructor receives the triangles and the bounding box along with the ring; the
		// two triangles share the diagonal from (0, 0) to (10, 10).
		const Polygon fixed{Square, Array<TriangleIndex>{{0, 1, 2}, {0, 2, 3}}, RectF{0, 0, 10, 10}};
		EXPECT_EQ(fixed.num_triangles(), 2u);
		EXPECT_EQ(fixed.vertices().size(), 4u);
	}

	TEST(Polygon, ShortHolesAreDroppedWhenNotValidated)
	{
		// With validation this hole would make the whole polygon invalid as FewPoints. Without it,
		// only the hole is left out, while an outer ring that is too short still gives the empty
		// polygon.
		const Polygon p{Square, {{{2, 2}, {4, 4}}}, SkipValidation::Yes};
		EXPECT_FALSE(p.isEmpty());
		EXPECT_FALSE(p.hasHoles());
		EXPECT_TRUE((Polygon{Array<Vec2>{{0, 0}, {1, 1}}, {}, SkipValidation::Yes}.isEmpty()));
	}

	TEST(Polygon, AboveTheIndexLimitGivesTheEmptyPolygon)
	{
		Array<Vec2> ring;
		// The limit on the number of points lies between the 60000 that work below and these
		// 70000. It applies even when validation is skipped.
		const size_t n = 70000;
		for (size_t i = 0; i < n; ++i)
		{
			const double a = Math::TwoPi * static_cast<double>(i) / n;
			ring.emplace_back(1000 * std::cos(a), 1000 * std::sin(a));
		}
		ASSERT_TRUE(ShapeQuery::IsClockwise(ring));
		EXPECT_TRUE((Polygon{ring, {}, SkipValidation::Yes}.isEmpty()));
		// The first 60000 points cover six sevenths of the circle, and a chord closes the ring, so
		// it stays simple and clockwise.
		ring.resize(60000);
		EXPECT_FALSE((Polygon{ring, {}, SkipValidation::Yes}.isEmpty()));
	}

	TEST(Polygon, BadInputWithoutValidationStaysSafe)
	{
		// In turn: a NaN, an infinity, a bow tie, four equal points, and a square with repeated
		// corners.
		const Array<Array<Vec2>> rings[] = {
		    {{{0, 0}, {NaN, 0}, {10, 10}, {0, 10}}},
		    {{{0, 0}, {Inf, 0}, {10, 10}, {0, 10}}},
		    {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}},
		    {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
		    {{{0, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}}},
		};
		for (const auto& r : rings)
		{
			const Polygon p{r[0], {}, SkipValidation::Yes};
			for (const TriangleIndex& t : p.indices())
			{
				// The triangles of such rings need not make sense, but an index past the vertices
				// would be read out of bounds by whoever draws them. The calls after the loop have
				// their results dropped, since they only have to return.
				EXPECT_LT(std::max({t.i0, t.i1, t.i2}), p.vertices().size());
			}
			(void)p.area();
			(void)p.centroid();
			(void)p.calculateBuffer(1);
			(void)p.simplified(1);
			(void)Polygon::Repair(r[0], {});
		}
	}

	TEST(Polygon, RepairGivesOnlyValidPolygons)
	{
		const Array<Polygon> bowTie = Polygon::Repair({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
		// The diagonals cross at (5, 5), which leaves a left and a right triangle of 10 * 5 / 2 =
		// 25 each, 50 in total.
		ASSERT_EQ(bowTie.size(), 2u);
		double area = 0;
		for (const Polygon& p : bowTie)
		{
			EXPECT_EQ(Polygon::Validate(p.outer(), p.inners()), PolygonValidity::OK);
			area += p.area();
		}
		EXPECT_NEAR(area, 50.0, 1e-9);

		const Array<Polygon> valid = Polygon::Repair(Square);
		ASSERT_EQ(valid.size(), 1u);
		// A ring that is already valid comes back with the same points in the same order.
		EXPECT_EQ(valid[0].outer(), Square);

		const Array<Polygon> reversed = Polygon::Repair(Reversed(Square));
		ASSERT_EQ(reversed.size(), 1u);
		EXPECT_NEAR(reversed[0].area(), 100.0, 1e-9);

		const Array<Polygon> withHole = Polygon::Repair(Square, {{{2, 2}, {4, 2}, {4, 4}, {2, 4}}});
		// Validate rejects this input as WrongOrientation because the hole is clockwise; Repair
		// corrects the winding and keeps it as a hole: 100 - 4 = 96.
		ASSERT_EQ(withHole.size(), 1u);
		EXPECT_EQ(withHole[0].num_holes(), 1u) << "a hole of the wrong winding is still a hole";
		EXPECT_NEAR(withHole[0].area(), 96.0, 1e-9);

		// Input that encloses no area or holds a NaN gives an empty array, so callers must not
		// assume a first element.
		EXPECT_TRUE(Polygon::Repair({}).empty());
		EXPECT_TRUE(Polygon::Repair({{0, 0}, {5, 0}, {10, 0}}).empty());
		EXPECT_TRUE(Polygon::Repair({{0, 0}, {NaN, 0}, {10, 10}}).empty());
	}

	TEST(Polygon, TextForm)
	{
		FormatState state;
		FormatTo(state, Polygon{Array<Vec2>{{0, 0}, {10, 0}, {10, 10}}});
		EXPECT_EQ(state.string, U"(((0, 0),(10, 0),(10, 10)))");
		FormatState empty;
		FormatTo(empty, Polygon{});
		EXPECT_EQ(empty.string, U"(())");
		Polygon holed{Square};
		ASSERT_TRUE(holed.addHole(RectF{2, 2, 1, 1}));
		FormatState withHole;
		FormatTo(withHole, holed);
		// The hole is written as stored: it starts at the rectangle's top left corner and goes
		// down first, opposite to the outer ring.
		EXPECT_EQ(withHole.string, U"(((0, 0),(10, 0),(10, 10),(0, 10)),((2, 2),(2, 3),(3, 3),(3, 2)))");
	}

	TEST(Polygon, ConvexHullAndOutlines)
	{
		const Polygon notch{Array<Vec2>{{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}}};
		ASSERT_FALSE(notch.isEmpty());
		const Polygon hull = notch.computeConvexHull();
		// The notch at (5, 5) takes a triangle of 25 out of the square, and the hull fills it in
		// again.
		EXPECT_NEAR(hull.area(), 100.0, 1e-9);
		EXPECT_TRUE(Polygon{}.computeConvexHull().isEmpty());

		const Polygon sq{Square};
		const LineString full = sq.outline(0, 40);
		// A length equal to the perimeter walks over all four corners and ends where it began, so
		// the start point appears twice.
		ASSERT_EQ(full.size(), 5u);
		EXPECT_EQ(full.front(), (Vec2{0, 0}));
		EXPECT_EQ(full.back(), (Vec2{0, 0}));
		// A negative length goes backwards from the start, from 15 to 5, but the points come out
		// in forward order, equal to 10 units from distance 5.
		EXPECT_EQ(sq.outline(15, -10), sq.outline(5, 10));
		EXPECT_TRUE(Polygon{}.outline(3, 4).empty());
		EXPECT_EQ(sq.outline(CloseRing::Yes).size(), 5u);
		EXPECT_EQ(sq.outline().size(), 4u);
	}

	TEST(Polygon, ContainsPolygonsAndCircles)
	{
		Polygon sq{Square};
		EXPECT_TRUE(sq.contains(Circle{5, 5, 4}));
		// The circle of radius 5 meets the sides and is not contained, while the equal rectangle
		// further down is: polygons may share the boundary, circles may not.
		EXPECT_FALSE(sq.contains(Circle{5, 5, 5})) << "touching the edge";
		EXPECT_TRUE(sq.contains(Triangle{{1, 1}, {9, 1}, {1, 9}}));
		EXPECT_TRUE(sq.contains(RectF{0, 0, 10, 10})) << "an equal rectangle lies within";
		EXPECT_FALSE(sq.contains(RectF{5, 5, 10, 10}));
		EXPECT_TRUE(sq.contains(Polygon{Array<Vec2>{{2, 2}, {8, 2}, {8, 8}, {2, 8}}}));
		ASSERT_TRUE(sq.addHole(RectF{4, 4, 2, 2}));
		EXPECT_FALSE(sq.contains(Circle{5, 5, 3})) << "the circle covers the hole";
		// This quad spans 3 to 7 and surrounds the hole at 4 to 6, so part of it is not covered by
		// the polygon. The quad from 1 to 3 stays clear of the hole.
		EXPECT_FALSE(sq.contains(Quad{{3, 3}, {7, 3}, {7, 7}, {3, 7}}));
		EXPECT_TRUE(sq.contains(Quad{{1, 1}, {3, 1}, {3, 3}, {1, 3}}));
		EXPECT_TRUE(sq.contains(Vec2{1, 1}));
		EXPECT_FALSE(sq.contains(Vec2{5, 5}));
	}
}
