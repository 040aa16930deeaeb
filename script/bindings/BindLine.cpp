/*
 * Registers the script type Line in three groups: fields, constructors and plain methods first,
 * then the intersection tests against other shapes, then the crossing point and the drawing calls.
 * Most rows point straight at engine members, with the pointer type written out to choose among
 * overloads. Free functions step in where a script needs an index check or a script-side Optional
 * as the result. Scripts reach the two end points through byte offsets, so the memory layout of
 * the engine type is part of the contract and is checked at compile time.
 */
#include <cstddef>
#include <stdexcept>
#include "script/bindings/BindRectCommon.hpp"
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ShapeRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Geometry2D.hpp"

// Line: the segment from begin to end, the engine's members bound directly where their parameters match the rows.
namespace zlv::ScriptBinding
{
	namespace
	{
		// The property rows hand these offsets to the script engine, and scripts then read and
		// write the memory directly. If a field moved, scripts would silently touch the wrong
		// bytes, so the build stops here instead. Each end point takes 16 bytes, two doubles.
		static_assert(offsetof(Line, begin) == 0 && offsetof(Line, end) == 16 && sizeof(Line) == 32);

		// The engine's accessor gives `end` for every index but 0; a script index past the end is an error.
		Vec2& Line_p(const size_t index, Line* self)
		{
			// Only 0 and 1 pass. The index is unsigned, so a negative script value converted to
			// size_t becomes huge and is caught by the same test.
			if (index > 1)
			{
				throw std::out_of_range("Line::p() index out of range");
			}
			// The result refers into the line itself: writing through it moves that end point, and
			// it must not outlive the line.
			return self->p(index);
		}

		const Vec2& Line_pConst(const size_t index, const Line* self)
		{
			// Shares the range check with the mutable form. Casting const away is harmless here
			// because Line_p writes nothing and the result is const again.
			return Line_p(index, const_cast<Line*>(self));
		}

		// The crossing point as the script's Optional<Vec2>, built in the script's return slot.
		ScriptOptional Line_intersectsAt(const Line& other, const Line* self)
		{
			// The active context exists only while a script is running on this thread, so this
			// function can be called from scripts but not from ordinary engine code.
			asIScriptContext* context = asGetActiveContext();
			// Looked up before the test because both outcomes need it: an empty Optional must also
			// know its element type.
			asITypeInfo* type = context->GetEngine()->GetTypeInfoByDecl("Optional<Vec2>");
			const Line line = *self; // aligned copies of values that may lie in a script frame
			const Line otherLine = other;
			// The condition is true when there is a crossing point. The point lives only until the
			// end of this if statement, and &*point passes the address of the Vec2 inside it.
			if (const Optional<Vec2> point = line.intersectsAt(otherLine))
			{
				return ScriptOptional{&*point, type};
			}
			// No crossing point gives an empty Optional, not an error and not a point at (0, 0).
			return ScriptOptional{type};
		}
	}

	void BindLine(asIScriptEngine* engine)
	{
		const ClassRows<Line> line{"Line"};
		// Each declaration must agree with the C++ signature beside it in argument order, types
		// and constness. Where a name has several overloads, as with movedBy or stretched, the
		// pointer type decides which one the row binds. The hash row uses a variant that treats
		// zero specially: -0.0 and 0.0 compare equal but differ in their bits, so hashing raw bits
		// could tell equal lines apart.
		const Row rows[] = {
		    line.property("Vec2 begin", offsetof(Line, begin)),
		    line.property("Vec2 end", offsetof(Line, end)),

		    // `Line l;` starts as (0, 0)-(0, 0) instead of whatever the memory held.
		    line.zeroConstructor("void f()"),
		    line.copyConstructor("void f(const Line& in)"),
		    line.constructor<double, double, double, double>("void f(double x0, double y0, double x1, double y1)"),
		    line.constructor<const Vec2&, double, double>("void f(const Vec2& in, double x1, double y1)"),
		    line.constructor<double, double, const Vec2&>("void f(double x0, double y0, const Vec2& in)"),
		    line.constructor<const Vec2&, const Vec2&>("void f(const Vec2& in, const Vec2& in)"),

		    line.equals("bool opEquals(const Line& in) const"),
		    line.method<&SetFrom<Line, double, double, double, double>::Call>("Line& set(double, double, double, double)"),
		    line.method<&SetFrom<Line, Vec2, double, double>::Call>("Line& set(Vec2, double, double)"),
		    line.method<&SetFrom<Line, double, double, Vec2>::Call>("Line& set(double, double, Vec2)"),
		    line.method<&SetFrom<Line, Vec2, Vec2>::Call>("Line& set(Vec2, Vec2)"),
		    line.method<&SetFrom<Line, const Line&>::Call>("Line& set(const Line& in)"),
		    line.method<Line (Line::*)(double, double) const, &Line::movedBy>("Line movedBy(double, double) const"),
		    line.method<Line (Line::*)(Vec2) const, &Line::movedBy>("Line movedBy(Vec2) const"),
		    line.method<Line& (Line::*)(double, double), &Line::moveBy>("Line& moveBy(double, double)"),
		    line.method<Line& (Line::*)(Vec2), &Line::moveBy>("Line& moveBy(Vec2)"),
		    line.method<Line (Line::*)(double) const, &Line::stretched>("Line stretched(double) const"),
		    line.method<Line (Line::*)(double, double) const, &Line::stretched>("Line stretched(double, double) const"),
		    line.method<Vec2 (Line::*)() const, &Line::vector>("Vec2 vector() const"),
		    line.method<Vec2 (Line::*)() const, &Line::normal>("Vec2 normal() const"),
		    line.method<Line (Line::*)() const, &Line::reversed>("Line reversed() const"),
		    line.method<Line& (Line::*)(), &Line::reverse>("Line& reverse()"),

		    line.method<bool (Line::*)() const, &Line::hasLength>("bool hasLength() const"),
		    line.method<double (Line::*)() const, &Line::length>("double length() const"),
		    line.method<double (Line::*)() const, &Line::lengthSq>("double lengthSq() const"),
		    line.method<Vec2& (*)(size_t, Line*), &Line_p>("Vec2& p(size_t)"),
		    line.method<const Vec2& (*)(size_t, const Line*), &Line_pConst>("const Vec2& p(size_t) const"),
		    line.method<Vec2 (Line::*)(size_t) const, &Line::point>("Vec2 point(size_t) const"),
		    line.method<Vec2 (Line::*)(double) const, &Line::position>("Vec2 position(double) const"),
		    line.method<Vec2 (Line::*)() const, &Line::center>("Vec2 center() const"),
		    line.method<Vec2 (Line::*)(Vec2) const, &Line::closest>("Vec2 closest(Vec2) const"),
		    line.method<RectF (Line::*)() const, &Line::boundingRect>("RectF boundingRect() const"),
		    line.method<Line (Line::*)(double, double) const, &Line::extractLine>("Line extractLine(double, double) const"),
		    line.method<Line (Line::*)(const Line&, double) const, &Line::lerp>("Line lerp(const Line& in, double) const"),
		    line.method<&HashZeroAsPositive<Line, double>>("size_t hash() const"),

		};
		// The two-colour overloads have no default colours. That keeps draw(c) unambiguous: it can
		// only mean the one-colour form, while draw(c1, c2) selects the gradient arguments.
		const Row drawing[] = {
		    line.method<ScriptOptional (*)(const Line&, const Line*), &Line_intersectsAt>("Optional<Vec2> intersectsAt(const Line& in) const"),

		    line.method<const Line& (Line::*)(const ColorF&) const, &Line::draw>("const Line& draw(const ColorF& in = Palette::White) const"),
		    line.method<const Line& (Line::*)(const ColorF&, const ColorF&) const, &Line::draw>("const Line& draw(const ColorF& in, const ColorF& in) const"),
		    line.method<const Line& (Line::*)(double, const ColorF&) const, &Line::draw>("const Line& draw(double, const ColorF& in = Palette::White) const"),
		    line.method<const Line& (Line::*)(double, const ColorF&, const ColorF&) const, &Line::draw>("const Line& draw(double, const ColorF& in, const ColorF& in) const"),
		    line.method<const Line& (Line::*)(const LineStyle&, double, const ColorF&) const, &Line::draw>("const Line& draw(const LineStyle& in, double, const ColorF& in = Palette::White) const"),
		    line.method<const Line& (Line::*)(const LineStyle&, double, const ColorF&, const ColorF&) const, &Line::draw>("const Line& draw(const LineStyle& in, double, const ColorF& in, const ColorF& in) const"),
		    line.method<const Line& (Line::*)(double, const Vec2&, const ColorF&) const, &Line::drawArrow>("const Line& drawArrow(double width = 1.0, const Vec2& in headSize = Vec2(5.0, 5.0), const ColorF& in = "
		                      "Palette::White) const"),
		    line.method<const Line& (Line::*)(double, const Vec2&, const ColorF&) const, &Line::drawDoubleHeadedArrow>("const Line& drawDoubleHeadedArrow(double width = 1.0, const Vec2& in headSize = Vec2(5.0, 5.0), const "
		                      "ColorF& in = Palette::White) const"),
		};
		// The template list names the fourteen shapes a line can be tested against; supporting
		// another shape means adding it here. The crossing point in the last group is offered for
		// another Line only.
		ApplyInOrder(engine, rows,
		             ShapeTestRows<ShapeTest::Intersects, Point, Vec2, Line, Bezier2, Bezier3, Rect, RectF, Circle,
		                           Ellipse, Triangle, Quad, RoundRect, Polygon, LineString>(line),
		             drawing);
	}

}
