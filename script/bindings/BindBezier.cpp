#include <cstddef>
#include <stdexcept>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ShapeRows.hpp"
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

	void BindBezier2(asIScriptEngine* engine)
	{
		const ClassRows<Bezier2> bezier{"Bezier2"};
		using B = Bezier2;
		const Row rows[] = {
		    bezier.property("Vec2 p0", offsetof(B, p0)),
		    bezier.property("Vec2 p1", offsetof(B, p1)),
		    bezier.property("Vec2 p2", offsetof(B, p2)),

		    // `Bezier2 b;` starts with its points at the origin instead of whatever the memory held.
		    bezier.zeroConstructor("void f()"),
		    bezier.copyConstructor("void f(const Bezier2 &in)"),
		    bezier.behaviour<void (*)(const Vec2&, const Vec2&, const Vec2&, void*), &Bezier_Construct<B, const Vec2&, const Vec2&, const Vec2&>>(asBEHAVE_CONSTRUCT, "void f(const Vec2& in, const Vec2& in, const Vec2& in)"),

		    bezier.method<Vec2& (*)(size_t, B*), &Bezier2_p>("Vec2& p(size_t)"),
		    bezier.method<const Vec2& (*)(size_t, const B*), &Bezier2_pConst>("const Vec2& p(size_t) const"),
		    bezier.method<Vec2 (B::*)(size_t) const, &B::point>("Vec2 point(size_t) const"),
		    bezier.method<Vec2 (B::*)(double) const, &B::getPos>("Vec2 getPos(double) const"),
		    bezier.method<Vec2 (B::*)(double) const, &B::getTangent>("Vec2 getTangent(double) const"),
		    bezier.method<LineString (B::*)(int32) const, &B::getLineString>("LineString getLineString(int32 quality = 24) const"),
		    bezier.method<LineString (B::*)(double, double, int32) const, &B::getLineString>("LineString getLineString(double start, double end, int32 quality = 24) const"),
		    bezier.method<RectF (B::*)() const, &B::boundingRect>("RectF boundingRect() const"),
		    bezier.method<&HashZeroAsPositive<B, double>>("size_t hash() const"),
		};
		const Row drawing[] = {
		    bezier.method<const B& (*)(const ColorF&, int32, const B*), &Bezier_draw<B>>("const Bezier2& draw(const ColorF& in = Palette::White, int32 quality = 24) const"),
		    bezier.method<const B& (*)(double, const ColorF&, int32, const B*), &Bezier_drawThick<B>>("const Bezier2& draw(double, const ColorF& in = Palette::White, int32 quality = 24) const"),
		    bezier.method<const B& (*)(const LineStyle&, double, const ColorF&, int32, const B*), &Bezier_drawStyled<B>>("const Bezier2& draw(const LineStyle& in, double, const ColorF& in = Palette::White, int32 quality = "
		           "24) const"),
		};
		ApplyInOrder(engine, rows,
		             ShapeTestRows<ShapeTest::Intersects, Point, Vec2, Line, Rect, RectF, Circle, Ellipse, Triangle,
		                           Quad>(bezier),
		             drawing);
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
		    bezier3.zeroConstructor("void f()"),
		    bezier3.copyConstructor("void f(const Bezier3 &in)"),
		    bezier3.behaviour<void (*)(const Vec2&, const Vec2&, const Vec2&, const Vec2&, void*), &Bezier_Construct<B, const Vec2&, const Vec2&, const Vec2&, const Vec2&>>(asBEHAVE_CONSTRUCT, "void f(const Vec2& in, const Vec2& in, const Vec2& in, const Vec2& in)"),

		    bezier3.method<Vec2& (*)(size_t, B*), &Bezier3_p>("Vec2& p(size_t)"),
		    bezier3.method<const Vec2& (*)(size_t, const B*), &Bezier3_pConst>("const Vec2& p(size_t) const"),
		    bezier3.method<Vec2 (B::*)(size_t) const, &B::point>("Vec2 point(size_t) const"),
		    bezier3.method<Vec2 (B::*)(double) const, &B::getPos>("Vec2 getPos(double) const"),
		    bezier3.method<Vec2 (B::*)(double) const, &B::getTangent>("Vec2 getTangent(double) const"),
		    bezier3.method<LineString (B::*)(int32) const, &B::getLineString>("LineString getLineString(int32 quality = 24) const"),
		    bezier3.method<LineString (B::*)(double, double, int32) const, &B::getLineString>("LineString getLineString(double start, double end, int32 quality = 24) const"),
		    bezier3.method<RectF (B::*)() const, &B::boundingRect>("RectF boundingRect() const"),
		    bezier3.method<&HashZeroAsPositive<B, double>>("size_t hash() const"),
		};
		const Row drawing[] = {
		    bezier3.method<const B& (*)(const ColorF&, int32, const B*), &Bezier_draw<B>>("const Bezier3& draw(const ColorF& in = Palette::White, int32 quality = 24) const"),
		    bezier3.method<const B& (*)(double, const ColorF&, int32, const B*), &Bezier_drawThick<B>>("const Bezier3& draw(double, const ColorF& in = Palette::White, int32 quality = 24) const"),
		    bezier3.method<const B& (*)(const LineStyle&, double, const ColorF&, int32, const B*), &Bezier_drawStyled<B>>("const Bezier3& draw(const LineStyle& in, double, const ColorF& in = Palette::White, int32 quality = "
		           "24) const"),
		};
		ApplyInOrder(engine, rows,
		             ShapeTestRows<ShapeTest::Intersects, Line, Circle, Ellipse>(bezier3),
		             drawing);
	}

}
