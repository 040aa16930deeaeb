#include <array>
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
		// script's frame at an address its type would not choose.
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

	// The rows both curves have, their declarations made with the curve's name.
	template <class B>
	[[nodiscard]] std::array<Row, 2> CurveValueRows(const ClassRows<B>& curve)
	{
		// A curve declared without a value starts with its points at the origin instead of whatever the memory held.
		static constexpr JoinedDeclaration Copy = JoinDeclaration({"void f(const ", ShapeName<B>, " &in)"});
		return {curve.zeroConstructor("void f()"), curve.copyConstructor(Copy.c_str())};
	}

	template <class B>
	[[nodiscard]] std::array<Row, 7> CurveQueryRows(const ClassRows<B>& curve)
	{
		return {
		    curve.template method<Vec2 (B::*)(size_t) const, &B::point>("Vec2 point(size_t) const"),
		    curve.template method<Vec2 (B::*)(double) const, &B::getPos>("Vec2 getPos(double) const"),
		    curve.template method<Vec2 (B::*)(double) const, &B::getTangent>("Vec2 getTangent(double) const"),
		    curve.template method<LineString (B::*)(int32) const, &B::getLineString>(
		        "LineString getLineString(int32 quality = 24) const"),
		    curve.template method<LineString (B::*)(double, double, int32) const, &B::getLineString>(
		        "LineString getLineString(double start, double end, int32 quality = 24) const"),
		    curve.template method<RectF (B::*)() const, &B::boundingRect>("RectF boundingRect() const"),
		    curve.template method<&HashZeroAsPositive<B, double>>("size_t hash() const"),
		};
	}

	template <class B>
	[[nodiscard]] std::array<Row, 3> CurveDrawRows(const ClassRows<B>& curve)
	{
		static constexpr JoinedDeclaration Draw =
		    JoinDeclaration({"const ", ShapeName<B>, "& draw(const ColorF& in = Palette::White, int32 quality = 24) const"});
		static constexpr JoinedDeclaration DrawThick = JoinDeclaration(
		    {"const ", ShapeName<B>, "& draw(double, const ColorF& in = Palette::White, int32 quality = 24) const"});
		static constexpr JoinedDeclaration DrawStyled = JoinDeclaration(
		    {"const ", ShapeName<B>,
		     "& draw(const LineStyle& in, double, const ColorF& in = Palette::White, int32 quality = 24) const"});
		return {
		    curve.template method<&Bezier_draw<B>>(Draw.c_str()),
		    curve.template method<&Bezier_drawThick<B>>(DrawThick.c_str()),
		    curve.template method<&Bezier_drawStyled<B>>(DrawStyled.c_str()),
		};
	}

	void BindBezier2(asIScriptEngine* engine)
	{
		const ClassRows<Bezier2> bezier{"Bezier2"};
		using B = Bezier2;
		const Row points[] = {
		    bezier.property("Vec2 p0", offsetof(B, p0)),
		    bezier.property("Vec2 p1", offsetof(B, p1)),
		    bezier.property("Vec2 p2", offsetof(B, p2)),
		};
		const Row construction[] = {
		    bezier.behaviour<&Bezier_Construct<B, const Vec2&, const Vec2&, const Vec2&>>(
		        asBEHAVE_CONSTRUCT, "void f(const Vec2& in, const Vec2& in, const Vec2& in)"),
		    bezier.method<&Bezier2_p>("Vec2& p(size_t)"),
		    bezier.method<&Bezier2_pConst>("const Vec2& p(size_t) const"),
		};
		ApplyInOrder(engine, points, CurveValueRows(bezier), construction, CurveQueryRows(bezier),
		             ShapeTestRows<ShapeTest::Intersects, Point, Vec2, Line, Rect, RectF, Circle, Ellipse, Triangle,
		                           Quad>(bezier),
		             CurveDrawRows(bezier));
	}

	void BindBezier3(asIScriptEngine* engine)
	{
		const ClassRows<Bezier3> bezier{"Bezier3"};
		using B = Bezier3;
		const Row points[] = {
		    bezier.property("Vec2 p0", offsetof(B, p0)),
		    bezier.property("Vec2 p1", offsetof(B, p1)),
		    bezier.property("Vec2 p2", offsetof(B, p2)),
		    bezier.property("Vec2 p3", offsetof(B, p3)),
		};
		const Row construction[] = {
		    bezier.behaviour<&Bezier_Construct<B, const Vec2&, const Vec2&, const Vec2&, const Vec2&>>(
		        asBEHAVE_CONSTRUCT, "void f(const Vec2& in, const Vec2& in, const Vec2& in, const Vec2& in)"),
		    bezier.method<&Bezier3_p>("Vec2& p(size_t)"),
		    bezier.method<&Bezier3_pConst>("const Vec2& p(size_t) const"),
		};
		ApplyInOrder(engine, points, CurveValueRows(bezier), construction, CurveQueryRows(bezier),
		             ShapeTestRows<ShapeTest::Intersects, Line, Circle, Ellipse>(bezier), CurveDrawRows(bezier));
	}
}
