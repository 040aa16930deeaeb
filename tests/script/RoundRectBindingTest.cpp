// RoundRect in scripts: each expression computed through the host and the same computation in C++.
#include <gtest/gtest.h>
#include "ShapeScriptCases.hpp"
#include "VectorScriptTest.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Geometry2D.hpp"
#include "zlv/MathConstants.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Triangle.hpp"

namespace zlv::test::RoundRectBindingTests
{
	namespace
	{
		// Turns a shape into the text the cases compare with. The second template argument is the
		// component type, so this suits RoundRect, RectF and Vec2, whose coordinates are doubles,
		// but not a shape made of int32 such as Rect.
		template <class T>
		String Fields(const T& value)
		{
			return ValueText<T, double>(value);
		}

		// The expected shape of many cases below, whose scripts spell out the same five numbers;
		// change them together. The values all differ, so exchanged arguments show, and the
		// fractions 1.5 and 12.25 are exact in binary, so their text has no rounding in it.
		const RoundRect R{1.5, -2, 20, 12.25, 3};

		// Every way to build the shape should end in the same five numbers. The exception is the
		// constructor with a position and a single size, which uses that size for both width and
		// height: 20 and 3 give 20 by 20 with radius 3.
		TEST(RoundRectBinding, ConstructorsAndProperties)
		{
			// Each case holds the result type, the script, which is either an expression or a body
			// with its own return, and the expected text. Setting a.r after b(a) shows that the
			// copy is independent. The case with s.rect.w = 6 and s.y = 1 shows that rect is a
			// view into the shape and not a temporary: both writes land in s, giving {1.5, 1, 6,
			// 12.25, 3}.
			ExpectShapeCases({
			    {"RoundRect", "RoundRect s; return s;", Fields(RoundRect{0, 0, 0, 0, 0})},
			    // A declared shape starts at zero even where the stack held another value before.
			    {"RoundRect", "{ RoundRect a(1, 2, 3, 4, 5); } RoundRect s; return s;", Fields(RoundRect{0, 0, 0, 0, 0})},
			    {"RoundRect", "RoundRect(1.5, -2, 20, 12.25, 3)", Fields(R)},
			    {"RoundRect", "RoundRect(Vec2(1.5, -2), 20, 12.25, 3)", Fields(R)},
			    {"RoundRect", "RoundRect(1.5, -2, Vec2(20, 12.25), 3)", Fields(R)},
			    {"RoundRect", "RoundRect(Vec2(1.5, -2), 20, 3)", Fields(RoundRect{1.5, -2, 20, 20, 3})},
			    {"RoundRect", "RoundRect(Vec2(1.5, -2), Vec2(20, 12.25), 3)", Fields(R)},
			    {"RoundRect", "RoundRect(RectF(1.5, -2, 20, 12.25), 3)", Fields(R)},
			    {"RoundRect", "RoundRect a(1.5, -2, 20, 12.25, 3); RoundRect b(a); a.r = 9; return b;", Fields(R)},
			    // Stored as given: nothing is normalised.
			    {"RoundRect", "RoundRect(0, 0, -4, 10, 8)", Fields(RoundRect{0, 0, -4, 10, 8})},
			    {"RectF", "RoundRect(1.5, -2, 20, 12.25, 3).rect", Fields(RectF{1.5, -2, 20, 12.25})},
			    {"RoundRect", "RoundRect s(1.5, -2, 20, 12.25, 3); s.rect = RectF(4, 5, 6, 7); return s;",
			     Fields(RoundRect{4, 5, 6, 7, 3})},
			    {"RoundRect", "RoundRect s(1.5, -2, 20, 12.25, 3); s.rect.w = 6; s.y = 1; return s;",
			     Fields(RoundRect{1.5, 1, 6, 12.25, 3})},
			    {"double", "RoundRect(1.5, -2, 20, 12.25, 3).r", ScriptText(3.0)},
			});
		}

		// Equality compares values and not bytes: -0 equals 0, and a shape holding NaN in any
		// compared field is not even equal to itself. Setters change the shape in place, whereas
		// movedBy and stretched return a new one.
		TEST(RoundRectBinding, EqualitySettersMovementAndStretching)
		{
			// The set(...).moveBy(1, 2) case returns s rather than the chain's result, so it fails
			// if set hands back a copy. Centring a 10 by 6 shape on (0, 0) puts its corner at (-5,
			// -3). Stretching grows both sides: by 2, x goes from 10 to 8 and the width from 20 to
			// 24. With four amounts the order is top, right, bottom, left, so (1, 2, 3, 4) gives x
			// = 10 - 4, y = 10 - 1, width 20 + 4 + 2 and height 20 + 1 + 3. The radius stays 3
			// throughout.
			ExpectShapeCases({
			    {"bool", "RoundRect(1, 2, 3, 4, 5) == RoundRect(1, 2, 3, 4, 5)", ScriptText(true)},
			    {"bool", "RoundRect(1, 2, 3, 4, 5) == RoundRect(1, 2, 3, 4, 6)", ScriptText(false)},
			    {"bool", "RoundRect(0, 0, 3, 4, 0) == RoundRect(-0.0, 0, 3, 4, -0.0)", ScriptText(true)},
			    {"bool", "RoundRect a(1, 2, 3, 4, Math::NaN); return a == a;", ScriptText(false)},
			    {"bool", "RoundRect a(Math::NaN, 2, 3, 4, 5); return RoundRect(1, 2, 3, 4, 5) == a;", ScriptText(false)},
			    {"RoundRect", "RoundRect s; s.set(1.5, -2, 20, 12.25, 3); return s;", Fields(R)},
			    {"RoundRect", "RoundRect s; s.set(Vec2(1.5, -2), 20, 12.25, 3); return s;", Fields(R)},
			    {"RoundRect", "RoundRect s; s.set(1.5, -2, Vec2(20, 12.25), 3); return s;", Fields(R)},
			    {"RoundRect", "RoundRect s; s.set(Vec2(1.5, -2), Vec2(20, 12.25), 3); return s;", Fields(R)},
			    {"RoundRect", "RoundRect s; s.set(RectF(1.5, -2, 20, 12.25), 3); return s;", Fields(R)},
			    {"RoundRect", "RoundRect s; s.set(RoundRect(1.5, -2, 20, 12.25, 3)).moveBy(1, 2); return s;",
			     Fields(R.movedBy(1, 2))},
			    {"RoundRect", "RoundRect s(1.5, -2, 20, 12.25, 3); s.setPos(4, 5); return s;", Fields(RoundRect{4, 5, 20, 12.25, 3})},
			    {"RoundRect", "RoundRect s(1.5, -2, 20, 12.25, 3); s.setPos(Vec2(4, 5)); return s;",
			     Fields(RoundRect{4, 5, 20, 12.25, 3})},
			    {"RoundRect", "RoundRect s(9, 9, 10, 6, 1); s.setCenter(0, 0); return s;", Fields(RoundRect{-5, -3, 10, 6, 1})},
			    {"Vec2", "RoundRect s(9, 9, 10, 6, 1); s.setCenter(Vec2(0, 0)); return s.center();", Fields(Vec2{0, 0})},
			    {"RoundRect", "RoundRect s(1.5, -2, 20, 12.25, 3); s.setSize(4, 5); return s;", Fields(RoundRect{1.5, -2, 4, 5, 3})},
			    {"RoundRect", "RoundRect s(1.5, -2, 20, 12.25, 3); s.setSize(Vec2(4, 5)); return s;",
			     Fields(RoundRect{1.5, -2, 4, 5, 3})},
			    {"RoundRect", "RoundRect(1.5, -2, 20, 12.25, 3).movedBy(0.25, -1)", Fields(R.movedBy(0.25, -1))},
			    {"RoundRect", "RoundRect(1.5, -2, 20, 12.25, 3).movedBy(Vec2(0.25, -1))", Fields(R.movedBy(Vec2{0.25, -1}))},
			    {"RoundRect", "RoundRect s(1.5, -2, 20, 12.25, 3); s.moveBy(Vec2(-1, 4)); return s;",
			     Fields(RoundRect{R}.moveBy(Vec2{-1, 4}))},
			    {"RoundRect", "RoundRect(10, 10, 20, 20, 3).stretched(2)", Fields(RoundRect{8, 8, 24, 24, 3})},
			    {"RoundRect", "RoundRect(10, 10, 20, 20, 3).stretched(2, -1)", Fields(RoundRect{8, 11, 24, 18, 3})},
			    {"RoundRect", "RoundRect(10, 10, 20, 20, 3).stretched(Vec2(2, -1))", Fields(RoundRect{8, 11, 24, 18, 3})},
			    {"RoundRect", "RoundRect(10, 10, 20, 20, 3).stretched(1, 2, 3, 4)", Fields(RoundRect{6, 9, 26, 24, 3})},
			});
		}

		// Area and perimeter use the radius limited to between 0 and half the shorter side, while
		// the r field keeps what was given. A 30 by 4 shape with radius 8 is therefore measured
		// with radius 2, and one with radius -3 as a plain rectangle, yet reading r back from the
		// 10 by 10 shape still gives 8.
		TEST(RoundRectBinding, PointsMeasuresAndHash)
		{
			const double pi = Math::Pi;
			// Rounding the corners removes (4 - pi) * r * r from the area of the rectangle and (8
			// - 2 * pi) * r from its perimeter. The results are compared as text, so the factors
			// are grouped on purpose: floating point products can differ in the last digit when
			// regrouped. The lerp case with -1 goes beyond the starting shape, away from the
			// target. In the last case only width and height are exchanged, which the hash has to
			// tell apart.
			ExpectShapeCases({
			    {"Vec2", "RoundRect(1.5, -2, 20, 12.25, 3).topCenter()", Fields(R.topCenter())},
			    {"Vec2", "RoundRect(1.5, -2, 20, 12.25, 3).rightCenter()", Fields(R.rightCenter())},
			    {"Vec2", "RoundRect(1.5, -2, 20, 12.25, 3).bottomCenter()", Fields(R.bottomCenter())},
			    {"Vec2", "RoundRect(1.5, -2, 20, 12.25, 3).leftCenter()", Fields(R.leftCenter())},
			    {"Vec2", "RoundRect(1.5, -2, 20, 12.25, 3).center()", Fields(Vec2{11.5, 4.125})},
			    // Quarter-circle corners: the disc of radius 5.
			    {"double", "RoundRect(0, 0, 10, 10, 5).area()", ScriptText(100 - (5 * (4 - pi)) * 5)},
			    {"double", "RoundRect(0, 0, 10, 10, 5).perimeter()", ScriptText((10.0 + 10.0) * 2 - 5 * (8 - 2 * pi))},
			    {"double", "RoundRect(1.5, -2, 20, 12.25, 3).area()", ScriptText(20 * 12.25 - (3 * (4 - pi)) * 3)},
			    {"double", "RoundRect(1.5, -2, 20, 12.25, 0).area()", ScriptText(20 * 12.25)},
			    {"double", "RoundRect(1.5, -2, 20, 12.25, 0).perimeter()", ScriptText(2 * (20 + 12.25))},
			    // The radius the shape has, as its hit tests use it: 8 on a 10 x 10 shape is 5, a negative one 0.
			    {"double", "RoundRect(0, 0, 10, 10, 8).area()", ScriptText(RoundRect{0, 0, 10, 10, 5}.area())},
			    {"double", "RoundRect(0, 0, 10, 10, 8).perimeter()", ScriptText(RoundRect{0, 0, 10, 10, 5}.perimeter())},
			    {"double", "RoundRect(0, 0, 30, 4, 8).area()", ScriptText(30 * 4 - (2 * (4 - pi)) * 2)},
			    {"double", "RoundRect(0, 0, 10, 10, -3).area()", ScriptText(100.0)},
			    {"double", "RoundRect(0, 0, 10, 10, -3).perimeter()", ScriptText(40.0)},
			    {"double", "RoundRect(0, 0, 10, 10, 8).r", ScriptText(8.0)},
			    {"RoundRect", "RoundRect(1.5, -2, 20, 12.25, 3).lerp(RoundRect(0, 0, 10, 10, 1), 0.25)",
			     Fields(R.lerp(RoundRect{0, 0, 10, 10, 1}, 0.25))},
			    {"RoundRect", "RoundRect(1.5, -2, 20, 12.25, 3).lerp(RoundRect(0, 0, 10, 10, 1), -1)",
			     Fields(R.lerp(RoundRect{0, 0, 10, 10, 1}, -1))},
			    {"size_t", "RoundRect(1.5, -2, 20, 12.25, 3).hash()", ScriptText(static_cast<uint64>(R.hash()))},
			    // Equal shapes hash alike: -0 hashes as +0.
			    {"bool", "RoundRect(-0.0, 0, 3, 4, -0.0).hash() == RoundRect(0, 0, 3, 4, 0).hash()", ScriptText(true)},
			    {"bool", "RoundRect(0, 0, 3, 4, 1).hash() == RoundRect(0, 0, 4, 3, 1).hash()", ScriptText(false)},
			});
			// The sums above are the engine's own for a usable radius.
			EXPECT_DOUBLE_EQ(RoundRect(0, 0, 10, 10, 5).area(), 25 * pi);
			// For a circle of radius 5, 40 - 5 * (8 - 2 * pi) reduces to 10 * pi. The two forms
			// round differently, so this allows a few units in the last place instead of comparing
			// text.
			EXPECT_DOUBLE_EQ(RoundRect(0, 0, 10, 10, 5).perimeter(), 10 * pi);
		}

		// Each shape type is tried at least once, mostly with positions whose answer can be worked
		// out by hand, so here the expected values check the geometry as well as the binding.
		// Where the answer depends on the radius limit or on a corner, it is taken from the C++
		// call instead.
		TEST(RoundRectBinding, HitTests)
		{
			// With radius 5 the first corner's circle is centred on (5, 5). The point (0.5, 0.5)
			// is 4.5 * sqrt(2), about 6.36, away from it and so outside, though with radius 0 the
			// same point is inside. Point(5, 0) touches the top edge and counts as a hit. The line
			// from (-1, 1) to (1, -1) meets the bounding square only at (0, 0), which is cut off.
			// Circle(12, 5, 3) reaches back to x = 9 and hits, while the ellipse with x radius 1
			// stops at 11. The small Quad lies wholly inside, so a hit does not need crossing
			// outlines.
			ExpectShapeCases({
			    // The corners are cut off: (0.5, 0.5) lies outside the corner circle of radius 5.
			    {"bool", "RoundRect(0, 0, 10, 10, 5).intersects(Vec2(5, 5))", ScriptText(true)},
			    {"bool", "RoundRect(0, 0, 10, 10, 5).intersects(Vec2(0.5, 0.5))", ScriptText(false)},
			    {"bool", "RoundRect(0, 0, 10, 10, 0).intersects(Vec2(0.5, 0.5))", ScriptText(true)},
			    // A radius above half the side works as half the side.
			    {"bool", "RoundRect(0, 0, 10, 10, 8).intersects(Vec2(1, 1))",
			     ScriptText(RoundRect{0, 0, 10, 10, 5}.intersects(Vec2{1, 1}))},
			    {"bool", "RoundRect(0, 0, 10, 10, 5).intersects(Point(5, 0))", ScriptText(true)},
			    {"bool", "RoundRect(0, 0, 10, 10, 5).intersects(Point(0, 0))", ScriptText(false)},
			    {"bool", "RoundRect(0, 0, 10, 10, 2).intersects(Line(-5, 5, 15, 5))", ScriptText(true)},
			    {"bool", "RoundRect(0, 0, 10, 10, 5).intersects(Line(-1, 1, 1, -1))", ScriptText(false)},
			    {"bool", "RoundRect(0, 0, 10, 10, 2).intersects(Rect(9, 9, 3, 3))",
			     ScriptText(RoundRect{0, 0, 10, 10, 2}.intersects(Rect{9, 9, 3, 3}))},
			    {"bool", "RoundRect(0, 0, 10, 10, 2).intersects(RectF(11, 0, 3, 3))", ScriptText(false)},
			    {"bool", "RoundRect(0, 0, 10, 10, 2).intersects(Circle(12, 5, 3))", ScriptText(true)},
			    {"bool", "RoundRect(0, 0, 10, 10, 5).intersects(Circle(-1, -1, 1))", ScriptText(false)},
			    {"bool", "RoundRect(0, 0, 10, 10, 2).intersects(Ellipse(12, 5, 1, 3))", ScriptText(false)},
			    {"bool", "RoundRect(0, 0, 10, 10, 2).intersects(Triangle(5, 5, 15, 5, 5, 15))", ScriptText(true)},
			    {"bool", "RoundRect(0, 0, 10, 10, 2).intersects(Quad(2, 2, 3, 2, 3, 3, 2, 3))", ScriptText(true)},
			    {"bool", "RoundRect(0, 0, 10, 10, 2).intersects(RoundRect(11, 0, 4, 4, 1))", ScriptText(false)},
			    {"bool", "RoundRect(0, 0, 10, 10, 2).intersects(RoundRect(9, 4, 4, 4, 1))", ScriptText(true)},
			});
		}

		// Checks what the draw calls return, not what they put on the screen: each has to hand
		// back the shape it was called on, unchanged, so that calls can be chained.
		TEST(RoundRectBinding, DrawsReturnTheShape)
		{
			// The first case chains three calls, so the second and third only work if the one
			// before returned a usable shape. Several calls leave out trailing arguments, such as
			// draw() without a colour and drawShadow without spread and colour, which also
			// exercises the registered defaults.
			ExpectShapeCases({
			    {"RoundRect", "return RoundRect(1.5, -2, 20, 12.25, 3).draw().drawFrame().drawFrame(1, 2);", Fields(R)},
			    {"RoundRect", "return RoundRect(1.5, -2, 20, 12.25, 3).draw(ColorF(1, 0, 0, 1));", Fields(R)},
			    {"RoundRect", "return RoundRect(1.5, -2, 20, 12.25, 3).drawFrame(2, ColorF(1, 0, 0, 1));", Fields(R)},
			    {"RoundRect", "return RoundRect(1.5, -2, 20, 12.25, 3).drawFrame(1, 2, ColorF(1, 0, 0, 1));", Fields(R)},
			    {"RoundRect", "return RoundRect(1.5, -2, 20, 12.25, 3).drawShadow(Vec2(2, 2), 4, 1, ColorF(0, 0, 0, 1));",
			     Fields(R)},
			    {"RoundRect", "return RoundRect(1.5, -2, 20, 12.25, 3).drawShadow(Vec2(2, 2), 4);", Fields(R)},
			});
		}
	}
}
