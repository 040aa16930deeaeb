#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptArrayConversion.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Bezier2.hpp"
#include "zlv/Bezier3.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Ellipse.hpp"
#include "zlv/Line.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Spline2D.hpp"
#include "zlv/Triangle.hpp"

// LineString: an ordered list of points. The script value is the engine line string itself (a vector of Vec2);
// element access checks its index and the ends check that there is a point, so a script never reads past the
// storage.
namespace zlv::ScriptBinding
{
	namespace
	{
		static_assert(sizeof(LineString) == 24);

		// The largest count of 16-byte points (2^60 - 1), the one scripts are told and reserve keeps to.
		constexpr size_t MaxPoints = 1152921504606846975;

		void LineString_Construct(const uint32 count, void* memory)
		{
			new (memory) LineString(count, Vec2{0, 0});
		}

		void LineString_Construct(const uint32 count, const Vec2& value, void* memory)
		{
			new (memory) LineString(count, value);
		}

		void LineString_Construct(const AngelScript::CScriptArray& points, void* memory)
		{
			new (memory) LineString(FromScriptArray<Vec2>(points));
		}

		void LineString_ListConstruct(const void* list, void* memory)
		{
			new (memory) LineString(RepeatListElements<Vec2>(list));
		}

		Array<Vec2> WidenedPoints(const AngelScript::CScriptArray& points)
		{
			const Array<Point> integers = FromScriptArray<Point>(points);
			Array<Vec2> result(integers.size());
			for (size_t i = 0; i < integers.size(); ++i)
			{
				result[i] = Vec2{static_cast<double>(integers[i].x), static_cast<double>(integers[i].y)};
			}
			return result;
		}

		void LineString_assign(const LineString& other, LineString* self)
		{
			*self = other;
		}

		void LineString_assignPoints(const AngelScript::CScriptArray& points, LineString* self)
		{
			*self = LineString(WidenedPoints(points));
		}

		void LineString_assignVec2s(const AngelScript::CScriptArray& points, LineString* self)
		{
			*self = LineString(FromScriptArray<Vec2>(points));
		}

		LineString& LineString_opAssignPoints(const AngelScript::CScriptArray& points, LineString* self)
		{
			LineString_assignPoints(points, self);
			return *self;
		}

		LineString& LineString_opAssignVec2s(const AngelScript::CScriptArray& points, LineString* self)
		{
			LineString_assignVec2s(points, self);
			return *self;
		}

		// at and opIndex: the point, or std::out_of_range with the standard vector's text.
		Vec2& LineString_at(const size_t index, LineString* self)
		{
			if (index >= self->size())
			{
				throw std::out_of_range("invalid vector subscript");
			}
			return (*self)[index];
		}

		void RequirePoint(const LineString* self, const char* text)
		{
			if (self->empty())
			{
				throw std::out_of_range(text);
			}
		}

		void LineString_push_front(const Vec2& value, LineString* self)
		{
			// Copied first: the value may be one of this line string's own points.
			const Vec2 copy = value;
			self->insert(self->begin(), copy);
		}

		void LineString_pop_front(LineString* self)
		{
			RequirePoint(self, "LineString::pop_front() line is empty");
			self->erase(self->begin());
		}

		void LineString_pop_front_N(const size_t n, LineString* self)
		{
			self->erase(self->begin(), self->begin() + static_cast<std::ptrdiff_t>(std::min(n, self->size())));
		}

		void LineString_pop_back(LineString* self)
		{
			RequirePoint(self, "LineString::pop_back() line is empty");
			self->pop_back();
		}

		void LineString_pop_back_N(const size_t n, LineString* self)
		{
			self->resize(self->size() - std::min(n, self->size()));
		}

		LineString& LineString_opShl(const Vec2& value, LineString* self)
		{
			self->push_back(value);
			return *self;
		}

		Vec2& LineString_front(LineString* self)
		{
			RequirePoint(self, "LineString::front() line is empty");
			return self->front();
		}

		Vec2& LineString_back(LineString* self)
		{
			RequirePoint(self, "LineString::back() line is empty");
			return self->back();
		}

		bool LineString_opImplConv(const LineString* self)
		{
			return not self->empty();
		}

		size_t LineString_size(const LineString* self)
		{
			return self->size();
		}

		size_t LineString_max_size(const LineString*)
		{
			return MaxPoints;
		}

		void LineString_reserve(const size_t n, LineString* self)
		{
			if (n > MaxPoints)
			{
				throw std::length_error("vector too long");
			}
			self->reserve(n);
		}

		size_t LineString_capacity(const LineString* self)
		{
			return self->capacity();
		}

		void LineString_shrink_to_fit(LineString* self)
		{
			if (self->capacity() != self->size())
			{
				LineString exact(self->begin(), self->end());
				self->swap(exact);
			}
		}

		void LineString_clear(LineString* self)
		{
			self->clear();
		}

		void LineString_release(LineString* self)
		{
			LineString{}.swap(*self);
		}

		void LineString_resize(const size_t n, LineString* self)
		{
			self->resize(n, Vec2{0, 0});
		}

		size_t LineString_num_lines(const CloseRing closeRing, const LineString* self)
		{
			const size_t n = self->size();
			return (n < 2) ? 0 : (n - 1 + ((closeRing == CloseRing::Yes) ? 1 : 0));
		}

		void LineString_swap(LineString& other, LineString* self)
		{
			self->swap(other);
		}
	}

#define ZLV_LINESTRING_INTERSECTS_ROW(Shape)                                                                           \
	Method("LineString", "bool intersects(const " #Shape "& in) const",                                                 \
	       asMETHODPR(LineString, intersects<Shape>, (const Shape&) const, bool), asCALL_THISCALL)

	void BindLineString(asIScriptEngine* engine)
	{
		constexpr const char* Type = "LineString";
		using AngelScript::CScriptArray;
		const Row rows[] = {
		    Behaviour(Type, asBEHAVE_CONSTRUCT, "void f()", DefaultConstructor<LineString>(), asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_CONSTRUCT, "void f(const LineString& in)", CopyConstructor<LineString>(),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_CONSTRUCT, "void f(uint32) explicit",
		              asFUNCTIONPR(LineString_Construct, (uint32, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_CONSTRUCT, "void f(uint32, const Vec2& in)",
		              asFUNCTIONPR(LineString_Construct, (uint32, const Vec2&, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_LIST_CONSTRUCT, "void f(const Vec2& in) {repeat Vec2}",
		              asFUNCTIONPR(LineString_ListConstruct, (const void*, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_CONSTRUCT, "void f(const Array<Vec2>& in)",
		              asFUNCTIONPR(LineString_Construct, (const CScriptArray&, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_DESTRUCT, "void f()", Destructor<LineString>(), asCALL_CDECL_OBJLAST),

		    // Assignment.
		    Method(Type, "LineString& opAssign(const LineString& in)",
		           asMETHODPR(LineString, operator=, (const LineString&), LineString&), asCALL_THISCALL),
		    Method(Type, "LineString& opAssign(const Array<Point>& in)",
		           asFUNCTIONPR(LineString_opAssignPoints, (const CScriptArray&, LineString*), LineString&),
		           asCALL_CDECL_OBJLAST),
		    Method(Type, "LineString& opAssign(const Array<Vec2>& in)",
		           asFUNCTIONPR(LineString_opAssignVec2s, (const CScriptArray&, LineString*), LineString&),
		           asCALL_CDECL_OBJLAST),
		    Method(Type, "void assign(const LineString& in)",
		           asFUNCTIONPR(LineString_assign, (const LineString&, LineString*), void), asCALL_CDECL_OBJLAST),
		    Method(Type, "void assign(const Array<Point>& in)",
		           asFUNCTIONPR(LineString_assignPoints, (const CScriptArray&, LineString*), void), asCALL_CDECL_OBJLAST),
		    Method(Type, "void assign(const Array<Vec2>& in)",
		           asFUNCTIONPR(LineString_assignVec2s, (const CScriptArray&, LineString*), void), asCALL_CDECL_OBJLAST),

		    // Element access and the two ends. An index past the end, or an end of no points, is a script exception.
		    Method(Type, "Vec2& at(size_t index)", asFUNCTIONPR(LineString_at, (size_t, LineString*), Vec2&),
		           asCALL_CDECL_OBJLAST),
		    Method(Type, "const Vec2& at(size_t index) const", asFUNCTIONPR(LineString_at, (size_t, LineString*), Vec2&),
		           asCALL_CDECL_OBJLAST),
		    Method(Type, "Vec2& opIndex(size_t index)", asFUNCTIONPR(LineString_at, (size_t, LineString*), Vec2&),
		           asCALL_CDECL_OBJLAST),
		    Method(Type, "const Vec2& opIndex(size_t index) const", asFUNCTIONPR(LineString_at, (size_t, LineString*), Vec2&),
		           asCALL_CDECL_OBJLAST),
		    Method(Type, "void push_front(const Vec2& in)", asFUNCTIONPR(LineString_push_front, (const Vec2&, LineString*), void),
		           asCALL_CDECL_OBJLAST),
		    Method(Type, "void push_back(const Vec2& in)", asMETHODPR(LineString, push_back, (const Vec2&), void),
		           asCALL_THISCALL),
		    Method(Type, "void pop_front()", asFUNCTIONPR(LineString_pop_front, (LineString*), void), asCALL_CDECL_OBJLAST),
		    Method(Type, "void pop_front_N(size_t)", asFUNCTIONPR(LineString_pop_front_N, (size_t, LineString*), void),
		           asCALL_CDECL_OBJLAST),
		    Method(Type, "void pop_back()", asFUNCTIONPR(LineString_pop_back, (LineString*), void), asCALL_CDECL_OBJLAST),
		    Method(Type, "void pop_back_N(size_t)", asFUNCTIONPR(LineString_pop_back_N, (size_t, LineString*), void),
		           asCALL_CDECL_OBJLAST),
		    Method(Type, "LineString& opShl(const Vec2& in)",
		           asFUNCTIONPR(LineString_opShl, (const Vec2&, LineString*), LineString&), asCALL_CDECL_OBJLAST),
		    Method(Type, "Vec2& front()", asFUNCTIONPR(LineString_front, (LineString*), Vec2&), asCALL_CDECL_OBJLAST),
		    Method(Type, "const Vec2& front() const", asFUNCTIONPR(LineString_front, (LineString*), Vec2&),
		           asCALL_CDECL_OBJLAST),
		    Method(Type, "Vec2& back()", asFUNCTIONPR(LineString_back, (LineString*), Vec2&), asCALL_CDECL_OBJLAST),
		    Method(Type, "const Vec2& back() const", asFUNCTIONPR(LineString_back, (LineString*), Vec2&), asCALL_CDECL_OBJLAST),

		    // Size and storage.
		    Method(Type, "bool empty() const", asMETHODPR(LineString, isEmpty, () const, bool), asCALL_THISCALL),
		    Method(Type, "bool isEmpty() const", asMETHODPR(LineString, isEmpty, () const, bool), asCALL_THISCALL),
		    Method(Type, "bool opImplConv() const", asFUNCTIONPR(LineString_opImplConv, (const LineString*), bool),
		           asCALL_CDECL_OBJLAST),
		    Method(Type, "size_t size() const", asFUNCTIONPR(LineString_size, (const LineString*), size_t), asCALL_CDECL_OBJLAST),
		    Method(Type, "size_t max_size() const", asFUNCTIONPR(LineString_max_size, (const LineString*), size_t),
		           asCALL_CDECL_OBJLAST),
		    Method(Type, "void reserve(size_t)", asFUNCTIONPR(LineString_reserve, (size_t, LineString*), void),
		           asCALL_CDECL_OBJLAST),
		    Method(Type, "size_t capacity() const", asFUNCTIONPR(LineString_capacity, (const LineString*), size_t),
		           asCALL_CDECL_OBJLAST),
		    Method(Type, "void shrink_to_fit()", asFUNCTIONPR(LineString_shrink_to_fit, (LineString*), void),
		           asCALL_CDECL_OBJLAST),
		    Method(Type, "void clear()", asFUNCTIONPR(LineString_clear, (LineString*), void), asCALL_CDECL_OBJLAST),
		    Method(Type, "void release()", asFUNCTIONPR(LineString_release, (LineString*), void), asCALL_CDECL_OBJLAST),
		    Method(Type, "void resize(size_t)", asFUNCTIONPR(LineString_resize, (size_t, LineString*), void),
		           asCALL_CDECL_OBJLAST),
		    Method(Type, "LineString& fill(const Vec2& in)", asMETHODPR(LineString, fill, (const Vec2&), LineString&),
		           asCALL_THISCALL),

		    // Points, segments and normals.
		    Method(Type, "size_t num_points() const", asFUNCTIONPR(LineString_size, (const LineString*), size_t),
		           asCALL_CDECL_OBJLAST),
		    Method(Type, "size_t num_lines(bool closeRing = CloseRing::No) const",
		           asFUNCTIONPR(LineString_num_lines, (CloseRing, const LineString*), size_t), asCALL_CDECL_OBJLAST),
		    Method(Type, "Line line(size_t index, bool closeRing = CloseRing::No) const",
		           asMETHODPR(LineString, line, (size_t, CloseRing) const, Line), asCALL_THISCALL),
		    Method(Type, "Vec2 normalAtPoint(size_t index, bool closeRing = CloseRing::No) const",
		           asMETHODPR(LineString, normalAtPoint, (size_t, CloseRing) const, Vec2), asCALL_THISCALL),
		    Method(Type, "Vec2 normalAtLine(size_t index, bool closeRing = CloseRing::No) const",
		           asMETHODPR(LineString, normalAtLine, (size_t, CloseRing) const, Vec2), asCALL_THISCALL),

		    // Moves and scaling.
		    Method(Type, "LineString movedBy(double, double) const",
		           asMETHODPR(LineString, movedBy, (double, double) const, LineString), asCALL_THISCALL),
		    Method(Type, "LineString movedBy(Vec2) const", asMETHODPR(LineString, movedBy, (Vec2) const, LineString),
		           asCALL_THISCALL),
		    Method(Type, "LineString& moveBy(double, double)", asMETHODPR(LineString, moveBy, (double, double), LineString&),
		           asCALL_THISCALL),
		    Method(Type, "LineString& moveBy(Vec2)", asMETHODPR(LineString, moveBy, (Vec2), LineString&), asCALL_THISCALL),
		    Method(Type, "LineString scaled(double) const", asMETHODPR(LineString, scaled, (double) const, LineString),
		           asCALL_THISCALL),
		    Method(Type, "LineString scaled(double, double) const",
		           asMETHODPR(LineString, scaled, (double, double) const, LineString), asCALL_THISCALL),
		    Method(Type, "LineString scaled(Vec2) const", asMETHODPR(LineString, scaled, (Vec2) const, LineString),
		           asCALL_THISCALL),
		    Method(Type, "LineString& scale(double)", asMETHODPR(LineString, scale, (double), LineString&), asCALL_THISCALL),
		    Method(Type, "LineString& scale(double, double)", asMETHODPR(LineString, scale, (double, double), LineString&),
		           asCALL_THISCALL),
		    Method(Type, "LineString& scale(Vec2)", asMETHODPR(LineString, scale, (Vec2), LineString&), asCALL_THISCALL),
		    Method(Type, "LineString scaledAt(Vec2, double) const",
		           asMETHODPR(LineString, scaledAt, (Vec2, double) const, LineString), asCALL_THISCALL),
		    Method(Type, "LineString scaledAt(Vec2, double, double) const",
		           asMETHODPR(LineString, scaledAt, (Vec2, double, double) const, LineString), asCALL_THISCALL),
		    Method(Type, "LineString scaledAt(Vec2, Vec2) const",
		           asMETHODPR(LineString, scaledAt, (Vec2, Vec2) const, LineString), asCALL_THISCALL),
		    Method(Type, "LineString& scaleAt(Vec2, double)", asMETHODPR(LineString, scaleAt, (Vec2, double), LineString&),
		           asCALL_THISCALL),
		    Method(Type, "LineString& scaleAt(Vec2, double, double)",
		           asMETHODPR(LineString, scaleAt, (Vec2, double, double), LineString&), asCALL_THISCALL),
		    Method(Type, "LineString& scaleAt(Vec2, Vec2)", asMETHODPR(LineString, scaleAt, (Vec2, Vec2), LineString&),
		           asCALL_THISCALL),

		    // Derived geometry.
		    Method(Type, "RectF computeBoundingRect() const", asMETHODPR(LineString, computeBoundingRect, () const, RectF),
		           asCALL_THISCALL),
		    Method(Type, "LineString simplified(double maxDistance = 2.0, bool closeRing = CloseRing::No) const",
		           asMETHODPR(LineString, simplified, (double, CloseRing) const, LineString), asCALL_THISCALL),
		    Method(Type, "LineString densified(double maxDistance = 2.0, bool closeRing = CloseRing::No) const",
		           asMETHODPR(LineString, densified, (double, CloseRing) const, LineString), asCALL_THISCALL),
		    Method(Type, "LineString catmullRom(int32 interpolation = 24) const",
		           asMETHODPR(LineString, catmullRom, (int32) const, LineString), asCALL_THISCALL),
		    Method(Type, "LineString catmullRom(bool closeRing, int32 interpolation = 24) const",
		           asMETHODPR(LineString, catmullRom, (CloseRing, int32) const, LineString), asCALL_THISCALL),
		    Method(Type, "double calculateLength(bool closeRing = CloseRing::No) const",
		           asMETHODPR(LineString, calculateLength, (CloseRing) const, double), asCALL_THISCALL),
		    Method(Type, "Vec2 calculatePointFromOrigin(double, bool closeRing = CloseRing::No) const",
		           asMETHODPR(LineString, calculatePointFromOrigin, (double, CloseRing) const, Vec2), asCALL_THISCALL),
		    Method(Type, "LineString extractLineString(double, double, bool closeRing = CloseRing::No) const",
		           asMETHODPR(LineString, extractLineString, (double, double, CloseRing) const, LineString), asCALL_THISCALL),
		    Method(Type, "Polygon calculateBuffer(double distance, int32 quality = 24) const",
		           asMETHODPR(LineString, calculateBuffer, (double, int32) const, Polygon), asCALL_THISCALL),
		    Method(Type, "Polygon calculateBufferClosed(double distance, int32 quality = 24) const",
		           asMETHODPR(LineString, calculateBufferClosed, (double, int32) const, Polygon), asCALL_THISCALL),
		    Method(Type, "Polygon calculateRoundBuffer(double distance, int32 quality = 24) const",
		           asMETHODPR(LineString, calculateRoundBuffer, (double, int32) const, Polygon), asCALL_THISCALL),
		    Method(Type, "Polygon calculateRoundBufferClosed(double distance, int32 quality = 24) const",
		           asMETHODPR(LineString, calculateRoundBufferClosed, (double, int32) const, Polygon), asCALL_THISCALL),
		    Method(Type, "Spline2D asSpline(bool closeRing = CloseRing::No) const",
		           asMETHODPR(LineString, asSpline, (CloseRing) const, Spline2D), asCALL_THISCALL),

		    ZLV_LINESTRING_INTERSECTS_ROW(Point),
		    ZLV_LINESTRING_INTERSECTS_ROW(Vec2),
		    ZLV_LINESTRING_INTERSECTS_ROW(Line),
		    ZLV_LINESTRING_INTERSECTS_ROW(Bezier2),
		    ZLV_LINESTRING_INTERSECTS_ROW(Bezier3),
		    ZLV_LINESTRING_INTERSECTS_ROW(Rect),
		    ZLV_LINESTRING_INTERSECTS_ROW(RectF),
		    ZLV_LINESTRING_INTERSECTS_ROW(Circle),
		    ZLV_LINESTRING_INTERSECTS_ROW(Ellipse),
		    ZLV_LINESTRING_INTERSECTS_ROW(Triangle),
		    ZLV_LINESTRING_INTERSECTS_ROW(Quad),
		    ZLV_LINESTRING_INTERSECTS_ROW(RoundRect),
		    ZLV_LINESTRING_INTERSECTS_ROW(Polygon),
		    ZLV_LINESTRING_INTERSECTS_ROW(LineString),

		    Method(Type, "const LineString& draw(const ColorF& in = Palette::White) const",
		           asMETHODPR(LineString, draw, (const ColorF&) const, const LineString&), asCALL_THISCALL),
		    Method(Type, "const LineString& draw(double, const ColorF& in = Palette::White) const",
		           asMETHODPR(LineString, draw, (double, const ColorF&) const, const LineString&), asCALL_THISCALL),
		    Method(Type, "const LineString& draw(const LineStyle& in, double, const ColorF& in = Palette::White) const",
		           asMETHODPR(LineString, draw, (const LineStyle&, double, const ColorF&) const, const LineString&),
		           asCALL_THISCALL),
		    Method(Type, "const LineString& drawClosed(const ColorF& in = Palette::White) const",
		           asMETHODPR(LineString, drawClosed, (const ColorF&) const, const LineString&), asCALL_THISCALL),
		    Method(Type, "const LineString& drawClosed(double, const ColorF& in = Palette::White) const",
		           asMETHODPR(LineString, drawClosed, (double, const ColorF&) const, const LineString&), asCALL_THISCALL),
		    Method(Type, "const LineString& drawClosed(const LineStyle& in, double, const ColorF& in = Palette::White) const",
		           asMETHODPR(LineString, drawClosed, (const LineStyle&, double, const ColorF&) const, const LineString&),
		           asCALL_THISCALL),

		    Method(Type, "void swap(LineString& inout)", asFUNCTIONPR(LineString_swap, (LineString&, LineString*), void),
		           asCALL_CDECL_OBJLAST),
		};
		Apply(engine, rows);
	}

#undef ZLV_LINESTRING_INTERSECTS_ROW
}
