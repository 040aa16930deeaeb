/*
 * Registers the Triangle value type with the AngelScript engine, through tables whose rows pair a
 * C++ function with the text of its script declaration. BindTriangle builds the tables as local
 * arrays and hands them over in a single call, whose argument order sets the order of the groups.
 * Many rows point straight at engine members; the small wrappers cover construction, the ring flag
 * and indexed access, where script input has to be copied, converted or checked first. Those
 * wrappers take the object, or the memory for it, as their last parameter, and the function types
 * in the rows repeat that position.
 */
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include "script/bindings/BindRectCommon.hpp"
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ShapeRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Geometry2D.hpp"

// Triangle: three points, the engine's members bound directly where their parameters match the rows.
namespace zlv::ScriptBinding
{
	namespace
	{
		// The points are registered as properties by byte offset, so scripts reach them directly
		// in memory. Three 16-byte points at 0, 16 and 32 fill the 48 bytes without padding, and a
		// reordered or added field stops the build here.
		static_assert(offsetof(Triangle, p0) == 0 && offsetof(Triangle, p1) == 16 && offsetof(Triangle, p2) == 32 &&
		              sizeof(Triangle) == 48);

		// Built from aligned copies of the arguments in aligned memory, then copied into place: the memory and the
		// arguments may lie in a script frame off their alignment, and some of the constructors are the engine's own.
		template <class... Args>
		void Triangle_Construct(Args... args, void* memory)
		{
			// remove_cvref_t turns a reference argument into a value: for <const Vec2&, double>
			// the tuple holds a Vec2 and a double, not a reference back into the caller's memory.
			// The rows must spell out Args, because a parameter pack ahead of the last parameter
			// is not deduced.
			const std::tuple<std::remove_cvref_t<Args>...> values{args...};
			// The number and types of the tuple's elements pick the Triangle constructor, so one
			// template serves all the rows that name it. A combination that no constructor accepts
			// fails to compile.
			const Triangle value = std::make_from_tuple<Triangle>(values);
			// A byte copy puts no alignment demand on its destination, while placement new into
			// the same memory would. The memory is only written, since it holds no Triangle yet.
			std::memcpy(memory, static_cast<const void*>(&value), sizeof(value));
		}

		// The script passes the ring flag as a bool.
		LineString Triangle_outline(const bool closeRing, const Triangle* self)
		{
			const Triangle shape = *self; // an aligned copy of a value that may lie in a script frame
			// The CloseRing wrapper keeps this call apart from the outline overload that takes two
			// doubles, which is bound directly in the rows.
			return shape.outline(CloseRing{closeRing});
		}

		// The engine's accessor gives p2 for every index past 1; a script index past the last point is an error.
		Vec2& Triangle_p(const size_t index, Triangle* self)
		{
			// One comparison guards both ends because index is unsigned: 0, 1 and 2 pass, 3 fails,
			// and a script's -1 arrives as the largest size_t and fails too. self is not touched
			// before the check has passed.
			if (index > 2)
			{
				throw std::out_of_range("Triangle::p() index out of range");
			}
			// The reference leads to a point inside the triangle, so a script can assign through
			// it, as in t.p(1) = v. It must not outlive that triangle.
			return self->p(index);
		}

		// Goes through Triangle_p so that const and mutable access share one range check. Casting
		// const away writes nothing here, and the result is const again on return.
		const Vec2& Triangle_pConst(const size_t index, const Triangle* self)
		{
			return Triangle_p(index, const_cast<Triangle*>(self));
		}
	}

	// AngelScript resolves the type names in a declaration at the moment it is registered, so
	// Vec2, Line, Circle, Polygon, LineString and the other types named below must be known to the
	// engine before this runs.
	void BindTriangle(asIScriptEngine* engine)
	{
		const ClassRows<Triangle> triangle{"Triangle"};
		using Tr = Triangle;
		// The text and the C++ function type of a row must agree in parameter count, order and
		// types; the C++ compiler cannot compare them, so change both together. The function type
		// also selects the overload: movedBy appears once with two doubles and once with a Vec2.
		// The constructor from a single double is marked explicit, so a script number does not
		// silently turn into a Triangle.
		const Row rows[] = {
		    triangle.property("Vec2 p0", offsetof(Tr, p0)),
		    triangle.property("Vec2 p1", offsetof(Tr, p1)),
		    triangle.property("Vec2 p2", offsetof(Tr, p2)),

		    // `Triangle t;` starts with its three points at the origin instead of whatever the memory held.
		    triangle.zeroConstructor("void f()"),
		    triangle.copyConstructor("void f(const Triangle& in)"),
		    triangle.behaviour<void (*)(double, void*), &Triangle_Construct<double>>(asBEHAVE_CONSTRUCT, "void f(double sides) explicit"),
		    triangle.behaviour<void (*)(double, double, void*), &(Triangle_Construct<double, double>)>(asBEHAVE_CONSTRUCT, "void f(double sides, double angle)"),
		    triangle.behaviour<void (*)(double, double, double, void*), &(Triangle_Construct<double, double, double>)>(asBEHAVE_CONSTRUCT, "void f(double x, double y, double sides)"),
		    triangle.behaviour<void (*)(const Vec2&, double, void*), &Triangle_Construct<const Vec2&, double>>(asBEHAVE_CONSTRUCT, "void f(const Vec2& in, double sides)"),
		    triangle.behaviour<void (*)(double, double, double, double, void*), &(Triangle_Construct<double, double, double, double>)>(asBEHAVE_CONSTRUCT, "void f(double x, double y, double sides, double angle)"),
		    triangle.behaviour<void (*)(const Vec2&, double, double, void*), &Triangle_Construct<const Vec2&, double, double>>(asBEHAVE_CONSTRUCT, "void f(const Vec2& in, double sides, double angle)"),
		    triangle.behaviour<void (*)(double, double, double, double, double, double, void*), &(Triangle_Construct<double, double, double, double, double, double>)>(asBEHAVE_CONSTRUCT, "void f(double x0, double y0, double x1, double y1, double x2, double y2)"),
		    triangle.behaviour<void (*)(const Vec2&, const Vec2&, const Vec2&, void*), &Triangle_Construct<const Vec2&, const Vec2&, const Vec2&>>(asBEHAVE_CONSTRUCT, "void f(const Vec2& in, const Vec2& in, const Vec2& in)"),

		    triangle.equals("bool opEquals(const Triangle& in) const"),
		    triangle.method<&SetFrom<Tr, double, double, double, double, double, double>::Call>("Triangle& set(double, double, double, double, double, double)"),
		    triangle.method<&SetFrom<Tr, const Vec2&, const Vec2&, const Vec2&>::Call>("Triangle& set(const Vec2& in, const Vec2& in, const Vec2& in)"),
		    triangle.method<&SetFrom<Tr, const Tr&>::Call>("Triangle& set(const Triangle& in)"),
		    triangle.method<Tr (Triangle::*)(double, double) const, &Triangle::movedBy>("Triangle movedBy(double, double) const"),
		    triangle.method<Tr (Triangle::*)(Vec2) const, &Triangle::movedBy>("Triangle movedBy(Vec2) const"),
		    triangle.method<Tr& (Triangle::*)(double, double), &Triangle::moveBy>("Triangle& moveBy(double, double)"),
		    triangle.method<Tr& (Triangle::*)(Vec2), &Triangle::moveBy>("Triangle& moveBy(Vec2)"),
		    triangle.method<Tr& (Triangle::*)(double, double), &Triangle::setCentroid>("Triangle& setCentroid(double, double)"),
		    triangle.method<Tr& (Triangle::*)(Vec2), &Triangle::setCentroid>("Triangle& setCentroid(Vec2)"),
		    triangle.method<Vec2 (Triangle::*)() const, &Triangle::centroid>("Vec2 centroid() const"),
		    triangle.method<Tr (Triangle::*)(double) const, &Triangle::stretched>("Triangle stretched(double) const"),
		    triangle.method<Tr (Triangle::*)(double) const, &Triangle::rotated>("Triangle rotated(double) const"),
		    triangle.method<Tr (Triangle::*)(double, double, double) const, &Triangle::rotatedAt>("Triangle rotatedAt(double, double, double) const"),
		    triangle.method<Tr (Triangle::*)(Vec2, double) const, &Triangle::rotatedAt>("Triangle rotatedAt(Vec2, double) const"),
		    triangle.method<Tr (Triangle::*)(double) const, &Triangle::scaled>("Triangle scaled(double) const"),
		    triangle.method<Tr (Triangle::*)(double, double) const, &Triangle::scaled>("Triangle scaled(double, double) const"),
		    triangle.method<Tr (Triangle::*)(Vec2) const, &Triangle::scaled>("Triangle scaled(Vec2) const"),
		    triangle.method<Tr& (Triangle::*)(double), &Triangle::scale>("Triangle& scale(double)"),
		    triangle.method<Tr& (Triangle::*)(double, double), &Triangle::scale>("Triangle& scale(double, double)"),
		    triangle.method<Tr& (Triangle::*)(Vec2), &Triangle::scale>("Triangle& scale(Vec2)"),
		    triangle.method<Tr (Triangle::*)(Vec2, double) const, &Triangle::scaledAt>("Triangle scaledAt(Vec2, double) const"),
		    triangle.method<Tr (Triangle::*)(Vec2, double, double) const, &Triangle::scaledAt>("Triangle scaledAt(Vec2, double, double) const"),
		    triangle.method<Tr (Triangle::*)(Vec2, Vec2) const, &Triangle::scaledAt>("Triangle scaledAt(Vec2, Vec2) const"),
		    triangle.method<Tr& (Triangle::*)(Vec2, double), &Triangle::scaleAt>("Triangle& scaleAt(Vec2, double)"),
		    triangle.method<Tr& (Triangle::*)(Vec2, double, double), &Triangle::scaleAt>("Triangle& scaleAt(Vec2, double, double)"),
		    triangle.method<Tr& (Triangle::*)(Vec2, Vec2), &Triangle::scaleAt>("Triangle& scaleAt(Vec2, Vec2)"),

		    triangle.method<Vec2& (*)(size_t, Tr*), &Triangle_p>("Vec2& p(size_t)"),
		    triangle.method<const Vec2& (*)(size_t, const Tr*), &Triangle_pConst>("const Vec2& p(size_t) const"),
		    triangle.method<Vec2 (Triangle::*)(size_t) const, &Triangle::point>("Vec2 point(size_t) const"),
		    triangle.method<Line (Triangle::*)(size_t) const, &Triangle::side>("Line side(size_t) const"),
		    triangle.method<double (Triangle::*)() const, &Triangle::area>("double area() const"),
		    triangle.method<double (Triangle::*)() const, &Triangle::perimeter>("double perimeter() const"),
		    triangle.method<RectF (Triangle::*)() const, &Triangle::boundingRect>("RectF boundingRect() const"),
		    triangle.method<Circle (Triangle::*)() const, &Triangle::getInscribedCircle>("Circle getInscribedCircle() const"),
		    triangle.method<Polygon (Triangle::*)(double) const, &Triangle::calculateBuffer>("Polygon calculateBuffer(double) const"),
		    triangle.method<Polygon (Triangle::*)(double) const, &Triangle::calculateRoundBuffer>("Polygon calculateRoundBuffer(double) const"),
		    triangle.method<LineString (*)(bool, const Tr*), &Triangle_outline>("LineString outline(bool closeRing = CloseRing::No) const"),
		    triangle.method<LineString (Triangle::*)(double, double) const, &Triangle::outline>("LineString outline(double, double) const"),
		    triangle.method<Polygon (Triangle::*)() const, &Triangle::asPolygon>("Polygon asPolygon() const"),
		    triangle.method<Tr (Triangle::*)(const Tr&, double) const, &Triangle::lerp>("Triangle lerp(const Triangle& in, double) const"),
		    triangle.method<&HashZeroAsPositive<Tr, double>>("size_t hash() const"),

		};
		// The draw calls return the triangle itself by const reference, so scripts can chain them.
		// Defaults such as Palette::White are script expressions and must resolve in the script's
		// own names. drawFrame(2.0) takes the first drawFrame row with a white frame, while
		// drawFrame(2.0, 3.0) matches the row with inner and outer thickness.
		const Row drawing[] = {
		    triangle.method<const Triangle& (Triangle::*)(const ColorF&) const, &Triangle::draw>("const Triangle& draw(const ColorF& in = Palette::White) const"),
		    triangle.method<const Triangle& (Triangle::*)(const ColorF&, const ColorF&, const ColorF&) const, &Triangle::draw>("const Triangle& draw(const ColorF& in, const ColorF& in, const ColorF& in) const"),
		    triangle.method<const Triangle& (Triangle::*)(double, const ColorF&) const, &Triangle::drawFrame>("const Triangle& drawFrame(double thickness = 1.0, const ColorF& in = Palette::White) const"),
		    triangle.method<const Triangle& (Triangle::*)(double, double, const ColorF&) const, &Triangle::drawFrame>("const Triangle& drawFrame(double innerThickness, double outerThickness, const ColorF& in = "
		                          "Palette::White) const"),
		};
		// The type lists decide which shapes a script may pass to each test. The Contains list is
		// the shorter one: curves and rounded shapes such as Circle and Ellipse, along with
		// Polygon and LineString, can be tested for intersection only.
		ApplyInOrder(engine, rows,
		             ShapeTestRows<ShapeTest::Intersects, Point, Vec2, Line, Bezier2, Rect, RectF, Circle, Ellipse,
		                           Triangle, Quad, RoundRect, Polygon, LineString>(triangle),
		             ShapeTestRows<ShapeTest::Contains, Point, Vec2, Line, Rect, RectF, Triangle, Quad>(triangle),
		             MouseRows(triangle),
		             drawing);
	}

}
