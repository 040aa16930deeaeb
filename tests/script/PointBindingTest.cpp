// Point in scripts: each expression computed through the host and the same computation in C++.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <angelscript.h>
#include "ShapeDeclarations.hpp"
#include "VectorScriptTest.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Rect.hpp"

namespace zlv::test::PointBindingTests
{
	namespace
	{
		// One expression, the script type it yields, and the text its value must have. The
		// expected text is made in C++ when the table is built, before a script runs.
		struct Case
		{
			const char* type; // "Point", "Vec2", "Float2" or a scalar type
			const char* expression;
			String expected;
		};

		// Picks the C++ type that matches the script type's name, because a returned object has to
		// be read as the type it really is. Names other than the three value types go to
		// EvaluateScalar, so a further value type in the table needs its own branch here.
		String RunCase(const Case& c)
		{
			// A std::string makes the comparisons below compare characters; == on two const char*
			// would compare addresses.
			const std::string type = c.type;
			if (type == "Point")
			{
				return EvaluateValue<Point>(type, c.expression);
			}
			if (type == "Vec2")
			{
				return EvaluateValue<Vec2>(type, c.expression);
			}
			if (type == "Float2")
			{
				return EvaluateValue<Float2>(type, c.expression);
			}
			return EvaluateScalar(type, c.expression);
		}

		// Compares texts rather than numbers, which lets one table hold points, vectors, scalars
		// and booleans, and lets a NaN match a NaN.
		TEST(PointBinding, ExpressionsMatchTheEngine)
		{
			// The expected angle where there is no direction: from the point (0, 0), or towards
			// the vector (0, 0). As numbers two NaNs are never equal; as text they are.
			const double nan = std::numeric_limits<double>::quiet_NaN();
			// Some rows have values worth knowing. Integer division truncates towards zero, so (7,
			// -7) / 2 is (3, -3). 46341 squared is 2147488281, more than an int32 holds, so
			// lengthSq has to multiply as double. Angles start at up, with y growing downwards:
			// (0, -5) gives 0. A point covers a cell one unit wide, so x = 0.9 hits (0, 0) and x =
			// 1 misses it. elem(2) lies past both coordinates and gives 0. The Manhattan distance
			// from (-3, 4) to (5, -6) is 8 + 10 = 18.
			const Case cases[] = {
			    {"Point", "Point(7, -7) / 2", ValueText(Point{7, -7} / 2)},
			    {"Point", "Point(7, -7) / Point(2, 3)", ValueText(Point{7, -7} / Point{2, 3})},
			    {"Vec2", "Point(1, 2) * 0.5", ValueText(Vec2{0.5, 1})},
			    {"Vec2", "0.5 * Point(1, 2)", ValueText(Vec2{0.5, 1})},
			    {"Point", "2 * Point(1, 2)", ValueText(Point{2, 4})},
			    {"Float2", "Point(1, 2) * 2.0f", ValueText(Float2{2, 4})},
			    {"Float2", "2.0f * Point(1, 2)", ValueText(Point{1, 2} * 2.0f)},
			    {"Point", "-Point(3, -4)", ValueText(Point{-3, 4})},
			    {"Point", "Point(1, 2) + Point(10, 20)", ValueText(Point{11, 22})},
			    {"Vec2", "Point(1, 2) - Vec2(0.5, 0.25)", ValueText(Point{1, 2} - Vec2{0.5, 0.25})},
			    {"Float2", "Point(1, 2) / Float2(4, 8)", ValueText(Point{1, 2} / Float2{4, 8})},
			    {"Point", "Point(1, 2) * Point(3, 4)", ValueText(Point{3, 8})},
			    {"double", "Point(3, 4).length()", ScriptText(5.0)},
			    {"double", "Point(3, 4).lengthSq()", ScriptText(25.0)},
			    {"double", "Point(46341, 0).lengthSq()", ScriptText(2147488281.0)},
			    {"double", "Point(-2147483648, -2147483648).lengthSq()", ScriptText(Point{std::numeric_limits<int32>::min(), std::numeric_limits<int32>::min()}.lengthSq())},
			    {"double", "Point(0, 0).getAngle()", ScriptText(nan)},
			    {"double", "Point(0, -5).getAngle()", ScriptText(0.0)},
			    {"double", "Point(5, 0).getAngle()", ScriptText(Point{5, 0}.getAngle())},
			    {"double", "Point(0, 5).getAngle()", ScriptText(Point{0, 5}.getAngle())},
			    {"double", "Point(1, 0).getAngle(Vec2(0, 1))", ScriptText(Point{1, 0}.getAngle(Vec2{0, 1}))},
			    {"double", "Point(1, 0).getAngle(Vec2(0, 0))", ScriptText(nan)},
			    {"Point", "Point(1, 0).getPerpendicularCW()", ValueText(Point{0, 1})},
			    {"Point", "Point(1, 0).getPerpendicularCCW()", ValueText(Point{0, -1})},
			    {"Vec2", "Point(0, 0).getPointByAngleAndDistance(0, 10)", ValueText(Point{0, 0}.getPointByAngleAndDistance(0, 10))},
			    {"Vec2", "Point(1, 2).getMidpoint(Point(4, 7))", ValueText(Point{1, 2}.getMidpoint(Point{4, 7}))},
			    {"Float2", "Point(1, 2).lerp(Float2(4, 7), 1.0 / 3)", ValueText(Point{1, 2}.lerp(Float2{4, 7}, 1.0 / 3))},
			    {"bool", "Point(0, 0).intersects(Vec2(0.9, 0))", ScriptText(true)},
			    {"bool", "Point(0, 0).intersects(Vec2(1, 0))", ScriptText(false)},
			    {"int32", "Point(3, 4).elem(2)", ScriptText(int64{0})},
			    {"Point", "Point(3, 4).y0()", ValueText(Point{4, 0})},
			    {"Point", "Point::Up()", ValueText(Point{0, -1})},
			    {"Point", "Point::Down(3)", ValueText(Point{0, 3})},
			    {"Point", "Point::All()", ValueText(Point{1, 1})},
			    {"int32", "Point(-3, 4).manhattanDistanceFrom(5, -6)", ScriptText(int64{18})},
			    {"size_t", "Point(3, 4).hash()", ScriptText(Point{3, 4}.hash())},
			    {"bool", "Point(3, 4) == Point(3, 4)", ScriptText(true)},
			    {"bool", "Point(3, 4) == Point(4, 3)", ScriptText(false)},
			    // Wrap-around of 32-bit arithmetic, as the engine computes it.
			    {"Point", "Point(2147483647, -2147483648) + Point(1, -1)", ValueText(Point{std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()})},
			    {"Point", "Point(65536, 3) * 65536", ValueText(Point{65536, 3} * 65536)},
			    {"Point", "-Point(-2147483648, 0)", ValueText(Point{std::numeric_limits<int32>::min(), 0})},
			    {"int32", "Point(-2147483648, 0).manhattanLength()", ScriptText(int64{std::numeric_limits<int32>::min()})},
			};
			for (const Case& c : cases)
			{
				// Both sides become UTF-8 so that a mismatch is printed as readable text, followed
				// by the expression that caused it.
				EXPECT_EQ(TextCodec::ToUTF8(RunCase(c)), TextCodec::ToUTF8(c.expected)) << c.expression;
			}
		}

		// Runs whole scripts instead of single expressions, since construction shows in declared
		// variables. The callback receives the returned object as an untyped pointer and casts it
		// to Point, which is right only while main() returns Point; it makes the text before it
		// returns, so the pointer isn't kept.
		TEST(PointBinding, ConstructorsAndListsFillBothCoordinates)
		{
			// The braces go through the list constructor, registered as {int32, int32}, and not
			// through the one taking two arguments. Different values for x and y would show
			// swapped coordinates.
			EXPECT_EQ(RunScript(U"Point main() { Point p = {5, 6}; return p; }", U"Point",
			                    [](const void* o) { return ValueText(*static_cast<const Point*>(o)); }),
			          ValueText(Point{5, 6}));
			// The default constructor clears: a fresh variable on a stack slot that held another value reads (0, 0).
			EXPECT_EQ(RunScript(U"void dirty() { Point q = {7, 9}; Vec2 w(1.5, 2.5); }\n"
			                    U"Point main() { dirty(); Point p; return p; }",
			                    U"Point", [](const void* o) { return ValueText(*static_cast<const Point*>(o)); }),
			          ValueText(Point{0, 0}));
			// Copy construction followed by a write to a property: b starts as (3, 4), and x += 1
			// makes it (4, 4). The untouched y shows that the copy took both coordinates.
			EXPECT_EQ(RunScript(U"Point main() { Point a(3, 4); Point b(a); b.x += 1; return b; }", U"Point",
			                    [](const void* o) { return ValueText(*static_cast<const Point*>(o)); }),
			          ValueText(Point{4, 4}));
		}

		// In C++ an int32 division by zero, or of -2147483648 by -1, is undefined and can end the
		// process. The script must get an exception in its place, and these cases hold the texts
		// of both exceptions.
		TEST(PointBinding, IntegerDivisionFaultsAreScriptExceptions)
		{
			// Each body is that of a function returning int32; expected is either the number it
			// returns or "exception: " and the message. Both coordinates matter: Point(1, 2) /
			// Point(1, 0) fails on y alone, and so does Point(0, -2147483648) / Point(1, -1). The
			// quotient 2147483648 is one more than an int32 can hold, while -2147483647 / -1 is
			// 2147483647 and fits, so that row returns normally.
			const struct
			{
				const char* body;
				const char* expected;
			} cases[] = {
			    {"Point p = Point(1, 2) / 0; return p.x;", "exception: Divide by zero"},
			    {"Point p = Point(1, 2) / Point(1, 0); return p.x;", "exception: Divide by zero"},
			    {"Point p(4, 4); p /= 0; return p.x;", "exception: Divide by zero"},
			    {"Point p = Point(-2147483648, 0) / -1; return p.x;", "exception: Overflow in integer division"},
			    {"Point p = Point(0, -2147483648) / Point(1, -1); return p.x;", "exception: Overflow in integer division"},
			    {"Point p = Point(-2147483647, 0) / -1; return p.x;", "2147483647"},
			    // Caught by the script like any of its own exceptions, and the script goes on.
			    {"try { Point p = Point(1, 2) / 0; } catch { return -1; } return 1;", "-1"},
			};
			for (const auto& c : cases)
			{
				// RunBody takes the return type apart from the body, so a body brings its own
				// return statement, unlike the plain expressions in the first table.
				EXPECT_EQ(RunBody(U"int32", TextCodec::FromUTF8(c.body)), TextCodec::FromUTF8(c.expected)) << c.body;
			}
		}

		// Properties, constructors, members and namespace functions in the order they are registered, as scripts declare them; the painting members that come after these
		// belong to the image group.
		TEST(PointBinding, RegisteredInOrderAsWritten)
		{
			// The order within each list counts, overloads included, so a member registered, moved
			// or reworded needs the same change here. The constructor ending in {int32, int32} is
			// the list form behind "Point p = {5, 6}". The opMul_r entries are what a scalar on
			// the left uses, as in 2 * Point(1, 2). A default such as "int32 length = 1" is part
			// of the declaration: Point::Up() relies on it to give (0, -1). Designated
			// initializers must keep the order of the struct's fields.
			ShapeDeclarations::ExpectDeclarations({
			    .type = "Point",
			    .properties = {
			        "int32 x",
			        "int32 y",
			    },
			    // The first starts every field at 0 instead of whatever the memory held.
			    .constructors = {
			        "void f()",
			        "void f(const Point& in)",
			        "void f(int32 x, int32 y)",
			        "void f(const int32& in) {int32, int32}",
			    },
			    .methods = {
			        "int32 elem(size_t) const",
			        "Point opNeg() const",
			        "Point opAdd(Point) const",
			        "Point opSub(Point) const",
			        "Float2 opAdd(Float2) const",
			        "Float2 opSub(Float2) const",
			        "Vec2 opAdd(Vec2) const",
			        "Vec2 opSub(Vec2) const",
			        "Point opMul(int32) const",
			        "Float2 opMul(float) const",
			        "Vec2 opMul(double) const",
			        "Point opMul(Point) const",
			        "Float2 opMul(Float2) const",
			        "Vec2 opMul(Vec2) const",
			        "Point opMul_r(int32) const",
			        "Float2 opMul_r(float) const",
			        "Vec2 opMul_r(double) const",
			        "Point opDiv(int32) const",
			        "Float2 opDiv(float) const",
			        "Vec2 opDiv(double) const",
			        "Point opDiv(Point) const",
			        "Float2 opDiv(Float2) const",
			        "Vec2 opDiv(Vec2) const",
			        "Point& opAddAssign(Point)",
			        "Point& opSubAssign(Point)",
			        "Point& opMulAssign(int32)",
			        "Point& opDivAssign(int32)",
			        "bool opEquals(const Point& in) const",
			        "bool isZero() const",
			        "int32 minComponent() const",
			        "int32 maxComponent() const",
			        "void clear()",
			        "Point& set(int32, int32)",
			        "Point& set(Point)",
			        "Point movedBy(int32, int32) const",
			        "Point movedBy(Point) const",
			        "Float2 movedBy(Float2) const",
			        "Vec2 movedBy(Vec2) const",
			        "Point& moveBy(int32, int32)",
			        "Point& moveBy(Point)",
			        "double length() const",
			        "double lengthSq() const",
			        "int32 manhattanLength() const",
			        "int32 manhattanDistanceFrom(int32, int32) const",
			        "int32 manhattanDistanceFrom(Point) const",
			        "double distanceFrom(double, double) const",
			        "double distanceFrom(Point) const",
			        "double distanceFrom(Float2) const",
			        "double distanceFrom(Vec2) const",
			        "double distanceFromSq(double, double) const",
			        "double distanceFromSq(Point) const",
			        "double distanceFromSq(Float2) const",
			        "double distanceFromSq(Vec2) const",
			        "int32 area() const",
			        "double getAngle() const",
			        "float getAngle(Float2) const",
			        "double getAngle(Vec2) const",
			        "Point getPerpendicularCW() const",
			        "Point getPerpendicularCCW() const",
			        "Vec2 getMidpoint(Point) const",
			        "Float2 getMidpoint(Float2) const",
			        "Vec2 getMidpoint(Vec2) const",
			        "Vec2 getPointByAngleAndDistance(double, double) const",
			        "Vec2 lerp(Point, double) const",
			        "Float2 lerp(Float2, double) const",
			        "Vec2 lerp(Vec2, double) const",
			        "Circle asCircle(double) const",
			        "bool intersects(const Point& in) const",
			        "bool intersects(const Vec2& in) const",
			        "bool intersects(const Line& in) const",
			        "bool intersects(const Bezier2& in) const",
			        "bool intersects(const Rect& in) const",
			        "bool intersects(const RectF& in) const",
			        "bool intersects(const Circle& in) const",
			        "bool intersects(const Ellipse& in) const",
			        "bool intersects(const Triangle& in) const",
			        "bool intersects(const Quad& in) const",
			        "bool intersects(const RoundRect& in) const",
			        "bool intersects(const Polygon& in) const",
			        "bool leftClicked() const",
			        "bool leftPressed() const",
			        "bool leftReleased() const",
			        "bool rightClicked() const",
			        "bool rightPressed() const",
			        "bool rightReleased() const",
			        "bool mouseOver() const",
			        "size_t hash() const",
			        "Point xx() const",
			        "Point xy() const",
			        "Point yx() const",
			        "Point yy() const",
			        "Point x0() const",
			        "Point y0() const",
			    },
			    .functions = {
			        "Point Zero()",
			        "Point One()",
			        "Point All(int32 value = 1)",
			        "Point UnitX()",
			        "Point UnitY()",
			        "Point Left(int32 length = 1)",
			        "Point Right(int32 length = 1)",
			        "Point Up(int32 length = 1)",
			        "Point Down(int32 length = 1)",
			    },
			});
		}
	}
}
