// LineString in scripts: construction, assignment, element access and the container members, each compared with the
// same computation in C++; the texts of the bounds and emptiness checks; the declarations in registration order.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "PointListText.hpp"
#include "ShapeDeclarations.hpp"
#include "zlv/Bezier2.hpp"
#include "zlv/Circle.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Polygon.hpp"

namespace zlv::test::LineStringBindingTests
{
	namespace
	{
		// Five points of a zigzag.
		const LineString Zigzag{Array<Vec2>{{0, 0}, {10, 5}, {20, 0}, {30, 5}, {40, 0}}};

		// zigzag() builds in script the same five points as Zigzag above. The two lists have to
		// change together, because the tests compare results made from one with results made from
		// the other. Each call returns a new line by value, so a body may clear or edit its copy
		// without touching the next call.
		const std::string Prelude =
		    "LineString zigzag() { LineString s = {Vec2(0, 0), Vec2(10, 5), Vec2(20, 0), Vec2(30, 5), Vec2(40, 0)}; "
		    "return s; } ";

		// The body may be a bare expression, such as zigzag(), or statements that end in a return.
		// The result is text, to be compared with ListText of the line that C++ expects.
		String RunLineString(const std::string& body)
		{
			return RunValue<LineString>("LineString", body, Prelude);
		}

		// The type is the script return type of the body, such as "double" or "bool". A compile
		// error or a script exception also comes back as text in place of the value, and the tests
		// of bad input compare that text.
		String RunOf(const std::string& type, const std::string& body)
		{
			return RunScalar(type, body, Prelude);
		}

		// Expected lines are written as nested braces, so Points({{0, 0}, {10, 5}}) is a line of
		// two points. An expected empty line is written LineString{} instead.
		LineString Points(std::initializer_list<Vec2> points)
		{
			// The points go through Array<Vec2>, and parentheses are used so that the initializer
			// list itself becomes the elements of the array.
			return LineString{Array<Vec2>(points)};
		}

		TEST(LineStringBinding, ConstructionAndAssignment)
		{
			// Three cases change or clear the source after the copy and still expect all five
			// points, so a copy that shared storage with its source would fail. Others assign to a
			// line that already holds five points: one new point must give a line of one, not six,
			// and an empty array must give an empty line. In the swap case b starts with two zero
			// points and must end with the five of a.
			const std::pair<std::string, LineString> cases[] = {
			    {"LineString s; return s;", LineString{}},
			    {"zigzag()", Zigzag},
			    {"LineString(3)", Points({{0, 0}, {0, 0}, {0, 0}})},
			    {"LineString(3, Vec2(1, 2))", Points({{1, 2}, {1, 2}, {1, 2}})},
			    {"Array<Vec2> a = {Vec2(1, 2), Vec2(3, 4)}; return LineString(a);", Points({{1, 2}, {3, 4}})},
			    {"Array<Vec2> a; return LineString(a);", LineString{}},
			    {"LineString a = zigzag(); LineString b(a); a[0] = Vec2(9, 9); return b;", Zigzag},
			    {"LineString a = zigzag(); LineString b; b = a; a.clear(); return b;", Zigzag},
			    {"LineString a = zigzag(); LineString b; b.assign(a); a.clear(); return b;", Zigzag},
			    {"Array<Point> p = {Point(1, 2), Point(-3, 4)}; LineString s; s = p; return s;", Points({{1.0, 2.0}, {-3.0, 4.0}})},
			    {"Array<Point> p = {Point(1, 2), Point(-3, 4)}; LineString s = zigzag(); s.assign(p); return s;",
			     Points({{1.0, 2.0}, {-3.0, 4.0}})},
			    {"Array<Vec2> a = {Vec2(5, 6)}; LineString s = zigzag(); s = a; return s;", Points({{5, 6}})},
			    {"Array<Vec2> a; LineString s = zigzag(); s.assign(a); return s;", LineString{}},
			    {"LineString a = zigzag(); LineString b(2); b.swap(a); return b;", Zigzag},
			};
			for (const auto& [body, expected] : cases)
			{
				// Both sides are compared as text, and the script body is printed on failure,
				// since all the cases share this one check.
				EXPECT_EQ(RunLineString(body), ListText(expected)) << body;
			}
			// The line holds five points before the empty array is assigned. It converts to false
			// only if those points are gone, so the expected false checks the assignment and the
			// conversion to bool together.
			EXPECT_EQ(RunOf("bool", "Array<Vec2> a; LineString s = zigzag(); s = a; if (s) { return true; } return false;"),
			          ScriptText(false));
			// The count constructor is explicit.
			EXPECT_TRUE(RunOf("bool", "LineString s = 3; return s.isEmpty();").starts_with(U"compile error"));
		}

		TEST(LineStringBinding, ElementsAndEnds)
		{
			// The N forms clamp their count: taking 10 from a line of 3 leaves an empty line and
			// raises nothing, while pop_front() and pop_back() on an empty line raise an
			// exception. resize(7) on five points keeps them and appends two at (0, 0). The case
			// with at, [], front and back writes through the returned references, so s[2].y = 9
			// turns (20, 0) into (20, 9) in the line itself; a returned copy would lose the write.
			const std::pair<std::string, LineString> cases[] = {
			    {"LineString s = zigzag(); s.push_front(Vec2(-1, -1)); return s;",
			     Points({{-1, -1}, {0, 0}, {10, 5}, {20, 0}, {30, 5}, {40, 0}})},
			    // The value is read before the points move.
			    {"LineString s = zigzag(); s.push_front(s[1]); return s;",
			     Points({{10, 5}, {0, 0}, {10, 5}, {20, 0}, {30, 5}, {40, 0}})},
			    {"LineString s = zigzag(); s.push_back(Vec2(50, 5)); return s;",
			     Points({{0, 0}, {10, 5}, {20, 0}, {30, 5}, {40, 0}, {50, 5}})},
			    {"LineString s; s << Vec2(1, 1) << Vec2(2, 2); return s;", Points({{1, 1}, {2, 2}})},
			    {"LineString s = zigzag(); s.pop_front(); s.pop_back(); return s;", Points({{10, 5}, {20, 0}, {30, 5}})},
			    {"LineString s = zigzag(); s.pop_front_N(2); return s;", Points({{20, 0}, {30, 5}, {40, 0}})},
			    {"LineString s = zigzag(); s.pop_back_N(4); return s;", Points({{0, 0}})},
			    {"LineString s(3); s.pop_front_N(10); return s;", LineString{}},
			    {"LineString s(3); s.pop_back_N(10); return s;", LineString{}},
			    {"LineString s = zigzag(); s.at(1) = Vec2(7, 7); s[2].y = 9; s.front().x = -1; s.back().x = 99; return s;",
			     Points({{-1, 0}, {7, 7}, {20, 9}, {30, 5}, {99, 0}})},
			    {"LineString s = zigzag(); s.resize(2); return s;", Points({{0, 0}, {10, 5}})},
			    {"LineString s = zigzag(); s.resize(7); return s;",
			     Points({{0, 0}, {10, 5}, {20, 0}, {30, 5}, {40, 0}, {0, 0}, {0, 0}})},
			    {"LineString s(2); s.fill(Vec2(3, 4)); return s;", Points({{3, 4}, {3, 4}})},
			};
			for (const auto& [body, expected] : cases)
			{
				EXPECT_EQ(RunLineString(body), ListText(expected)) << body;
			}
			// The line is const, so the const overloads of all four accessors are called. The
			// terms are 5 from (30, 5), 40 from (40, 0), 0 from the first point and 40 from the
			// last, 85 in all.
			EXPECT_EQ(RunOf("double", "const LineString s = zigzag(); return s.at(3).y + s[4].x + s.front().y + s.back().x;"),
			          ScriptText(5.0 + 40 + 0 + 40));
		}

		// A bad index or an empty line must stop the script with a message and must not reach the
		// host as a crash or a C++ exception. The texts are compared whole, so a change of wording
		// in the engine has to be repeated here.
		TEST(LineStringBinding, BadIndexesAndEmptyEndsAreScriptExceptions)
		{
			const std::pair<const char*, const char*> cases[] = {
			    {"return zigzag().at(5).x;", "invalid vector subscript"},
			    {"return zigzag()[5].x;", "invalid vector subscript"},
			    {"LineString s; return s[0].x;", "invalid vector subscript"},
			    {"const LineString s = zigzag(); return s[100].x;", "invalid vector subscript"},
			    {"LineString s; s.pop_front(); return 0;", "LineString::pop_front() line is empty"},
			    {"LineString s; s.pop_back(); return 0;", "LineString::pop_back() line is empty"},
			    {"LineString s; return s.front().x;", "LineString::front() line is empty"},
			    {"LineString s; return s.back().x;", "LineString::back() line is empty"},
			    {"const LineString s; return s.back().x;", "LineString::back() line is empty"},
			    {"zigzag().line(4); return 0;", "LineString::line() index out of range"},
			    {"LineString s(1); s.line(0, true); return 0;", "LineString::line() index out of range"},
			    {"LineString s; s.reserve(1152921504606846976); return 0;", "vector too long"},
			    {"return zigzag().normalAtPoint(5).x;", "LineString::normalAtPoint() index out of range"},
			    {"return zigzag().normalAtLine(4).x;", "LineString::normalAtLine() index out of range"},
			    {"LineString s; return s.calculatePointFromOrigin(1).x;",
			     "LineString::calculatePointFromOrigin() line is empty"},
			};
			for (const auto& [body, text] : cases)
			{
				// Every body is run as double, whatever it tests. Those whose failing call yields
				// no number end in return 0, a statement that is not reached when the exception is
				// raised.
				EXPECT_EQ(RunOf("double", body), ExceptionText(text)) << body;
			}
		}

		TEST(LineStringBinding, SizeAndStorage)
		{
			// The two sums pack capacity and size into one number: after clear(), 100 * 10 + 0 =
			// 1000 shows that the storage is kept, and after release() 0 shows that both are gone.
			// reserve(10) after reserve(100) still gives 100, because reserve does not shrink.
			// Closing adds one line when there are at least two points: five points have 4 lines
			// open and 5 closed, two points have 2 closed, and one point has none.
			const std::pair<const char*, uint64> cases[] = {
			    {"return zigzag().size();", 5},
			    {"return zigzag().num_points();", 5},
			    {"LineString s; return s.max_size();", 1152921504606846975ull},
			    {"LineString s(3); s.reserve(100); return s.capacity();", 100},
			    {"LineString s(3); s.reserve(100); s.shrink_to_fit(); return s.capacity();", 3},
			    {"LineString s(3); s.reserve(100); s.reserve(10); return s.capacity();", 100},
			    {"LineString s(3); s.reserve(100); s.clear(); return s.capacity() * 10 + s.size();", 1000},
			    {"LineString s(3); s.release(); return s.capacity() * 10 + s.size();", 0},
			    {"LineString s(3); s.clear(); s.shrink_to_fit(); return s.capacity();", 0},
			    {"LineString s; return s.num_lines();", 0},
			    {"LineString s(1); return s.num_lines(true);", 0},
			    {"LineString s(2); return s.num_lines(CloseRing::Yes);", 2},
			    {"return zigzag().num_lines();", 4},
			    {"return zigzag().num_lines(true);", 5},
			};
			for (const auto& [body, expected] : cases)
			{
				// The expected values are uint64 to match the script's size_t; max_size() would
				// not fit in 32 bits.
				EXPECT_EQ(RunOf("uint64", body), ScriptText(expected)) << body;
			}
			// A line used as a condition goes through opImplConv, which is true when the line has
			// points, the opposite of empty() and isEmpty(). The last case converts the temporary
			// returned by zigzag() directly.
			const std::pair<const char*, bool> flags[] = {
			    {"LineString s; return s.empty() && s.isEmpty();", true},
			    {"return zigzag().empty() || zigzag().isEmpty();", false},
			    {"LineString s; if (s) { return true; } return false;", false},
			    {"if (zigzag()) { return true; } return false;", true},
			};
			for (const auto& [body, expected] : flags)
			{
				EXPECT_EQ(RunOf("bool", body), ScriptText(expected)) << body;
			}
		}

		// The expected values come from the same engine calls made in C++, not from written
		// numbers. The test therefore shows that the right overload is reached with its arguments
		// in order; an error in the engine's geometry would appear on both sides and pass.
		TEST(LineStringBinding, GeometryAsTheEngine)
		{
			// moveBy, scale and scaleAt change the line in place, so the C++ side calls them on a
			// copy, LineString{Zigzag}, as Zigzag is const and shared by the tests. Unequal
			// factors such as scaled(2, 3) would reveal swapped arguments. For catmullRom the
			// first argument picks the overload: 4 is an interpolation count, true is closeRing.
			const std::pair<std::string, LineString> cases[] = {
			    {"zigzag().movedBy(1, 2)", Zigzag.movedBy(1, 2)},
			    {"LineString s = zigzag(); s.moveBy(Vec2(1, 2)).scale(2); return s;", LineString{Zigzag}.moveBy(Vec2{1, 2}).scale(2)},
			    {"zigzag().scaled(2, 3)", Zigzag.scaled(2, 3)},
			    {"zigzag().scaledAt(Vec2(20, 0), 1.0 / 2)", Zigzag.scaledAt(Vec2{20, 0}, 0.5)},
			    {"LineString s = zigzag(); s.scaleAt(Vec2(1, 1), Vec2(2, 4)); return s;",
			     LineString{Zigzag}.scaleAt(Vec2{1, 1}, Vec2{2, 4})},
			    {"zigzag().simplified(6)", Zigzag.simplified(6)},
			    {"zigzag().densified(4, CloseRing::Yes)", Zigzag.densified(4, CloseRing::Yes)},
			    {"zigzag().catmullRom(4)", Zigzag.catmullRom(4)},
			    {"zigzag().catmullRom(true, 3)", Zigzag.catmullRom(CloseRing::Yes, 3)},
			    {"zigzag().extractLineString(5, 20)", Zigzag.extractLineString(5, 20)},
			};
			for (const auto& [body, expected] : cases)
			{
				EXPECT_EQ(RunLineString(body), ListText(expected)) << body;
			}
			// The second check passes true, which adds the closing line from the last point back
			// to the first. A binding that dropped the flag would return the open length for both.
			EXPECT_EQ(RunOf("double", "zigzag().calculateLength()"), ScriptText(Zigzag.calculateLength()));
			EXPECT_EQ(RunOf("double", "zigzag().calculateLength(true)"), ScriptText(Zigzag.calculateLength(CloseRing::Yes)));
			// RunOf yields a scalar, so for calls that return a vector or a rectangle one
			// component stands for the result. The byte comparison at the end of the tests covers
			// whole values.
			EXPECT_EQ(RunOf("double", "zigzag().calculatePointFromOrigin(15).y"),
			          ScriptText(Zigzag.calculatePointFromOrigin(15).y));
			// Index 4 is valid here only because the line is closed and so has five lines. The
			// same index without the flag is expected to raise an exception in the test of bad
			// indexes.
			EXPECT_EQ(RunOf("double", "zigzag().normalAtLine(4, true).x"), ScriptText(Zigzag.normalAtLine(4, CloseRing::Yes).x));
			EXPECT_EQ(RunOf("double", "zigzag().normalAtPoint(1).y"), ScriptText(Zigzag.normalAtPoint(1).y));
			EXPECT_EQ(RunOf("double", "zigzag().computeBoundingRect().h"), ScriptText(Zigzag.computeBoundingRect().h));
			// The result is a Polygon, so RunValue is called directly; RunLineString is fixed to
			// LineString. The prelude has to be passed by hand for zigzag() to exist.
			EXPECT_EQ(RunValue<Polygon>("Polygon", "zigzag().calculateBuffer(2)", Prelude), ListText(Zigzag.calculateBuffer(2)));
			EXPECT_EQ(RunValue<Polygon>("Polygon", "zigzag().calculateRoundBufferClosed(2, 8)", Prelude),
			          ListText(Zigzag.calculateRoundBufferClosed(2, 8)));
			EXPECT_EQ(RunValue<Spline2D>("Spline2D", "zigzag().asSpline(CloseRing::Yes)", Prelude),
			          ListText(Zigzag.asSpline(CloseRing::Yes)));
		}

		// Scripts have separate overloads for Point and Vec2 and for Rect and RectF. Each pair is
		// checked against one engine call with the floating-point type, so the integer overload
		// has to give the same answer.
		TEST(LineStringBinding, IntersectionsAgreeAcrossPointAndRectKinds)
		{
			// The cases include hits and misses. Point (10, 5) is a vertex, while at (10, 0) the
			// line is 5 away in y. The rectangle from (8, 1) to (12, 3) lies clear of the line,
			// whose y there stays between 4 and 5; the one from (12, 3) to (14, 4) is crossed from
			// corner to corner. top() of a RectF supplies a Line argument: at y = 2 it cuts the
			// zigzag, at y = 8 it passes beyond it. The polygon contains the vertex (20, 0), so
			// its answer is written as true.
			const std::pair<std::string, bool> cases[] = {
			    {"zigzag().intersects(Point(10, 5))", Zigzag.intersects(Vec2{10, 5})},
			    {"zigzag().intersects(Vec2(10, 5))", Zigzag.intersects(Vec2{10, 5})},
			    {"zigzag().intersects(Point(10, 0))", Zigzag.intersects(Vec2{10, 0})},
			    {"zigzag().intersects(Vec2(10, 0))", Zigzag.intersects(Vec2{10, 0})},
			    {"zigzag().intersects(Rect(8, 1, 4, 2))", Zigzag.intersects(RectF{8, 1, 4, 2})},
			    {"zigzag().intersects(RectF(8, 1, 4, 2))", Zigzag.intersects(RectF{8, 1, 4, 2})},
			    {"zigzag().intersects(Rect(12, 3, 2, 1))", Zigzag.intersects(RectF{12, 3, 2, 1})},
			    {"zigzag().intersects(RectF(12, 3, 2, 1))", Zigzag.intersects(RectF{12, 3, 2, 1})},
			    {"zigzag().intersects(Circle(20, 3, 1))", Zigzag.intersects(Circle{20, 3, 1})},
			    {"zigzag().intersects(RectF(0, 2, 40, 1).top())", Zigzag.intersects(Line{0, 2, 40, 2})},
			    {"zigzag().intersects(RectF(0, 8, 40, 1).top())", Zigzag.intersects(Line{0, 8, 40, 8})},
			    {"zigzag().intersects(zigzag().movedBy(0, 1))", Zigzag.intersects(Zigzag.movedBy(0, 1))},
			    {"Polygon p = {Vec2(15, -5), Vec2(25, -5), Vec2(25, 10), Vec2(15, 10)}; return zigzag().intersects(p);", true},
			};
			for (const auto& [body, expected] : cases)
			{
				EXPECT_EQ(RunOf("bool", body), ScriptText(expected)) << body;
			}
		}

		// The renderer refuses dotted line strings; the script sees what a C++ caller sees.
		TEST(LineStringBinding, DrawingAsTheEngine)
		{
			const ColorF white{1, 1, 1, 1};
			// The lambda makes the same call in C++ and OutcomeText turns what happens into text,
			// so a refusal has to read the same on both sides. If the renderer came to accept this
			// style, both sides would change together.
			EXPECT_EQ(RunOf("int32", "zigzag().draw(LineStyle::SquareDot, 2, ColorF(1, 1, 1, 1)); return 0;"),
			          OutcomeText([&] { Zigzag.draw(LineStyle::SquareDot, 2, white); }));
			EXPECT_EQ(RunOf("int32", "zigzag().drawClosed(LineStyle::RoundDot(1), 2, ColorF(1, 1, 1, 1)); return 0;"),
			          OutcomeText([&] { Zigzag.drawClosed(LineStyle::RoundDot(1), 2, white); }));
			// Each draw call returns the line it was called on, so the calls chain, and size() at
			// the end still counts five points. The three calls take style with width and color,
			// width with color, and color alone.
			EXPECT_EQ(RunOf("int32", "const ColorF c(1, 1, 1, 1); return int(zigzag().draw(LineStyle::RoundCap, 2, c).drawClosed(3, c).draw(c).size());"),
			          ScriptText(int64{5}));
		}

		TEST(LineStringBinding, RegisteredInOrderAsWritten)
		{
			// The strings are matched in order as well as in wording, including const, &in and
			// default arguments such as CloseRing::No. A method added to the binding needs its
			// declaration here at the same position, and overloads stay separate entries.
			ShapeDeclarations::ExpectDeclarations({
			    .type = "LineString",
			    .constructors = {"void f()", "void f(const LineString& in)", "void f(uint32) explicit",
			                     "void f(uint32, const Vec2& in)", "void f(const Vec2& in) {repeat Vec2}",
			                     "void f(const Array<Vec2>& in)"},
			    .methods = {
			        "LineString& opAssign(const LineString& in)",
			        "LineString& opAssign(const Array<Point>& in)",
			        "LineString& opAssign(const Array<Vec2>& in)",
			        "void assign(const LineString& in)",
			        "void assign(const Array<Point>& in)",
			        "void assign(const Array<Vec2>& in)",
			        "Vec2& at(size_t index)",
			        "const Vec2& at(size_t index) const",
			        "Vec2& opIndex(size_t index)",
			        "const Vec2& opIndex(size_t index) const",
			        "void push_front(const Vec2& in)",
			        "void push_back(const Vec2& in)",
			        "void pop_front()",
			        "void pop_front_N(size_t)",
			        "void pop_back()",
			        "void pop_back_N(size_t)",
			        "LineString& opShl(const Vec2& in)",
			        "Vec2& front()",
			        "const Vec2& front() const",
			        "Vec2& back()",
			        "const Vec2& back() const",
			        "bool empty() const",
			        "bool isEmpty() const",
			        "bool opImplConv() const",
			        "size_t size() const",
			        "size_t max_size() const",
			        "void reserve(size_t)",
			        "size_t capacity() const",
			        "void shrink_to_fit()",
			        "void clear()",
			        "void release()",
			        "void resize(size_t)",
			        "LineString& fill(const Vec2& in)",
			        "size_t num_points() const",
			        "size_t num_lines(bool closeRing = CloseRing::No) const",
			        "Line line(size_t index, bool closeRing = CloseRing::No) const",
			        "Vec2 normalAtPoint(size_t index, bool closeRing = CloseRing::No) const",
			        "Vec2 normalAtLine(size_t index, bool closeRing = CloseRing::No) const",
			        "LineString movedBy(double, double) const",
			        "LineString movedBy(Vec2) const",
			        "LineString& moveBy(double, double)",
			        "LineString& moveBy(Vec2)",
			        "LineString scaled(double) const",
			        "LineString scaled(double, double) const",
			        "LineString scaled(Vec2) const",
			        "LineString& scale(double)",
			        "LineString& scale(double, double)",
			        "LineString& scale(Vec2)",
			        "LineString scaledAt(Vec2, double) const",
			        "LineString scaledAt(Vec2, double, double) const",
			        "LineString scaledAt(Vec2, Vec2) const",
			        "LineString& scaleAt(Vec2, double)",
			        "LineString& scaleAt(Vec2, double, double)",
			        "LineString& scaleAt(Vec2, Vec2)",
			        "RectF computeBoundingRect() const",
			        "LineString simplified(double maxDistance = 2.0, bool closeRing = CloseRing::No) const",
			        "LineString densified(double maxDistance = 2.0, bool closeRing = CloseRing::No) const",
			        "LineString catmullRom(int32 interpolation = 24) const",
			        "LineString catmullRom(bool closeRing, int32 interpolation = 24) const",
			        "double calculateLength(bool closeRing = CloseRing::No) const",
			        "Vec2 calculatePointFromOrigin(double, bool closeRing = CloseRing::No) const",
			        "LineString extractLineString(double, double, bool closeRing = CloseRing::No) const",
			        "Polygon calculateBuffer(double distance, int32 quality = 24) const",
			        "Polygon calculateBufferClosed(double distance, int32 quality = 24) const",
			        "Polygon calculateRoundBuffer(double distance, int32 quality = 24) const",
			        "Polygon calculateRoundBufferClosed(double distance, int32 quality = 24) const",
			        "Spline2D asSpline(bool closeRing = CloseRing::No) const",
			        "bool intersects(const Point& in) const",
			        "bool intersects(const Vec2& in) const",
			        "bool intersects(const Line& in) const",
			        "bool intersects(const Bezier2& in) const",
			        "bool intersects(const Bezier3& in) const",
			        "bool intersects(const Rect& in) const",
			        "bool intersects(const RectF& in) const",
			        "bool intersects(const Circle& in) const",
			        "bool intersects(const Ellipse& in) const",
			        "bool intersects(const Triangle& in) const",
			        "bool intersects(const Quad& in) const",
			        "bool intersects(const RoundRect& in) const",
			        "bool intersects(const Polygon& in) const",
			        "bool intersects(const LineString& in) const",
			        "const LineString& draw(const ColorF& in = Palette::White) const",
			        "const LineString& draw(double, const ColorF& in = Palette::White) const",
			        "const LineString& draw(const LineStyle& in, double, const ColorF& in = Palette::White) const",
			        "const LineString& drawClosed(const ColorF& in = Palette::White) const",
			        "const LineString& drawClosed(double, const ColorF& in = Palette::White) const",
			        "const LineString& drawClosed(const LineStyle& in, double, const ColorF& in = Palette::White) const",
			        "void swap(LineString& inout)",
			    },
			});
		}

		// These calls go through a script context to the registered method, without script source
		// around them. They check that a struct returned by value arrives intact, which depends on
		// how the binding describes the type to AngelScript: calling conventions may return small
		// and large structs in different ways.
		TEST(LineStringBinding, ValuesReturnedByValueKeepTheirBytes)
		{
			// A copy that is not const, because its address is handed to CallMember as the object
			// of the call.
			LineString zigzag = Zigzag;
			// The method is looked up by its declaration, so this text has to stay the same as the
			// entry in the list of registered methods.
			const Line line = ShapeDeclarations::CallMember<Line>("LineString", "Line line(size_t index, bool closeRing = CloseRing::No) const",
			                                                      &zigzag, [](AngelScript::asIScriptContext* c) {
				                                                      // The setter has to fit the width of the parameter:
				                                                      // size_t takes 64 bits and bool one byte. Index 4
				                                                      // with closeRing set selects the closing line, which
				                                                      // an open line of five points does not have.
				                                                      c->SetArgQWord(0, 4);
				                                                      c->SetArgByte(1, 1);
			                                                      });
			const Line want = Zigzag.line(4, CloseRing::Yes);
			// Comparing bytes is stricter than comparing numbers: 0.0 and -0.0 are equal as
			// doubles but differ here.
			EXPECT_EQ(std::memcmp(&line, &want, sizeof(Line)), 0);
			const Vec2 normal = ShapeDeclarations::CallMember<Vec2>("LineString", "Vec2 normalAtPoint(size_t index, bool closeRing = CloseRing::No) const",
			                                                        &zigzag, [](AngelScript::asIScriptContext* c) {
				                                                        c->SetArgQWord(0, 2);
				                                                        // Default arguments are filled in by the script
				                                                        // compiler, so a direct call has to set closeRing
				                                                        // itself, here to 0 as in the C++ call below.
				                                                        c->SetArgByte(1, 0);
			                                                        });
			const Vec2 wantNormal = Zigzag.normalAtPoint(2);
			EXPECT_EQ(std::memcmp(&normal, &wantNormal, sizeof(Vec2)), 0);
			const RectF rect = ShapeDeclarations::CallMember<RectF>("LineString", "RectF computeBoundingRect() const", &zigzag);
			const RectF wantRect = Zigzag.computeBoundingRect();
			EXPECT_EQ(std::memcmp(&rect, &wantRect, sizeof(RectF)), 0);
		}
	}
}
