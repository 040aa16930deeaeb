// Triangle in scripts: each expression computed through the host and the same computation in C++.
#include <gtest/gtest.h>
#include "ShapeScriptCases.hpp"
#include "VectorScriptTest.hpp"
#include "zlv/Bezier2.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Geometry2D.hpp"
#include "zlv/MathConstants.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Triangle.hpp"

namespace zlv::test::TriangleBindingTests
{
	namespace
	{
		// Gives the text form that the case tables expect, with the value read as a run of
		// doubles. T is the template parameter here, while further down T names the sample
		// triangle.
		template <class T>
		String Fields(const T& value)
		{
			return ValueText<T, double>(value);
		}

		// An uneven triangle, so swapped points or axes change the result. Its coordinates are
		// exact in binary, so the script literals and these give the same doubles. It is const,
		// and tests of members that modify a triangle work on a copy, Triangle{T}.
		const Triangle T{1.5, -2, 7, 3.25, -4, 6};
		// Side 6 with the centroid at the origin: p0 is about (0, -3.464), p1 about (3, 1.732) and
		// p2 about (-3, 1.732).
		const Triangle Regular{6};

		TEST(TriangleBinding, Constructors)
		{
			// Each row holds the script return type, the code and the expected text. The code is
			// either a bare expression or statements with their own return. In the copy case
			// a.p0.x is changed after b was made from a, so b matches T only if it has its own
			// points. The rows with a centre of (10, 20) take it both as two numbers and as a
			// Vec2, and the two forms must give the same triangle.
			ExpectShapeCases({
			    {"Triangle", "Triangle t; return t;", Fields(Triangle{0, 0, 0, 0, 0, 0})},
			    // A declared triangle starts at zero even where the stack held another value before.
			    {"Triangle", "{ Triangle a(1, 2, 3, 4, 5, 6); } Triangle t; return t;", Fields(Triangle{0, 0, 0, 0, 0, 0})},
			    {"Triangle", "Triangle(1.5, -2, 7, 3.25, -4, 6)", Fields(T)},
			    {"Triangle", "Triangle(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6))", Fields(T)},
			    {"Triangle", "Triangle a(1.5, -2, 7, 3.25, -4, 6); Triangle b(a); a.p0.x = 9; return b;", Fields(T)},
			    // The regular triangles: p0 straight above the centroid, p1 below on the right, p2 below on the left.
			    {"Triangle", "Triangle(6)", Fields(Regular)},
			    {"Triangle", "Triangle(0)", Fields(Triangle{0.0})},
			    {"Triangle", "Triangle(6, 0)", Fields(Triangle{6.0, 0.0})},
			    {"Triangle", "Triangle(6, Math::HalfPi)", Fields(Triangle{6.0, Math::HalfPi})},
			    {"Triangle", "Triangle(0, 1)", Fields(Triangle{0.0, 1.0})},
			    {"Triangle", "Triangle(10, 20, 6)", Fields(Triangle{10, 20, 6})},
			    {"Triangle", "Triangle(Vec2(10, 20), 6)", Fields(Triangle{10, 20, 6})},
			    {"Triangle", "Triangle(10, 20, 6, 0.5)", Fields(Triangle{10, 20, 6, 0.5})},
			    {"Triangle", "Triangle(Vec2(10, 20), 6, 0.5)", Fields(Triangle{10, 20, 6, 0.5})},
			    {"Triangle", "Triangle(10, 20, 6).movedBy(-10, -20)", Fields(Triangle{10, 20, 6}.movedBy(-10, -20))},
			    {"Vec2", "Triangle(10, 20, 6).centroid()", Fields(Triangle{10, 20, 6}.centroid())},
			});
			// The closed formulas: p1 and p2 at half the side to either side, level with each other.
			EXPECT_EQ(Regular.p1.x, 3.0);
			// Exact comparison is sound because half of 6 has no rounding, and p2 is the mirror
			// image of p1.
			EXPECT_EQ(Regular.p2.x, -3.0);
			EXPECT_EQ(Regular.p1.y, Regular.p2.y);
			EXPECT_EQ(Regular.p0.x, 0.0);
			// Y grows downwards on screen, so the point above the centroid has a negative y.
			EXPECT_LT(Regular.p0.y, 0.0);
			// p0.y is −sides·(√3/3) with √3/3 = 0.5773502691896257, to the bit (−6/√3 is one unit lower).
			EXPECT_EQ(Evaluate(U"double", U"Triangle(6).p0.y"), ScriptText(-3.4641016151377544));
			// The form with an angle rounds differently from the one without: p1.x is
			// 2.999999999999999 here, against exactly 3 for Triangle(6). A script call bound to
			// the wrong overload would therefore show up, even at angle 0.
			EXPECT_EQ(Evaluate(U"double", U"Triangle(6, 0).p1.x"), ScriptText(2.999999999999999));
		}

		TEST(TriangleBinding, EqualitySettersAndTransformations)
		{
			// The pivot for the rotatedAt and scaledAt cases. It lies off the origin and is not
			// T's centroid, so a pivot that is ignored or replaced changes the result.
			const Vec2 c{1, -1};
			// Equality compares numbers, not bytes: -0.0 equals 0, and a triangle with a NaN
			// coordinate differs even from itself. Calling moveBy directly on the result of set
			// works only because set returns the triangle. After setCentroid the centroid is
			// compared with what C++ computes, not with (10, 20), since T's centroid y is 7.25 /
			// 3, which cannot be stored exactly. Scaling about a pivot by 1 must give back T
			// itself. The unequal factors, such as 2 and 3, reveal swapped axes.
			ExpectShapeCases({
			    {"bool", "Triangle(1, 2, 3, 4, 5, 6) == Triangle(1, 2, 3, 4, 5, 6)", ScriptText(true)},
			    {"bool", "Triangle(1, 2, 3, 4, 5, 6) == Triangle(1, 2, 3, 4, 5, 7)", ScriptText(false)},
			    {"bool", "Triangle(0, 0, 1, 1, 2, 0) == Triangle(-0.0, 0, 1, 1, 2, -0.0)", ScriptText(true)},
			    {"bool", "Triangle a(1, 2, 3, 4, 5, Math::NaN); return a == a;", ScriptText(false)},
			    {"Triangle", "Triangle t; t.set(1.5, -2, 7, 3.25, -4, 6); return t;", Fields(T)},
			    {"Triangle", "Triangle t; t.set(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6)); return t;", Fields(T)},
			    {"Triangle", "Triangle t; t.set(Triangle(1.5, -2, 7, 3.25, -4, 6)).moveBy(1, 2); return t;",
			     Fields(T.movedBy(1, 2))},
			    {"Triangle", "Triangle(1.5, -2, 7, 3.25, -4, 6).movedBy(0.25, -1)", Fields(T.movedBy(0.25, -1))},
			    {"Triangle", "Triangle(1.5, -2, 7, 3.25, -4, 6).movedBy(Vec2(0.25, -1))", Fields(T.movedBy(Vec2{0.25, -1}))},
			    {"Triangle", "Triangle t(1.5, -2, 7, 3.25, -4, 6); t.moveBy(Vec2(-1, 4)); return t;",
			     Fields(Triangle{T}.moveBy(Vec2{-1, 4}))},
			    {"Triangle", "Triangle t(1.5, -2, 7, 3.25, -4, 6); t.setCentroid(10, 20); return t;",
			     Fields(Triangle{T}.setCentroid(10, 20))},
			    {"Vec2", "Triangle t(1.5, -2, 7, 3.25, -4, 6); t.setCentroid(Vec2(10, 20)); return t.centroid();",
			     Fields(Triangle{T}.setCentroid(Vec2{10, 20}).centroid())},
			    {"Vec2", "Triangle(1.5, -2, 7, 3.25, -4, 6).centroid()", Fields(T.centroid())},
			    {"Triangle", "Triangle(1.5, -2, 7, 3.25, -4, 6).stretched(2)", Fields(T.stretched(2))},
			    {"Triangle", "Triangle(6).stretched(-1)", Fields(Regular.stretched(-1))},
			    {"Triangle", "Triangle(1.5, -2, 7, 3.25, -4, 6).rotated(0.5)", Fields(T.rotated(0.5))},
			    {"Vec2", "Triangle(1.5, -2, 7, 3.25, -4, 6).rotated(2).centroid()", Fields(T.rotated(2).centroid())},
			    {"Triangle", "Triangle(1.5, -2, 7, 3.25, -4, 6).rotatedAt(1, -1, 0.5)", Fields(T.rotatedAt(1, -1, 0.5))},
			    {"Triangle", "Triangle(1.5, -2, 7, 3.25, -4, 6).rotatedAt(Vec2(1, -1), 0.5)", Fields(T.rotatedAt(c, 0.5))},
			    // A positive angle turns clockwise on screen: (1, 0) about the origin by a quarter turn goes to (0, 1).
			    {"Vec2", "Triangle(1, 0, 0, 0, 0, 0).rotatedAt(Vec2(0, 0), Math::HalfPi).p0",
			     Fields(Triangle{1, 0, 0, 0, 0, 0}.rotatedAt(Vec2{0, 0}, Math::HalfPi).p0)},
			    {"Triangle", "Triangle(1.5, -2, 7, 3.25, -4, 6).scaled(2)", Fields(T.scaled(2))},
			    {"Triangle", "Triangle(1.5, -2, 7, 3.25, -4, 6).scaled(2, -0.5)", Fields(T.scaled(2, -0.5))},
			    {"Triangle", "Triangle(1.5, -2, 7, 3.25, -4, 6).scaled(Vec2(2, -0.5))", Fields(T.scaled(Vec2{2, -0.5}))},
			    {"Triangle", "Triangle t(1.5, -2, 7, 3.25, -4, 6); t.scale(3); return t;", Fields(Triangle{T}.scale(3))},
			    {"Triangle", "Triangle t(1.5, -2, 7, 3.25, -4, 6); t.scale(3, 0.25); return t;",
			     Fields(Triangle{T}.scale(3, 0.25))},
			    {"Triangle", "Triangle t(1.5, -2, 7, 3.25, -4, 6); t.scale(Vec2(3, 0.25)); return t;",
			     Fields(Triangle{T}.scale(Vec2{3, 0.25}))},
			    {"Triangle", "Triangle(1.5, -2, 7, 3.25, -4, 6).scaledAt(Vec2(1, -1), 2)", Fields(T.scaledAt(c, 2))},
			    {"Triangle", "Triangle(1.5, -2, 7, 3.25, -4, 6).scaledAt(Vec2(1, -1), 1)", Fields(T)},
			    {"Triangle", "Triangle(1.5, -2, 7, 3.25, -4, 6).scaledAt(Vec2(1, -1), 2, 3)", Fields(T.scaledAt(c, 2, 3))},
			    {"Triangle", "Triangle(1.5, -2, 7, 3.25, -4, 6).scaledAt(Vec2(1, -1), Vec2(2, 3))",
			     Fields(T.scaledAt(c, Vec2{2, 3}))},
			    {"Triangle", "Triangle t(1.5, -2, 7, 3.25, -4, 6); t.scaleAt(Vec2(1, -1), 2); return t;",
			     Fields(Triangle{T}.scaleAt(c, 2))},
			    {"Triangle", "Triangle t(1.5, -2, 7, 3.25, -4, 6); t.scaleAt(Vec2(1, -1), 2, 3); return t;",
			     Fields(Triangle{T}.scaleAt(c, 2, 3))},
			    {"Triangle", "Triangle t(1.5, -2, 7, 3.25, -4, 6); t.scaleAt(Vec2(1, -1), Vec2(2, 3)); return t;",
			     Fields(Triangle{T}.scaleAt(c, Vec2{2, 3}))},
			});
		}

		// Expected values are written out where they can be worked out by hand and are otherwise
		// taken from the same call in C++, so rounding has to agree as well.
		TEST(TriangleBinding, AccessorsAndGeometry)
		{
			// p(i) gives access to the stored point: assigning p(1) and then p(2).y turns T into
			// (1.5, -2), (0, 0), (-4, 1). Side i runs from point i to the next one, and side 2
			// closes the loop back to p0. The area is 36.4375 for either order of the points, and
			// 0 for points on one line. T spans x from -4 to 7 and y from -2 to 6, hence the 11 by
			// 8 rectangle. A lerp at 0.25 towards Regular takes p0.x from 1.5 to 1.125, and a
			// factor of 2 goes past the end without clamping. The hash depends on point order.
			ExpectShapeCases({
			    {"Vec2", "Triangle(1.5, -2, 7, 3.25, -4, 6).p(0)", Fields(T.p0)},
			    {"Vec2", "Triangle(1.5, -2, 7, 3.25, -4, 6).p(2)", Fields(T.p2)},
			    {"Triangle", "Triangle t(1.5, -2, 7, 3.25, -4, 6); t.p(1) = Vec2(0, 0); t.p(2).y = 1; return t;",
			     Fields(Triangle{1.5, -2, 0, 0, -4, 1})},
			    {"Vec2", "const Triangle t(1.5, -2, 7, 3.25, -4, 6); return t.p(1);", Fields(T.p1)},
			    {"Vec2", "Triangle(1.5, -2, 7, 3.25, -4, 6).point(1)", Fields(T.p1)},
			    {"Line", "Triangle(1.5, -2, 7, 3.25, -4, 6).side(0)", Fields(Line{T.p0, T.p1})},
			    {"Line", "Triangle(1.5, -2, 7, 3.25, -4, 6).side(1)", Fields(Line{T.p1, T.p2})},
			    {"Line", "Triangle(1.5, -2, 7, 3.25, -4, 6).side(2)", Fields(Line{T.p2, T.p0})},
			    {"double", "Triangle(1.5, -2, 7, 3.25, -4, 6).area()", ScriptText(T.area())},
			    {"double", "Triangle(1.5, -2, -4, 6, 7, 3.25).area()", ScriptText(T.area())},
			    {"double", "Triangle(6).area()", ScriptText(Regular.area())},
			    {"double", "Triangle(0, 0, 1, 1, 3, 3).area()", ScriptText(0.0)},
			    {"double", "Triangle(0).area() + Triangle(0).perimeter()", ScriptText(0.0)},
			    {"double", "Triangle(1.5, -2, 7, 3.25, -4, 6).perimeter()", ScriptText(T.perimeter())},
			    {"RectF", "Triangle(1.5, -2, 7, 3.25, -4, 6).boundingRect()", Fields(RectF{-4, -2, 11, 8})},
			    {"Circle", "Triangle(1.5, -2, 7, 3.25, -4, 6).getInscribedCircle()", Fields(T.getInscribedCircle())},
			    {"Triangle", "Triangle(1.5, -2, 7, 3.25, -4, 6).lerp(Triangle(6), 0.25)", Fields(T.lerp(Regular, 0.25))},
			    {"Triangle", "Triangle(1.5, -2, 7, 3.25, -4, 6).lerp(Triangle(6), 0)", Fields(T)},
			    {"Triangle", "Triangle(1.5, -2, 7, 3.25, -4, 6).lerp(Triangle(6), 1)", Fields(T.lerp(Regular, 1))},
			    {"Triangle", "Triangle(1.5, -2, 7, 3.25, -4, 6).lerp(Triangle(6), 2)", Fields(T.lerp(Regular, 2))},
			    {"size_t", "Triangle(1.5, -2, 7, 3.25, -4, 6).hash()", ScriptText(static_cast<uint64>(T.hash()))},
			    // Equal triangles hash alike: -0 hashes as +0.
			    {"bool", "Triangle(-0.0, 0, 1, -0.0, 2, 2).hash() == Triangle(0, 0, 1, 0, 2, 2).hash()", ScriptText(true)},
			    {"bool", "Triangle(0, 0, 1, 0, 2, 2).hash() == Triangle(0, 0, 2, 2, 1, 0).hash()", ScriptText(false)},
			});
		}

		// Valid indexes are 0 to 2. An exception comes back as text in place of the value, so
		// these rows use the same table as ordinary results.
		TEST(TriangleBinding, BadIndexesAreScriptExceptions)
		{
			// p() is tried on both a mutable and a const triangle, because the const case is a
			// separate way into the accessor. In the assignment case the exception ends the script
			// before its return, so the text is the exception and not p2.
			ExpectShapeCases({
			    {"Vec2", "Triangle(6).point(3)", U"exception: Triangle::point() index out of range"},
			    {"Vec2", "Triangle(6).point(-1)", U"exception: Triangle::point() index out of range"},
			    {"Line", "Triangle(6).side(3)", U"exception: Triangle::side() index out of range"},
			    {"Vec2", "Triangle t(6); t.p(3) = Vec2(1, 1); return t.p2;", U"exception: Triangle::p() index out of range"},
			    {"Vec2", "const Triangle t(6); return t.p(3);", U"exception: Triangle::p() index out of range"},
			});
		}

		// Points well inside or outside have fixed answers. Where a shape lies exactly on a side
		// or corner, the expected value is mostly asked of the C++ triangle, because the outcome
		// there depends on rounding and on the order of the points.
		TEST(TriangleBinding, HitTests)
		{
			// Exchanging p1 and p2 keeps the same outline but turns the order from clockwise to
			// anticlockwise on screen, which matters for points on a side.
			const Triangle swapped{Regular.p0, Regular.p2, Regular.p1};
			// For the triangle with legs of 10, the slanted side is x + y = 10: (2, 2) sums to 4
			// and is inside, (6, 6) sums to 12 and is outside. The centre (8, 8) is 6 / √2, about
			// 4.24, from that side, so a circle of radius 2 misses and one of radius 5 hits. With
			// legs of 20, the corner (10, 10) lies right on the side, while (10, 11) sums to 21
			// and is out. The triangle starting at (5, 5) only touches the slanted side, and that
			// counts as intersecting.
			ExpectShapeCases({
			    // With the points clockwise on screen the corners and the sides belong to the triangle.
			    {"bool", "Triangle(6).contains(Vec2(0, 0))", ScriptText(true)},
			    {"bool", "Triangle(6).contains(Triangle(6).p1)", ScriptText(Regular.contains(Regular.p1))},
			    {"bool", "Triangle(6).contains(Triangle(6).side(1).center())",
			     ScriptText(Regular.contains(Regular.side(1).center()))},
			    {"bool", "Triangle t(6); return Triangle(t.p0, t.p2, t.p1).contains(Vec2(0, 0));", ScriptText(true)},
			    {"bool", "Triangle t(6); return Triangle(t.p0, t.p2, t.p1).contains(t.side(1).center());",
			     ScriptText(swapped.contains(Regular.side(1).center()))},
			    {"bool", "Triangle(6).intersects(Vec2(0, 3))", ScriptText(false)},
			    {"bool", "Triangle(0, 0, 10, 0, 0, 10).intersects(Point(2, 2))", ScriptText(true)},
			    {"bool", "Triangle(0, 0, 10, 0, 0, 10).contains(Point(6, 6))", ScriptText(false)},
			    {"bool", "Triangle(0, 0, 20, 0, 0, 20).contains(Line(1, 1, 5, 5))", ScriptText(true)},
			    {"bool", "Triangle(0, 0, 20, 0, 0, 20).contains(Line(1, 1, 15, 15))", ScriptText(false)},
			    {"bool", "Triangle(0, 0, 20, 0, 0, 20).contains(Rect(0, 0, 10, 10))",
			     ScriptText(Triangle{0, 0, 20, 0, 0, 20}.contains(Rect{0, 0, 10, 10}))},
			    {"bool", "Triangle(0, 0, 20, 0, 0, 20).contains(Rect(0, 0, 10, 11))", ScriptText(false)},
			    {"bool", "Triangle(0, 0, 20, 0, 0, 20).contains(RectF(1, 1, 5, 5))", ScriptText(true)},
			    {"bool", "Triangle(0, 0, 20, 0, 0, 20).contains(Triangle(1, 1, 5, 1, 1, 5))", ScriptText(true)},
			    {"bool", "Triangle(0, 0, 20, 0, 0, 20).contains(Quad(1, 1, 5, 1, 5, 5, 1, 5))", ScriptText(true)},
			    {"bool", "Triangle(0, 0, 20, 0, 0, 20).contains(Quad(1, 1, 15, 1, 15, 15, 1, 15))", ScriptText(false)},
			    {"bool", "Triangle(0, 0, 10, 0, 0, 10).intersects(Line(-5, 5, 15, 5))", ScriptText(true)},
			    {"bool", "Triangle(0, 0, 10, 0, 0, 10).intersects(Bezier2(Vec2(-5, -5), Vec2(5, 5), Vec2(-5, 15)))",
			     ScriptText(Triangle{0, 0, 10, 0, 0, 10}.intersects(Bezier2{{-5, -5}, {5, 5}, {-5, 15}}))},
			    {"bool", "Triangle(0, 0, 10, 0, 0, 10).intersects(Rect(6, 6, 3, 3))", ScriptText(false)},
			    {"bool", "Triangle(0, 0, 10, 0, 0, 10).intersects(RectF(4, 4, 3, 3))", ScriptText(true)},
			    {"bool", "Triangle(0, 0, 10, 0, 0, 10).intersects(Circle(8, 8, 2))", ScriptText(false)},
			    {"bool", "Triangle(0, 0, 10, 0, 0, 10).intersects(Circle(8, 8, 5))", ScriptText(true)},
			    {"bool", "Triangle(0, 0, 10, 0, 0, 10).intersects(Ellipse(8, 8, 1, 2))", ScriptText(false)},
			    {"bool", "Triangle(0, 0, 10, 0, 0, 10).intersects(Triangle(5, 5, 15, 5, 5, 15))", ScriptText(true)},
			    {"bool", "Triangle(0, 0, 10, 0, 0, 10).intersects(Quad(20, 0, 30, 0, 30, 10, 20, 10))", ScriptText(false)},
			    {"bool", "Triangle(0, 0, 10, 0, 0, 10).intersects(RoundRect(4, 4, 4, 4, 1))", ScriptText(true)},
			});
		}

		// What is checked is the returned triangle, not the pixels: each draw call has to hand
		// back the unchanged triangle so that calls can be chained.
		TEST(TriangleBinding, DrawsReturnTheTriangle)
		{
			// The first row chains three calls, so a wrong object returned by an early one would
			// reach the end. The others cover the overloads with one colour, a colour for each
			// corner, and one or two frame widths before the colour.
			ExpectShapeCases({
			    {"Triangle", "return Triangle(1.5, -2, 7, 3.25, -4, 6).draw().drawFrame().drawFrame(1, 2);", Fields(T)},
			    {"Triangle", "return Triangle(1.5, -2, 7, 3.25, -4, 6).draw(ColorF(1, 0, 0, 1));", Fields(T)},
			    {"Triangle",
			     "return Triangle(1.5, -2, 7, 3.25, -4, 6).draw(ColorF(1, 0, 0, 1), ColorF(0, 1, 0, 1), ColorF(0, 0, 1, 1));",
			     Fields(T)},
			    {"Triangle", "return Triangle(1.5, -2, 7, 3.25, -4, 6).drawFrame(2, ColorF(1, 0, 0, 1));", Fields(T)},
			    {"Triangle", "return Triangle(1.5, -2, 7, 3.25, -4, 6).drawFrame(1, 2, ColorF(1, 0, 0, 1));", Fields(T)},
			});
		}
	}
}
