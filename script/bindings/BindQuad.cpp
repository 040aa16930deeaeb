/*
 * Gives scripts the quadrilateral as a plain value of four points, with its constructors,
 * geometry, shape tests and drawing. BindQuad collects the rows in two tables and applies them
 * together with the generated shape-test and mouse rows. Most script calls go straight to a Quad
 * member. The small functions ahead of BindQuad step in where the script's argument types, memory
 * alignment or index range differ from what the member expects; they keep no state of their own
 * and work only on the memory or object passed in last.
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
#include "script/bindings/TextureRows.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Geometry2D.hpp"

// Quad: four points, the engine's members bound directly where their parameters match the rows. Its area is the
// engine's signed-halves sum, so a concave quad counts the enclosed area once.
namespace zlv::ScriptBinding
{
	namespace
	{
		// Pins the layout as four points of 16 bytes back to back, 4 * 16 = 64, with no padding.
		// The property rows expose these offsets to scripts and Quad_Construct copies the object
		// as raw bytes, so a member that is added or moved stops the build here and both uses can
		// be checked.
		static_assert(offsetof(Quad, p0) == 0 && offsetof(Quad, p1) == 16 && offsetof(Quad, p2) == 32 &&
		              offsetof(Quad, p3) == 48 && sizeof(Quad) == 64);

		// Built from aligned copies of the arguments in aligned memory, then copied into place: the memory and the
		// arguments may lie in a script frame off their alignment, and some of the constructors are the engine's own.
		template <class... Args>
		void Quad_Construct(Args... args, void* memory)
		{
			// Removing const and the reference makes the tuple own its values: a `const Vec2&`
			// argument is stored as a Vec2, not as a reference back into the script's memory. Args
			// stands before another parameter and so cannot be deduced, which is why the rows
			// spell the whole list out.
			const std::tuple<std::remove_cvref_t<Args>...> values{args...};
			// The tuple is unpacked in order into one direct initialisation of Quad, so the same
			// template serves eight doubles, four points, a Rect or a RectF, and a constructor
			// marked explicit is accepted too.
			const Quad value = std::make_from_tuple<Quad>(values);
			// A byte copy asks nothing of the alignment of the target, where an assignment through
			// a Quad pointer would assume it. It fills all 64 bytes, so nothing of the
			// uninitialised memory remains.
			std::memcpy(memory, static_cast<const void*>(&value), sizeof(value));
		}

		// The script passes the ring flag as a bool.
		LineString Quad_outline(const bool closeRing, const Quad* self)
		{
			const Quad shape = *self; // an aligned copy of a value that may lie in a script frame
			return shape.outline(CloseRing{closeRing});
		}

		// The engine's accessor gives p3 for every index past 2; a script index past the last point is an error.
		Vec2& Quad_p(const size_t index, Quad* self)
		{
			// One comparison covers both ends because the index is unsigned: 0 to 3 pass, 4 fails,
			// and a -1 converted to size_t becomes the largest value and fails as well.
			if (index > 3)
			{
				// Thrown before a reference is formed, so the caller never gets p3 in place of a
				// point that does not exist.
				throw std::out_of_range("Quad::p() index out of range");
			}
			// The result refers into the quad itself, so writing through `q.p(1)` changes q, and
			// the reference is good only while that quad lives. Index 3 takes the accessor's path
			// for everything past 2 and gives p3.
			return self->p(index);
		}

		// The form for const quads, which keeps the range check in one place by going through
		// Quad_p.
		const Vec2& Quad_pConst(const size_t index, const Quad* self)
		{
			// Casting const away is sound here because Quad_p writes nothing, and the reference
			// becomes const again on return, so a script cannot change a const quad through it.
			return Quad_p(index, const_cast<Quad*>(self));
		}
	}

	void BindQuad(asIScriptEngine* engine)
	{
		const ClassRows<Quad> quad{"Quad"};
		using Q = Quad;
		// Each row pairs a native signature with a script declaration, and the two have to be
		// changed together. The written-out pointer type picks one overload where a name such as
		// scaled has several. The set rows build a complete new Quad before assigning it, so
		// arguments taken from the same quad are read before it changes. Both rectangle
		// constructors are explicit: a script has to write `Quad(rect)`.
		const Row rows[] = {
		    quad.property("Vec2 p0", offsetof(Q, p0)),
		    quad.property("Vec2 p1", offsetof(Q, p1)),
		    quad.property("Vec2 p2", offsetof(Q, p2)),
		    quad.property("Vec2 p3", offsetof(Q, p3)),

		    // `Quad q;` starts with its four points at the origin instead of whatever the memory held.
		    quad.zeroConstructor("void f()"),
		    quad.copyConstructor("void f(const Quad& in)"),
		    quad.behaviour<void (*)(double, double, double, double, double, double, double, double, void*), &(Quad_Construct<double, double, double, double, double, double, double, double>)>(asBEHAVE_CONSTRUCT, "void f(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3)"),
		    quad.behaviour<void (*)(const Vec2&, const Vec2&, const Vec2&, const Vec2&, void*), &Quad_Construct<const Vec2&, const Vec2&, const Vec2&, const Vec2&>>(asBEHAVE_CONSTRUCT, "void f(const Vec2 &in, const Vec2 &in, const Vec2 &in, const Vec2 &in)"),
		    quad.behaviour<void (*)(const Rect&, void*), &Quad_Construct<const Rect&>>(asBEHAVE_CONSTRUCT, "void f(const Rect &in) explicit"),
		    quad.behaviour<void (*)(const RectF&, void*), &Quad_Construct<const RectF&>>(asBEHAVE_CONSTRUCT, "void f(const RectF &in) explicit"),

		    quad.equals("bool opEquals(const Quad& in) const"),
		    quad.method<&SetFrom<Q, double, double, double, double, double, double, double, double>::Call>("Quad& set(double, double, double, double, double, double, double, double)"),
		    quad.method<&SetFrom<Q, const Vec2&, const Vec2&, const Vec2&, const Vec2&>::Call>("Quad& set(const Vec2& in, const Vec2& in, const Vec2& in, const Vec2& in)"),
		    quad.method<&SetFrom<Q, const Q&>::Call>("Quad& set(const Quad& in)"),
		    quad.method<Q (Quad::*)(double, double) const, &Quad::movedBy>("Quad movedBy(double, double) const"),
		    quad.method<Q (Quad::*)(Vec2) const, &Quad::movedBy>("Quad movedBy(Vec2) const"),
		    quad.method<Q& (Quad::*)(double, double), &Quad::moveBy>("Quad& moveBy(double, double)"),
		    quad.method<Q& (Quad::*)(Vec2), &Quad::moveBy>("Quad& moveBy(Vec2)"),
		    quad.method<Q (Quad::*)(double) const, &Quad::stretched>("Quad stretched(double) const"),
		    quad.method<Q (Quad::*)(double, double, double) const, &Quad::rotatedAt>("Quad rotatedAt(double, double, double) const"),
		    quad.method<Q (Quad::*)(Vec2, double) const, &Quad::rotatedAt>("Quad rotatedAt(Vec2, double) const"),
		    quad.method<Q (Quad::*)(double) const, &Quad::scaled>("Quad scaled(double) const"),
		    quad.method<Q (Quad::*)(double, double) const, &Quad::scaled>("Quad scaled(double, double) const"),
		    quad.method<Q (Quad::*)(Vec2) const, &Quad::scaled>("Quad scaled(Vec2) const"),
		    quad.method<Q& (Quad::*)(double), &Quad::scale>("Quad& scale(double)"),
		    quad.method<Q& (Quad::*)(double, double), &Quad::scale>("Quad& scale(double, double)"),
		    quad.method<Q& (Quad::*)(Vec2), &Quad::scale>("Quad& scale(Vec2)"),
		    quad.method<Q (Quad::*)(Vec2, double) const, &Quad::scaledAt>("Quad scaledAt(Vec2, double) const"),
		    quad.method<Q (Quad::*)(Vec2, double, double) const, &Quad::scaledAt>("Quad scaledAt(Vec2, double, double) const"),
		    quad.method<Q (Quad::*)(Vec2, Vec2) const, &Quad::scaledAt>("Quad scaledAt(Vec2, Vec2) const"),
		    quad.method<Q& (Quad::*)(Vec2, double), &Quad::scaleAt>("Quad& scaleAt(Vec2, double)"),
		    quad.method<Q& (Quad::*)(Vec2, double, double), &Quad::scaleAt>("Quad& scaleAt(Vec2, double, double)"),
		    quad.method<Q& (Quad::*)(Vec2, Vec2), &Quad::scaleAt>("Quad& scaleAt(Vec2, Vec2)"),

		    quad.method<Vec2& (*)(size_t, Q*), &Quad_p>("Vec2& p(size_t)"),
		    quad.method<const Vec2& (*)(size_t, const Q*), &Quad_pConst>("const Vec2& p(size_t) const"),
		    quad.method<Vec2 (Quad::*)(size_t) const, &Quad::point>("Vec2 point(size_t) const"),
		    quad.method<Line (Quad::*)(size_t) const, &Quad::side>("Line side(size_t) const"),
		    quad.method<Triangle (Quad::*)(size_t) const, &Quad::triangle>("Triangle triangle(size_t) const"),
		    quad.method<double (Quad::*)() const, &Quad::area>("double area() const"),
		    quad.method<double (Quad::*)() const, &Quad::perimeter>("double perimeter() const"),
		    quad.method<RectF (Quad::*)() const, &Quad::boundingRect>("RectF boundingRect() const"),
		    quad.method<Polygon (Quad::*)(double) const, &Quad::calculateBuffer>("Polygon calculateBuffer(double) const"),
		    quad.method<Polygon (Quad::*)(double) const, &Quad::calculateRoundBuffer>("Polygon calculateRoundBuffer(double) const"),
		    quad.method<LineString (*)(bool, const Q*), &Quad_outline>("LineString outline(bool closeRing = CloseRing::No) const"),
		    quad.method<LineString (Quad::*)(double, double) const, &Quad::outline>("LineString outline(double, double) const"),
		    quad.method<Polygon (Quad::*)() const, &Quad::asPolygon>("Polygon asPolygon() const"),
		    quad.method<Q (Quad::*)(const Q&, double) const, &Quad::lerp>("Quad lerp(const Quad& in, double) const"),
		    quad.method<&HashZeroAsPositive<Q, double>>("size_t hash() const"),

		};
		// A table of its own, since these rows are applied last. The draw calls return the quad,
		// so a script can chain them, and defaults such as Palette::White are script text that the
		// script side has to be able to resolve.
		const Row drawing[] = {
		    quad.method<const Quad& (Quad::*)(const ColorF&) const, &Quad::draw>("const Quad& draw(const ColorF& in = Palette::White) const"),
		    quad.method<const Quad& (Quad::*)(const ColorF&, const ColorF&, const ColorF&, const ColorF&) const, &Quad::draw>("const Quad& draw(const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const"),
		    quad.method<const Quad& (Quad::*)(double, const ColorF&) const, &Quad::drawFrame>("const Quad& drawFrame(double thickness = 1.0, const ColorF& in = Palette::White) const"),
		    quad.method<const Quad& (Quad::*)(double, double, const ColorF&) const, &Quad::drawFrame>("const Quad& drawFrame(double innerThickness, double outerThickness, const ColorF& in = "
		                      "Palette::White) const"),
		    // The textured form of this shape with the whole texture or a region of one: its arguments and result hold
		    // a handle, so the calls go the handle's way (HeldCall.hpp).
		    quad.method<TexturedQuad (Q::*)(const Texture&) const, &Q::operator()>("TexturedQuad opCall(const Texture& in) const"),
		    quad.method<TexturedQuad (Q::*)(const TextureRegion&) const, &Q::operator()>("TexturedQuad opCall(const TextureRegion& in) const"),
		};
		// The groups go in as listed: members, intersection tests, containment tests, mouse rows,
		// drawing. The type lists decide which overloads exist: intersection takes 13 kinds of
		// shape, containment 7, so a Circle can be tested for touching a quad but has no
		// containment row here. Supporting another shape means adding its type to the list.
		ApplyInOrder(engine, rows,
		             ShapeTestRows<ShapeTest::Intersects, Point, Vec2, Line, Bezier2, Rect, RectF, Circle, Ellipse,
		                           Triangle, Quad, RoundRect, Polygon, LineString>(quad),
		             ShapeTestRows<ShapeTest::Contains, Point, Vec2, Line, Rect, RectF, Triangle, Quad>(quad),
		             MouseRows(quad),
		             drawing);
	}

}
