// Vec2 and Float2 in scripts: each expression computed through the host and the same computation in C++.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <numbers>
#include <angelscript.h>
#include "ShapeDeclarations.hpp"
#include "VectorScriptTest.hpp"

namespace zlv::test::Vec2BindingTests
{
	namespace
	{
		// One row of the table: a script expression, the script type it yields and the text it
		// must produce. RunCase turns the first two into text by running a generated script, and
		// the test compares that text with the third, so a row passes only when both sides come
		// out as the same characters.
		struct Case
		{
			// Used twice: it is pasted in as the return type of the generated main(), and RunCase
			// picks the C++ type from it.
			const char* type;
			// Pasted between "return " and ";", so it has to be one expression. Code that needs
			// statements calls RunScript directly, as the list test below does.
			const char* expression;
			// Built with ValueText for objects, which EvaluateValue also applies to the script's
			// result, and with ScriptText for scalars.
			String expected;
		};

		// Maps a type name known only at run time to a template argument fixed at compile time.
		// The pairing must be exact, because EvaluateValue copies sizeof(T) bytes out of the
		// script's object: reading a Float2 as a Vec2 would take two doubles from a value that
		// holds two floats. A new object type in the table needs its own branch here.
		String RunCase(const Case& c)
		{
			// As a std::string the name is compared by its characters; == between the raw pointers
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
			if (type == "Vec3")
			{
				return EvaluateValue<Vec3>(type, c.expression);
			}
			if (type == "Float3")
			{
				return EvaluateValue<Float3>(type, c.expression);
			}
			// Reached by "double", "bool" and "size_t". These have no object to copy, so RunScript
			// is called without a formatter.
			return EvaluateScalar(type, c.expression);
		}

		TEST(Vec2Binding, ExpressionsMatchTheEngine)
		{
			const double nan = std::numeric_limits<double>::quiet_NaN();
			// Rows to read with care: 3 / 10 by a scalar gives 0.30000000000000004, as multiplying
			// by 0.1 does, while dividing by a vector gives 0.3. Normalizing a zero vector gives
			// NaN, yet withLength(5) keeps it zero. asPoint() drops the fraction (2.7 to 2, -2.7
			// to -2), takes infinity to the largest int32 and NaN (infinity * 0) to 0. 16777217 is
			// 2^24 + 1, which a float can't hold, so it becomes 16777216. An elem() index past the
			// last field reads as 0.
			const Case cases[] = {
			    {"double", "(Vec2(3, 0) / 10).x", ScriptText(0.30000000000000004)},
			    {"double", "(Vec2(3, 0) / Vec2(10, 1)).x", ScriptText(0.3)},
			    {"Vec2", "Vec2(0, 0).normalized()", ValueText(Vec2{0, 0}.normalized())},
			    {"bool", "Vec2(0, 0).normalized().hasNaN()", ScriptText(true)},
			    {"Vec2", "Vec2(0, 5).normalized()", ValueText(Vec2{0, 1})},
			    {"Vec2", "Vec2(0, 0).withLength(5)", ValueText(Vec2{0, 0})},
			    {"Vec2", "Vec2(3, 4).withLength(10)", ValueText(Vec2{3, 4}.withLength(10))},
			    {"Vec2", "Vec2(3, 4).limitLength(2.5)", ValueText(Vec2{3, 4}.limitLength(2.5))},
			    {"Vec2", "Vec2(1, 0).rotated(3.141592653589793 / 2)", ValueText(Vec2{1, 0}.rotated(std::numbers::pi / 2))},
			    {"double", "Vec2(1, 0).getAngle()", ScriptText(Vec2{1, 0}.getAngle())},
			    {"double", "Vec2(0, 0).getAngle()", ScriptText(nan)},
			    {"Vec2", "Vec2(2, 3).projection(Vec2(5, 0))", ValueText(Vec2{2, 0})},
			    {"Point", "Vec2(2.7, -2.7).asPoint()", ValueText(Point{2, -2})},
			    {"Point", "(Vec2(1, 0) * 1e300 * 1e300).asPoint()", ValueText(Point{std::numeric_limits<int32>::max(), 0})},
			    {"Point", "(Vec2(1, 0) * 1e300 * 1e300 * 0).asPoint()", ValueText(Point{0, 0})},
			    {"bool", "Vec2(0.5, 0.5).intersects(Vec2(1.5, 0.5))", ScriptText(false)},
			    {"bool", "Vec2(0.5, 0.5).intersects(Point(1, 1))", ScriptText(true)},
			    {"Vec2", "Vec2::Up(0)", ValueText(Vec2{0, -0.0})},
			    {"Vec2", "Vec2::AnchorBottomCenter()", ValueText(Vec2{0.5, 1})},
			    {"Vec2", "2.0 * Vec2(1.5, -2)", ValueText(2.0 * Vec2{1.5, -2})},
			    {"Vec2", "Vec2(Point(3, -4))", ValueText(Vec2{3, -4})},
			    {"Vec3", "Vec2(1, 2).xy0()", ValueText(Vec3{1, 2, 0})},
			    {"double", "Vec2(1, 2).elem(2)", ScriptText(0.0)},
			    {"Float2", "Float2(Vec2(0.1, 0.2))", ValueText(Float2{0.1f, 0.2f})},
			    {"Float2", "Float2(Point(16777217, 0))", ValueText(Float2{16777216.0f, 0.0f})},
			    {"bool", "Float2(1, 0).intersects(Vec2(1.5, 0))", ScriptText(true)},
			    {"Float2", "Float2(3, 0) / 10", ValueText(Float2{3, 0} / 10.0f)},
			    {"Float2", "2.0f * Float2(1.5, -2)", ValueText(Float2{3, -4})},
			    {"Float3", "Float2(1, 2).xy0()", ValueText(Float3{1, 2, 0})},
			    {"Vec2", "Vec2(Float2(0.1, 0))", ValueText(Vec2{static_cast<double>(0.1f), 0})},
			    {"size_t", "Vec2(0, 1).hash()", ScriptText(Vec2{0, 1}.hash())},
			    // 0 and -0 compare equal, so they hash equally.
			    {"bool", "Vec2(0, -1).hash() == Vec2::Up(1).hash()", ScriptText(true)},
			    {"bool", "Vec2(-0.0, 1) == Vec2(0, 1)", ScriptText(true)},
			    {"bool", "Vec2(-0.0, 1).hash() == Vec2(0, 1).hash()", ScriptText(true)},
			    {"bool", "Float2(-0.0f, 1).hash() == Float2(0, 1).hash()", ScriptText(true)},
			};
			// EXPECT rather than ASSERT in the body lets the remaining rows run after one fails.
			for (const Case& c : cases)
			{
				// Both sides are turned into UTF-8 for the comparison, and the expression is added
				// to a failure, since the line number is the same for every row.
				EXPECT_EQ(TextCodec::ToUTF8(RunCase(c)), TextCodec::ToUTF8(c.expected)) << c.expression;
			}
		}

		TEST(Vec2Binding, ListsAndDefaultConstruction)
		{
			// RunScript hands the formatter an untyped address, so the cast here has to agree with
			// the type name passed next to it.
			const auto vec2 = [](const void* o) { return ValueText(*static_cast<const Vec2*>(o)); };
			// The braces go through the list constructor, declared below with the pattern {double,
			// double}, and not through the one taking two doubles.
			EXPECT_EQ(RunScript(U"Vec2 main() { Vec2 v = {1, 2}; return v; }", U"Vec2", vec2), ValueText(Vec2{1, 2}));
			// dirty() leaves 1.5 and 2.5 in stack memory that main() may use again for v. Without
			// the call, memory that happened to be zero could hide a default constructor that
			// writes nothing.
			EXPECT_EQ(RunScript(U"void dirty() { Vec2 w(1.5, 2.5); }\nVec2 main() { dirty(); Vec2 v; return v; }", U"Vec2", vec2),
			          ValueText(Vec2{0, 0}));
			const auto float2 = [](const void* o) { return ValueText(*static_cast<const Float2*>(o)); };
			// The second element is an integer literal, so this also covers its conversion to
			// float inside a list.
			EXPECT_EQ(RunScript(U"Float2 main() { Float2 v = {1.5f, 2}; return v; }", U"Float2", float2), ValueText(Float2{1.5f, 2}));
		}

		// Properties, constructors, members and namespace functions of Vec2 in the order they are registered, as scripts declare them.
		TEST(Vec2Binding, RegisteredInOrderAsWritten)
		{
			// The strings follow AngelScript's declaration syntax, with constructors written as
			// "void f(...)". Each overload has its own entry, and default values such as "double
			// length = 1" belong to the text. opMul_r is the reversed operator: it is what lets
			// 2.0 * Vec2(1.5, -2) compile with the number on the left. When a member is
			// registered, its string belongs at the same position here as in the registration.
			ShapeDeclarations::ExpectDeclarations({
			    .type = "Vec2",
			    .properties = {
			        "double x",
			        "double y",
			    },
			    // The first starts every field at 0 instead of whatever the memory held.
			    .constructors = {
			        "void f()",
			        "void f(const Vec2& in)",
			        "void f(double x, double y)",
			        "void f(const Point& in)",
			        "void f(const Float2& in)",
			        "void f(const double& in) {double, double}",
			    },
			    .methods = {
			        "double elem(size_t) const",
			        "Vec2 opNeg() const",
			        "Vec2 opAdd(Vec2) const",
			        "Vec2 opSub(Vec2) const",
			        "Vec2 opMul(double) const",
			        "Vec2 opMul(Vec2) const",
			        "Vec2 opDiv(double) const",
			        "Vec2 opDiv(Vec2) const",
			        "Vec2 opMul_r(double) const",
			        "Vec2& opAddAssign(Vec2)",
			        "Vec2& opSubAssign(Vec2)",
			        "Vec2& opMulAssign(double)",
			        "Vec2& opMulAssign(Vec2)",
			        "Vec2& opDivAssign(double)",
			        "Vec2& opDivAssign(Vec2)",
			        "bool opEquals(const Vec2& in) const",
			        "bool epsilonEquals(Vec2, double) const",
			        "bool hasSameDirection(Vec2) const",
			        "bool hasOppositeDirection(Vec2) const",
			        "bool isZero() const",
			        "bool hasNaN() const",
			        "double minComponent() const",
			        "double maxComponent() const",
			        "void clear()",
			        "Vec2& set(double, double)",
			        "Vec2& set(Vec2)",
			        "Vec2 movedBy(double, double) const",
			        "Vec2 movedBy(Vec2) const",
			        "Vec2& moveBy(double, double)",
			        "Vec2& moveBy(Vec2)",
			        "Vec2 clamped(const RectF& in) const",
			        "Vec2& clamp(const RectF& in)",
			        "double dot(Vec2) const",
			        "double cross(Vec2) const",
			        "double length() const",
			        "double lengthSq() const",
			        "double invLength() const",
			        "double manhattanLength() const",
			        "double manhattanDistanceFrom(double, double) const",
			        "double manhattanDistanceFrom(Vec2) const",
			        "double distanceFrom(double x, double y) const",
			        "double distanceFrom(Vec2) const",
			        "double distanceFromSq(double x, double y) const",
			        "double distanceFromSq(Vec2) const",
			        "Vec2 withLength(double) const",
			        "Vec2& setLength(double)",
			        "Vec2 limitLength(double) const",
			        "Vec2& limitLengthSelf(double)",
			        "Vec2 normalized() const",
			        "Vec2& normalize()",
			        "Vec2 rotated(double) const",
			        "Vec2& rotate(double)",
			        "Vec2 rotatedAt(Vec2, double) const",
			        "Vec2& rotateAt(Vec2, double)",
			        "double getAngle() const",
			        "double getAngle(Vec2) const",
			        "Vec2 getPerpendicularCW() const",
			        "Vec2 getPerpendicularCCW() const",
			        "Vec2 getMidpoint(Vec2) const",
			        "Vec2 projection(Vec2) const",
			        "Vec2 getPointByAngleAndDistance(double, double) const",
			        "Vec2 lerp(Vec2, double) const",
			        "Point asPoint() const",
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
			        "size_t hash() const",
			        "Vec2 xx() const",
			        "Vec2 xy() const",
			        "Vec2 yx() const",
			        "Vec2 yy() const",
			        "Vec2 x0() const",
			        "Vec2 y0() const",
			        "Vec3 xy0() const",
			    },
			    .functions = {
			        "Vec2 Zero()",
			        "Vec2 One()",
			        "Vec2 All(double value = 1)",
			        "Vec2 UnitX()",
			        "Vec2 UnitY()",
			        "Vec2 Left(double length = 1)",
			        "Vec2 Right(double length = 1)",
			        "Vec2 Up(double length = 1)",
			        "Vec2 Down(double length = 1)",
			        "Vec2 AnchorCenter()",
			        "Vec2 AnchorTopLeft()",
			        "Vec2 AnchorTopCenter()",
			        "Vec2 AnchorTopRight()",
			        "Vec2 AnchorRightCenter()",
			        "Vec2 AnchorBottomRight()",
			        "Vec2 AnchorBottomCenter()",
			        "Vec2 AnchorBottomLeft()",
			        "Vec2 AnchorLeftCenter()",
			    },
			});
		}
	}
}
