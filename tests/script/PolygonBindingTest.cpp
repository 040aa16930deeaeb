// Polygon in scripts: each snippet's polygon or value compared with the same computation in C++, the declarations
// in registration order, and the values returned by value keeping their bytes.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "PointListText.hpp"
#include "ShapeDeclarations.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Ellipse.hpp"
#include "zlv/Rect.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/Shape2D.hpp"
#include "zlv/Triangle.hpp"

namespace zlv::test::PolygonBindingTests
{
	namespace
	{
		// A 10 x 10 square, clockwise on screen, and a few script helpers.
		const Array<Vec2> SquarePoints{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
		// Built from SquarePoints while the program starts. That works because objects at
		// namespace scope in one source file are initialized from top to bottom, so the array has
		// to stay above this line. Tests that need a changed square work on a copy.
		const Polygon Square{SquarePoints.data(), SquarePoints.size()};

		// Script source put in front of main() in the snippets. square() lists the same corners in
		// the same order as SquarePoints, and the two must stay in step, because results from one
		// are compared with results from the other. points() returns four points as an array
		// handle, and shape() builds a Shape2D with a single triangle from three vertex indices.
		const std::string Prelude =
		    "Polygon square() { Polygon p = {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10)}; return p; } "
		    "Array<Vec2>@ points(const Vec2 &in a, const Vec2 &in b, const Vec2 &in c, const Vec2 &in d) "
		    "{ Array<Vec2> r = {a, b, c, d}; return r; } "
		    "Shape2D shape(const Array<Float2> &in v, uint16 a, uint16 b, uint16 c) "
		    "{ TriangleIndex t; t.i0 = a; t.i1 = b; t.i2 = c; Array<TriangleIndex> i; i.resize(1); i[0] = t; return Shape2D(v, i); } ";

		// A body without ';' is taken as an expression and returned: "square()" runs as "return
		// square();". A body containing ';' is used unchanged and must return a Polygon itself.
		String RunPolygon(const std::string& body)
		{
			return RunValue<Polygon>("Polygon", body, Prelude);
		}

		// The same rule for bodies, but for a result that isn't a shape. The text returned may
		// also be a compile error or an exception, so tests can compare failures in the same way
		// as values.
		String RunPolygonScalar(const std::string& type, const std::string& body)
		{
			return RunScalar(type, body, Prelude);
		}

		// Uses the same pointer and count constructor as Square, so the C++ side passes through
		// the engine's own check of the ring.
		Polygon FromList(const Array<Vec2>& points)
		{
			return Polygon{points.data(), points.size()};
		}

		// A list that doesn't form a valid ring gives an empty polygon and no exception. The later
		// rows check that a copied, assigned or swapped polygon has the right content.
		TEST(PolygonBinding, ListsAreValidatedRings)
		{
			// The first edge, (0, 0) to (10, 10), crosses the third, (10, 0) to (0, 10), at (5,
			// 5).
			const Array<Vec2> bowtie{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
			// The ring comes back to (10, 0), its second point, before it closes, so it touches
			// itself.
			const Array<Vec2> repeated{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {10, 0}};
			// Confirms first that C++ rejects these two rings as well. The table expects Polygon{}
			// for the same points, and without this the script would be held to an assumption
			// instead of to the engine.
			ASSERT_TRUE(FromList(bowtie).isEmpty());
			ASSERT_TRUE(FromList(repeated).isEmpty());
			// In the copy and assignment rows a is changed after b was made from it, so b equals
			// Square only if the two share no points. In the swap row b starts empty and must end
			// up with a's ring.
			const std::pair<std::string, Polygon> cases[] = {
			    {"square()", Square},
			    {"Polygon p = {Vec2(0, 0), Vec2(10, 0)}; return p;", Polygon{}},
			    {"Polygon p = {Vec2(0, 0), Vec2(10, 10), Vec2(10, 0), Vec2(0, 10)}; return p;", Polygon{}},
			    {"Polygon p = {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10), Vec2(10, 0)}; return p;", Polygon{}},
			    {"Polygon p; return p;", Polygon{}},
			    {"Polygon a = square(); Polygon b(a); a.moveBy(5, 5); return b;", Square},
			    {"Polygon a = square(); Polygon b; b = a; a.scale(3); return b;", Square},
			    {"Polygon a = square(); Polygon b; b.swap(a); return b;", Square},
			};
			for (const auto& [body, expected] : cases)
			{
				// ListText writes the rings, the number of triangles and the bounding rectangle.
				// Two polygons split into different triangles, but equally many, would still
				// compare equal here.
				EXPECT_EQ(RunPolygon(body), ListText(expected)) << body;
			}
		}

		TEST(PolygonBinding, EmptyPolygonsGiveEmptyArrays)
		{
			// An empty polygon hands out arrays of size 0 and not null handles, so a script can
			// call size() without testing for null. "if (p)" goes through opImplConv and is false
			// for an empty polygon. indices() has one entry per triangle, hence the comparison
			// with num_triangles().
			const std::pair<const char*, bool> cases[] = {
			    {"Polygon p = {Vec2(0, 0), Vec2(10, 0)}; return p.isEmpty();", true},
			    {"Polygon p = {Vec2(0, 0), Vec2(10, 0)}; if (p) { return true; } return false;", false},
			    {"Polygon p = {Vec2(0, 0), Vec2(10, 0)}; Array<Vec2>@ a = p.outer(); return a !is null && a.size() == 0;", true},
			    {"Polygon p; return p.vertices() !is null && p.vertices().size() == 0 && p.indices().size() == 0;", true},
			    {"if (square()) { return true; } return false;", true},
			    {"return square().vertices().size() == 4 && square().indices().size() == square().num_triangles();", true},
			    {"return square().hasHoles();", false},
			};
			for (const auto& [body, expected] : cases)
			{
				EXPECT_EQ(RunPolygonScalar("bool", body), ScriptText(expected)) << body;
			}
			// The outer ring in the order given, each array a copy of the polygon's.
			EXPECT_EQ(RunPolygonScalar("double", "Array<Vec2>@ a = square().outer(); return a[2].x * 100 + a[3].y;"),
			          ScriptText(SquarePoints[2].x * 100 + SquarePoints[3].y));
			// The write to a[0] would move the first corner to (-5, -5) and change both the outer
			// ring and the bounding rectangle in the text if it reached p.
			EXPECT_EQ(RunPolygon("Polygon p = square(); Array<Vec2>@ a = p.outer(); a[0] = Vec2(-5, -5); return p;"),
			          ListText(Square));
			EXPECT_EQ(RunPolygonScalar("uint", "return square().num_triangles();"),
			          ScriptText(static_cast<uint64>(Square.num_triangles())));
		}

		// addHole reports success through its bool and leaves the polygon as it was on failure.
		// The first table checks the polygon afterwards, the second the returned value.
		TEST(PolygonBinding, HolesChangeThePolygonOnlyWhenValid)
		{
			// The expected polygons are made by the same call in C++. ASSERT is needed here: if
			// addHole failed in C++ too, the expected polygon would be a plain square, and a
			// script whose hole was refused would pass.
			Polygon rectHole = Square;
			ASSERT_TRUE(rectHole.addHole(RectF{2, 2, 3, 3}));
			Polygon arrayHole = Square;
			// The corners of RectF{2, 2, 3, 3}, which reaches from 2 to 5 on both axes, listed
			// counterclockwise on screen, against the direction of the outer ring.
			ASSERT_TRUE(arrayHole.addHole(Array<Vec2>{{2, 2}, {2, 5}, {5, 5}, {5, 2}}));
			Polygon circleHole = Square;
			// 12 replaces the default quality of 24, so the row with the circle also shows that
			// the script's second argument arrives.
			ASSERT_TRUE(circleHole.addHole(Circle{5, 5, 2}, 12));
			const std::pair<std::string, Polygon> cases[] = {
			    {"Polygon p = square(); p.addHole(RectF(2, 2, 3, 3)); return p;", rectHole},
			    {"Polygon p = square(); p.addHole(points(Vec2(2, 2), Vec2(2, 5), Vec2(5, 5), Vec2(5, 2))); return p;",
			     arrayHole},
			    {"Polygon p = square(); p.addHole(Circle(5, 5, 2), 12); return p;", circleHole},
			    // Too short, or outside the polygon: nothing changes.
			    {"Polygon p = square(); Array<Vec2> h = {Vec2(2, 2), Vec2(4, 4)}; p.addHole(h); return p;", Square},
			    {"Polygon p = square(); p.addHole(RectF(20, 20, 3, 3)); return p;", Square},
			};
			for (const auto& [body, expected] : cases)
			{
				EXPECT_EQ(RunPolygon(body), ListText(expected)) << body;
			}
			// The third row packs two facts into one number: 1 * 10 + 1 = 11 means that addHole
			// returned true and that one hole is counted. A true result without a stored hole
			// would give 10, and a stored hole reported as false would give 1. The second row
			// tries a valid ring on an empty polygon, which has no inside to cut from.
			const std::pair<const char*, String> results[] = {
			    {"Polygon p = square(); Array<Vec2> h = {Vec2(2, 2), Vec2(4, 4)}; return p.addHole(h) ? 1 : 0;",
			     ScriptText(int64{0})},
			    {"Polygon p; return p.addHole(points(Vec2(2, 2), Vec2(2, 5), Vec2(5, 5), Vec2(5, 2))) ? 1 : 0;",
			     ScriptText(int64{0})},
			    {"Polygon p = square(); int n = p.addHole(RectF(2, 2, 3, 3)) ? 1 : 0; return n * 10 + int(p.num_holes());",
			     ScriptText(int64{11})},
			};
			for (const auto& [body, expected] : results)
			{
				EXPECT_EQ(RunPolygonScalar("int32", body), expected) << body;
			}
			// A hole changes the polygon, so a const one has none to take.
			const String constant = RunPolygonScalar("bool", "const Polygon p = square(); return p.addHole(RectF(2, 2, 3, 3));");
			// Compares just the start of the text, so the compiler's wording and positions may
			// change; the whole message is printed if the check fails.
			EXPECT_TRUE(constant.starts_with(U"compile error")) << TextCodec::ToUTF8(constant);
		}

		// Members that return a new polygon are called straight on square(). Those that change the
		// polygon run on a variable p, and their C++ counterparts on the temporary
		// Polygon{Square}, since Square is const.
		TEST(PolygonBinding, TransformsAndMeasures)
		{
			// Fractions are written as divisions in the script and as literals in C++. 1.0 / 4 and
			// 0.25 are the same double, as are 3.0 / 4 and 0.75, so the results can match to the
			// last digit. Unequal factors such as 2 and 3 would show swapped axes.
			const std::pair<std::string, Polygon> cases[] = {
			    {"square().movedBy(1.5, -2)", Square.movedBy(1.5, -2)},
			    {"square().movedBy(Vec2(1.5, -2))", Square.movedBy(Vec2{1.5, -2})},
			    {"Polygon p = square(); p.moveBy(Vec2(3, 4)).scale(2); return p;", Polygon{Square}.moveBy(Vec2{3, 4}).scale(2)},
			    {"square().rotated(1.0 / 4)", Square.rotated(0.25)},
			    {"square().rotatedAt(Vec2(5, 5), 1.0 / 2)", Square.rotatedAt(Vec2{5, 5}, 0.5)},
			    {"square().rotatedAt(5, 5, 1.0 / 2)", Square.rotatedAt(5, 5, 0.5)},
			    {"square().transformed(1.0 / 2, 3.0 / 4, Vec2(1, 2))", Square.transformed(0.5, 0.75, Vec2{1, 2})},
			    {"square().scaled(2, 3)", Square.scaled(2, 3)},
			    {"square().scaledAt(Vec2(5, 5), Vec2(2, 3))", Square.scaledAt(Vec2{5, 5}, Vec2{2, 3})},
			    {"Polygon p = square(); p.scaleAt(Vec2(1, 1), 2, 4); return p;", Polygon{Square}.scaleAt(Vec2{1, 1}, 2, 4)},
			    {"square().computeConvexHull()", Square.computeConvexHull()},
			    {"square().calculateBuffer(1)", Square.calculateBuffer(1)},
			    {"square().calculateRoundBuffer(1)", Square.calculateRoundBuffer(1)},
			    {"square().simplified()", Square.simplified()},
			    {"Polygon p = square(); p.append(RectF(5, 5, 10, 10)); return p;",
			     [] {
				     // append returns a bool and can't be chained into an initializer like moveBy
				     // or scale, so a lambda called on the spot builds the expected polygon. The
				     // rectangle reaches from 5 to 15 and overlaps the square between 5 and 10.
				     Polygon p = Square;
				     p.append(RectF{5, 5, 10, 10});
				     return p;
			     }()},
			    {"Polygon(Shape2D::Hexagon(10))", Polygon{Shape2D::Hexagon(10)}},
			    {"Shape2D::Hexagon(10, Vec2(3, 4)).asPolygon()", Shape2D::Hexagon(10, Vec2{3, 4}).asPolygon()},
			};
			for (const auto& [body, expected] : cases)
			{
				EXPECT_EQ(RunPolygon(body), ListText(expected)) << body;
			}
			// Measures are compared through ScriptText on both sides, so the C++ double is
			// formatted by the same function as other expected values and no tolerance is
			// involved.
			EXPECT_EQ(RunPolygonScalar("double", "square().area()"), ScriptText(Square.area()));
			EXPECT_EQ(RunPolygonScalar("double", "square().perimeter()"), ScriptText(Square.perimeter()));
			EXPECT_EQ(RunPolygonScalar("double", "square().centroid().x"), ScriptText(Square.centroid().x));
			EXPECT_EQ(RunPolygonScalar("double", "square().boundingRect().w"), ScriptText(Square.boundingRect().w));
			// The template argument and the type's name must agree: RunValue casts the returned
			// object to LineString and picks the ListText overload by that type, while the string
			// decides what main() returns.
			EXPECT_EQ(RunValue<LineString>("LineString", "square().outline()", Prelude), ListText(Square.outline()));
			// The script's parameter is declared as bool with the default CloseRing::No, so this
			// also shows that CloseRing::Yes is accepted where a bool is expected.
			EXPECT_EQ(RunValue<LineString>("LineString", "square().outline(CloseRing::Yes)", Prelude),
			          ListText(Square.outline(CloseRing::Yes)));
			EXPECT_EQ(RunValue<LineString>("LineString", "square().outline(5, 12)", Prelude), ListText(Square.outline(5, 12)));
		}

		TEST(PolygonBinding, ShapesOfFewerThanThreeVerticesGiveTheEmptyPolygon)
		{
			// Two vertices are enough to build the Shape2D, with a triangle that names vertex 1
			// twice, but not to make a polygon. The constructor and asPolygon() are both tried in
			// the script, as they are separate ways to the same result.
			const Shape2D two{Array<Float2>{{0, 0}, {10, 0}}, Array<TriangleIndex>{{0, 1, 1}}};
			EXPECT_TRUE(Polygon{two}.isEmpty());
			EXPECT_EQ(RunPolygon("Array<Float2> v = {Float2(0, 0), Float2(10, 0)}; return Polygon(shape(v, 0, 1, 1));"),
			          ListText(Polygon{}));
			EXPECT_EQ(RunPolygon("Array<Float2> v = {Float2(0, 0), Float2(10, 0)}; return shape(v, 0, 1, 1).asPolygon();"),
			          ListText(Polygon{}));
			// A larger shape keeps its own triangles, even ones that overlap.
			const Shape2D three{Array<Float2>{{0, 0}, {10, 0}, {0, 10}}, Array<TriangleIndex>{{0, 1, 2}}};
			EXPECT_EQ(RunPolygon("Array<Float2> v = {Float2(0, 0), Float2(10, 0), Float2(0, 10)}; "
			                     "return Polygon(shape(v, 0, 1, 2));"),
			          ListText(Polygon{three}));
			// A default Shape2D has no vertices at all, the lowest case of fewer than three.
			EXPECT_EQ(RunPolygonScalar("bool", "Polygon p(Shape2D()); return p.isEmpty();"), ScriptText(true));
		}

		// For a single point, touching and lying inside are the same question, so intersects and
		// contains must give one answer, on the border too.
		TEST(PolygonBinding, PointsTouchAndLieInsideAlike)
		{
			// The middle, an edge, two corners and two points outside, one of them a single unit
			// past the edge. The coordinates are whole numbers, so the casts to int below lose
			// nothing and the same place can be written as a Point and as a Vec2.
			const Vec2 points[] = {{5, 5}, {10, 5}, {0, 0}, {11, 5}, {-1, -1}, {10, 10}};
			for (const Vec2& v : points)
			{
				// The expected answer comes from intersects alone, and the script's contains is
				// held to it as well.
				const bool inside = Square.intersects(v);
				const std::string p = "Point(" + std::to_string(static_cast<int>(v.x)) + ", " + std::to_string(static_cast<int>(v.y)) + ")";
				const std::string w = "Vec2(" + std::to_string(static_cast<int>(v.x)) + ", " + std::to_string(static_cast<int>(v.y)) + ")";
				for (const std::string& body : {"square().intersects(" + p + ")", "square().contains(" + p + ")",
				                                "square().intersects(" + w + ")", "square().contains(" + w + ")"})
				{
					EXPECT_EQ(RunPolygonScalar("bool", body), ScriptText(inside)) << body;
				}
			}
			// Some rows by their numbers: RectF(9, 9, 5, 5) reaches from 9 to 14, so it meets the
			// square without lying inside. Circle(15, 5, 4) starts at x = 11 and misses the edge
			// at 10. top() of RectF(-5, 5, 20, 1) is the line from (-5, 5) to (15, 5), straight
			// through the square; the same line at y = 15 passes below it.
			const std::pair<std::string, bool> cases[] = {
			    {"square().intersects(RectF(9, 9, 5, 5))", Square.intersects(RectF{9, 9, 5, 5})},
			    {"square().contains(RectF(9, 9, 5, 5))", Square.contains(RectF{9, 9, 5, 5})},
			    {"square().contains(Rect(1, 1, 5, 5))", Square.contains(Rect{1, 1, 5, 5})},
			    {"square().intersects(Circle(15, 5, 4))", Square.intersects(Circle{15, 5, 4})},
			    {"square().contains(Circle(5, 5, 4))", Square.contains(Circle{5, 5, 4})},
			    {"square().intersects(RectF(-5, 5, 20, 1).top())", Square.intersects(Line{-5, 5, 15, 5})},
			    {"square().intersects(RectF(-5, 15, 20, 1).top())", Square.intersects(Line{-5, 15, 15, 15})},
			    {"square().contains(square().scaledAt(Vec2(5, 5), 1.0 / 2))", Square.contains(Square.scaledAt(Vec2{5, 5}, 0.5))},
			    {"square().intersects(square().movedBy(20, 0))", Square.intersects(Square.movedBy(20, 0))},
			    {"LineString s = {Vec2(-5, 5), Vec2(15, 5)}; return square().intersects(s);",
			     Square.intersects(LineString{Array<Vec2>{{-5, 5}, {15, 5}}})},
			};
			for (const auto& [body, expected] : cases)
			{
				EXPECT_EQ(RunPolygonScalar("bool", body), ScriptText(expected)) << body;
			}
		}

		// The index is checked before a triangle is read, and a bad one becomes a script exception
		// with a fixed text. In an empty polygon even index 0 is past the end.
		TEST(PolygonBinding, TriangleIndexPastTheEndIsAScriptException)
		{
			EXPECT_EQ(RunPolygonScalar("double", "square().triangle(100); return 0;"),
			          ExceptionText("Polygon::triangle(): index out of range"));
			EXPECT_EQ(RunPolygonScalar("double", "Polygon p; p.triangle(0); return 0;"),
			          ExceptionText("Polygon::triangle(): index out of range"));
			// The counterpart that must not throw: the square has a triangle at index 1, so the
			// script goes on to its return and gives 1.
			EXPECT_EQ(RunPolygonScalar("double", "square().triangle(1); return 1;"), ScriptText(1.0));
		}

		// Calls the registered methods directly, without a script around them, and looks at the
		// returned bytes. Calling conventions often return a small struct in registers and a
		// larger one through a hidden pointer, so a Triangle, a Vec2 and a double can come back in
		// different ways.
		TEST(PolygonBinding, ValuesReturnedByValueKeepTheirBytes)
		{
			Polygon square = Square;
			// The declaration is looked up as text, so it has to match the registered one, which
			// is listed in the last test. The lambda sets argument 0 to index 1 as a 64-bit value,
			// the width of size_t on 64-bit platforms.
			const Triangle t = ShapeDeclarations::CallMember<Triangle>(
			    "Polygon", "Triangle triangle(size_t) const", &square,
			    [](AngelScript::asIScriptContext* c) { c->SetArgQWord(0, 1); });
			const Triangle want = Square.triangle(1);
			// Stricter than comparing numbers: 0.0 and -0.0 are equal as doubles but differ in
			// their bytes.
			EXPECT_EQ(std::memcmp(&t, &want, sizeof(Triangle)), 0);
			const Vec2 centroid = ShapeDeclarations::CallMember<Vec2>("Polygon", "Vec2 centroid() const", &square);
			const Vec2 wantCentroid = Square.centroid();
			EXPECT_EQ(std::memcmp(&centroid, &wantCentroid, sizeof(Vec2)), 0);
			EXPECT_EQ(ShapeDeclarations::CallMember<double>("Polygon", "double area() const", &square), Square.area());
		}

		// The other shapes' conversions to polygons and outlines, and their tests against polygons and line strings.
		TEST(PolygonBinding, OtherShapesMeetPolygonsAndLineStrings)
		{
			// The four radii given to rounded() all differ, and the second call reverses their
			// order, so corners passed in the wrong order would change the outline.
			const std::pair<std::string, Polygon> polygons[] = {
			    {"Circle(5, 5, 4).asPolygon()", Circle{5, 5, 4}.asPolygon()},
			    {"Circle(5, 5, 4).asPolygon(8)", Circle{5, 5, 4}.asPolygon(8)},
			    {"Circle(5, 5, 4).pieAsPolygon(1, 2)", Circle{5, 5, 4}.pieAsPolygon(1, 2)},
			    {"Circle(5, 5, 4).arcAsPolygon(1, 2, 1, 3.0 / 4, 12)", Circle{5, 5, 4}.arcAsPolygon(1, 2, 1, 0.75, 12)},
			    {"Ellipse(5, 5, 4, 2).asPolygon(10)", Ellipse{5, 5, 4, 2}.asPolygon(10)},
			    {"Rect(1, 2, 30, 40).asPolygon()", Rect{1, 2, 30, 40}.asPolygon()},
			    {"Rect(1, 2, 30, 40).rounded(1, 2, 3, 4)", Rect{1, 2, 30, 40}.rounded(1, 2, 3, 4)},
			    {"RectF(1.5, 2, 30, 40).asPolygon()", RectF{1.5, 2, 30, 40}.asPolygon()},
			    {"RectF(1.5, 2, 30, 40).rounded(4, 3, 2, 1)", RectF{1.5, 2, 30, 40}.rounded(4, 3, 2, 1)},
			};
			for (const auto& [body, expected] : polygons)
			{
				EXPECT_EQ(RunPolygon(body), ListText(expected)) << body;
			}
			// The first row leaves out the argument and is compared with CloseRing::No, which
			// checks the default. The second passes a plain true where C++ takes CloseRing::Yes.
			const std::pair<std::string, LineString> outlines[] = {
			    {"Rect(1, 2, 30, 40).outline()", Rect{1, 2, 30, 40}.outline(CloseRing::No)},
			    {"Rect(1, 2, 30, 40).outline(true)", Rect{1, 2, 30, 40}.outline(CloseRing::Yes)},
			    {"Rect(1, 2, 30, 40).outline(10, 50)", Rect{1, 2, 30, 40}.outline(10, 50)},
			    {"RectF(1.5, 2, 30, 40).outline(CloseRing::Yes)", RectF{1.5, 2, 30, 40}.outline(CloseRing::Yes)},
			    {"RectF(1.5, 2, 30, 40).outline(5, 100)", RectF{1.5, 2, 30, 40}.outline(5, 100)},
			};
			for (const auto& [body, expected] : outlines)
			{
				EXPECT_EQ(RunValue<LineString>("LineString", body, Prelude), ListText(expected)) << body;
			}
			// A horizontal line at y = 5 from x = -5 to x = 15, declared again in cutText for the
			// script. cutText ends in "return ", so a row adds an expression and the closing ';',
			// and the whole is then run as a finished body.
			const LineString cut{Array<Vec2>{{-5, 5}, {15, 5}}};
			const std::string cutText = "LineString cut = {Vec2(-5, 5), Vec2(15, 5)}; return ";
			// Hits and misses lie close together. Circle(12, 5, 3) reaches x = 9, inside the
			// square, while Circle(20, 5, 3) stops at 17. The corners are about 7.07 from (5, 5),
			// so radius 20 holds the square and radius 6 does not. Ellipse(5, 8, 3, 1) covers y
			// from 7 to 9 and misses the line at 5, and so does Rect(0, 0, 3, 3). RectF(-5, 0, 20,
			// 10) spans x from -5 to 15, so both ends of the line lie exactly on its border.
			const std::pair<std::string, bool> tests[] = {
			    {"Circle(12, 5, 3).intersects(square())", Circle{12, 5, 3}.intersects(Square)},
			    {"Circle(20, 5, 3).intersects(square())", Circle{20, 5, 3}.intersects(Square)},
			    {"Circle(5, 5, 20).contains(square())", Circle{5, 5, 20}.contains(Square)},
			    {"Circle(5, 5, 6).contains(square())", Circle{5, 5, 6}.contains(Square)},
			    {cutText + "Circle(5, 5, 1).intersects(cut);", Circle{5, 5, 1}.intersects(cut)},
			    {cutText + "Circle(5, 5, 20).contains(cut);", Circle{5, 5, 20}.contains(cut)},
			    {"Ellipse(12, 5, 3, 1).intersects(square())", Ellipse{12, 5, 3, 1}.intersects(Square)},
			    {cutText + "Ellipse(5, 8, 3, 1).intersects(cut);", Ellipse{5, 8, 3, 1}.intersects(cut)},
			    {"Rect(8, 8, 5, 5).intersects(square())", Rect{8, 8, 5, 5}.intersects(Square)},
			    {"Rect(-1, -1, 20, 20).contains(square())", Rect{-1, -1, 20, 20}.contains(Square)},
			    {cutText + "Rect(0, 0, 3, 3).intersects(cut);", Rect{0, 0, 3, 3}.intersects(cut)},
			    {cutText + "Rect(-6, 0, 30, 30).contains(cut);", Rect{-6, 0, 30, 30}.contains(cut)},
			    {"RectF(9.5, 9.5, 5, 5).intersects(square())", RectF{9.5, 9.5, 5, 5}.intersects(Square)},
			    {"RectF(0.5, 0.5, 5, 5).contains(square())", RectF{0.5, 0.5, 5, 5}.contains(Square)},
			    {cutText + "RectF(0, 4.5, 3, 1).intersects(cut);", RectF{0, 4.5, 3, 1}.intersects(cut)},
			    {cutText + "RectF(-5, 0, 20, 10).contains(cut);", RectF{-5, 0, 20, 10}.contains(cut)},
			};
			for (const auto& [body, expected] : tests)
			{
				EXPECT_EQ(RunPolygonScalar("bool", body), ScriptText(expected)) << body;
			}
		}

		TEST(PolygonBinding, RegisteredInOrderAsWritten)
		{
			// A change to a registration has to be repeated here at the same position, defaults
			// and const included. {repeat Vec2} is the list form that takes any number of points,
			// as in square(). The addHole entries have no const, which is why the const polygon
			// above fails to compile. No properties or namespace functions are given for this
			// type, so those fields keep their defaults.
			ShapeDeclarations::ExpectDeclarations({
			    .type = "Polygon",
			    .constructors = {"void f()", "void f(const Polygon& in)", "void f(const Shape2D& in)",
			                     "void f(const Vec2& in) {repeat Vec2}"},
			    .methods = {
			        "Polygon& opAssign(const Polygon& in)",
			        "bool isEmpty() const",
			        "bool opImplConv() const",
			        "bool hasHoles() const",
			        "size_t num_holes() const",
			        "void swap(Polygon& inout)",
			        "Array<Vec2>@ outer() const",
			        "Array<Float2>@ vertices() const",
			        "Array<TriangleIndex>@ indices() const",
			        "const RectF& boundingRect() const",
			        "size_t num_triangles() const",
			        "Triangle triangle(size_t) const",
			        "bool addHole(const RectF& in)",
			        "bool addHole(const Triangle& in)",
			        "bool addHole(const Quad& in)",
			        "bool addHole(const Circle& in, uint32 quality = 24)",
			        "bool addHole(const Ellipse& in, uint32 quality = 24)",
			        "bool addHole(const RoundRect& in, uint32 quality = 24)",
			        "bool addHole(const Array<Vec2>& in)",
			        "Polygon movedBy(double, double) const",
			        "Polygon movedBy(Vec2) const",
			        "Polygon& moveBy(double, double)",
			        "Polygon& moveBy(Vec2)",
			        "Polygon rotated(double) const",
			        "Polygon rotatedAt(double, double, double) const",
			        "Polygon rotatedAt(Vec2, double) const",
			        "Polygon& rotate(double)",
			        "Polygon& rotateAt(double, double, double)",
			        "Polygon& rotateAt(Vec2, double)",
			        "Polygon transformed(double s, double c, const Vec2& in) const",
			        "Polygon& transform(double s, double c, const Vec2& in)",
			        "Polygon scaled(double s) const",
			        "Polygon scaled(double sx, double sy) const",
			        "Polygon scaled(Vec2) const",
			        "Polygon& scale(double s)",
			        "Polygon& scale(double sx, double sy)",
			        "Polygon& scale(Vec2)",
			        "Polygon scaledAt(Vec2, double s) const",
			        "Polygon scaledAt(Vec2, double sx, double sy) const",
			        "Polygon scaledAt(Vec2, Vec2) const",
			        "Polygon& scaleAt(Vec2, double s)",
			        "Polygon& scaleAt(Vec2, double sx, double sy)",
			        "Polygon& scaleAt(Vec2, Vec2)",
			        "double area() const",
			        "double perimeter() const",
			        "Vec2 centroid() const",
			        "Polygon computeConvexHull() const",
			        "Polygon calculateBuffer(double) const",
			        "Polygon calculateRoundBuffer(double) const",
			        "Polygon simplified(double maxDistance = 2.0) const",
			        "LineString outline(bool closeRing = CloseRing::No) const",
			        "LineString outline(double, double) const",
			        "bool append(const RectF& in)",
			        "bool append(const Polygon& in)",
			        "bool intersects(const Point& in) const",
			        "bool intersects(const Vec2& in) const",
			        "bool intersects(const Line& in) const",
			        "bool intersects(const Rect& in) const",
			        "bool intersects(const RectF& in) const",
			        "bool intersects(const Circle& in) const",
			        "bool intersects(const Ellipse& in) const",
			        "bool intersects(const Triangle& in) const",
			        "bool intersects(const Quad& in) const",
			        "bool intersects(const RoundRect& in) const",
			        "bool intersects(const Polygon& in) const",
			        "bool intersects(const LineString& in) const",
			        "bool contains(const Point& in) const",
			        "bool contains(const Vec2& in) const",
			        "bool contains(const Rect& in) const",
			        "bool contains(const RectF& in) const",
			        "bool contains(const Circle& in) const",
			        "bool contains(const Triangle& in) const",
			        "bool contains(const Quad& in) const",
			        "bool contains(const Polygon& in) const",
			        "bool leftClicked() const",
			        "bool leftPressed() const",
			        "bool leftReleased() const",
			        "bool rightClicked() const",
			        "bool rightPressed() const",
			        "bool rightReleased() const",
			        "bool mouseOver() const",
			        "const Polygon& draw(const ColorF& in color = Palette::White) const",
			        "void draw(double x, double y, const ColorF& in color = Palette::White) const",
			        "void draw(const Vec2& in, const ColorF& in color = Palette::White) const",
			        "void drawTransformed(double angle, const Vec2& in, const ColorF& in color = Palette::White) const",
			        "void drawTransformed(double s, double c, const Vec2& in, const ColorF& in color = Palette::White) const",
			        "const Polygon& drawFrame(double thickness = 1.0, const ColorF& in color = Palette::White) const",
			        "void drawFrame(double x, double y, double thickness = 1.0, const ColorF& in color = Palette::White) const",
			        "void drawFrame(const Vec2& in, double thickness = 1.0, const ColorF& in color = Palette::White) const",
			        "const Polygon& drawWireframe(double thickness = 1.0, const ColorF& in color = Palette::White) const",
			        "void drawWireframe(double x, double y, double thickness = 1.0, const ColorF& in color = Palette::White) const",
			        "void drawWireframe(const Vec2& in, double thickness = 1.0, const ColorF& in color = Palette::White) const",
			    },
			});
		}
	}
}
