// Every hit-test row of Rect and RectF, and the Rect and Vec2 constructors that script loops build their arguments
// with, compared with the same calls in C++. These rows read their arguments straight off the script's stack, so the
// table crosses every argument type they take, and values at the edges of their types.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <string>
#include <fmt/format.h>
#include "DeclarationChecks.hpp"
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "zlv/Bezier2.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Ellipse.hpp"
#include "zlv/Geometry2D.hpp"
#include "zlv/Line.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Triangle.hpp"

namespace zlv::test::RectHitRowsTests
{
	namespace
	{
		using ScriptTestText::Text;

		// The shapes, declared once in each script and built alike here.
		const std::string Shapes =
		    "Point pt(3, 4); Vec2 v(1.0 / 3, 9.5); Line ln(-5, 5, 20, 6); Bezier2 bz(Vec2(-5, -5), Vec2(5, 30), Vec2(30, -5)); "
		    "Rect rc(8, 8, 5, 5); RectF rf(9.5, -1, 0.25, 0.5); Circle ci(12, 5, 2.5); Ellipse el(-1, 5, 2, 3); "
		    "Triangle tr(1, 1, 4, 1, 1, 4); Quad qd(2, 2, 6, 2, 6, 6, 2, 6); RoundRect rr(1, 1, 4, 4, 1); "
		    "Polygon pg = {Vec2(2, 2), Vec2(12, 2), Vec2(12, 6)}; LineString ls = {Vec2(1, 1), Vec2(3, 8)}; ";

		// The C++ twin of the Shapes string. Names and numbers must agree member by member: a
		// value changed on one side only makes the answers differ although the bindings are right.
		struct ShapeSet
		{
			Point pt{3, 4};
			// Written as 1.0 / 3 on both sides so that both compute the same inexact double; 1 / 3
			// in C++ would be an integer 0.
			Vec2 v{1.0 / 3, 9.5};
			Line ln{-5, 5, 20, 6};
			Bezier2 bz{Vec2{-5, -5}, Vec2{5, 30}, Vec2{30, -5}};
			Rect rc{8, 8, 5, 5};
			// Spans y from -1 to -0.5, so it lies wholly above Rect(0, 0, 10, 10) yet inside
			// Rect(-20, -20, 40, 40). One shape thus gives both answers.
			RectF rf{9.5, -1, 0.25, 0.5};
			// Reaches from x = 9.5 to 14.5, across the right edge of a 10 wide rect at the origin:
			// it intersects that rect without being contained.
			Circle ci{12, 5, 2.5};
			Ellipse el{-1, 5, 2, 3};
			Triangle tr{1, 1, 4, 1, 1, 4};
			Quad qd{2, 2, 6, 2, 6, 6, 2, 6};
			RoundRect rr{1, 1, 4, 4, 1};
			Polygon pg{Array<Vec2>{{2, 2}, {12, 2}, {12, 6}}};
			LineString ls{Array<Vec2>{{1, 1}, {3, 8}}};
		};

		// One line per row: "<member>(<shape>) <answer>", in the rows' order.
		template <class R>
		std::string Answers(const R& r)
		{
			// There are 13 intersects rows but 12 contains rows, because neither type declares
			// contains for a Bezier2.
			const ShapeSet s;
			std::string text;
			// fmt writes a bool as true or false, the same words the script's conditional
			// expression produces, so a line reads "intersects(pt) true" on both sides.
			auto add = [&text](const char* row, const bool answer) { text += fmt::format("{} {}\n", row, answer); };
			add("intersects(pt)", r.intersects(s.pt));
			add("intersects(v)", r.intersects(s.v));
			add("intersects(ln)", r.intersects(s.ln));
			add("intersects(bz)", r.intersects(s.bz));
			add("intersects(rc)", r.intersects(s.rc));
			add("intersects(rf)", r.intersects(s.rf));
			add("intersects(ci)", r.intersects(s.ci));
			add("intersects(el)", r.intersects(s.el));
			add("intersects(tr)", r.intersects(s.tr));
			add("intersects(qd)", r.intersects(s.qd));
			add("intersects(rr)", r.intersects(s.rr));
			add("intersects(pg)", r.intersects(s.pg));
			add("intersects(ls)", r.intersects(s.ls));
			add("contains(pt)", r.contains(s.pt));
			add("contains(v)", r.contains(s.v));
			add("contains(ln)", r.contains(s.ln));
			add("contains(rc)", r.contains(s.rc));
			add("contains(rf)", r.contains(s.rf));
			add("contains(ci)", r.contains(s.ci));
			add("contains(el)", r.contains(s.el));
			add("contains(tr)", r.contains(s.tr));
			add("contains(qd)", r.contains(s.qd));
			add("contains(rr)", r.contains(s.rr));
			add("contains(pg)", r.contains(s.pg));
			add("contains(ls)", r.contains(s.ls));
			return text;
		}

		std::string ScriptAnswers(const std::string& rect)
		{
			// The order has to follow the add calls in Answers, since the two texts are compared
			// whole. A new hit test needs a row in both places.
			const char* rows[] = {"intersects(pt)", "intersects(v)",  "intersects(ln)", "intersects(bz)", "intersects(rc)",
			                      "intersects(rf)", "intersects(ci)", "intersects(el)", "intersects(tr)", "intersects(qd)",
			                      "intersects(rr)", "intersects(pg)", "intersects(ls)", "contains(pt)",   "contains(v)",
			                      "contains(ln)",   "contains(rc)",   "contains(rf)",   "contains(ci)",   "contains(el)",
			                      "contains(tr)",   "contains(qd)",   "contains(rr)",   "contains(pg)",   "contains(ls)"};
			// r is const, so a hit test that was registered without const would fail to compile
			// here.
			std::string body = Shapes + "const auto r = " + rect + "; String s; ";
			for (const char* row : rows)
			{
				// The row is used twice, as the label in quotes and as the call on r. The doubled
				// backslash leaves \n as an escape for the script compiler; a real line break
				// would end up inside the script's string literal.
				body += fmt::format("s += \"{} \" + (r.{} ? \"true\" : \"false\") + \"\\n\"; ", row, row);
			}
			// The script returns a String, which is converted to UTF-8 to match the std::string
			// built by Answers.
			return TextCodec::ToUTF8(RunBody(U"String", Text(body + "return s;")));
		}
	}

	// The expected answers come from the C++ members, so this tests that arguments and results
	// cross the script boundary intact, not that the geometry is right.
	TEST(RectHitRows, EveryHitTestAnswersAsTheEngine)
	{
		// Each pair gives one rect twice, as script source and as a C++ value, and the two must be
		// kept equal. The last has no area; the one before it spans -20 to 20, so the line's end
		// at x = 20 falls exactly on its right edge.
		const std::pair<const char*, Rect> rects[] = {
		    {"Rect(0, 0, 10, 10)", Rect{0, 0, 10, 10}},
		    {"Rect(2, 1, 3, 7)", Rect{2, 1, 3, 7}},
		    {"Rect(-20, -20, 40, 40)", Rect{-20, -20, 40, 40}},
		    {"Rect(5, 5, 0, 0)", Rect{5, 5, 0, 0}},
		};
		for (const auto& [script, rect] : rects)
		{
			EXPECT_EQ(ScriptAnswers(script), Answers(rect)) << script;
		}
		// Adds fractional bounds and, in the last pair, a negative width, for which the script
		// must simply give whatever the C++ call gives.
		const std::pair<const char*, RectF> rectFs[] = {
		    {"RectF(0, 0, 10, 10)", RectF{0, 0, 10, 10}},
		    {"RectF(1.0 / 3, 0.5, 9.25, 5.5)", RectF{1.0 / 3, 0.5, 9.25, 5.5}},
		    {"RectF(-20, -20, 40, 40)", RectF{-20, -20, 40, 40}},
		    {"RectF(2, 2, -1, 3)", RectF{2, 2, -1, 3}},
		};
		for (const auto& [script, rect] : rectFs)
		{
			EXPECT_EQ(ScriptAnswers(script), Answers(rect)) << script;
		}
	}

	TEST(RectHitRows, ConstructorArgumentsArriveWhole)
	{
		// The minimum is written as -2147483647 - 1 in the scripts, because 2147483648 does not
		// fit an int32 and the minus sign is an operator applied after the literal is read.
		constexpr int32 Min = std::numeric_limits<int32>::min();
		constexpr int32 Max = std::numeric_limits<int32>::max();
		// Four distinct values each, so that a value read from its neighbour's place shows.
		const std::string rects[] = {
		    "1, -2, 3, -4",
		    fmt::format("{} - 1, {}, 0, -1", Min + 1, Max),
		    "-1, 7, 1, 0",
		};
		for (const std::string& values : rects)
		{
			// The values pass through an array, so each field can be compared with the very
			// element its argument came from.
			const std::string body = "const Array<int32> v = {" + values +
			                         "}; Rect r(v[0], v[1], v[2], v[3]); "
			                         "return r.x == v[0] && r.y == v[1] && r.w == v[2] && r.h == v[3];";
			EXPECT_EQ(RunBody(U"bool", Text(body)), U"true") << values;
		}
		// Here the arguments stand directly in the call instead of coming from an array, first at
		// the lowest value and then, in the last parameter, at the highest.
		EXPECT_EQ(Evaluate(U"int32", Text(fmt::format("Rect({} - 1, 2, 3, 4).x", Min + 1))), ScriptText(int64{Min}));
		EXPECT_EQ(Evaluate(U"int32", Text(fmt::format("Rect(1, 2, 3, {}).h", Max))), ScriptText(int64{Max}));

		// Both doubles whole and in order, also -0, the infinities and the extremes.
		const char* vectors[] = {
		    "1.0 / 3, -2.0 / 7",
		    "-0.0 * 1, 5",
		    "1e308 * 10, -1e308 * 10",
		    "4.9e-324 * 1, 1.7976931348623157e308 * 1",
		};
		// 1e308 * 10 overflows to infinity and 4.9e-324 is the smallest positive double. NaN can't
		// be in this list, as it never equals itself and the script would return false for a
		// correct copy.
		for (const char* values : vectors)
		{
			// In fmt, doubled braces print one brace, so the triple braces give {1.0 / 3, -2.0 /
			// 7}, an array initialiser.
			const std::string body = fmt::format("const Array<double> v = {{{}}}; Vec2 w(v[0], v[1]); "
			                                     "return w.x == v[0] && w.y == v[1];",
			                                     values);
			EXPECT_EQ(RunBody(U"bool", Text(body)), U"true") << values;
		}
		EXPECT_EQ(Evaluate(U"double", U"Vec2(1.0 / 3, -2.0 / 7).x"), ScriptText(1.0 / 3));
		EXPECT_EQ(Evaluate(U"double", U"Vec2(1.0 / 3, -2.0 / 7).y"), ScriptText(-2.0 / 7));
		// The == in the loop treats -0 and 0 as equal, so the -0 case is looked at again through
		// its text.
		EXPECT_EQ(Evaluate(U"double", U"Vec2(5, -0.0 * 1).y"), ScriptText(-0.0));
		// Float2 takes 4-byte values where Vec2 takes 8-byte ones, so the second argument lies at
		// a different distance from the first.
		EXPECT_EQ(Evaluate(U"float", U"Float2(1.0f / 3, -2.5f).x"), ScriptText(1.0f / 3));
		EXPECT_EQ(Evaluate(U"float", U"Float2(1.0f / 3, -2.5f).y"), ScriptText(-2.5f));
	}

	// Called from C++ through a context, as the host calls script functions: the same answers.
	TEST(RectHitRows, RowsCalledFromCppAnswerAlike)
	{
		using namespace DeclarationChecks;
		Rect rect{0, 0, 10, 10};
		// Begins at 9, one unit inside the right and bottom edges of rect, so the two overlap.
		const Rect other{9, 9, 4, 4};
		// A const reference parameter is passed as an address. SetArgAddress takes a non-const
		// pointer, hence the const_cast, and other must outlive the call.
		EXPECT_EQ(CallMember<bool>("Rect", "bool intersects(const Rect& in) const", &rect,
		                           [&](AngelScript::asIScriptContext* c) { c->SetArgAddress(0, const_cast<Rect*>(&other)); }),
		          true);
		RectF rectF{0, 0, 10, 10};
		// Lies exactly on the right edge, x = 0 + 10, which does not count as inside.
		Vec2 edge{10, 5};
		EXPECT_EQ(CallMember<bool>("RectF", "bool contains(const Vec2& in) const", &rectF,
		                           [&](AngelScript::asIScriptContext* c) { c->SetArgAddress(0, &edge); }),
		          false);
	}
}
