#include <cstddef>
#include <stdexcept>
#include "script/bindings/BindRectCommon.hpp"
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Geometry2D.hpp"

// Line: the segment from begin to end, the engine's members bound directly where their parameters match the rows.
namespace zlv::ScriptBinding
{
	namespace
	{
		static_assert(offsetof(Line, begin) == 0 && offsetof(Line, end) == 16 && sizeof(Line) == 32);

		// The engine's accessor gives `end` for every index but 0; a script index past the end is an error.
		Vec2& Line_p(const size_t index, Line* self)
		{
			if (index > 1)
			{
				throw std::out_of_range("Line::p() index out of range");
			}
			return self->p(index);
		}

		const Vec2& Line_pConst(const size_t index, const Line* self)
		{
			return Line_p(index, const_cast<Line*>(self));
		}

		// The crossing point as the script's Optional<Vec2>, built in the script's return slot.
		ScriptOptional Line_intersectsAt(const Line& other, const Line* self)
		{
			asIScriptContext* context = asGetActiveContext();
			asITypeInfo* type = context->GetEngine()->GetTypeInfoByDecl("Optional<Vec2>");
			const Line line = *self; // aligned copies of values that may lie in a script frame
			const Line otherLine = other;
			if (const Optional<Vec2> point = line.intersectsAt(otherLine))
			{
				return ScriptOptional{&*point, type};
			}
			return ScriptOptional{type};
		}
	}

// An engine member chosen by its signature, called on aligned copies of the object and its arguments
// (AlignedSignatureMethod): the entry of a row, with the parameters of asMETHODPR.
#define ZLV_LINE_MEMBER(member, parameters, R) AlignedSignatureMethod<R(Line::*) parameters, &Line::member>()

#define ZLV_LINE_SHAPE_ROW(Shape)                                                                                      \
	line.method("bool intersects(const " #Shape "& in) const",                                                      \
	       AlignedSignatureMethod<bool (Line::*)(const Shape&) const, &Line::intersects<Shape>>(), asCALL_CDECL_OBJLAST)

// A draw member called with aligned copies of its arguments (AlignedSignatureMethod).
#define ZLV_LINE_DRAW_ROW(declaration, member, ...)                                                                    \
	line.method(declaration, ZLV_LINE_MEMBER(member, (__VA_ARGS__) const, const Line&),     \
	       asCALL_CDECL_OBJLAST)

	void BindLine(asIScriptEngine* engine)
	{
		const ClassRows<Line> line{"Line"};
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
		    line.method("Line& set(double, double, double, double)", SetMethod<Line, double, double, double, double>(),
		           asCALL_CDECL_OBJLAST),
		    line.method("Line& set(Vec2, double, double)", SetMethod<Line, Vec2, double, double>(),
		           asCALL_CDECL_OBJLAST),
		    line.method("Line& set(double, double, Vec2)", SetMethod<Line, double, double, Vec2>(),
		           asCALL_CDECL_OBJLAST),
		    line.method("Line& set(Vec2, Vec2)", SetMethod<Line, Vec2, Vec2>(), asCALL_CDECL_OBJLAST),
		    line.method("Line& set(const Line& in)", SetMethod<Line, const Line&>(), asCALL_CDECL_OBJLAST),
		    line.method("Line movedBy(double, double) const", ZLV_LINE_MEMBER(movedBy, (double, double) const, Line),
		           asCALL_CDECL_OBJLAST),
		    line.method("Line movedBy(Vec2) const", ZLV_LINE_MEMBER(movedBy, (Vec2) const, Line),
		           asCALL_CDECL_OBJLAST),
		    line.method("Line& moveBy(double, double)", ZLV_LINE_MEMBER(moveBy, (double, double), Line&),
		           asCALL_CDECL_OBJLAST),
		    line.method("Line& moveBy(Vec2)", ZLV_LINE_MEMBER(moveBy, (Vec2), Line&), asCALL_CDECL_OBJLAST),
		    line.method("Line stretched(double) const", ZLV_LINE_MEMBER(stretched, (double) const, Line),
		           asCALL_CDECL_OBJLAST),
		    line.method("Line stretched(double, double) const", ZLV_LINE_MEMBER(stretched, (double, double) const, Line),
		           asCALL_CDECL_OBJLAST),
		    line.method("Vec2 vector() const", ZLV_LINE_MEMBER(vector, () const, Vec2), asCALL_CDECL_OBJLAST),
		    line.method("Vec2 normal() const", ZLV_LINE_MEMBER(normal, () const, Vec2), asCALL_CDECL_OBJLAST),
		    line.method("Line reversed() const", ZLV_LINE_MEMBER(reversed, () const, Line), asCALL_CDECL_OBJLAST),
		    line.method("Line& reverse()", ZLV_LINE_MEMBER(reverse, (), Line&), asCALL_CDECL_OBJLAST),

		    line.method("bool hasLength() const", ZLV_LINE_MEMBER(hasLength, () const, bool), asCALL_CDECL_OBJLAST),
		    line.method("double length() const", ZLV_LINE_MEMBER(length, () const, double), asCALL_CDECL_OBJLAST),
		    line.method("double lengthSq() const", ZLV_LINE_MEMBER(lengthSq, () const, double),
		           asCALL_CDECL_OBJLAST),
		    line.method<Vec2& (*)(size_t, Line*), &Line_p>("Vec2& p(size_t)"),
		    line.method<const Vec2& (*)(size_t, const Line*), &Line_pConst>("const Vec2& p(size_t) const"),
		    line.method("Vec2 point(size_t) const", ZLV_LINE_MEMBER(point, (size_t) const, Vec2),
		           asCALL_CDECL_OBJLAST),
		    line.method("Vec2 position(double) const", ZLV_LINE_MEMBER(position, (double) const, Vec2),
		           asCALL_CDECL_OBJLAST),
		    line.method("Vec2 center() const", ZLV_LINE_MEMBER(center, () const, Vec2), asCALL_CDECL_OBJLAST),
		    line.method("Vec2 closest(Vec2) const", ZLV_LINE_MEMBER(closest, (Vec2) const, Vec2),
		           asCALL_CDECL_OBJLAST),
		    line.method("RectF boundingRect() const", ZLV_LINE_MEMBER(boundingRect, () const, RectF),
		           asCALL_CDECL_OBJLAST),
		    line.method("Line extractLine(double, double) const",
		           ZLV_LINE_MEMBER(extractLine, (double, double) const, Line), asCALL_CDECL_OBJLAST),
		    line.method("Line lerp(const Line& in, double) const",
		           ZLV_LINE_MEMBER(lerp, (const Line&, double) const, Line), asCALL_CDECL_OBJLAST),
		    line.method("size_t hash() const", HashMethod<Line, double>(), asCALL_CDECL_OBJLAST),

		    ZLV_LINE_SHAPE_ROW(Point),
		    ZLV_LINE_SHAPE_ROW(Vec2),
		    ZLV_LINE_SHAPE_ROW(Line),
		    ZLV_LINE_SHAPE_ROW(Bezier2),
		    ZLV_LINE_SHAPE_ROW(Bezier3),
		    ZLV_LINE_SHAPE_ROW(Rect),
		    ZLV_LINE_SHAPE_ROW(RectF),
		    ZLV_LINE_SHAPE_ROW(Circle),
		    ZLV_LINE_SHAPE_ROW(Ellipse),
		    ZLV_LINE_SHAPE_ROW(Triangle),
		    ZLV_LINE_SHAPE_ROW(Quad),
		    ZLV_LINE_SHAPE_ROW(RoundRect),
		    ZLV_LINE_SHAPE_ROW(Polygon),
		    ZLV_LINE_SHAPE_ROW(LineString),
		    line.method<ScriptOptional (*)(const Line&, const Line*), &Line_intersectsAt>("Optional<Vec2> intersectsAt(const Line& in) const"),

		    ZLV_LINE_DRAW_ROW("const Line& draw(const ColorF& in = Palette::White) const",
		                      draw, const ColorF&),
		    ZLV_LINE_DRAW_ROW("const Line& draw(const ColorF& in, const ColorF& in) const",
		                      draw, const ColorF&, const ColorF&),
		    ZLV_LINE_DRAW_ROW("const Line& draw(double, const ColorF& in = Palette::White) const",
		                      draw, double, const ColorF&),
		    ZLV_LINE_DRAW_ROW("const Line& draw(double, const ColorF& in, const ColorF& in) const",
		                      draw, double, const ColorF&, const ColorF&),
		    ZLV_LINE_DRAW_ROW("const Line& draw(const LineStyle& in, double, const ColorF& in = Palette::White) const",
		                      draw, const LineStyle&, double, const ColorF&),
		    ZLV_LINE_DRAW_ROW("const Line& draw(const LineStyle& in, double, const ColorF& in, const ColorF& in) const",
		                      draw, const LineStyle&, double, const ColorF&, const ColorF&),
		    ZLV_LINE_DRAW_ROW("const Line& drawArrow(double width = 1.0, const Vec2& in headSize = Vec2(5.0, 5.0), const ColorF& in = "
		                      "Palette::White) const",
		                      drawArrow, double, const Vec2&, const ColorF&),
		    ZLV_LINE_DRAW_ROW("const Line& drawDoubleHeadedArrow(double width = 1.0, const Vec2& in headSize = Vec2(5.0, 5.0), const "
		                      "ColorF& in = Palette::White) const",
		                      drawDoubleHeadedArrow, double, const Vec2&, const ColorF&),
		};
		Apply(engine, rows);
	}

#undef ZLV_LINE_SHAPE_ROW
#undef ZLV_LINE_MEMBER
#undef ZLV_LINE_DRAW_ROW
}
