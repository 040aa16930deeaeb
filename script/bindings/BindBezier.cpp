#include <cstddef>
#include <stdexcept>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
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

		// Point i, read from the fields here rather than through the engine's accessor, since the curve may lie in a
		// script frame off its alignment; past the last point it throws as the engine's accessor does.
		Vec2& Bezier2_p(const size_t index, Bezier2* self)
		{
			switch (index)
			{
				case 0:
					return self->p0;
				case 1:
					return self->p1;
				case 2:
					return self->p2;
				default:
					throw std::out_of_range("Bezier2::p() index out of range");
			}
		}

		const Vec2& Bezier2_pConst(const size_t index, const Bezier2* self)
		{
			return Bezier2_p(index, const_cast<Bezier2*>(self));
		}

		Vec2& Bezier3_p(const size_t index, Bezier3* self)
		{
			switch (index)
			{
				case 0:
					return self->p0;
				case 1:
					return self->p1;
				case 2:
					return self->p2;
				case 3:
					return self->p3;
				default:
					throw std::out_of_range("Bezier3::p() index out of range");
			}
		}

		const Vec2& Bezier3_pConst(const size_t index, const Bezier3* self)
		{
			return Bezier3_p(index, const_cast<Bezier3*>(self));
		}

		// The colour and the style are copied before they reach the renderer: a default argument may sit in the
		// script's frame at an address its type would not choose (AlignedSignatureMethod).
		template <class Curve>
		const Curve& Bezier_draw(const ColorF& color, const int32 quality, const Curve* self)
		{
			const Curve curve = *self;
			const ColorF aligned = color;
			curve.getLineString(quality).draw(1.0, aligned);
			return *self;
		}

		template <class Curve>
		const Curve& Bezier_drawThick(const double thickness, const ColorF& color, const int32 quality, const Curve* self)
		{
			const Curve curve = *self;
			const ColorF aligned = color;
			curve.getLineString(quality).draw(thickness, aligned);
			return *self;
		}

		template <class Curve>
		const Curve& Bezier_drawStyled(const LineStyle& style, const double thickness, const ColorF& color,
		                               const int32 quality, const Curve* self)
		{
			const Curve curve = *self;
			const LineStyle alignedStyle = style;
			const ColorF aligned = color;
			curve.getLineString(quality).draw(alignedStyle, thickness, aligned);
			return *self;
		}
	}

// An engine member chosen by its signature, called on aligned copies of the curve and its arguments
// (AlignedSignatureMethod): the entry of a row, with the parameters of asMETHODPR.
#define ZLV_BEZIER_MEMBER(Curve, member, parameters, R) AlignedSignatureMethod<R(Curve::*) parameters, &Curve::member>()

#define ZLV_BEZIER_SHAPE_ROW(Curve, Shape)                                                                             \
	Method(#Curve, "bool intersects(const " #Shape "& in) const",                                                      \
	       ZLV_BEZIER_MEMBER(Curve, intersects<Shape>, (const Shape&) const, bool), asCALL_CDECL_OBJLAST)

	void BindBezier2(asIScriptEngine* engine)
	{
		const ClassRows<Bezier2> bezier{"Bezier2"};
		using B = Bezier2;
		const Row rows[] = {
		    bezier.property("Vec2 p0", offsetof(B, p0)),
		    bezier.property("Vec2 p1", offsetof(B, p1)),
		    bezier.property("Vec2 p2", offsetof(B, p2)),

		    // `Bezier2 b;` starts with its points at the origin instead of whatever the memory held.
		    bezier.behaviour(asBEHAVE_CONSTRUCT, "void f()", ZeroConstructor<B>(), asCALL_CDECL_OBJLAST),
		    bezier.behaviour(asBEHAVE_CONSTRUCT, "void f(const Bezier2 &in)", CopyConstructor<B>(), asCALL_CDECL_OBJLAST),
		    bezier.behaviour(asBEHAVE_CONSTRUCT, "void f(const Vec2& in, const Vec2& in, const Vec2& in)",
		              asFUNCTIONPR((Bezier_Construct<B, const Vec2&, const Vec2&, const Vec2&>),
		                           (const Vec2&, const Vec2&, const Vec2&, void*), void), asCALL_CDECL_OBJLAST),

		    bezier.method("Vec2& p(size_t)", asFUNCTIONPR(Bezier2_p, (size_t, B*), Vec2&), asCALL_CDECL_OBJLAST),
		    bezier.method("const Vec2& p(size_t) const", asFUNCTIONPR(Bezier2_pConst, (size_t, const B*), const Vec2&),
		           asCALL_CDECL_OBJLAST),
		    bezier.method("Vec2 point(size_t) const", ZLV_BEZIER_MEMBER(B, point, (size_t) const, Vec2),
		           asCALL_CDECL_OBJLAST),
		    bezier.method("Vec2 getPos(double) const", ZLV_BEZIER_MEMBER(B, getPos, (double) const, Vec2),
		           asCALL_CDECL_OBJLAST),
		    bezier.method("Vec2 getTangent(double) const", ZLV_BEZIER_MEMBER(B, getTangent, (double) const, Vec2),
		           asCALL_CDECL_OBJLAST),
		    bezier.method("LineString getLineString(int32 quality = 24) const",
		           ZLV_BEZIER_MEMBER(B, getLineString, (int32) const, LineString), asCALL_CDECL_OBJLAST),
		    bezier.method("LineString getLineString(double start, double end, int32 quality = 24) const",
		           ZLV_BEZIER_MEMBER(B, getLineString, (double, double, int32) const, LineString), asCALL_CDECL_OBJLAST),
		    bezier.method("RectF boundingRect() const", ZLV_BEZIER_MEMBER(B, boundingRect, () const, RectF),
		           asCALL_CDECL_OBJLAST),
		    bezier.method("size_t hash() const", HashMethod<B, double>(), asCALL_CDECL_OBJLAST),
		    ZLV_BEZIER_SHAPE_ROW(Bezier2, Point),
		    ZLV_BEZIER_SHAPE_ROW(Bezier2, Vec2),
		    ZLV_BEZIER_SHAPE_ROW(Bezier2, Line),
		    ZLV_BEZIER_SHAPE_ROW(Bezier2, Rect),
		    ZLV_BEZIER_SHAPE_ROW(Bezier2, RectF),
		    ZLV_BEZIER_SHAPE_ROW(Bezier2, Circle),
		    ZLV_BEZIER_SHAPE_ROW(Bezier2, Ellipse),
		    ZLV_BEZIER_SHAPE_ROW(Bezier2, Triangle),
		    ZLV_BEZIER_SHAPE_ROW(Bezier2, Quad),
		    bezier.method("const Bezier2& draw(const ColorF& in = Palette::White, int32 quality = 24) const",
		           asFUNCTIONPR(Bezier_draw<B>, (const ColorF&, int32, const B*), const B&), asCALL_CDECL_OBJLAST),
		    bezier.method("const Bezier2& draw(double, const ColorF& in = Palette::White, int32 quality = 24) const",
		           asFUNCTIONPR(Bezier_drawThick<B>, (double, const ColorF&, int32, const B*), const B&),
		           asCALL_CDECL_OBJLAST),
		    bezier.method("const Bezier2& draw(const LineStyle& in, double, const ColorF& in = Palette::White, int32 quality = "
		           "24) const",
		           asFUNCTIONPR(Bezier_drawStyled<B>, (const LineStyle&, double, const ColorF&, int32, const B*), const B&),
		           asCALL_CDECL_OBJLAST),
		};
		Apply(engine, rows);
	}

	void BindBezier3(asIScriptEngine* engine)
	{
		const ClassRows<Bezier3> bezier3{"Bezier3"};
		using B = Bezier3;
		const Row rows[] = {
		    bezier3.property("Vec2 p0", offsetof(B, p0)),
		    bezier3.property("Vec2 p1", offsetof(B, p1)),
		    bezier3.property("Vec2 p2", offsetof(B, p2)),
		    bezier3.property("Vec2 p3", offsetof(B, p3)),

		    // `Bezier3 b;` starts with its points at the origin instead of whatever the memory held.
		    bezier3.behaviour(asBEHAVE_CONSTRUCT, "void f()", ZeroConstructor<B>(), asCALL_CDECL_OBJLAST),
		    bezier3.behaviour(asBEHAVE_CONSTRUCT, "void f(const Bezier3 &in)", CopyConstructor<B>(), asCALL_CDECL_OBJLAST),
		    bezier3.behaviour(asBEHAVE_CONSTRUCT, "void f(const Vec2& in, const Vec2& in, const Vec2& in, const Vec2& in)",
		              asFUNCTIONPR((Bezier_Construct<B, const Vec2&, const Vec2&, const Vec2&, const Vec2&>),
		                           (const Vec2&, const Vec2&, const Vec2&, const Vec2&, void*), void),
		              asCALL_CDECL_OBJLAST),

		    bezier3.method("Vec2& p(size_t)", asFUNCTIONPR(Bezier3_p, (size_t, B*), Vec2&), asCALL_CDECL_OBJLAST),
		    bezier3.method("const Vec2& p(size_t) const", asFUNCTIONPR(Bezier3_pConst, (size_t, const B*), const Vec2&),
		           asCALL_CDECL_OBJLAST),
		    bezier3.method("Vec2 point(size_t) const", ZLV_BEZIER_MEMBER(B, point, (size_t) const, Vec2),
		           asCALL_CDECL_OBJLAST),
		    bezier3.method("Vec2 getPos(double) const", ZLV_BEZIER_MEMBER(B, getPos, (double) const, Vec2),
		           asCALL_CDECL_OBJLAST),
		    bezier3.method("Vec2 getTangent(double) const", ZLV_BEZIER_MEMBER(B, getTangent, (double) const, Vec2),
		           asCALL_CDECL_OBJLAST),
		    bezier3.method("LineString getLineString(int32 quality = 24) const",
		           ZLV_BEZIER_MEMBER(B, getLineString, (int32) const, LineString), asCALL_CDECL_OBJLAST),
		    bezier3.method("LineString getLineString(double start, double end, int32 quality = 24) const",
		           ZLV_BEZIER_MEMBER(B, getLineString, (double, double, int32) const, LineString), asCALL_CDECL_OBJLAST),
		    bezier3.method("RectF boundingRect() const", ZLV_BEZIER_MEMBER(B, boundingRect, () const, RectF),
		           asCALL_CDECL_OBJLAST),
		    bezier3.method("size_t hash() const", HashMethod<B, double>(), asCALL_CDECL_OBJLAST),
		    ZLV_BEZIER_SHAPE_ROW(Bezier3, Line),
		    ZLV_BEZIER_SHAPE_ROW(Bezier3, Circle),
		    ZLV_BEZIER_SHAPE_ROW(Bezier3, Ellipse),
		    bezier3.method("const Bezier3& draw(const ColorF& in = Palette::White, int32 quality = 24) const",
		           asFUNCTIONPR(Bezier_draw<B>, (const ColorF&, int32, const B*), const B&), asCALL_CDECL_OBJLAST),
		    bezier3.method("const Bezier3& draw(double, const ColorF& in = Palette::White, int32 quality = 24) const",
		           asFUNCTIONPR(Bezier_drawThick<B>, (double, const ColorF&, int32, const B*), const B&),
		           asCALL_CDECL_OBJLAST),
		    bezier3.method("const Bezier3& draw(const LineStyle& in, double, const ColorF& in = Palette::White, int32 quality = "
		           "24) const",
		           asFUNCTIONPR(Bezier_drawStyled<B>, (const LineStyle&, double, const ColorF&, int32, const B*), const B&),
		           asCALL_CDECL_OBJLAST),
		};
		Apply(engine, rows);
	}

#undef ZLV_BEZIER_SHAPE_ROW
#undef ZLV_BEZIER_MEMBER
}
