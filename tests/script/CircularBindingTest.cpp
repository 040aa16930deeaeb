// Circular and OffsetCircular in scripts: each expression computed through the host and the same computation in C++.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <angelscript.h>
#include "ShapeDeclarations.hpp"
#include "VectorScriptTest.hpp"
#include "zlv/Circular.hpp"
#include "zlv/Math.hpp"

namespace zlv::test::CircularBindingTests
{
	namespace
	{
		using O = OffsetCircular;

		// The text holds the stored r and theta, not the position they stand for. Angles a full
		// turn apart therefore compare as different, which the rotation rows rely on: theta 4 is
		// not accepted as 4 - 2 pi.
		String CircularText(const Circular& c)
		{
			return ValueText<Circular, double>(c);
		}

		// (center.x, center.y, r, theta)
		String OffsetText(const O& o)
		{
			return ValueText<O, double>(o);
		}

		// One row of a table. The type serves twice: as the return type of the script's main() and
		// as the key by which RunCase picks the C++ type that reads the result.
		struct Case
		{
			const char* type; // "Circular", "OffsetCircular", "Vec2", "Float2" or a scalar type
			const char* body; // an expression, or statements ending in a return when it holds a ';'
			String expected;
		};

		// Runs a script whose main() returns an object and gives back that object's text. The host
		// hands the callback an untyped pointer, so the type name in the script and T must
		// describe the same layout: sizeof(T) bytes are copied whatever the script returned.
		// Scalar is the type of T's components, double for Vec2 and float for Float2.
		template <class T, class Scalar>
		String RunValue(const std::string& type, const std::string& code)
		{
			// The text is made inside the callback, so the pointer to the script's object is not
			// used after the callback ends.
			return RunScript(TextCodec::FromUTF8(code), TextCodec::FromUTF8(type), [](const void* object) {
				T value;
				// The cast to void* marks the raw write into a class object as intended; some
				// compilers warn about memcpy into a class type without it.
				std::memcpy(static_cast<void*>(&value), object, sizeof(T));
				return ValueText<T, Scalar>(value);
			});
		}

		// Turns a row into a full script and picks the reader for its result. The row
		// "-Circular(10, 0)" of type Vec2 becomes "Vec2 main() { return -Circular(10, 0); }" with
		// pass() in front, and its result is read as a Vec2 of doubles.
		String RunCase(const Case& c)
		{
			const std::string type = c.type;
			const std::string body = c.body;
			// A helper taking a Vec2, so that passing a polar value exercises its implicit conversion.
			const std::string prelude = "Vec2 pass(Vec2 v) { return v; }\n";
			// A semicolon marks the body as statements, which then have to contain their own
			// return. Without one the body is taken as an expression and wrapped, so an expression
			// row must not end in a semicolon.
			const std::string code = prelude + type + " main() { " +
			                         ((body.find(';') != std::string::npos) ? body : ("return " + body + ";")) + " }";
			// The template needs its C++ type at compile time while the row names it as text,
			// hence one branch per object type. A new object type needs a branch of its own, or it
			// would fall through to the scalar path at the end.
			if (type == "Circular")
			{
				return RunValue<Circular, double>(type, code);
			}
			if (type == "OffsetCircular")
			{
				return RunValue<O, double>(type, code);
			}
			if (type == "Vec2")
			{
				return RunValue<Vec2, double>(type, code);
			}
			// The one type here with float components; reading it as double would take two floats
			// for one number.
			if (type == "Float2")
			{
				return RunValue<Float2, float>(type, code);
			}
			// Scalars such as double, bool and size_t need no callback, since the host already
			// returns their text.
			return RunScript(TextCodec::FromUTF8(code));
		}

		// Runs the rows in order and goes on after a mismatch, so one run reports every failing
		// row along with its body. Both sides are turned into UTF-8 for the comparison and for
		// gtest's message.
		void ExpectCases(std::initializer_list<Case> cases)
		{
			for (const Case& c : cases)
			{
				EXPECT_EQ(TextCodec::ToUTF8(RunCase(c)), TextCodec::ToUTF8(c.expected)) << c.body;
			}
		}

		// Fixes the angle convention: theta 0 points up the screen, towards negative y, and grows
		// clockwise, so right is pi / 2, down is pi and left is -pi / 2. The rows fit x = r
		// sin(theta), y = -r cos(theta) and, going back, theta = atan2(x, -y).
		TEST(CircularBinding, ConversionsFromAndToVec2)
		{
			// Texts are compared exactly, so rounding residue is part of the expected value: the
			// double nearest pi / 2 has a cosine of about 6.1e-17, which makes y -6.123e-16
			// instead of 0. The zero vector gives theta pi and not 0, because negating y = 0
			// yields -0 and atan2(0, -0) is pi.
			ExpectCases({
			    {"Circular", "Circular(Vec2(0, -10))", CircularText(Circular{10, 0})},
			    {"Circular", "Circular(Vec2(10, 0))", CircularText(Circular{10, Math::Pi / 2})},
			    {"Circular", "Circular(Vec2(0, 10))", CircularText(Circular{10, Math::Pi})},
			    {"Circular", "Circular(Vec2(-10, 0))", CircularText(Circular{10, -Math::Pi / 2})},
			    {"Circular", "Circular(Vec2(0, 0))", CircularText(Circular{0, Math::Pi})},
			    {"Circular", "Circular(Vec2(3, 4))", CircularText(Circular{Vec2{3, 4}})},
			    {"Circular", "Circular(Vec2(-3, 4))", CircularText(Circular{Vec2{-3, 4}})},
			    {"Circular", "Circular(2.5, -7)", CircularText(Circular{2.5, -7})},
			    {"Vec2", "Circular(10, 0).toVec2()", ValueText(Vec2{0, -10})},
			    {"Vec2", "Circular(10, 1.5707963267948966).toVec2()", ValueText(Vec2{10, -6.123233995736766e-16})},
			    {"Vec2", "Circular(3, 0.7).toVec2()", ValueText(Circular{3, 0.7}.toVec2())},
			    {"Vec2", "Circular(3, 0.7).toPosition()", ValueText(Circular{3, 0.7}.toVec2())},
			    {"Vec2", "Circular(-3, 0.7).toVec2()", ValueText(Circular{-3, 0.7}.toVec2())},
			    {"Float2", "Circular(3, 0.7).toFloat2()", ValueText(Circular{3, 0.7}.toFloat2())},
			    {"Vec2", "Circular(3, 0.7).fastToVec2()", ValueText(Circular{3, 0.7}.fastToVec2())},
			    {"Float2", "Circular(3, 0.7).fastToFloat2()", ValueText(Circular{3, 0.7}.fastToFloat2())},
			    // A Circular passed where a Vec2 is expected is its Cartesian position.
			    {"Vec2", "pass(Circular(3, 0.7))", ValueText(Circular{3, 0.7}.toVec2())},
			    {"Vec2", "Vec2 v = Circular(10, 0); return v;", ValueText(Vec2{0, -10})},
			});
		}

		// In scripts, negation and the sums with a Vec2 give a Vec2, which is why the C++ side of
		// the negation rows calls toVec2(). A rotation stays polar and adds to theta.
		TEST(CircularBinding, OperatorsAndRotation)
		{
			// The sign of the tiny x in the first row tells the two half turns apart: sin(pi)
			// times 10 is +1.22e-15, while -pi would give the same size with a minus. Circular(10,
			// 0) lies at (0, -10), so adding (1, 1) gives (1, -9). In the chained rotation 3 + 1 +
			// 1 = 5 comes out only if rotate returns the same object.
			ExpectCases({
			    // theta - pi is -pi, which becomes pi.
			    {"Vec2", "-Circular(10, 0)", ValueText(Vec2{1.2246467991473533e-15, 10})},
			    {"Vec2", "-Circular(10, 2)", ValueText((-Circular{10, 2}).toVec2())},
			    {"Vec2", "-Circular(10, -2)", ValueText((-Circular{10, -2}).toVec2())},
			    {"Vec2", "Circular(10, 0) + Vec2(1, 1)", ValueText(Vec2{1, -9})},
			    {"Vec2", "Circular(10, 0.5) - Vec2(1, 2)", ValueText(Circular{10, 0.5}.toVec2() - Vec2{1, 2})},
			    // Nothing wraps theta into (-pi, pi].
			    {"Circular", "Circular(1, 3).rotated(1)", CircularText(Circular{1, 4})},
			    {"Circular", "Circular c(1, 3); c.rotate(1).rotate(1); return c;", CircularText(Circular{1, 5})},
			    {"Circular", "Circular a(2, 1); Circular b(a); b.r = 5; b.theta = 6; return a;", CircularText(Circular{2, 1})},
			    {"double", "Circular c(2, 1); c.r *= 3; return c.r + c.theta;", ScriptText(7.0)},
			});
		}

		TEST(CircularBinding, HashOfEqualValuesIsEqual)
		{
			// A guard for the row on Circular(-0.0, 0).r: if both zeros had the same text, that
			// row could not show that the minus sign arrives. ASSERT ends the test here in that
			// case.
			ASSERT_NE(ScriptText(-0.0), ScriptText(0.0));
			// The rows with swapped fields, (1, 2) against (2, 1), would fail for a hash that
			// merely adds or XORs its fields.
			ExpectCases({
			    {"size_t", "Circular(3, 0.5).hash()", ScriptText(Circular{3, 0.5}.hash())},
			    // The -0 does reach the value, and hashes as 0.
			    {"double", "Circular(-0.0, 0).r", ScriptText(-0.0)},
			    {"bool", "Circular(-0.0, -0.0).hash() == Circular(0, 0).hash()", ScriptText(true)},
			    {"bool", "Circular(1, 2).hash() == Circular(2, 1).hash()", ScriptText(false)},
			    {"size_t", "OffsetCircular(Vec2(1, 2), 3, 4).hash()", ScriptText(O{Vec2{1, 2}, 3, 4}.hash())},
			    {"bool", "OffsetCircular(Vec2(-0.0, 0), -0.0, -0.0).hash() == OffsetCircular(Vec2(0, 0), 0, 0).hash()",
			     ScriptText(true)},
			    {"bool", "OffsetCircular(Vec2(1, 2), 3, 4).hash() == OffsetCircular(Vec2(2, 1), 3, 4).hash()", ScriptText(false)},
			});
		}

		// dirty() fills stack space with non-zero fields and returns, and main() then declares a
		// variable without arguments. If the default constructor left memory as it was, the old
		// numbers could show through. Each script declares the type under test first in dirty().
		TEST(CircularBinding, DefaultConstructorsClear)
		{
			// A fresh variable on a stack slot that held another value reads all zero.
			EXPECT_EQ(RunScript(U"void dirty() { Circular c(7, 9); OffsetCircular o(Vec2(1, 2), 3, 4); }\n"
			                    U"Circular main() { dirty(); Circular c; return c; }",
			                    U"Circular", [](const void* o) { return CircularText(*static_cast<const Circular*>(o)); }),
			          CircularText(Circular{0, 0}));
			// The same check for the larger type, whose centre has to be cleared along with r and
			// theta.
			EXPECT_EQ(RunScript(U"void dirty() { OffsetCircular o(Vec2(1, 2), 3, 4); Circular c(7, 9); }\n"
			                    U"OffsetCircular main() { dirty(); OffsetCircular o; return o; }",
			                    U"OffsetCircular", [](const void* o) { return OffsetText(*static_cast<const O*>(o)); }),
			          OffsetText(O{Vec2{0, 0}, 0, 0}));
		}

		// A target is stored as polar values around the centre: setTarget keeps the centre and
		// works out r and theta from the offset. toVec2() adds the centre back, so it returns the
		// target, up to rounding.
		TEST(OffsetCircularBinding, ConstructionAndTargets)
		{
			// The offset to the target is (30, 40), hence the radius of 50 that a row below
			// expects as a plain number.
			O target{Vec2{100, 100}};
			target.setTarget(Vec2{130, 140});
			// Starts with r 2 and theta 1, so the row shows that setTarget replaces both even when
			// the offset is zero.
			O targetXY{Vec2{-5, 7}, 2, 1};
			targetXY.setTarget(-5, 7);
			// From (100, 100) to (100, 50) the offset is (0, -50), straight up: r 50, theta 0. The
			// last two rows run the same script on purpose of two expectations: one is what C++
			// computes, the other states r 0 and theta pi outright.
			ExpectCases({
			    {"OffsetCircular", "OffsetCircular(Vec2(100, 100), Vec2(100, 50))", OffsetText(O{Vec2{100, 100}, 50, 0})},
			    {"Vec2", "OffsetCircular(Vec2(100, 100), Vec2(100, 50)).toVec2()", ValueText(Vec2{100, 50})},
			    {"OffsetCircular", "OffsetCircular(Vec2(1, 2), Vec2(4, 6))", OffsetText(O{Vec2{1, 2}, Vec2{4, 6}})},
			    {"OffsetCircular", "OffsetCircular(Vec2(1, 2))", OffsetText(O{Vec2{1, 2}, 0, 0})},
			    {"Vec2", "OffsetCircular(Vec2(1, 2)).toVec2()", ValueText(Vec2{1, 2})},
			    {"OffsetCircular", "OffsetCircular(Vec2(1, 2), 3)", OffsetText(O{Vec2{1, 2}, 3, 0})},
			    {"OffsetCircular", "OffsetCircular(Vec2(1, 2), 3, 4)", OffsetText(O{Vec2{1, 2}, 3, 4})},
			    {"OffsetCircular", "OffsetCircular a(Vec2(1, 2), 3, 4); OffsetCircular b(a); b.r = 9; b.center.x = 8; return a;",
			     OffsetText(O{Vec2{1, 2}, 3, 4})},
			    {"OffsetCircular", "OffsetCircular o(Vec2(100, 100)); o.setTarget(Vec2(130, 140)); return o;", OffsetText(target)},
			    {"double", "OffsetCircular o(Vec2(100, 100)); o.setTarget(Vec2(130, 140)); return o.r;", ScriptText(50.0)},
			    {"Vec2", "OffsetCircular o(Vec2(100, 100)); return o.setTarget(130, 140).toVec2();", ValueText(target.toVec2())},
			    // The target at the centre: r 0, theta pi.
			    {"OffsetCircular", "OffsetCircular o(Vec2(-5, 7), 2, 1); o.setTarget(-5, 7); return o;", OffsetText(targetXY)},
			    {"OffsetCircular", "OffsetCircular o(Vec2(-5, 7), 2, 1); o.setTarget(-5, 7); return o;",
			     OffsetText(O{Vec2{-5, 7}, 0, Math::Pi})},
			});
		}

		TEST(OffsetCircularBinding, MovesRotationsAndOperators)
		{
			// The C++ twin of the object most rows build in the script. It is const, so each
			// expectation starts from the same values.
			const O o{Vec2{3, -4}, 10, 0.6};
			// OffsetCircular(Vec2(0, 0), 10, 0) lies at (0, -10), so + Vec2(5, 5) gives the
			// position (5, -5), whereas += shifts the centre to (5, 5) and keeps r and theta. The
			// chained moves add up to (3 + 1 + 10, -4 + 2 + 20) = (14, 18), which needs moveBy to
			// return the object itself. Rotation changes theta alone: 0.6 + 1 = 1.6 around an
			// unmoved centre.
			ExpectCases({
			    {"Vec2", "OffsetCircular(Vec2(0, 0), 10, 0) + Vec2(5, 5)", ValueText(Vec2{5, -5})},
			    {"Vec2", "OffsetCircular(Vec2(3, -4), 10, 0.6) - Vec2(5, 5)", ValueText((o - Vec2{5, 5}).toVec2())},
			    // The operator leaves the value alone, while += moves its centre.
			    {"OffsetCircular", "OffsetCircular o(Vec2(0, 0), 10, 0); Vec2 p = o + Vec2(5, 5); return o;",
			     OffsetText(O{Vec2{0, 0}, 10, 0})},
			    {"OffsetCircular", "OffsetCircular o(Vec2(0, 0), 10, 0); o += Vec2(5, 5); return o;",
			     OffsetText(O{Vec2{5, 5}, 10, 0})},
			    {"OffsetCircular", "OffsetCircular o(Vec2(0, 0), 10, 0); o -= Vec2(5, 6); return o;",
			     OffsetText(O{Vec2{-5, -6}, 10, 0})},
			    {"OffsetCircular", "OffsetCircular(Vec2(3, -4), 10, 0.6).movedBy(1, 2)", OffsetText(o.movedBy(1, 2))},
			    {"OffsetCircular", "OffsetCircular(Vec2(3, -4), 10, 0.6).movedBy(Vec2(1, 2))", OffsetText(o.movedBy(Vec2{1, 2}))},
			    {"OffsetCircular", "OffsetCircular o(Vec2(3, -4), 10, 0.6); o.moveBy(1, 2).moveBy(Vec2(10, 20)); return o;",
			     OffsetText(O{Vec2{14, 18}, 10, 0.6})},
			    {"OffsetCircular", "OffsetCircular o(Vec2(3, -4), 10, 0.6); o.setCenter(7, 8); return o;",
			     OffsetText(O{Vec2{7, 8}, 10, 0.6})},
			    {"OffsetCircular", "OffsetCircular o(Vec2(3, -4), 10, 0.6); o.setCenter(Vec2(-7, 8)).rotate(1); return o;",
			     OffsetText(O{Vec2{-7, 8}, 10, 1.6})},
			    {"OffsetCircular", "OffsetCircular(Vec2(3, -4), 10, 3).rotated(1)", OffsetText(O{Vec2{3, -4}, 10, 4})},
			    {"Vec2", "OffsetCircular(Vec2(3, -4), 10, 0.6).toVec2()", ValueText(o.toVec2())},
			    {"Vec2", "OffsetCircular(Vec2(3, -4), 10, 0.6).toPosition()", ValueText(o.toVec2())},
			    {"Float2", "OffsetCircular(Vec2(3, -4), 10, 0.6).toFloat2()", ValueText(o.toFloat2())},
			    {"Vec2", "OffsetCircular(Vec2(3, -4), 10, 0.6).fastToVec2()", ValueText(o.fastToVec2())},
			    {"Float2", "OffsetCircular(Vec2(3, -4), 10, 0.6).fastToFloat2()", ValueText(o.fastToFloat2())},
			    {"Vec2", "pass(OffsetCircular(Vec2(3, -4), 10, 0.6))", ValueText(o.toVec2())},
			    {"double", "OffsetCircular o(Vec2(3, -4), 10, 0.6); return o.center.y + o.r + o.theta;", ScriptText(-4 + 10 + 0.6)},
			});
			// The fast conversion stays within the approximation's error, scaled by r.
			const Vec2 exact = o.toVec2();
			const Vec2 fast = o.fastToVec2();
			// The rows above compare the script's fast result with the C++ fast result, which says
			// nothing about accuracy. Here fast is held against exact: with r = 10 each coordinate
			// may be off by 0.001.
			EXPECT_NEAR(fast.x, exact.x, 1e-4 * o.r);
			EXPECT_NEAR(fast.y, exact.y, 1e-4 * o.r);
		}

		// Properties, constructors and members of both types in the order they are registered, as scripts declare them.
		TEST(CircularBinding, RegisteredInOrderAsWritten)
		{
			// opImplConv is what lets a Circular stand where a Vec2 is expected, as in
			// pass(Circular(3, 0.7)). The const Vec2& constructor covers the way back.
			ShapeDeclarations::ExpectDeclarations({
			    .type = "Circular",
			    .properties = {
			        "double r",
			        "double theta",
			    },
			    // The first starts every field at 0 instead of whatever the memory held.
			    .constructors = {
			        "void f()",
			        "void f(const Circular &in)",
			        "void f(double r, double theta)",
			        "void f(const Vec2& in)",
			    },
			    .methods = {
			        "Vec2 opNeg() const",
			        "Vec2 opAdd(Vec2) const",
			        "Vec2 opSub(Vec2) const",
			        "Circular rotated(double) const",
			        "Circular& rotate(double)",
			        "Float2 toFloat2() const",
			        "Vec2 toVec2() const",
			        "Float2 fastToFloat2() const",
			        "Vec2 fastToVec2() const",
			        "Vec2 toPosition() const",
			        "Vec2 opImplConv() const",
			        "size_t hash() const",
			    },
			});
			// The defaults for r and theta let one constructor serve three calls: centre alone,
			// centre with r, and centre with both. The overload with two Vec2 takes a target
			// instead of a radius. Unlike Circular, this type has += and -=, which return a
			// reference because they move the centre in place, and it has no opNeg.
			ShapeDeclarations::ExpectDeclarations({
			    .type = "OffsetCircular",
			    .properties = {
			        "Vec2 center",
			        "double r",
			        "double theta",
			    },
			    // The first starts every field at 0 instead of whatever the memory held.
			    .constructors = {
			        "void f()",
			        "void f(const OffsetCircular &in)",
			        "void f(const Vec2& in, double r = 0.0, double theta = 0.0)",
			        "void f(const Vec2& in, const Vec2& in)",
			    },
			    .methods = {
			        "Vec2 opAdd(Vec2) const",
			        "Vec2 opSub(Vec2) const",
			        "OffsetCircular& opAddAssign(Vec2)",
			        "OffsetCircular& opSubAssign(Vec2)",
			        "OffsetCircular movedBy(double, double) const",
			        "OffsetCircular movedBy(Vec2) const",
			        "OffsetCircular& moveBy(double, double)",
			        "OffsetCircular& moveBy(Vec2)",
			        "OffsetCircular& setCenter(double, double)",
			        "OffsetCircular& setCenter(Vec2)",
			        "OffsetCircular& setTarget(double, double)",
			        "OffsetCircular& setTarget(Vec2)",
			        "OffsetCircular rotated(double) const",
			        "OffsetCircular& rotate(double)",
			        "Float2 toFloat2() const",
			        "Vec2 toVec2() const",
			        "Float2 fastToFloat2() const",
			        "Vec2 fastToVec2() const",
			        "Vec2 toPosition() const",
			        "Vec2 opImplConv() const",
			        "size_t hash() const",
			    },
			});
		}
	}
}
