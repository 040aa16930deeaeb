// Vec2 and Float2 in scripts: each expression computed through the host and the same computation in C++.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <numbers>
#include "VectorScriptTest.hpp"

namespace zlv::test::Vec2BindingTests
{
	namespace
	{
		struct Case
		{
			const char* type;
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
			if (type == "Vec3")
			{
				return EvaluateValue<Vec3>(type, c.expression);
			}
			if (type == "Float3")
			{
				return EvaluateValue<Float3>(type, c.expression);
			}
			return EvaluateScalar(type, c.expression);
		}

		TEST(Vec2Binding, ExpressionsMatchTheEngine)
		{
			const double nan = std::numeric_limits<double>::quiet_NaN();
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
			for (const Case& c : cases)
			{
				EXPECT_EQ(TextCodec::ToUTF8(RunCase(c)), TextCodec::ToUTF8(c.expected)) << c.expression;
			}
		}

		TEST(Vec2Binding, ListsAndDefaultConstruction)
		{
			const auto vec2 = [](const void* o) { return ValueText(*static_cast<const Vec2*>(o)); };
			EXPECT_EQ(RunScript(U"Vec2 main() { Vec2 v = {1, 2}; return v; }", U"Vec2", vec2), ValueText(Vec2{1, 2}));
			EXPECT_EQ(RunScript(U"void dirty() { Vec2 w(1.5, 2.5); }\nVec2 main() { dirty(); Vec2 v; return v; }", U"Vec2", vec2),
			          ValueText(Vec2{0, 0}));
			const auto float2 = [](const void* o) { return ValueText(*static_cast<const Float2*>(o)); };
			EXPECT_EQ(RunScript(U"Float2 main() { Float2 v = {1.5f, 2}; return v; }", U"Float2", float2), ValueText(Float2{1.5f, 2}));
		}
	}
}
