#include <cstddef>
#include "script/bindings/BindRectCommon.hpp"
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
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
	rect.method<bool (Rect::*)(const Shape&) const, &Rect::member<Shape>>("bool " #member "(const " #Shape "& in) const")

	void BindRect(asIScriptEngine* engine)
	{
		const ClassRows<Rect> rect{"Rect"};
		const Row rows[] = {
		    rect.property("int32 x", offsetof(Rect, x)),
		    rect.property("int32 y", offsetof(Rect, y)),
		    rect.property("int32 w", offsetof(Rect, w)),
		    rect.property("int32 h", offsetof(Rect, h)),
		    rect.property("Point pos", offsetof(Rect, pos)),
		    rect.property("Point size", offsetof(Rect, size)),

		    // `Rect r;` starts as (0, 0, 0, 0), not as whatever the script's memory held before.
		    rect.zeroConstructor("void f()"),
		    rect.copyConstructor("void f(const Rect& in)"),
		    rect.constructor<int32>("void f(int32 size) explicit"),
		    rect.constructor<int32, int32>("void f(int32 w, int32 h)"),
		    rect.constructor<const Point&>("void f(const Point& in) explicit"),
		    rect.constructor<int32, int32, int32>("void f(int32 x, int32 y, int32 size)"),
		    rect.constructor<int32, int32, int32, int32>("void f(int32 x, int32 y, int32 w, int32 h)"),
		    rect.constructor<int32, int32, const Point&>("void f(int32 x, int32 y, const Point& in)"),
		    rect.constructor<const Point&, int32>("void f(const Point& in, int32 size)"),
		    rect.constructor<const Point&, int32, int32>("void f(const Point& in, int32 w, int32 h)"),
		    rect.constructor<const Point&, const Point&>("void f(const Point& in, const Point& in)"),
		    rect.behaviour<void (*)(Arg::center_Vec2, int32, void*), &Rect_CentreConstruct>(asBEHAVE_CONSTRUCT, "void f(Arg::center_Vec2, int32 size)"),
		    rect.behaviour<void (*)(Arg::center_Vec2, int32, int32, void*), &Rect_CentreConstructWH>(asBEHAVE_CONSTRUCT, "void f(Arg::center_Vec2, int32 w, int32 h)"),
		    rect.behaviour<void (*)(Arg::center_Vec2, const Point&, void*), &Rect_CentreConstructPoint>(asBEHAVE_CONSTRUCT, "void f(Arg::center_Vec2, const Point& in)"),

		    rect.equals("bool opEquals(const Rect& in) const"),
		    rect.method<Rect& (Rect::*)(int32, int32), &Rect::setPos>("Rect& setPos(int32, int32)"),
		    rect.method<Rect& (Rect::*)(Point), &Rect::setPos>("Rect& setPos(Point)"),
		    rect.method<Rect& (Rect::*)(int32, int32), &Rect::setCenter>("Rect& setCenter(int32, int32)"),
		    rect.method<Rect& (Rect::*)(Point), &Rect::setCenter>("Rect& setCenter(Point)"),
		    rect.method<Rect& (Rect::*)(int32, int32), &Rect::setSize>("Rect& setSize(int32, int32)"),
		    rect.method<Rect& (Rect::*)(Point), &Rect::setSize>("Rect& setSize(Point)"),
		    rect.method("Rect& set(int32, int32, int32, int32)", SetMethod<Rect, int32, int32, int32, int32>(),
		           asCALL_CDECL_OBJLAST),
		    rect.method("Rect& set(int32, int32, int32)", SetMethod<Rect, int32, int32, int32>(), asCALL_CDECL_OBJLAST),
		    rect.method("Rect& set(int32, int32, Point)", SetMethod<Rect, int32, int32, Point>(), asCALL_CDECL_OBJLAST),
		    rect.method("Rect& set(Point, int32)", SetMethod<Rect, Point, int32>(), asCALL_CDECL_OBJLAST),
		    rect.method("Rect& set(Point, int32, int32)", SetMethod<Rect, Point, int32, int32>(), asCALL_CDECL_OBJLAST),
		    rect.method("Rect& set(Point, Point)", SetMethod<Rect, Point, Point>(), asCALL_CDECL_OBJLAST),
		    rect.method("Rect& set(const Rect& in)", SetMethod<Rect, const Rect&>(), asCALL_CDECL_OBJLAST),
		    rect.method<Rect (Rect::*)(int32, int32) const, &Rect::movedBy>("Rect movedBy(int32, int32) const"),
		    rect.method<Rect (Rect::*)(Point) const, &Rect::movedBy>("Rect movedBy(Point) const"),
		    rect.method<Rect& (Rect::*)(int32, int32), &Rect::moveBy>("Rect& moveBy(int32, int32)"),
		    rect.method<Rect& (Rect::*)(Point), &Rect::moveBy>("Rect& moveBy(Point)"),
		    rect.method<Rect (Rect::*)(int32) const, &Rect::stretched>("Rect stretched(int32) const"),
		    rect.method<Rect (Rect::*)(int32, int32) const, &Rect::stretched>("Rect stretched(int32, int32) const"),
		    rect.method<Rect (Rect::*)(Point) const, &Rect::stretched>("Rect stretched(Point) const"),
		    rect.method<Rect (Rect::*)(int32, int32, int32, int32) const, &Rect::stretched>("Rect stretched(int32, int32, int32, int32) const"),
		    rect.method<RectF (Rect::*)(double) const, &Rect::scaled>("RectF scaled(double) const"),
		    rect.method<RectF (Rect::*)(double, double) const, &Rect::scaled>("RectF scaled(double, double) const"),
		    rect.method<RectF (Rect::*)(Vec2) const, &Rect::scaled>("RectF scaled(Vec2) const"),
		    rect.method<RectF (Rect::*)(Vec2, double) const, &Rect::scaledAt>("RectF scaledAt(Vec2, double) const"),
		    rect.method<RectF (Rect::*)(Vec2, double, double) const, &Rect::scaledAt>("RectF scaledAt(Vec2, double, double) const"),
		    rect.method<RectF (Rect::*)(Vec2, Vec2) const, &Rect::scaledAt>("RectF scaledAt(Vec2, Vec2) const"),

		    rect.method<bool (Rect::*)() const, &Rect::isEmpty>("bool isEmpty() const"),
		    rect.method<bool (Rect::*)() const, &Rect::operator bool >("bool opImplConv() const"),
		    rect.method<bool (Rect::*)() const, &Rect::operator bool >("bool hasArea() const"),
		    rect.method<int32 (Rect::*)() const, &Rect::leftX>("int32 leftX() const"),
		    rect.method<int32 (Rect::*)() const, &Rect::rightX>("int32 rightX() const"),
		    rect.method<int32 (Rect::*)() const, &Rect::topY>("int32 topY() const"),
		    rect.method<int32 (Rect::*)() const, &Rect::bottomY>("int32 bottomY() const"),
		    rect.method<double (Rect::*)() const, &Rect::centerX>("double centerX() const"),
		    rect.method<double (Rect::*)() const, &Rect::centerY>("double centerY() const"),
		    rect.method<Point (Rect::*)() const, &Rect::tl>("Point tl() const"),
		    rect.method<Point (Rect::*)() const, &Rect::tr>("Point tr() const"),
		    rect.method<Point (Rect::*)() const, &Rect::bl>("Point bl() const"),
		    rect.method<Point (Rect::*)() const, &Rect::br>("Point br() const"),
		    rect.method<Vec2 (Rect::*)() const, &Rect::topCenter>("Vec2 topCenter() const"),
		    rect.method<Vec2 (Rect::*)() const, &Rect::rightCenter>("Vec2 rightCenter() const"),
		    rect.method<Vec2 (Rect::*)() const, &Rect::bottomCenter>("Vec2 bottomCenter() const"),
		    rect.method<Vec2 (Rect::*)() const, &Rect::leftCenter>("Vec2 leftCenter() const"),
		    rect.method<Vec2 (Rect::*)() const, &Rect::center>("Vec2 center() const"),
		    rect.method<Line (Rect::*)() const, &Rect::top>("Line top() const"),
		    rect.method<Line (Rect::*)() const, &Rect::right>("Line right() const"),
		    rect.method<Line (Rect::*)() const, &Rect::bottom>("Line bottom() const"),
		    rect.method<Line (Rect::*)() const, &Rect::left>("Line left() const"),
		    rect.method<Point (Rect::*)(size_t) const, &Rect::point>("Point point(size_t) const"),
		    rect.method<Line (Rect::*)(size_t) const, &Rect::side>("Line side(size_t) const"),
		    rect.method<Triangle (Rect::*)(size_t) const, &Rect::triangle>("Triangle triangle(size_t) const"),
		    rect.method<int32 (Rect::*)() const, &Rect::area>("int32 area() const"),
		    rect.method<int32 (Rect::*)() const, &Rect::perimeter>("int32 perimeter() const"),

		    rect.method<Quad (Rect::*)(double) const, &Rect::rotated>("Quad rotated(double) const"),
		    rect.method<Quad (Rect::*)(double, double, double) const, &Rect::rotatedAt>("Quad rotatedAt(double, double, double) const"),
		    rect.method<Quad (Rect::*)(Vec2, double) const, &Rect::rotatedAt>("Quad rotatedAt(Vec2, double) const"),
		    rect.method<Quad (Rect::*)(double) const, &Rect::shearedX>("Quad shearedX(double) const"),
		    rect.method<Quad (*)(double, const Rect*), &Rect_shearedY>("Quad shearedY(double) const"),
		    rect.method<RoundRect (Rect::*)(double) const, &Rect::rounded>("RoundRect rounded(double) const"),
		    rect.method<Polygon (Rect::*)(double, double, double, double) const, &Rect::rounded>("Polygon rounded(double, double, double, double) const"),
		    rect.method<Quad (Rect::*)() const, &Rect::asQuad>("Quad asQuad() const"),
		    rect.method<LineString (Rect::*)(CloseRing) const, &Rect::outline>("LineString outline(bool closeRing = CloseRing::No) const"),
		    rect.method<LineString (Rect::*)(double, double) const, &Rect::outline>("LineString outline(double, double) const"),
		    rect.method<Polygon (Rect::*)() const, &Rect::asPolygon>("Polygon asPolygon() const"),
		    rect.method<RectF (Rect::*)(const Rect&, double) const, &Rect::lerp>("RectF lerp(const Rect& in, double) const"),
		    rect.method<RectF (Rect::*)(const RectF&, double) const, &Rect::lerp>("RectF lerp(const RectF& in, double) const"),
		    rect.method<Rect (Rect::*)(const Rect&) const, &Rect::getOverlap>("Rect getOverlap(const Rect& in) const"),
		    rect.method<RectF (*)(const RectF&, const Rect*), &Rect_getOverlapF>("RectF getOverlap(const RectF& in) const"),
		    rect.method<uint64 (Rect::*)() const, &Rect::hash>("size_t hash() const"),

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
		    rect.method<bool (Rect::*)() const, &Rect::leftClicked>("bool leftClicked() const"),
		    rect.method<bool (Rect::*)() const, &Rect::leftPressed>("bool leftPressed() const"),
		    rect.method<bool (Rect::*)() const, &Rect::leftReleased>("bool leftReleased() const"),
		    rect.method<bool (Rect::*)() const, &Rect::rightClicked>("bool rightClicked() const"),
		    rect.method<bool (Rect::*)() const, &Rect::rightPressed>("bool rightPressed() const"),
		    rect.method<bool (Rect::*)() const, &Rect::rightReleased>("bool rightReleased() const"),
		    rect.method<bool (Rect::*)() const, &Rect::mouseOver>("bool mouseOver() const"),
		    rect.method<const Rect& (Rect::*)(const ColorF&) const, &Rect::draw>("const Rect& draw(const ColorF& in = Palette::White) const"),
		    rect.method<const Rect& (Rect::*)(double, const ColorF&) const, &Rect::drawFrame>("const Rect& drawFrame(double thickness = 1.0, const ColorF& in = Palette::White) const"),
		    rect.method<const Rect& (Rect::*)(double, const ColorF&, const ColorF&) const, &Rect::drawFrame>("const Rect& drawFrame(double thickness, const ColorF& in innerColor, const ColorF& in outerColor) const"),
		    rect.method<const Rect& (Rect::*)(double, double, const ColorF&) const, &Rect::drawFrame>("const Rect& drawFrame(double inner, double outer, const ColorF& in = Palette::White) const"),
		    rect.method<const Rect& (Rect::*)(double, double, const ColorF&, const ColorF&) const, &Rect::drawFrame>("const Rect& drawFrame(double inner, double outer, const ColorF& in innerColor, const ColorF& in "
		           "outerColor) const"),
		    rect.method<const Rect& (Rect::*)(const Vec2&, double, double, const ColorF&) const, &Rect::drawShadow>("const Rect& drawShadow(const Vec2&in offset, double blurRadius, double spread = 0.0, const ColorF&in "
		           "color = ColorF(0.0, 0.5)) const"),
		    // The textured form of this shape with the whole texture or a region of one: generic calls on aligned copies
		    // of the shape and the handle (TextureRows.hpp), the result copied by the script type's own constructor.
		    rect.method("TexturedQuad opCall(const Texture& in) const",
		           HandleMethod<static_cast<TexturedQuad (Rect::*)(const Texture&) const>(&Rect::operator())>(), asCALL_GENERIC),
		    rect.method("TexturedQuad opCall(const TextureRegion& in) const",
		           HandleMethod<static_cast<TexturedQuad (Rect::*)(const TextureRegion&) const>(&Rect::operator())>(),
		           asCALL_GENERIC),
		    Namespace("Rect"),
		    Function<static_cast<Rect (*)(Point, Point)>(&Rect::FromPoints)>("Rect FromPoints(Point, Point)"),
		    Function<static_cast<Rect (*)()>(&Rect::Empty)>("Rect Empty()"),
		    Namespace(""),
		
		};
		Apply(engine, rows);
	}

#undef ZLV_RECT_SHAPE_ROW
}
