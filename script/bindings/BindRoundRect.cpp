/*
 * Gives scripts the rounded rectangle as a plain value of five doubles, with its constructors,
 * geometry, shape tests and drawing. BindRoundRect lists the rows and applies them in a fixed
 * order, mostly pointing at RoundRect's own members. Area and perimeter are computed here instead,
 * and both first pass the stored radius through UsableRadius. A script can therefore read back
 * whatever radius it stored, while the measurements follow the shape that radius can really form.
 */
#include <algorithm>
#include <cstddef>
#include "script/bindings/BindRectCommon.hpp"
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ShapeRows.hpp"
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
		// Five doubles without padding, 5 * 8 = 40. Both x and rect sit at offset 0, so rect
		// shares its memory with x, y, w and h: a script that assigns `s.rect` changes those four
		// at once and leaves r alone.
		static_assert(offsetof(RoundRect, x) == 0 && offsetof(RoundRect, y) == 8 && offsetof(RoundRect, w) == 16 &&
		              offsetof(RoundRect, h) == 24 && offsetof(RoundRect, r) == 32 && offsetof(RoundRect, rect) == 0 &&
		              sizeof(RoundRect) == 40);

		// The radius the shape really has: the one the hit tests and the drawing use, at most half the shorter side
		// and never below 0 (a stored radius of 8 on a 10 x 10 shape is a disc of radius 5).
		double UsableRadius(const RoundRect& shape) noexcept
		{
			// Half of each side joins the comparison, so a 20 x 6 shape with r = 10 gives min(10,
			// 10, 3) = 3. A negative side makes the minimum negative, which the next line turns
			// into 0.
			const double r = std::min({shape.r, shape.w * 0.5, shape.h * 0.5});
			// Written as a test for greater than 0 so that a NaN radius, which fails every
			// comparison, also ends as 0.
			return (r > 0.0) ? r : 0.0;
		}

		// The area with quarter-circle corners of the usable radius.
		double RoundRect_area(const RoundRect* self)
		{
			// The stored radius would take too much away: on a 10 x 10 shape with r = 8 the
			// formula would give about 45.1, while the limited radius of 5 gives 78.5, the area of
			// the disc.
			const double r = UsableRadius(*self);
			// The four corner squares cover 4r² and the quarter circles in them pi r², so the
			// difference is what rounding removes. For 10 x 10 and r = 5 that is 100 - 21.46 =
			// 78.54, which is pi * 25. With a radius of 0 the result is plain w * h, and it is
			// negative when just one side is.
			return self->w * self->h - (r * 0.8584073464102069) * r; // 4 - pi
		}

		// The length of the outline, following the same limited radius as the area so that the two
		// describe one shape.
		double RoundRect_perimeter(const RoundRect* self)
		{
			const double r = UsableRadius(*self);
			// Each corner replaces two straight pieces of length r by an arc of pi r / 2, which
			// over four corners shortens the outline by 8r - 2 pi r. For 10 x 10 and r = 5 that is
			// 40 - 8.58 = 31.42, the circumference 2 pi * 5.
			return (self->w + self->h) * 2 - r * 1.7168146928204138; // 8 - 2 pi
		}
	}

	void BindRoundRect(asIScriptEngine* engine)
	{
		const ClassRows<RoundRect> roundRect{"RoundRect"};
		using R = RoundRect;
		// The r property is the raw stored value, so it can read 8 while area() works with 5. The
		// set rows build a whole new RoundRect before assigning it; that matters for a call such
		// as `s.set(s.rect, 4)`, whose argument may share memory with the object being replaced.
		// As in every row, the native signature and the declaration text have to agree, and the
		// written-out pointer type picks among overloads such as the four of stretched.
		const Row rows[] = {
		    roundRect.property("double x", offsetof(R, x)),
		    roundRect.property("double y", offsetof(R, y)),
		    roundRect.property("double w", offsetof(R, w)),
		    roundRect.property("double h", offsetof(R, h)),
		    roundRect.property("double r", offsetof(R, r)),
		    roundRect.property("RectF rect", offsetof(R, rect)),

		    // `RoundRect s;` starts as (0, 0, 0, 0, 0) instead of whatever the memory held.
		    roundRect.zeroConstructor("void f()"),
		    roundRect.copyConstructor("void f(const RoundRect& in)"),
		    roundRect.constructor<double, double, double, double, double>("void f(double _x, double _y, double _w, double _h, double _r)"),
		    roundRect.constructor<const Vec2&, double, double, double>("void f(const Vec2 &in, double _w, double _h, double _r)"),
		    roundRect.constructor<double, double, const Vec2&, double>("void f(double _x, double _y, const Vec2 &in, double _r)"),
		    roundRect.constructor<const Vec2&, double, double>("void f(const Vec2 &in, double size, double r)"),
		    roundRect.constructor<const Vec2&, const Vec2&, double>("void f(const Vec2 &in, const Vec2 &in, double r)"),
		    roundRect.constructor<const RectF&, double>("void f(const RectF &in, double r)"),

		    roundRect.equals("bool opEquals(const RoundRect& in) const"),
		    roundRect.method<&SetFrom<R, double, double, double, double, double>::Call>("RoundRect& set(double, double, double, double, double)"),
		    roundRect.method<&SetFrom<R, const Vec2&, double, double, double>::Call>("RoundRect& set(const Vec2& in, double, double, double)"),
		    roundRect.method<&SetFrom<R, double, double, const Vec2&, double>::Call>("RoundRect& set(double, double, const Vec2& in, double)"),
		    roundRect.method<&SetFrom<R, const Vec2&, const Vec2&, double>::Call>("RoundRect& set(const Vec2& in, const Vec2& in, double)"),
		    roundRect.method<&SetFrom<R, const RectF&, double>::Call>("RoundRect& set(const RectF& in, double)"),
		    roundRect.method<&SetFrom<R, const R&>::Call>("RoundRect& set(const RoundRect& in)"),
		    roundRect.method<R& (RoundRect::*)(double, double), &RoundRect::setPos>("RoundRect& setPos(double, double)"),
		    roundRect.method<R& (RoundRect::*)(Vec2), &RoundRect::setPos>("RoundRect& setPos(Vec2)"),
		    roundRect.method<R& (RoundRect::*)(double, double), &RoundRect::setCenter>("RoundRect& setCenter(double, double)"),
		    roundRect.method<R& (RoundRect::*)(Vec2), &RoundRect::setCenter>("RoundRect& setCenter(Vec2)"),
		    roundRect.method<R& (RoundRect::*)(double, double), &RoundRect::setSize>("RoundRect& setSize(double, double)"),
		    roundRect.method<R& (RoundRect::*)(Vec2), &RoundRect::setSize>("RoundRect& setSize(Vec2)"),
		    roundRect.method<R (RoundRect::*)(double, double) const, &RoundRect::movedBy>("RoundRect movedBy(double, double) const"),
		    roundRect.method<R (RoundRect::*)(Vec2) const, &RoundRect::movedBy>("RoundRect movedBy(Vec2) const"),
		    roundRect.method<R& (RoundRect::*)(double, double), &RoundRect::moveBy>("RoundRect& moveBy(double, double)"),
		    roundRect.method<R& (RoundRect::*)(Vec2), &RoundRect::moveBy>("RoundRect& moveBy(Vec2)"),
		    roundRect.method<R (RoundRect::*)(double) const, &RoundRect::stretched>("RoundRect stretched(double) const"),
		    roundRect.method<R (RoundRect::*)(double, double) const, &RoundRect::stretched>("RoundRect stretched(double, double) const"),
		    roundRect.method<R (RoundRect::*)(Vec2) const, &RoundRect::stretched>("RoundRect stretched(Vec2) const"),
		    roundRect.method<R (RoundRect::*)(double, double, double, double) const, &RoundRect::stretched>("RoundRect stretched(double, double, double, double) const"),

		    roundRect.method<Vec2 (RoundRect::*)() const, &RoundRect::topCenter>("Vec2 topCenter() const"),
		    roundRect.method<Vec2 (RoundRect::*)() const, &RoundRect::rightCenter>("Vec2 rightCenter() const"),
		    roundRect.method<Vec2 (RoundRect::*)() const, &RoundRect::bottomCenter>("Vec2 bottomCenter() const"),
		    roundRect.method<Vec2 (RoundRect::*)() const, &RoundRect::leftCenter>("Vec2 leftCenter() const"),
		    roundRect.method<Vec2 (RoundRect::*)() const, &RoundRect::center>("Vec2 center() const"),
		    roundRect.method<double (*)(const R*), &RoundRect_area>("double area() const"),
		    roundRect.method<double (*)(const R*), &RoundRect_perimeter>("double perimeter() const"),
		    roundRect.method<Polygon (RoundRect::*)(uint32) const, &RoundRect::asPolygon>("Polygon asPolygon(uint32 quality = 24) const"),
		    roundRect.method<R (RoundRect::*)(const R&, double) const, &RoundRect::lerp>("RoundRect lerp(const RoundRect& in, double) const"),
		    roundRect.method<&HashZeroAsPositive<R, double>>("size_t hash() const"),

		};
		// Kept apart from the first table because these rows are applied last. The default
		// arguments are script expressions and settle which overload fits: `drawFrame(2.0)` can
		// only mean the single-thickness form, since outerThickness has no default. For drawShadow
		// the offset and blurRadius are required, while spread and colour may be left out.
		const Row drawing[] = {
		    roundRect.method<const RoundRect& (RoundRect::*)(const ColorF&) const, &RoundRect::draw>("const RoundRect& draw(const ColorF& in = Palette::White) const"),
		    roundRect.method<const RoundRect& (RoundRect::*)(double, const ColorF&) const, &RoundRect::drawFrame>("const RoundRect& drawFrame(double thickness = 1.0, const ColorF& in = Palette::White) const"),
		    roundRect.method<const RoundRect& (RoundRect::*)(double, double, const ColorF&) const, &RoundRect::drawFrame>("const RoundRect& drawFrame(double innerThickness, double outerThickness, const ColorF& in = "
		                           "Palette::White) const"),
		    roundRect.method<const RoundRect& (RoundRect::*)(const Vec2&, double, double, const ColorF&) const, &RoundRect::drawShadow>("const RoundRect& drawShadow(const Vec2& in offset, double blurRadius, double spread = 0.0, const "
		                           "ColorF& in color = ColorF(0.0, 0.5)) const"),
		    // The textured form of this shape with the whole texture or a region of one: its arguments and result hold
		    // a handle, so the calls go the handle's way (HeldCall.hpp).
		    roundRect.method<TexturedRoundRect (RoundRect::*)(const Texture&) const, &RoundRect::operator()>("TexturedRoundRect opCall(const Texture& in) const"),
		    roundRect.method<TexturedRoundRect (RoundRect::*)(const TextureRegion&) const, &RoundRect::operator()>("TexturedRoundRect opCall(const TextureRegion& in) const"),
		};
		// The order is members, intersection tests, mouse rows, drawing. The type list creates one
		// intersection overload for each of its 12 shapes. Bezier2 is not among them and there is
		// no containment group, so a script cannot count on every test that Quad offers.
		ApplyInOrder(engine, rows,
		             ShapeTestRows<ShapeTest::Intersects, Point, Vec2, Line, Rect, RectF, Circle, Ellipse, Triangle,
		                           Quad, RoundRect, Polygon, LineString>(roundRect),
		             MouseRows(roundRect),
		             drawing);
	}

}
