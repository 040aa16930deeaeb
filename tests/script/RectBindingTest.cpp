// Rect and RectF in scripts: expressions through the host against the same computation in C++, the declarations as
// registered, and values returned by value through the native calling convention.
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>
#include "ScriptTestHost.hpp"
#include "script/bindings/BindRectCommon.hpp"
#include "script/bindings/Bindings.hpp"
#include "script/script/CScript.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Rect.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::RectBindingTests
{
	namespace
	{
		using namespace AngelScript;

		// Runs Rect and RectF expressions in scripts and compares their results, as text, with
		// values written out or computed in C++. A table of cases goes to ExpectCases, which has
		// RunCase pick the C++ type matching the script type; EvaluateAs copies the returned
		// object into that type and Text lists its fields. Scalars and script exceptions come back
		// as text from RunScript directly. Other tests check that declared rectangles start at
		// zero and compare C++ results without a script.
		template <class Scalar>
		String FieldText(const Scalar value)
		{
			if constexpr (std::is_floating_point_v<Scalar>)
			{
				return ScriptText(value);
			}
			else
			{
				return ScriptText(static_cast<int64>(value));
			}
		}

		// "(a, b, ...)": the fields of a value made only of `Scalar`s, in field order.
		template <class T, class Scalar>
		String FieldsText(const T& value)
		{
			// A Rect of four int32 gives 16 / 4 = 4, and a Quad of eight doubles gives 8. The
			// count is right only if T has no padding and no field of another type.
			constexpr size_t Count = sizeof(T) / sizeof(Scalar);
			Scalar fields[Count];
			// Copies sizeof(T) bytes, which fits the array exactly only when that size is a
			// multiple of the scalar's.
			std::memcpy(fields, &value, sizeof(T));
			String text = U"(";
			for (size_t i = 0; i < Count; ++i)
			{
				text += (i == 0 ? U"" : U", ") + FieldText(fields[i]);
			}
			return text + U")";
		}

		// The scalar named here must be the actual field type; with another of a different size
		// the count and the values would both come out wrong. These overloads stand above
		// EvaluateAs so that its call to Text can find them.
		String Text(const Rect& r) { return FieldsText<Rect, int32>(r); }
		String Text(const RectF& r) { return FieldsText<RectF, double>(r); }
		String Text(const Point& p) { return FieldsText<Point, int32>(p); }
		String Text(const Vec2& v) { return FieldsText<Vec2, double>(v); }
		String Text(const Quad& q) { return FieldsText<Quad, double>(q); }

		// T has to be the C++ counterpart of the script type called `type`, as nothing here checks
		// the two against each other.
		template <class T>
		String EvaluateAs(const std::string& type, const std::string& expression)
		{
			const std::string code = type + " main() { return " + expression + "; }";
			return RunScript(TextCodec::FromUTF8(code), TextCodec::FromUTF8(type), [](const void* object) {
				T value;
				// The object is reached only through an untyped pointer, so its bytes are copied
				// into a real T and formatted before the callback returns.
				std::memcpy(static_cast<void*>(&value), object, sizeof(T));
				return Text(value);
			});
		}

		struct Case
		{
			const char* type; // "Rect", "RectF", "Point", "Vec2", "Quad" or a scalar type
			const char* expression;
			// Text as RunScript gives it, so a case that should raise holds the "exception: ..."
			// line instead of a value.
			String expected;
		};

		String RunCase(const Case& c)
		{
			const std::string type = c.type;
			if (type == "Rect")
			{
				return EvaluateAs<Rect>(type, c.expression);
			}
			if (type == "RectF")
			{
				return EvaluateAs<RectF>(type, c.expression);
			}
			if (type == "Point")
			{
				return EvaluateAs<Point>(type, c.expression);
			}
			if (type == "Vec2")
			{
				return EvaluateAs<Vec2>(type, c.expression);
			}
			if (type == "Quad")
			{
				return EvaluateAs<Quad>(type, c.expression);
			}
			// Scalars end here, and so do the Line and Triangle cases: they have no formatter, but
			// those in the tables raise before returning a value.
			return RunScript(TextCodec::FromUTF8(type + " main() { return " + c.expression + "; }"));
		}

		void ExpectCases(const std::vector<Case>& cases)
		{
			for (const Case& c : cases)
			{
				// Comparing in UTF-8 lets a failure print both sides as readable text.
				EXPECT_EQ(TextCodec::ToUTF8(RunCase(c)), TextCodec::ToUTF8(c.expected)) << c.expression;
			}
		}

		constexpr int32 Max = std::numeric_limits<int32>::max();
		constexpr int32 Min = std::numeric_limits<int32>::min();
	}

	TEST(RectBinding, ExpressionsMatchTheEngine)
	{
		const Rect square{0, 0, 10, 10};
		// Right and bottom edges lie outside, so (10, 5) is not contained and rectangles that only
		// touch do not intersect, yet their overlap keeps its position with width 0; when apart it
		// is all zeros. Half sizes are cut toward zero: centring width 5 on 10 gives x = 10 - 2 =
		// 8, and width -5 gives 10 + 2 = 12. A fractional centre is cut first, so -10.5 with width
		// 5 gives -10 - 2 = -12.
		ExpectCases({
		    {"bool", "Rect(0, 0, 10, 10).contains(Point(10, 5))", ScriptText(false)},
		    {"bool", "Rect(0, 0, 10, 10).contains(Point(9, 9))", ScriptText(true)},
		    {"bool", "Rect(0, 0, 10, 10).contains(Vec2(9.5, 9.5))", ScriptText(true)},
		    {"bool", "Rect(0, 0, 10, 10).contains(Vec2(10, 5))", ScriptText(false)},
		    {"bool", "Rect(0, 0, 10, 10).intersects(Rect(10, 0, 5, 5))", ScriptText(false)},
		    {"bool", "Rect(0, 0, 10, 10).intersects(RectF(9.5, 0, 5, 5))", ScriptText(true)},
		    {"bool", "Rect(0, 0, 10, 10).contains(Rect(0, 0, 10, 10))", ScriptText(true)},
		    {"Rect", "Rect(0, 0, 10, 10).getOverlap(Rect(10, 0, 5, 5))", Text(Rect{10, 0, 0, 5})},
		    {"Rect", "Rect(0, 0, 10, 10).getOverlap(Rect(11, 0, 5, 5))", Text(Rect{0, 0, 0, 0})},
		    {"RectF", "Rect(0, 0, 10, 10).getOverlap(RectF(5, 5, 10, 10))", Text(RectF{5, 5, 5, 5})},
		    {"Rect", "Rect(5, 5).setCenter(10, 10)", Text(Rect{8, 8, 5, 5})},
		    {"Rect", "Rect(-5, 5).setCenter(10, 10)", Text(Rect{12, 8, -5, 5})},
		    {"Rect", "Rect(Arg::center(-10.5, 0), 5)", Text(Rect{-12, -2, 5, 5})},
		    {"Rect", "Rect(Arg::center(10.5, 20.25), 5, 3)", Text(Rect{8, 19, 5, 3})},
		    {"Rect", "Rect(Arg::center(10, 20), Point(4, 6))", Text(Rect{8, 17, 4, 6})},
		    {"RectF", "Rect(0, 0, 10, 10).lerp(Rect(10, 10, 20, 20), 0.5)", Text(RectF{5, 5, 15, 15})},
		    {"Rect", "Rect(0, 0, 10, 10).stretched(1, 2, 3, 4)", Text(square.stretched(1, 2, 3, 4))},
		    {"Rect", "Rect::FromPoints(Point(5, 1), Point(1, 5))", Text(Rect{1, 1, 4, 4})},
		    {"Rect", "Rect::Empty()", Text(Rect{})},
		    {"int32", "Rect(0, 0, -3, 5).area()", ScriptText(int64{-15})},
		    {"bool", "Rect(0, 0, -3, 5).isEmpty()", ScriptText(false)},
		    {"bool", "Rect(0, 0, 0, 5).hasArea()", ScriptText(false)},
		    {"bool", "Rect(0, 0, 0, 5) ? true : false", ScriptText(false)},
		    {"double", "Rect(0, 0, 5, 5).centerX()", ScriptText(2.5)},
		    {"Point", "Rect(1, 2, 10, 20).point(2)", Text(Point{11, 22})},
		    {"Point", "Rect(1, 2, 10, 20).pos", Text(Point{1, 2})},
		    {"Point", "Rect(1, 2, 10, 20).size", Text(Point{10, 20})},
		    {"Vec2", "Rect(1, 2, 10, 20).center()", Text(Vec2{6, 12})},
		    {"Rect", "Rect(1, 2, 3, 4).set(Point(5, 6), 7)", Text(Rect{5, 6, 7, 7})},
		    {"Rect", "Rect(1, 2, 3, 4).set(5, 6, Point(7, 8))", Text(Rect{5, 6, 7, 8})},
		    {"bool", "Rect(1, 2, 3, 4) == Rect(1, 2, 3, 4)", ScriptText(true)},
		    {"bool", "Rect(1, 2, 3, 4) == Rect(1, 2, 3, 5)", ScriptText(false)},
		    {"RectF", "Rect(0, 0, 10, 10).scaled(2)", Text(RectF{-5, -5, 20, 20})},
		    {"Quad", "Rect(0, 0, 10, 10).shearedX(2)", Text(Quad{2, 0, 12, 0, 8, 10, -2, 10})},
		    {"Quad", "Rect(0, 0, 10, 10).shearedY(2)", Text(Quad{0, -2, 10, 2, 10, 12, 0, 8})},
		    {"size_t", "Rect(1, 2, 3, 4).hash()", ScriptText(Rect{1, 2, 3, 4}.hash())},
		});
	}

	// Sums past the int32 range wrap (the process survives, the sanitizers stay quiet) and centres beyond it
	// saturate, as in C++.
	// A declared Rect or RectF starts as (0, 0, 0, 0) even where the script's stack held another value before: in the
	// same function after a block, and in a function called after one that filled the same frame.
	TEST(RectBinding, DeclaredRectanglesStartAtZero)
	{
		for (const std::string type : {"Rect", "RectF"})
		{
			// Leaves nonzero values in two rectangles of its frame, so that a later declaration
			// that failed to clear its memory could show them.
			const std::string fill = type + " Fill() { " + type + " a(999, 999, 7, 1083127808); " + type +
			                         " c(-5, 6, 7, 8); return a; }\n";
			// Declares as many rectangles of the same type as Fill, so its frame can fall on the
			// values Fill left behind.
			const std::string fresh = type + " Fresh() { " + type + " b; " + type + " d; return b == d ? b : d; }\n";
			// The three ways to meet old values: a variable whose block has ended, a call after a
			// call, and a local of main declared after a call.
			const std::string bodies[] = {
			    "{ " + type + " a(999, 999, 7, 1083127808); } " + type + " b; return b;",
			    "Fill(); return Fresh();",
			    "Fill(); " + type + " b; return b;",
			};
			for (const std::string& body : bodies)
			{
				const std::string code = fill + fresh + type + " main() { " + body + " }";
				// The type name and the lambda must change together, since the lambda decides how
				// the returned bytes are read.
				const String result = (type == "Rect")
				                          ? RunScript(TextCodec::FromUTF8(code), U"Rect", [](const void* object) {
					                            Rect value;
					                            std::memcpy(static_cast<void*>(&value), object, sizeof(value));
					                            return Text(value);
				                            })
				                          : RunScript(TextCodec::FromUTF8(code), U"RectF", [](const void* object) {
					                            RectF value;
					                            std::memcpy(static_cast<void*>(&value), object, sizeof(value));
					                            return Text(value);
				                            });
				EXPECT_EQ(TextCodec::ToUTF8(result), TextCodec::ToUTF8(type == "Rect" ? Text(Rect{0, 0, 0, 0}) : Text(RectF{0, 0, 0, 0})))
				    << body;
			}
		}
		// The next script still runs.
		EXPECT_EQ(Evaluate(U"int32", U"Rect(1, 2, 3, 4).area()"), U"12");
	}

	TEST(RectBinding, IntegerEdgesWrapAndCentresSaturate)
	{
		const Rect edge{Max, Max, 1, 1};
		// Most expected values come from the same C++ operations, so these rows show that script
		// and C++ agree. In the 1e300 row the centre is first limited to the int32 range and then
		// half the size, 1, is subtracted with wrapping: x is 2147483646, while y goes from the
		// minimum round to 2147483647. A NaN centre with size 4 gives 0 - 2 = -2.
		ExpectCases({
		    {"Rect", "Rect(2147483647, 0, 1, 1).movedBy(1, 0)", Text(Rect{Max, 0, 1, 1}.movedBy(1, 0))},
		    {"int32", "Rect(2147483647, 2147483647, 1, 1).rightX()", ScriptText(static_cast<int64>(edge.rightX()))},
		    {"Point", "Rect(2147483647, 2147483647, 1, 1).br()", Text(edge.br())},
		    {"int32", "Rect(0, 0, 65536, 65536).area()", ScriptText(static_cast<int64>(Rect{0, 0, 65536, 65536}.area()))},
		    {"Rect", "Rect(-2147483648, 0, 1, 1).stretched(1)", Text(Rect{Min, 0, 1, 1}.stretched(1))},
		    {"Rect", "Rect(Arg::center(1e300, -1e300), 2)",
		     Text(Rect{zlv::detail::WrapSub(Max, 1), zlv::detail::WrapSub(Min, 1), 2, 2})},
		    // A centre that is not a number counts as 0.
		    {"Rect", "Rect(Arg::center(Math::NaN, Math::NaN), 4)", Text(Rect{-2, -2, 4, 4})},
		    {"Rect", "Rect(Arg::center(Vec2(Math::NaN, 7)), 4, 2)", Text(Rect{-2, 6, 4, 2})},
		});
		// Pins the wrapped result to a fixed number, which comparing script with C++ alone would
		// not do. The extra parentheses keep the commas inside the braces from splitting the
		// macro's arguments.
		EXPECT_EQ((Rect{Max, 0, 1, 1}.movedBy(1, 0).x), Min);

		const double nan = std::numeric_limits<double>::quiet_NaN();
		// Calls the binding's function directly, so the NaN rule is also checked without a script
		// in between.
		EXPECT_EQ((ScriptBinding::CentredRect(ScriptBinding::Arg::center_Vec2{Vec2{nan, nan}}, 4, 4)), (Rect{-2, -2, 4, 4}));
	}

	TEST(RectBinding, RectFExpressionsMatchTheEngine)
	{
		const RectF square{0, 0, 10, 10};
		// Unlike Rect, halves are kept: centre 10.5 with width 5 gives x = 8. Shrinking past zero
		// leaves a negative size, as 10 - 2 * 6 = -2 shows. asRect cuts each field toward zero, so
		// -1.5 becomes -1, limits 1e300 to the int32 maximum and turns NaN into 0. The two zeros
		// compare equal, so rectangles differing only in -0.0 must share a hash.
		ExpectCases({
		    {"RectF", "RectF(Arg::center(10.5, 20.25), 4)", Text(RectF{8.5, 18.25, 4, 4})},
		    {"RectF", "RectF(Arg::center(10.5, 20.25), 5, 3)", Text(RectF{8, 18.75, 5, 3})},
		    {"RectF", "RectF(Arg::center(0.5, 0.5), Point(1, 2))", Text(RectF{0, -0.5, 1, 2})},
		    {"RectF", "RectF(Rect(1, 2, 3, 4))", Text(RectF{1, 2, 3, 4})},
		    {"bool", "RectF(0, 0, 10, 10).contains(Vec2(0, 0))", ScriptText(true)},
		    {"bool", "RectF(0, 0, 10, 10).contains(Vec2(10, 5))", ScriptText(false)},
		    {"bool", "RectF(0, 0, 10, 10).contains(Point(5, 10))", ScriptText(false)},
		    {"bool", "RectF(0, 0, 10, 10).intersects(RectF(10, 0, 5, 5))", ScriptText(false)},
		    {"RectF", "RectF(0, 0, 10, 10).getOverlap(RectF(10, 0, 5, 5))", Text(RectF{10, 0, 0, 5})},
		    {"RectF", "RectF(0, 0, 10, 10).getOverlap(RectF(11, 0, 5, 5))", Text(RectF{})},
		    {"RectF", "RectF(0, 0, 10, 10).stretched(1, 2, 3, 4)", Text(RectF{-4, -1, 16, 14})},
		    {"RectF", "RectF(0, 0, 10, 10).stretched(-6)", Text(RectF{6, 6, -2, -2})},
		    {"RectF", "RectF(0, 0, 10, 10).scaled(2)", Text(RectF{-5, -5, 20, 20})},
		    {"RectF", "RectF(1, 1, 2, 2).scaledAt(Vec2(0, 0), 2)", Text(RectF{2, 2, 4, 4})},
		    {"Quad", "RectF(0, 0, 10, 10).shearedX(2)", Text(Quad{2, 0, 12, 0, 8, 10, -2, 10})},
		    {"Quad", "RectF(0, 0, 10, 10).shearedY(2)", Text(Quad{0, -2, 10, 2, 10, 12, 0, 8})},
		    // The script's shear and the engine's are one parallelogram.
		    {"Quad", "RectF(3, -4, 10, 6).shearedY(1.5)", Text(RectF{3, -4, 10, 6}.shearedY(1.5))},
		    {"Quad", "RectF(3, -4, 10, 6).shearedY(-7)", Text(RectF{3, -4, 10, 6}.shearedY(-7))},
		    {"Quad", "Rect(3, -4, 10, 6).shearedY(2)", Text(Rect{3, -4, 10, 6}.shearedY(2))},
		    {"Rect", "RectF(1.5, -1.5, 2.5, 2.5).asRect()", Text(Rect{1, -1, 2, 2})},
		    {"Rect", "RectF(1e300, -1e300, 2.5, 2.5).asRect()", Text(Rect{Max, Min, 2, 2})},
		    {"Rect", "RectF(Math::NaN, 3, 2.5, Math::NaN).asRect()", Text(Rect{0, 3, 2, 0})},
		    {"RectF", "RectF::FromPoints(Vec2(5, 1), Vec2(1, 5))", Text(RectF{1, 1, 4, 4})},
		    {"double", "RectF(0, 0, -3, 5).area()", ScriptText(-15.0)},
		    {"double", "RectF(0, 0, -3, 5).perimeter()", ScriptText(4.0)},
		    {"Vec2", "RectF(1, 2, 10, 20).point(3)", Text(Vec2{1, 22})},
		    {"RectF", "RectF(1, 2, 3, 4).set(Rect(5, 6, 7, 8))", Text(RectF{5, 6, 7, 8})},
		    {"RectF", "RectF(0, 0, 10, 10).lerp(RectF(10, 10, 20, 20), 0.25)", Text(square.lerp(RectF{10, 10, 20, 20}, 0.25))},
		    {"bool", "RectF(-0.0, 0, 1, 1).hash() == RectF(0, 0, 1, 1).hash()", ScriptText(true)},
		    {"size_t", "RectF(1, 2, 3, 4).hash()", ScriptText(RectF{1, 2, 3, 4}.hash())},
		});
	}

	TEST(RectBinding, BadIndexesRaiseTheEngineTexts)
	{
		// Valid indexes are 0 to 3 for points and sides and 0 to 1 for triangles, so these rows
		// use the first index past the end, and -1 for below the start.
		ExpectCases({
		    {"Point", "Rect(0, 0, 10, 10).point(4)", U"exception: Rect::point() index out of range"},
		    {"Line", "Rect(0, 0, 10, 10).side(4)", U"exception: Rect::side() index out of range"},
		    {"Triangle", "Rect(0, 0, 10, 10).triangle(2)", U"exception: Rect::triangle() index out of range"},
		    {"Point", "Rect(0, 0, 10, 10).point(-1)", U"exception: Rect::point() index out of range"},
		    {"Vec2", "RectF(0, 0, 10, 10).point(4)", U"exception: RectF::point() index out of range"},
		    {"Line", "RectF(0, 0, 10, 10).side(4)", U"exception: RectF::side() index out of range"},
		    {"Triangle", "RectF(0, 0, 10, 10).triangle(2)", U"exception: RectF::triangle() index out of range"},
		});
	}

	// Rect::intersects(Circle) and Circle::intersects(Rect) give one answer for every pair.
	TEST(RectBinding, RectAndCircleAgreeOnIntersection)
	{
		const Rect square{0, 0, 10, 10};
		// The outcome depends on the nearest point of the square. From (13, 13) it is the corner
		// (10, 10), at sqrt(18), about 4.243: radius 4.25 reaches it and 4.2 does not. From (15,
		// 5) the distance is exactly 5, so touching counts here, unlike between two rectangles.
		const Circle circles[] = {{13, 13, 4.25}, {13, 13, 4.2}, {15, 5, 5}, {15.1, 5, 5}, {5, 5, 1}, {-3, -3, 4.25}};
		// Matched to circles by position, so an entry added to one array needs its partner in the
		// other; the loop takes its length from circles.
		const bool expected[] = {true, false, true, false, true, true};
		for (size_t i = 0; i < std::size(circles); ++i)
		{
			// Both call directions and both rectangle types are tried, as a shared boundary case
			// is where separate implementations could part.
			EXPECT_EQ(square.intersects(circles[i]), expected[i]) << i;
			EXPECT_EQ(circles[i].intersects(square), expected[i]) << i;
			EXPECT_EQ(RectF{square}.intersects(circles[i]), expected[i]) << i;
			EXPECT_EQ(circles[i].intersects(RectF{square}), expected[i]) << i;
		}
	}
}
