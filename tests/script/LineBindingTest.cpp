// Line in scripts: each expression computed through the host and the same computation in C++.
#include <gtest/gtest.h>
#include <limits>
#include "ShapeScriptCases.hpp"
#include "VectorScriptTest.hpp"
#include "zlv/Bezier2.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Geometry2D.hpp"
#include "zlv/Line.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Triangle.hpp"

namespace zlv::test::LineBindingTests
{
	namespace
	{
		// Fixes double as the field type for ValueText, so it suits values made up of doubles;
		// here it is used for Line, Vec2 and RectF.
		template <class T>
		String Fields(const T& value)
		{
			return ValueText<T, double>(value);
		}

		// The same numbers appear as literals in many of the scripts below, so a change here has
		// to be made there as well. All four are exact in binary, so no rounding creeps in between
		// script and C++.
		const Line L{1.5, -2, 7, 3.25};
		// The horizontal counterpart of the scripts' Line(0, 0, 10, 0), for hit tests whose
		// expected answer is taken from C++.
		const Line X{0, 0, 10, 0};

		TEST(LineBinding, ConstructorsAndProperties)
		{
			// The copy row changes a after b was made from it, and b must keep its old fields. The
			// last row replaces begin as a whole but writes only end.y through the property, so
			// end.x has to stay 7.
			ExpectShapeCases({
			    {"Line", "Line l; return l;", Fields(Line{0, 0, 0, 0})},
			    // A declared line starts at zero even where the stack held another value before.
			    {"Line", "{ Line a(7, 8, 9, 10); } Line l; return l;", Fields(Line{0, 0, 0, 0})},
			    {"Line", "Line(1.5, -2, 7, 3.25)", Fields(L)},
			    {"Line", "Line(Vec2(1.5, -2), 7, 3.25)", Fields(L)},
			    {"Line", "Line(1.5, -2, Vec2(7, 3.25))", Fields(L)},
			    {"Line", "Line(Vec2(1.5, -2), Vec2(7, 3.25))", Fields(L)},
			    {"Line", "Line a(1.5, -2, 7, 3.25); Line b(a); a.end.x = 9; return b;", Fields(L)},
			    {"Vec2", "Line(1.5, -2, 7, 3.25).begin", Fields(Vec2{1.5, -2})},
			    {"Vec2", "Line(1.5, -2, 7, 3.25).end", Fields(Vec2{7, 3.25})},
			    {"Line", "Line l(1.5, -2, 7, 3.25); l.begin = Vec2(0, 1); l.end.y = 4; return l;", Fields(Line{0, 1, 7, 4})},
			});
		}

		// Several rows call a method and then return l itself, not the call's result, to show that
		// set, moveBy and reverse change the line they are called on and can be chained.
		TEST(LineBinding, EqualitySettersMovementAndDirection)
		{
			// Equality compares the end points in order, so a line differs from its reverse unless
			// it has no length; -0.0 equals 0, and a line with NaN doesn't equal itself. stretched
			// moves each end outwards: (1, 2) turns 0..10 into -1..12, and a negative amount
			// shortens the line. Line{L} makes a copy because moveBy modifies its object and L is
			// const.
			ExpectShapeCases({
			    {"bool", "Line(1, 2, 3, 4) == Line(1, 2, 3, 4)", ScriptText(true)},
			    {"bool", "Line(1, 2, 3, 4) == Line(3, 4, 1, 2)", ScriptText(false)},
			    {"bool", "Line(1, 2, 1, 2) == Line(1, 2, 1, 2).reversed()", ScriptText(true)},
			    {"bool", "Line(0, 0, 1, 1) == Line(-0.0, 0, 1, 1)", ScriptText(true)},
			    {"bool", "Line a(Math::NaN, 0, 1, 1); return a == a;", ScriptText(false)},
			    {"Line", "Line l; l.set(1.5, -2, 7, 3.25); return l;", Fields(L)},
			    {"Line", "Line l; l.set(Vec2(1.5, -2), 7, 3.25); return l;", Fields(L)},
			    {"Line", "Line l; l.set(1.5, -2, Vec2(7, 3.25)); return l;", Fields(L)},
			    {"Line", "Line l; l.set(Vec2(1.5, -2), Vec2(7, 3.25)); return l;", Fields(L)},
			    {"Line", "Line l; l.set(Line(1.5, -2, 7, 3.25)).moveBy(1, 2); return l;", Fields(L.movedBy(1, 2))},
			    {"Line", "Line(1.5, -2, 7, 3.25).movedBy(0.25, -1)", Fields(L.movedBy(0.25, -1))},
			    {"Line", "Line(1.5, -2, 7, 3.25).movedBy(Vec2(0.25, -1))", Fields(L.movedBy(Vec2{0.25, -1}))},
			    {"Line", "Line l(1.5, -2, 7, 3.25); l.moveBy(Vec2(-1, 4)); return l;", Fields(Line{L}.moveBy(Vec2{-1, 4}))},
			    {"Line", "Line(0, 0, 10, 0).stretched(1)", Fields(Line{-1, 0, 11, 0})},
			    {"Line", "Line(0, 0, 10, 0).stretched(1, 2)", Fields(Line{-1, 0, 12, 0})},
			    {"Line", "Line(0, 0, 10, 0).stretched(-2)", Fields(Line{2, 0, 8, 0})},
			    {"Line", "Line(1.5, -2, 7, 3.25).stretched(0.5, 3)", Fields(L.stretched(0.5, 3))},
			    // A line without length has no direction to stretch along: both forms return it unchanged.
			    {"Line", "Line(3, 3, 3, 3).stretched(1)", Fields(Line{3, 3, 3, 3})},
			    {"Line", "Line(3, 3, 3, 3).stretched(1, 2)", Fields(Line{3, 3, 3, 3}.stretched(1, 2))},
			    {"Vec2", "Line(1.5, -2, 7, 3.25).vector()", Fields(Vec2{5.5, 5.25})},
			    {"Vec2", "Line(0, 0, 10, 0).normal()", Fields(Vec2{0, -1})},
			    {"Vec2", "Line(1.5, -2, 7, 3.25).normal()", Fields(L.normal())},
			    {"Line", "Line(1.5, -2, 7, 3.25).reversed()", Fields(Line{7, 3.25, 1.5, -2})},
			    {"Line", "Line l(1.5, -2, 7, 3.25); l.reverse().moveBy(1, 0); return l;", Fields(Line{8, 3.25, 2.5, -2})},
			});
		}

		TEST(LineBinding, MeasuresPointsAndConversions)
		{
			// For the hasLength() row on NaN coordinates, where the answer is taken from C++ and
			// not written as a literal.
			const double nan = std::numeric_limits<double>::quiet_NaN();
			// p() gives access to the end point itself, so it can be assigned through. position()
			// runs past the ends (1.5 gives x = 15), while closest() stops at them. extractLine()
			// takes a start and a length as fractions and clamps to the line: on a line of length
			// 8, (0.75, -0.5) covers 0.25 to 0.75 and gives 2 to 6, still in the line's own
			// direction, and (0.5, 2) ends at 8.
			ExpectShapeCases({
			    {"bool", "Line(1, 2, 1, 2).hasLength()", ScriptText(false)},
			    {"bool", "Line(1, 2, 1, 2.5).hasLength()", ScriptText(true)},
			    {"bool", "Line(Math::NaN, 2, Math::NaN, 2).hasLength()", ScriptText(Line{nan, 2, nan, 2}.hasLength())},
			    {"double", "Line(1.5, -2, 7, 3.25).length()", ScriptText(L.length())},
			    {"double", "Line(1.5, -2, 7, 3.25).lengthSq()", ScriptText(L.lengthSq())},
			    {"Vec2", "Line(1.5, -2, 7, 3.25).p(0)", Fields(L.begin)},
			    {"Vec2", "Line(1.5, -2, 7, 3.25).p(1)", Fields(L.end)},
			    {"Line", "Line l(1.5, -2, 7, 3.25); l.p(1) = Vec2(9, 9); l.p(0).x = 4; return l;", Fields(Line{4, -2, 9, 9})},
			    {"Vec2", "const Line l(1.5, -2, 7, 3.25); return l.p(1);", Fields(L.end)},
			    {"Vec2", "Line(1.5, -2, 7, 3.25).point(0)", Fields(L.begin)},
			    {"Vec2", "Line(1.5, -2, 7, 3.25).point(1)", Fields(L.end)},
			    {"Vec2", "Line(0, 0, 10, 0).position(1.5)", Fields(Vec2{15, 0})},
			    {"Vec2", "Line(1.5, -2, 7, 3.25).position(0.25)", Fields(L.position(0.25))},
			    {"Vec2", "Line(0, 0, 10, 0).center()", Fields(Vec2{5, 0})},
			    {"Vec2", "Line(0, 0, 10, 0).closest(Vec2(-3, 4))", Fields(Vec2{0, 0})},
			    {"Vec2", "Line(0, 0, 10, 0).closest(Vec2(4, 7))", Fields(Vec2{4, 0})},
			    {"Vec2", "Line(0, 0, 10, 0).closest(Vec2(14, 7))", Fields(Vec2{10, 0})},
			    {"Vec2", "Line(2, 2, 2, 2).closest(Vec2(14, 7))", Fields(Vec2{2, 2})},
			    {"RectF", "Line(7, 3.25, 1.5, -2).boundingRect()", Fields(RectF{1.5, -2, 5.5, 5.25})},
			    {"Line", "Line(0, 0, 8, 0).extractLine(0.25, 0.5)", Fields(Line{2, 0, 6, 0})},
			    {"Line", "Line(0, 0, 8, 0).extractLine(0.75, -0.5)", Fields(Line{2, 0, 6, 0})},
			    {"Line", "Line(0, 0, 8, 0).extractLine(0.5, 2)", Fields(Line{4, 0, 8, 0})},
			    {"Line", "Line(0, 0, 8, 0).extractLine(0.25, -1)", Fields(Line{0, 0, 2, 0})},
			    {"Line", "Line(1.5, -2, 7, 3.25).lerp(Line(0, 1, 2, 3), 0.25)", Fields(L.lerp(Line{0, 1, 2, 3}, 0.25))},
			    {"Line", "Line(1.5, -2, 7, 3.25).lerp(Line(0, 1, 2, 3), -1)", Fields(L.lerp(Line{0, 1, 2, 3}, -1))},
			    {"size_t", "Line(1.5, -2, 7, 3.25).hash()", ScriptText(static_cast<uint64>(L.hash()))},
			    // Equal lines hash alike: -0 hashes as +0.
			    {"bool", "Line(-0.0, 0, 1, -0.0).hash() == Line(0, 0, 1, 0).hash()", ScriptText(true)},
			    {"bool", "Line(1, 2, 3, 4).hash() == Line(3, 4, 1, 2).hash()", ScriptText(false)},
			});
		}

		// An index other than 0 or 1 raises an exception inside the script, whose message comes
		// back as the result text; p() and point() each name themselves in it.
		TEST(LineBinding, BadIndexesAreScriptExceptions)
		{
			// The row assigning through p(2) would return l.end if the write went ahead, so the
			// exception must come before any assignment. The last row catches the exception in the
			// script and carries on, returning 1.
			ExpectShapeCases({
			    {"Vec2", "Line(0, 0, 1, 1).point(2)", U"exception: Line::point() index out of range"},
			    {"Vec2", "Line(0, 0, 1, 1).point(-1)", U"exception: Line::point() index out of range"},
			    {"Vec2", "Line l(0, 0, 1, 1); l.p(2) = Vec2(5, 5); return l.end;", U"exception: Line::p() index out of range"},
			    {"Vec2", "const Line l(0, 0, 1, 1); return l.p(2);", U"exception: Line::p() index out of range"},
			    {"int32", "Line l(0, 0, 1, 1); try { l.p(7); } catch { return 1; } return 0;", U"1"},
			});
		}

		// Answers that are easy to see from the geometry are literals; curves and near-touching
		// shapes are compared with the same call on X.
		TEST(LineBinding, HitTests)
		{
			// Touching counts for the circle: centre 3 away with radius 3 hits, centre 3.5 away
			// does not. The ellipses differ only in their vertical radius: around y = 3, a radius
			// of 2 reaches down to y = 1 and misses, while 4 reaches -1 and crosses. The quad lies
			// at the line's height but starts at x = 20, beyond its end.
			ExpectShapeCases({
			    // Points closer than one unit lie on the line; one unit away does not.
			    {"bool", "Line(0, 0, 10, 0).intersects(Vec2(5, 99.0 / 100))", ScriptText(true)},
			    {"bool", "Line(0, 0, 10, 0).intersects(Vec2(5, 1))", ScriptText(false)},
			    {"bool", "Line(0, 0, 10, 0).intersects(Vec2(11, 0))", ScriptText(false)},
			    {"bool", "Line(0, 0, 10, 0).intersects(Point(10, 0))", ScriptText(true)},
			    {"bool", "Line(0, 0, 10, 0).intersects(Line(5, -5, 5, 5))", ScriptText(true)},
			    {"bool", "Line(0, 0, 10, 0).intersects(Line(11, -5, 11, 5))", ScriptText(false)},
			    {"bool", "Line(0, 0, 10, 0).intersects(Bezier2(Vec2(0, -1), Vec2(5, 4), Vec2(10, -1)))",
			     ScriptText(X.intersects(Bezier2{{0, -1}, {5, 4}, {10, -1}}))},
			    {"bool", "Line(0, 0, 10, 0).intersects(Bezier3(Vec2(0, 5), Vec2(3, 6), Vec2(6, 6), Vec2(10, 5)))",
			     ScriptText(X.intersects(Bezier3{{0, 5}, {3, 6}, {6, 6}, {10, 5}}))},
			    {"bool", "Line(0, 0, 10, 0).intersects(Rect(2, -1, 2, 2))", ScriptText(true)},
			    {"bool", "Line(0, 0, 10, 0).intersects(Rect(2, 1, 2, 2))", ScriptText(X.intersects(Rect{2, 1, 2, 2}))},
			    {"bool", "Line(0, 0, 10, 0).intersects(RectF(2, 1.5, 2, 2))", ScriptText(false)},
			    {"bool", "Line(0, 0, 10, 0).intersects(Circle(5, 3, 3))", ScriptText(true)},
			    {"bool", "Line(0, 0, 10, 0).intersects(Circle(5, 3.5, 3))", ScriptText(false)},
			    {"bool", "Line(0, 0, 10, 0).intersects(Ellipse(5, 3, 1, 2))", ScriptText(false)},
			    {"bool", "Line(0, 0, 10, 0).intersects(Ellipse(5, 3, 1, 4))", ScriptText(true)},
			    {"bool", "Line(0, 0, 10, 0).intersects(Triangle(5, -1, 6, 1, 4, 1))", ScriptText(true)},
			    {"bool", "Line(0, 0, 10, 0).intersects(Quad(20, 0, 30, 0, 30, 10, 20, 10))", ScriptText(false)},
			    {"bool", "Line(0, 0, 10, 0).intersects(RoundRect(4, -2, 4, 4, 1))", ScriptText(true)},
			    {"bool", "Line(0, 0, 10, 0).intersects(RoundRect(-2, 0.25, 2, 4, 1))",
			     ScriptText(X.intersects(RoundRect{-2, 0.25, 2, 4, 1}))},
			});
		}

		TEST(LineBinding, CrossingPointsAsOptional)
		{
			// An empty result means no crossing within both segments: parallel lines, or lines
			// that would meet only if extended, such as x = 2 against a segment ending at 1.
			// Overlapping segments on one line do give a value, but both its coordinates are NaN,
			// so has_value() alone doesn't promise a usable point. Meeting at an end point counts,
			// and value() on an empty result raises a script exception.
			ExpectShapeCases({
			    {"Vec2", "Optional<Vec2> o = Line(0, 0, 2, 2).intersectsAt(Line(0, 2, 2, 0)); return o.value();",
			     Fields(Vec2{1, 1})},
			    {"bool", "Line(0, 0, 1, 0).intersectsAt(Line(0, 1, 1, 1)).has_value()", ScriptText(false)},
			    {"bool", "Line(0, 0, 1, 0).intersectsAt(Line(2, -1, 2, 1)) == none", ScriptText(true)},
			    {"bool", "Vec2 v = Line(0, 0, 2, 0).intersectsAt(Line(1, 0, 3, 0)).value(); return v.x != v.x && v.y != v.y;",
			     ScriptText(true)},
			    {"Vec2", "Line(0, 0, 1, 0).intersectsAt(Line(1, 0, 1, 1)).value()", Fields(Vec2{1, 0})},
			    {"Vec2", "Line(1.5, -2, 7, 3.25).intersectsAt(Line(0, 3, 8, -1)).value()",
			     Fields(*L.intersectsAt(Line{0, 3, 8, -1}))},
			    {"Vec2", "Line(0, 0, 1, 0).intersectsAt(Line(0, 1, 1, 1)).value()",
			     U"exception: Optional: Bad Optional access"},
			});
		}

		// Looks only at the returned line, not at what is drawn: each draw call hands back a line
		// with unchanged fields, which is what makes chaining possible.
		TEST(LineBinding, DrawsReturnTheLine)
		{
			// Thickness comes before the colours, and a LineStyle, where given, before the
			// thickness. The chained row calls all three draw methods with arguments left out, so
			// it compiles only while their defaults are registered.
			ExpectShapeCases({
			    {"Line", "return Line(1.5, -2, 7, 3.25).draw(ColorF(1, 1, 1, 1));", Fields(L)},
			    {"Line", "return Line(1.5, -2, 7, 3.25).draw(ColorF(1, 0, 0, 1), ColorF(0, 1, 0, 1));", Fields(L)},
			    {"Line", "return Line(1.5, -2, 7, 3.25).draw(3, ColorF(1, 0, 0, 1));", Fields(L)},
			    {"Line", "return Line(1.5, -2, 7, 3.25).draw(3, ColorF(1, 0, 0, 1), ColorF(0, 1, 0, 1));", Fields(L)},
			    {"Line", "return Line(1.5, -2, 7, 3.25).drawArrow(2, Vec2(4, 4), ColorF(1, 1, 1, 1));", Fields(L)},
			    {"Line", "return Line(1.5, -2, 7, 3.25).drawDoubleHeadedArrow(2, Vec2(4, 4), ColorF(1, 1, 1, 1));", Fields(L)},
			    // The defaults name Palette::White and Vec2(5.0, 5.0).
			    {"Line", "return Line(1.5, -2, 7, 3.25).draw().draw(2).drawArrow().drawDoubleHeadedArrow();", Fields(L)},
			    {"Line", "return Line(1.5, -2, 7, 3.25).draw(LineStyle::RoundCap, 3);", Fields(L)},
			    {"Line", "return Line(1.5, -2, 7, 3.25).draw(LineStyle::SquareDot, 3, ColorF(1, 0, 0, 1), ColorF(0, 1, 0, 1));",
			     Fields(L)},
			});
		}
	}
}
