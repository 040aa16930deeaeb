// Shapes held where the script engine lays values out in 4-byte steps (members of a script class after an int32,
// default arguments): the engine's members see aligned copies, so they give their results and the sanitizers stay
// quiet. Each result is compared with the same computation in C++.
#include <gtest/gtest.h>
#include <string>
#include "ShapeScriptCases.hpp"
#include "VectorScriptTest.hpp"
#include "zlv/Bezier2.hpp"
#include "zlv/Bezier3.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Geometry2D.hpp"
#include "zlv/Line.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Triangle.hpp"

namespace zlv::test::ShapeFrameAlignmentTests
{
	namespace
	{
		// Every shape sits after a 4-byte member, so at least one of them is off an 8-byte boundary.
		const std::string Holder =
		    "class Holder { int32 a; Line l; int32 b; Triangle t; int32 c; Quad q; int32 d; RoundRect r; int32 e; "
		    "Bezier2 b2; int32 f; Bezier3 b3; "
		    "Holder() { l = Line(1.5, -2, 7, 3.25); t = Triangle(6); q = Quad(0, 0, 10, 1, 9, 8, -1, 7); "
		    "r = RoundRect(0, 0, 10, 10, 8); b2 = Bezier2(Vec2(0, 0), Vec2(5, 10), Vec2(10, 0)); "
		    "b3 = Bezier3(Vec2(0, 0), Vec2(0, 10), Vec2(10, 10), Vec2(10, 0)); } }\n";

		// Wraps the statements in a whole script: Holder's class text, then a main of the given
		// return type that builds a new Holder h. Unlike RunShapeCase, no "return" is added, so
		// the body has to carry its own return and semicolons. For "double" and "return
		// h.r.area();" the engine gets "double main() { Holder h; return h.r.area(); }" after the
		// class.
		String RunWithHolder(const std::string& type, const std::string& body)
		{
			return RunScript(TextCodec::FromUTF8(Holder + type + " main() { Holder h; " + body + " }"));
		}

		// Calls members on shapes that live inside a script object, with no copy into a local
		// first. Rows that change a shape read it back from h afterwards, which shows that the
		// change reached the member itself and not an aligned copy that was then dropped.
		TEST(ShapeFrameAlignment, MembersOfAScriptClass)
		{
			// These C++ shapes repeat the numbers in Holder's constructor, and the two have to
			// change together. They are const because many rows share them: rows that move or
			// scale the script's member take their expected value from a changed copy, such as
			// movedBy or scaledAt.
			const Line line{1.5, -2, 7, 3.25};
			const Triangle triangle{6};
			// The corners form a parallelogram 8 high. Scaling it by 2 about (1, 1) takes p2 from
			// x = 9 to 1 + (9 - 1) * 2 = 17.
			const Quad quad{0, 0, 10, 1, 9, 8, -1, 7};
			// The radius 8 is more than half of the 10 by 10 sides. The area row therefore expects
			// the area for radius 5, about 78.54, while the draw row still reads r as 8: the
			// stored radius stays as given.
			const RoundRect shape{0, 0, 10, 10, 8};
			// At t = 0.5 the curve is at (5, 5), its highest point, so the hit test with Vec2(5,
			// 5) asks about a point lying on the curve.
			const Bezier2 b2{{0, 0}, {5, 10}, {10, 0}};
			// The top of this curve, at t = 0.5, is (5, 7.5), which is inside the circle of radius
			// 1 around (5, 7) that the hit test uses.
			const Bezier3 b3{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
			const struct
			{
				const char* type;
				// Statements run in order on one Holder. After p(1) = Vec2(4, 4), the line runs
				// from (1.5, -2) to (4, 4) and its length is 6.5, which holds only if p(1) gives a
				// reference to the stored end point.
				const char* body;
				// Text of the C++ result. The value handed to ScriptText has the kind named in
				// type, bool or double, as both sides are compared as text.
				String expected;
			} cases[] = {
			    {"double", "return h.l.boundingRect().w;", ScriptText(line.boundingRect().w)},
			    {"double", "return h.l.closest(Vec2(3, 9)).x;", ScriptText(line.closest(Vec2{3, 9}).x)},
			    {"double", "return h.l.extractLine(0.25, 0.5).end.y;", ScriptText(line.extractLine(0.25, 0.5).end.y)},
			    {"bool", "return h.l.intersects(Circle(4, 0, 1));", ScriptText(line.intersects(Circle{4, 0, 1}))},
			    {"double", "return h.l.intersectsAt(Line(0, 3, 8, -1)).value().x;",
			     ScriptText(line.intersectsAt(Line{0, 3, 8, -1})->x)},
			    {"double", "h.l.moveBy(1, 2).moveBy(Vec2(0.5, 0.5)); return h.l.begin.x + h.l.end.y;",
			     ScriptText(line.movedBy(1.5, 2.5).begin.x + line.movedBy(1.5, 2.5).end.y)},
			    {"double", "h.l.p(1) = Vec2(4, 4); return h.l.length();", ScriptText(Line{line.begin, Vec2{4, 4}}.length())},
			    {"double", "return h.t.getInscribedCircle().r;", ScriptText(triangle.getInscribedCircle().r)},
			    {"double", "return h.t.stretched(1).p0.y;", ScriptText(triangle.stretched(1).p0.y)},
			    {"double", "return h.t.side(2).begin.x;", ScriptText(triangle.side(2).begin.x)},
			    {"double", "return h.t.rotated(0.5).p1.x;", ScriptText(triangle.rotated(0.5).p1.x)},
			    {"bool", "return h.t.contains(Rect(-1, -1, 2, 2));", ScriptText(triangle.contains(Rect{-1, -1, 2, 2}))},
			    {"double", "h.t.setCentroid(3, 4); return h.t.centroid().y;", ScriptText(Triangle{triangle}.setCentroid(3, 4).centroid().y)},
			    {"double", "return h.q.triangle(1).p2.x;", ScriptText(quad.triangle(1).p2.x)},
			    {"double", "return h.q.stretched(1).p3.y;", ScriptText(quad.stretched(1).p3.y)},
			    {"double", "return h.q.boundingRect().h;", ScriptText(quad.boundingRect().h)},
			    {"bool", "return h.q.intersects(Ellipse(5, 5, 1, 2));", ScriptText(quad.intersects(Ellipse{5, 5, 1, 2}))},
			    {"double", "h.q.scaleAt(Vec2(1, 1), 2); return h.q.p2.x;", ScriptText(quad.scaledAt(Vec2{1, 1}, 2).p2.x)},
			    {"double", "return h.r.area();", ScriptText(RoundRect{0, 0, 10, 10, 5}.area())},
			    {"bool", "return h.r.intersects(Vec2(1, 1));", ScriptText(shape.intersects(Vec2{1, 1}))},
			    {"bool", "return h.r.intersects(Triangle(1, 1, 2, 1, 1, 2));", ScriptText(shape.intersects(Triangle{1, 1, 2, 1, 1, 2}))},
			    {"double", "h.r.setCenter(0, 0); return h.r.x;", ScriptText(-5.0)},
			    {"double", "return h.b2.boundingRect().h;", ScriptText(b2.boundingRect().h)},
			    {"double", "return h.b2.getTangent(0.25).y;", ScriptText(b2.getTangent(0.25).y)},
			    {"bool", "return h.b2.intersects(Vec2(5, 5));", ScriptText(b2.intersects(Vec2{5, 5}))},
			    {"double", "h.b2.p(2) = Vec2(1, 1); return h.b2.p2.x;", ScriptText(1.0)},
			    {"bool", "return h.b3.intersects(Circle(5, 7, 1));", ScriptText(b3.intersects(Circle{5, 7, 1}))},
			    {"double", "return h.b3.boundingRect().h;", ScriptText(b3.boundingRect().h)},
			    // The draws, with their default arguments, return the member itself.
			    {"double", "return h.l.draw().draw(2).drawArrow().drawDoubleHeadedArrow().end.x;", ScriptText(line.end.x)},
			    {"double", "return h.t.draw().drawFrame().drawFrame(1, 2).p2.x;", ScriptText(triangle.p2.x)},
			    {"double", "return h.q.draw().drawFrame().drawFrame(1, 2).p3.y;", ScriptText(quad.p3.y)},
			    {"double", "return h.r.draw().drawFrame().drawFrame(1, 2).drawShadow(Vec2(2, 2), 4).r;", ScriptText(8.0)},
			    {"double", "return h.b2.draw().draw(2).draw(LineStyle::RoundCap, 2).p1.y;", ScriptText(10.0)},
			    {"double", "return h.b3.draw().draw(2).p1.y;", ScriptText(10.0)},
			};
			// Each row is a separate script run with its own Holder, so a row that moves a shape
			// cannot disturb the next one.
			for (const auto& c : cases)
			{
				EXPECT_EQ(TextCodec::ToUTF8(RunWithHolder(c.type, c.body)), TextCodec::ToUTF8(c.expected)) << c.body;
			}
		}
	}
}
