// Bezier2 and Bezier3 in scripts: each expression computed through the host and the same computation in C++.
#include <gtest/gtest.h>
#include "ShapeScriptCases.hpp"
#include "VectorScriptTest.hpp"
#include "zlv/Bezier2.hpp"
#include "zlv/Bezier3.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Geometry2D.hpp"
#include "zlv/Line.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/Triangle.hpp"

namespace zlv::test::BezierBindingTests
{
	namespace
	{
		// Gives the expected text of a curve, point or rectangle. The component type is fixed to
		// double here, so the cases need not repeat it.
		template <class T>
		String Fields(const T& value)
		{
			return ValueText<T, double>(value);
		}

		// Symmetric, with easy values: at 0.5 the weights are 1/4, 1/2 and 1/4, which gives x =
		// 0.5 + 0.5 = 1 and y = 0.5 * 2 = 1.
		const Bezier2 Arch{{0, 0}, {1, 2}, {2, 0}};
		// No two coordinates are alike, so swapped points or swapped x and y show up. Its numbers
		// are repeated as literals in the script texts, so a change here has to be made there too.
		const Bezier2 B2{{1.5, -2}, {7, 3.25}, {-4, 6}};
		// At 0.5 the weights are 1/8, 3/8, 3/8 and 1/8: x = 3/8 + 1/8 = 0.5 and y = 3/8 + 3/8 =
		// 0.75.
		const Bezier3 S{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
		// The points of B2 with a fourth one added, repeated in the script texts in the same way.
		const Bezier3 B3{{1.5, -2}, {7, 3.25}, {-4, 6}, {3, -1}};

		// Checks that a default curve has defined fields, that points arrive in the order given,
		// and that a copy is independent: the source is changed after the copy, and the copy must
		// still give the original points.
		TEST(BezierBinding, ConstructionAndProperties)
		{
			// An entry holds the script type, the code and the expected text; the code is either
			// one expression or statements with a return. The entries with an inner block first
			// leave non-zero points in script memory. A default constructor that failed to set its
			// fields could then show those old numbers, where fresh memory might happen to be
			// zero.
			ExpectShapeCases({
			    {"Bezier2", "Bezier2 b; return b;", Fields(Bezier2{})},
			    {"Bezier2", "{ Bezier2 a(Vec2(1, 2), Vec2(3, 4), Vec2(5, 6)); } Bezier2 b; return b;", Fields(Bezier2{})},
			    {"Bezier2", "Bezier2(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6))", Fields(B2)},
			    {"Bezier2", "Bezier2 a(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6)); Bezier2 b(a); a.p1.x = 0; return b;",
			     Fields(B2)},
			    {"Vec2", "Bezier2(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6)).p2", Fields(B2.p2)},
			    {"Bezier3", "Bezier3 b; return b;", Fields(Bezier3{})},
			    {"Bezier3", "{ Bezier3 a(Vec2(1, 2), Vec2(3, 4), Vec2(5, 6), Vec2(7, 8)); } Bezier3 b; return b;",
			     Fields(Bezier3{})},
			    {"Bezier3", "Bezier3(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6), Vec2(3, -1))", Fields(B3)},
			    {"Bezier3",
			     "Bezier3 a(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6), Vec2(3, -1)); Bezier3 b(a); a.p3.y = 0; return b;",
			     Fields(B3)},
			    {"Vec2", "Bezier3(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6), Vec2(3, -1)).p3", Fields(B3.p3)},
			});
		}

		// Simple curves are compared with numbers worked out by hand, the uneven ones with the
		// engine's own result. The hand-written numbers catch a mistake that script and engine
		// would share, while the engine's cover positions such as 0.3 that have no short result.
		TEST(BezierBinding, PointsPositionsAndTangents)
		{
			// The tangent of coincident points is NaN in both fields. NaN is unequal to itself, so
			// t.x != t.x is the test for it and no text of a NaN has to be compared. p(i) returns
			// a reference: after b.p(1) = Vec2(0, 0) and b.p(2).x = 1 the curve reads (1.5, -2),
			// (0, 0), (1, 6). The zeros need their own cases because -0 equals +0 although the
			// bits differ, so a hash over raw bits would separate equal curves.
			ExpectShapeCases({
			    {"Vec2", "Bezier2(Vec2(0, 0), Vec2(1, 2), Vec2(2, 0)).getPos(0)", Fields(Vec2{0, 0})},
			    {"Vec2", "Bezier2(Vec2(0, 0), Vec2(1, 2), Vec2(2, 0)).getPos(1)", Fields(Vec2{2, 0})},
			    {"Vec2", "Bezier2(Vec2(0, 0), Vec2(1, 2), Vec2(2, 0)).getPos(0.5)", Fields(Vec2{1, 1})},
			    {"Vec2", "Bezier2(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6)).getPos(0.3)", Fields(B2.getPos(0.3))},
			    // Outside [0, 1] the polynomial goes on.
			    {"Vec2", "Bezier2(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6)).getPos(-1)", Fields(B2.getPos(-1))},
			    {"Vec2", "Bezier2(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6)).getTangent(0.25)", Fields(B2.getTangent(0.25))},
			    {"Vec2", "Bezier3(Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)).getPos(0.5)", Fields(Vec2{0.5, 0.75})},
			    {"Vec2", "Bezier3(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6), Vec2(3, -1)).getPos(0.3)", Fields(B3.getPos(0.3))},
			    {"Vec2", "Bezier3(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6), Vec2(3, -1)).getPos(2)", Fields(B3.getPos(2))},
			    {"Vec2", "Bezier3(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6), Vec2(3, -1)).getTangent(0.75)",
			     Fields(B3.getTangent(0.75))},
			    // Coincident points have no direction.
			    {"bool", "Vec2 t = Bezier2(Vec2(1, 1), Vec2(1, 1), Vec2(1, 1)).getTangent(0.5); return t.x != t.x && t.y != t.y;",
			     ScriptText(true)},
			    {"bool",
			     "Vec2 t = Bezier3(Vec2(1, 1), Vec2(1, 1), Vec2(1, 1), Vec2(1, 1)).getTangent(0.5); return t.x != t.x && t.y != t.y;",
			     ScriptText(true)},
			    {"Vec2", "Bezier2(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6)).point(1)", Fields(B2.p1)},
			    {"Vec2", "Bezier2(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6)).p(2)", Fields(B2.p2)},
			    {"Bezier2", "Bezier2 b(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6)); b.p(1) = Vec2(0, 0); b.p(2).x = 1; return b;",
			     Fields(Bezier2{{1.5, -2}, {0, 0}, {1, 6}})},
			    {"Vec2", "Bezier3(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6), Vec2(3, -1)).point(3)", Fields(B3.p3)},
			    {"Vec2", "const Bezier3 b(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6), Vec2(3, -1)); return b.p(3);", Fields(B3.p3)},
			    {"RectF", "Bezier2(Vec2(0, 0), Vec2(1, 2), Vec2(2, 0)).boundingRect()", Fields(Arch.boundingRect())},
			    {"RectF", "Bezier2(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6)).boundingRect()", Fields(B2.boundingRect())},
			    {"RectF", "Bezier3(Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)).boundingRect()", Fields(S.boundingRect())},
			    {"size_t", "Bezier2(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6)).hash()", ScriptText(static_cast<uint64>(B2.hash()))},
			    {"size_t", "Bezier3(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6), Vec2(3, -1)).hash()",
			     ScriptText(static_cast<uint64>(B3.hash()))},
			    // Equal curves hash alike: -0 hashes as +0.
			    {"bool", "Bezier2(Vec2(-0.0, 0), Vec2(1, 2), Vec2(2, 0)).hash() == Bezier2(Vec2(0, 0), Vec2(1, 2), Vec2(2, 0)).hash()",
			     ScriptText(true)},
			    {"bool",
			     "Bezier3(Vec2(0, -0.0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)).hash() == Bezier3(Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), "
			     "Vec2(1, 0)).hash()",
			     ScriptText(true)},
			});
		}

		// Bezier2 accepts indexes 0 to 2 and Bezier3 0 to 3. The first index past the end is tried
		// for point and for p, and the message has to name the class and the method that was
		// called.
		TEST(BezierBinding, BadIndexesAreScriptExceptions)
		{
			// In the writing cases the exception must come before a reference is handed out, since
			// b.p(3) = ... would otherwise store outside the curve. The script then ends there,
			// and the return after it gives no value. The const curve goes through the read-only
			// overload, where -1 has to be refused as well.
			ExpectShapeCases({
			    {"Vec2", "Bezier2(Vec2(0, 0), Vec2(1, 2), Vec2(2, 0)).point(3)", U"exception: Bezier2::point() index out of range"},
			    {"Vec2", "Bezier2(Vec2(0, 0), Vec2(1, 2), Vec2(2, 0)).p(3)", U"exception: Bezier2::p() index out of range"},
			    {"Vec2", "Bezier2 b; b.p(3) = Vec2(1, 1); return b.p2;", U"exception: Bezier2::p() index out of range"},
			    {"Vec2", "Bezier3(Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)).point(4)",
			     U"exception: Bezier3::point() index out of range"},
			    {"Vec2", "Bezier3 b; b.p(4) = Vec2(1, 1); return b.p3;", U"exception: Bezier3::p() index out of range"},
			    {"Vec2", "const Bezier3 b; return b.p(-1);", U"exception: Bezier3::p() index out of range"},
			});
		}

		// The quadratic here peaks at (5, 5), since 10 * 1/2 = 5, and the cubic at (5, 7.5), since
		// 10 * 3/4 = 7.5. The expected answers follow from where a shape lies in relation to these
		// peaks.
		TEST(BezierBinding, HitTests)
		{
			// The point (5, 3) is two units from the nearest part of the quadratic, so it misses.
			// The line at y = 3 cuts both flanks, while the one at y = 6 passes above the peak.
			// Circle(5, 2, 1) ends at y = 3 and Ellipse(5, 8, 1, 2) starts at y = 6, so the curve
			// runs between them. For the cubic, the line at y = 9 is above 7.5. A few cases take
			// the engine's answer in place of a fixed one.
			ExpectShapeCases({
			    // Points closer than one unit lie on the curve.
			    {"bool", "Bezier2(Vec2(0, 0), Vec2(5, 10), Vec2(10, 0)).intersects(Vec2(5, 5))", ScriptText(true)},
			    {"bool", "Bezier2(Vec2(0, 0), Vec2(5, 10), Vec2(10, 0)).intersects(Vec2(5, 3))", ScriptText(false)},
			    {"bool", "Bezier2(Vec2(0, 0), Vec2(5, 10), Vec2(10, 0)).intersects(Point(0, 0))", ScriptText(true)},
			    {"bool", "Bezier2(Vec2(0, 0), Vec2(5, 10), Vec2(10, 0)).intersects(Line(0, 3, 10, 3))", ScriptText(true)},
			    {"bool", "Bezier2(Vec2(0, 0), Vec2(5, 10), Vec2(10, 0)).intersects(Line(0, 6, 10, 6))", ScriptText(false)},
			    {"bool", "Bezier2(Vec2(0, 0), Vec2(5, 10), Vec2(10, 0)).intersects(Rect(4, 4, 2, 2))",
			     ScriptText(Bezier2{{0, 0}, {5, 10}, {10, 0}}.intersects(Rect{4, 4, 2, 2}))},
			    {"bool", "Bezier2(Vec2(0, 0), Vec2(5, 10), Vec2(10, 0)).intersects(RectF(4, 1, 2, 2))", ScriptText(false)},
			    {"bool", "Bezier2(Vec2(0, 0), Vec2(5, 10), Vec2(10, 0)).intersects(Circle(5, 5, 1))", ScriptText(true)},
			    {"bool", "Bezier2(Vec2(0, 0), Vec2(5, 10), Vec2(10, 0)).intersects(Circle(5, 2, 1))", ScriptText(false)},
			    {"bool", "Bezier2(Vec2(0, 0), Vec2(5, 10), Vec2(10, 0)).intersects(Ellipse(5, 8, 1, 2))", ScriptText(false)},
			    {"bool", "Bezier2(Vec2(0, 0), Vec2(5, 10), Vec2(10, 0)).intersects(Triangle(4, 4, 6, 4, 5, 6))", ScriptText(true)},
			    {"bool", "Bezier2(Vec2(0, 0), Vec2(5, 10), Vec2(10, 0)).intersects(Quad(20, 0, 30, 0, 30, 10, 20, 10))",
			     ScriptText(false)},
			    {"bool", "Bezier3(Vec2(0, 0), Vec2(0, 10), Vec2(10, 10), Vec2(10, 0)).intersects(Line(0, 5, 10, 5))",
			     ScriptText(true)},
			    {"bool", "Bezier3(Vec2(0, 0), Vec2(0, 10), Vec2(10, 10), Vec2(10, 0)).intersects(Line(0, 9, 10, 9))",
			     ScriptText(false)},
			    {"bool", "Bezier3(Vec2(0, 0), Vec2(0, 10), Vec2(10, 10), Vec2(10, 0)).intersects(Circle(5, 4, 1))",
			     ScriptText(false)},
			    {"bool", "Bezier3(Vec2(0, 0), Vec2(0, 10), Vec2(10, 10), Vec2(10, 0)).intersects(Circle(5, 7, 1))",
			     ScriptText(Bezier3{{0, 0}, {0, 10}, {10, 10}, {10, 0}}.intersects(Circle{5, 7, 1}))},
			    {"bool", "Bezier3(Vec2(0, 0), Vec2(0, 10), Vec2(10, 10), Vec2(10, 0)).intersects(Ellipse(5, 7, 3, 1))",
			     ScriptText(true)},
			});
		}

		// Drawing must hand back the curve unchanged, so that calls can be chained; the returned
		// fields are the evidence, not the pixels.
		TEST(BezierBinding, DrawsReturnTheCurve)
		{
			// Width and colour are accepted in either order, and the line style comes first where
			// it is given. Each form is an overload of its own and has a case, because a wrongly
			// bound one could compile and still return something other than the curve. In the
			// chained cases a later draw works on what the earlier one returned.
			ExpectShapeCases({
			    {"Bezier2", "return Bezier2(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6)).draw().draw(2).draw(LineStyle::RoundCap, 2);",
			     Fields(B2)},
			    {"Bezier3", "return Bezier3(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6), Vec2(3, -1)).draw().draw(2);", Fields(B3)},
			    {"Bezier2", "return Bezier2(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6)).draw(ColorF(1, 0, 0, 1));", Fields(B2)},
			    {"Bezier2", "return Bezier2(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6)).draw(ColorF(1, 0, 0, 1), 2);", Fields(B2)},
			    {"Bezier2", "return Bezier2(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6)).draw(3, ColorF(1, 0, 0, 1));", Fields(B2)},
			    {"Bezier2", "return Bezier2(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6)).draw(LineStyle::RoundCap, 3, ColorF(1, 0, 0, 1), 8);",
			     Fields(B2)},
			    {"Bezier3", "return Bezier3(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6), Vec2(3, -1)).draw(ColorF(1, 0, 0, 1));",
			     Fields(B3)},
			    {"Bezier3", "return Bezier3(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6), Vec2(3, -1)).draw(3, ColorF(1, 0, 0, 1), 1);",
			     Fields(B3)},
			    {"Bezier3",
			     "return Bezier3(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6), Vec2(3, -1)).draw(LineStyle::SquareCap, 3, ColorF(1, 0, 0, 1));",
			     Fields(B3)},
			});
		}
	}
}
