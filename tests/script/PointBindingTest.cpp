// Point in scripts: each expression computed through the host and the same computation in C++.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "VectorScriptTest.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Rect.hpp"

namespace zlv::test::PointBindingTests
{
	namespace
	{
		struct Case
		{
			const char* type; // "Point", "Vec2", "Float2" or a scalar type
			const char* expression;
			String expected;
		};

		String RunCase(const Case& c)
		{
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

		TEST(PointBinding, ExpressionsMatchTheEngine)
		{
			const double nan = std::numeric_limits<double>::quiet_NaN();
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
				EXPECT_EQ(TextCodec::ToUTF8(RunCase(c)), TextCodec::ToUTF8(c.expected)) << c.expression;
			}
		}

		TEST(PointBinding, ConstructorsAndListsFillBothCoordinates)
		{
			EXPECT_EQ(RunScript(U"Point main() { Point p = {5, 6}; return p; }", U"Point",
			                    [](const void* o) { return ValueText(*static_cast<const Point*>(o)); }),
			          ValueText(Point{5, 6}));
			// The default constructor clears: a fresh variable on a stack slot that held another value reads (0, 0).
			EXPECT_EQ(RunScript(U"void dirty() { Point q = {7, 9}; Vec2 w(1.5, 2.5); }\n"
			                    U"Point main() { dirty(); Point p; return p; }",
			                    U"Point", [](const void* o) { return ValueText(*static_cast<const Point*>(o)); }),
			          ValueText(Point{0, 0}));
			EXPECT_EQ(RunScript(U"Point main() { Point a(3, 4); Point b(a); b.x += 1; return b; }", U"Point",
			                    [](const void* o) { return ValueText(*static_cast<const Point*>(o)); }),
			          ValueText(Point{4, 4}));
		}

		TEST(PointBinding, IntegerDivisionFaultsAreScriptExceptions)
		{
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
				EXPECT_EQ(RunBody(U"int32", TextCodec::FromUTF8(c.body)), TextCodec::FromUTF8(c.expected)) << c.body;
			}
		}
	}
}
