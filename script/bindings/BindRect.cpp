#include <cstddef>
#include "script/bindings/BindRectCommon.hpp"
#include "script/bindings/Bindings.hpp"
#include "script/bindings/StackGeneric.hpp"
#include "script/bindings/TextureRows.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Polygon.hpp"

// Rect: the integer rectangle. Its sums are the engine's (formed in int32, wrapping), the shape tests the engine's
// shape-pair queries, so a script gets what C++ gets.
namespace zlv::ScriptBinding
{
	namespace
	{
		template <class... Args>
		void Rect_Construct(Args... args, void* memory)
		{
			new (memory) Rect(args...);
		}

		void Rect_CentreConstruct(const Arg::center_Vec2 centre, const int32 size, void* memory)
		{
			new (memory) Rect(CentredRect(centre, size, size));
		}

		void Rect_CentreConstructWH(const Arg::center_Vec2 centre, const int32 w, const int32 h, void* memory)
		{
			new (memory) Rect(CentredRect(centre, w, h));
		}

		void Rect_CentreConstructPoint(const Arg::center_Vec2 centre, const Point& size, void* memory)
		{
			new (memory) Rect(CentredRect(centre, size.x, size.y));
		}

		// The engine has no Rect member for it: the rectangle as a RectF, then RectF's overlap.
		RectF Rect_getOverlapF(const RectF& other, const Rect* self)
		{
			return RectF{*self}.getOverlap(other);
		}

		Quad Rect_shearedY(const double s, const Rect* self)
		{
			return ShearedYParallelogram(self->x, self->y, self->w, self->h, s);
		}
	}

// The hit tests run in script loops: generic calls reading their argument off the script's stack (StackGeneric.hpp).
#define ZLV_RECT_SHAPE_ROW(member, Shape)                                                                              \
	Method("Rect", "bool " #member "(const " #Shape "& in) const",                                                     \
	       StackGenericMethod<bool (Rect::*)(const Shape&) const, &Rect::member<Shape>>(), asCALL_GENERIC)

	void BindRect(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    ObjectProperty("Rect", "int32 x", offsetof(Rect, x)),
		    ObjectProperty("Rect", "int32 y", offsetof(Rect, y)),
		    ObjectProperty("Rect", "int32 w", offsetof(Rect, w)),
		    ObjectProperty("Rect", "int32 h", offsetof(Rect, h)),
		    ObjectProperty("Rect", "Point pos", offsetof(Rect, pos)),
		    ObjectProperty("Rect", "Point size", offsetof(Rect, size)),

		    // `Rect r;` starts as (0, 0, 0, 0), not as whatever the script's memory held before.
		    Behaviour("Rect", asBEHAVE_CONSTRUCT, "void f()", ZeroConstructor<Rect>(), asCALL_CDECL_OBJLAST),
		    Behaviour("Rect", asBEHAVE_CONSTRUCT, "void f(const Rect& in)", CopyConstructor<Rect>(), asCALL_CDECL_OBJLAST),
		    Behaviour("Rect", asBEHAVE_CONSTRUCT, "void f(int32 size) explicit",
		              asFUNCTIONPR(Rect_Construct<int32>, (int32, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour("Rect", asBEHAVE_CONSTRUCT, "void f(int32 w, int32 h)",
		              asFUNCTIONPR((Rect_Construct<int32, int32>), (int32, int32, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour("Rect", asBEHAVE_CONSTRUCT, "void f(const Point& in) explicit",
		              asFUNCTIONPR(Rect_Construct<const Point&>, (const Point&, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour("Rect", asBEHAVE_CONSTRUCT, "void f(int32 x, int32 y, int32 size)",
		              asFUNCTIONPR((Rect_Construct<int32, int32, int32>), (int32, int32, int32, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour("Rect", asBEHAVE_CONSTRUCT, "void f(int32 x, int32 y, int32 w, int32 h)",
		              StackGenericConstructor<Rect, int32, int32, int32, int32>(), asCALL_GENERIC),
		    Behaviour("Rect", asBEHAVE_CONSTRUCT, "void f(int32 x, int32 y, const Point& in)",
		              asFUNCTIONPR((Rect_Construct<int32, int32, const Point&>), (int32, int32, const Point&, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour("Rect", asBEHAVE_CONSTRUCT, "void f(const Point& in, int32 size)",
		              asFUNCTIONPR((Rect_Construct<const Point&, int32>), (const Point&, int32, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour("Rect", asBEHAVE_CONSTRUCT, "void f(const Point& in, int32 w, int32 h)",
		              asFUNCTIONPR((Rect_Construct<const Point&, int32, int32>), (const Point&, int32, int32, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour("Rect", asBEHAVE_CONSTRUCT, "void f(const Point& in, const Point& in)",
		              asFUNCTIONPR((Rect_Construct<const Point&, const Point&>), (const Point&, const Point&, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour("Rect", asBEHAVE_CONSTRUCT, "void f(Arg::center_Vec2, int32 size)",
		              asFUNCTIONPR(Rect_CentreConstruct, (Arg::center_Vec2, int32, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour("Rect", asBEHAVE_CONSTRUCT, "void f(Arg::center_Vec2, int32 w, int32 h)",
		              asFUNCTIONPR(Rect_CentreConstructWH, (Arg::center_Vec2, int32, int32, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour("Rect", asBEHAVE_CONSTRUCT, "void f(Arg::center_Vec2, const Point& in)",
		              asFUNCTIONPR(Rect_CentreConstructPoint, (Arg::center_Vec2, const Point&, void*), void),
		              asCALL_CDECL_OBJLAST),

		    Method("Rect", "bool opEquals(const Rect& in) const", EqualsMethod<Rect>(), asCALL_CDECL_OBJLAST),
		    Method("Rect", "Rect& setPos(int32, int32)", asMETHODPR(Rect, setPos, (int32, int32), Rect&), asCALL_THISCALL),
		    Method("Rect", "Rect& setPos(Point)", asMETHODPR(Rect, setPos, (Point), Rect&), asCALL_THISCALL),
		    Method("Rect", "Rect& setCenter(int32, int32)", asMETHODPR(Rect, setCenter, (int32, int32), Rect&),
		           asCALL_THISCALL),
		    Method("Rect", "Rect& setCenter(Point)", asMETHODPR(Rect, setCenter, (Point), Rect&), asCALL_THISCALL),
		    Method("Rect", "Rect& setSize(int32, int32)", asMETHODPR(Rect, setSize, (int32, int32), Rect&),
		           asCALL_THISCALL),
		    Method("Rect", "Rect& setSize(Point)", asMETHODPR(Rect, setSize, (Point), Rect&), asCALL_THISCALL),
		    Method("Rect", "Rect& set(int32, int32, int32, int32)", SetMethod<Rect, int32, int32, int32, int32>(),
		           asCALL_CDECL_OBJLAST),
		    Method("Rect", "Rect& set(int32, int32, int32)", SetMethod<Rect, int32, int32, int32>(), asCALL_CDECL_OBJLAST),
		    Method("Rect", "Rect& set(int32, int32, Point)", SetMethod<Rect, int32, int32, Point>(), asCALL_CDECL_OBJLAST),
		    Method("Rect", "Rect& set(Point, int32)", SetMethod<Rect, Point, int32>(), asCALL_CDECL_OBJLAST),
		    Method("Rect", "Rect& set(Point, int32, int32)", SetMethod<Rect, Point, int32, int32>(), asCALL_CDECL_OBJLAST),
		    Method("Rect", "Rect& set(Point, Point)", SetMethod<Rect, Point, Point>(), asCALL_CDECL_OBJLAST),
		    Method("Rect", "Rect& set(const Rect& in)", SetMethod<Rect, const Rect&>(), asCALL_CDECL_OBJLAST),
		    Method("Rect", "Rect movedBy(int32, int32) const", asMETHODPR(Rect, movedBy, (int32, int32) const, Rect),
		           asCALL_THISCALL),
		    Method("Rect", "Rect movedBy(Point) const", asMETHODPR(Rect, movedBy, (Point) const, Rect), asCALL_THISCALL),
		    Method("Rect", "Rect& moveBy(int32, int32)", asMETHODPR(Rect, moveBy, (int32, int32), Rect&), asCALL_THISCALL),
		    Method("Rect", "Rect& moveBy(Point)", asMETHODPR(Rect, moveBy, (Point), Rect&), asCALL_THISCALL),
		    Method("Rect", "Rect stretched(int32) const", asMETHODPR(Rect, stretched, (int32) const, Rect), asCALL_THISCALL),
		    Method("Rect", "Rect stretched(int32, int32) const", asMETHODPR(Rect, stretched, (int32, int32) const, Rect),
		           asCALL_THISCALL),
		    Method("Rect", "Rect stretched(Point) const", asMETHODPR(Rect, stretched, (Point) const, Rect), asCALL_THISCALL),
		    Method("Rect", "Rect stretched(int32, int32, int32, int32) const",
		           asMETHODPR(Rect, stretched, (int32, int32, int32, int32) const, Rect), asCALL_THISCALL),
		    Method("Rect", "RectF scaled(double) const", asMETHODPR(Rect, scaled, (double) const, RectF), asCALL_THISCALL),
		    Method("Rect", "RectF scaled(double, double) const", asMETHODPR(Rect, scaled, (double, double) const, RectF),
		           asCALL_THISCALL),
		    Method("Rect", "RectF scaled(Vec2) const", asMETHODPR(Rect, scaled, (Vec2) const, RectF), asCALL_THISCALL),
		    Method("Rect", "RectF scaledAt(Vec2, double) const", asMETHODPR(Rect, scaledAt, (Vec2, double) const, RectF),
		           asCALL_THISCALL),
		    Method("Rect", "RectF scaledAt(Vec2, double, double) const",
		           asMETHODPR(Rect, scaledAt, (Vec2, double, double) const, RectF), asCALL_THISCALL),
		    Method("Rect", "RectF scaledAt(Vec2, Vec2) const", asMETHODPR(Rect, scaledAt, (Vec2, Vec2) const, RectF),
		           asCALL_THISCALL),

		    Method("Rect", "bool isEmpty() const", asMETHODPR(Rect, isEmpty, () const, bool), asCALL_THISCALL),
		    Method("Rect", "bool opImplConv() const", asMETHODPR(Rect, operator bool, () const, bool), asCALL_THISCALL),
		    Method("Rect", "bool hasArea() const", asMETHODPR(Rect, operator bool, () const, bool), asCALL_THISCALL),
		    Method("Rect", "int32 leftX() const", asMETHODPR(Rect, leftX, () const, int32), asCALL_THISCALL),
		    Method("Rect", "int32 rightX() const", asMETHODPR(Rect, rightX, () const, int32), asCALL_THISCALL),
		    Method("Rect", "int32 topY() const", asMETHODPR(Rect, topY, () const, int32), asCALL_THISCALL),
		    Method("Rect", "int32 bottomY() const", asMETHODPR(Rect, bottomY, () const, int32), asCALL_THISCALL),
		    Method("Rect", "double centerX() const", asMETHODPR(Rect, centerX, () const, double), asCALL_THISCALL),
		    Method("Rect", "double centerY() const", asMETHODPR(Rect, centerY, () const, double), asCALL_THISCALL),
		    Method("Rect", "Point tl() const", asMETHODPR(Rect, tl, () const, Point), asCALL_THISCALL),
		    Method("Rect", "Point tr() const", asMETHODPR(Rect, tr, () const, Point), asCALL_THISCALL),
		    Method("Rect", "Point bl() const", asMETHODPR(Rect, bl, () const, Point), asCALL_THISCALL),
		    Method("Rect", "Point br() const", asMETHODPR(Rect, br, () const, Point), asCALL_THISCALL),
		    Method("Rect", "Vec2 topCenter() const", asMETHODPR(Rect, topCenter, () const, Vec2), asCALL_THISCALL),
		    Method("Rect", "Vec2 rightCenter() const", asMETHODPR(Rect, rightCenter, () const, Vec2), asCALL_THISCALL),
		    Method("Rect", "Vec2 bottomCenter() const", asMETHODPR(Rect, bottomCenter, () const, Vec2), asCALL_THISCALL),
		    Method("Rect", "Vec2 leftCenter() const", asMETHODPR(Rect, leftCenter, () const, Vec2), asCALL_THISCALL),
		    Method("Rect", "Vec2 center() const", asMETHODPR(Rect, center, () const, Vec2), asCALL_THISCALL),
		    Method("Rect", "Line top() const", asMETHODPR(Rect, top, () const, Line), asCALL_THISCALL),
		    Method("Rect", "Line right() const", asMETHODPR(Rect, right, () const, Line), asCALL_THISCALL),
		    Method("Rect", "Line bottom() const", asMETHODPR(Rect, bottom, () const, Line), asCALL_THISCALL),
		    Method("Rect", "Line left() const", asMETHODPR(Rect, left, () const, Line), asCALL_THISCALL),
		    Method("Rect", "Point point(size_t) const", asMETHODPR(Rect, point, (size_t) const, Point), asCALL_THISCALL),
		    Method("Rect", "Line side(size_t) const", asMETHODPR(Rect, side, (size_t) const, Line), asCALL_THISCALL),
		    Method("Rect", "Triangle triangle(size_t) const", asMETHODPR(Rect, triangle, (size_t) const, Triangle),
		           asCALL_THISCALL),
		    Method("Rect", "int32 area() const", asMETHODPR(Rect, area, () const, int32), asCALL_THISCALL),
		    Method("Rect", "int32 perimeter() const", asMETHODPR(Rect, perimeter, () const, int32), asCALL_THISCALL),

		    Method("Rect", "Quad rotated(double) const", asMETHODPR(Rect, rotated, (double) const, Quad), asCALL_THISCALL),
		    Method("Rect", "Quad rotatedAt(double, double, double) const",
		           asMETHODPR(Rect, rotatedAt, (double, double, double) const, Quad), asCALL_THISCALL),
		    Method("Rect", "Quad rotatedAt(Vec2, double) const", asMETHODPR(Rect, rotatedAt, (Vec2, double) const, Quad),
		           asCALL_THISCALL),
		    Method("Rect", "Quad shearedX(double) const", asMETHODPR(Rect, shearedX, (double) const, Quad), asCALL_THISCALL),
		    Method("Rect", "Quad shearedY(double) const", asFUNCTIONPR(Rect_shearedY, (double, const Rect*), Quad),
		           asCALL_CDECL_OBJLAST),
		    Method("Rect", "RoundRect rounded(double) const", asMETHODPR(Rect, rounded, (double) const, RoundRect),
		           asCALL_THISCALL),
		    Method("Rect", "Polygon rounded(double, double, double, double) const",
		           asMETHODPR(Rect, rounded, (double, double, double, double) const, Polygon), asCALL_THISCALL),
		    Method("Rect", "Quad asQuad() const", asMETHODPR(Rect, asQuad, () const, Quad), asCALL_THISCALL),
		    Method("Rect", "LineString outline(bool closeRing = CloseRing::No) const",
		           asMETHODPR(Rect, outline, (CloseRing) const, LineString), asCALL_THISCALL),
		    Method("Rect", "LineString outline(double, double) const",
		           asMETHODPR(Rect, outline, (double, double) const, LineString), asCALL_THISCALL),
		    Method("Rect", "Polygon asPolygon() const", asMETHODPR(Rect, asPolygon, () const, Polygon), asCALL_THISCALL),
		    Method("Rect", "RectF lerp(const Rect& in, double) const",
		           asMETHODPR(Rect, lerp, (const Rect&, double) const, RectF), asCALL_THISCALL),
		    Method("Rect", "RectF lerp(const RectF& in, double) const",
		           asMETHODPR(Rect, lerp, (const RectF&, double) const, RectF), asCALL_THISCALL),
		    Method("Rect", "Rect getOverlap(const Rect& in) const",
		           asMETHODPR(Rect, getOverlap, (const Rect&) const, Rect), asCALL_THISCALL),
		    Method("Rect", "RectF getOverlap(const RectF& in) const", asFUNCTIONPR(Rect_getOverlapF, (const RectF&, const Rect*), RectF),
		           asCALL_CDECL_OBJLAST),
		    Method("Rect", "size_t hash() const", asMETHODPR(Rect, hash, () const, uint64), asCALL_THISCALL),

		    ZLV_RECT_SHAPE_ROW(intersects, Point),
		    ZLV_RECT_SHAPE_ROW(intersects, Vec2),
		    ZLV_RECT_SHAPE_ROW(intersects, Line),
		    ZLV_RECT_SHAPE_ROW(intersects, Bezier2),
		    ZLV_RECT_SHAPE_ROW(intersects, Rect),
		    ZLV_RECT_SHAPE_ROW(intersects, RectF),
		    ZLV_RECT_SHAPE_ROW(intersects, Circle),
		    ZLV_RECT_SHAPE_ROW(intersects, Ellipse),
		    ZLV_RECT_SHAPE_ROW(intersects, Triangle),
		    ZLV_RECT_SHAPE_ROW(intersects, Quad),
		    ZLV_RECT_SHAPE_ROW(intersects, RoundRect),
		    ZLV_RECT_SHAPE_ROW(intersects, Polygon),
		    ZLV_RECT_SHAPE_ROW(intersects, LineString),
		    ZLV_RECT_SHAPE_ROW(contains, Point),
		    ZLV_RECT_SHAPE_ROW(contains, Vec2),
		    ZLV_RECT_SHAPE_ROW(contains, Line),
		    ZLV_RECT_SHAPE_ROW(contains, Rect),
		    ZLV_RECT_SHAPE_ROW(contains, RectF),
		    ZLV_RECT_SHAPE_ROW(contains, Circle),
		    ZLV_RECT_SHAPE_ROW(contains, Ellipse),
		    ZLV_RECT_SHAPE_ROW(contains, Triangle),
		    ZLV_RECT_SHAPE_ROW(contains, Quad),
		    ZLV_RECT_SHAPE_ROW(contains, RoundRect),
		    ZLV_RECT_SHAPE_ROW(contains, Polygon),
		    ZLV_RECT_SHAPE_ROW(contains, LineString),
		    Method("Rect", "bool leftClicked() const", asMETHODPR(Rect, leftClicked, () const, bool), asCALL_THISCALL),
		    Method("Rect", "bool leftPressed() const", asMETHODPR(Rect, leftPressed, () const, bool), asCALL_THISCALL),
		    Method("Rect", "bool leftReleased() const", asMETHODPR(Rect, leftReleased, () const, bool), asCALL_THISCALL),
		    Method("Rect", "bool rightClicked() const", asMETHODPR(Rect, rightClicked, () const, bool), asCALL_THISCALL),
		    Method("Rect", "bool rightPressed() const", asMETHODPR(Rect, rightPressed, () const, bool), asCALL_THISCALL),
		    Method("Rect", "bool rightReleased() const", asMETHODPR(Rect, rightReleased, () const, bool), asCALL_THISCALL),
		    Method("Rect", "bool mouseOver() const", asMETHODPR(Rect, mouseOver, () const, bool), asCALL_THISCALL),
		    Method("Rect", "const Rect& draw(const ColorF& in = Palette::White) const",
		           asMETHODPR(Rect, draw, (const ColorF&) const, const Rect&), asCALL_THISCALL),
		    Method("Rect", "const Rect& drawFrame(double thickness = 1.0, const ColorF& in = Palette::White) const",
		           asMETHODPR(Rect, drawFrame, (double, const ColorF&) const, const Rect&), asCALL_THISCALL),
		    Method("Rect",
		           "const Rect& drawFrame(double thickness, const ColorF& in innerColor, const ColorF& in outerColor) const",
		           asMETHODPR(Rect, drawFrame, (double, const ColorF&, const ColorF&) const, const Rect&), asCALL_THISCALL),
		    Method("Rect", "const Rect& drawFrame(double inner, double outer, const ColorF& in = Palette::White) const",
		           asMETHODPR(Rect, drawFrame, (double, double, const ColorF&) const, const Rect&), asCALL_THISCALL),
		    Method("Rect",
		           "const Rect& drawFrame(double inner, double outer, const ColorF& in innerColor, const ColorF& in "
		           "outerColor) const",
		           asMETHODPR(Rect, drawFrame, (double, double, const ColorF&, const ColorF&) const, const Rect&),
		           asCALL_THISCALL),
		    Method("Rect",
		           "const Rect& drawShadow(const Vec2&in offset, double blurRadius, double spread = 0.0, const ColorF&in "
		           "color = ColorF(0.0, 0.5)) const",
		           asMETHODPR(Rect, drawShadow, (const Vec2&, double, double, const ColorF&) const, const Rect&),
		           asCALL_THISCALL),
		    // The textured form of this shape with the whole texture or a region of one: generic calls on aligned copies
		    // of the shape and the handle (TextureRows.hpp), the result copied by the script type's own constructor.
		    Method("Rect", "TexturedQuad opCall(const Texture& in) const",
		           HandleMethod<static_cast<TexturedQuad (Rect::*)(const Texture&) const>(&Rect::operator())>(), asCALL_GENERIC),
		    Method("Rect", "TexturedQuad opCall(const TextureRegion& in) const",
		           HandleMethod<static_cast<TexturedQuad (Rect::*)(const TextureRegion&) const>(&Rect::operator())>(),
		           asCALL_GENERIC),
		    Namespace("Rect"),
		    GlobalFunction("Rect FromPoints(Point, Point)", asFUNCTIONPR(Rect::FromPoints, (Point, Point), Rect)),
		    GlobalFunction("Rect Empty()", asFUNCTIONPR(Rect::Empty, (), Rect)),
		    Namespace(""),
		
		};
		Apply(engine, rows);
	}

#undef ZLV_RECT_SHAPE_ROW
}
