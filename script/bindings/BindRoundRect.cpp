#include <algorithm>
#include <cstddef>
#include "script/bindings/BindRectCommon.hpp"
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/TextureRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Geometry2D.hpp"

// RoundRect: a rectangle (x, y, w, h) with the corner radius r, the engine's members bound directly where their
// parameters match the rows. Nothing is normalised when a value is stored.
namespace zlv::ScriptBinding
{
	namespace
	{
		static_assert(offsetof(RoundRect, x) == 0 && offsetof(RoundRect, y) == 8 && offsetof(RoundRect, w) == 16 &&
		              offsetof(RoundRect, h) == 24 && offsetof(RoundRect, r) == 32 && offsetof(RoundRect, rect) == 0 &&
		              sizeof(RoundRect) == 40);

		// The radius the shape really has: the one the hit tests and the drawing use, at most half the shorter side
		// and never below 0 (a stored radius of 8 on a 10 x 10 shape is a disc of radius 5).
		double UsableRadius(const RoundRect& shape) noexcept
		{
			const double r = std::min({shape.r, shape.w * 0.5, shape.h * 0.5});
			return (r > 0.0) ? r : 0.0;
		}

		// The area with quarter-circle corners of the usable radius.
		double RoundRect_area(const RoundRect* self)
		{
			const double r = UsableRadius(*self);
			return self->w * self->h - (r * 0.8584073464102069) * r; // 4 - pi
		}

		double RoundRect_perimeter(const RoundRect* self)
		{
			const double r = UsableRadius(*self);
			return (self->w + self->h) * 2 - r * 1.7168146928204138; // 8 - 2 pi
		}
	}

// An engine member chosen by its signature, called on aligned copies of the object and its arguments
// (AlignedSignatureMethod): the entry of a row, with the parameters of asMETHODPR.
#define ZLV_ROUNDRECT_MEMBER(member, parameters, R) AlignedSignatureMethod<R(RoundRect::*) parameters, &RoundRect::member>()

#define ZLV_ROUNDRECT_SHAPE_ROW(Shape)                                                                                 \
	Method("RoundRect", "bool intersects(const " #Shape "& in) const",                                                 \
	       AlignedSignatureMethod<bool (RoundRect::*)(const Shape&) const, &RoundRect::intersects<Shape>>(), asCALL_CDECL_OBJLAST)

// A draw member called with aligned copies of its arguments (AlignedSignatureMethod).
#define ZLV_ROUNDRECT_DRAW_ROW(declaration, member, ...)                                                               \
	Method("RoundRect", declaration, ZLV_ROUNDRECT_MEMBER(member, (__VA_ARGS__) const, const RoundRect&), \
	       asCALL_CDECL_OBJLAST)

	void BindRoundRect(asIScriptEngine* engine)
	{
		const ClassRows<RoundRect> roundRect{"RoundRect"};
		using R = RoundRect;
		const Row rows[] = {
		    roundRect.property("double x", offsetof(R, x)),
		    roundRect.property("double y", offsetof(R, y)),
		    roundRect.property("double w", offsetof(R, w)),
		    roundRect.property("double h", offsetof(R, h)),
		    roundRect.property("double r", offsetof(R, r)),
		    roundRect.property("RectF rect", offsetof(R, rect)),

		    // `RoundRect s;` starts as (0, 0, 0, 0, 0) instead of whatever the memory held.
		    roundRect.behaviour(asBEHAVE_CONSTRUCT, "void f()", ZeroConstructor<R>(), asCALL_CDECL_OBJLAST),
		    roundRect.behaviour(asBEHAVE_CONSTRUCT, "void f(const RoundRect& in)", CopyConstructor<R>(), asCALL_CDECL_OBJLAST),
		    roundRect.constructor<double, double, double, double, double>("void f(double _x, double _y, double _w, double _h, double _r)"),
		    roundRect.constructor<const Vec2&, double, double, double>("void f(const Vec2 &in, double _w, double _h, double _r)"),
		    roundRect.constructor<double, double, const Vec2&, double>("void f(double _x, double _y, const Vec2 &in, double _r)"),
		    roundRect.constructor<const Vec2&, double, double>("void f(const Vec2 &in, double size, double r)"),
		    roundRect.constructor<const Vec2&, const Vec2&, double>("void f(const Vec2 &in, const Vec2 &in, double r)"),
		    roundRect.constructor<const RectF&, double>("void f(const RectF &in, double r)"),

		    roundRect.method("bool opEquals(const RoundRect& in) const", EqualsMethod<R>(), asCALL_CDECL_OBJLAST),
		    roundRect.method("RoundRect& set(double, double, double, double, double)",
		           SetMethod<R, double, double, double, double, double>(), asCALL_CDECL_OBJLAST),
		    roundRect.method("RoundRect& set(const Vec2& in, double, double, double)",
		           SetMethod<R, const Vec2&, double, double, double>(), asCALL_CDECL_OBJLAST),
		    roundRect.method("RoundRect& set(double, double, const Vec2& in, double)",
		           SetMethod<R, double, double, const Vec2&, double>(), asCALL_CDECL_OBJLAST),
		    roundRect.method("RoundRect& set(const Vec2& in, const Vec2& in, double)",
		           SetMethod<R, const Vec2&, const Vec2&, double>(), asCALL_CDECL_OBJLAST),
		    roundRect.method("RoundRect& set(const RectF& in, double)", SetMethod<R, const RectF&, double>(),
		           asCALL_CDECL_OBJLAST),
		    roundRect.method("RoundRect& set(const RoundRect& in)", SetMethod<R, const R&>(), asCALL_CDECL_OBJLAST),
		    roundRect.method("RoundRect& setPos(double, double)", ZLV_ROUNDRECT_MEMBER(setPos, (double, double), R&),
		           asCALL_CDECL_OBJLAST),
		    roundRect.method("RoundRect& setPos(Vec2)", ZLV_ROUNDRECT_MEMBER(setPos, (Vec2), R&), asCALL_CDECL_OBJLAST),
		    roundRect.method("RoundRect& setCenter(double, double)", ZLV_ROUNDRECT_MEMBER(setCenter, (double, double), R&),
		           asCALL_CDECL_OBJLAST),
		    roundRect.method("RoundRect& setCenter(Vec2)", ZLV_ROUNDRECT_MEMBER(setCenter, (Vec2), R&), asCALL_CDECL_OBJLAST),
		    roundRect.method("RoundRect& setSize(double, double)", ZLV_ROUNDRECT_MEMBER(setSize, (double, double), R&),
		           asCALL_CDECL_OBJLAST),
		    roundRect.method("RoundRect& setSize(Vec2)", ZLV_ROUNDRECT_MEMBER(setSize, (Vec2), R&), asCALL_CDECL_OBJLAST),
		    roundRect.method("RoundRect movedBy(double, double) const", ZLV_ROUNDRECT_MEMBER(movedBy, (double, double) const, R),
		           asCALL_CDECL_OBJLAST),
		    roundRect.method("RoundRect movedBy(Vec2) const", ZLV_ROUNDRECT_MEMBER(movedBy, (Vec2) const, R),
		           asCALL_CDECL_OBJLAST),
		    roundRect.method("RoundRect& moveBy(double, double)", ZLV_ROUNDRECT_MEMBER(moveBy, (double, double), R&),
		           asCALL_CDECL_OBJLAST),
		    roundRect.method("RoundRect& moveBy(Vec2)", ZLV_ROUNDRECT_MEMBER(moveBy, (Vec2), R&), asCALL_CDECL_OBJLAST),
		    roundRect.method("RoundRect stretched(double) const", ZLV_ROUNDRECT_MEMBER(stretched, (double) const, R),
		           asCALL_CDECL_OBJLAST),
		    roundRect.method("RoundRect stretched(double, double) const", ZLV_ROUNDRECT_MEMBER(stretched, (double, double) const, R),
		           asCALL_CDECL_OBJLAST),
		    roundRect.method("RoundRect stretched(Vec2) const", ZLV_ROUNDRECT_MEMBER(stretched, (Vec2) const, R),
		           asCALL_CDECL_OBJLAST),
		    roundRect.method("RoundRect stretched(double, double, double, double) const",
		           ZLV_ROUNDRECT_MEMBER(stretched, (double, double, double, double) const, R), asCALL_CDECL_OBJLAST),

		    roundRect.method("Vec2 topCenter() const", ZLV_ROUNDRECT_MEMBER(topCenter, () const, Vec2), asCALL_CDECL_OBJLAST),
		    roundRect.method("Vec2 rightCenter() const", ZLV_ROUNDRECT_MEMBER(rightCenter, () const, Vec2),
		           asCALL_CDECL_OBJLAST),
		    roundRect.method("Vec2 bottomCenter() const", ZLV_ROUNDRECT_MEMBER(bottomCenter, () const, Vec2),
		           asCALL_CDECL_OBJLAST),
		    roundRect.method("Vec2 leftCenter() const", ZLV_ROUNDRECT_MEMBER(leftCenter, () const, Vec2),
		           asCALL_CDECL_OBJLAST),
		    roundRect.method("Vec2 center() const", ZLV_ROUNDRECT_MEMBER(center, () const, Vec2), asCALL_CDECL_OBJLAST),
		    roundRect.method("double area() const", asFUNCTIONPR(RoundRect_area, (const R*), double), asCALL_CDECL_OBJLAST),
		    roundRect.method("double perimeter() const", asFUNCTIONPR(RoundRect_perimeter, (const R*), double),
		           asCALL_CDECL_OBJLAST),
		    roundRect.method("Polygon asPolygon(uint32 quality = 24) const", ZLV_ROUNDRECT_MEMBER(asPolygon, (uint32) const, Polygon),
		           asCALL_CDECL_OBJLAST),
		    roundRect.method("RoundRect lerp(const RoundRect& in, double) const",
		           ZLV_ROUNDRECT_MEMBER(lerp, (const R&, double) const, R), asCALL_CDECL_OBJLAST),
		    roundRect.method("size_t hash() const", HashMethod<R, double>(), asCALL_CDECL_OBJLAST),

		    ZLV_ROUNDRECT_SHAPE_ROW(Point),
		    ZLV_ROUNDRECT_SHAPE_ROW(Vec2),
		    ZLV_ROUNDRECT_SHAPE_ROW(Line),
		    ZLV_ROUNDRECT_SHAPE_ROW(Rect),
		    ZLV_ROUNDRECT_SHAPE_ROW(RectF),
		    ZLV_ROUNDRECT_SHAPE_ROW(Circle),
		    ZLV_ROUNDRECT_SHAPE_ROW(Ellipse),
		    ZLV_ROUNDRECT_SHAPE_ROW(Triangle),
		    ZLV_ROUNDRECT_SHAPE_ROW(Quad),
		    ZLV_ROUNDRECT_SHAPE_ROW(RoundRect),
		    ZLV_ROUNDRECT_SHAPE_ROW(Polygon),
		    ZLV_ROUNDRECT_SHAPE_ROW(LineString),

		    roundRect.method("bool leftClicked() const", ZLV_ROUNDRECT_MEMBER(leftClicked, () const, bool),
		           asCALL_CDECL_OBJLAST),
		    roundRect.method("bool leftPressed() const", ZLV_ROUNDRECT_MEMBER(leftPressed, () const, bool),
		           asCALL_CDECL_OBJLAST),
		    roundRect.method("bool leftReleased() const", ZLV_ROUNDRECT_MEMBER(leftReleased, () const, bool),
		           asCALL_CDECL_OBJLAST),
		    roundRect.method("bool rightClicked() const", ZLV_ROUNDRECT_MEMBER(rightClicked, () const, bool),
		           asCALL_CDECL_OBJLAST),
		    roundRect.method("bool rightPressed() const", ZLV_ROUNDRECT_MEMBER(rightPressed, () const, bool),
		           asCALL_CDECL_OBJLAST),
		    roundRect.method("bool rightReleased() const", ZLV_ROUNDRECT_MEMBER(rightReleased, () const, bool),
		           asCALL_CDECL_OBJLAST),
		    roundRect.method("bool mouseOver() const", ZLV_ROUNDRECT_MEMBER(mouseOver, () const, bool), asCALL_CDECL_OBJLAST),

		    ZLV_ROUNDRECT_DRAW_ROW("const RoundRect& draw(const ColorF& in = Palette::White) const",
		                           draw, const ColorF&),
		    ZLV_ROUNDRECT_DRAW_ROW("const RoundRect& drawFrame(double thickness = 1.0, const ColorF& in = Palette::White) const",
		                           drawFrame, double, const ColorF&),
		    ZLV_ROUNDRECT_DRAW_ROW("const RoundRect& drawFrame(double innerThickness, double outerThickness, const ColorF& in = "
		                           "Palette::White) const",
		                           drawFrame, double, double, const ColorF&),
		    ZLV_ROUNDRECT_DRAW_ROW("const RoundRect& drawShadow(const Vec2& in offset, double blurRadius, double spread = 0.0, const "
		                           "ColorF& in color = ColorF(0.0, 0.5)) const",
		                           drawShadow, const Vec2&, double, double, const ColorF&),
		    // The textured form of this shape with the whole texture or a region of one: generic calls on aligned copies
		    // of the shape and the handle (TextureRows.hpp), the result copied by the script type's own constructor.
		    roundRect.method("TexturedRoundRect opCall(const Texture& in) const",
		           HandleMethod<static_cast<TexturedRoundRect (RoundRect::*)(const Texture&) const>(&RoundRect::operator())>(), asCALL_GENERIC),
		    roundRect.method("TexturedRoundRect opCall(const TextureRegion& in) const",
		           HandleMethod<static_cast<TexturedRoundRect (RoundRect::*)(const TextureRegion&) const>(&RoundRect::operator())>(),
		           asCALL_GENERIC),
		};
		Apply(engine, rows);
	}

#undef ZLV_ROUNDRECT_SHAPE_ROW
#undef ZLV_ROUNDRECT_MEMBER
#undef ZLV_ROUNDRECT_DRAW_ROW
}
