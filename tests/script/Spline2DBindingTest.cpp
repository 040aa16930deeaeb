// Spline2D in scripts: construction (open, ring, tension limits), copies, clearing and the per-segment queries,
// each compared with the same computation in C++; a segment index at or past size() is a script exception.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "PointListText.hpp"
#include "ShapeDeclarations.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/Spline2D.hpp"

namespace zlv::test::Spline2DBindingTests
{
	namespace
	{
		// Five points make four segments when open and five when closed to a ring; the index
		// limits in the tests below follow from these counts.
		const Array<Vec2> Five{{0, 0}, {10, 5}, {20, 0}, {30, 5}, {40, 0}};

		// Script helpers giving the same points as Five, as an array and as a LineString. Keep the
		// numbers equal to Five, since expected values are computed from that.
		const std::string Prelude =
		    "Array<Vec2>@ five() { Array<Vec2> a = {Vec2(0, 0), Vec2(10, 5), Vec2(20, 0), Vec2(30, 5), Vec2(40, 0)}; "
		    "return a; } "
		    "LineString fiveLine() { LineString s(five()); return s; } ";

		// Gives the resulting spline as text, to be compared with ListText of a C++ spline. The
		// body may be one expression or statements with their own return.
		String RunSpline(const std::string& body)
		{
			return RunValue<Spline2D>("Spline2D", body, Prelude);
		}

		// The counterpart for scalar results. When the script stops with an exception, the text
		// describes that exception instead, which the index tests rely on.
		String RunOf(const std::string& type, const std::string& body)
		{
			return RunScalar(type, body, Prelude);
		}

		TEST(Spline2DBinding, ConstructionRingsAndTension)
		{
			// The C++ ring is the yardstick for many rows, so its segment count and that of the
			// open spline are asserted first. Without this, a wrong C++ spline and an equally
			// wrong script one would still match.
			const Spline2D ring{Five, CloseRing::Yes};
			ASSERT_EQ(ring.size(), 5u);
			ASSERT_EQ(Spline2D(Five).size(), 4u);
			// Rows built from fiveLine() expect the spline built from the array, so both sources
			// must give the same result. The copy rows clear the source before returning the copy:
			// a copy that shared its segments with the source would come back empty.
			const std::pair<std::string, Spline2D> cases[] = {
			    {"Spline2D s; return s;", Spline2D{}},
			    {"Spline2D(five())", Spline2D{Five}},
			    {"Spline2D(fiveLine())", Spline2D{Five}},
			    {"Spline2D(five(), true)", ring},
			    {"Spline2D(fiveLine(), true)", ring},
			    {"Spline2D(five(), false, 1.0 / 2)", Spline2D{Five, CloseRing::No, 0.5}},
			    {"Spline2D(fiveLine(), 1.0 / 4)", Spline2D{Five, 0.25}},
			    // Tension is limited to -1 ... 1.
			    {"Spline2D(five(), 3.0)", Spline2D{Five, 1.0}},
			    {"Spline2D(five(), true, -7.0)", Spline2D{Five, CloseRing::Yes, -1.0}},
			    // Fewer than two points give the empty spline; two points make a ring of two.
			    {"Array<Vec2> a = {Vec2(1, 1)}; return Spline2D(a, true);", Spline2D{}},
			    {"Array<Vec2> a; return Spline2D(a);", Spline2D{}},
			    {"Array<Vec2> a = {Vec2(1, 1), Vec2(5, 2)}; return Spline2D(a, true);",
			     Spline2D{Array<Vec2>{{1, 1}, {5, 2}}, CloseRing::Yes}},
			    {"Spline2D a(five(), true); Spline2D b(a); a.clear(); return b;", ring},
			    {"Spline2D a(five(), true); Spline2D b; b = a; a.clear(); return b;", ring},
			    {"Spline2D a(five(), true); Spline2D b; b.swap(a); return b;", ring},
			    {"Spline2D a(five(), true); a.clear(); return a;", Spline2D{}},
			};
			for (const auto& [body, expected] : cases)
			{
				EXPECT_EQ(RunSpline(body), ListText(expected)) << body;
			}
			// Packs three answers into one number, so a single run checks them together. The open
			// spline gives 4 * 100 = 400 and the ring 5 * 100 + 1 = 501. After clear() the result
			// is 10, meaning empty and no longer a ring; a single point with closeRing true also
			// gives 10.
			const std::pair<std::string, int64> flags[] = {
			    // size * 100 + isEmpty * 10 + isRing, then the implicit conversion.
			    {"Spline2D s(five()); return int(s.size()) * 100 + (s.isEmpty() ? 10 : 0) + (s.isRing() ? 1 : 0);", 400},
			    {"Spline2D s(five(), true); return int(s.size()) * 100 + (s.isEmpty() ? 10 : 0) + (s.isRing() ? 1 : 0);", 501},
			    {"Spline2D s(five(), true); s.clear(); return int(s.size()) * 100 + (s.isEmpty() ? 10 : 0) + (s.isRing() ? 1 : 0);",
			     10},
			    {"Array<Vec2> a = {Vec2(1, 1)}; Spline2D s(a, true); return (s.isEmpty() ? 10 : 0) + (s.isRing() ? 1 : 0);", 10},
			    {"Spline2D s; if (s) { return 1; } return 0;", 0},
			    {"Spline2D s(five()); if (s) { return 1; } return 0;", 1},
			};
			for (const auto& [body, expected] : flags)
			{
				EXPECT_EQ(RunOf("int32", body), ScriptText(expected)) << body;
			}
		}

		TEST(Spline2DBinding, SegmentQueriesAsTheEngine)
		{
			// Segment 4 joins the last point back to the first and exists only in the ring. The
			// open spline ends at segment 3, so rows that use index 4 need the ring.
			const Spline2D ring{Five, CloseRing::Yes};
			const Spline2D open{Five};
			const std::pair<std::string, double> cases[] = {
			    {"Spline2D(five(), true).position(0, 1.0 / 4).x", ring.position(0, 0.25).x},
			    {"Spline2D(five(), true).position(4, 1.0 / 2).y", ring.position(4, 0.5).y},
			    {"Spline2D(five()).velocity(3, 1.0 / 2).y", open.velocity(3, 0.5).y},
			    {"Spline2D(five()).boundingRect(1, 1.0 / 2).y", open.secondDerivative(1, 0.5).y},
			    {"Spline2D(five()).curvature(2, 1.0 / 8)", open.curvature(2, 0.125)},
			    {"Spline2D(five()).length(0)", open.length(0)},
			    {"Spline2D(five()).length(0, 1.0 / 4, 3.0 / 4, 1.0 / 1000)", open.length(0, 0.25, 0.75, 0.001)},
			    {"Spline2D(five()).boundingRect(2).h", open.boundingRect(2).h},
			    {"Spline2D(five(), true).fastBoundingRect(4).w", ring.fastBoundingRect(4).w},
			    // A copy answers as its source.
			    {"Spline2D a(five(), true); Spline2D b = a; return b.velocity(4, 1.0 / 3).x;", ring.velocity(4, 1.0 / 3).x},
			};
			for (const auto& [body, expected] : cases)
			{
				EXPECT_EQ(RunOf("double", body), ScriptText(expected)) << body;
			}
			// Compares whole lists of points, not one sampled field. The quality 3 differs from
			// the default 24, so an argument lost on the way would show up as a different number
			// of points.
			EXPECT_EQ(RunValue<LineString>("LineString", "Spline2D(five(), true).asLineString(3)", Prelude),
			          ListText(ring.asLineString(3)));
			// Distance, quality and buffer quality are three different numbers, so swapped
			// arguments would not go unnoticed.
			EXPECT_EQ(RunValue<Polygon>("Polygon", "Spline2D(five()).calculateRoundBuffer(2, 4, 6)", Prelude),
			          ListText(open.calculateRoundBuffer(2, 4, 6)));
		}

		// Index 4 equals size() for the open spline, making it the first one out of range. A
		// default-made or cleared spline has no segments, so even index 0 has to raise the
		// exception.
		TEST(Spline2DBinding, SegmentIndexesPastTheEndAreScriptExceptions)
		{
			const std::pair<const char*, const char*> cases[] = {
			    {"Spline2D(five()).position(4, 0).x", "Spline2D::position() index out of range"},
			    {"Spline2D(five()).velocity(4, 0).x", "Spline2D::velocity() index out of range"},
			    {"Spline2D(five()).boundingRect(4, 0).x", "Spline2D::boundingRect() index out of range"},
			    {"Spline2D(five()).boundingRect(4).x", "Spline2D::boundingRect() index out of range"},
			    {"Spline2D(five()).fastBoundingRect(9).x", "Spline2D::fastBoundingRect() index out of range"},
			    {"Spline2D(five()).curvature(4, 0)", "Spline2D::curvature() index out of range"},
			    {"Spline2D(five()).length(4)", "Spline2D::length() index out of range"},
			    {"Spline2D(five()).length(5, 0, 1)", "Spline2D::length() index out of range"},
			    {"Spline2D s; return s.position(0, 0).x;", "Spline2D::position() index out of range"},
			    {"Spline2D s(five(), true); s.clear(); return s.position(0, 0).x;", "Spline2D::position() index out of range"},
			};
			for (const auto& [body, text] : cases)
			{
				// The message is compared along with the failure, so each method has to report
				// under its own name.
				EXPECT_EQ(RunOf("double", body), ExceptionText(text)) << body;
			}
			// The same draw is run in C++ and its outcome becomes the expected text, so the row
			// fixes no result for this line style but requires both sides to agree.
			EXPECT_EQ(RunOf("int32", "Spline2D(five()).draw(LineStyle::SquareDot, 2, ColorF(1, 1, 1, 1)); return 0;"),
			          OutcomeText([] { Spline2D{Five}.draw(LineStyle::SquareDot, 2, ColorF{1, 1, 1, 1}); }));
			// Goes through the three draw overloads in one chain, which works because each call
			// hands back the spline. Reaching the final return 0 shows that none of them raised an
			// exception.
			EXPECT_EQ(RunOf("int32", "const ColorF c(1, 1, 1, 1); Spline2D(five(), true).draw(c).draw(2, c).draw(LineStyle::RoundCap, 3, c); return 0;"),
			          ScriptText(int64{0}));
		}

		// Calls the registered functions directly and compares raw bytes. Vec2 and RectF differ in
		// size, and a calling convention can return small and large structs in different ways, so
		// both are tried.
		TEST(Spline2DBinding, ValuesReturnedByValueKeepTheirBytes)
		{
			Spline2D ring{Five, CloseRing::Yes};
			// The declaration is used to look the method up, so its types and const must match the
			// registration. This overload is picked by its two parameters.
			const Vec2 position = ShapeDeclarations::CallMember<Vec2>("Spline2D", "Vec2 position(size_t, double) const", &ring,
			                                                          [](AngelScript::asIScriptContext* c) {
				                                                          // Arguments are set by position: 0 is the segment
				                                                          // index, a 64-bit value and hence a QWord, and 1 is
				                                                          // the place within the segment.
				                                                          c->SetArgQWord(0, 2);
				                                                          c->SetArgDouble(1, 0.75);
			                                                          });
			const Vec2 wantPosition = ring.position(2, 0.75);
			// Stricter than comparing with ==, which would treat 0.0 and -0.0 as equal.
			EXPECT_EQ(std::memcmp(&position, &wantPosition, sizeof(Vec2)), 0);
			const RectF rect = ShapeDeclarations::CallMember<RectF>("Spline2D", "RectF boundingRect(size_t) const", &ring,
			                                                        [](AngelScript::asIScriptContext* c) { c->SetArgQWord(0, 1); });
			const RectF wantRect = ring.boundingRect(1);
			EXPECT_EQ(std::memcmp(&rect, &wantRect, sizeof(RectF)), 0);
		}

		// Order matters: moving a registration breaks this test even when every member is still
		// there. Methods added after the listed ones are accepted, because only as many as the
		// list holds are compared.
		TEST(Spline2DBinding, RegisteredInOrderAsWritten)
		{
			// Properties, namespace functions and globals are left out and so stay empty, which
			// means the engine must hold none for this type. The constructors' "void f" is only a
			// placeholder: "void f(const Spline2D& in)" is compared as
			// "Spline2D::Spline2D(constSpline2D&in)", and a trailing explicit is checked
			// separately.
			ShapeDeclarations::ExpectDeclarations({
			    .type = "Spline2D",
			    .constructors = {"void f()", "void f(const Spline2D& in)",
			                     "void f(const Array<Vec2>& in, double tension = 0.0) explicit",
			                     "void f(const LineString& in, double tension = 0.0) explicit",
			                     "void f(const Array<Vec2>& in, bool closeRing, double tension = 0.0) explicit",
			                     "void f(const LineString& in, bool closeRing, double tension = 0.0) explicit"},
			    .methods = {
			        "Spline2D& opAssign(const Spline2D& in)",
			        "size_t size() const",
			        "bool isEmpty() const",
			        "bool opImplConv() const",
			        "bool isRing() const",
			        "void clear()",
			        "RectF fastBoundingRect(size_t) const",
			        "RectF boundingRect(size_t) const",
			        "double length(size_t i, double maxError = 1.0 / 100) const",
			        "double length(size_t i, double t0, double t1, double maxError = 1.0 / 100) const",
			        "Vec2 position(size_t, double) const",
			        "Vec2 velocity(size_t, double) const",
			        "Vec2 boundingRect(size_t, double) const",
			        "double curvature(size_t, double) const",
			        "LineString asLineString(int32 quality = 24) const",
			        "Polygon calculateRoundBuffer(double distance, int32 quality = 24, int32 bufferQuality = 24) const",
			        "const Spline2D& draw(const ColorF& in = Palette::White, int32 quality = 24) const",
			        "const Spline2D& draw(double, const ColorF& in = Palette::White, int32 quality = 24) const",
			        "const Spline2D& draw(const LineStyle& in, double, const ColorF& in = Palette::White, int32 quality = 24) const",
			        "void swap(Spline2D& inout)",
			    },
			});
		}
	}
}
