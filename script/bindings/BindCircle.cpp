/*
 * Exposes Circle to scripts with its data, constructors, geometry, hit tests, mouse queries and
 * drawing calls. BindCircle builds one table for data and geometry and a second for drawing and
 * the textured forms, then adds generated rows for the shape tests and the mouse. A method row
 * pairs a C++ function with the declaration a script sees, so both halves have to describe the
 * same parameters and result. The engine is not touched until the closing call takes all the
 * tables together.
 */
#include <cstddef>
#include "script/bindings/BindRectCommon.hpp"
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ShapeRows.hpp"
#include "script/bindings/TextureRows.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Circle.hpp"
#include "zlv/TexturedCircle.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Polygon.hpp"

// Circle: centre (x, y) and radius r, the engine's members bound directly where their parameters match the rows.
namespace zlv::ScriptBinding
{
	namespace
	{
		// The property rows give scripts raw offsets into the object, so the layout is pinned
		// here: three 8-byte doubles fill 24 bytes with no padding. center starts at 0 and r at
		// 16, which puts center over the same 16 bytes as x and y; a script that writes center
		// changes x and y as well. If the type gains or moves one of these members, the build
		// stops here.
		static_assert(offsetof(Circle, x) == 0 && offsetof(Circle, y) == 8 && offsetof(Circle, r) == 16 &&
		              offsetof(Circle, center) == 0 && sizeof(Circle) == 24);

	}

	// AngelScript parses a declaration when it is registered, so the types named below, such as
	// Vec2, Ellipse, Polygon, LineStyle and TexturedCircle, have to be known to the engine by the
	// time the rows are applied.
	void BindCircle(asIScriptEngine* engine)
	{
		const ClassRows<Circle> circle{"Circle"};
		// Overloaded members are written with their full pointer type, because &Circle::setCenter
		// alone does not say whether the two-double or the Vec2 form is meant. That type also
		// fixes the result: stretched(double) stays a Circle, while stretched(double, double)
		// takes two amounts that may differ and gives an Ellipse. Default arguments are not part
		// of a C++ pointer type, so a default such as quality = 24 has to be spelled in the script
		// declaration; asPolygon() then passes 24. The one-number constructor is explicit, which
		// keeps a plain double from turning into a Circle unasked.
		const Row rows[] = {
		    circle.property("double x", offsetof(Circle, x)),
		    circle.property("double y", offsetof(Circle, y)),
		    circle.property("double r", offsetof(Circle, r)),
		    circle.property("Vec2 center", offsetof(Circle, center)),

		    // `Circle c;` starts as (0, 0, 0) instead of whatever the memory held.
		    circle.zeroConstructor("void f()"),
		    circle.copyConstructor("void f(const Circle& in)"),
		    circle.constructor<double>("void f(double) explicit"),
		    circle.constructor<double, double, double>("void f(double, double, double)"),
		    circle.constructor<const Vec2&, double>("void f(const Vec2& in, double)"),

		    circle.equals("bool opEquals(const Circle& in) const"),
		    circle.method<&SetFrom<Circle, double, double, double>::Call>("Circle& set(double, double, double)"),
		    circle.method<&SetFrom<Circle, Vec2, double>::Call>("Circle& set(Vec2, double)"),
		    circle.method<&SetFrom<Circle, const Circle&>::Call>("Circle& set(const Circle& in)"),
		    circle.method<Circle& (Circle::*)(double, double), &Circle::setCenter>("Circle& setCenter(double, double)"),
		    circle.method<Circle& (Circle::*)(Vec2), &Circle::setCenter>("Circle& setCenter(Vec2)"),
		    circle.method<Circle& (Circle::*)(double, double), &Circle::setPos>("Circle& setPos(double, double)"),
		    circle.method<Circle& (Circle::*)(Vec2), &Circle::setPos>("Circle& setPos(Vec2)"),
		    circle.method<Circle& (Circle::*)(double), &Circle::setR>("Circle& setR(double r)"),
		    circle.method<Circle (Circle::*)(double, double) const, &Circle::movedBy>("Circle movedBy(double, double) const"),
		    circle.method<Circle (Circle::*)(Vec2) const, &Circle::movedBy>("Circle movedBy(Vec2) const"),
		    circle.method<Circle& (Circle::*)(double, double), &Circle::moveBy>("Circle& moveBy(double, double)"),
		    circle.method<Circle& (Circle::*)(Vec2), &Circle::moveBy>("Circle& moveBy(Vec2)"),
		    circle.method<Circle (Circle::*)(double) const, &Circle::stretched>("Circle stretched(double) const"),
		    circle.method<Ellipse (Circle::*)(double, double) const, &Circle::stretched>("Ellipse stretched(double, double) const"),
		    circle.method<Circle (Circle::*)(double) const, &Circle::scaled>("Circle scaled(double) const"),
		    circle.method<Ellipse (Circle::*)(double, double) const, &Circle::scaled>("Ellipse scaled(double, double) const"),

		    circle.method<Vec2 (Circle::*)() const, &Circle::top>("Vec2 top() const"),
		    circle.method<Vec2 (Circle::*)() const, &Circle::right>("Vec2 right() const"),
		    circle.method<Vec2 (Circle::*)() const, &Circle::bottom>("Vec2 bottom() const"),
		    circle.method<Vec2 (Circle::*)() const, &Circle::left>("Vec2 left() const"),
		    circle.method<Line (Circle::*)() const, &Circle::horizontalDiameter>("Line horizontalDiameter() const"),
		    circle.method<Line (Circle::*)() const, &Circle::verticalDiameter>("Line verticalDiameter() const"),
		    circle.method<double (Circle::*)() const, &Circle::area>("double area() const"),
		    circle.method<double (Circle::*)() const, &Circle::perimeter>("double perimeter() const"),
		    circle.method<RectF (Circle::*)() const, &Circle::boundingRect>("RectF boundingRect() const"),
		    circle.method<Vec2 (Circle::*)(double) const, &Circle::getPointByAngle>("Vec2 getPointByAngle(double) const"),
		    circle.method<Polygon (Circle::*)(uint32) const, &Circle::asPolygon>("Polygon asPolygon(uint32 quality = 24) const"),
		    circle.method<Polygon (Circle::*)(double, double, uint32) const, &Circle::pieAsPolygon>("Polygon pieAsPolygon(double, double, uint32 quality = 24) const"),
		    circle.method<Polygon (Circle::*)(double, double, double, double, uint32) const, &Circle::arcAsPolygon>("Polygon arcAsPolygon(double, double, double, double, uint32 quality = 24) const"),
		    circle.method<Circle (Circle::*)(const Circle&, double) const, &Circle::lerp>("Circle lerp(const Circle& in, double) const"),
		    circle.method<&HashZeroAsPositive<Circle, double>>("size_t hash() const"),
		};

		// Defaults sit on the single-colour forms, while the two-colour forms ask for every
		// argument, which keeps short calls apart: drawFrame(2.0) is the thickness form in white,
		// drawFrame(2.0, 3.0) the inner and outer form, and drawArc(a, b) fills in thicknesses 1.0
		// and 0.0. drawShadow falls back to ColorF(0.0, 0.5), which is rgb 0 at alpha 0.5. Long
		// declarations are split into adjacent string literals that the compiler joins, so the
		// space ending a piece keeps words such as "in" and "outerColor" from running together.
		const Row drawing[] = {
		    circle.method<const Circle& (Circle::*)(const ColorF&) const, &Circle::draw>("const Circle& draw(const ColorF&in color = Palette::White) const"),
		    circle.method<const Circle& (Circle::*)(const ColorF&, const ColorF&) const, &Circle::draw>("const Circle& draw(const ColorF&in innerColor, const ColorF&in outerColor) const"),
		    circle.method<const Circle& (Circle::*)(double, const ColorF&) const, &Circle::drawFrame>("const Circle& drawFrame(double thickness = 1.0, const ColorF& in color = Palette::White) const"),
		    circle.method<const Circle& (Circle::*)(double, const ColorF&, const ColorF&) const, &Circle::drawFrame>("const Circle& drawFrame(double thickness, const ColorF& in innerColor, const ColorF& in outerColor) const"),
		    circle.method<const Circle& (Circle::*)(double, double, const ColorF&) const, &Circle::drawFrame>("const Circle& drawFrame(double inner, double outer, const ColorF& in color = Palette::White) const"),
		    circle.method<const Circle& (Circle::*)(double, double, const ColorF&, const ColorF&) const, &Circle::drawFrame>("const Circle& drawFrame(double inner, double outer, const ColorF& in innerColor, const ColorF& in outerColor) "
		           "const"),
		    circle.method<const Circle& (Circle::*)(double, double, const ColorF&) const, &Circle::drawPie>("const Circle& drawPie(double startAngle, double angle, const ColorF& in color = Palette::White) const"),
		    circle.method<const Circle& (Circle::*)(double, double, const ColorF&, const ColorF&) const, &Circle::drawPie>("const Circle& drawPie(double startAngle, double angle, const ColorF& in innerColor, const ColorF& in "
		           "outerColor) const"),
		    circle.method<const Circle& (Circle::*)(double, double, double, double, const ColorF&) const, &Circle::drawArc>("const Circle& drawArc(double startAngle, double angle, double innerThickness = 1.0, double "
		           "outerThickness = 0.0, const ColorF& in color = Palette::White) const"),
		    circle.method<const Circle& (Circle::*)(double, double, double, double, const ColorF&, const ColorF&) const, &Circle::drawArc>("const Circle& drawArc(double startAngle, double angle, double innerThickness, double outerThickness, "
		           "const ColorF& in innerColor, const ColorF& in outerColor) const"),
		    // The script's LineStyle is the engine's bytes (LineStyleTypes.hpp), so the reference passes unchanged.
		    circle.method<const Circle& (Circle::*)(const LineStyle&, double, double, double, double, const ColorF&) const, &Circle::drawArc>("const Circle& drawArc(const LineStyle& in, double startAngle, double angle, double innerThickness = 1.0, "
		           "double outerThickness = 0.0, const ColorF& in color = Palette::White) const"),
		    circle.method<const Circle& (Circle::*)(const LineStyle&, double, double, double, double, const ColorF&, const ColorF&) const, &Circle::drawArc>("const Circle& drawArc(const LineStyle& in, double startAngle, double angle, double innerThickness, "
		           "double outerThickness, const ColorF& in innerColor, const ColorF& in outerColor) const"),
		    circle.method<const Circle& (Circle::*)(const Vec2&, double, double, const ColorF&) const, &Circle::drawShadow>("const Circle& drawShadow(const Vec2& in offset, double blurRadius, double spread = 0.0, const ColorF& in "
		           "color = ColorF(0.0, 0.5)) const"),
		    // The textured form of this shape with the whole texture or a region of one: its arguments and result hold
		    // a handle, so the calls go the handle's way (HeldCall.hpp).
		    circle.method<TexturedCircle (Circle::*)(const Texture&) const, &Circle::operator()>(
		        "TexturedCircle opCall(const Texture& in) const"),
		    circle.method<TexturedCircle (Circle::*)(const TextureRegion&) const, &Circle::operator()>(
		        "TexturedCircle opCall(const TextureRegion& in) const"),
		};
		// The rows go in as five groups: the main table, Intersects, Contains, the mouse and
		// drawing. The type lists decide which shapes a script can pass to a test: Intersects
		// names 14 and Contains 11, the difference being Bezier2, Bezier3 and RoundRect.
		// Supporting another shape in either test means adding it to that list.
		ApplyInOrder(engine, rows,
		             ShapeTestRows<ShapeTest::Intersects, Point, Vec2, Line, Bezier2, Bezier3, Rect, RectF, Circle, Ellipse,
		                           Triangle, Quad, RoundRect, Polygon, LineString>(circle),
		             ShapeTestRows<ShapeTest::Contains, Point, Vec2, Line, Rect, RectF, Circle, Ellipse, Triangle, Quad,
		                           Polygon, LineString>(circle),
		             MouseRows(circle), drawing);
	}

}
