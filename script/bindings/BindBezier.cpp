#include <cstddef>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Geometry2D.hpp"
#include "zlv/LineString.hpp"

// Bezier2 and Bezier3: the quadratic and the cubic curve, the engine's members bound directly where their parameters
// match the rows. The curves draw as the line string their getLineString gives for the quality.
namespace zlv::ScriptBinding
{
	namespace
	{
		static_assert(offsetof(Bezier2, p0) == 0 && offsetof(Bezier2, p1) == 16 && offsetof(Bezier2, p2) == 32 &&
		              sizeof(Bezier2) == 48);
		static_assert(offsetof(Bezier3, p0) == 0 && offsetof(Bezier3, p1) == 16 && offsetof(Bezier3, p2) == 32 &&
		              offsetof(Bezier3, p3) == 48 && sizeof(Bezier3) == 64);

		template <class Curve, class... Args>
		void Bezier_Construct(Args... args, void* memory)
		{
			new (memory) Curve(args...);
		}

		// The colour and the style are copied before they reach the renderer: a default argument may sit in the
		// script's frame at an address its type would not choose (AlignedArgumentsMethod).
		template <class Curve>
		const Curve& Bezier_draw(const ColorF& color, const int32 quality, const Curve* self)
		{
			const ColorF aligned = color;
			self->getLineString(quality).draw(1.0, aligned);
			return *self;
		}

		template <class Curve>
		const Curve& Bezier_drawThick(const double thickness, const ColorF& color, const int32 quality, const Curve* self)
		{
			const ColorF aligned = color;
			self->getLineString(quality).draw(thickness, aligned);
			return *self;
		}

		template <class Curve>
		const Curve& Bezier_drawStyled(const LineStyle& style, const double thickness, const ColorF& color,
		                               const int32 quality, const Curve* self)
		{
			const LineStyle alignedStyle = style;
			const ColorF aligned = color;
			self->getLineString(quality).draw(alignedStyle, thickness, aligned);
			return *self;
		}
	}

#define ZLV_BEZIER_SHAPE_ROW(Curve, Shape)                                                                             \
	Method(#Curve, "bool intersects(const " #Shape "& in) const",                                                      \
	       asMETHODPR(Curve, intersects<Shape>, (const Shape&) const, bool), asCALL_THISCALL)

	void BindBezier2(asIScriptEngine* engine)
	{
		constexpr const char* T = "Bezier2";
		using B = Bezier2;
		const Row rows[] = {
		    // getLineString (both) waits for LineString.
		    ObjectProperty(T, "Vec2 p0", offsetof(B, p0)),
		    ObjectProperty(T, "Vec2 p1", offsetof(B, p1)),
		    ObjectProperty(T, "Vec2 p2", offsetof(B, p2)),

		    // `Bezier2 b;` starts with its points at the origin instead of whatever the memory held.
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", ZeroConstructor<B>(), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Bezier2 &in)", CopyConstructor<B>(), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Vec2& in, const Vec2& in, const Vec2& in)",
		              asFUNCTIONPR((Bezier_Construct<B, const Vec2&, const Vec2&, const Vec2&>),
		                           (const Vec2&, const Vec2&, const Vec2&, void*), void),
		              asCALL_CDECL_OBJLAST),

		    // The engine's p throws "Bezier2::p() index out of range" past p2.
		    Method(T, "Vec2& p(size_t)", asMETHODPR(B, p, (size_t), Vec2&), asCALL_THISCALL),
		    Method(T, "const Vec2& p(size_t) const", asMETHODPR(B, p, (size_t) const, const Vec2&), asCALL_THISCALL),
		    Method(T, "Vec2 point(size_t) const", asMETHODPR(B, point, (size_t) const, Vec2), asCALL_THISCALL),
		    Method(T, "Vec2 getPos(double) const", asMETHODPR(B, getPos, (double) const, Vec2), asCALL_THISCALL),
		    Method(T, "Vec2 getTangent(double) const", asMETHODPR(B, getTangent, (double) const, Vec2), asCALL_THISCALL),
		    Method(T, "RectF boundingRect() const", asMETHODPR(B, boundingRect, () const, RectF), asCALL_THISCALL),
		    Method(T, "size_t hash() const", HashMethod<B, double>(), asCALL_CDECL_OBJLAST),
		    ZLV_BEZIER_SHAPE_ROW(Bezier2, Point),
		    ZLV_BEZIER_SHAPE_ROW(Bezier2, Vec2),
		    ZLV_BEZIER_SHAPE_ROW(Bezier2, Line),
		    ZLV_BEZIER_SHAPE_ROW(Bezier2, Rect),
		    ZLV_BEZIER_SHAPE_ROW(Bezier2, RectF),
		    ZLV_BEZIER_SHAPE_ROW(Bezier2, Circle),
		    ZLV_BEZIER_SHAPE_ROW(Bezier2, Ellipse),
		    ZLV_BEZIER_SHAPE_ROW(Bezier2, Triangle),
		    ZLV_BEZIER_SHAPE_ROW(Bezier2, Quad),
		    Method(T, "const Bezier2& draw(const ColorF& in = Palette::White, int32 quality = 24) const",
		           asFUNCTIONPR(Bezier_draw<B>, (const ColorF&, int32, const B*), const B&), asCALL_CDECL_OBJLAST),
		    Method(T, "const Bezier2& draw(double, const ColorF& in = Palette::White, int32 quality = 24) const",
		           asFUNCTIONPR(Bezier_drawThick<B>, (double, const ColorF&, int32, const B*), const B&),
		           asCALL_CDECL_OBJLAST),
		    Method(T,
		           "const Bezier2& draw(const LineStyle& in, double, const ColorF& in = Palette::White, int32 quality = "
		           "24) const",
		           asFUNCTIONPR(Bezier_drawStyled<B>, (const LineStyle&, double, const ColorF&, int32, const B*), const B&),
		           asCALL_CDECL_OBJLAST),
		};
		Apply(engine, rows);
	}

	void BindBezier3(asIScriptEngine* engine)
	{
		constexpr const char* T = "Bezier3";
		using B = Bezier3;
		const Row rows[] = {
		    // getLineString (both) waits for LineString.
		    ObjectProperty(T, "Vec2 p0", offsetof(B, p0)),
		    ObjectProperty(T, "Vec2 p1", offsetof(B, p1)),
		    ObjectProperty(T, "Vec2 p2", offsetof(B, p2)),
		    ObjectProperty(T, "Vec2 p3", offsetof(B, p3)),

		    // `Bezier3 b;` starts with its points at the origin instead of whatever the memory held.
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", ZeroConstructor<B>(), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Bezier3 &in)", CopyConstructor<B>(), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Vec2& in, const Vec2& in, const Vec2& in, const Vec2& in)",
		              asFUNCTIONPR((Bezier_Construct<B, const Vec2&, const Vec2&, const Vec2&, const Vec2&>),
		                           (const Vec2&, const Vec2&, const Vec2&, const Vec2&, void*), void),
		              asCALL_CDECL_OBJLAST),

		    // The engine's p throws "Bezier3::p() index out of range" past p3.
		    Method(T, "Vec2& p(size_t)", asMETHODPR(B, p, (size_t), Vec2&), asCALL_THISCALL),
		    Method(T, "const Vec2& p(size_t) const", asMETHODPR(B, p, (size_t) const, const Vec2&), asCALL_THISCALL),
		    Method(T, "Vec2 point(size_t) const", asMETHODPR(B, point, (size_t) const, Vec2), asCALL_THISCALL),
		    Method(T, "Vec2 getPos(double) const", asMETHODPR(B, getPos, (double) const, Vec2), asCALL_THISCALL),
		    Method(T, "Vec2 getTangent(double) const", asMETHODPR(B, getTangent, (double) const, Vec2), asCALL_THISCALL),
		    Method(T, "RectF boundingRect() const", asMETHODPR(B, boundingRect, () const, RectF), asCALL_THISCALL),
		    Method(T, "size_t hash() const", HashMethod<B, double>(), asCALL_CDECL_OBJLAST),
		    ZLV_BEZIER_SHAPE_ROW(Bezier3, Line),
		    ZLV_BEZIER_SHAPE_ROW(Bezier3, Circle),
		    ZLV_BEZIER_SHAPE_ROW(Bezier3, Ellipse),
		    Method(T, "const Bezier3& draw(const ColorF& in = Palette::White, int32 quality = 24) const",
		           asFUNCTIONPR(Bezier_draw<B>, (const ColorF&, int32, const B*), const B&), asCALL_CDECL_OBJLAST),
		    Method(T, "const Bezier3& draw(double, const ColorF& in = Palette::White, int32 quality = 24) const",
		           asFUNCTIONPR(Bezier_drawThick<B>, (double, const ColorF&, int32, const B*), const B&),
		           asCALL_CDECL_OBJLAST),
		    Method(T,
		           "const Bezier3& draw(const LineStyle& in, double, const ColorF& in = Palette::White, int32 quality = "
		           "24) const",
		           asFUNCTIONPR(Bezier_drawStyled<B>, (const LineStyle&, double, const ColorF&, int32, const B*), const B&),
		           asCALL_CDECL_OBJLAST),
		};
		Apply(engine, rows);
	}

#undef ZLV_BEZIER_SHAPE_ROW
}
