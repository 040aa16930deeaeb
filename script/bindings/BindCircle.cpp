#include <cstddef>
#include "script/bindings/BindRectCommon.hpp"
#include "script/bindings/Bindings.hpp"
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
		static_assert(offsetof(Circle, x) == 0 && offsetof(Circle, y) == 8 && offsetof(Circle, r) == 16 &&
		              offsetof(Circle, center) == 0 && sizeof(Circle) == 24);

		template <class... Args>
		void Circle_Construct(Args... args, void* memory)
		{
			new (memory) Circle(args...);
		}
	}

#define ZLV_CIRCLE_SHAPE_ROW(member, Shape)                                                                            \
	Method("Circle", "bool " #member "(const " #Shape "& in) const",                                                    \
	       asMETHODPR(Circle, member<Shape>, (const Shape&) const, bool), asCALL_THISCALL)

	void BindCircle(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    ObjectProperty("Circle", "double x", offsetof(Circle, x)),
		    ObjectProperty("Circle", "double y", offsetof(Circle, y)),
		    ObjectProperty("Circle", "double r", offsetof(Circle, r)),
		    ObjectProperty("Circle", "Vec2 center", offsetof(Circle, center)),

		    // `Circle c;` starts as (0, 0, 0) instead of whatever the memory held.
		    Behaviour("Circle", asBEHAVE_CONSTRUCT, "void f()", ZeroConstructor<Circle>(), asCALL_CDECL_OBJLAST),
		    Behaviour("Circle", asBEHAVE_CONSTRUCT, "void f(const Circle& in)", CopyConstructor<Circle>(),
		              asCALL_CDECL_OBJLAST),
		    Behaviour("Circle", asBEHAVE_CONSTRUCT, "void f(double) explicit",
		              asFUNCTIONPR(Circle_Construct<double>, (double, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour("Circle", asBEHAVE_CONSTRUCT, "void f(double, double, double)",
		              asFUNCTIONPR((Circle_Construct<double, double, double>), (double, double, double, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour("Circle", asBEHAVE_CONSTRUCT, "void f(const Vec2& in, double)",
		              asFUNCTIONPR((Circle_Construct<const Vec2&, double>), (const Vec2&, double, void*), void),
		              asCALL_CDECL_OBJLAST),

		    Method("Circle", "bool opEquals(const Circle& in) const", EqualsMethod<Circle>(), asCALL_CDECL_OBJLAST),
		    Method("Circle", "Circle& set(double, double, double)", SetMethod<Circle, double, double, double>(),
		           asCALL_CDECL_OBJLAST),
		    Method("Circle", "Circle& set(Vec2, double)", SetMethod<Circle, Vec2, double>(), asCALL_CDECL_OBJLAST),
		    Method("Circle", "Circle& set(const Circle& in)", SetMethod<Circle, const Circle&>(), asCALL_CDECL_OBJLAST),
		    Method("Circle", "Circle& setCenter(double, double)", asMETHODPR(Circle, setCenter, (double, double), Circle&),
		           asCALL_THISCALL),
		    Method("Circle", "Circle& setCenter(Vec2)", asMETHODPR(Circle, setCenter, (Vec2), Circle&), asCALL_THISCALL),
		    Method("Circle", "Circle& setPos(double, double)", asMETHODPR(Circle, setPos, (double, double), Circle&),
		           asCALL_THISCALL),
		    Method("Circle", "Circle& setPos(Vec2)", asMETHODPR(Circle, setPos, (Vec2), Circle&), asCALL_THISCALL),
		    Method("Circle", "Circle& setR(double r)", asMETHODPR(Circle, setR, (double), Circle&), asCALL_THISCALL),
		    Method("Circle", "Circle movedBy(double, double) const", asMETHODPR(Circle, movedBy, (double, double) const, Circle),
		           asCALL_THISCALL),
		    Method("Circle", "Circle movedBy(Vec2) const", asMETHODPR(Circle, movedBy, (Vec2) const, Circle), asCALL_THISCALL),
		    Method("Circle", "Circle& moveBy(double, double)", asMETHODPR(Circle, moveBy, (double, double), Circle&),
		           asCALL_THISCALL),
		    Method("Circle", "Circle& moveBy(Vec2)", asMETHODPR(Circle, moveBy, (Vec2), Circle&), asCALL_THISCALL),
		    Method("Circle", "Circle stretched(double) const", asMETHODPR(Circle, stretched, (double) const, Circle),
		           asCALL_THISCALL),
		    Method("Circle", "Ellipse stretched(double, double) const",
		           asMETHODPR(Circle, stretched, (double, double) const, Ellipse), asCALL_THISCALL),
		    Method("Circle", "Circle scaled(double) const", asMETHODPR(Circle, scaled, (double) const, Circle), asCALL_THISCALL),
		    Method("Circle", "Ellipse scaled(double, double) const", asMETHODPR(Circle, scaled, (double, double) const, Ellipse),
		           asCALL_THISCALL),

		    Method("Circle", "Vec2 top() const", asMETHODPR(Circle, top, () const, Vec2), asCALL_THISCALL),
		    Method("Circle", "Vec2 right() const", asMETHODPR(Circle, right, () const, Vec2), asCALL_THISCALL),
		    Method("Circle", "Vec2 bottom() const", asMETHODPR(Circle, bottom, () const, Vec2), asCALL_THISCALL),
		    Method("Circle", "Vec2 left() const", asMETHODPR(Circle, left, () const, Vec2), asCALL_THISCALL),
		    Method("Circle", "Line horizontalDiameter() const", asMETHODPR(Circle, horizontalDiameter, () const, Line),
		           asCALL_THISCALL),
		    Method("Circle", "Line verticalDiameter() const", asMETHODPR(Circle, verticalDiameter, () const, Line),
		           asCALL_THISCALL),
		    Method("Circle", "double area() const", asMETHODPR(Circle, area, () const, double), asCALL_THISCALL),
		    Method("Circle", "double perimeter() const", asMETHODPR(Circle, perimeter, () const, double), asCALL_THISCALL),
		    Method("Circle", "RectF boundingRect() const", asMETHODPR(Circle, boundingRect, () const, RectF), asCALL_THISCALL),
		    Method("Circle", "Vec2 getPointByAngle(double) const", asMETHODPR(Circle, getPointByAngle, (double) const, Vec2),
		           asCALL_THISCALL),
		    Method("Circle", "Polygon asPolygon(uint32 quality = 24) const",
		           asMETHODPR(Circle, asPolygon, (uint32) const, Polygon), asCALL_THISCALL),
		    Method("Circle", "Polygon pieAsPolygon(double, double, uint32 quality = 24) const",
		           asMETHODPR(Circle, pieAsPolygon, (double, double, uint32) const, Polygon), asCALL_THISCALL),
		    Method("Circle", "Polygon arcAsPolygon(double, double, double, double, uint32 quality = 24) const",
		           asMETHODPR(Circle, arcAsPolygon, (double, double, double, double, uint32) const, Polygon),
		           asCALL_THISCALL),
		    Method("Circle", "Circle lerp(const Circle& in, double) const",
		           asMETHODPR(Circle, lerp, (const Circle&, double) const, Circle), asCALL_THISCALL),
		    Method("Circle", "size_t hash() const", HashMethod<Circle, double>(), asCALL_CDECL_OBJLAST),

		    ZLV_CIRCLE_SHAPE_ROW(intersects, Point),
		    ZLV_CIRCLE_SHAPE_ROW(intersects, Vec2),
		    ZLV_CIRCLE_SHAPE_ROW(intersects, Line),
		    ZLV_CIRCLE_SHAPE_ROW(intersects, Bezier2),
		    ZLV_CIRCLE_SHAPE_ROW(intersects, Bezier3),
		    ZLV_CIRCLE_SHAPE_ROW(intersects, Rect),
		    ZLV_CIRCLE_SHAPE_ROW(intersects, RectF),
		    ZLV_CIRCLE_SHAPE_ROW(intersects, Circle),
		    ZLV_CIRCLE_SHAPE_ROW(intersects, Ellipse),
		    ZLV_CIRCLE_SHAPE_ROW(intersects, Triangle),
		    ZLV_CIRCLE_SHAPE_ROW(intersects, Quad),
		    ZLV_CIRCLE_SHAPE_ROW(intersects, RoundRect),
		    ZLV_CIRCLE_SHAPE_ROW(intersects, Polygon),
		    ZLV_CIRCLE_SHAPE_ROW(intersects, LineString),
		    ZLV_CIRCLE_SHAPE_ROW(contains, Point),
		    ZLV_CIRCLE_SHAPE_ROW(contains, Vec2),
		    ZLV_CIRCLE_SHAPE_ROW(contains, Line),
		    ZLV_CIRCLE_SHAPE_ROW(contains, Rect),
		    ZLV_CIRCLE_SHAPE_ROW(contains, RectF),
		    ZLV_CIRCLE_SHAPE_ROW(contains, Circle),
		    ZLV_CIRCLE_SHAPE_ROW(contains, Ellipse),
		    ZLV_CIRCLE_SHAPE_ROW(contains, Triangle),
		    ZLV_CIRCLE_SHAPE_ROW(contains, Quad),
		    ZLV_CIRCLE_SHAPE_ROW(contains, Polygon),
		    ZLV_CIRCLE_SHAPE_ROW(contains, LineString),

		    Method("Circle", "bool leftClicked() const", asMETHODPR(Circle, leftClicked, () const, bool), asCALL_THISCALL),
		    Method("Circle", "bool leftPressed() const", asMETHODPR(Circle, leftPressed, () const, bool), asCALL_THISCALL),
		    Method("Circle", "bool leftReleased() const", asMETHODPR(Circle, leftReleased, () const, bool), asCALL_THISCALL),
		    Method("Circle", "bool rightClicked() const", asMETHODPR(Circle, rightClicked, () const, bool), asCALL_THISCALL),
		    Method("Circle", "bool rightPressed() const", asMETHODPR(Circle, rightPressed, () const, bool), asCALL_THISCALL),
		    Method("Circle", "bool rightReleased() const", asMETHODPR(Circle, rightReleased, () const, bool), asCALL_THISCALL),
		    Method("Circle", "bool mouseOver() const", asMETHODPR(Circle, mouseOver, () const, bool), asCALL_THISCALL),

		    Method("Circle", "const Circle& draw(const ColorF&in color = Palette::White) const",
		           asMETHODPR(Circle, draw, (const ColorF&) const, const Circle&), asCALL_THISCALL),
		    Method("Circle", "const Circle& draw(const ColorF&in innerColor, const ColorF&in outerColor) const",
		           asMETHODPR(Circle, draw, (const ColorF&, const ColorF&) const, const Circle&), asCALL_THISCALL),
		    Method("Circle", "const Circle& drawFrame(double thickness = 1.0, const ColorF& in color = Palette::White) const",
		           asMETHODPR(Circle, drawFrame, (double, const ColorF&) const, const Circle&), asCALL_THISCALL),
		    Method("Circle",
		           "const Circle& drawFrame(double thickness, const ColorF& in innerColor, const ColorF& in outerColor) const",
		           asMETHODPR(Circle, drawFrame, (double, const ColorF&, const ColorF&) const, const Circle&),
		           asCALL_THISCALL),
		    Method("Circle", "const Circle& drawFrame(double inner, double outer, const ColorF& in color = Palette::White) const",
		           asMETHODPR(Circle, drawFrame, (double, double, const ColorF&) const, const Circle&), asCALL_THISCALL),
		    Method("Circle",
		           "const Circle& drawFrame(double inner, double outer, const ColorF& in innerColor, const ColorF& in outerColor) "
		           "const",
		           asMETHODPR(Circle, drawFrame, (double, double, const ColorF&, const ColorF&) const, const Circle&),
		           asCALL_THISCALL),
		    Method("Circle", "const Circle& drawPie(double startAngle, double angle, const ColorF& in color = Palette::White) const",
		           asMETHODPR(Circle, drawPie, (double, double, const ColorF&) const, const Circle&), asCALL_THISCALL),
		    Method("Circle",
		           "const Circle& drawPie(double startAngle, double angle, const ColorF& in innerColor, const ColorF& in "
		           "outerColor) const",
		           asMETHODPR(Circle, drawPie, (double, double, const ColorF&, const ColorF&) const, const Circle&),
		           asCALL_THISCALL),
		    Method("Circle",
		           "const Circle& drawArc(double startAngle, double angle, double innerThickness = 1.0, double "
		           "outerThickness = 0.0, const ColorF& in color = Palette::White) const",
		           asMETHODPR(Circle, drawArc, (double, double, double, double, const ColorF&) const, const Circle&),
		           asCALL_THISCALL),
		    Method("Circle",
		           "const Circle& drawArc(double startAngle, double angle, double innerThickness, double outerThickness, "
		           "const ColorF& in innerColor, const ColorF& in outerColor) const",
		           asMETHODPR(Circle, drawArc, (double, double, double, double, const ColorF&, const ColorF&) const,
		                      const Circle&),
		           asCALL_THISCALL),
		    // The script's LineStyle is the engine's bytes (LineStyleTypes.hpp), so the reference passes unchanged.
		    Method("Circle",
		           "const Circle& drawArc(const LineStyle& in, double startAngle, double angle, double innerThickness = 1.0, "
		           "double outerThickness = 0.0, const ColorF& in color = Palette::White) const",
		           asMETHODPR(Circle, drawArc, (const LineStyle&, double, double, double, double, const ColorF&) const,
		                      const Circle&),
		           asCALL_THISCALL),
		    Method("Circle",
		           "const Circle& drawArc(const LineStyle& in, double startAngle, double angle, double innerThickness, "
		           "double outerThickness, const ColorF& in innerColor, const ColorF& in outerColor) const",
		           asMETHODPR(Circle, drawArc,
		                      (const LineStyle&, double, double, double, double, const ColorF&, const ColorF&) const,
		                      const Circle&),
		           asCALL_THISCALL),
		    Method("Circle",
		           "const Circle& drawShadow(const Vec2& in offset, double blurRadius, double spread = 0.0, const ColorF& in "
		           "color = ColorF(0.0, 0.5)) const",
		           asMETHODPR(Circle, drawShadow, (const Vec2&, double, double, const ColorF&) const, const Circle&),
		           asCALL_THISCALL),
		    // The textured form of this shape with the whole texture or a region of one: generic calls on aligned copies
		    // of the shape and the handle (TextureRows.hpp), the result copied by the script type's own constructor.
		    Method("Circle", "TexturedCircle opCall(const Texture& in) const",
		           HandleMethod<static_cast<TexturedCircle (Circle::*)(const Texture&) const>(&Circle::operator())>(), asCALL_GENERIC),
		    Method("Circle", "TexturedCircle opCall(const TextureRegion& in) const",
		           HandleMethod<static_cast<TexturedCircle (Circle::*)(const TextureRegion&) const>(&Circle::operator())>(),
		           asCALL_GENERIC),
		};
		Apply(engine, rows);
	}

#undef ZLV_CIRCLE_SHAPE_ROW
}
