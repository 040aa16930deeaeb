// Shape members that return plain values by value, called from C++ through the script engine's native call: the
// bytes that come back are those of the same C++ call (a wrong "all integers" or "all floats" flag, or a value the
// calling convention splits differently, shows as different bytes).
#include <gtest/gtest.h>
#include <string>
#include "DeclarationChecks.hpp"
#include "zlv/Bezier2.hpp"
#include "zlv/Bezier3.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Geometry2D.hpp"
#include "zlv/Line.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Script.hpp"
#include "zlv/Triangle.hpp"

namespace zlv::test::ShapeAbiTests
{
	using namespace AngelScript;
	using namespace DeclarationChecks;

	// Each check calls one member twice on the same object, once through the script engine and
	// once directly, and compares the two results byte by byte. The order in which C++ evaluates
	// the two arguments is unspecified, which does no harm here because the members are declared
	// const and leave the object as it was.
	TEST(ShapeAbi, RectValuesComeBackWithTheEngineResultsBytes)
	{
		// A local whose address is handed to the engine call, so it has to outlive the checks that
		// use it.
		Rect rect{1, 2, 30, 40};
		// The template argument is the C++ type the returned bytes are read as; it must agree with
		// the return type in the declaration text, which also selects the overload.
		ExpectSameBytes(CallMember<Rect>("Rect", "Rect movedBy(int32, int32) const", &rect,
		                                 [](asIScriptContext* c) {
			                                 // The argument setter takes an unsigned 32-bit value,
			                                 // so -5 is passed as 4294967291, the same bits that
			                                 // an int32 parameter reads back as -5.
			                                 c->SetArgDWord(0, static_cast<asDWORD>(-5));
			                                 c->SetArgDWord(1, 7);
		                                 }),
		                rect.movedBy(-5, 7), "Rect::movedBy");
		ExpectSameBytes(CallMember<Point>("Rect", "Point br() const", &rect, [](asIScriptContext*) {}), rect.br(),
		                "Rect::br");
		// An integer rectangle returning a Vec2, so the result is of another kind than the object
		// it is computed from.
		ExpectSameBytes(CallMember<Vec2>("Rect", "Vec2 center() const", &rect, [](asIScriptContext*) {}), rect.center(),
		                "Rect::center");
		// Scaling by 1.5 turns a Rect into a RectF. The argument is a double and needs
		// SetArgDouble, not one of the integer setters.
		ExpectSameBytes(CallMember<RectF>("Rect", "RectF scaled(double) const", &rect,
		                                  [](asIScriptContext* c) { c->SetArgDouble(0, 1.5); }),
		                rect.scaled(1.5), "Rect::scaled");
		// A plain int32 result, in contrast to the class values around it.
		ExpectSameBytes(CallMember<int32>("Rect", "int32 area() const", &rect, [](asIScriptContext*) {}), rect.area(),
		                "Rect::area");

		// Fractional and negative coordinates, so that values treated as integers on the way would
		// lose something.
		RectF rectF{1.25, -2.5, 30, 40};
		ExpectSameBytes(CallMember<RectF>("RectF", "RectF movedBy(double, double) const", &rectF,
		                                  [](asIScriptContext* c) {
			                                  c->SetArgDouble(0, 0.5);
			                                  c->SetArgDouble(1, -0.25);
		                                  }),
		                rectF.movedBy(0.5, -0.25), "RectF::movedBy");
		// The opposite direction to the scaled check above: a RectF gives back an integer Rect.
		ExpectSameBytes(CallMember<Rect>("RectF", "Rect asRect() const", &rectF, [](asIScriptContext*) {}), rectF.asRect(),
		                "RectF::asRect");
		ExpectSameBytes(CallMember<Vec2>("RectF", "Vec2 br() const", &rectF, [](asIScriptContext*) {}), rectF.br(),
		                "RectF::br");
		// The result is a Quad, which holds four points and is larger than the rectangle it comes
		// from.
		ExpectSameBytes(CallMember<Quad>("RectF", "Quad shearedX(double) const", &rectF,
		                                 [](asIScriptContext* c) { c->SetArgDouble(0, 2); }),
		                rectF.shearedX(2), "RectF::shearedX");
	}

	TEST(ShapeAbi, ShapeValuesComeBackWithTheEngineResultsBytes)
	{
		Line line{1.25, -2, 7, 3.5};
		// Two different arguments with opposite signs, so that exchanging them changes the result.
		ExpectSameBytes(CallMember<Line>("Line", "Line movedBy(double, double) const", &line,
		                                 [](asIScriptContext* c) {
			                                 c->SetArgDouble(0, 0.5);
			                                 c->SetArgDouble(1, -3);
		                                 }),
		                line.movedBy(0.5, -3), "Line::movedBy");
		ExpectSameBytes(CallMember<Vec2>("Line", "Vec2 normal() const", &line, [](asIScriptContext*) {}), line.normal(),
		                "Line::normal");
		ExpectSameBytes(CallMember<RectF>("Line", "RectF boundingRect() const", &line, [](asIScriptContext*) {}),
		                line.boundingRect(), "Line::boundingRect");
		// The script declares size_t, and the result is read as uint64. Both sides are computed in
		// the same run, so no fixed hash value is needed here.
		ExpectSameBytes(CallMember<uint64>("Line", "size_t hash() const", &line, [](asIScriptContext*) {}), line.hash(),
		                "Line::hash");

		Triangle triangle{0, 0, 10, 2, 3, 8};
		// The object holds three Vec2 and so does the returned Triangle.
		ExpectSameBytes(CallMember<Triangle>("Triangle", "Triangle rotated(double) const", &triangle,
		                                     [](asIScriptContext* c) { c->SetArgDouble(0, 0.75); }),
		                triangle.rotated(0.75), "Triangle::rotated");
		// A size_t parameter is 64 bits wide in the script and takes SetArgQWord. Index 2 is the
		// last of the three sides; being other than zero, it also tells a passed argument from one
		// left at zero.
		ExpectSameBytes(CallMember<Line>("Triangle", "Line side(size_t) const", &triangle,
		                                 [](asIScriptContext* c) { c->SetArgQWord(0, 2); }),
		                triangle.side(2), "Triangle::side");
		// Takes no arguments, so the callback that would set them is empty.
		ExpectSameBytes(CallMember<Circle>("Triangle", "Circle getInscribedCircle() const", &triangle,
		                                   [](asIScriptContext*) {}),
		                triangle.getInscribedCircle(), "Triangle::getInscribedCircle");

		Quad quad{0, 0, 10, 1, 9, 8, -1, 7};
		// The factors differ in size and sign, so neither can stand in for the other.
		ExpectSameBytes(CallMember<Quad>("Quad", "Quad scaled(double, double) const", &quad,
		                                 [](asIScriptContext* c) {
			                                 c->SetArgDouble(0, 2);
			                                 c->SetArgDouble(1, -0.5);
		                                 }),
		                quad.scaled(2, -0.5), "Quad::scaled");
		// Index 1 asks for the second triangle, which an index lost on the way and read as zero
		// would not give.
		ExpectSameBytes(CallMember<Triangle>("Quad", "Triangle triangle(size_t) const", &quad,
		                                     [](asIScriptContext* c) { c->SetArgQWord(0, 1); }),
		                quad.triangle(1), "Quad::triangle");
		// A single double as the result, beside the larger values checked above.
		ExpectSameBytes(CallMember<double>("Quad", "double area() const", &quad, [](asIScriptContext*) {}), quad.area(),
		                "Quad::area");

		RoundRect shape{10, 10, 20, 20, 3};
		ExpectSameBytes(CallMember<RoundRect>("RoundRect", "RoundRect stretched(double, double, double, double) const",
		                                      &shape,
		                                      [](asIScriptContext* c) {
			                                      // Four different values, one for each parameter in
			                                      // declaration order, so that arguments put in the
			                                      // wrong places can be told apart.
			                                      c->SetArgDouble(0, 1);
			                                      c->SetArgDouble(1, 2);
			                                      c->SetArgDouble(2, 3);
			                                      c->SetArgDouble(3, 4);
		                                      }),
		                shape.stretched(1, 2, 3, 4), "RoundRect::stretched");
		ExpectSameBytes(CallMember<Vec2>("RoundRect", "Vec2 center() const", &shape, [](asIScriptContext*) {}),
		                shape.center(), "RoundRect::center");

		// The curves are built from points in braces, three for Bezier2 and four for Bezier3,
		// matching their script constructors.
		Bezier2 quadratic{{0, 0}, {1, 2}, {2, 0}};
		ExpectSameBytes(CallMember<Vec2>("Bezier2", "Vec2 getPos(double) const", &quadratic,
		                                 [](asIScriptContext* c) { c->SetArgDouble(0, 0.25); }),
		                quadratic.getPos(0.25), "Bezier2::getPos");
		// Returns a RectF from an object made of three points.
		ExpectSameBytes(CallMember<RectF>("Bezier2", "RectF boundingRect() const", &quadratic, [](asIScriptContext*) {}),
		                quadratic.boundingRect(), "Bezier2::boundingRect");
		Bezier3 cubic{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
		// The parameter 0.25 lies away from both ends and the middle of the curve, where symmetric
		// points could hide a mistake.
		ExpectSameBytes(CallMember<Vec2>("Bezier3", "Vec2 getTangent(double) const", &cubic,
		                                 [](asIScriptContext* c) { c->SetArgDouble(0, 0.25); }),
		                cubic.getTangent(0.25), "Bezier3::getTangent");
	}
}
