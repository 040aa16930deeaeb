#include <cstddef>
#include <stdexcept>
#include "script/bindings/BindRectCommon.hpp"
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptTypes.hpp"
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

		template <class... Args>
		void Quad_Construct(Args... args, void* memory)
		{
			new (memory) Quad(args...);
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

#define ZLV_QUAD_SHAPE_ROW(member, Shape)                                                                              \
	Method("Quad", "bool " #member "(const " #Shape "& in) const",                                                     \
	       asMETHODPR(Quad, member<Shape>, (const Shape&) const, bool), asCALL_THISCALL)

// A draw member called with aligned copies of its arguments (AlignedArgumentsMethod).
#define ZLV_QUAD_DRAW_ROW(declaration, member, ...)                                                                    \
	Method("Quad", declaration, AlignedArgumentsMethod<const Quad& (Quad::*)(__VA_ARGS__) const, &Quad::member>(),     \
	       asCALL_CDECL_OBJLAST)

	void BindQuad(asIScriptEngine* engine)
	{
		constexpr const char* T = "Quad";
		using Q = Quad;
		const Row rows[] = {
		    // The members that name Polygon, LineString, Texture, TextureRegion and TexturedQuad join these rows once
		    // the host declares those types.
		    ObjectProperty(T, "Vec2 p0", offsetof(Q, p0)),
		    ObjectProperty(T, "Vec2 p1", offsetof(Q, p1)),
		    ObjectProperty(T, "Vec2 p2", offsetof(Q, p2)),
		    ObjectProperty(T, "Vec2 p3", offsetof(Q, p3)),

		    // `Quad q;` starts with its four points at the origin instead of whatever the memory held.
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", ZeroConstructor<Q>(), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Quad& in)", CopyConstructor<Q>(), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT,
		              "void f(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3)",
		              asFUNCTIONPR((Quad_Construct<double, double, double, double, double, double, double, double>),
		                           (double, double, double, double, double, double, double, double, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Vec2 &in, const Vec2 &in, const Vec2 &in, const Vec2 &in)",
		              asFUNCTIONPR((Quad_Construct<const Vec2&, const Vec2&, const Vec2&, const Vec2&>),
		                           (const Vec2&, const Vec2&, const Vec2&, const Vec2&, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Rect &in) explicit",
		              asFUNCTIONPR(Quad_Construct<const Rect&>, (const Rect&, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const RectF &in) explicit",
		              asFUNCTIONPR(Quad_Construct<const RectF&>, (const RectF&, void*), void), asCALL_CDECL_OBJLAST),

		    Method(T, "bool opEquals(const Quad& in) const", EqualsMethod<Q>(), asCALL_CDECL_OBJLAST),
		    Method(T, "Quad& set(double, double, double, double, double, double, double, double)",
		           SetMethod<Q, double, double, double, double, double, double, double, double>(),
		           asCALL_CDECL_OBJLAST),
		    Method(T, "Quad& set(const Vec2& in, const Vec2& in, const Vec2& in, const Vec2& in)",
		           SetMethod<Q, const Vec2&, const Vec2&, const Vec2&, const Vec2&>(), asCALL_CDECL_OBJLAST),
		    Method(T, "Quad& set(const Quad& in)", SetMethod<Q, const Q&>(), asCALL_CDECL_OBJLAST),
		    Method(T, "Quad movedBy(double, double) const", asMETHODPR(Q, movedBy, (double, double) const, Q),
		           asCALL_THISCALL),
		    Method(T, "Quad movedBy(Vec2) const", asMETHODPR(Q, movedBy, (Vec2) const, Q), asCALL_THISCALL),
		    Method(T, "Quad& moveBy(double, double)", asMETHODPR(Q, moveBy, (double, double), Q&), asCALL_THISCALL),
		    Method(T, "Quad& moveBy(Vec2)", asMETHODPR(Q, moveBy, (Vec2), Q&), asCALL_THISCALL),
		    Method(T, "Quad stretched(double) const", asMETHODPR(Q, stretched, (double) const, Q), asCALL_THISCALL),
		    Method(T, "Quad rotatedAt(double, double, double) const",
		           asMETHODPR(Q, rotatedAt, (double, double, double) const, Q), asCALL_THISCALL),
		    Method(T, "Quad rotatedAt(Vec2, double) const", asMETHODPR(Q, rotatedAt, (Vec2, double) const, Q),
		           asCALL_THISCALL),
		    Method(T, "Quad scaled(double) const", asMETHODPR(Q, scaled, (double) const, Q), asCALL_THISCALL),
		    Method(T, "Quad scaled(double, double) const", asMETHODPR(Q, scaled, (double, double) const, Q),
		           asCALL_THISCALL),
		    Method(T, "Quad scaled(Vec2) const", asMETHODPR(Q, scaled, (Vec2) const, Q), asCALL_THISCALL),
		    Method(T, "Quad& scale(double)", asMETHODPR(Q, scale, (double), Q&), asCALL_THISCALL),
		    Method(T, "Quad& scale(double, double)", asMETHODPR(Q, scale, (double, double), Q&), asCALL_THISCALL),
		    Method(T, "Quad& scale(Vec2)", asMETHODPR(Q, scale, (Vec2), Q&), asCALL_THISCALL),
		    Method(T, "Quad scaledAt(Vec2, double) const", asMETHODPR(Q, scaledAt, (Vec2, double) const, Q),
		           asCALL_THISCALL),
		    Method(T, "Quad scaledAt(Vec2, double, double) const",
		           asMETHODPR(Q, scaledAt, (Vec2, double, double) const, Q), asCALL_THISCALL),
		    Method(T, "Quad scaledAt(Vec2, Vec2) const", asMETHODPR(Q, scaledAt, (Vec2, Vec2) const, Q), asCALL_THISCALL),
		    Method(T, "Quad& scaleAt(Vec2, double)", asMETHODPR(Q, scaleAt, (Vec2, double), Q&), asCALL_THISCALL),
		    Method(T, "Quad& scaleAt(Vec2, double, double)", asMETHODPR(Q, scaleAt, (Vec2, double, double), Q&),
		           asCALL_THISCALL),
		    Method(T, "Quad& scaleAt(Vec2, Vec2)", asMETHODPR(Q, scaleAt, (Vec2, Vec2), Q&), asCALL_THISCALL),

		    Method(T, "Vec2& p(size_t)", asFUNCTIONPR(Quad_p, (size_t, Q*), Vec2&), asCALL_CDECL_OBJLAST),
		    Method(T, "const Vec2& p(size_t) const", asFUNCTIONPR(Quad_pConst, (size_t, const Q*), const Vec2&),
		           asCALL_CDECL_OBJLAST),
		    Method(T, "Vec2 point(size_t) const", asMETHODPR(Q, point, (size_t) const, Vec2), asCALL_THISCALL),
		    Method(T, "Line side(size_t) const", asMETHODPR(Q, side, (size_t) const, Line), asCALL_THISCALL),
		    Method(T, "Triangle triangle(size_t) const", asMETHODPR(Q, triangle, (size_t) const, Triangle),
		           asCALL_THISCALL),
		    Method(T, "double area() const", asMETHODPR(Q, area, () const, double), asCALL_THISCALL),
		    Method(T, "double perimeter() const", asMETHODPR(Q, perimeter, () const, double), asCALL_THISCALL),
		    Method(T, "RectF boundingRect() const", asMETHODPR(Q, boundingRect, () const, RectF), asCALL_THISCALL),
		    // calculateBuffer, calculateRoundBuffer, outline (both) and asPolygon wait for Polygon and LineString.
		    Method(T, "Quad lerp(const Quad& in, double) const", asMETHODPR(Q, lerp, (const Q&, double) const, Q),
		           asCALL_THISCALL),
		    Method(T, "size_t hash() const", HashMethod<Q, double>(), asCALL_CDECL_OBJLAST),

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
		    // intersects(const Polygon& in) and intersects(const LineString& in) wait for Polygon and LineString.
		    ZLV_QUAD_SHAPE_ROW(contains, Point),
		    ZLV_QUAD_SHAPE_ROW(contains, Vec2),
		    ZLV_QUAD_SHAPE_ROW(contains, Line),
		    ZLV_QUAD_SHAPE_ROW(contains, Rect),
		    ZLV_QUAD_SHAPE_ROW(contains, RectF),
		    ZLV_QUAD_SHAPE_ROW(contains, Triangle),
		    ZLV_QUAD_SHAPE_ROW(contains, Quad),

		    Method(T, "bool leftClicked() const", asMETHODPR(Q, leftClicked, () const, bool), asCALL_THISCALL),
		    Method(T, "bool leftPressed() const", asMETHODPR(Q, leftPressed, () const, bool), asCALL_THISCALL),
		    Method(T, "bool leftReleased() const", asMETHODPR(Q, leftReleased, () const, bool), asCALL_THISCALL),
		    Method(T, "bool rightClicked() const", asMETHODPR(Q, rightClicked, () const, bool), asCALL_THISCALL),
		    Method(T, "bool rightPressed() const", asMETHODPR(Q, rightPressed, () const, bool), asCALL_THISCALL),
		    Method(T, "bool rightReleased() const", asMETHODPR(Q, rightReleased, () const, bool), asCALL_THISCALL),
		    Method(T, "bool mouseOver() const", asMETHODPR(Q, mouseOver, () const, bool), asCALL_THISCALL),

		    ZLV_QUAD_DRAW_ROW("const Quad& draw(const ColorF& in = Palette::White) const",
		                      draw, const ColorF&),
		    ZLV_QUAD_DRAW_ROW("const Quad& draw(const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		                      draw, const ColorF&, const ColorF&, const ColorF&, const ColorF&),
		    ZLV_QUAD_DRAW_ROW("const Quad& drawFrame(double thickness = 1.0, const ColorF& in = Palette::White) const",
		                      drawFrame, double, const ColorF&),
		    ZLV_QUAD_DRAW_ROW("const Quad& drawFrame(double innerThickness, double outerThickness, const ColorF& in = "
		                      "Palette::White) const",
		                      drawFrame, double, double, const ColorF&),
		    // The two opCall rows (a TexturedQuad from a Texture or a TextureRegion) wait for the texture types.
		};
		Apply(engine, rows);
	}

#undef ZLV_QUAD_SHAPE_ROW
#undef ZLV_QUAD_DRAW_ROW
}
