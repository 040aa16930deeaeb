// Vec3/Float3 and Vec4/Float4 in scripts: each expression computed through the host and the same computation in C++.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "VectorScriptTest.hpp"

namespace zlv::test::Vec34BindingTests
{
	namespace
	{
		struct Case
		{
			const char* type;
			const char* expression;
			String expected;
		};

		// NaN made at run time: the script has no literal for it.
		constexpr const char* Prelude = "double NaN() { double big = 1e308; double inf = big * 10; return inf - inf; }\n";

		String RunCase(const Case& c)
		{
			const std::string type = c.type;
			if (type == "Vec2")
			{
				return EvaluateValue<Vec2>(type, c.expression, Prelude);
			}
			if (type == "Vec3")
			{
				return EvaluateValue<Vec3>(type, c.expression, Prelude);
			}
			if (type == "Float3")
			{
				return EvaluateValue<Float3>(type, c.expression, Prelude);
			}
			if (type == "Vec4")
			{
				return EvaluateValue<Vec4>(type, c.expression, Prelude);
			}
			if (type == "Float4")
			{
				return EvaluateValue<Float4>(type, c.expression, Prelude);
			}
			return EvaluateScalar(type, c.expression, Prelude);
		}

		TEST(Vec34Binding, ExpressionsMatchTheEngine)
		{
			const double inf = std::numeric_limits<double>::infinity();
			const Case cases[] = {
			    {"double", "(Vec3(3, 0, 0) / 10).x", ScriptText(0.30000000000000004)},
			    {"double", "(Vec3(3, 0, 0) / Vec3(10, 1, 1)).x", ScriptText(0.3)},
			    {"Vec3", "Vec3(1, 2, 3) / 0", ValueText(Vec3{inf, inf, inf})},
			    {"Vec3", "Vec3(0, 0, 0).normalized()", ValueText(Vec3{0, 0, 0}.normalized())},
			    {"Vec3", "Vec3(3, 4, 0).withLength(10)", ValueText(Vec3{3, 4, 0}.withLength(10))},
			    {"Vec3", "Vec3(3, 4, 0).limitLength(2.5)", ValueText(Vec3{3, 4, 0}.limitLength(2.5))},
			    {"double", "Vec3(1, 0, 0).angleTo(Vec3(0, 0, 0))", ScriptText(3.141592653589793)},
			    {"double", "Vec3(1, 0, 0).angleTo(Vec3(0, 1, 0))", ScriptText(Vec3{1, 0, 0}.angleTo(Vec3{0, 1, 0}))},
			    {"Vec3", "Vec3(1, 2, 3).projectOnPlane(Vec3(0, 0, 2))", ValueText(Vec3{1, 2, 0})},
			    {"Vec3", "Vec3(1, 2, 3).cross(Vec3(4, 5, 6))", ValueText(Vec3{-3, 6, -3})},
			    {"Vec3", "Vec3::Backward(0.5)", ValueText(Vec3{0, 0, -0.5})},
			    {"Vec3", "Vec3::Down(2)", ValueText(Vec3{0, -2, 0})},
			    {"Vec3", "Vec3(Vec2(1, 2), 3)", ValueText(Vec3{1, 2, 3})},
			    {"Vec3", "Vec3(1, Vec2(2, 3))", ValueText(Vec3{1, 2, 3})},
			    {"Vec3", "2 * Vec3(1, 2, 3)", ValueText(Vec3{2, 4, 6})},
			    {"Float3", "Float3(Vec3(0.1, 0.2, 0.3))", ValueText(Float3{0.1f, 0.2f, 0.3f})},
			    {"Float3", "Float3(3, 0, 0) / 10", ValueText(Float3{3, 0, 0} / 10.0f)},
			    {"Vec2", "Vec3(1, 2, 3).zx()", ValueText(Vec2{3, 1})},
			    {"Vec4", "Vec3(1, 2, 3).xyz1()", ValueText(Vec4{1, 2, 3, 1})},
			    {"double", "Vec3(1, 2, 3).elem(3)", ScriptText(0.0)},
			    {"bool", "Vec3(-0.0, 1, 2).hash() == Vec3(0, 1, 2).hash()", ScriptText(true)},
			    {"size_t", "Vec3(1, 2, 3).hash()", ScriptText(Vec3{1, 2, 3}.hash())},
			    {"bool", "Vec3(NaN(), 0, 0) == Vec3(NaN(), 0, 0)", ScriptText(false)},

			    {"double", "Vec4(1, 2, 3, 4).elem(3)", ScriptText(4.0)},
			    {"double", "Vec4(1, 2, 3, 4).elem(4)", ScriptText(0.0)},
			    {"Vec4", "Vec4(Vec2(1, 2), Vec2(3, 4))", ValueText(Vec4{1, 2, 3, 4})},
			    {"Vec4", "Vec4(1, Vec3(2, 3, 4))", ValueText(Vec4{1, 2, 3, 4})},
			    {"Vec4", "Vec4(1, Vec2(2, 3), 4)", ValueText(Vec4{1, 2, 3, 4})},
			    {"Vec4", "Vec4(1, 2, Vec2(3, 4))", ValueText(Vec4{1, 2, 3, 4})},
			    {"Vec4", "Vec4(Vec3(1, 2, 3), 4)", ValueText(Vec4{1, 2, 3, 4})},
			    {"Vec4", "Vec4(1, 2, 3, 4).wzyx()", ValueText(Vec4{4, 3, 2, 1})},
			    {"Vec3", "Vec4(1, 2, 3, 4).wzy()", ValueText(Vec3{4, 3, 2})},
			    {"Vec2", "Vec4(1, 2, 3, 4).xw()", ValueText(Vec2{1, 4})},
			    {"Vec4", "Vec4(1, 2, 3, 4).xyz0()", ValueText(Vec4{1, 2, 3, 0})},
			    {"Vec4", "2 * Vec4(1, 2, 3, 4)", ValueText(Vec4{2, 4, 6, 8})},
			    {"Vec4", "Vec4(1, 2, 3, 4) / 0", ValueText(Vec4{inf, inf, inf, inf})},
			    {"double", "Vec4(1, 1, 1, 1).length()", ScriptText(2.0)},
			    {"double", "Vec4(1, 2, 3, 4).minComponent()", ScriptText(1.0)},
			    {"double", "Vec4(1, 2, 3, 4).maxComponent()", ScriptText(4.0)},
			    // The engine scans x to w: a NaN in z does not stop the scan.
			    {"double", "Vec4(3, 2, NaN(), 1).minComponent()", ScriptText(Vec4{3, 2, std::nan(""), 1}.minComponent())},
			    {"Vec4", "Vec4::UnitW()", ValueText(Vec4{0, 0, 0, 1})},
			    {"Vec4", "Vec4::All(1.0 / 2)", ValueText(Vec4{0.5, 0.5, 0.5, 0.5})},
			    {"Float4", "Float4(Vec4(0.1, 0.2, 0.3, 0.4))", ValueText(Float4{0.1f, 0.2f, 0.3f, 0.4f})},
			    {"bool", "Float4(-0.0f, 0, 0, 1).hash() == Float4(0, 0, 0, 1).hash()", ScriptText(true)},
			};
			for (const Case& c : cases)
			{
				EXPECT_EQ(TextCodec::ToUTF8(RunCase(c)), TextCodec::ToUTF8(c.expected)) << c.expression;
			}
		}

		TEST(Vec34Binding, SetOverloadsAndLists)
		{
			const auto vec4 = [](const void* o) { return ValueText(*static_cast<const Vec4*>(o)); };
			const struct
			{
				const char* body;
				Vec4 expected;
			} cases[] = {
			    {"Vec4 v = {1, 2, 3, 4}; return v;", Vec4{1, 2, 3, 4}},
			    {"Vec4 v; v.set(Vec2(1, 2), Vec2(3, 4)); return v;", Vec4{1, 2, 3, 4}},
			    {"Vec4 v; v.set(Vec2(1, 2), 3, 4); return v;", Vec4{1, 2, 3, 4}},
			    {"Vec4 v; v.set(1, Vec2(2, 3), 4); return v;", Vec4{1, 2, 3, 4}},
			    {"Vec4 v; v.set(1, 2, Vec2(3, 4)); return v;", Vec4{1, 2, 3, 4}},
			    {"Vec4 v; v.set(Vec3(1, 2, 3), 4); return v;", Vec4{1, 2, 3, 4}},
			    {"Vec4 v; v.set(1, Vec3(2, 3, 4)); return v;", Vec4{1, 2, 3, 4}},
			    {"Vec4 v(9, 9, 9, 9); Vec4 dirty = v; Vec4 w; return w;", Vec4{0, 0, 0, 0}},
			};
			for (const auto& c : cases)
			{
				EXPECT_EQ(TextCodec::ToUTF8(RunScript(TextCodec::FromUTF8(std::string("Vec4 main() { ") + c.body + " }"), U"Vec4", vec4)),
				          TextCodec::ToUTF8(ValueText(c.expected)))
				    << c.body;
			}
			const auto vec3 = [](const void* o) { return ValueText(*static_cast<const Vec3*>(o)); };
			EXPECT_EQ(RunScript(U"Vec3 main() { Vec3 v = {1, 2, 3}; return v; }", U"Vec3", vec3), ValueText(Vec3{1, 2, 3}));
		}
	}
}
