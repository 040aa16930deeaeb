#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include "script/bindings/BindRectCommon.hpp"
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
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
		static_assert(offsetof(Quad, p0) == 0 && offsetof(Quad, p1) == 16 && offsetof(Quad, p2) == 32 &&
		              offsetof(Quad, p3) == 48 && sizeof(Quad) == 64);

		// Built from aligned copies of the arguments in aligned memory, then copied into place: the memory and the
		// arguments may lie in a script frame off their alignment, and some of the constructors are the engine's own.
		template <class... Args>
		void Quad_Construct(Args... args, void* memory)
		{
			const std::tuple<std::remove_cvref_t<Args>...> values{args...};
			const Quad value = std::make_from_tuple<Quad>(values);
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
			if (index > 3)
			{
				throw std::out_of_range("Quad::p() index out of range");
			}
			return self->p(index);
		}

		const Vec2& Quad_pConst(const size_t index, const Quad* self)
		{
			return Quad_p(index, const_cast<Quad*>(self));
		}
	}

// An engine member chosen by its signature, called on aligned copies of the object and its arguments
// (AlignedSignatureMethod): the entry of a row, with the parameters of asMETHODPR.
#define ZLV_QUAD_MEMBER(member, parameters, R) AlignedSignatureMethod<R(Quad::*) parameters, &Quad::member>()

#define ZLV_QUAD_SHAPE_ROW(member, Shape)                                                                              \
	Method("Quad", "bool " #member "(const " #Shape "& in) const",                                                     \
	       AlignedSignatureMethod<bool (Quad::*)(const Shape&) const, &Quad::member<Shape>>(), asCALL_CDECL_OBJLAST)

// A draw member called with aligned copies of its arguments (AlignedSignatureMethod).
#define ZLV_QUAD_DRAW_ROW(declaration, member, ...)                                                                    \
	Method("Quad", declaration, ZLV_QUAD_MEMBER(member, (__VA_ARGS__) const, const Quad&),     \
	       asCALL_CDECL_OBJLAST)

	void BindQuad(asIScriptEngine* engine)
	{
		const ClassRows<Quad> quad{"Quad"};
		using Q = Quad;
		const Row rows[] = {
		    quad.property("Vec2 p0", offsetof(Q, p0)),
		    quad.property("Vec2 p1", offsetof(Q, p1)),
		    quad.property("Vec2 p2", offsetof(Q, p2)),
		    quad.property("Vec2 p3", offsetof(Q, p3)),

		    // `Quad q;` starts with its four points at the origin instead of whatever the memory held.
		    quad.behaviour(asBEHAVE_CONSTRUCT, "void f()", ZeroConstructor<Q>(), asCALL_CDECL_OBJLAST),
		    quad.behaviour(asBEHAVE_CONSTRUCT, "void f(const Quad& in)", CopyConstructor<Q>(), asCALL_CDECL_OBJLAST),
		    quad.behaviour<void (*)(double, double, double, double, double, double, double, double, void*), &(Quad_Construct<double, double, double, double, double, double, double, double>)>(asBEHAVE_CONSTRUCT, "void f(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3)"),
		    quad.behaviour(asBEHAVE_CONSTRUCT, "void f(const Vec2 &in, const Vec2 &in, const Vec2 &in, const Vec2 &in)",
		              asFUNCTIONPR((Quad_Construct<const Vec2&, const Vec2&, const Vec2&, const Vec2&>),
		                           (const Vec2&, const Vec2&, const Vec2&, const Vec2&, void*), void),
		              asCALL_CDECL_OBJLAST),
		    quad.behaviour(asBEHAVE_CONSTRUCT, "void f(const Rect &in) explicit",
		              asFUNCTIONPR(Quad_Construct<const Rect&>, (const Rect&, void*), void), asCALL_CDECL_OBJLAST),
		    quad.behaviour(asBEHAVE_CONSTRUCT, "void f(const RectF &in) explicit",
		              asFUNCTIONPR(Quad_Construct<const RectF&>, (const RectF&, void*), void), asCALL_CDECL_OBJLAST),

		    quad.method("bool opEquals(const Quad& in) const", EqualsMethod<Q>(), asCALL_CDECL_OBJLAST),
		    quad.method("Quad& set(double, double, double, double, double, double, double, double)",
		           SetMethod<Q, double, double, double, double, double, double, double, double>(),
		           asCALL_CDECL_OBJLAST),
		    quad.method("Quad& set(const Vec2& in, const Vec2& in, const Vec2& in, const Vec2& in)",
		           SetMethod<Q, const Vec2&, const Vec2&, const Vec2&, const Vec2&>(), asCALL_CDECL_OBJLAST),
		    quad.method("Quad& set(const Quad& in)", SetMethod<Q, const Q&>(), asCALL_CDECL_OBJLAST),
		    quad.method("Quad movedBy(double, double) const", ZLV_QUAD_MEMBER(movedBy, (double, double) const, Q),
		           asCALL_CDECL_OBJLAST),
		    quad.method("Quad movedBy(Vec2) const", ZLV_QUAD_MEMBER(movedBy, (Vec2) const, Q), asCALL_CDECL_OBJLAST),
		    quad.method("Quad& moveBy(double, double)", ZLV_QUAD_MEMBER(moveBy, (double, double), Q&),
		           asCALL_CDECL_OBJLAST),
		    quad.method("Quad& moveBy(Vec2)", ZLV_QUAD_MEMBER(moveBy, (Vec2), Q&), asCALL_CDECL_OBJLAST),
		    quad.method("Quad stretched(double) const", ZLV_QUAD_MEMBER(stretched, (double) const, Q),
		           asCALL_CDECL_OBJLAST),
		    quad.method("Quad rotatedAt(double, double, double) const",
		           ZLV_QUAD_MEMBER(rotatedAt, (double, double, double) const, Q), asCALL_CDECL_OBJLAST),
		    quad.method("Quad rotatedAt(Vec2, double) const", ZLV_QUAD_MEMBER(rotatedAt, (Vec2, double) const, Q),
		           asCALL_CDECL_OBJLAST),
		    quad.method("Quad scaled(double) const", ZLV_QUAD_MEMBER(scaled, (double) const, Q), asCALL_CDECL_OBJLAST),
		    quad.method("Quad scaled(double, double) const", ZLV_QUAD_MEMBER(scaled, (double, double) const, Q),
		           asCALL_CDECL_OBJLAST),
		    quad.method("Quad scaled(Vec2) const", ZLV_QUAD_MEMBER(scaled, (Vec2) const, Q), asCALL_CDECL_OBJLAST),
		    quad.method("Quad& scale(double)", ZLV_QUAD_MEMBER(scale, (double), Q&), asCALL_CDECL_OBJLAST),
		    quad.method("Quad& scale(double, double)", ZLV_QUAD_MEMBER(scale, (double, double), Q&),
		           asCALL_CDECL_OBJLAST),
		    quad.method("Quad& scale(Vec2)", ZLV_QUAD_MEMBER(scale, (Vec2), Q&), asCALL_CDECL_OBJLAST),
		    quad.method("Quad scaledAt(Vec2, double) const", ZLV_QUAD_MEMBER(scaledAt, (Vec2, double) const, Q),
		           asCALL_CDECL_OBJLAST),
		    quad.method("Quad scaledAt(Vec2, double, double) const",
		           ZLV_QUAD_MEMBER(scaledAt, (Vec2, double, double) const, Q), asCALL_CDECL_OBJLAST),
		    quad.method("Quad scaledAt(Vec2, Vec2) const", ZLV_QUAD_MEMBER(scaledAt, (Vec2, Vec2) const, Q),
		           asCALL_CDECL_OBJLAST),
		    quad.method("Quad& scaleAt(Vec2, double)", ZLV_QUAD_MEMBER(scaleAt, (Vec2, double), Q&),
		           asCALL_CDECL_OBJLAST),
		    quad.method("Quad& scaleAt(Vec2, double, double)", ZLV_QUAD_MEMBER(scaleAt, (Vec2, double, double), Q&),
		           asCALL_CDECL_OBJLAST),
		    quad.method("Quad& scaleAt(Vec2, Vec2)", ZLV_QUAD_MEMBER(scaleAt, (Vec2, Vec2), Q&), asCALL_CDECL_OBJLAST),

		    quad.method("Vec2& p(size_t)", asFUNCTIONPR(Quad_p, (size_t, Q*), Vec2&), asCALL_CDECL_OBJLAST),
		    quad.method("const Vec2& p(size_t) const", asFUNCTIONPR(Quad_pConst, (size_t, const Q*), const Vec2&),
		           asCALL_CDECL_OBJLAST),
		    quad.method("Vec2 point(size_t) const", ZLV_QUAD_MEMBER(point, (size_t) const, Vec2), asCALL_CDECL_OBJLAST),
		    quad.method("Line side(size_t) const", ZLV_QUAD_MEMBER(side, (size_t) const, Line), asCALL_CDECL_OBJLAST),
		    quad.method("Triangle triangle(size_t) const", ZLV_QUAD_MEMBER(triangle, (size_t) const, Triangle),
		           asCALL_CDECL_OBJLAST),
		    quad.method("double area() const", ZLV_QUAD_MEMBER(area, () const, double), asCALL_CDECL_OBJLAST),
		    quad.method("double perimeter() const", ZLV_QUAD_MEMBER(perimeter, () const, double), asCALL_CDECL_OBJLAST),
		    quad.method("RectF boundingRect() const", ZLV_QUAD_MEMBER(boundingRect, () const, RectF),
		           asCALL_CDECL_OBJLAST),
		    quad.method("Polygon calculateBuffer(double) const", ZLV_QUAD_MEMBER(calculateBuffer, (double) const, Polygon),
		           asCALL_CDECL_OBJLAST),
		    quad.method("Polygon calculateRoundBuffer(double) const",
		           ZLV_QUAD_MEMBER(calculateRoundBuffer, (double) const, Polygon), asCALL_CDECL_OBJLAST),
		    quad.method("LineString outline(bool closeRing = CloseRing::No) const",
		           asFUNCTIONPR(Quad_outline, (bool, const Q*), LineString), asCALL_CDECL_OBJLAST),
		    quad.method("LineString outline(double, double) const",
		           ZLV_QUAD_MEMBER(outline, (double, double) const, LineString), asCALL_CDECL_OBJLAST),
		    quad.method("Polygon asPolygon() const", ZLV_QUAD_MEMBER(asPolygon, () const, Polygon), asCALL_CDECL_OBJLAST),
		    quad.method("Quad lerp(const Quad& in, double) const", ZLV_QUAD_MEMBER(lerp, (const Q&, double) const, Q),
		           asCALL_CDECL_OBJLAST),
		    quad.method("size_t hash() const", HashMethod<Q, double>(), asCALL_CDECL_OBJLAST),

		    ZLV_QUAD_SHAPE_ROW(intersects, Point),
		    ZLV_QUAD_SHAPE_ROW(intersects, Vec2),
		    ZLV_QUAD_SHAPE_ROW(intersects, Line),
		    ZLV_QUAD_SHAPE_ROW(intersects, Bezier2),
		    ZLV_QUAD_SHAPE_ROW(intersects, Rect),
		    ZLV_QUAD_SHAPE_ROW(intersects, RectF),
		    ZLV_QUAD_SHAPE_ROW(intersects, Circle),
		    ZLV_QUAD_SHAPE_ROW(intersects, Ellipse),
		    ZLV_QUAD_SHAPE_ROW(intersects, Triangle),
		    ZLV_QUAD_SHAPE_ROW(intersects, Quad),
		    ZLV_QUAD_SHAPE_ROW(intersects, RoundRect),
		    ZLV_QUAD_SHAPE_ROW(intersects, Polygon),
		    ZLV_QUAD_SHAPE_ROW(intersects, LineString),
		    ZLV_QUAD_SHAPE_ROW(contains, Point),
		    ZLV_QUAD_SHAPE_ROW(contains, Vec2),
		    ZLV_QUAD_SHAPE_ROW(contains, Line),
		    ZLV_QUAD_SHAPE_ROW(contains, Rect),
		    ZLV_QUAD_SHAPE_ROW(contains, RectF),
		    ZLV_QUAD_SHAPE_ROW(contains, Triangle),
		    ZLV_QUAD_SHAPE_ROW(contains, Quad),

		    quad.method("bool leftClicked() const", ZLV_QUAD_MEMBER(leftClicked, () const, bool), asCALL_CDECL_OBJLAST),
		    quad.method("bool leftPressed() const", ZLV_QUAD_MEMBER(leftPressed, () const, bool), asCALL_CDECL_OBJLAST),
		    quad.method("bool leftReleased() const", ZLV_QUAD_MEMBER(leftReleased, () const, bool), asCALL_CDECL_OBJLAST),
		    quad.method("bool rightClicked() const", ZLV_QUAD_MEMBER(rightClicked, () const, bool), asCALL_CDECL_OBJLAST),
		    quad.method("bool rightPressed() const", ZLV_QUAD_MEMBER(rightPressed, () const, bool), asCALL_CDECL_OBJLAST),
		    quad.method("bool rightReleased() const", ZLV_QUAD_MEMBER(rightReleased, () const, bool),
		           asCALL_CDECL_OBJLAST),
		    quad.method("bool mouseOver() const", ZLV_QUAD_MEMBER(mouseOver, () const, bool), asCALL_CDECL_OBJLAST),

		    ZLV_QUAD_DRAW_ROW("const Quad& draw(const ColorF& in = Palette::White) const",
		                      draw, const ColorF&),
		    ZLV_QUAD_DRAW_ROW("const Quad& draw(const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		                      draw, const ColorF&, const ColorF&, const ColorF&, const ColorF&),
		    ZLV_QUAD_DRAW_ROW("const Quad& drawFrame(double thickness = 1.0, const ColorF& in = Palette::White) const",
		                      drawFrame, double, const ColorF&),
		    ZLV_QUAD_DRAW_ROW("const Quad& drawFrame(double innerThickness, double outerThickness, const ColorF& in = "
		                      "Palette::White) const",
		                      drawFrame, double, double, const ColorF&),
		    // The textured form of this shape with the whole texture or a region of one: generic calls on aligned copies
		    // of the shape and the handle (TextureRows.hpp), the result copied by the script type's own constructor.
		    quad.method("TexturedQuad opCall(const Texture& in) const",
		           HandleMethod<static_cast<TexturedQuad (Q::*)(const Texture&) const>(&Q::operator())>(), asCALL_GENERIC),
		    quad.method("TexturedQuad opCall(const TextureRegion& in) const",
		           HandleMethod<static_cast<TexturedQuad (Q::*)(const TextureRegion&) const>(&Q::operator())>(),
		           asCALL_GENERIC),
		};
		Apply(engine, rows);
	}

#undef ZLV_QUAD_SHAPE_ROW
#undef ZLV_QUAD_MEMBER
#undef ZLV_QUAD_DRAW_ROW
}
