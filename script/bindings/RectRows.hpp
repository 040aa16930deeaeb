#pragma once
// The rows Rect and RectF share, written once. The shared rows are written in Rect's form; RectF's are the same rows
// with its own words in them (Rect becomes RectF, int32 double, Point Vec2; RectF, Vec2 and double stay as they are).
// Each type's file specialises RectOf<R> with its words and the rows only it has, at the places they take in its table:
//
//   template <> struct RectOf<RectF> {
//       static constexpr const char* name = "RectF";
//       using Scalar = double; using Position = Vec2;
//       static constexpr WordSwap words[] = {{"Rect", "RectF"}, {"int32", "double"}, {"Point", "Vec2"}};
//       static constexpr auto hash = &HashZeroAsPositive<RectF, double>;
//       static void rowsAt(RectPlace place, RectRows<RectF>& t);   // its own rows at each place (RectPlace)
//   };
#include <cstddef>
#include <deque>
#include <initializer_list>
#include <span>
#include <string>
#include <type_traits>
#include <vector>
#include "script/bindings/BindRectCommon.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ShapeRows.hpp"
#include "script/bindings/TextureRows.hpp"
#include "script/bindings/TwinRows.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Polygon.hpp"

namespace zlv::ScriptBinding
{
	template <class R>
	struct RectOf;

	// The places in the shared table where a type adds rows of its own.
	enum class RectPlace : uint8
	{
		Conversions, // after the copy constructor
		Sets,        // before `set(const Rect& in)`
		Members,     // after `rounded`
		Lerps,       // after `lerp(const Rect& in, double)`
		Overlaps,    // after `getOverlap(const Rect& in)`
	};

	// The table of one rectangle type, put together from the shared rows and the type's own.
	template <class R>
	class RectRows
	{
	public:
		const ClassRows<R> rows{RectOf<R>::name};

		// Rows written in Rect's form, added in R's form.
		void shared(const std::initializer_list<Row> rectForm)
		{
			for (Row row : rectForm)
			{
				if constexpr (!std::is_same_v<R, Rect>)
				{
					m_texts.push_back(SwapWords(row.declaration, RectOf<R>::words, false));
					row.declaration = m_texts.back().c_str();
				}
				m_table.push_back(row);
			}
		}

		// Rows added as they are written.
		void own(const std::span<const Row> added) { m_table.insert(m_table.end(), added.begin(), added.end()); }

		void own(const std::initializer_list<Row> added) { own(std::span<const Row>(added.begin(), added.size())); }

		void apply(asIScriptEngine* engine) const { Apply(engine, m_table); }

	private:
		std::vector<Row> m_table;

		// The declarations in R's form, for as long as the table is applied (a deque keeps them where they are).
		std::deque<std::string> m_texts;
	};

	namespace detail
	{
		template <class R>
		Quad RectShearedY(const double s, const R* self)
		{
			return ShearedYParallelogram(self->x, self->y, self->w, self->h, s);
		}

		// A centre constructor: the rectangle of size (w, h) or (size, size) around the centre.
		template <class R>
		[[nodiscard]] R Centred(const Arg::center_Vec2& centre, const int32 w, const int32 h) noexcept
		{
			if constexpr (std::is_same_v<R, Rect>)
			{
				return CentredRect(centre, w, h);
			}
			else
			{
				return CentredRectF(centre, w, h);
			}
		}

		template <class R>
		void CentreConstruct(const Arg::center_Vec2 centre, const int32 size, void* memory)
		{
			new (memory) R(Centred<R>(centre, size, size));
		}

		template <class R>
		void CentreConstructWH(const Arg::center_Vec2 centre, const int32 w, const int32 h, void* memory)
		{
			new (memory) R(Centred<R>(centre, w, h));
		}

		template <class R>
		void CentreConstructPoint(const Arg::center_Vec2 centre, const Point& size, void* memory)
		{
			new (memory) R(Centred<R>(centre, size.x, size.y));
		}
	}

	template <class R>
	void ApplyRectRows(asIScriptEngine* engine)
	{
		using Own = RectOf<R>;
		using S = typename Own::Scalar;
		using P = typename Own::Position;
		RectRows<R> t;
		const ClassRows<R>& r = t.rows;
		t.shared({
		    r.property("int32 x", offsetof(R, x)),
		    r.property("int32 y", offsetof(R, y)),
		    r.property("int32 w", offsetof(R, w)),
		    r.property("int32 h", offsetof(R, h)),
		    r.property("Point pos", offsetof(R, pos)),
		    r.property("Point size", offsetof(R, size)),

		    // `Rect r;` starts as (0, 0, 0, 0), not as whatever the script's memory held before.
		    r.zeroConstructor("void f()"),
		    r.copyConstructor("void f(const Rect& in)"),
		});
		Own::rowsAt(RectPlace::Conversions, t);
		t.shared({
		    r.template constructor<S>("void f(int32 size) explicit"),
		    r.template constructor<S, S>("void f(int32 w, int32 h)"),
		    r.template constructor<const P&>("void f(const Point& in) explicit"),
		    r.template constructor<S, S, S>("void f(int32 x, int32 y, int32 size)"),
		    r.template constructor<S, S, S, S>("void f(int32 x, int32 y, int32 w, int32 h)"),
		    r.template constructor<S, S, const P&>("void f(int32 x, int32 y, const Point& in)"),
		    r.template constructor<const P&, S>("void f(const Point& in, int32 size)"),
		    r.template constructor<const P&, S, S>("void f(const Point& in, int32 w, int32 h)"),
		    r.template constructor<const P&, const P&>("void f(const Point& in, const Point& in)"),
		});
		// A centre and an integer size for both types.
		t.own({
		    r.template behaviour<&detail::CentreConstruct<R>>(asBEHAVE_CONSTRUCT, "void f(Arg::center_Vec2, int32 size)"),
		    r.template behaviour<&detail::CentreConstructWH<R>>(asBEHAVE_CONSTRUCT,
		                                                        "void f(Arg::center_Vec2, int32 w, int32 h)"),
		    r.template behaviour<&detail::CentreConstructPoint<R>>(asBEHAVE_CONSTRUCT,
		                                                           "void f(Arg::center_Vec2, const Point& in)"),
		});
		t.shared({
		    r.equals("bool opEquals(const Rect& in) const"),
		    r.template method<R& (R::*)(S, S), &R::setPos>("Rect& setPos(int32, int32)"),
		    r.template method<R& (R::*)(P), &R::setPos>("Rect& setPos(Point)"),
		    r.template method<R& (R::*)(S, S), &R::setCenter>("Rect& setCenter(int32, int32)"),
		    r.template method<R& (R::*)(P), &R::setCenter>("Rect& setCenter(Point)"),
		    r.template method<R& (R::*)(S, S), &R::setSize>("Rect& setSize(int32, int32)"),
		    r.template method<R& (R::*)(P), &R::setSize>("Rect& setSize(Point)"),
		    r.template method<&SetFrom<R, S, S, S, S>::Call>("Rect& set(int32, int32, int32, int32)"),
		    r.template method<&SetFrom<R, S, S, S>::Call>("Rect& set(int32, int32, int32)"),
		    r.template method<&SetFrom<R, S, S, P>::Call>("Rect& set(int32, int32, Point)"),
		    r.template method<&SetFrom<R, P, S>::Call>("Rect& set(Point, int32)"),
		    r.template method<&SetFrom<R, P, S, S>::Call>("Rect& set(Point, int32, int32)"),
		    r.template method<&SetFrom<R, P, P>::Call>("Rect& set(Point, Point)"),
		});
		Own::rowsAt(RectPlace::Sets, t);
		t.shared({
		    r.template method<&SetFrom<R, const R&>::Call>("Rect& set(const Rect& in)"),
		    r.template method<R (R::*)(S, S) const, &R::movedBy>("Rect movedBy(int32, int32) const"),
		    r.template method<R (R::*)(P) const, &R::movedBy>("Rect movedBy(Point) const"),
		    r.template method<R& (R::*)(S, S), &R::moveBy>("Rect& moveBy(int32, int32)"),
		    r.template method<R& (R::*)(P), &R::moveBy>("Rect& moveBy(Point)"),
		    r.template method<R (R::*)(S) const, &R::stretched>("Rect stretched(int32) const"),
		    r.template method<R (R::*)(S, S) const, &R::stretched>("Rect stretched(int32, int32) const"),
		    r.template method<R (R::*)(P) const, &R::stretched>("Rect stretched(Point) const"),
		    r.template method<R (R::*)(S, S, S, S) const, &R::stretched>("Rect stretched(int32, int32, int32, int32) const"),
		    r.template method<RectF (R::*)(double) const, &R::scaled>("RectF scaled(double) const"),
		    r.template method<RectF (R::*)(double, double) const, &R::scaled>("RectF scaled(double, double) const"),
		    r.template method<RectF (R::*)(Vec2) const, &R::scaled>("RectF scaled(Vec2) const"),
		    r.template method<RectF (R::*)(Vec2, double) const, &R::scaledAt>("RectF scaledAt(Vec2, double) const"),
		    r.template method<RectF (R::*)(Vec2, double, double) const, &R::scaledAt>(
		        "RectF scaledAt(Vec2, double, double) const"),
		    r.template method<RectF (R::*)(Vec2, Vec2) const, &R::scaledAt>("RectF scaledAt(Vec2, Vec2) const"),

		    r.template method<bool (R::*)() const, &R::isEmpty>("bool isEmpty() const"),
		    r.template method<bool (R::*)() const, &R::operator bool>("bool opImplConv() const"),
		    r.template method<bool (R::*)() const, &R::operator bool>("bool hasArea() const"),
		    r.template method<S (R::*)() const, &R::leftX>("int32 leftX() const"),
		    r.template method<S (R::*)() const, &R::rightX>("int32 rightX() const"),
		    r.template method<S (R::*)() const, &R::topY>("int32 topY() const"),
		    r.template method<S (R::*)() const, &R::bottomY>("int32 bottomY() const"),
		    r.template method<double (R::*)() const, &R::centerX>("double centerX() const"),
		    r.template method<double (R::*)() const, &R::centerY>("double centerY() const"),
		    r.template method<P (R::*)() const, &R::tl>("Point tl() const"),
		    r.template method<P (R::*)() const, &R::tr>("Point tr() const"),
		    r.template method<P (R::*)() const, &R::bl>("Point bl() const"),
		    r.template method<P (R::*)() const, &R::br>("Point br() const"),
		    r.template method<Vec2 (R::*)() const, &R::topCenter>("Vec2 topCenter() const"),
		    r.template method<Vec2 (R::*)() const, &R::rightCenter>("Vec2 rightCenter() const"),
		    r.template method<Vec2 (R::*)() const, &R::bottomCenter>("Vec2 bottomCenter() const"),
		    r.template method<Vec2 (R::*)() const, &R::leftCenter>("Vec2 leftCenter() const"),
		    r.template method<Vec2 (R::*)() const, &R::center>("Vec2 center() const"),
		    r.template method<Line (R::*)() const, &R::top>("Line top() const"),
		    r.template method<Line (R::*)() const, &R::right>("Line right() const"),
		    r.template method<Line (R::*)() const, &R::bottom>("Line bottom() const"),
		    r.template method<Line (R::*)() const, &R::left>("Line left() const"),
		    r.template method<P (R::*)(size_t) const, &R::point>("Point point(size_t) const"),
		    r.template method<Line (R::*)(size_t) const, &R::side>("Line side(size_t) const"),
		    r.template method<Triangle (R::*)(size_t) const, &R::triangle>("Triangle triangle(size_t) const"),
		    r.template method<S (R::*)() const, &R::area>("int32 area() const"),
		    r.template method<S (R::*)() const, &R::perimeter>("int32 perimeter() const"),

		    r.template method<Quad (R::*)(double) const, &R::rotated>("Quad rotated(double) const"),
		    r.template method<Quad (R::*)(double, double, double) const, &R::rotatedAt>(
		        "Quad rotatedAt(double, double, double) const"),
		    r.template method<Quad (R::*)(Vec2, double) const, &R::rotatedAt>("Quad rotatedAt(Vec2, double) const"),
		    r.template method<Quad (R::*)(double) const, &R::shearedX>("Quad shearedX(double) const"),
		    // The engine has no shearedY: the parallelogram of BindRectCommon.hpp.
		    r.template method<&detail::RectShearedY<R>>("Quad shearedY(double) const"),
		    r.template method<RoundRect (R::*)(double) const, &R::rounded>("RoundRect rounded(double) const"),
		    r.template method<Polygon (R::*)(double, double, double, double) const, &R::rounded>(
		        "Polygon rounded(double, double, double, double) const"),
		});
		Own::rowsAt(RectPlace::Members, t);
		t.shared({
		    r.template method<Quad (R::*)() const, &R::asQuad>("Quad asQuad() const"),
		    r.template method<LineString (R::*)(CloseRing) const, &R::outline>(
		        "LineString outline(bool closeRing = CloseRing::No) const"),
		    r.template method<LineString (R::*)(double, double) const, &R::outline>(
		        "LineString outline(double, double) const"),
		    r.template method<Polygon (R::*)() const, &R::asPolygon>("Polygon asPolygon() const"),
		    r.template method<RectF (R::*)(const R&, double) const, &R::lerp>("RectF lerp(const Rect& in, double) const"),
		});
		Own::rowsAt(RectPlace::Lerps, t);
		t.shared({
		    r.template method<R (R::*)(const R&) const, &R::getOverlap>("Rect getOverlap(const Rect& in) const"),
		});
		Own::rowsAt(RectPlace::Overlaps, t);
		t.shared({r.template method<Own::hash>("size_t hash() const")});

		// The hit tests run in script loops, by the type's path like every row.
		t.own(ShapeTestRows<ShapeTest::Intersects, Point, Vec2, Line, Bezier2, Rect, RectF, Circle, Ellipse, Triangle,
		                    Quad, RoundRect, Polygon, LineString>(r));
		t.own(ShapeTestRows<ShapeTest::Contains, Point, Vec2, Line, Rect, RectF, Circle, Ellipse, Triangle, Quad,
		                    RoundRect, Polygon, LineString>(r));
		t.own(MouseRows(r));
		t.shared({
		    r.template method<const R& (R::*)(const ColorF&) const, &R::draw>(
		        "const Rect& draw(const ColorF& in = Palette::White) const"),
		    r.template method<const R& (R::*)(double, const ColorF&) const, &R::drawFrame>(
		        "const Rect& drawFrame(double thickness = 1.0, const ColorF& in = Palette::White) const"),
		    r.template method<const R& (R::*)(double, const ColorF&, const ColorF&) const, &R::drawFrame>(
		        "const Rect& drawFrame(double thickness, const ColorF& in innerColor, const ColorF& in outerColor) const"),
		    r.template method<const R& (R::*)(double, double, const ColorF&) const, &R::drawFrame>(
		        "const Rect& drawFrame(double inner, double outer, const ColorF& in = Palette::White) const"),
		    r.template method<const R& (R::*)(double, double, const ColorF&, const ColorF&) const, &R::drawFrame>(
		        "const Rect& drawFrame(double inner, double outer, const ColorF& in innerColor, const ColorF& in "
		        "outerColor) const"),
		    r.template method<const R& (R::*)(const Vec2&, double, double, const ColorF&) const, &R::drawShadow>(
		        "const Rect& drawShadow(const Vec2&in offset, double blurRadius, double spread = 0.0, const ColorF&in "
		        "color = ColorF(0.0, 0.5)) const"),
		    // The textured form of the rectangle with the whole texture or a region of one.
		    r.template method<TexturedQuad (R::*)(const Texture&) const, &R::operator()>(
		        "TexturedQuad opCall(const Texture& in) const"),
		    r.template method<TexturedQuad (R::*)(const TextureRegion&) const, &R::operator()>(
		        "TexturedQuad opCall(const TextureRegion& in) const"),
		    Namespace("Rect"),
		    Function<static_cast<R (*)(P, P)>(&R::FromPoints)>("Rect FromPoints(Point, Point)"),
		    Function<static_cast<R (*)()>(&R::Empty)>("Rect Empty()"),
		    Namespace(""),
		});
		t.apply(engine);
	}

}
