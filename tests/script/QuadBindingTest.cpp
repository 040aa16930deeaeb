// Quad in scripts: each expression computed through the host and the same computation in C++.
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

namespace zlv::test::QuadBindingTests
{
	namespace
	{
		// Turns a shape computed in C++ into the text that a case expects back from the script.
		// Both sides of a comparison are text, so a case can state its expected value as a literal
		// shape or as the result of the same C++ call. The double argument fits what is passed
		// here: Quad, Vec2, Line, Triangle and RectF values.
		template <class T>
		String Fields(const T& value)
		{
			return ValueText<T, double>(value);
		}

		// The general-purpose quad: convex, clockwise on screen, with eight different coordinates,
		// so swapped corners or a mixed-up x and y change the result. Its fractions are exact in
		// binary. The scripts repeat these numbers as literals, and some expectations below are
		// worked out from them by hand, so a change here has to be made in those strings too.
		const Quad Q{1.5, -2, 7, -1, 8.25, 6, 0, 5};
		// An axis-aligned square listed from the top-left corner clockwise on screen, where y
		// grows downwards. Its round coordinates let hit-test answers be read off directly.
		const Quad Square{0, 0, 10, 0, 10, 10, 0, 10};
		// The corners of Square in the opposite order: p0 and p2 stay, p1 and p3 change places.
		// The diagonal from p1 to p3 is therefore the same segment in both.
		const Quad Reversed{0, 0, 0, 10, 10, 10, 10, 0};

		// Covers each way of building a quad. The copy case changes a after b was made from it and
		// still expects the old corners in b, so the copy must not share storage with its source.
		TEST(QuadBinding, Constructors)
		{
			// Each case holds the script return type, the script and the expected text. A script
			// may be a bare expression, or statements with their own return when it needs a
			// variable. A rectangle becomes a quad from its top-left corner clockwise: RectF(10,
			// 20, 30, 40) gives x from 10 to 40 and y from 20 to 60, hence area 30 * 40 = 1200 and
			// perimeter 2 * (30 + 40) = 140.
			ExpectShapeCases({
			    {"Quad", "Quad q; return q;", Fields(Quad{0, 0, 0, 0, 0, 0, 0, 0})},
			    // A declared quad starts at zero even where the stack held another value before.
			    {"Quad", "{ Quad a(1, 2, 3, 4, 5, 6, 7, 8); } Quad q; return q;", Fields(Quad{0, 0, 0, 0, 0, 0, 0, 0})},
			    {"Quad", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5)", Fields(Q)},
			    {"Quad", "Quad(Vec2(1.5, -2), Vec2(7, -1), Vec2(8.25, 6), Vec2(0, 5))", Fields(Q)},
			    {"Quad", "Quad a(1.5, -2, 7, -1, 8.25, 6, 0, 5); Quad b(a); a.p3.x = 9; return b;", Fields(Q)},
			    {"Quad", "Quad(RectF(10, 20, 30, 40))", Fields(Quad{10, 20, 40, 20, 40, 60, 10, 60})},
			    {"Quad", "Quad(Rect(10, 20, 30, 40))", Fields(Quad{10, 20, 40, 20, 40, 60, 10, 60})},
			    {"Quad", "Quad(RectF(1.5, -2, 0.25, 3))", Fields(Quad{RectF{1.5, -2, 0.25, 3}})},
			    // The Rect's far corner is formed in int32 like the Rect's own corners.
			    {"Quad", "Quad(Rect(2147483647, 0, 1, 1))", Fields(Quad{Rect{2147483647, 0, 1, 1}})},
			    {"double", "Quad(RectF(10, 20, 30, 40)).area()", ScriptText(1200.0)},
			    {"double", "Quad(Rect(10, 20, 30, 40)).perimeter()", ScriptText(140.0)},
			});
		}

		// Pairs the forms that return a new quad (movedBy, scaled, scaledAt) with those that
		// change the quad in place (moveBy, scale, scaleAt). The in-place scripts return the
		// variable q afterwards, so a binding that altered only a temporary copy would fail.
		TEST(QuadBinding, EqualitySettersAndTransformations)
		{
			// The C++ twin of the Vec2(1, -1) written in the scripts. Scaling by 2 about it takes
			// p0 from (1.5, -2) to (2, -3).
			const Vec2 c{1, -1};
			// Equality follows floating-point rules, not bytes: -0.0 equals 0, and a quad holding
			// NaN differs even from itself, which rules out a shortcut for identical objects. The
			// unequal cases place the difference or the NaN in the first or the last coordinate,
			// so a comparison that stops early is noticed. Chaining moveBy onto set works only if
			// set hands back q itself. On the C++ side Q is const, so the in-place calls run on
			// the copy Quad{Q}.
			ExpectShapeCases({
			    {"bool", "Quad(1, 2, 3, 4, 5, 6, 7, 8) == Quad(1, 2, 3, 4, 5, 6, 7, 8)", ScriptText(true)},
			    {"bool", "Quad(1, 2, 3, 4, 5, 6, 7, 8) == Quad(1, 2, 3, 4, 5, 6, 7, 9)", ScriptText(false)},
			    {"bool", "Quad(0, 0, 1, 0, 1, 1, 0, 1) == Quad(-0.0, 0, 1, -0.0, 1, 1, 0, 1)", ScriptText(true)},
			    {"bool", "Quad a(Math::NaN, 2, 3, 4, 5, 6, 7, 8); return a == a;", ScriptText(false)},
			    {"bool", "Quad a(1, 2, 3, 4, 5, 6, 7, Math::NaN); return Quad(1, 2, 3, 4, 5, 6, 7, 8) == a;", ScriptText(false)},
			    {"Quad", "Quad q; q.set(1.5, -2, 7, -1, 8.25, 6, 0, 5); return q;", Fields(Q)},
			    {"Quad", "Quad q; q.set(Vec2(1.5, -2), Vec2(7, -1), Vec2(8.25, 6), Vec2(0, 5)); return q;", Fields(Q)},
			    {"Quad", "Quad q; q.set(Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5)).moveBy(1, 2); return q;", Fields(Q.movedBy(1, 2))},
			    {"Quad", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).movedBy(0.25, -1)", Fields(Q.movedBy(0.25, -1))},
			    {"Quad", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).movedBy(Vec2(0.25, -1))", Fields(Q.movedBy(Vec2{0.25, -1}))},
			    {"Quad", "Quad q(1.5, -2, 7, -1, 8.25, 6, 0, 5); q.moveBy(Vec2(-1, 4)); return q;",
			     Fields(Quad{Q}.moveBy(Vec2{-1, 4}))},
			    {"Quad", "Quad(0, 0, 10, 0, 10, 10, 0, 10).stretched(1)", Fields(Square.stretched(1))},
			    {"Quad", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).stretched(-0.5)", Fields(Q.stretched(-0.5))},
			    {"Quad", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).rotatedAt(1, -1, 0.5)", Fields(Q.rotatedAt(1, -1, 0.5))},
			    {"Quad", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).rotatedAt(Vec2(1, -1), 0.5)", Fields(Q.rotatedAt(c, 0.5))},
			    {"Quad", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).scaled(2)", Fields(Q.scaled(2))},
			    {"Quad", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).scaled(2, -0.5)", Fields(Q.scaled(2, -0.5))},
			    {"Quad", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).scaled(Vec2(2, -0.5))", Fields(Q.scaled(Vec2{2, -0.5}))},
			    {"Quad", "Quad q(1.5, -2, 7, -1, 8.25, 6, 0, 5); q.scale(3); return q;", Fields(Quad{Q}.scale(3))},
			    {"Quad", "Quad q(1.5, -2, 7, -1, 8.25, 6, 0, 5); q.scale(3, 0.25); return q;", Fields(Quad{Q}.scale(3, 0.25))},
			    {"Quad", "Quad q(1.5, -2, 7, -1, 8.25, 6, 0, 5); q.scale(Vec2(3, 0.25)); return q;",
			     Fields(Quad{Q}.scale(Vec2{3, 0.25}))},
			    {"Quad", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).scaledAt(Vec2(1, -1), 2)", Fields(Q.scaledAt(c, 2))},
			    {"Quad", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).scaledAt(Vec2(1, -1), 1)", Fields(Q)},
			    {"Quad", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).scaledAt(Vec2(1, -1), 2, 3)", Fields(Q.scaledAt(c, 2, 3))},
			    {"Quad", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).scaledAt(Vec2(1, -1), Vec2(2, 3))",
			     Fields(Q.scaledAt(c, Vec2{2, 3}))},
			    {"Quad", "Quad q(1.5, -2, 7, -1, 8.25, 6, 0, 5); q.scaleAt(Vec2(1, -1), 2); return q;",
			     Fields(Quad{Q}.scaleAt(c, 2))},
			    {"Quad", "Quad q(1.5, -2, 7, -1, 8.25, 6, 0, 5); q.scaleAt(Vec2(1, -1), 2, 3); return q;",
			     Fields(Quad{Q}.scaleAt(c, 2, 3))},
			    {"Quad", "Quad q(1.5, -2, 7, -1, 8.25, 6, 0, 5); q.scaleAt(Vec2(1, -1), Vec2(2, 3)); return q;",
			     Fields(Quad{Q}.scaleAt(c, Vec2{2, 3}))},
			});
		}

		// Covers reading and writing corners by index, the parts a quad divides into, and its
		// measures. Sides run from one corner to the next and wrap round, so side(3) goes from p3
		// to p0. The two triangles share the diagonal from p1 to p3.
		TEST(QuadBinding, AccessorsAndGeometry)
		{
			// On a mutable quad p(i) gives access to the stored corner, so assigning to q.p(2) or
			// q.p(3).y must show in q; a const quad can still be read through it. For the
			// arrowhead, adding the unsigned triangles on either side of p0 to p2 would give 15 +
			// 50 = 65, not 35. The bounding box spans x 0 to 8.25 and y -2 to 6, hence height 8. A
			// lerp by 0 must give Q exactly, while a lerp by 1 is held to the C++ result. The last
			// hash case shows that corner order counts.
			ExpectShapeCases({
			    {"Vec2", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).p(0)", Fields(Q.p0)},
			    {"Vec2", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).p(3)", Fields(Q.p3)},
			    {"Quad", "Quad q(1.5, -2, 7, -1, 8.25, 6, 0, 5); q.p(2) = Vec2(0, 0); q.p(3).y = 1; return q;",
			     Fields(Quad{1.5, -2, 7, -1, 0, 0, 0, 1})},
			    {"Vec2", "const Quad q(1.5, -2, 7, -1, 8.25, 6, 0, 5); return q.p(1);", Fields(Q.p1)},
			    {"Vec2", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).point(2)", Fields(Q.p2)},
			    {"Line", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).side(0)", Fields(Line{Q.p0, Q.p1})},
			    {"Line", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).side(2)", Fields(Line{Q.p2, Q.p3})},
			    {"Line", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).side(3)", Fields(Line{Q.p3, Q.p0})},
			    {"Triangle", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).triangle(0)", Fields(Triangle{Q.p0, Q.p1, Q.p3})},
			    {"Triangle", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).triangle(1)", Fields(Triangle{Q.p3, Q.p1, Q.p2})},
			    {"double", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).area()", ScriptText(Q.area())},
			    // Either orientation gives the same area.
			    {"double", "Quad(0, 5, 8.25, 6, 7, -1, 1.5, -2).area()", ScriptText(Q.area())},
			    // A concave quad counts its enclosed area once: the arrowhead encloses 35.
			    {"double", "Quad(0, 0, 5, 3, 10, 0, 5, 10).area()", ScriptText(35.0)},
			    {"double", "Quad(0, 0, 5, 10, 10, 0, 5, 3).area()", ScriptText(35.0)},
			    {"double", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).perimeter()", ScriptText(Q.perimeter())},
			    {"RectF", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).boundingRect()", Fields(RectF{0, -2, 8.25, 8})},
			    {"Quad", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).lerp(Quad(0, 0, 10, 0, 10, 10, 0, 10), 0.25)",
			     Fields(Q.lerp(Square, 0.25))},
			    {"Quad", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).lerp(Quad(0, 0, 10, 0, 10, 10, 0, 10), 0)", Fields(Q)},
			    {"Quad", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).lerp(Quad(0, 0, 10, 0, 10, 10, 0, 10), 1)",
			     Fields(Q.lerp(Square, 1))},
			    {"size_t", "Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).hash()", ScriptText(static_cast<uint64>(Q.hash()))},
			    // Equal quads hash alike: -0 hashes as +0.
			    {"bool", "Quad(-0.0, 0, 1, -0.0, 1, 1, 0, 1).hash() == Quad(0, 0, 1, 0, 1, 1, 0, 1).hash()", ScriptText(true)},
			    {"bool", "Quad(0, 0, 1, 0, 1, 1, 0, 1).hash() == Quad(0, 0, 0, 1, 1, 1, 1, 0).hash()", ScriptText(false)},
			});
		}

		// An index outside the range must end the script with an exception whose message names the
		// method called. The whole message is compared, so rewording it means changing these cases
		// as well.
		TEST(QuadBinding, BadIndexesAreScriptExceptions)
		{
			// The limits are tried one past the end: 4 for corners and sides, 2 for triangles. The
			// -1 case must be refused too, whether the index is taken as signed or wraps to a huge
			// unsigned value. In the assignment case the exception replaces the result, so the
			// return of q.p3 is never reached.
			ExpectShapeCases({
			    {"Vec2", "Quad(0, 0, 10, 0, 10, 10, 0, 10).point(4)", U"exception: Quad::point() index out of range"},
			    {"Vec2", "Quad(0, 0, 10, 0, 10, 10, 0, 10).point(-1)", U"exception: Quad::point() index out of range"},
			    {"Line", "Quad(0, 0, 10, 0, 10, 10, 0, 10).side(4)", U"exception: Quad::side() index out of range"},
			    {"Triangle", "Quad(0, 0, 10, 0, 10, 10, 0, 10).triangle(2)", U"exception: Quad::triangle() index out of range"},
			    {"Vec2", "Quad q(0, 0, 10, 0, 10, 10, 0, 10); q.p(4) = Vec2(1, 1); return q.p3;",
			     U"exception: Quad::p() index out of range"},
			    {"Vec2", "const Quad q(0, 0, 10, 0, 10, 10, 0, 10); return q.p(4);", U"exception: Quad::p() index out of range"},
			});
		}

		// Checks contains and intersects against points and other shapes. Clear answers are
		// written as true or false; where shapes only touch, or the corner order is reversed,
		// several cases take the answer from the C++ call so that script and engine agree.
		TEST(QuadBinding, HitTests)
		{
			// For Reversed, (1, 2) lies inside, (0, 5) on an edge, (0, 0) on a corner and (5, 5)
			// on the diagonal from p1 to p3. Containment fails as soon as one part sticks out, as
			// with the line ending at x = 11. Intersection needs no crossing edges: the small quad
			// at (2, 2) lies wholly inside and still counts. Circle(12, 5, 3) reaches left to x =
			// 9 and overlaps, while the ellipse with horizontal radius 1 stops at x = 11, short of
			// the edge at 10.
			ExpectShapeCases({
			    // Clockwise on screen, edges and the diagonal belong to the quad.
			    {"bool", "Quad(0, 0, 10, 0, 10, 10, 0, 10).contains(Vec2(5, 5))", ScriptText(true)},
			    {"bool", "Quad(0, 0, 10, 0, 10, 10, 0, 10).contains(Vec2(10, 10))", ScriptText(true)},
			    {"bool", "Quad(0, 0, 10, 0, 10, 10, 0, 10).contains(Point(0, 5))", ScriptText(true)},
			    {"bool", "Quad(0, 0, 10, 0, 10, 10, 0, 10).intersects(Point(11, 5))", ScriptText(false)},
			    // The same corners in the other order: the engine's point-in-triangle test decides the boundary.
			    {"bool", "Quad(0, 0, 0, 10, 10, 10, 10, 0).contains(Vec2(1, 2))", ScriptText(Reversed.contains(Vec2{1, 2}))},
			    {"bool", "Quad(0, 0, 0, 10, 10, 10, 10, 0).contains(Vec2(0, 5))", ScriptText(Reversed.contains(Vec2{0, 5}))},
			    {"bool", "Quad(0, 0, 0, 10, 10, 10, 10, 0).contains(Vec2(0, 0))", ScriptText(Reversed.contains(Vec2{0, 0}))},
			    {"bool", "Quad(0, 0, 0, 10, 10, 10, 10, 0).contains(Vec2(5, 5))", ScriptText(Reversed.contains(Vec2{5, 5}))},
			    {"bool", "Quad(0, 0, 10, 0, 10, 10, 0, 10).contains(Rect(0, 0, 10, 10))", ScriptText(Square.contains(Rect{0, 0, 10, 10}))},
			    {"bool", "Quad(0, 0, 10, 0, 10, 10, 0, 10).contains(Rect(0, 0, 10, 11))", ScriptText(false)},
			    {"bool", "Quad(0, 0, 10, 0, 10, 10, 0, 10).contains(RectF(1, 1, 8, 8))", ScriptText(true)},
			    {"bool", "Quad(0, 0, 10, 0, 10, 10, 0, 10).contains(Line(1, 1, 9, 9))", ScriptText(true)},
			    {"bool", "Quad(0, 0, 10, 0, 10, 10, 0, 10).contains(Line(1, 1, 11, 9))", ScriptText(false)},
			    {"bool", "Quad(0, 0, 10, 0, 10, 10, 0, 10).contains(Triangle(1, 1, 9, 1, 1, 9))", ScriptText(true)},
			    {"bool", "Quad(0, 0, 10, 0, 10, 10, 0, 10).contains(Quad(1, 1, 9, 1, 9, 9, 1, 9))", ScriptText(true)},
			    {"bool", "Quad(0, 0, 10, 0, 10, 10, 0, 10).contains(Quad(1, 1, 19, 1, 9, 9, 1, 9))", ScriptText(false)},
			    {"bool", "Quad(0, 0, 10, 0, 10, 10, 0, 10).intersects(Line(-5, 5, 15, 5))", ScriptText(true)},
			    {"bool", "Quad(0, 0, 10, 0, 10, 10, 0, 10).intersects(Bezier2(Vec2(-5, -5), Vec2(5, -15), Vec2(15, -5)))",
			     ScriptText(Square.intersects(Bezier2{{-5, -5}, {5, -15}, {15, -5}}))},
			    {"bool", "Quad(0, 0, 10, 0, 10, 10, 0, 10).intersects(Rect(10, 10, 3, 3))", ScriptText(Square.intersects(Rect{10, 10, 3, 3}))},
			    {"bool", "Quad(0, 0, 10, 0, 10, 10, 0, 10).intersects(RectF(11, 0, 3, 3))", ScriptText(false)},
			    {"bool", "Quad(0, 0, 10, 0, 10, 10, 0, 10).intersects(Circle(12, 5, 3))", ScriptText(true)},
			    {"bool", "Quad(0, 0, 10, 0, 10, 10, 0, 10).intersects(Ellipse(12, 5, 1, 3))", ScriptText(false)},
			    {"bool", "Quad(0, 0, 10, 0, 10, 10, 0, 10).intersects(Triangle(5, 5, 15, 5, 5, 15))", ScriptText(true)},
			    {"bool", "Quad(0, 0, 10, 0, 10, 10, 0, 10).intersects(Quad(2, 2, 3, 2, 3, 3, 2, 3))", ScriptText(true)},
			    {"bool", "Quad(0, 0, 10, 0, 10, 10, 0, 10).intersects(RoundRect(11, 11, 4, 4, 2))", ScriptText(false)},
			});
		}

		// Checks that the drawing overloads can be called from a script and leave the quad's
		// corners unchanged. Only the returned value is compared, not what appears on screen.
		TEST(QuadBinding, DrawsReturnTheQuad)
		{
			// The first case chains three calls, so each draw must return something the next can
			// be called on, and the last must still carry the corners of Q. The others go through
			// the colour overloads: one colour, four colours, and frames given one or two
			// thicknesses.
			ExpectShapeCases({
			    {"Quad", "return Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).draw().drawFrame().drawFrame(1, 2);", Fields(Q)},
			    {"Quad", "return Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).draw(ColorF(1, 0, 0, 1));", Fields(Q)},
			    {"Quad",
			     "return Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).draw(ColorF(1, 0, 0, 1), ColorF(0, 1, 0, 1), ColorF(0, 0, 1, 1), "
			     "ColorF(1, 1, 1, 1));",
			     Fields(Q)},
			    {"Quad", "return Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).drawFrame(2, ColorF(1, 0, 0, 1));", Fields(Q)},
			    {"Quad", "return Quad(1.5, -2, 7, -1, 8.25, 6, 0, 5).drawFrame(1, 2, ColorF(1, 0, 0, 1));", Fields(Q)},
			});
		}
	}
}
