#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include "script/bindings/BindRectCommon.hpp"
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Geometry2D.hpp"

// Triangle: three points, the engine's members bound directly where their parameters match the rows.
namespace zlv::ScriptBinding
{
	namespace
	{
		static_assert(offsetof(Triangle, p0) == 0 && offsetof(Triangle, p1) == 16 && offsetof(Triangle, p2) == 32 &&
		              sizeof(Triangle) == 48);

		// Built from aligned copies of the arguments in aligned memory, then copied into place: the memory and the
		// arguments may lie in a script frame off their alignment, and some of the constructors are the engine's own.
		template <class... Args>
		void Triangle_Construct(Args... args, void* memory)
		{
			const std::tuple<std::remove_cvref_t<Args>...> values{args...};
			const Triangle value = std::make_from_tuple<Triangle>(values);
			std::memcpy(memory, static_cast<const void*>(&value), sizeof(value));
		}

		// The script passes the ring flag as a bool.
		LineString Triangle_outline(const bool closeRing, const Triangle* self)
		{
			const Triangle shape = *self; // an aligned copy of a value that may lie in a script frame
			return shape.outline(CloseRing{closeRing});
		}

		// The engine's accessor gives p2 for every index past 1; a script index past the last point is an error.
		Vec2& Triangle_p(const size_t index, Triangle* self)
		{
			if (index > 2)
			{
				throw std::out_of_range("Triangle::p() index out of range");
			}
			return self->p(index);
		}

		const Vec2& Triangle_pConst(const size_t index, const Triangle* self)
		{
			return Triangle_p(index, const_cast<Triangle*>(self));
		}
	}

// An engine member chosen by its signature, called on aligned copies of the object and its arguments
// (AlignedSignatureMethod): the entry of a row, with the parameters of asMETHODPR.
#define ZLV_TRIANGLE_MEMBER(member, parameters, R) AlignedSignatureMethod<R(Triangle::*) parameters, &Triangle::member>()

#define ZLV_TRIANGLE_SHAPE_ROW(member, Shape)                                                                          \
	Method("Triangle", "bool " #member "(const " #Shape "& in) const",                                                 \
	       AlignedSignatureMethod<bool (Triangle::*)(const Shape&) const, &Triangle::member<Shape>>(), asCALL_CDECL_OBJLAST)

// A draw member called with aligned copies of its arguments (AlignedSignatureMethod).
#define ZLV_TRIANGLE_DRAW_ROW(declaration, member, ...)                                                                \
	Method("Triangle", declaration, ZLV_TRIANGLE_MEMBER(member, (__VA_ARGS__) const, const Triangle&), \
	       asCALL_CDECL_OBJLAST)

	void BindTriangle(asIScriptEngine* engine)
	{
		const ClassRows<Triangle> triangle{"Triangle"};
		using Tr = Triangle;
		const Row rows[] = {
		    triangle.property("Vec2 p0", offsetof(Tr, p0)),
		    triangle.property("Vec2 p1", offsetof(Tr, p1)),
		    triangle.property("Vec2 p2", offsetof(Tr, p2)),

		    // `Triangle t;` starts with its three points at the origin instead of whatever the memory held.
		    triangle.behaviour(asBEHAVE_CONSTRUCT, "void f()", ZeroConstructor<Tr>(), asCALL_CDECL_OBJLAST),
		    triangle.behaviour(asBEHAVE_CONSTRUCT, "void f(const Triangle& in)", CopyConstructor<Tr>(), asCALL_CDECL_OBJLAST),
		    triangle.behaviour<void (*)(double, void*), &Triangle_Construct<double>>(asBEHAVE_CONSTRUCT, "void f(double sides) explicit"),
		    triangle.behaviour<void (*)(double, double, void*), &(Triangle_Construct<double, double>)>(asBEHAVE_CONSTRUCT, "void f(double sides, double angle)"),
		    triangle.behaviour<void (*)(double, double, double, void*), &(Triangle_Construct<double, double, double>)>(asBEHAVE_CONSTRUCT, "void f(double x, double y, double sides)"),
		    triangle.behaviour(asBEHAVE_CONSTRUCT, "void f(const Vec2& in, double sides)",
		              asFUNCTIONPR((Triangle_Construct<const Vec2&, double>), (const Vec2&, double, void*), void),
		              asCALL_CDECL_OBJLAST),
		    triangle.behaviour<void (*)(double, double, double, double, void*), &(Triangle_Construct<double, double, double, double>)>(asBEHAVE_CONSTRUCT, "void f(double x, double y, double sides, double angle)"),
		    triangle.behaviour(asBEHAVE_CONSTRUCT, "void f(const Vec2& in, double sides, double angle)",
		              asFUNCTIONPR((Triangle_Construct<const Vec2&, double, double>), (const Vec2&, double, double, void*),
		                           void), asCALL_CDECL_OBJLAST),
		    triangle.behaviour<void (*)(double, double, double, double, double, double, void*), &(Triangle_Construct<double, double, double, double, double, double>)>(asBEHAVE_CONSTRUCT, "void f(double x0, double y0, double x1, double y1, double x2, double y2)"),
		    triangle.behaviour(asBEHAVE_CONSTRUCT, "void f(const Vec2& in, const Vec2& in, const Vec2& in)",
		              asFUNCTIONPR((Triangle_Construct<const Vec2&, const Vec2&, const Vec2&>),
		                           (const Vec2&, const Vec2&, const Vec2&, void*), void), asCALL_CDECL_OBJLAST),

		    triangle.method("bool opEquals(const Triangle& in) const", EqualsMethod<Tr>(), asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle& set(double, double, double, double, double, double)",
		           SetMethod<Tr, double, double, double, double, double, double>(), asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle& set(const Vec2& in, const Vec2& in, const Vec2& in)",
		           SetMethod<Tr, const Vec2&, const Vec2&, const Vec2&>(), asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle& set(const Triangle& in)", SetMethod<Tr, const Tr&>(), asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle movedBy(double, double) const", ZLV_TRIANGLE_MEMBER(movedBy, (double, double) const, Tr),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle movedBy(Vec2) const", ZLV_TRIANGLE_MEMBER(movedBy, (Vec2) const, Tr),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle& moveBy(double, double)", ZLV_TRIANGLE_MEMBER(moveBy, (double, double), Tr&),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle& moveBy(Vec2)", ZLV_TRIANGLE_MEMBER(moveBy, (Vec2), Tr&), asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle& setCentroid(double, double)", ZLV_TRIANGLE_MEMBER(setCentroid, (double, double), Tr&),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle& setCentroid(Vec2)", ZLV_TRIANGLE_MEMBER(setCentroid, (Vec2), Tr&),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("Vec2 centroid() const", ZLV_TRIANGLE_MEMBER(centroid, () const, Vec2), asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle stretched(double) const", ZLV_TRIANGLE_MEMBER(stretched, (double) const, Tr),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle rotated(double) const", ZLV_TRIANGLE_MEMBER(rotated, (double) const, Tr),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle rotatedAt(double, double, double) const",
		           ZLV_TRIANGLE_MEMBER(rotatedAt, (double, double, double) const, Tr), asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle rotatedAt(Vec2, double) const", ZLV_TRIANGLE_MEMBER(rotatedAt, (Vec2, double) const, Tr),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle scaled(double) const", ZLV_TRIANGLE_MEMBER(scaled, (double) const, Tr),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle scaled(double, double) const", ZLV_TRIANGLE_MEMBER(scaled, (double, double) const, Tr),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle scaled(Vec2) const", ZLV_TRIANGLE_MEMBER(scaled, (Vec2) const, Tr),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle& scale(double)", ZLV_TRIANGLE_MEMBER(scale, (double), Tr&), asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle& scale(double, double)", ZLV_TRIANGLE_MEMBER(scale, (double, double), Tr&),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle& scale(Vec2)", ZLV_TRIANGLE_MEMBER(scale, (Vec2), Tr&), asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle scaledAt(Vec2, double) const", ZLV_TRIANGLE_MEMBER(scaledAt, (Vec2, double) const, Tr),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle scaledAt(Vec2, double, double) const",
		           ZLV_TRIANGLE_MEMBER(scaledAt, (Vec2, double, double) const, Tr), asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle scaledAt(Vec2, Vec2) const", ZLV_TRIANGLE_MEMBER(scaledAt, (Vec2, Vec2) const, Tr),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle& scaleAt(Vec2, double)", ZLV_TRIANGLE_MEMBER(scaleAt, (Vec2, double), Tr&),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle& scaleAt(Vec2, double, double)", ZLV_TRIANGLE_MEMBER(scaleAt, (Vec2, double, double), Tr&),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle& scaleAt(Vec2, Vec2)", ZLV_TRIANGLE_MEMBER(scaleAt, (Vec2, Vec2), Tr&),
		           asCALL_CDECL_OBJLAST),

		    triangle.method("Vec2& p(size_t)", asFUNCTIONPR(Triangle_p, (size_t, Tr*), Vec2&), asCALL_CDECL_OBJLAST),
		    triangle.method("const Vec2& p(size_t) const", asFUNCTIONPR(Triangle_pConst, (size_t, const Tr*), const Vec2&),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("Vec2 point(size_t) const", ZLV_TRIANGLE_MEMBER(point, (size_t) const, Vec2),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("Line side(size_t) const", ZLV_TRIANGLE_MEMBER(side, (size_t) const, Line), asCALL_CDECL_OBJLAST),
		    triangle.method("double area() const", ZLV_TRIANGLE_MEMBER(area, () const, double), asCALL_CDECL_OBJLAST),
		    triangle.method("double perimeter() const", ZLV_TRIANGLE_MEMBER(perimeter, () const, double),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("RectF boundingRect() const", ZLV_TRIANGLE_MEMBER(boundingRect, () const, RectF),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("Circle getInscribedCircle() const", ZLV_TRIANGLE_MEMBER(getInscribedCircle, () const, Circle),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("Polygon calculateBuffer(double) const", ZLV_TRIANGLE_MEMBER(calculateBuffer, (double) const, Polygon),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("Polygon calculateRoundBuffer(double) const",
		           ZLV_TRIANGLE_MEMBER(calculateRoundBuffer, (double) const, Polygon), asCALL_CDECL_OBJLAST),
		    triangle.method("LineString outline(bool closeRing = CloseRing::No) const",
		           asFUNCTIONPR(Triangle_outline, (bool, const Tr*), LineString), asCALL_CDECL_OBJLAST),
		    triangle.method("LineString outline(double, double) const",
		           ZLV_TRIANGLE_MEMBER(outline, (double, double) const, LineString), asCALL_CDECL_OBJLAST),
		    triangle.method("Polygon asPolygon() const", ZLV_TRIANGLE_MEMBER(asPolygon, () const, Polygon), asCALL_CDECL_OBJLAST),
		    triangle.method("Triangle lerp(const Triangle& in, double) const",
		           ZLV_TRIANGLE_MEMBER(lerp, (const Tr&, double) const, Tr), asCALL_CDECL_OBJLAST),
		    triangle.method("size_t hash() const", HashMethod<Tr, double>(), asCALL_CDECL_OBJLAST),

		    ZLV_TRIANGLE_SHAPE_ROW(intersects, Point),
		    ZLV_TRIANGLE_SHAPE_ROW(intersects, Vec2),
		    ZLV_TRIANGLE_SHAPE_ROW(intersects, Line),
		    ZLV_TRIANGLE_SHAPE_ROW(intersects, Bezier2),
		    ZLV_TRIANGLE_SHAPE_ROW(intersects, Rect),
		    ZLV_TRIANGLE_SHAPE_ROW(intersects, RectF),
		    ZLV_TRIANGLE_SHAPE_ROW(intersects, Circle),
		    ZLV_TRIANGLE_SHAPE_ROW(intersects, Ellipse),
		    ZLV_TRIANGLE_SHAPE_ROW(intersects, Triangle),
		    ZLV_TRIANGLE_SHAPE_ROW(intersects, Quad),
		    ZLV_TRIANGLE_SHAPE_ROW(intersects, RoundRect),
		    ZLV_TRIANGLE_SHAPE_ROW(intersects, Polygon),
		    ZLV_TRIANGLE_SHAPE_ROW(intersects, LineString),
		    ZLV_TRIANGLE_SHAPE_ROW(contains, Point),
		    ZLV_TRIANGLE_SHAPE_ROW(contains, Vec2),
		    ZLV_TRIANGLE_SHAPE_ROW(contains, Line),
		    ZLV_TRIANGLE_SHAPE_ROW(contains, Rect),
		    ZLV_TRIANGLE_SHAPE_ROW(contains, RectF),
		    ZLV_TRIANGLE_SHAPE_ROW(contains, Triangle),
		    ZLV_TRIANGLE_SHAPE_ROW(contains, Quad),

		    triangle.method("bool leftClicked() const", ZLV_TRIANGLE_MEMBER(leftClicked, () const, bool),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("bool leftPressed() const", ZLV_TRIANGLE_MEMBER(leftPressed, () const, bool),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("bool leftReleased() const", ZLV_TRIANGLE_MEMBER(leftReleased, () const, bool),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("bool rightClicked() const", ZLV_TRIANGLE_MEMBER(rightClicked, () const, bool),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("bool rightPressed() const", ZLV_TRIANGLE_MEMBER(rightPressed, () const, bool),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("bool rightReleased() const", ZLV_TRIANGLE_MEMBER(rightReleased, () const, bool),
		           asCALL_CDECL_OBJLAST),
		    triangle.method("bool mouseOver() const", ZLV_TRIANGLE_MEMBER(mouseOver, () const, bool), asCALL_CDECL_OBJLAST),

		    ZLV_TRIANGLE_DRAW_ROW("const Triangle& draw(const ColorF& in = Palette::White) const",
		                          draw, const ColorF&),
		    ZLV_TRIANGLE_DRAW_ROW("const Triangle& draw(const ColorF& in, const ColorF& in, const ColorF& in) const",
		                          draw, const ColorF&, const ColorF&, const ColorF&),
		    ZLV_TRIANGLE_DRAW_ROW("const Triangle& drawFrame(double thickness = 1.0, const ColorF& in = Palette::White) const",
		                          drawFrame, double, const ColorF&),
		    ZLV_TRIANGLE_DRAW_ROW("const Triangle& drawFrame(double innerThickness, double outerThickness, const ColorF& in = "
		                          "Palette::White) const",
		                          drawFrame, double, double, const ColorF&),
		};
		Apply(engine, rows);
	}

#undef ZLV_TRIANGLE_SHAPE_ROW
#undef ZLV_TRIANGLE_MEMBER
#undef ZLV_TRIANGLE_DRAW_ROW
}
