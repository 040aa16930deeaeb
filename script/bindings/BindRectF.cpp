#include <cstddef>
#include "script/bindings/BindRectCommon.hpp"
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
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
	rectF.method<bool (RectF::*)(const Shape&) const, &RectF::member<Shape>>("bool " #member "(const " #Shape "& in) const")

	void BindRectF(asIScriptEngine* engine)
	{
		const ClassRows<RectF> rectF{"RectF"};
		const Row rows[] = {
		    rectF.property("double x", offsetof(RectF, x)),
		    rectF.property("double y", offsetof(RectF, y)),
		    rectF.property("double w", offsetof(RectF, w)),
		    rectF.property("double h", offsetof(RectF, h)),
		    rectF.property("Vec2 pos", offsetof(RectF, pos)),
		    rectF.property("Vec2 size", offsetof(RectF, size)),

		    // `RectF r;` starts as (0, 0, 0, 0), not as whatever the script's memory held before.
		    rectF.zeroConstructor("void f()"),
		    rectF.copyConstructor("void f(const RectF& in)"),
		    rectF.constructor<const Rect&>("void f(const Rect& in)"),
		    rectF.constructor<double>("void f(double size) explicit"),
		    rectF.constructor<double, double>("void f(double w, double h)"),
		    rectF.constructor<const Vec2&>("void f(const Vec2& in) explicit"),
		    rectF.constructor<double, double, double>("void f(double x, double y, double size)"),
		    rectF.constructor<double, double, double, double>("void f(double x, double y, double w, double h)"),
		    rectF.constructor<double, double, const Vec2&>("void f(double x, double y, const Vec2& in)"),
		    rectF.constructor<const Vec2&, double>("void f(const Vec2& in, double size)"),
		    rectF.constructor<const Vec2&, double, double>("void f(const Vec2& in, double w, double h)"),
		    rectF.constructor<const Vec2&, const Vec2&>("void f(const Vec2& in, const Vec2& in)"),
		    rectF.behaviour<void (*)(Arg::center_Vec2, int32, void*), &RectF_CentreConstruct>(asBEHAVE_CONSTRUCT, "void f(Arg::center_Vec2, int32 size)"),
		    rectF.behaviour<void (*)(Arg::center_Vec2, int32, int32, void*), &RectF_CentreConstructWH>(asBEHAVE_CONSTRUCT, "void f(Arg::center_Vec2, int32 w, int32 h)"),
		    rectF.behaviour<void (*)(Arg::center_Vec2, const Point&, void*), &RectF_CentreConstructPoint>(asBEHAVE_CONSTRUCT, "void f(Arg::center_Vec2, const Point& in)"),

		    rectF.equals("bool opEquals(const RectF& in) const"),
		    rectF.method<RectF& (RectF::*)(double, double), &RectF::setPos>("RectF& setPos(double, double)"),
		    rectF.method<RectF& (RectF::*)(Vec2), &RectF::setPos>("RectF& setPos(Vec2)"),
		    rectF.method<RectF& (RectF::*)(double, double), &RectF::setCenter>("RectF& setCenter(double, double)"),
		    rectF.method<RectF& (RectF::*)(Vec2), &RectF::setCenter>("RectF& setCenter(Vec2)"),
		    rectF.method<RectF& (RectF::*)(double, double), &RectF::setSize>("RectF& setSize(double, double)"),
		    rectF.method<RectF& (RectF::*)(Vec2), &RectF::setSize>("RectF& setSize(Vec2)"),
		    rectF.method("RectF& set(double, double, double, double)", SetMethod<RectF, double, double, double, double>(),
		           asCALL_CDECL_OBJLAST),
		    rectF.method("RectF& set(double, double, double)", SetMethod<RectF, double, double, double>(), asCALL_CDECL_OBJLAST),
		    rectF.method("RectF& set(double, double, Vec2)", SetMethod<RectF, double, double, Vec2>(), asCALL_CDECL_OBJLAST),
		    rectF.method("RectF& set(Vec2, double)", SetMethod<RectF, Vec2, double>(), asCALL_CDECL_OBJLAST),
		    rectF.method("RectF& set(Vec2, double, double)", SetMethod<RectF, Vec2, double, double>(), asCALL_CDECL_OBJLAST),
		    rectF.method("RectF& set(Vec2, Vec2)", SetMethod<RectF, Vec2, Vec2>(), asCALL_CDECL_OBJLAST),
		    rectF.method("RectF& set(const Rect& in)", SetMethod<RectF, const Rect&>(), asCALL_CDECL_OBJLAST),
		    rectF.method("RectF& set(const RectF& in)", SetMethod<RectF, const RectF&>(), asCALL_CDECL_OBJLAST),
		    rectF.method<RectF (RectF::*)(double, double) const, &RectF::movedBy>("RectF movedBy(double, double) const"),
		    rectF.method<RectF (RectF::*)(Vec2) const, &RectF::movedBy>("RectF movedBy(Vec2) const"),
		    rectF.method<RectF& (RectF::*)(double, double), &RectF::moveBy>("RectF& moveBy(double, double)"),
		    rectF.method<RectF& (RectF::*)(Vec2), &RectF::moveBy>("RectF& moveBy(Vec2)"),
		    rectF.method<RectF (RectF::*)(double) const, &RectF::stretched>("RectF stretched(double) const"),
		    rectF.method<RectF (RectF::*)(double, double) const, &RectF::stretched>("RectF stretched(double, double) const"),
		    rectF.method<RectF (RectF::*)(Vec2) const, &RectF::stretched>("RectF stretched(Vec2) const"),
		    rectF.method<RectF (RectF::*)(double, double, double, double) const, &RectF::stretched>("RectF stretched(double, double, double, double) const"),
		    rectF.method<RectF (RectF::*)(double) const, &RectF::scaled>("RectF scaled(double) const"),
		    rectF.method<RectF (RectF::*)(double, double) const, &RectF::scaled>("RectF scaled(double, double) const"),
		    rectF.method<RectF (RectF::*)(Vec2) const, &RectF::scaled>("RectF scaled(Vec2) const"),
		    rectF.method<RectF (RectF::*)(Vec2, double) const, &RectF::scaledAt>("RectF scaledAt(Vec2, double) const"),
		    rectF.method<RectF (RectF::*)(Vec2, double, double) const, &RectF::scaledAt>("RectF scaledAt(Vec2, double, double) const"),
		    rectF.method<RectF (RectF::*)(Vec2, Vec2) const, &RectF::scaledAt>("RectF scaledAt(Vec2, Vec2) const"),

		    rectF.method<bool (RectF::*)() const, &RectF::isEmpty>("bool isEmpty() const"),
		    rectF.method<bool (RectF::*)() const, &RectF::operator bool >("bool opImplConv() const"),
		    rectF.method<bool (RectF::*)() const, &RectF::operator bool >("bool hasArea() const"),
		    rectF.method<double (RectF::*)() const, &RectF::leftX>("double leftX() const"),
		    rectF.method<double (RectF::*)() const, &RectF::rightX>("double rightX() const"),
		    rectF.method<double (RectF::*)() const, &RectF::topY>("double topY() const"),
		    rectF.method<double (RectF::*)() const, &RectF::bottomY>("double bottomY() const"),
		    rectF.method<double (RectF::*)() const, &RectF::centerX>("double centerX() const"),
		    rectF.method<double (RectF::*)() const, &RectF::centerY>("double centerY() const"),
		    rectF.method<Vec2 (RectF::*)() const, &RectF::tl>("Vec2 tl() const"),
		    rectF.method<Vec2 (RectF::*)() const, &RectF::tr>("Vec2 tr() const"),
		    rectF.method<Vec2 (RectF::*)() const, &RectF::bl>("Vec2 bl() const"),
		    rectF.method<Vec2 (RectF::*)() const, &RectF::br>("Vec2 br() const"),
		    rectF.method<Vec2 (RectF::*)() const, &RectF::topCenter>("Vec2 topCenter() const"),
		    rectF.method<Vec2 (RectF::*)() const, &RectF::rightCenter>("Vec2 rightCenter() const"),
		    rectF.method<Vec2 (RectF::*)() const, &RectF::bottomCenter>("Vec2 bottomCenter() const"),
		    rectF.method<Vec2 (RectF::*)() const, &RectF::leftCenter>("Vec2 leftCenter() const"),
		    rectF.method<Vec2 (RectF::*)() const, &RectF::center>("Vec2 center() const"),
		    rectF.method<Line (RectF::*)() const, &RectF::top>("Line top() const"),
		    rectF.method<Line (RectF::*)() const, &RectF::right>("Line right() const"),
		    rectF.method<Line (RectF::*)() const, &RectF::bottom>("Line bottom() const"),
		    rectF.method<Line (RectF::*)() const, &RectF::left>("Line left() const"),
		    rectF.method<Vec2 (RectF::*)(size_t) const, &RectF::point>("Vec2 point(size_t) const"),
		    rectF.method<Line (RectF::*)(size_t) const, &RectF::side>("Line side(size_t) const"),
		    rectF.method<Triangle (RectF::*)(size_t) const, &RectF::triangle>("Triangle triangle(size_t) const"),
		    rectF.method<double (RectF::*)() const, &RectF::area>("double area() const"),
		    rectF.method<double (RectF::*)() const, &RectF::perimeter>("double perimeter() const"),

		    rectF.method<Quad (RectF::*)(double) const, &RectF::rotated>("Quad rotated(double) const"),
		    rectF.method<Quad (RectF::*)(double, double, double) const, &RectF::rotatedAt>("Quad rotatedAt(double, double, double) const"),
		    rectF.method<Quad (RectF::*)(Vec2, double) const, &RectF::rotatedAt>("Quad rotatedAt(Vec2, double) const"),
		    rectF.method<Quad (RectF::*)(double) const, &RectF::shearedX>("Quad shearedX(double) const"),
		    rectF.method<Quad (*)(double, const RectF*), &RectF_shearedY>("Quad shearedY(double) const"),
		    rectF.method<RoundRect (RectF::*)(double) const, &RectF::rounded>("RoundRect rounded(double) const"),
		    rectF.method<Polygon (RectF::*)(double, double, double, double) const, &RectF::rounded>("Polygon rounded(double, double, double, double) const"),
		    rectF.method<Rect (RectF::*)() const, &RectF::asRect>("Rect asRect() const"),
		    rectF.method<Quad (RectF::*)() const, &RectF::asQuad>("Quad asQuad() const"),
		    rectF.method<LineString (RectF::*)(CloseRing) const, &RectF::outline>("LineString outline(bool closeRing = CloseRing::No) const"),
		    rectF.method<LineString (RectF::*)(double, double) const, &RectF::outline>("LineString outline(double, double) const"),
		    rectF.method<Polygon (RectF::*)() const, &RectF::asPolygon>("Polygon asPolygon() const"),
		    rectF.method<RectF (RectF::*)(const RectF&, double) const, &RectF::lerp>("RectF lerp(const RectF& in, double) const"),
		    rectF.method<RectF (RectF::*)(const RectF&) const, &RectF::getOverlap>("RectF getOverlap(const RectF& in) const"),
		    rectF.method("size_t hash() const", HashMethod<RectF, double>(), asCALL_CDECL_OBJLAST),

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
		    rectF.method<bool (RectF::*)() const, &RectF::leftClicked>("bool leftClicked() const"),
		    rectF.method<bool (RectF::*)() const, &RectF::leftPressed>("bool leftPressed() const"),
		    rectF.method<bool (RectF::*)() const, &RectF::leftReleased>("bool leftReleased() const"),
		    rectF.method<bool (RectF::*)() const, &RectF::rightClicked>("bool rightClicked() const"),
		    rectF.method<bool (RectF::*)() const, &RectF::rightPressed>("bool rightPressed() const"),
		    rectF.method<bool (RectF::*)() const, &RectF::rightReleased>("bool rightReleased() const"),
		    rectF.method<bool (RectF::*)() const, &RectF::mouseOver>("bool mouseOver() const"),
		    rectF.method<const RectF& (RectF::*)(const ColorF&) const, &RectF::draw>("const RectF& draw(const ColorF& in = Palette::White) const"),
		    rectF.method<const RectF& (RectF::*)(double, const ColorF&) const, &RectF::drawFrame>("const RectF& drawFrame(double thickness = 1.0, const ColorF& in = Palette::White) const"),
		    rectF.method<const RectF& (RectF::*)(double, const ColorF&, const ColorF&) const, &RectF::drawFrame>("const RectF& drawFrame(double thickness, const ColorF& in innerColor, const ColorF& in outerColor) const"),
		    rectF.method<const RectF& (RectF::*)(double, double, const ColorF&) const, &RectF::drawFrame>("const RectF& drawFrame(double inner, double outer, const ColorF& in = Palette::White) const"),
		    rectF.method<const RectF& (RectF::*)(double, double, const ColorF&, const ColorF&) const, &RectF::drawFrame>("const RectF& drawFrame(double inner, double outer, const ColorF& in innerColor, const ColorF& in "
		           "outerColor) const"),
		    rectF.method<const RectF& (RectF::*)(const Vec2&, double, double, const ColorF&) const, &RectF::drawShadow>("const RectF& drawShadow(const Vec2&in offset, double blurRadius, double spread = 0.0, const ColorF&in "
		           "color = ColorF(0.0, 0.5)) const"),
		    // The textured form of this shape with the whole texture or a region of one: generic calls on aligned copies
		    // of the shape and the handle (TextureRows.hpp), the result copied by the script type's own constructor.
		    rectF.method("TexturedQuad opCall(const Texture& in) const",
		           HandleMethod<static_cast<TexturedQuad (RectF::*)(const Texture&) const>(&RectF::operator())>(), asCALL_GENERIC),
		    rectF.method("TexturedQuad opCall(const TextureRegion& in) const",
		           HandleMethod<static_cast<TexturedQuad (RectF::*)(const TextureRegion&) const>(&RectF::operator())>(),
		           asCALL_GENERIC),
		    Namespace("RectF"),
		    Function<static_cast<RectF (*)(Vec2, Vec2)>(&RectF::FromPoints)>("RectF FromPoints(Vec2, Vec2)"),
		    Function<static_cast<RectF (*)()>(&RectF::Empty)>("RectF Empty()"),
		    Namespace(""),
		
		};
		Apply(engine, rows);
	}

#undef ZLV_RECTF_SHAPE_ROW
}
