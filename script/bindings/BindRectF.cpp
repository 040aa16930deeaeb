#include <cstddef>
#include "script/bindings/BindRectCommon.hpp"
#include "script/bindings/Bindings.hpp"
#include "script/bindings/StackGeneric.hpp"
#include "script/bindings/TextureRows.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Polygon.hpp"

// RectF: the rectangle of doubles, the engine's members bound directly where their parameters match the rows.
namespace zlv::ScriptBinding
{
	namespace
	{
		template <class... Args>
		void RectF_Construct(Args... args, void* memory)
		{
			new (memory) RectF(args...);
		}

		void RectF_CentreConstruct(const Arg::center_Vec2 centre, const int32 size, void* memory)
		{
			new (memory) RectF(CentredRectF(centre, size, size));
		}

		void RectF_CentreConstructWH(const Arg::center_Vec2 centre, const int32 w, const int32 h, void* memory)
		{
			new (memory) RectF(CentredRectF(centre, w, h));
		}

		void RectF_CentreConstructPoint(const Arg::center_Vec2 centre, const Point& size, void* memory)
		{
			new (memory) RectF(CentredRectF(centre, size.x, size.y));
		}

		Quad RectF_shearedY(const double s, const RectF* self)
		{
			return ShearedYParallelogram(self->x, self->y, self->w, self->h, s);
		}
	}

// The hit tests run in script loops: generic calls reading their argument off the script's stack (StackGeneric.hpp).
#define ZLV_RECTF_SHAPE_ROW(member, Shape)                                                                             \
	Method("RectF", "bool " #member "(const " #Shape "& in) const",                                                     \
	       StackGenericMethod<bool (RectF::*)(const Shape&) const, &RectF::member<Shape>>(), asCALL_GENERIC)

	void BindRectF(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    ObjectProperty("RectF", "double x", offsetof(RectF, x)),
		    ObjectProperty("RectF", "double y", offsetof(RectF, y)),
		    ObjectProperty("RectF", "double w", offsetof(RectF, w)),
		    ObjectProperty("RectF", "double h", offsetof(RectF, h)),
		    ObjectProperty("RectF", "Vec2 pos", offsetof(RectF, pos)),
		    ObjectProperty("RectF", "Vec2 size", offsetof(RectF, size)),

		    // `RectF r;` starts as (0, 0, 0, 0), not as whatever the script's memory held before.
		    Behaviour("RectF", asBEHAVE_CONSTRUCT, "void f()", ZeroConstructor<RectF>(), asCALL_CDECL_OBJLAST),
		    Behaviour("RectF", asBEHAVE_CONSTRUCT, "void f(const RectF& in)", CopyConstructor<RectF>(), asCALL_CDECL_OBJLAST),
		    Behaviour("RectF", asBEHAVE_CONSTRUCT, "void f(const Rect& in)",
		              asFUNCTIONPR(RectF_Construct<const Rect&>, (const Rect&, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour("RectF", asBEHAVE_CONSTRUCT, "void f(double size) explicit",
		              asFUNCTIONPR(RectF_Construct<double>, (double, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour("RectF", asBEHAVE_CONSTRUCT, "void f(double w, double h)",
		              asFUNCTIONPR((RectF_Construct<double, double>), (double, double, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour("RectF", asBEHAVE_CONSTRUCT, "void f(const Vec2& in) explicit",
		              asFUNCTIONPR(RectF_Construct<const Vec2&>, (const Vec2&, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour("RectF", asBEHAVE_CONSTRUCT, "void f(double x, double y, double size)",
		              asFUNCTIONPR((RectF_Construct<double, double, double>), (double, double, double, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour("RectF", asBEHAVE_CONSTRUCT, "void f(double x, double y, double w, double h)",
		              asFUNCTIONPR((RectF_Construct<double, double, double, double>), (double, double, double, double, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour("RectF", asBEHAVE_CONSTRUCT, "void f(double x, double y, const Vec2& in)",
		              asFUNCTIONPR((RectF_Construct<double, double, const Vec2&>), (double, double, const Vec2&, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour("RectF", asBEHAVE_CONSTRUCT, "void f(const Vec2& in, double size)",
		              asFUNCTIONPR((RectF_Construct<const Vec2&, double>), (const Vec2&, double, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour("RectF", asBEHAVE_CONSTRUCT, "void f(const Vec2& in, double w, double h)",
		              asFUNCTIONPR((RectF_Construct<const Vec2&, double, double>), (const Vec2&, double, double, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour("RectF", asBEHAVE_CONSTRUCT, "void f(const Vec2& in, const Vec2& in)",
		              asFUNCTIONPR((RectF_Construct<const Vec2&, const Vec2&>), (const Vec2&, const Vec2&, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour("RectF", asBEHAVE_CONSTRUCT, "void f(Arg::center_Vec2, int32 size)",
		              asFUNCTIONPR(RectF_CentreConstruct, (Arg::center_Vec2, int32, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour("RectF", asBEHAVE_CONSTRUCT, "void f(Arg::center_Vec2, int32 w, int32 h)",
		              asFUNCTIONPR(RectF_CentreConstructWH, (Arg::center_Vec2, int32, int32, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour("RectF", asBEHAVE_CONSTRUCT, "void f(Arg::center_Vec2, const Point& in)",
		              asFUNCTIONPR(RectF_CentreConstructPoint, (Arg::center_Vec2, const Point&, void*), void),
		              asCALL_CDECL_OBJLAST),

		    Method("RectF", "bool opEquals(const RectF& in) const", EqualsMethod<RectF>(), asCALL_CDECL_OBJLAST),
		    Method("RectF", "RectF& setPos(double, double)", asMETHODPR(RectF, setPos, (double, double), RectF&), asCALL_THISCALL),
		    Method("RectF", "RectF& setPos(Vec2)", asMETHODPR(RectF, setPos, (Vec2), RectF&), asCALL_THISCALL),
		    Method("RectF", "RectF& setCenter(double, double)", asMETHODPR(RectF, setCenter, (double, double), RectF&),
		           asCALL_THISCALL),
		    Method("RectF", "RectF& setCenter(Vec2)", asMETHODPR(RectF, setCenter, (Vec2), RectF&), asCALL_THISCALL),
		    Method("RectF", "RectF& setSize(double, double)", asMETHODPR(RectF, setSize, (double, double), RectF&),
		           asCALL_THISCALL),
		    Method("RectF", "RectF& setSize(Vec2)", asMETHODPR(RectF, setSize, (Vec2), RectF&), asCALL_THISCALL),
		    Method("RectF", "RectF& set(double, double, double, double)", SetMethod<RectF, double, double, double, double>(),
		           asCALL_CDECL_OBJLAST),
		    Method("RectF", "RectF& set(double, double, double)", SetMethod<RectF, double, double, double>(), asCALL_CDECL_OBJLAST),
		    Method("RectF", "RectF& set(double, double, Vec2)", SetMethod<RectF, double, double, Vec2>(), asCALL_CDECL_OBJLAST),
		    Method("RectF", "RectF& set(Vec2, double)", SetMethod<RectF, Vec2, double>(), asCALL_CDECL_OBJLAST),
		    Method("RectF", "RectF& set(Vec2, double, double)", SetMethod<RectF, Vec2, double, double>(), asCALL_CDECL_OBJLAST),
		    Method("RectF", "RectF& set(Vec2, Vec2)", SetMethod<RectF, Vec2, Vec2>(), asCALL_CDECL_OBJLAST),
		    Method("RectF", "RectF& set(const Rect& in)", SetMethod<RectF, const Rect&>(), asCALL_CDECL_OBJLAST),
		    Method("RectF", "RectF& set(const RectF& in)", SetMethod<RectF, const RectF&>(), asCALL_CDECL_OBJLAST),
		    Method("RectF", "RectF movedBy(double, double) const", asMETHODPR(RectF, movedBy, (double, double) const, RectF),
		           asCALL_THISCALL),
		    Method("RectF", "RectF movedBy(Vec2) const", asMETHODPR(RectF, movedBy, (Vec2) const, RectF), asCALL_THISCALL),
		    Method("RectF", "RectF& moveBy(double, double)", asMETHODPR(RectF, moveBy, (double, double), RectF&), asCALL_THISCALL),
		    Method("RectF", "RectF& moveBy(Vec2)", asMETHODPR(RectF, moveBy, (Vec2), RectF&), asCALL_THISCALL),
		    Method("RectF", "RectF stretched(double) const", asMETHODPR(RectF, stretched, (double) const, RectF), asCALL_THISCALL),
		    Method("RectF", "RectF stretched(double, double) const", asMETHODPR(RectF, stretched, (double, double) const, RectF),
		           asCALL_THISCALL),
		    Method("RectF", "RectF stretched(Vec2) const", asMETHODPR(RectF, stretched, (Vec2) const, RectF), asCALL_THISCALL),
		    Method("RectF", "RectF stretched(double, double, double, double) const",
		           asMETHODPR(RectF, stretched, (double, double, double, double) const, RectF), asCALL_THISCALL),
		    Method("RectF", "RectF scaled(double) const", asMETHODPR(RectF, scaled, (double) const, RectF), asCALL_THISCALL),
		    Method("RectF", "RectF scaled(double, double) const", asMETHODPR(RectF, scaled, (double, double) const, RectF),
		           asCALL_THISCALL),
		    Method("RectF", "RectF scaled(Vec2) const", asMETHODPR(RectF, scaled, (Vec2) const, RectF), asCALL_THISCALL),
		    Method("RectF", "RectF scaledAt(Vec2, double) const", asMETHODPR(RectF, scaledAt, (Vec2, double) const, RectF),
		           asCALL_THISCALL),
		    Method("RectF", "RectF scaledAt(Vec2, double, double) const",
		           asMETHODPR(RectF, scaledAt, (Vec2, double, double) const, RectF), asCALL_THISCALL),
		    Method("RectF", "RectF scaledAt(Vec2, Vec2) const", asMETHODPR(RectF, scaledAt, (Vec2, Vec2) const, RectF),
		           asCALL_THISCALL),

		    Method("RectF", "bool isEmpty() const", asMETHODPR(RectF, isEmpty, () const, bool), asCALL_THISCALL),
		    Method("RectF", "bool opImplConv() const", asMETHODPR(RectF, operator bool, () const, bool), asCALL_THISCALL),
		    Method("RectF", "bool hasArea() const", asMETHODPR(RectF, operator bool, () const, bool), asCALL_THISCALL),
		    Method("RectF", "double leftX() const", asMETHODPR(RectF, leftX, () const, double), asCALL_THISCALL),
		    Method("RectF", "double rightX() const", asMETHODPR(RectF, rightX, () const, double), asCALL_THISCALL),
		    Method("RectF", "double topY() const", asMETHODPR(RectF, topY, () const, double), asCALL_THISCALL),
		    Method("RectF", "double bottomY() const", asMETHODPR(RectF, bottomY, () const, double), asCALL_THISCALL),
		    Method("RectF", "double centerX() const", asMETHODPR(RectF, centerX, () const, double), asCALL_THISCALL),
		    Method("RectF", "double centerY() const", asMETHODPR(RectF, centerY, () const, double), asCALL_THISCALL),
		    Method("RectF", "Vec2 tl() const", asMETHODPR(RectF, tl, () const, Vec2), asCALL_THISCALL),
		    Method("RectF", "Vec2 tr() const", asMETHODPR(RectF, tr, () const, Vec2), asCALL_THISCALL),
		    Method("RectF", "Vec2 bl() const", asMETHODPR(RectF, bl, () const, Vec2), asCALL_THISCALL),
		    Method("RectF", "Vec2 br() const", asMETHODPR(RectF, br, () const, Vec2), asCALL_THISCALL),
		    Method("RectF", "Vec2 topCenter() const", asMETHODPR(RectF, topCenter, () const, Vec2), asCALL_THISCALL),
		    Method("RectF", "Vec2 rightCenter() const", asMETHODPR(RectF, rightCenter, () const, Vec2), asCALL_THISCALL),
		    Method("RectF", "Vec2 bottomCenter() const", asMETHODPR(RectF, bottomCenter, () const, Vec2), asCALL_THISCALL),
		    Method("RectF", "Vec2 leftCenter() const", asMETHODPR(RectF, leftCenter, () const, Vec2), asCALL_THISCALL),
		    Method("RectF", "Vec2 center() const", asMETHODPR(RectF, center, () const, Vec2), asCALL_THISCALL),
		    Method("RectF", "Line top() const", asMETHODPR(RectF, top, () const, Line), asCALL_THISCALL),
		    Method("RectF", "Line right() const", asMETHODPR(RectF, right, () const, Line), asCALL_THISCALL),
		    Method("RectF", "Line bottom() const", asMETHODPR(RectF, bottom, () const, Line), asCALL_THISCALL),
		    Method("RectF", "Line left() const", asMETHODPR(RectF, left, () const, Line), asCALL_THISCALL),
		    Method("RectF", "Vec2 point(size_t) const", asMETHODPR(RectF, point, (size_t) const, Vec2), asCALL_THISCALL),
		    Method("RectF", "Line side(size_t) const", asMETHODPR(RectF, side, (size_t) const, Line), asCALL_THISCALL),
		    Method("RectF", "Triangle triangle(size_t) const", asMETHODPR(RectF, triangle, (size_t) const, Triangle),
		           asCALL_THISCALL),
		    Method("RectF", "double area() const", asMETHODPR(RectF, area, () const, double), asCALL_THISCALL),
		    Method("RectF", "double perimeter() const", asMETHODPR(RectF, perimeter, () const, double), asCALL_THISCALL),

		    Method("RectF", "Quad rotated(double) const", asMETHODPR(RectF, rotated, (double) const, Quad), asCALL_THISCALL),
		    Method("RectF", "Quad rotatedAt(double, double, double) const",
		           asMETHODPR(RectF, rotatedAt, (double, double, double) const, Quad), asCALL_THISCALL),
		    Method("RectF", "Quad rotatedAt(Vec2, double) const", asMETHODPR(RectF, rotatedAt, (Vec2, double) const, Quad),
		           asCALL_THISCALL),
		    Method("RectF", "Quad shearedX(double) const", asMETHODPR(RectF, shearedX, (double) const, Quad), asCALL_THISCALL),
		    Method("RectF", "Quad shearedY(double) const", asFUNCTIONPR(RectF_shearedY, (double, const RectF*), Quad),
		           asCALL_CDECL_OBJLAST),
		    Method("RectF", "RoundRect rounded(double) const", asMETHODPR(RectF, rounded, (double) const, RoundRect),
		           asCALL_THISCALL),
		    Method("RectF", "Polygon rounded(double, double, double, double) const",
		           asMETHODPR(RectF, rounded, (double, double, double, double) const, Polygon), asCALL_THISCALL),
		    Method("RectF", "Rect asRect() const", asMETHODPR(RectF, asRect, () const, Rect), asCALL_THISCALL),
		    Method("RectF", "Quad asQuad() const", asMETHODPR(RectF, asQuad, () const, Quad), asCALL_THISCALL),
		    Method("RectF", "LineString outline(bool closeRing = CloseRing::No) const",
		           asMETHODPR(RectF, outline, (CloseRing) const, LineString), asCALL_THISCALL),
		    Method("RectF", "LineString outline(double, double) const",
		           asMETHODPR(RectF, outline, (double, double) const, LineString), asCALL_THISCALL),
		    Method("RectF", "Polygon asPolygon() const", asMETHODPR(RectF, asPolygon, () const, Polygon), asCALL_THISCALL),
		    Method("RectF", "RectF lerp(const RectF& in, double) const",
		           asMETHODPR(RectF, lerp, (const RectF&, double) const, RectF), asCALL_THISCALL),
		    Method("RectF", "RectF getOverlap(const RectF& in) const",
		           asMETHODPR(RectF, getOverlap, (const RectF&) const, RectF), asCALL_THISCALL),
		    Method("RectF", "size_t hash() const", HashMethod<RectF, double>(), asCALL_CDECL_OBJLAST),

		    ZLV_RECTF_SHAPE_ROW(intersects, Point),
		    ZLV_RECTF_SHAPE_ROW(intersects, Vec2),
		    ZLV_RECTF_SHAPE_ROW(intersects, Line),
		    ZLV_RECTF_SHAPE_ROW(intersects, Bezier2),
		    ZLV_RECTF_SHAPE_ROW(intersects, Rect),
		    ZLV_RECTF_SHAPE_ROW(intersects, RectF),
		    ZLV_RECTF_SHAPE_ROW(intersects, Circle),
		    ZLV_RECTF_SHAPE_ROW(intersects, Ellipse),
		    ZLV_RECTF_SHAPE_ROW(intersects, Triangle),
		    ZLV_RECTF_SHAPE_ROW(intersects, Quad),
		    ZLV_RECTF_SHAPE_ROW(intersects, RoundRect),
		    ZLV_RECTF_SHAPE_ROW(intersects, Polygon),
		    ZLV_RECTF_SHAPE_ROW(intersects, LineString),
		    ZLV_RECTF_SHAPE_ROW(contains, Point),
		    ZLV_RECTF_SHAPE_ROW(contains, Vec2),
		    ZLV_RECTF_SHAPE_ROW(contains, Line),
		    ZLV_RECTF_SHAPE_ROW(contains, Rect),
		    ZLV_RECTF_SHAPE_ROW(contains, RectF),
		    ZLV_RECTF_SHAPE_ROW(contains, Circle),
		    ZLV_RECTF_SHAPE_ROW(contains, Ellipse),
		    ZLV_RECTF_SHAPE_ROW(contains, Triangle),
		    ZLV_RECTF_SHAPE_ROW(contains, Quad),
		    ZLV_RECTF_SHAPE_ROW(contains, RoundRect),
		    ZLV_RECTF_SHAPE_ROW(contains, Polygon),
		    ZLV_RECTF_SHAPE_ROW(contains, LineString),
		    Method("RectF", "bool leftClicked() const", asMETHODPR(RectF, leftClicked, () const, bool), asCALL_THISCALL),
		    Method("RectF", "bool leftPressed() const", asMETHODPR(RectF, leftPressed, () const, bool), asCALL_THISCALL),
		    Method("RectF", "bool leftReleased() const", asMETHODPR(RectF, leftReleased, () const, bool), asCALL_THISCALL),
		    Method("RectF", "bool rightClicked() const", asMETHODPR(RectF, rightClicked, () const, bool), asCALL_THISCALL),
		    Method("RectF", "bool rightPressed() const", asMETHODPR(RectF, rightPressed, () const, bool), asCALL_THISCALL),
		    Method("RectF", "bool rightReleased() const", asMETHODPR(RectF, rightReleased, () const, bool), asCALL_THISCALL),
		    Method("RectF", "bool mouseOver() const", asMETHODPR(RectF, mouseOver, () const, bool), asCALL_THISCALL),
		    Method("RectF", "const RectF& draw(const ColorF& in = Palette::White) const",
		           asMETHODPR(RectF, draw, (const ColorF&) const, const RectF&), asCALL_THISCALL),
		    Method("RectF", "const RectF& drawFrame(double thickness = 1.0, const ColorF& in = Palette::White) const",
		           asMETHODPR(RectF, drawFrame, (double, const ColorF&) const, const RectF&), asCALL_THISCALL),
		    Method("RectF",
		           "const RectF& drawFrame(double thickness, const ColorF& in innerColor, const ColorF& in outerColor) const",
		           asMETHODPR(RectF, drawFrame, (double, const ColorF&, const ColorF&) const, const RectF&), asCALL_THISCALL),
		    Method("RectF", "const RectF& drawFrame(double inner, double outer, const ColorF& in = Palette::White) const",
		           asMETHODPR(RectF, drawFrame, (double, double, const ColorF&) const, const RectF&), asCALL_THISCALL),
		    Method("RectF",
		           "const RectF& drawFrame(double inner, double outer, const ColorF& in innerColor, const ColorF& in "
		           "outerColor) const",
		           asMETHODPR(RectF, drawFrame, (double, double, const ColorF&, const ColorF&) const, const RectF&),
		           asCALL_THISCALL),
		    Method("RectF",
		           "const RectF& drawShadow(const Vec2&in offset, double blurRadius, double spread = 0.0, const ColorF&in "
		           "color = ColorF(0.0, 0.5)) const",
		           asMETHODPR(RectF, drawShadow, (const Vec2&, double, double, const ColorF&) const, const RectF&),
		           asCALL_THISCALL),
		    // The textured form of this shape with the whole texture or a region of one: generic calls on aligned copies
		    // of the shape and the handle (TextureRows.hpp), the result copied by the script type's own constructor.
		    Method("RectF", "TexturedQuad opCall(const Texture& in) const",
		           HandleMethod<static_cast<TexturedQuad (RectF::*)(const Texture&) const>(&RectF::operator())>(), asCALL_GENERIC),
		    Method("RectF", "TexturedQuad opCall(const TextureRegion& in) const",
		           HandleMethod<static_cast<TexturedQuad (RectF::*)(const TextureRegion&) const>(&RectF::operator())>(),
		           asCALL_GENERIC),
		    Namespace("RectF"),
		    GlobalFunction("RectF FromPoints(Vec2, Vec2)", asFUNCTIONPR(RectF::FromPoints, (Vec2, Vec2), RectF)),
		    GlobalFunction("RectF Empty()", asFUNCTIONPR(RectF::Empty, (), RectF)),
		    Namespace(""),
		
		};
		Apply(engine, rows);
	}

#undef ZLV_RECTF_SHAPE_ROW
}
