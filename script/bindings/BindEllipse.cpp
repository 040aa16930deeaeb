#include <cstddef>
#include "script/bindings/Bindings.hpp"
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
		void Ellipse_Construct(Args... args, void* memory)
		{
			new (memory) Ellipse(args...);
		}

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
		constexpr const char* T = "Ellipse";
		using E = Ellipse;
#define ZLV_ELLIPSE_SHAPE_ROW(member, Shape)                                                                         \
	Method(T, "bool " #member "(const " #Shape "& in) const",                                                          \
	       asMETHODPR(E, member<Shape>, (const Shape&) const, bool), asCALL_THISCALL)
		const Row rows[] = {
		    ObjectProperty(T, "double x", offsetof(E, x)),
		    ObjectProperty(T, "double y", offsetof(E, y)),
		    ObjectProperty(T, "double a", offsetof(E, a)),
		    ObjectProperty(T, "double b", offsetof(E, b)),
		    ObjectProperty(T, "Vec2 center", offsetof(E, center)),

		    // `Ellipse e;` starts at (0, 0, 0, 0) rather than at whatever the stack slot held.
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", ZeroConstructor<E>(), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Ellipse& in)", CopyConstructor<E>(), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(double r) explicit",
		              asFUNCTIONPR(Ellipse_Construct<double>, (double, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(double a, double b)",
		              asFUNCTIONPR((Ellipse_Construct<double, double>), (double, double, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(double x, double y, double r)",
		              asFUNCTIONPR((Ellipse_Construct<double, double, double>), (double, double, double, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(double x, double y, double a, double b)",
		              asFUNCTIONPR((Ellipse_Construct<double, double, double, double>),
		                           (double, double, double, double, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Vec2& in center) explicit",
		              asFUNCTIONPR(Ellipse_Construct<const Vec2&>, (const Vec2&, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Vec2& in center, double r)",
		              asFUNCTIONPR((Ellipse_Construct<const Vec2&, double>), (const Vec2&, double, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Vec2& in center, double a, double b)",
		              asFUNCTIONPR((Ellipse_Construct<const Vec2&, double, double>), (const Vec2&, double, double, void*),
		                           void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(double x, double y, const Vec2&in axis)",
		              asFUNCTIONPR((Ellipse_Construct<double, double, const Vec2&>), (double, double, const Vec2&, void*),
		                           void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Vec2& in center, const Vec2&in axis)",
		              asFUNCTIONPR((Ellipse_Construct<const Vec2&, const Vec2&>), (const Vec2&, const Vec2&, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Circle& in)",
		              asFUNCTIONPR(Ellipse_Construct<const Circle&>, (const Circle&, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const RectF& in) explicit",
		              asFUNCTIONPR(Ellipse_Construct<const RectF&>, (const RectF&, void*), void), asCALL_CDECL_OBJLAST),

		    Method(T, "bool opEquals(const Ellipse& in) const", EqualsMethod<E>(), asCALL_CDECL_OBJLAST),
		    Method(T, "Ellipse& set(double x, double y, double a, double b)",
		           asFUNCTIONPR((Ellipse_set<double, double, double, double>), (double, double, double, double, E*), E&),
		           asCALL_CDECL_OBJLAST),
		    Method(T, "Ellipse& set(const Vec2& in center, double r)",
		           asFUNCTIONPR((Ellipse_set<const Vec2&, double>), (const Vec2&, double, E*), E&), asCALL_CDECL_OBJLAST),
		    Method(T, "Ellipse& set(const Vec2& in center, double a, double b)",
		           asFUNCTIONPR((Ellipse_set<const Vec2&, double, double>), (const Vec2&, double, double, E*), E&),
		           asCALL_CDECL_OBJLAST),
		    Method(T, "Ellipse& set(double x, double y, const Vec2&in axis)",
		           asFUNCTIONPR((Ellipse_set<double, double, const Vec2&>), (double, double, const Vec2&, E*), E&),
		           asCALL_CDECL_OBJLAST),
		    Method(T, "Ellipse& set(const Vec2& in center, const Vec2& in axis)",
		           asFUNCTIONPR((Ellipse_set<const Vec2&, const Vec2&>), (const Vec2&, const Vec2&, E*), E&),
		           asCALL_CDECL_OBJLAST),
		    Method(T, "Ellipse& set(const Circle& in)",
		           asFUNCTIONPR(Ellipse_set<const Circle&>, (const Circle&, E*), E&), asCALL_CDECL_OBJLAST),
		    Method(T, "Ellipse& set(const RectF& in)", asFUNCTIONPR(Ellipse_set<const RectF&>, (const RectF&, E*), E&),
		           asCALL_CDECL_OBJLAST),
		    Method(T, "Ellipse& set(const Ellipse& in)", asFUNCTIONPR(Ellipse_set<const E&>, (const E&, E*), E&),
		           asCALL_CDECL_OBJLAST),
		    Method(T, "Ellipse& setCenter(double x, double y)", asMETHODPR(E, setCenter, (double, double), E&),
		           asCALL_THISCALL),
		    Method(T, "Ellipse& setCenter(const Vec2& in)", asFUNCTIONPR(Ellipse_setCenter, (const Vec2&, E*), E&),
		           asCALL_CDECL_OBJLAST),
		    Method(T, "Ellipse& setPos(double x, double y)", asMETHODPR(E, setPos, (double, double), E&),
		           asCALL_THISCALL),
		    Method(T, "Ellipse& setPos(const Vec2&in center)", asFUNCTIONPR(Ellipse_setPos, (const Vec2&, E*), E&),
		           asCALL_CDECL_OBJLAST),
		    Method(T, "Ellipse& setAxes(double)", asMETHODPR(E, setAxes, (double), E&), asCALL_THISCALL),
		    Method(T, "Ellipse& setAxes(double, double)", asMETHODPR(E, setAxes, (double, double), E&), asCALL_THISCALL),
		    Method(T, "Ellipse& setAxes(const Vec2& in)", asFUNCTIONPR(Ellipse_setAxes, (const Vec2&, E*), E&),
		           asCALL_CDECL_OBJLAST),
		    Method(T, "Ellipse movedBy(double x, double y) const", asMETHODPR(E, movedBy, (double, double) const, E),
		           asCALL_THISCALL),
		    Method(T, "Ellipse movedBy(const Vec2&in xy) const",
		           asFUNCTIONPR(Ellipse_movedBy, (const Vec2&, const E*), E), asCALL_CDECL_OBJLAST),
		    Method(T, "Ellipse& moveBy(double x, double y)", asMETHODPR(E, moveBy, (double, double), E&), asCALL_THISCALL),
		    Method(T, "Ellipse& moveBy(const Vec2&in xy)", asFUNCTIONPR(Ellipse_moveBy, (const Vec2&, E*), E&),
		           asCALL_CDECL_OBJLAST),
		    Method(T, "Ellipse stretched(double size) const", asMETHODPR(E, stretched, (double) const, E),
		           asCALL_THISCALL),
		    Method(T, "Ellipse stretched(double x, double y) const", asMETHODPR(E, stretched, (double, double) const, E),
		           asCALL_THISCALL),
		    Method(T, "Ellipse scaled(double s) const", asMETHODPR(E, scaled, (double) const, E), asCALL_THISCALL),
		    Method(T, "Ellipse scaled(double sx, double sy) const", asMETHODPR(E, scaled, (double, double) const, E),
		           asCALL_THISCALL),

		    Method(T, "Vec2 top() const", asMETHODPR(E, top, () const, Vec2), asCALL_THISCALL),
		    Method(T, "Vec2 right() const", asMETHODPR(E, right, () const, Vec2), asCALL_THISCALL),
		    Method(T, "Vec2 bottom() const", asMETHODPR(E, bottom, () const, Vec2), asCALL_THISCALL),
		    Method(T, "Vec2 left() const", asMETHODPR(E, left, () const, Vec2), asCALL_THISCALL),
		    Method(T, "Line horizontalDiameter() const", asMETHODPR(E, horizontalDiameter, () const, Line),
		           asCALL_THISCALL),
		    Method(T, "Line verticalDiameter() const", asMETHODPR(E, verticalDiameter, () const, Line), asCALL_THISCALL),
		    Method(T, "double area() const", asMETHODPR(E, area, () const, double), asCALL_THISCALL),
		    Method(T, "Circle boundingCircle() const", asMETHODPR(E, boundingCircle, () const, Circle), asCALL_THISCALL),
		    Method(T, "RectF boundingRect() const", asMETHODPR(E, boundingRect, () const, RectF), asCALL_THISCALL),
		    Method(T, "Polygon asPolygon(uint32 quality = 24) const", asMETHODPR(E, asPolygon, (uint32) const, Polygon),
		           asCALL_THISCALL),
		    Method(T, "Ellipse lerp(const Ellipse& in, double) const", asMETHODPR(E, lerp, (const E&, double) const, E),
		           asCALL_THISCALL),
		    // 0 and -0 hash alike, as they compare alike.
		    Method(T, "size_t hash() const", (HashMethod<E, double>()), asCALL_CDECL_OBJLAST),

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

		    Method(T, "bool leftClicked() const", asMETHODPR(E, leftClicked, () const, bool), asCALL_THISCALL),
		    Method(T, "bool leftPressed() const", asMETHODPR(E, leftPressed, () const, bool), asCALL_THISCALL),
		    Method(T, "bool leftReleased() const", asMETHODPR(E, leftReleased, () const, bool), asCALL_THISCALL),
		    Method(T, "bool rightClicked() const", asMETHODPR(E, rightClicked, () const, bool), asCALL_THISCALL),
		    Method(T, "bool rightPressed() const", asMETHODPR(E, rightPressed, () const, bool), asCALL_THISCALL),
		    Method(T, "bool rightReleased() const", asMETHODPR(E, rightReleased, () const, bool), asCALL_THISCALL),
		    Method(T, "bool mouseOver() const", asMETHODPR(E, mouseOver, () const, bool), asCALL_THISCALL),

		    Method(T, "const Ellipse& draw(const ColorF& in color = Palette::White) const",
		           asMETHODPR(E, draw, (const ColorF&) const, const E&), asCALL_THISCALL),
		    Method(T, "const Ellipse& draw(const ColorF& in innerColor, const ColorF& in outerColor) const",
		           asMETHODPR(E, draw, (const ColorF&, const ColorF&) const, const E&), asCALL_THISCALL),
		    Method(T, "const Ellipse& drawFrame(double thickness = 1.0, const ColorF& in color = Palette::White) const",
		           asFUNCTIONPR(Ellipse_drawFrame, (double, const ColorF&, const E*), const E&), asCALL_CDECL_OBJLAST),
		    Method(T, "const Ellipse& drawFrame(double inner, double outer, const ColorF& in color = Palette::White) const",
		           asMETHODPR(E, drawFrame, (double, double, const ColorF&) const, const E&), asCALL_THISCALL),
		};
#undef ZLV_ELLIPSE_SHAPE_ROW
		Apply(engine, rows);
	}
}
