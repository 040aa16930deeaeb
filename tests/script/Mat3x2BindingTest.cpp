// Mat3x2 and TriangleIndex in scripts: each expression computed through the host and the same computation in C++.
#include <gtest/gtest.h>
#include <array>
#include <cmath>
#include <string>
#include <limits>
#include <angelscript.h>
#include "ShapeDeclarations.hpp"
#include "VectorScriptTest.hpp"
#include "zlv/Mat3x2.hpp"

namespace zlv::test::Mat3x2BindingTests
{
	namespace
	{
		// One row of the expression table. The expected text is worked out in C++ while the table
		// is built, before the loop runs the first script.
		struct Case
		{
			const char* type; // "Mat3x2", "Vec2", "Float2" or a scalar type
			const char* expression;
			String expected;
		};

		// Picks the evaluator by the script type's name, since an object result needs the matching
		// C++ type as template argument. Names without a branch, such as "float", "bool" and
		// "size_t", go to EvaluateScalar, so a new object type in the table needs its own branch
		// here.
		String RunCase(const Case& c)
		{
			// The copy into a std::string makes the comparisons below compare characters; on the
			// raw pointers == would compare addresses.
			const std::string type = c.type;
			if (type == "Mat3x2")
			{
				return EvaluateValue<Mat3x2>(type, c.expression);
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

		// Must hold the same six numbers as SAMPLE below. They all differ, so a binding that mixes
		// up two fields changes the result; the determinant is 1 * 4 - 2 * 3 = -2.
		const Mat3x2 Sample{1, 2, 3, 4, 5, 6};
// A macro rather than a variable, so that the compiler joins it with the literals beside it:
// SAMPLE ".inverse()" becomes one string that fits a const char* field.
#define SAMPLE "Mat3x2(1, 2, 3, 4, 5, 6)"

		TEST(Mat3x2Binding, ExpressionsMatchTheEngine)
		{
			const float inf = std::numeric_limits<float>::infinity();
			// The first two rows fix the order of a product: the left factor acts first. Scale
			// then translate takes (1, 1) to (2, 2) and then (12, 2); translate then scale takes
			// it to (11, 1) and then (22, 2). A scale about a centre keeps the centre in place:
			// with factor 2 about (10, 10), the point (11, 10) goes to 10 + 1 * 2 = 12 in x.
			const Case cases[] = {
			    {"Vec2", "(Mat3x2::Scale(2) * Mat3x2::Translate(10, 0)).transformPoint(Vec2(1, 1))", ValueText(Vec2{12, 2})},
			    {"Vec2", "(Mat3x2::Translate(10, 0) * Mat3x2::Scale(2)).transformPoint(Vec2(1, 1))", ValueText(Vec2{22, 2})},
			    {"Mat3x2", SAMPLE, ValueText(Sample)},
			    {"Mat3x2", "Mat3x2(" SAMPLE ")", ValueText(Sample)},
			    {"Mat3x2", "Mat3x2::Identity()", ValueText(Mat3x2{1, 0, 0, 1, 0, 0})},
			    {"float", "Mat3x2::Identity().determinant()", ScriptText(1.0f)},
			    {"float", SAMPLE ".determinant()", ScriptText(-2.0f)},
			    {"Float2", "Mat3x2::Translate(Float2(10, 20)).transformPoint(Float2(1, 2))", ValueText(Float2{11, 22})},
			    {"Float2", "Mat3x2::Translate(10, 20).transformPoint(Point(1, 2))", ValueText(Float2{11, 22})},
			    {"Float2", "Mat3x2::Scale(2, Float2(10, 10)).transformPoint(Float2(10, 10))", ValueText(Float2{10, 10})},
			    {"Float2", "Mat3x2::Scale(2, Float2(10, 10)).transformPoint(Float2(11, 10))", ValueText(Float2{12, 10})},
			    {"Mat3x2", "Mat3x2::Scale(Float2(2, 3), Float2(1, 1))", ValueText(Mat3x2::Scale(Float2{2, 3}, Float2{1, 1}))},
			    // (1 - s) * 0 is -0 for s above 1.
			    {"Mat3x2", "Mat3x2::Scale(2, 3)", ValueText(Mat3x2{2, 0, 0, 3, -0.0f, -0.0f})},
			    {"bool", "Mat3x2::Scale(2, 3).hash() == Mat3x2(2, 0, 0, 3, 0, 0).hash()", ScriptText(true)},
			    {"Mat3x2", "Mat3x2::Rotate(1.0 / 3, Float2(4, 5))", ValueText(Mat3x2::Rotate(1.0 / 3, Float2{4, 5}))},
			    {"Mat3x2", "Mat3x2::ShearX(2)", ValueText(Mat3x2{1, 0, -2, 1, 0, 0})},
			    {"Mat3x2", "Mat3x2::ShearY(2)", ValueText(Mat3x2{1, 2, 0, 1, 0, 0})},
			    {"Mat3x2", "Mat3x2::Screen(640, 480)", ValueText(Mat3x2::Screen(640, 480))},
			    {"Mat3x2", "Mat3x2::Screen(Float2(640, 480))", ValueText(Mat3x2::Screen(640, 480))},
			    {"Float2", "Mat3x2::Screen(640, 480).transformPoint(Point(640, 480))", ValueText(Float2{1, -1})},
			    {"Mat3x2", "Mat3x2::Screen(0, 480)", ValueText(Mat3x2{inf, 0, 0, -2.0f / 480, -1, 1})},
			    {"Mat3x2", SAMPLE ".translated(Float2(10, 20))", ValueText(Sample.translated(Float2{10, 20}))},
			    {"Mat3x2", SAMPLE ".translated(0.1, 0.2)", ValueText(Sample.translated(0.1, 0.2))},
			    {"Mat3x2", SAMPLE ".scaled(2)", ValueText(Sample.scaled(2))},
			    {"Mat3x2", SAMPLE ".scaled(2, Float2(1, 1))", ValueText(Sample.scaled(2, Float2{1, 1}))},
			    {"Mat3x2", SAMPLE ".scaled(Float2(2, 3), Float2(1, 1))", ValueText(Sample.scaled(Float2{2, 3}, Float2{1, 1}))},
			    {"Mat3x2", SAMPLE ".scaled(2, 3, Float2(1, 1))", ValueText(Sample.scaled(2, 3, Float2{1, 1}))},
			    {"Mat3x2", SAMPLE ".rotated(1.0 / 3)", ValueText(Sample.rotated(1.0 / 3))},
			    {"Mat3x2", SAMPLE ".rotated(1.0 / 3, Float2(4, 5))", ValueText(Sample * Mat3x2::Rotate(1.0 / 3, Float2{4, 5}))},
			    {"Mat3x2", SAMPLE ".shearedX(2)", ValueText(Sample * Mat3x2::ShearX(2))},
			    {"Mat3x2", SAMPLE ".shearedY(2)", ValueText(Sample * Mat3x2::ShearY(2))},
			    {"Mat3x2", SAMPLE ".inverse()", ValueText(Sample.inverse())},
			    {"Mat3x2", SAMPLE " * " SAMPLE ".inverse()", ValueText(Sample * Sample.inverse())},
			    {"Mat3x2", "Mat3x2(1, 2, 2, 4, 0, 0).inverse()", ValueText(Mat3x2{1, 2, 2, 4, 0, 0}.inverse())},
			    {"Mat3x2", SAMPLE " * Mat3x2(7, 8, 9, 10, 11, 12)", ValueText(Sample * Mat3x2{7, 8, 9, 10, 11, 12})},
			    {"Float2", SAMPLE ".transformPoint(Float2(0.5, -1))", ValueText(Sample.transformPoint(Float2{0.5f, -1}))},
			    {"Vec2", "Mat3x2::Rotate(1.0 / 3).transformPoint(Vec2(0.1, 0.2))",
			     ValueText(Mat3x2::Rotate(1.0 / 3).transformPoint(Vec2{0.1, 0.2}))},
			    {"bool", SAMPLE " == " SAMPLE, ScriptText(true)},
			    {"bool", SAMPLE " == Mat3x2(1, 2, 3, 4, 5, 7)", ScriptText(false)},
			    {"bool", "Mat3x2(0, 0, 0, 0, 0, 0) == Mat3x2(-0.0f, 0, 0, 0, 0, 0)", ScriptText(true)},
			    // A singular matrix's inverse holds NaN, which is equal to nothing.
			    {"bool", "Mat3x2(0, 0, 0, 0, 0, 0).inverse() == Mat3x2(0, 0, 0, 0, 0, 0).inverse()", ScriptText(false)},
			    {"size_t", SAMPLE ".hash()", ScriptText(Sample.hash())},
			    {"float", SAMPLE "._31 + " SAMPLE "._22", ScriptText(9.0f)},
			};
			for (const Case& c : cases)
			{
				// Texts are compared instead of matrices because some rows hold NaN, which no ==
				// on the values would match. The expression in the message tells which row failed.
				EXPECT_EQ(TextCodec::ToUTF8(RunCase(c)), TextCodec::ToUTF8(c.expected)) << c.expression;
			}
		}

		// Passed to RunScript to turn the script's returned object into text. The cast is valid
		// only for a Mat3x2, so it has to go together with the return type U"Mat3x2", as in the
		// calls below.
		String MatrixText(const void* o)
		{
			return ValueText(*static_cast<const Mat3x2*>(o));
		}

		TEST(Mat3x2Binding, EqualMatricesHashEqually)
		{
			// -0 made at run time (a constant might be folded to +0): it compares equal to +0 and hashes as +0.
			const String negativeZero = U"float z = 0; z = -z; Mat3x2 a(z, 0, 0, 0, 0, z); Mat3x2 b(0, 0, 0, 0, 0, 0); ";
			// Proves first that the script's matrix really carries -0 in _11 and _32. Without
			// this, the comparison that follows could pass merely because both matrices held +0.
			EXPECT_EQ(RunScript(U"Mat3x2 main() { " + negativeZero + U"return a; }", U"Mat3x2", MatrixText),
			          ValueText(Mat3x2{-0.0f, 0, 0, 0, 0, -0.0f}));
			EXPECT_EQ(RunBody(U"bool", negativeZero + U"return a == b && a.hash() == b.hash();"), U"true");
			// Ties the script's hash to the engine's: the check above compares only two script
			// results and would also pass if both were wrong in the same way.
			EXPECT_EQ(Evaluate(U"size_t", U"Mat3x2(0, 0, 0, 0, 0, 0).hash()"), ScriptText(Mat3x2{}.hash()));
		}

		TEST(Mat3x2Binding, ConstructionAndProductInPlace)
		{
			// The default constructor clears: a fresh variable on a stack slot that held another matrix is all zero.
			EXPECT_EQ(RunScript(U"void dirty() { Mat3x2 q(1, 2, 3, 4, 5, 6); Mat3x2 r = q * q; }\n"
			                    U"Mat3x2 main() { dirty(); Mat3x2 m; return m; }",
			                    U"Mat3x2", MatrixText),
			          ValueText(Mat3x2{0, 0, 0, 0, 0, 0}));
			// The order of the arguments shows in the result: scale first leaves 10 in _31, while
			// the swapped product would scale the offset to 20.
			EXPECT_EQ(RunScript(U"Mat3x2 main() { Mat3x2 m; m.setProduct(Mat3x2::Scale(2), Mat3x2::Translate(10, 0)); return m; }",
			                    U"Mat3x2", MatrixText),
			          ValueText(Mat3x2::Scale(2) * Mat3x2::Translate(10, 0)));
			// Writes two fields by name and expects the other four to keep their identity values,
			// so a property registered at a wrong offset shows up as a change in the wrong place.
			EXPECT_EQ(RunScript(U"Mat3x2 main() { Mat3x2 m = Mat3x2::Identity(); m._31 = 7; m._12 = 0.5f; return m; }", U"Mat3x2",
			                    MatrixText),
			          ValueText(Mat3x2{1, 0.5f, 0, 1, 7, 0}));
		}

		using namespace AngelScript;

		// What each type holds after registration: properties, constructors, methods and namespace functions.
		TEST(Mat3x2Binding, RegisteredMemberCounts)
		{
			// Runs a trivial script through the host before its engine is fetched and inspected.
			// Both ASSERTs end the test here, since the counting below dereferences the engine.
			ASSERT_EQ(Evaluate(U"int32", U"1"), U"1");
			asIScriptEngine* engine = Script::GetEngine();
			ASSERT_NE(engine, nullptr);
			// Returns four counts in fixed order: properties, constructors, methods, and global
			// functions whose namespace has the type's name. Calls such as Mat3x2::Scale are of
			// the last kind, so they are not found through the type itself.
			const auto count = [&](const char* name) {
				const asITypeInfo* type = engine->GetTypeInfoByName(name);
				// Starts at zero, so a type that is not registered yields {0, 0, 0, 0} and fails
				// the comparison instead of dereferencing null.
				std::array<asUINT, 4> result{};
				if (type == nullptr)
				{
					return result;
				}
				result[0] = type->GetPropertyCount();
				for (asUINT i = 0; i < type->GetBehaviourCount(); ++i)
				{
					asEBehaviours behaviour{};
					type->GetBehaviourByIndex(i, &behaviour);
					// Behaviours also cover other kinds, such as destructors and list
					// constructors; only plain constructors are counted.
					result[1] += (behaviour == asBEHAVE_CONSTRUCT) ? 1 : 0;
				}
				result[2] = type->GetMethodCount();
				for (asUINT i = 0; i < engine->GetGlobalFunctionCount(); ++i)
				{
					// Walks the functions of the whole engine and keeps those of this namespace;
					// the std::string makes == compare text and not pointers.
					result[3] += (std::string{engine->GetGlobalFunctionByIndex(i)->GetNamespace()} == name) ? 1 : 0;
				}
				return result;
			};
			// Both with the zero-filling default constructor.
			EXPECT_EQ(count("Mat3x2"), (std::array<asUINT, 4>{6, 3, 17, 11}));
			// Initialising from a list such as {0, 1, 2} is a behaviour of its own kind in
			// AngelScript and so does not enter the 2.
			EXPECT_EQ(count("TriangleIndex"), (std::array<asUINT, 4>{3, 2, 0, 0}));
		}

		TEST(TriangleIndexBinding, ConstructorsAndProperties)
		{
			const auto indexText = [](const void* o) { return ValueText(*static_cast<const TriangleIndex*>(o)); };
			// The first function leaves 7, 8 and 9 in a local, so that a default constructor which
			// skipped a field could expose an old value where 0 is expected.
			EXPECT_EQ(RunScript(U"void dirty() { TriangleIndex q; q.i0 = 7; q.i1 = 8; q.i2 = 9; }\n"
			                    U"TriangleIndex main() { dirty(); TriangleIndex t; return t; }",
			                    U"TriangleIndex", indexText),
			          ValueText(TriangleIndex{0, 0, 0}));
			// Changing t after the copy shows that u has its own storage: i0 stays 1 although t.i0
			// becomes 5. The 65535 is the largest value a 16-bit index holds.
			EXPECT_EQ(RunScript(U"TriangleIndex main() { TriangleIndex t; t.i0 = 1; t.i1 = 65535; t.i2 = 3; "
			                    U"TriangleIndex u(t); t.i0 = 5; return u; }",
			                    U"TriangleIndex", indexText),
			          ValueText(TriangleIndex{1, 65535, 3}));
			// 40000 is above the signed 16-bit maximum of 32767; read as signed it would come back
			// as 40000 - 65536 = -25536. Adding i0, never assigned, also relies on the zero fill.
			EXPECT_EQ(RunBody(U"int32", U"TriangleIndex t; t.i2 = 40000; return t.i2 + t.i0;"), U"40000");
		}

		// Properties, constructors, members and namespace functions in the order they are registered, as scripts declare them.
		TEST(Mat3x2Binding, RegisteredInOrderAsWritten)
		{
			// Adding, removing or reordering a binding means changing these lists, and a changed
			// number of entries also the counts in RegisteredMemberCounts: 6 properties, 3
			// constructors, 17 methods and 11 functions.
			ShapeDeclarations::ExpectDeclarations({
			    .type = "Mat3x2",
			    .properties = {
			        "float _11",
			        "float _12",
			        "float _21",
			        "float _22",
			        "float _31",
			        "float _32",
			    },
			    // The first starts every field at 0 instead of whatever the memory held.
			    .constructors = {
			        "void f()",
			        "void f(const Mat3x2 &in)",
			        "void f(float, float, float, float, float, float)",
			    },
			    .methods = {
			        "bool opEquals(const Mat3x2& in) const",
			        "Mat3x2 translated(Float2) const",
			        "Mat3x2 translated(double, double) const",
			        "Mat3x2 scaled(double, Float2 center = Float2(0, 0)) const",
			        "Mat3x2 scaled(Float2, Float2 center = Float2(0, 0)) const",
			        "Mat3x2 scaled(double, double, Float2 center = Float2(0, 0)) const",
			        "Mat3x2 rotated(double, Float2 center = Float2(0, 0)) const",
			        "Mat3x2 shearedX(double) const",
			        "Mat3x2 shearedY(double) const",
			        "float determinant() const",
			        "Mat3x2 inverse() const",
			        "void setProduct(const Mat3x2& in, const Mat3x2& in)",
			        "Mat3x2 opMul(const Mat3x2& in) const",
			        "Float2 transformPoint(Point) const",
			        "Float2 transformPoint(Float2) const",
			        "Vec2 transformPoint(Vec2) const",
			        "size_t hash() const",
			    },
			    .functions = {
			        "Mat3x2 Identity()",
			        "Mat3x2 Translate(Float2)",
			        "Mat3x2 Translate(double, double)",
			        "Mat3x2 Scale(Float2, Float2 center = Float2(0, 0))",
			        "Mat3x2 Scale(double, Float2 center = Float2(0, 0))",
			        "Mat3x2 Scale(double, double, Float2 center = Float2(0, 0))",
			        "Mat3x2 Rotate(double, Float2 center = Float2(0, 0))",
			        "Mat3x2 ShearX(double)",
			        "Mat3x2 ShearY(double)",
			        "Mat3x2 Screen(double, double)",
			        "Mat3x2 Screen(Float2)",
			    },
			});
		}
	}
}
