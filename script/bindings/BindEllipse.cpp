/*
 * Exposes the ellipse to scripts as a value type, with its fields, constructors, setters,
 * measures, hit tests and drawing. Fields are reached by byte offset, so scripts and native code
 * work on the same memory. A call lands either directly on an engine member or on a small wrapper
 * that forwards to it and passes the result back. BindEllipse builds two tables of its own and
 * applies them, together with generated rows for shape tests and the mouse, in one ordered call.
 */
#include <cstddef>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ShapeRows.hpp"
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
		// `center` shares its bytes with x and y, so a script that writes e.center also changes
		// e.x and e.y. The four doubles fill the object without padding (4 * 8 = 32), which
		// matters to the property offsets and to the hash, which works on the ellipse as doubles.
		static_assert(offsetof(Ellipse, x) == 0 && offsetof(Ellipse, y) == 8 && offsetof(Ellipse, center) == 0 &&
		              offsetof(Ellipse, a) == 16 && offsetof(Ellipse, b) == 24 && sizeof(Ellipse) == 32);

		// `set` with the script's arguments, the object last.
		template <class... Args>
		struct EllipseSet
		{
			// The template arguments are the parameter list, so they are written out in the table
			// and not deduced. EllipseSet<const Vec2&, double>::Call takes (center, r, self) and
			// calls self->set(center, r); overload resolution then picks the matching `set`.
			static Ellipse& Call(Args... args, Ellipse* self) { return self->set(args...); }
		};

		// The member receives its own copy of the vector, so a script may pass the ellipse's own
		// center without the source changing halfway through.
		Ellipse& Ellipse_setCenter(const Vec2& center, Ellipse* self)
		{
			return self->setCenter(center);
		}

		// Needed for the vector form alone; the overload with two doubles already fits and is
		// bound directly.
		Ellipse& Ellipse_setPos(const Vec2& center, Ellipse* self)
		{
			return self->setPos(center);
		}

		// Both semi-axes in one vector. The reference the member returns is passed on, which lets
		// a script chain further calls.
		Ellipse& Ellipse_setAxes(const Vec2& axes, Ellipse* self)
		{
			return self->setAxes(axes);
		}

		// Takes a const object and returns a new Ellipse by value, so the script's own ellipse
		// stays where it was; moveBy is the form that changes it.
		Ellipse Ellipse_movedBy(const Vec2& v, const Ellipse* self)
		{
			return self->movedBy(v);
		}

		// Changes the script's ellipse in place and returns a reference, unlike movedBy, which
		// returns a separate value.
		Ellipse& Ellipse_moveBy(const Vec2& v, Ellipse* self)
		{
			return self->moveBy(v);
		}

		// One thickness: half of it inside the outline, half outside.
		const Ellipse& Ellipse_drawFrame(const double thickness, const ColorF& color, const Ellipse* self)
		{
			// A thickness of 10 becomes 5 inside and 5 outside; the script default of 1.0 becomes
			// 0.5 and 0.5.
			return self->drawFrame(thickness * 0.5, thickness * 0.5, color);
		}
	}

	// Vec2, Circle, RectF, Line, Polygon, ColorF and the other types named in the declarations
	// have to be registered before this runs, or AngelScript cannot parse the rows.
	void BindEllipse(asIScriptEngine* engine)
	{
		const ClassRows<Ellipse> ellipse{"Ellipse"};
		using E = Ellipse;
		// Overloaded members are selected by writing out the full member pointer type, since the
		// name alone would be ambiguous. Among the constructors with one argument of another type,
		// those from a double, a Vec2 and a RectF are explicit, so a script must ask for them by
		// name; the one from Circle is not, so a Circle can stand where an Ellipse is expected.
		const Row rows[] = {
		    ellipse.property("double x", offsetof(E, x)),
		    ellipse.property("double y", offsetof(E, y)),
		    ellipse.property("double a", offsetof(E, a)),
		    ellipse.property("double b", offsetof(E, b)),
		    ellipse.property("Vec2 center", offsetof(E, center)),

		    // `Ellipse e;` starts at (0, 0, 0, 0) rather than at whatever the stack slot held.
		    ellipse.zeroConstructor("void f()"),
		    ellipse.copyConstructor("void f(const Ellipse& in)"),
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

		    ellipse.equals("bool opEquals(const Ellipse& in) const"),
		    ellipse.method<&EllipseSet<double, double, double, double>::Call>("Ellipse& set(double x, double y, double a, double b)"),
		    ellipse.method<&EllipseSet<const Vec2&, double>::Call>("Ellipse& set(const Vec2& in center, double r)"),
		    ellipse.method<&EllipseSet<const Vec2&, double, double>::Call>("Ellipse& set(const Vec2& in center, double a, double b)"),
		    ellipse.method<&EllipseSet<double, double, const Vec2&>::Call>("Ellipse& set(double x, double y, const Vec2&in axis)"),
		    ellipse.method<&EllipseSet<const Vec2&, const Vec2&>::Call>("Ellipse& set(const Vec2& in center, const Vec2& in axis)"),
		    ellipse.method<&EllipseSet<const Circle&>::Call>("Ellipse& set(const Circle& in)"),
		    ellipse.method<&EllipseSet<const RectF&>::Call>("Ellipse& set(const RectF& in)"),
		    ellipse.method<&EllipseSet<const E&>::Call>("Ellipse& set(const Ellipse& in)"),
		    ellipse.method<E& (E::*)(double, double), &E::setCenter>("Ellipse& setCenter(double x, double y)"),
		    ellipse.method<&Ellipse_setCenter>("Ellipse& setCenter(const Vec2& in)"),
		    ellipse.method<E& (E::*)(double, double), &E::setPos>("Ellipse& setPos(double x, double y)"),
		    ellipse.method<&Ellipse_setPos>("Ellipse& setPos(const Vec2&in center)"),
		    ellipse.method<E& (E::*)(double), &E::setAxes>("Ellipse& setAxes(double)"),
		    ellipse.method<E& (E::*)(double, double), &E::setAxes>("Ellipse& setAxes(double, double)"),
		    ellipse.method<&Ellipse_setAxes>("Ellipse& setAxes(const Vec2& in)"),
		    ellipse.method<E (E::*)(double, double) const, &E::movedBy>("Ellipse movedBy(double x, double y) const"),
		    ellipse.method<&Ellipse_movedBy>("Ellipse movedBy(const Vec2&in xy) const"),
		    ellipse.method<E& (E::*)(double, double), &E::moveBy>("Ellipse& moveBy(double x, double y)"),
		    ellipse.method<&Ellipse_moveBy>("Ellipse& moveBy(const Vec2&in xy)"),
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
		    ellipse.method<&HashZeroAsPositive<E, double>>("size_t hash() const"),
		};

		// The number of leading doubles separates the two drawFrame forms: drawFrame(3.0) goes to
		// the wrapper and draws 1.5 on either side, while drawFrame(3.0, 0.0) reaches the engine
		// member with 3 inside and none outside.
		const Row drawing[] = {
		    ellipse.method<const E& (E::*)(const ColorF&) const, &E::draw>("const Ellipse& draw(const ColorF& in color = Palette::White) const"),
		    ellipse.method<const E& (E::*)(const ColorF&, const ColorF&) const, &E::draw>("const Ellipse& draw(const ColorF& in innerColor, const ColorF& in outerColor) const"),
		    ellipse.method<&Ellipse_drawFrame>("const Ellipse& drawFrame(double thickness = 1.0, const ColorF& in color = Palette::White) const"),
		    ellipse.method<const E& (E::*)(double, double, const ColorF&) const, &E::drawFrame>("const Ellipse& drawFrame(double inner, double outer, const ColorF& in color = Palette::White) const"),
		};
		// The groups are registered in the order given here, with drawing last. Intersects is
		// offered for fourteen shapes and Contains for nine: Bezier2, Bezier3, RoundRect, Polygon
		// and LineString appear in the first list alone. A shape added to a list needs its script
		// type registered beforehand.
		ApplyInOrder(engine, rows,
		             ShapeTestRows<ShapeTest::Intersects, Point, Vec2, Line, Bezier2, Bezier3, Rect, RectF, Circle, Ellipse,
		                           Triangle, Quad, RoundRect, Polygon, LineString>(ellipse),
		             ShapeTestRows<ShapeTest::Contains, Point, Vec2, Line, Rect, RectF, Circle, Ellipse, Triangle, Quad>(ellipse),
		             MouseRows(ellipse), drawing);
	}
}
