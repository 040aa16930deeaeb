#include <cstddef>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/Geometry2D.hpp"

// Ellipse: centre (x, y) and the semi-axes a (along x) and b (along y). The engine members take their Vec2 and
// scalar arguments by value (or, for set, as const references to any argument), while scripts hand the vectors
// over by reference: those rows go through small wrappers that take the object last. Members whose parameters
// already match are bound directly.
namespace zlv::ScriptBinding
{
	namespace
	{
		static_assert(offsetof(Ellipse, x) == 0 && offsetof(Ellipse, y) == 8 && offsetof(Ellipse, center) == 0 &&
		              offsetof(Ellipse, a) == 16 && offsetof(Ellipse, b) == 24 && sizeof(Ellipse) == 32);

		template <class... Args>
		Ellipse& Ellipse_set(Args... args, Ellipse* self)
		{
			return self->set(args...);
		}

		Ellipse& Ellipse_setCenter(const Vec2& center, Ellipse* self)
		{
			return self->setCenter(center);
		}

		Ellipse& Ellipse_setPos(const Vec2& center, Ellipse* self)
		{
			return self->setPos(center);
		}

		Ellipse& Ellipse_setAxes(const Vec2& axes, Ellipse* self)
		{
			return self->setAxes(axes);
		}

		Ellipse Ellipse_movedBy(const Vec2& v, const Ellipse* self)
		{
			return self->movedBy(v);
		}

		Ellipse& Ellipse_moveBy(const Vec2& v, Ellipse* self)
		{
			return self->moveBy(v);
		}

		// One thickness: half of it inside the outline, half outside.
		const Ellipse& Ellipse_drawFrame(const double thickness, const ColorF& color, const Ellipse* self)
		{
			return self->drawFrame(thickness * 0.5, thickness * 0.5, color);
		}
	}

	void BindEllipse(asIScriptEngine* engine)
	{
		const ClassRows<Ellipse> ellipse{"Ellipse"};
		using E = Ellipse;
#define ZLV_ELLIPSE_SHAPE_ROW(member, Shape)                                                                         \
	ellipse.method<bool (E::*)(const Shape&) const, &E::member<Shape>>("bool " #member "(const " #Shape "& in) const")
		const Row rows[] = {
		    ellipse.property("double x", offsetof(E, x)),
		    ellipse.property("double y", offsetof(E, y)),
		    ellipse.property("double a", offsetof(E, a)),
		    ellipse.property("double b", offsetof(E, b)),
		    ellipse.property("Vec2 center", offsetof(E, center)),

		    // `Ellipse e;` starts at (0, 0, 0, 0) rather than at whatever the stack slot held.
		    ellipse.behaviour(asBEHAVE_CONSTRUCT, "void f()", ZeroConstructor<E>(), asCALL_CDECL_OBJLAST),
		    ellipse.behaviour(asBEHAVE_CONSTRUCT, "void f(const Ellipse& in)", CopyConstructor<E>(), asCALL_CDECL_OBJLAST),
		    ellipse.constructor<double>("void f(double r) explicit"),
		    ellipse.constructor<double, double>("void f(double a, double b)"),
		    ellipse.constructor<double, double, double>("void f(double x, double y, double r)"),
		    ellipse.constructor<double, double, double, double>("void f(double x, double y, double a, double b)"),
		    ellipse.constructor<const Vec2&>("void f(const Vec2& in center) explicit"),
		    ellipse.constructor<const Vec2&, double>("void f(const Vec2& in center, double r)"),
		    ellipse.constructor<const Vec2&, double, double>("void f(const Vec2& in center, double a, double b)"),
		    ellipse.constructor<double, double, const Vec2&>("void f(double x, double y, const Vec2&in axis)"),
		    ellipse.constructor<const Vec2&, const Vec2&>("void f(const Vec2& in center, const Vec2&in axis)"),
		    ellipse.constructor<const Circle&>("void f(const Circle& in)"),
		    ellipse.constructor<const RectF&>("void f(const RectF& in) explicit"),

		    ellipse.method("bool opEquals(const Ellipse& in) const", EqualsMethod<E>(), asCALL_CDECL_OBJLAST),
		    ellipse.method("Ellipse& set(double x, double y, double a, double b)",
		           asFUNCTIONPR((Ellipse_set<double, double, double, double>), (double, double, double, double, E*), E&),
		           asCALL_CDECL_OBJLAST),
		    ellipse.method("Ellipse& set(const Vec2& in center, double r)",
		           asFUNCTIONPR((Ellipse_set<const Vec2&, double>), (const Vec2&, double, E*), E&), asCALL_CDECL_OBJLAST),
		    ellipse.method("Ellipse& set(const Vec2& in center, double a, double b)",
		           asFUNCTIONPR((Ellipse_set<const Vec2&, double, double>), (const Vec2&, double, double, E*), E&),
		           asCALL_CDECL_OBJLAST),
		    ellipse.method("Ellipse& set(double x, double y, const Vec2&in axis)",
		           asFUNCTIONPR((Ellipse_set<double, double, const Vec2&>), (double, double, const Vec2&, E*), E&),
		           asCALL_CDECL_OBJLAST),
		    ellipse.method("Ellipse& set(const Vec2& in center, const Vec2& in axis)",
		           asFUNCTIONPR((Ellipse_set<const Vec2&, const Vec2&>), (const Vec2&, const Vec2&, E*), E&),
		           asCALL_CDECL_OBJLAST),
		    ellipse.method("Ellipse& set(const Circle& in)",
		           asFUNCTIONPR(Ellipse_set<const Circle&>, (const Circle&, E*), E&), asCALL_CDECL_OBJLAST),
		    ellipse.method("Ellipse& set(const RectF& in)", asFUNCTIONPR(Ellipse_set<const RectF&>, (const RectF&, E*), E&),
		           asCALL_CDECL_OBJLAST),
		    ellipse.method("Ellipse& set(const Ellipse& in)", asFUNCTIONPR(Ellipse_set<const E&>, (const E&, E*), E&),
		           asCALL_CDECL_OBJLAST),
		    ellipse.method<E& (E::*)(double, double), &E::setCenter>("Ellipse& setCenter(double x, double y)"),
		    ellipse.method("Ellipse& setCenter(const Vec2& in)", asFUNCTIONPR(Ellipse_setCenter, (const Vec2&, E*), E&),
		           asCALL_CDECL_OBJLAST),
		    ellipse.method<E& (E::*)(double, double), &E::setPos>("Ellipse& setPos(double x, double y)"),
		    ellipse.method("Ellipse& setPos(const Vec2&in center)", asFUNCTIONPR(Ellipse_setPos, (const Vec2&, E*), E&),
		           asCALL_CDECL_OBJLAST),
		    ellipse.method<E& (E::*)(double), &E::setAxes>("Ellipse& setAxes(double)"),
		    ellipse.method<E& (E::*)(double, double), &E::setAxes>("Ellipse& setAxes(double, double)"),
		    ellipse.method("Ellipse& setAxes(const Vec2& in)", asFUNCTIONPR(Ellipse_setAxes, (const Vec2&, E*), E&),
		           asCALL_CDECL_OBJLAST),
		    ellipse.method<E (E::*)(double, double) const, &E::movedBy>("Ellipse movedBy(double x, double y) const"),
		    ellipse.method("Ellipse movedBy(const Vec2&in xy) const",
		           asFUNCTIONPR(Ellipse_movedBy, (const Vec2&, const E*), E), asCALL_CDECL_OBJLAST),
		    ellipse.method<E& (E::*)(double, double), &E::moveBy>("Ellipse& moveBy(double x, double y)"),
		    ellipse.method("Ellipse& moveBy(const Vec2&in xy)", asFUNCTIONPR(Ellipse_moveBy, (const Vec2&, E*), E&),
		           asCALL_CDECL_OBJLAST),
		    ellipse.method<E (E::*)(double) const, &E::stretched>("Ellipse stretched(double size) const"),
		    ellipse.method<E (E::*)(double, double) const, &E::stretched>("Ellipse stretched(double x, double y) const"),
		    ellipse.method<E (E::*)(double) const, &E::scaled>("Ellipse scaled(double s) const"),
		    ellipse.method<E (E::*)(double, double) const, &E::scaled>("Ellipse scaled(double sx, double sy) const"),

		    ellipse.method<Vec2 (E::*)() const, &E::top>("Vec2 top() const"),
		    ellipse.method<Vec2 (E::*)() const, &E::right>("Vec2 right() const"),
		    ellipse.method<Vec2 (E::*)() const, &E::bottom>("Vec2 bottom() const"),
		    ellipse.method<Vec2 (E::*)() const, &E::left>("Vec2 left() const"),
		    ellipse.method<Line (E::*)() const, &E::horizontalDiameter>("Line horizontalDiameter() const"),
		    ellipse.method<Line (E::*)() const, &E::verticalDiameter>("Line verticalDiameter() const"),
		    ellipse.method<double (E::*)() const, &E::area>("double area() const"),
		    ellipse.method<Circle (E::*)() const, &E::boundingCircle>("Circle boundingCircle() const"),
		    ellipse.method<RectF (E::*)() const, &E::boundingRect>("RectF boundingRect() const"),
		    ellipse.method<Polygon (E::*)(uint32) const, &E::asPolygon>("Polygon asPolygon(uint32 quality = 24) const"),
		    ellipse.method<E (E::*)(const E&, double) const, &E::lerp>("Ellipse lerp(const Ellipse& in, double) const"),
		    // 0 and -0 hash alike, as they compare alike.
		    ellipse.method("size_t hash() const", (HashMethod<E, double>()), asCALL_CDECL_OBJLAST),

		    ZLV_ELLIPSE_SHAPE_ROW(intersects, Point),
		    ZLV_ELLIPSE_SHAPE_ROW(intersects, Vec2),
		    ZLV_ELLIPSE_SHAPE_ROW(intersects, Line),
		    ZLV_ELLIPSE_SHAPE_ROW(intersects, Bezier2),
		    ZLV_ELLIPSE_SHAPE_ROW(intersects, Bezier3),
		    ZLV_ELLIPSE_SHAPE_ROW(intersects, Rect),
		    ZLV_ELLIPSE_SHAPE_ROW(intersects, RectF),
		    ZLV_ELLIPSE_SHAPE_ROW(intersects, Circle),
		    ZLV_ELLIPSE_SHAPE_ROW(intersects, Ellipse),
		    ZLV_ELLIPSE_SHAPE_ROW(intersects, Triangle),
		    ZLV_ELLIPSE_SHAPE_ROW(intersects, Quad),
		    ZLV_ELLIPSE_SHAPE_ROW(intersects, RoundRect),
		    ZLV_ELLIPSE_SHAPE_ROW(intersects, Polygon),
		    ZLV_ELLIPSE_SHAPE_ROW(intersects, LineString),
		    ZLV_ELLIPSE_SHAPE_ROW(contains, Point),
		    ZLV_ELLIPSE_SHAPE_ROW(contains, Vec2),
		    ZLV_ELLIPSE_SHAPE_ROW(contains, Line),
		    ZLV_ELLIPSE_SHAPE_ROW(contains, Rect),
		    ZLV_ELLIPSE_SHAPE_ROW(contains, RectF),
		    ZLV_ELLIPSE_SHAPE_ROW(contains, Circle),
		    ZLV_ELLIPSE_SHAPE_ROW(contains, Ellipse),
		    ZLV_ELLIPSE_SHAPE_ROW(contains, Triangle),
		    ZLV_ELLIPSE_SHAPE_ROW(contains, Quad),

		    ellipse.method<bool (E::*)() const, &E::leftClicked>("bool leftClicked() const"),
		    ellipse.method<bool (E::*)() const, &E::leftPressed>("bool leftPressed() const"),
		    ellipse.method<bool (E::*)() const, &E::leftReleased>("bool leftReleased() const"),
		    ellipse.method<bool (E::*)() const, &E::rightClicked>("bool rightClicked() const"),
		    ellipse.method<bool (E::*)() const, &E::rightPressed>("bool rightPressed() const"),
		    ellipse.method<bool (E::*)() const, &E::rightReleased>("bool rightReleased() const"),
		    ellipse.method<bool (E::*)() const, &E::mouseOver>("bool mouseOver() const"),

		    ellipse.method<const E& (E::*)(const ColorF&) const, &E::draw>("const Ellipse& draw(const ColorF& in color = Palette::White) const"),
		    ellipse.method<const E& (E::*)(const ColorF&, const ColorF&) const, &E::draw>("const Ellipse& draw(const ColorF& in innerColor, const ColorF& in outerColor) const"),
		    ellipse.method("const Ellipse& drawFrame(double thickness = 1.0, const ColorF& in color = Palette::White) const",
		           asFUNCTIONPR(Ellipse_drawFrame, (double, const ColorF&, const E*), const E&), asCALL_CDECL_OBJLAST),
		    ellipse.method<const E& (E::*)(double, double, const ColorF&) const, &E::drawFrame>("const Ellipse& drawFrame(double inner, double outer, const ColorF& in color = Palette::White) const"),
		};
#undef ZLV_ELLIPSE_SHAPE_ROW
		Apply(engine, rows);
	}
}
