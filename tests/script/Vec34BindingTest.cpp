// Vec3/Float3 and Vec4/Float4 in scripts: each expression computed through the host and the same computation in C++.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <angelscript.h>
#include "ShapeDeclarations.hpp"
#include "VectorScriptTest.hpp"

namespace zlv::test::Vec34BindingTests
{
	namespace
	{
		// One row: a script expression, the type it yields and the expected text. It differs from
		// a plain expression table in that the script is compiled together with Prelude, so a row
		// may call NaN() as if it were built in.
		struct Case
		{
			// Return type of the generated main() and also the key by which RunCase selects the
			// C++ type that reads the result.
			const char* type;
			const char* expression;
			// Text from ValueText or ScriptText, worked out in C++ while the table is being built,
			// before any script runs.
			String expected;
		};

		// NaN made at run time: the script has no literal for it.
		constexpr const char* Prelude = "double NaN() { double big = 1e308; double inf = big * 10; return inf - inf; }\n";

		// Selects the C++ type whose bytes EvaluateValue copies from the returned object. Vec2 is
		// listed because the two-letter swizzles of the larger vectors return it. Prelude goes to
		// every branch, including the scalar one, so that NaN() is declared whichever type the row
		// has.
		String RunCase(const Case& c)
		{
			// Copied into a std::string so that the comparisons look at the characters and not at
			// the pointer.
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
			// Everything that isn't a vector ends up here: "double", "bool" and "size_t" in this
			// table. A vector type without a branch above would also arrive here and be run
			// without a formatter for its object.
			return EvaluateScalar(type, c.expression, Prelude);
		}

		TEST(Vec34Binding, ExpressionsMatchTheEngine)
		{
			// Expected result of the rows that divide by 0: a positive component divided by zero
			// is infinity in floating point, and no exception is raised.
			const double inf = std::numeric_limits<double>::infinity();
			// Worked rows: cross of (1, 2, 3) and (4, 5, 6) is (2*6 - 3*5, 3*4 - 1*6, 1*5 - 2*4) =
			// (-3, 6, -3). projectOnPlane takes a normal that isn't of unit length: for (0, 0, 2)
			// the part removed is 6 / 4 * 2 = 3 along z. In minComponent of (3, 2, NaN, 1) the
			// inner min(1, NaN) gives NaN and min(NaN, 2) then gives 2, so the smaller w is lost.
			// Down(2) is -2 in y here, whereas Vec2::Up(1) is the one that points to negative y.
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
			    // min(min(w, z), min(y, x)) and max(max(w, z), max(y, x)): the order decides what a NaN hides.
			    {"double", "Vec4(3, 2, NaN(), 1).minComponent()", ScriptText(2.0)},
			    {"double", "Vec4(1, 2, NaN(), 3).maxComponent()", ScriptText(2.0)},
			    {"double", "Vec4(3, 2, NaN(), 1).maxComponent()", ScriptText(Vec4{3, 2, std::nan(""), 1}.maxComponent())},
			    {"double", "Vec4(1, 2, NaN(), 3).minComponent()", ScriptText(Vec4{1, 2, std::nan(""), 3}.minComponent())},
			    {"Vec4", "Vec4::UnitW()", ValueText(Vec4{0, 0, 0, 1})},
			    {"Vec4", "Vec4::All(1.0 / 2)", ValueText(Vec4{0.5, 0.5, 0.5, 0.5})},
			    {"Float4", "Float4(Vec4(0.1, 0.2, 0.3, 0.4))", ValueText(Float4{0.1f, 0.2f, 0.3f, 0.4f})},
			    {"bool", "Float4(-0.0f, 0, 0, 1).hash() == Float4(0, 0, 0, 1).hash()", ScriptText(true)},
			};
			// A failing row doesn't stop the loop, so one run reports every mismatch in the table.
			for (const Case& c : cases)
			{
				// The script is built and run inside this comparison, one script per row; the
				// expression is printed on failure to tell the rows apart.
				EXPECT_EQ(TextCodec::ToUTF8(RunCase(c)), TextCodec::ToUTF8(c.expected)) << c.expression;
			}
		}

		// Covers what a single expression can't: set() changes a named variable, and a list in
		// braces needs a declaration to initialize.
		TEST(Vec34Binding, SetOverloadsAndLists)
		{
			// Reads the returned object as a Vec4, which fits because each body below is wrapped
			// in a main() that returns Vec4.
			const auto vec4 = [](const void* o) { return ValueText(*static_cast<const Vec4*>(o)); };
			// Apart from the last row, every one must give (1, 2, 3, 4). The four values are
			// distinct and ascending, so an overload that swaps its parts or writes them to the
			// wrong fields changes the text. The last row fills two vectors with 9 or a copy of it
			// before default-constructing w, which must still be all zeros.
			const struct
			{
				// Statements for the inside of main(), including their own return, unlike the bare
				// expressions of Case.
				const char* body;
				// Kept as a value and turned into text only at the comparison, since every row
				// here has the same type.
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
				// The first literal is wrapped in std::string because + can't join two plain
				// character pointers. The joined source is then converted from UTF-8, as RunScript
				// takes a String.
				EXPECT_EQ(TextCodec::ToUTF8(RunScript(TextCodec::FromUTF8(std::string("Vec4 main() { ") + c.body + " }"), U"Vec4", vec4)),
				          TextCodec::ToUTF8(ValueText(c.expected)))
				    << c.body;
			}
			// A separate formatter is needed for Vec3, which has three fields: read as a Vec4 it
			// would take in memory beyond the object.
			const auto vec3 = [](const void* o) { return ValueText(*static_cast<const Vec3*>(o)); };
			// The list pattern for Vec3 is {double, double, double}, so the braces must hold
			// exactly three values.
			EXPECT_EQ(RunScript(U"Vec3 main() { Vec3 v = {1, 2, 3}; return v; }", U"Vec3", vec3), ValueText(Vec3{1, 2, 3}));
		}

		// Properties, constructors, members and namespace functions of Vec3 in the order they are registered, as scripts declare them.
		TEST(Vec3Binding, RegisteredInOrderAsWritten)
		{
			// All nine two-letter swizzles are listed, but of the three-letter ones only the six
			// orderings of x, y, z and the three repeats xxx, yyy and zzz. A name such as xxy is
			// therefore not expected. cross returns a Vec3 here, while the Vec2 version returns a
			// double. The mixed constructors take a Vec2 and a number in either order, which is
			// what Vec3(Vec2(1, 2), 3) and Vec3(1, Vec2(2, 3)) in the table above rely on.
			ShapeDeclarations::ExpectDeclarations({
			    .type = "Vec3",
			    .properties = {
			        "double x",
			        "double y",
			        "double z",
			    },
			    // The first starts every field at 0 instead of whatever the memory held.
			    .constructors = {
			        "void f()",
			        "void f(const Vec3& in)",
			        "void f(const Float3& in)",
			        "void f(double x, double y, double z)",
			        "void f(const Vec2& in, double)",
			        "void f(double, const Vec2& in)",
			        "void f(const double& in) {double, double, double}",
			    },
			    .methods = {
			        "double elem(size_t) const",
			        "Vec3 opNeg() const",
			        "Vec3 opAdd(Vec3) const",
			        "Vec3 opSub(Vec3) const",
			        "Vec3 opMul(double) const",
			        "Vec3 opMul(Vec3) const",
			        "Vec3 opDiv(double) const",
			        "Vec3 opDiv(Vec3) const",
			        "Vec3 opMul_r(double) const",
			        "Vec3& opAddAssign(Vec3)",
			        "Vec3& opSubAssign(Vec3)",
			        "Vec3& opMulAssign(double)",
			        "Vec3& opMulAssign(Vec3)",
			        "Vec3& opDivAssign(double)",
			        "Vec3& opDivAssign(Vec3)",
			        "bool opEquals(const Vec3& in) const",
			        "bool epsilonEquals(Vec3, double) const",
			        "bool hasSameDirection(Vec3) const",
			        "bool hasOppositeDirection(Vec3) const",
			        "bool isZero() const",
			        "bool hasNaN() const",
			        "double minComponent() const",
			        "double maxComponent() const",
			        "void clear()",
			        "Vec3& set(double, double, double)",
			        "Vec3& set(Vec3)",
			        "Vec3 movedBy(double, double, double) const",
			        "Vec3 movedBy(Vec3) const",
			        "Vec3& moveBy(double, double, double)",
			        "Vec3& moveBy(Vec3)",
			        "double dot(Vec3) const",
			        "Vec3 cross(Vec3) const",
			        "double angleTo(Vec3) const",
			        "Vec3 projectOnVector(Vec3) const",
			        "Vec3 projectOnPlane(Vec3) const",
			        "double length() const",
			        "double lengthSq() const",
			        "double invLength() const",
			        "double manhattanLength() const",
			        "double manhattanDistanceFrom(double, double, double) const",
			        "double manhattanDistanceFrom(Vec3) const",
			        "double distanceFrom(double x, double y, double z) const",
			        "double distanceFrom(Vec3) const",
			        "double distanceFromSq(double x, double y, double z) const",
			        "double distanceFromSq(Vec3) const",
			        "Vec3 withLength(double) const",
			        "Vec3& setLength(double)",
			        "Vec3 limitLength(double) const",
			        "Vec3& limitLengthSelf(double)",
			        "Vec3 normalized() const",
			        "Vec3& normalize()",
			        "Vec3 getMidpoint(Vec3) const",
			        "Vec3 lerp(Vec3, double) const",
			        "size_t hash() const",
			        "Vec2 xx() const",
			        "Vec2 xy() const",
			        "Vec2 xz() const",
			        "Vec2 yx() const",
			        "Vec2 yy() const",
			        "Vec2 yz() const",
			        "Vec2 zx() const",
			        "Vec2 zy() const",
			        "Vec2 zz() const",
			        "Vec3 xxx() const",
			        "Vec3 xyz() const",
			        "Vec3 xzy() const",
			        "Vec3 yyy() const",
			        "Vec3 yxz() const",
			        "Vec3 yzx() const",
			        "Vec3 zzz() const",
			        "Vec3 zxy() const",
			        "Vec3 zyx() const",
			        "Vec4 xyz0() const",
			        "Vec4 xyz1() const",
			    },
			    .functions = {
			        "Vec3 Zero()",
			        "Vec3 One()",
			        "Vec3 All(double value = 1)",
			        "Vec3 UnitX()",
			        "Vec3 UnitY()",
			        "Vec3 UnitZ()",
			        "Vec3 Left(double length = 1)",
			        "Vec3 Right(double length = 1)",
			        "Vec3 Up(double length = 1)",
			        "Vec3 Down(double length = 1)",
			        "Vec3 Forward(double length = 1)",
			        "Vec3 Backward(double length = 1)",
			    },
			});
		}

		// Properties, constructors, members and namespace functions of Vec4 in the order they are registered, as scripts
		// declare them.
		TEST(Vec4Binding, RegisteredInOrderAsWritten)
		{
			// The constructors and set() each cover every way to split four components into
			// numbers, Vec2 and Vec3 parts in order, but the two lists put those overloads in a
			// different order, so one can't be copied over the other. All sixteen two-letter
			// swizzles are present, while the longer ones are a selection: wzy is there and xzy,
			// which Vec3 has, is not. There is no cross or angleTo, and the namespace has unit
			// vectors but no named directions such as Up.
			ShapeDeclarations::ExpectDeclarations({
			    .type = "Vec4",
			    .properties = {"double x", "double y", "double z", "double w"},
			    // The first starts every field at 0 instead of whatever the memory held.
			    .constructors = {
			        "void f()",
			        "void f(const Vec4& in)",
			        "void f(double x, double y, double z, double w)",
			        "void f(double, double, const Vec2& in)",
			        "void f(double, const Vec2& in, double)",
			        "void f(const Vec2& in, double, double)",
			        "void f(const Vec2& in, const Vec2& in)",
			        "void f(const Vec3& in, double)",
			        "void f(double, const Vec3& in)",
			        "void f(const Float4& in)",
			        "void f(const double& in) {double, double, double, double}",
			    },
			    .methods = {
			        "double elem(size_t) const",
			        "Vec4 opNeg() const",
			        "Vec4 opAdd(Vec4) const",
			        "Vec4 opSub(Vec4) const",
			        "Vec4 opMul(double) const",
			        "Vec4 opMul(Vec4) const",
			        "Vec4 opDiv(double) const",
			        "Vec4 opDiv(Vec4) const",
			        "Vec4 opMul_r(double) const",
			        "Vec4& opAddAssign(Vec4)",
			        "Vec4& opSubAssign(Vec4)",
			        "Vec4& opMulAssign(double)",
			        "Vec4& opMulAssign(Vec4)",
			        "Vec4& opDivAssign(double)",
			        "Vec4& opDivAssign(Vec4)",
			        "bool opEquals(const Vec4& in) const",
			        "bool epsilonEquals(Vec4, double) const",
			        "bool hasSameDirection(Vec4) const",
			        "bool hasOppositeDirection(Vec4) const",
			        "bool isZero() const",
			        "bool hasNaN() const",
			        "double minComponent() const",
			        "double maxComponent() const",
			        "void clear()",
			        "Vec4& set(const Vec2& in, const Vec2& in)",
			        "Vec4& set(const Vec2& in, double, double)",
			        "Vec4& set(double, const Vec2& in, double)",
			        "Vec4& set(double, double, const Vec2& in)",
			        "Vec4& set(const Vec3& in, double)",
			        "Vec4& set(double, const Vec3& in)",
			        "Vec4& set(double, double, double, double)",
			        "Vec4& set(Vec4)",
			        "Vec4 movedBy(double, double, double, double) const",
			        "Vec4 movedBy(Vec4) const",
			        "Vec4& moveBy(double, double, double, double)",
			        "Vec4& moveBy(Vec4)",
			        "double dot(Vec4) const",
			        "double length() const",
			        "double lengthSq() const",
			        "double invLength() const",
			        "double manhattanLength() const",
			        "double manhattanDistanceFrom(double, double, double, double) const",
			        "double manhattanDistanceFrom(Vec4) const",
			        "double distanceFrom(double x, double y, double z, double w) const",
			        "double distanceFrom(Vec4) const",
			        "double distanceFromSq(double x, double y, double z, double w) const",
			        "double distanceFromSq(Vec4) const",
			        "Vec4 withLength(double) const",
			        "Vec4& setLength(double)",
			        "Vec4 limitLength(double) const",
			        "Vec4& limitLengthSelf(double)",
			        "Vec4 normalized() const",
			        "Vec4& normalize()",
			        "Vec4 getMidpoint(Vec4) const",
			        "Vec4 lerp(Vec4, double) const",
			        "size_t hash() const",
			        "Vec2 xx() const",
			        "Vec2 xy() const",
			        "Vec2 xz() const",
			        "Vec2 xw() const",
			        "Vec2 yx() const",
			        "Vec2 yy() const",
			        "Vec2 yz() const",
			        "Vec2 yw() const",
			        "Vec2 zx() const",
			        "Vec2 zy() const",
			        "Vec2 zz() const",
			        "Vec2 zw() const",
			        "Vec2 wx() const",
			        "Vec2 wy() const",
			        "Vec2 wz() const",
			        "Vec2 ww() const",
			        "Vec3 xxx() const",
			        "Vec3 xyz() const",
			        "Vec3 yyy() const",
			        "Vec3 yxz() const",
			        "Vec3 yzw() const",
			        "Vec3 zzz() const",
			        "Vec3 zyx() const",
			        "Vec3 www() const",
			        "Vec3 wzy() const",
			        "Vec4 xyz0() const",
			        "Vec4 xyz1() const",
			        "Vec4 xyzw() const",
			        "Vec4 xxxx() const",
			        "Vec4 yyyy() const",
			        "Vec4 zzzz() const",
			        "Vec4 wwww() const",
			        "Vec4 wzyx() const",
			    },
			    .functions = {
			        "Vec4 Zero()",
			        "Vec4 One()",
			        "Vec4 All(double value = 1)",
			        "Vec4 UnitX()",
			        "Vec4 UnitY()",
			        "Vec4 UnitZ()",
			        "Vec4 UnitW()",
			    },
			});
		}
	}
}
