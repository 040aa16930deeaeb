// Circle in scripts: each expression computed through the host and the same computation in C++.
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <string>
#include <angelscript.h>
#include "ShapeDeclarations.hpp"
#include "ShapeScriptCases.hpp"
#include "VectorScriptTest.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Ellipse.hpp"
#include "zlv/Line.hpp"
#include "zlv/Rect.hpp"

namespace zlv::test::CircleBindingTests
{
	namespace
	{
		// Fixes double as the scalar for the shapes compared here (Circle, Vec2, Line, RectF and
		// Ellipse), so a row passes just the value. Float based types such as Float2 would need
		// another scalar argument.
		template <class T>
		String Fields(const T& value)
		{
			return ValueText<T, double>(value);
		}

		// The expected circle shared by the tests below. Its three fields differ from each other
		// and one is negative, so swapped arguments or a lost sign change the text. It is const:
		// rows that need a changed circle start from a copy, Circle{C}.
		const Circle C{1.5, -2, 3};

		// Checks that each way of building a circle fills the same three fields, and that center
		// is a second view of x and y: writing center moves the circle and keeps r, while writing
		// x and y shows up when center is read. In the copy row c.r becomes 9 after d was made,
		// and d must still hold 3.
		TEST(CircleBinding, ConstructorsAndProperties)
		{
			// A row holds the script's return type, then either a bare expression or statements
			// that end in their own return, then the expected text. The type must match what the
			// script returns, as with Vec2 for center and double for r.
			ExpectShapeCases({
			    {"Circle", "Circle c; return c;", Fields(Circle{0, 0, 0})},
			    // A declared circle starts at zero even where the stack held another value before.
			    {"Circle", "{ Circle a(7, 8, 9); } Circle c; return c;", Fields(Circle{0, 0, 0})},
			    {"Circle", "Circle(4)", Fields(Circle{4})},
			    {"Circle", "Circle(1.5, -2, 3)", Fields(C)},
			    {"Circle", "Circle(Vec2(1.5, -2), 3)", Fields(C)},
			    {"Circle", "Circle c(1.5, -2, 3); Circle d(c); c.r = 9; return d;", Fields(C)},
			    {"Vec2", "Circle(1.5, -2, 3).center", Fields(Vec2{1.5, -2})},
			    {"Circle", "Circle c(1.5, -2, 3); c.center = Vec2(5, 6); return c;", Fields(Circle{5, 6, 3})},
			    {"Vec2", "Circle c(1.5, -2, 3); c.x = 7; c.y = 8; return c.center;", Fields(Vec2{7, 8})},
			    {"double", "Circle(1.5, -2, 3).r", ScriptText(3.0)},
			    // Nothing checks the radius.
			    {"Circle", "Circle(0, 0, -2)", Fields(Circle{0, 0, -2})},
			});
		}

		// The expected values come in two kinds. Literals and C state the result outright, while
		// calls such as C.stretched(0.5) run the same C++ member, so those rows show that the
		// script reaches the right overload with its arguments in order, not that the formula is
		// right.
		TEST(CircleBinding, EqualitySettersAndMovement)
		{
			// Equality follows floating-point rules and not the bytes: -0 equals 0, and a circle
			// with a NaN field differs from itself. The setCenter and setPos rows start from
			// radius 3 and must keep it. In c.setR(3).moveBy(1, 2) the first call has to return c
			// itself; with a copy, the move would be lost and c would stay at (1.5, -2). One
			// factor keeps a Circle, while two give an Ellipse because the axes may then differ.
			// The last lerp row uses 2, outside 0 to 1, where script and C++ must still agree.
			ExpectShapeCases({
			    {"bool", "Circle(1, 2, 3) == Circle(1, 2, 3)", ScriptText(true)},
			    {"bool", "Circle(1, 2, 3) == Circle(1, 2, 4)", ScriptText(false)},
			    {"bool", "Circle(0, 0, 1) == Circle(-0.0, 0, 1)", ScriptText(true)},
			    {"bool", "Circle a(Math::NaN, 0, 1); return a == a;", ScriptText(false)},
			    {"Circle", "Circle c; c.set(1.5, -2, 3); return c;", Fields(C)},
			    {"Circle", "Circle c; c.set(Vec2(1.5, -2), 3); return c;", Fields(C)},
			    {"Circle", "Circle c; c.set(Circle(1.5, -2, 3)); return c;", Fields(C)},
			    {"Circle", "Circle c(1, 1, 3); c.setCenter(1.5, -2); return c;", Fields(C)},
			    {"Circle", "Circle c(1, 1, 3); c.setCenter(Vec2(1.5, -2)); return c;", Fields(C)},
			    {"Circle", "Circle c(1, 1, 3); c.setPos(1.5, -2); return c;", Fields(C)},
			    {"Circle", "Circle c(1, 1, 3); c.setPos(Vec2(1.5, -2)); return c;", Fields(C)},
			    {"Circle", "Circle c(1.5, -2, 0); c.setR(3).moveBy(1, 2); return c;", Fields(Circle{C}.setR(3).moveBy(1, 2))},
			    {"Circle", "Circle c(1.5, -2, 3); c.moveBy(Vec2(-1, 4)); return c;", Fields(Circle{C}.moveBy(Vec2{-1, 4}))},
			    {"Circle", "Circle(1.5, -2, 3).movedBy(0.25, 1)", Fields(C.movedBy(0.25, 1))},
			    {"Circle", "Circle(1.5, -2, 3).movedBy(Vec2(0.25, 1))", Fields(C.movedBy(Vec2{0.25, 1}))},
			    {"Circle", "Circle(1.5, -2, 3).stretched(0.5)", Fields(C.stretched(0.5))},
			    {"Ellipse", "Circle(1.5, -2, 3).stretched(0.5, -1)", Fields(C.stretched(0.5, -1))},
			    {"Circle", "Circle(1.5, -2, 3).scaled(2)", Fields(C.scaled(2))},
			    {"Ellipse", "Circle(1.5, -2, 3).scaled(2, 0.5)", Fields(C.scaled(2, 0.5))},
			    {"Circle", "Circle(1.5, -2, 3).lerp(Circle(3.5, 2, 1), 0.25)", Fields(C.lerp(Circle{3.5, 2, 1}, 0.25))},
			    {"Circle", "Circle(1.5, -2, 3).lerp(Circle(3.5, 2, 1), 2)", Fields(C.lerp(Circle{3.5, 2, 1}, 2))},
			});
		}

		// The y axis points down, so top is y - r = -2 - 3 = -5 and bottom is -2 + 3 = 1; left and
		// right are 1.5 - 3 = -1.5 and 1.5 + 3 = 4.5. The bounding rectangle starts at (left, top)
		// and is 2r = 6 on each side. The diameters run from left to right and from top to bottom,
		// and since a Line keeps its ends in order, swapping them would fail the row.
		TEST(CircleBinding, PointsMeasuresAndHash)
		{
			// The hash is cast to uint64 so that ScriptText gets one fixed integer type whatever
			// size_t is on the platform. The last row holds for this pair of circles, which differ
			// in r alone; unequal circles in general may still share a hash.
			ExpectShapeCases({
			    {"Vec2", "Circle(1.5, -2, 3).top()", Fields(Vec2{1.5, -5})},
			    {"Vec2", "Circle(1.5, -2, 3).right()", Fields(Vec2{4.5, -2})},
			    {"Vec2", "Circle(1.5, -2, 3).bottom()", Fields(Vec2{1.5, 1})},
			    {"Vec2", "Circle(1.5, -2, 3).left()", Fields(Vec2{-1.5, -2})},
			    {"Line", "Circle(1.5, -2, 3).horizontalDiameter()", Fields(Line{-1.5, -2, 4.5, -2})},
			    {"Line", "Circle(1.5, -2, 3).verticalDiameter()", Fields(Line{1.5, -5, 1.5, 1})},
			    {"double", "Circle(1.5, -2, 3).area()", ScriptText(C.area())},
			    {"double", "Circle(1.5, -2, 3).perimeter()", ScriptText(C.perimeter())},
			    {"RectF", "Circle(1.5, -2, 3).boundingRect()", Fields(RectF{-1.5, -5, 6, 6})},
			    {"Vec2", "Circle(1.5, -2, 3).getPointByAngle(0)", Fields(C.getPointByAngle(0))},
			    {"Vec2", "Circle(1.5, -2, 3).getPointByAngle(1.25)", Fields(C.getPointByAngle(1.25))},
			    {"size_t", "Circle(1.5, -2, 3).hash()", ScriptText(static_cast<uint64>(C.hash()))},
			    // Equal circles hash alike: -0 hashes as +0.
			    {"bool", "Circle(-0.0, 0, -0.0).hash() == Circle(0, 0, 0).hash()", ScriptText(true)},
			    {"bool", "Circle(1, 2, 3).hash() == Circle(1, 2, 4).hash()", ScriptText(false)},
			});
		}

		// The numbers sit on or just past the boundary. (3, 4) is exactly 5 from the centre, and
		// 4.01 is just beyond it. Circles touch when the distance equals the sum of the radii, 8 =
		// 5 + 3, and one holds another while distance plus inner radius is at most 5: 1 + 4
		// passes, 1.01 + 4 does not. The 6 by 8 rectangle has its four corners at (±3, ±4), all on
		// the circle; with height 9 the lower corners move to (±3, 5), about 5.83 away.
		TEST(CircleBinding, HitTests)
		{
			// Line, Ellipse and Triangle have no script constructors yet; their rows are checked once they do.
			ExpectShapeCases({
			    // The boundary belongs to the circle.
			    {"bool", "Circle(0, 0, 5).intersects(Vec2(3, 4))", ScriptText(true)},
			    {"bool", "Circle(0, 0, 5).intersects(Vec2(3, 4.01))", ScriptText(false)},
			    {"bool", "Circle(0, 0, 5).intersects(Point(5, 0))", ScriptText(true)},
			    {"bool", "Circle(0, 0, 5).contains(Point(5, 1))", ScriptText(false)},
			    {"bool", "Circle(0, 0, 5).intersects(Circle(8, 0, 3))", ScriptText(true)},
			    {"bool", "Circle(0, 0, 5).intersects(Circle(8.01, 0, 3))", ScriptText(false)},
			    {"bool", "Circle(0, 0, 5).contains(Circle(1, 0, 4))", ScriptText(true)},
			    {"bool", "Circle(0, 0, 5).contains(Circle(1.01, 0, 4))", ScriptText(false)},
			    {"bool", "Circle(0, 0, 5).contains(Circle(0, 0, 6))", ScriptText(false)},
			    {"bool", "Circle(0, 0, 5).contains(RectF(-3, -4, 6, 8))", ScriptText(true)},
			    {"bool", "Circle(0, 0, 5).contains(Rect(-3, -4, 6, 8))", ScriptText(true)},
			    {"bool", "Circle(0, 0, 5).contains(Rect(-3, -4, 6, 9))", ScriptText(false)},
			});
		}

		// The circle's test for a Rect and the Rect's test for the circle give one answer.
		TEST(CircleBinding, RectTestAgreesBothWays)
		{
			// The six positions in turn: a corner near the circle but outside it (4, 4 is about
			// 5.66 away), a corner exactly on it, an edge touching at (5, 0), a gap of 1 on the
			// right, a rectangle wholly inside, and one that encloses the circle. The last two
			// have no crossing outlines, so a test of edges alone would miss them.
			const Rect rects[] = {{4, 4, 2, 2}, {3, 4, 1, 1}, {5, 0, 3, 3}, {6, -1, 2, 2}, {-2, -2, 4, 4}, {-20, -20, 40, 40}};
			// Must stay equal to the Circle(0, 0, 5) spelled out in the script text below, or the
			// C++ and script answers would be about different circles.
			const Circle circle{0, 0, 5};
			for (const Rect& r : rects)
			{
				// The rectangle is spelled once as a script constructor call; both script
				// directions use it, and it names the failing case.
				const std::string rect = "Rect(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " +
				                         std::to_string(r.w) + ", " + std::to_string(r.h) + ")";
				// The Rect's own C++ answer is the reference for the other three paths: the circle
				// in C++, the circle in a script and the Rect in a script. The test asks for
				// agreement only, so a wrong answer shared by all four would pass here; HitTests
				// holds fixed answers for other shapes.
				const String expected = ScriptText(r.intersects(circle));
				EXPECT_EQ(TextCodec::ToUTF8(ScriptText(circle.intersects(r))), TextCodec::ToUTF8(expected)) << rect;
				// The string behind c_str() is a temporary that lives until the end of this full
				// expression, which covers the call. Keeping the row in a variable for later would
				// leave its pointer dangling.
				EXPECT_EQ(TextCodec::ToUTF8(RunShapeCase({"bool", ("Circle(0, 0, 5).intersects(" + rect + ")").c_str(), expected})),
				          TextCodec::ToUTF8(expected))
				    << rect;
				EXPECT_EQ(TextCodec::ToUTF8(RunShapeCase({"bool", (rect + ".intersects(Circle(0, 0, 5))").c_str(), expected})),
				          TextCodec::ToUTF8(expected))
				    << rect;
			}
		}

		// Properties, constructors and members in the order they are registered, as scripts declare them; the
		// painting members that come after these belong to the image group.
		TEST(CircleBinding, RegisteredInOrderAsWritten)
		{
			// Each string is one declaration in AngelScript syntax, and constructors carry the
			// placeholder name f. A member that is added, moved or given another default value in
			// the binding needs the same change here. Details in the strings matter to scripts:
			// explicit keeps a plain number from turning into a Circle unasked, a trailing const
			// lets a member be called on a const circle, and Circle& on the setters is what allows
			// chained calls. The designated initialisers have to follow the order in which the
			// struct declares its fields.
			ShapeDeclarations::ExpectDeclarations({
			    .type = "Circle",
			    .properties = {"double x", "double y", "double r", "Vec2 center"},
			    // The first starts every field at 0 instead of whatever the memory held.
			    .constructors = {"void f()", "void f(const Circle& in)", "void f(double) explicit",
			                     "void f(double, double, double)", "void f(const Vec2& in, double)"},
			    .methods = {
			        "bool opEquals(const Circle& in) const",
			        "Circle& set(double, double, double)",
			        "Circle& set(Vec2, double)",
			        "Circle& set(const Circle& in)",
			        "Circle& setCenter(double, double)",
			        "Circle& setCenter(Vec2)",
			        "Circle& setPos(double, double)",
			        "Circle& setPos(Vec2)",
			        "Circle& setR(double r)",
			        "Circle movedBy(double, double) const",
			        "Circle movedBy(Vec2) const",
			        "Circle& moveBy(double, double)",
			        "Circle& moveBy(Vec2)",
			        "Circle stretched(double) const",
			        "Ellipse stretched(double, double) const",
			        "Circle scaled(double) const",
			        "Ellipse scaled(double, double) const",
			        "Vec2 top() const",
			        "Vec2 right() const",
			        "Vec2 bottom() const",
			        "Vec2 left() const",
			        "Line horizontalDiameter() const",
			        "Line verticalDiameter() const",
			        "double area() const",
			        "double perimeter() const",
			        "RectF boundingRect() const",
			        "Vec2 getPointByAngle(double) const",
			        "Polygon asPolygon(uint32 quality = 24) const",
			        "Polygon pieAsPolygon(double, double, uint32 quality = 24) const",
			        "Polygon arcAsPolygon(double, double, double, double, uint32 quality = 24) const",
			        "Circle lerp(const Circle& in, double) const",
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
			        "bool contains(const Polygon& in) const",
			        "bool contains(const LineString& in) const",
			        "bool leftClicked() const",
			        "bool leftPressed() const",
			        "bool leftReleased() const",
			        "bool rightClicked() const",
			        "bool rightPressed() const",
			        "bool rightReleased() const",
			        "bool mouseOver() const",
			        "const Circle& draw(const ColorF&in color = Palette::White) const",
			        "const Circle& draw(const ColorF&in innerColor, const ColorF&in outerColor) const",
			        "const Circle& drawFrame(double thickness = 1.0, const ColorF& in color = Palette::White) const",
			        "const Circle& drawFrame(double thickness, const ColorF& in innerColor, const ColorF& in outerColor) const",
			        "const Circle& drawFrame(double inner, double outer, const ColorF& in color = Palette::White) const",
			        "const Circle& drawFrame(double inner, double outer, const ColorF& in innerColor, const ColorF& in outerColor) const",
			        "const Circle& drawPie(double startAngle, double angle, const ColorF& in color = Palette::White) const",
			        "const Circle& drawPie(double startAngle, double angle, const ColorF& in innerColor, const ColorF& in outerColor) const",
			        "const Circle& drawArc(double startAngle, double angle, double innerThickness = 1.0, double outerThickness = 0.0, const ColorF& in color = Palette::White) const",
			        "const Circle& drawArc(double startAngle, double angle, double innerThickness, double outerThickness, const ColorF& in innerColor, const ColorF& in outerColor) const",
			        "const Circle& drawArc(const LineStyle& in, double startAngle, double angle, double innerThickness = 1.0, double outerThickness = 0.0, const ColorF& in color = Palette::White) const",
			        "const Circle& drawArc(const LineStyle& in, double startAngle, double angle, double innerThickness, double outerThickness, const ColorF& in innerColor, const ColorF& in outerColor) const",
			        "const Circle& drawShadow(const Vec2& in offset, double blurRadius, double spread = 0.0, const ColorF& in color = ColorF(0.0, 0.5)) const",
			        "TexturedCircle opCall(const Texture& in) const",
			        "TexturedCircle opCall(const TextureRegion& in) const",
			    },
			});
		}
	}
}
