// Ellipse in scripts: each expression computed through the host and the same computation in C++.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <angelscript.h>
#include "ShapeDeclarations.hpp"
#include "ShapeScriptCases.hpp"
#include "VectorScriptTest.hpp"
#include "zlv/Geometry2D.hpp"

namespace zlv::test::EllipseBindingTests
{
	namespace
	{
		// Gives the expected side of a row: an Ellipse built in C++ becomes text, which is set
		// against the result of the script in the same row. The template arguments are fixed here,
		// so the tables below stay readable. Rows that return another type call ValueText with
		// that type, and plain numbers and truth values go through ScriptText.
		String Text(const Ellipse& e) { return ValueText<Ellipse, double>(e); }

		// Covers one row for each way to build an Ellipse, plus the copy. The arguments in a row
		// mostly differ from each other, so a constructor bound with swapped parameters, or to the
		// wrong overload, changes the text. With equal values such as (1, 1, 1, 1) such a mix-up
		// would pass unseen.
		TEST(EllipseBinding, ConstructorsAndTheZeroDefault)
		{
			// A row holds the result type, the script and the expected text. The script is either
			// a single expression or whole statements ending in a return. Most rows call the same
			// constructor in C++, so they prove that both sides agree but not which numbers come
			// out. The RectF row does pin the numbers: a rectangle at (0, 0) of size 10 by 4 has
			// its center at (5, 2) and half-axes of 5 and 2.
			ExpectShapeCases({
			    {"Ellipse", "Ellipse e; return e;", Text(Ellipse{0, 0, 0, 0})},
			    {"Ellipse", "Ellipse(3)", Text(Ellipse(3.0))},
			    {"Ellipse", "Ellipse(3, 4)", Text(Ellipse(3.0, 4.0))},
			    {"Ellipse", "Ellipse(1, 2, 3)", Text(Ellipse(1.0, 2.0, 3.0))},
			    {"Ellipse", "Ellipse(1, 2, 3, 4)", Text(Ellipse(1.0, 2.0, 3.0, 4.0))},
			    {"Ellipse", "Ellipse(Vec2(1, 2))", Text(Ellipse(Vec2{1, 2}))},
			    {"Ellipse", "Ellipse(Vec2(1, 2), 5)", Text(Ellipse(Vec2{1, 2}, 5.0))},
			    {"Ellipse", "Ellipse(Vec2(1, 2), 5, 6)", Text(Ellipse(Vec2{1, 2}, 5.0, 6.0))},
			    {"Ellipse", "Ellipse(1, 2, Vec2(7, 8))", Text(Ellipse(1.0, 2.0, Vec2{7, 8}))},
			    {"Ellipse", "Ellipse(Vec2(1, 2), Vec2(7, 8))", Text(Ellipse(Vec2{1, 2}, Vec2{7, 8}))},
			    {"Ellipse", "Ellipse(Circle(1, 2, 3))", Text(Ellipse(Circle(1, 2, 3)))},
			    {"Ellipse", "Ellipse(RectF(0, 0, 10, 4))", Text(Ellipse{5, 2, 5, 2})},
			    {"Ellipse", "Ellipse a(1, 2, 3, 4); Ellipse b(a); return b;", Text(Ellipse(1.0, 2.0, 3.0, 4.0))},
			});
		}

		// Setters change the object and return a reference to it. The first row drops that
		// reference and reads the variable afterwards, which shows that the object itself was
		// written; the other set rows return the call's result, which shows that calls can be
		// chained. A setter for one part must leave the rest alone: from (1, 2, 3, 4),
		// setCenter(5, 6) gives (5, 6, 3, 4) and setAxes(9) gives (1, 2, 9, 9).
		TEST(EllipseBinding, SettersAndViews)
		{
			// The last two rows check the view in both directions. Writing center as (5, 6) must
			// show up in x and y while the axes stay 3 and 4, and writing y = 9 must show up when
			// center is read, giving (1, 9). If center had storage of its own instead of sharing
			// that of x and y, these rows would fail.
			ExpectShapeCases({
			    {"Ellipse", "Ellipse e; e.set(1, 2, 3, 4); return e;", Text(Ellipse(1.0, 2.0, 3.0, 4.0))},
			    {"Ellipse", "Ellipse e; return e.set(Vec2(1, 2), 3);", Text(Ellipse(1.0, 2.0, 3.0))},
			    {"Ellipse", "Ellipse e; return e.set(Vec2(1, 2), 3, 4);", Text(Ellipse(1.0, 2.0, 3.0, 4.0))},
			    {"Ellipse", "Ellipse e; return e.set(1, 2, Vec2(3, 4));", Text(Ellipse(1.0, 2.0, 3.0, 4.0))},
			    {"Ellipse", "Ellipse e; return e.set(Vec2(1, 2), Vec2(3, 4));", Text(Ellipse(1.0, 2.0, 3.0, 4.0))},
			    {"Ellipse", "Ellipse e; return e.set(Circle(1, 2, 3));", Text(Ellipse(1.0, 2.0, 3.0))},
			    {"Ellipse", "Ellipse e; return e.set(RectF(0, 0, 10, 4));", Text(Ellipse{5, 2, 5, 2})},
			    {"Ellipse", "Ellipse e; return e.set(Ellipse(1, 2, 3, 4));", Text(Ellipse(1.0, 2.0, 3.0, 4.0))},
			    {"Ellipse", "Ellipse e(1, 2, 3, 4); return e.setCenter(5, 6);", Text(Ellipse(5.0, 6.0, 3.0, 4.0))},
			    {"Ellipse", "Ellipse e(1, 2, 3, 4); return e.setCenter(Vec2(5, 6));", Text(Ellipse(5.0, 6.0, 3.0, 4.0))},
			    {"Ellipse", "Ellipse e(1, 2, 3, 4); return e.setPos(5, 6);", Text(Ellipse(5.0, 6.0, 3.0, 4.0))},
			    {"Ellipse", "Ellipse e(1, 2, 3, 4); return e.setPos(Vec2(5, 6));", Text(Ellipse(5.0, 6.0, 3.0, 4.0))},
			    {"Ellipse", "Ellipse e(1, 2, 3, 4); return e.setAxes(9);", Text(Ellipse(1.0, 2.0, 9.0, 9.0))},
			    {"Ellipse", "Ellipse e(1, 2, 3, 4); return e.setAxes(7, 8);", Text(Ellipse(1.0, 2.0, 7.0, 8.0))},
			    {"Ellipse", "Ellipse e(1, 2, 3, 4); return e.setAxes(Vec2(7, 8));", Text(Ellipse(1.0, 2.0, 7.0, 8.0))},
			    // center is x and y seen as one vector.
			    {"Ellipse", "Ellipse e(1, 2, 3, 4); e.center = Vec2(5, 6); return e;", Text(Ellipse(5.0, 6.0, 3.0, 4.0))},
			    {"Vec2", "Ellipse e(1, 2, 3, 4); e.y = 9; return e.center;", ValueText<Vec2, double>(Vec2{1, 9})},
			});
		}

		// The moving rows expect what the C++ movedBy returns, for the copying movedBy and the
		// in-place moveBy alike, so the two forms are held to the same result. The other rows
		// mostly have their numbers written out. Stretching adds to the half-axes and accepts
		// negative amounts: (2, -1) turns 3 and 4 into 5 and 3. Scaling multiplies them: (2, 3)
		// gives 6 and 12. Neither moves the center.
		TEST(EllipseBinding, MovesSizesAndMeasures)
		{
			// Must hold the same numbers as the ellipse spelled out in the scripts, since the move
			// and diameter rows compute their expected values from it. The y axis points down, so
			// top() is (1, 2 - 4) = (1, -2) and bottom() is (1, 6). The bounding circle takes the
			// longer half-axis, 3 out of 2 and 3. lerp does not clamp its factor: at 1.5, x runs
			// from 0 past 10 to 15, and a from 2 past 6 to 8.
			const Ellipse e{1, 2, 3, 4};
			ExpectShapeCases({
			    {"Ellipse", "Ellipse(1, 2, 3, 4).movedBy(0.5, -1)", Text(e.movedBy(0.5, -1))},
			    {"Ellipse", "Ellipse(1, 2, 3, 4).movedBy(Vec2(0.5, -1))", Text(e.movedBy(Vec2{0.5, -1}))},
			    {"Ellipse", "Ellipse e(1, 2, 3, 4); e.moveBy(0.5, -1); return e;", Text(e.movedBy(0.5, -1))},
			    {"Ellipse", "Ellipse e(1, 2, 3, 4); return e.moveBy(Vec2(0.5, -1));", Text(e.movedBy(0.5, -1))},
			    {"Ellipse", "Ellipse(1, 2, 3, 4).stretched(2)", Text(Ellipse{1, 2, 5, 6})},
			    {"Ellipse", "Ellipse(1, 2, 3, 4).stretched(2, -1)", Text(Ellipse{1, 2, 5, 3})},
			    {"Ellipse", "Ellipse(1, 2, 3, 4).scaled(2)", Text(Ellipse{1, 2, 6, 8})},
			    {"Ellipse", "Ellipse(1, 2, 3, 4).scaled(2, 3)", Text(Ellipse{1, 2, 6, 12})},
			    {"Vec2", "Ellipse(1, 2, 3, 4).top()", ValueText<Vec2, double>(Vec2{1, -2})},
			    {"Vec2", "Ellipse(1, 2, 3, 4).right()", ValueText<Vec2, double>(Vec2{4, 2})},
			    {"Vec2", "Ellipse(1, 2, 3, 4).bottom()", ValueText<Vec2, double>(Vec2{1, 6})},
			    {"Vec2", "Ellipse(1, 2, 3, 4).left()", ValueText<Vec2, double>(Vec2{-2, 2})},
			    {"Line", "Ellipse(1, 2, 3, 4).horizontalDiameter()", ValueText<Line, double>(e.horizontalDiameter())},
			    {"Line", "Ellipse(1, 2, 3, 4).verticalDiameter()", ValueText<Line, double>(e.verticalDiameter())},
			    {"Circle", "Ellipse(0, 0, 2, 3).boundingCircle()", ValueText<Circle, double>(Circle(0, 0, 3))},
			    {"RectF", "Ellipse(0, 0, 2, 3).boundingRect()", ValueText<RectF, double>(RectF(-2, -3, 4, 6))},
			    {"double", "Ellipse(0, 0, 2, 3).area()", ScriptText(18.84955592153876)},
			    {"Ellipse", "Ellipse(0, 0, 2, 4).lerp(Ellipse(10, 20, 6, 8), 1.5)", Text(Ellipse{15, 30, 8, 10})},
			});
		}

		// Equality follows floating-point rules field by field, not the bytes. That is why an
		// ellipse with a NaN half-axis is not equal to itself, although both operands are the same
		// object; a comparison of memory would say true.
		TEST(EllipseBinding, EqualityAndHash)
		{
			// Equal ellipses need equal hashes, and the two zeros differ in their sign bit, so
			// hashing the raw bytes would break this rule. The first hash row has the negative
			// zero in x, the last one in b. The last row also takes its expected value from C++
			// with a positive zero, so it checks at once that script and C++ hash alike.
			ExpectShapeCases({
			    {"bool", "Ellipse(1, 2, 3, 4) == Ellipse(1, 2, 3, 4)", ScriptText(true)},
			    {"bool", "Ellipse(1, 2, 3, 4) == Ellipse(1, 2, 3, 5)", ScriptText(false)},
			    {"bool", "Ellipse e(1, 2, 3, 4); e.a = Math::QNaN; return e == e;", ScriptText(false)},
			    // 0 and -0 compare equal, so they hash equally.
			    {"bool", "Ellipse(-0.0, 0, 1, 2).hash() == Ellipse(0, 0, 1, 2).hash()", ScriptText(true)},
			    {"size_t", "Ellipse(1, 2, 3, -0.0).hash()", ComponentText(static_cast<uint64>(Ellipse(1.0, 2.0, 3.0, 0.0).hash()))},
			});
		}

		// Line has no script constructors yet, so its rows are checked through diameters the ellipse makes itself.
		TEST(EllipseBinding, HitTests)
		{
			// The edge counts as inside: for half-axes 2 and 1, (2, 0) gives 4/4 + 0 = 1 and hits,
			// while (2, 0.1) gives 1.01 and misses. An ellipse with a zero half-axis hits nothing,
			// not even its own center. A rectangle is contained when its farthest corner is: in
			// radius 10, a side of 7 gives 49 + 49 = 98, within 100, but a side of 10 gives 200.
			// In the last row the shapes are 5 apart and their radii add up to 4, so they miss.
			ExpectShapeCases({
			    {"bool", "Ellipse(0, 0, 2, 1).contains(Vec2(2, 0))", ScriptText(true)},
			    {"bool", "Ellipse(0, 0, 2, 1).contains(Vec2(0, 1))", ScriptText(true)},
			    {"bool", "Ellipse(0, 0, 2, 1).contains(Vec2(2, 0.1))", ScriptText(false)},
			    {"bool", "Ellipse(0, 0, 2, 1).intersects(Point(2, 0))", ScriptText(true)},
			    {"bool", "Ellipse(0, 0, 0, 1).intersects(Vec2(0, 0))", ScriptText(false)},
			    {"bool", "Ellipse(Vec2(3, 3)).contains(Vec2(3, 3))", ScriptText(false)},
			    {"bool", "Ellipse(0, 0, 8, 8).contains(Rect(0, 0, 5, 5))", ScriptText(true)},
			    {"bool", "Ellipse(0, 0, 10, 10).contains(Rect(0, 0, 10, 10))", ScriptText(false)},
			    {"bool", "Ellipse(0, 0, 10, 10).contains(RectF(0, 0, 7, 7))", ScriptText(true)},
			    {"bool", "Ellipse(0, 0, 10, 10).contains(Ellipse(0, 0, 11, 1))", ScriptText(false)},
			    {"bool", "Ellipse(0, 0, 2, 1).intersects(Ellipse(3, 0, 0.5, 0.5))",
			     ScriptText(Ellipse(0.0, 0.0, 2.0, 1.0).intersects(Ellipse(3.0, 0.0, 0.5, 0.5)))},
			    {"bool", "Ellipse(0, 0, 2, 1).intersects(RectF(1, 0, 5, 5))", ScriptText(true)},
			    {"bool", "Ellipse(0, 0, 10, 10).contains(Circle(0, 0, 5))", ScriptText(true)},
			    {"bool", "Ellipse(0, 0, 2, 1).intersects(Circle(3, 0, 1.5))",
			     ScriptText(Ellipse(0.0, 0.0, 2.0, 1.0).intersects(Circle(3, 0, 1.5)))},
			    {"bool", "Ellipse(0, 0, 10, 10).contains(Ellipse(0, 0, 4, 8).boundingCircle())", ScriptText(true)},
			    {"bool", "Ellipse(0, 0, 10, 10).contains(Ellipse(0, 0, 2, 1).horizontalDiameter())", ScriptText(true)},
			    {"bool", "Ellipse(0, 0, 1, 1).contains(Ellipse(0, 0, 2, 1).horizontalDiameter())", ScriptText(false)},
			    {"bool", "Ellipse(5, 0, 2, 2).intersects(Ellipse(0, 0, 4, 1).horizontalDiameter())", ScriptText(true)},
			    {"bool", "Ellipse(0, 5, 1, 1).intersects(Ellipse(0, 0, 3, 3).boundingCircle())", ScriptText(false)},
			});
		}

		// Properties, constructors and members in the order they are registered, as scripts declare them; the
		// painting members that come after these belong to the image group.
		TEST(EllipseBinding, RegisteredInOrderAsWritten)
		{
			// Order counts here, so a newly registered member needs its line at the matching place
			// in the list. The radius, center and RectF constructors are explicit, so scripts must
			// spell them out, whereas a Circle converts to an Ellipse by itself. contains has
			// fewer overloads than intersects: curves, RoundRect, Polygon and LineString can only
			// be tested for intersection. For asPolygon, the mouse queries and the draw calls,
			// this test checks just the declaration, and no row above runs them.
			ShapeDeclarations::ExpectDeclarations({
			    .type = "Ellipse",
			    .properties = {"double x", "double y", "double a", "double b", "Vec2 center"},
			    // The first starts every field at 0 instead of whatever the memory held.
			    .constructors = {"void f()", "void f(const Ellipse& in)", "void f(double r) explicit",
			                     "void f(double a, double b)", "void f(double x, double y, double r)",
			                     "void f(double x, double y, double a, double b)", "void f(const Vec2& in center) explicit",
			                     "void f(const Vec2& in center, double r)", "void f(const Vec2& in center, double a, double b)",
			                     "void f(double x, double y, const Vec2&in axis)", "void f(const Vec2& in center, const Vec2&in axis)",
			                     "void f(const Circle& in)", "void f(const RectF& in) explicit"},
			    .methods = {
			        "bool opEquals(const Ellipse& in) const",
			        "Ellipse& set(double x, double y, double a, double b)",
			        "Ellipse& set(const Vec2& in center, double r)",
			        "Ellipse& set(const Vec2& in center, double a, double b)",
			        "Ellipse& set(double x, double y, const Vec2&in axis)",
			        "Ellipse& set(const Vec2& in center, const Vec2& in axis)",
			        "Ellipse& set(const Circle& in)",
			        "Ellipse& set(const RectF& in)",
			        "Ellipse& set(const Ellipse& in)",
			        "Ellipse& setCenter(double x, double y)",
			        "Ellipse& setCenter(const Vec2& in)",
			        "Ellipse& setPos(double x, double y)",
			        "Ellipse& setPos(const Vec2&in center)",
			        "Ellipse& setAxes(double)",
			        "Ellipse& setAxes(double, double)",
			        "Ellipse& setAxes(const Vec2& in)",
			        "Ellipse movedBy(double x, double y) const",
			        "Ellipse movedBy(const Vec2&in xy) const",
			        "Ellipse& moveBy(double x, double y)",
			        "Ellipse& moveBy(const Vec2&in xy)",
			        "Ellipse stretched(double size) const",
			        "Ellipse stretched(double x, double y) const",
			        "Ellipse scaled(double s) const",
			        "Ellipse scaled(double sx, double sy) const",
			        "Vec2 top() const",
			        "Vec2 right() const",
			        "Vec2 bottom() const",
			        "Vec2 left() const",
			        "Line horizontalDiameter() const",
			        "Line verticalDiameter() const",
			        "double area() const",
			        "Circle boundingCircle() const",
			        "RectF boundingRect() const",
			        "Polygon asPolygon(uint32 quality = 24) const",
			        "Ellipse lerp(const Ellipse& in, double) const",
			        "size_t hash() const",
			        "bool intersects(const Point& in) const",
			        "bool intersects(const Vec2& in) const",
			        "bool intersects(const Line& in) const",
			        "bool intersects(const Bezier2& in) const",
			        "bool intersects(const Bezier3& in) const",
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
			        "bool contains(const Line& in) const",
			        "bool contains(const Rect& in) const",
			        "bool contains(const RectF& in) const",
			        "bool contains(const Circle& in) const",
			        "bool contains(const Ellipse& in) const",
			        "bool contains(const Triangle& in) const",
			        "bool contains(const Quad& in) const",
			        "bool leftClicked() const",
			        "bool leftPressed() const",
			        "bool leftReleased() const",
			        "bool rightClicked() const",
			        "bool rightPressed() const",
			        "bool rightReleased() const",
			        "bool mouseOver() const",
			        "const Ellipse& draw(const ColorF& in color = Palette::White) const",
			        "const Ellipse& draw(const ColorF& in innerColor, const ColorF& in outerColor) const",
			        "const Ellipse& drawFrame(double thickness = 1.0, const ColorF& in color = Palette::White) const",
			        "const Ellipse& drawFrame(double inner, double outer, const ColorF& in color = Palette::White) const",
			    },
			});
		}
	}
}
