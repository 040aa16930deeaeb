/*
 * Registers the script type LineString, whose script object is the engine object itself.
 * Constructors build it in memory supplied by the script engine, and the functions bound as
 * methods take the object as their last parameter. Script arrays are first converted to engine
 * arrays and then become a line string, whether in a constructor or an assignment. Access to a
 * point checks the index or the emptiness first and throws a standard exception before the storage
 * is touched. References handed out by element access point into that storage, so an operation
 * that reallocates or shifts the points makes them stale.
 */
#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ShapeRows.hpp"
#include "script/bindings/ScriptArrayConversion.hpp"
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
		// Script variables hold the engine object directly, so its size is part of the binding; a
		// change of layout that alters the size stops the build here.
		static_assert(sizeof(LineString) == 24);

		// The largest count of 16-byte points (2^60 - 1), the one scripts are told and reserve keeps to.
		constexpr size_t MaxPoints = 1152921504606846975;

		// The memory is raw storage for one LineString, so placement new creates the object there
		// without allocating the object itself. The destructor row is its counterpart and frees
		// the points. A count of 0 gives an empty line string.
		void LineString_Construct(const uint32 count, void* memory)
		{
			new (memory) LineString(count, Vec2{0, 0});
		}

		// The constructor functions share one name, so their rows must write out the pointer type
		// to choose between them.
		void LineString_Construct(const uint32 count, const Vec2& value, void* memory)
		{
			new (memory) LineString(count, value);
		}

		// The script array is only read; the line string gets its own points, and later changes to
		// either side do not affect the other.
		void LineString_Construct(const AngelScript::CScriptArray& points, void* memory)
		{
			new (memory) LineString(FromScriptArray<Vec2>(points));
		}

		// Receives the buffer the script engine builds for an initialiser such as {Vec2(0, 0),
		// Vec2(10, 0)}. The pattern {repeat Vec2} in the row describes that buffer, so the pattern
		// and the element type read here must change together.
		void LineString_ListConstruct(const void* list, void* memory)
		{
			new (memory) LineString(RepeatListElements<Vec2>(list));
		}

		// Turns a script array of integer points into the double points a line string stores.
		// CScriptArray does not show its element type in C++, so the Array<Point> in the script
		// declaration is what makes reading Point elements correct.
		Array<Vec2> WidenedPoints(const AngelScript::CScriptArray& points)
		{
			const Array<Point> integers = FromScriptArray<Point>(points);
			// Sized up front because the loop writes by index. An empty input gives an empty
			// result.
			Array<Vec2> result(integers.size());
			for (size_t i = 0; i < integers.size(); ++i)
			{
				// The casts are required: inside braces, C++ rejects an implicit conversion from
				// an integer variable to double as narrowing. A point (3, -4) becomes (3.0, -4.0).
				result[i] = Vec2{static_cast<double>(integers[i].x), static_cast<double>(integers[i].y)};
			}
			return result;
		}

		void LineString_assign(const LineString& other, LineString* self)
		{
			*self = other;
		}

		// The new line string is complete before the assignment starts, so if the conversion
		// throws, the old points are still in place.
		void LineString_assignPoints(const AngelScript::CScriptArray& points, LineString* self)
		{
			*self = LineString(WidenedPoints(points));
		}

		// Same order as for integer points, but the elements are already Vec2 and need no
		// widening.
		void LineString_assignVec2s(const AngelScript::CScriptArray& points, LineString* self)
		{
			*self = LineString(FromScriptArray<Vec2>(points));
		}

		// The operator form of assign: it returns the object so that assignments can be chained in
		// a script.
		LineString& LineString_opAssignPoints(const AngelScript::CScriptArray& points, LineString* self)
		{
			LineString_assignPoints(points, self);
			return *self;
		}

		// Differs from the integer form only in the element type, which the script compiler uses
		// to choose between the two opAssign rows.
		LineString& LineString_opAssignVec2s(const AngelScript::CScriptArray& points, LineString* self)
		{
			LineString_assignVec2s(points, self);
			return *self;
		}

		// at and opIndex: the point, or std::out_of_range with the standard vector's text.
		Vec2& LineString_at(const size_t index, LineString* self)
		{
			// With three points, 0 to 2 pass and 3 throws. On an empty line string no index
			// passes. A negative script value converted to size_t is huge and fails as well.
			if (index >= self->size())
			{
				throw std::out_of_range("invalid vector subscript");
			}
			// The reference stays valid only until the storage is reallocated or the point is
			// moved or removed, for example by push_front or a growing push_back.
			return (*self)[index];
		}

		// Must run before front, back or a single pop, because on an empty vector these are
		// undefined behaviour in C++ and would not report anything by themselves. The text names
		// the calling method, so the error tells a script author which call failed.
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
			// Inserting at the front shifts each existing point up by one place, so the cost grows
			// with the length of the line.
			self->insert(self->begin(), copy);
		}

		void LineString_pop_front(LineString* self)
		{
			RequirePoint(self, "LineString::pop_front() line is empty");
			// The remaining points move down by one place, so emptying a long line this way takes
			// quadratic time; pop_front_N shifts them just once.
			self->erase(self->begin());
		}

		void LineString_pop_front_N(const size_t n, LineString* self)
		{
			// Asking for too many is not an error here, unlike in pop_front: n = 5 on three points
			// removes all three. The minimum is taken before the cast, so a huge n cannot turn
			// into a negative offset.
			self->erase(self->begin(), self->begin() + static_cast<std::ptrdiff_t>(std::min(n, self->size())));
		}

		void LineString_pop_back(LineString* self)
		{
			// The check comes first because pop_back on an empty vector is undefined.
			RequirePoint(self, "LineString::pop_back() line is empty");
			self->pop_back();
		}

		void LineString_pop_back_N(const size_t n, LineString* self)
		{
			// The minimum keeps the unsigned subtraction from wrapping: with three points and n =
			// 5 it computes 3 - 3 = 0, whereas 3 - 5 would ask for an enormous size.
			self->resize(self->size() - std::min(n, self->size()));
		}

		LineString& LineString_opShl(const Vec2& value, LineString* self)
		{
			self->push_back(value);
			// Returning the object lets a script append several points in one expression, as in
			// line << a << b.
			return *self;
		}

		Vec2& LineString_front(LineString* self)
		{
			// As with at, the result refers into the storage, and a script can change the first
			// point through it.
			RequirePoint(self, "LineString::front() line is empty");
			return self->front();
		}

		Vec2& LineString_back(LineString* self)
		{
			// The last point has index size() - 1, which would wrap around for an empty line, so
			// emptiness is ruled out first.
			RequirePoint(self, "LineString::back() line is empty");
			return self->back();
		}

		bool LineString_opImplConv(const LineString* self)
		{
			// In a condition, a line string counts as true as soon as it has one point, even
			// though one point forms no segment yet.
			return not self->empty();
		}

		size_t LineString_size(const LineString* self)
		{
			// Bound twice, as size and as num_points, so both names give the same count.
			return self->size();
		}

		size_t LineString_max_size(const LineString*)
		{
			// At 16 bytes each this many points take 2^64 - 16 bytes; one more would wrap a 64-bit
			// byte count to 0. It is a fixed limit and does not depend on the object, so the
			// parameter has no name.
			return MaxPoints;
		}

		void LineString_reserve(const size_t n, LineString* self)
		{
			// Tested here so that the limit and the message match what max_size tells scripts. A
			// count equal to the limit passes on to the vector, which can still fail for lack of
			// memory.
			if (n > MaxPoints)
			{
				throw std::length_error("vector too long");
			}
			// Changes the capacity only, never the number of points; a value not above the current
			// capacity has no effect.
			self->reserve(n);
		}

		size_t LineString_capacity(const LineString* self)
		{
			return self->capacity();
		}

		void LineString_shrink_to_fit(LineString* self)
		{
			// When nothing is spare, the storage is left alone, and references to its points stay
			// valid.
			if (self->capacity() != self->size())
			{
				// The vector's own shrink_to_fit is only a request, so the points are copied into
				// a new line string built from the range and the storages are exchanged. The old,
				// larger block now belongs to the local object and is freed at the end of this
				// scope. If the copy throws, the line string is unchanged.
				LineString exact(self->begin(), self->end());
				self->swap(exact);
			}
		}

		void LineString_clear(LineString* self)
		{
			// Removes the points but keeps the capacity, which suits a line that is refilled
			// often; release gives the memory back.
			self->clear();
		}

		void LineString_release(LineString* self)
		{
			// The temporary takes over the points and their storage and frees them when it is
			// destroyed at the end of this statement, leaving an empty line string.
			LineString{}.swap(*self);
		}

		void LineString_resize(const size_t n, LineString* self)
		{
			// Growing appends points at (0, 0): two points resized to 4 keep their values and gain
			// two zero points. Shrinking drops points from the end.
			self->resize(n, Vec2{0, 0});
		}

		size_t LineString_num_lines(const CloseRing closeRing, const LineString* self)
		{
			const size_t n = self->size();
			// The test for fewer than two points also protects n - 1, which would wrap around for
			// n = 0. Four points give 3 segments when open and 4 when closed, the extra one
			// joining the last point to the first. Two points count as 2 when closed, there and
			// back.
			return (n < 2) ? 0 : (n - 1 + ((closeRing == CloseRing::Yes) ? 1 : 0));
		}

		void LineString_swap(LineString& other, LineString* self)
		{
			// Exchanges the storages without copying points. The script parameter is inout because
			// both line strings change.
			self->swap(other);
		}
	}

	void BindLineString(asIScriptEngine* engine)
	{
		const ClassRows<LineString> lineString{"LineString"};
		using AngelScript::CScriptArray;
		// The storage the line string inherits its vector members from.
		using Points = Array<Vec2>;
		// Accessors such as at and front have two rows on one C++ function, so the const in the
		// script declaration is what keeps a const line string from being modified. The
		// constructor from a single count is explicit, so a script number never turns into a line
		// string by itself. The closeRing parameters are bool in the script text and CloseRing in
		// C++, so the two must remain interchangeable when passed. The push_back row names the
		// vector base and the const reference form to select one overload.
		const Row rows[] = {
		    lineString.constructor<>("void f()"),
		    lineString.copyConstructor("void f(const LineString& in)"),
		    lineString.behaviour<void (*)(uint32, void*), &LineString_Construct>(asBEHAVE_CONSTRUCT, "void f(uint32) explicit"),
		    lineString.behaviour<void (*)(uint32, const Vec2&, void*), &LineString_Construct>(asBEHAVE_CONSTRUCT, "void f(uint32, const Vec2& in)"),
		    lineString.behaviour<&LineString_ListConstruct>(asBEHAVE_LIST_CONSTRUCT, "void f(const Vec2& in) {repeat Vec2}"),
		    lineString.behaviour<void (*)(const CScriptArray&, void*), &LineString_Construct>(asBEHAVE_CONSTRUCT, "void f(const Array<Vec2>& in)"),
		    lineString.destructor("void f()"),

		    // Assignment.
		    lineString.method<LineString& (LineString::*)(const LineString&), &LineString::operator=>("LineString& opAssign(const LineString& in)"),
		    lineString.method<&LineString_opAssignPoints>("LineString& opAssign(const Array<Point>& in)"),
		    lineString.method<&LineString_opAssignVec2s>("LineString& opAssign(const Array<Vec2>& in)"),
		    lineString.method<&LineString_assign>("void assign(const LineString& in)"),
		    lineString.method<void (*)(const CScriptArray&, LineString*), &LineString_assignPoints>("void assign(const Array<Point>& in)"),
		    lineString.method<void (*)(const CScriptArray&, LineString*), &LineString_assignVec2s>("void assign(const Array<Vec2>& in)"),

		    // Element access and the two ends. An index past the end, or an end of no points, is a script exception.
		    lineString.method<&LineString_at>("Vec2& at(size_t index)"),
		    lineString.method<&LineString_at>("const Vec2& at(size_t index) const"),
		    lineString.method<&LineString_at>("Vec2& opIndex(size_t index)"),
		    lineString.method<&LineString_at>("const Vec2& opIndex(size_t index) const"),
		    lineString.method<&LineString_push_front>("void push_front(const Vec2& in)"),
		    lineString.method<void (Points::base_type::*)(const Vec2&), &Points::base_type::push_back>("void push_back(const Vec2& in)"),
		    lineString.method<&LineString_pop_front>("void pop_front()"),
		    lineString.method<&LineString_pop_front_N>("void pop_front_N(size_t)"),
		    lineString.method<&LineString_pop_back>("void pop_back()"),
		    lineString.method<&LineString_pop_back_N>("void pop_back_N(size_t)"),
		    lineString.method<&LineString_opShl>("LineString& opShl(const Vec2& in)"),
		    lineString.method<&LineString_front>("Vec2& front()"),
		    lineString.method<&LineString_front>("const Vec2& front() const"),
		    lineString.method<&LineString_back>("Vec2& back()"),
		    lineString.method<&LineString_back>("const Vec2& back() const"),

		    // Size and storage.
		    lineString.method<bool (Points::*)() const, &Points::isEmpty>("bool empty() const"),
		    lineString.method<bool (Points::*)() const, &Points::isEmpty>("bool isEmpty() const"),
		    lineString.method<&LineString_opImplConv>("bool opImplConv() const"),
		    lineString.method<&LineString_size>("size_t size() const"),
		    lineString.method<&LineString_max_size>("size_t max_size() const"),
		    lineString.method<&LineString_reserve>("void reserve(size_t)"),
		    lineString.method<&LineString_capacity>("size_t capacity() const"),
		    lineString.method<&LineString_shrink_to_fit>("void shrink_to_fit()"),
		    lineString.method<&LineString_clear>("void clear()"),
		    lineString.method<&LineString_release>("void release()"),
		    lineString.method<&LineString_resize>("void resize(size_t)"),
		    lineString.method<LineString& (LineString::*)(const Vec2&), &LineString::fill>("LineString& fill(const Vec2& in)"),

		    // Points, segments and normals.
		    lineString.method<&LineString_size>("size_t num_points() const"),
		    lineString.method<&LineString_num_lines>("size_t num_lines(bool closeRing = CloseRing::No) const"),
		    lineString.method<Line (LineString::*)(size_t, CloseRing) const, &LineString::line>("Line line(size_t index, bool closeRing = CloseRing::No) const"),
		    lineString.method<Vec2 (LineString::*)(size_t, CloseRing) const, &LineString::normalAtPoint>("Vec2 normalAtPoint(size_t index, bool closeRing = CloseRing::No) const"),
		    lineString.method<Vec2 (LineString::*)(size_t, CloseRing) const, &LineString::normalAtLine>("Vec2 normalAtLine(size_t index, bool closeRing = CloseRing::No) const"),

		    // Moves and scaling.
		    lineString.method<LineString (LineString::*)(double, double) const, &LineString::movedBy>("LineString movedBy(double, double) const"),
		    lineString.method<LineString (LineString::*)(Vec2) const, &LineString::movedBy>("LineString movedBy(Vec2) const"),
		    lineString.method<LineString& (LineString::*)(double, double), &LineString::moveBy>("LineString& moveBy(double, double)"),
		    lineString.method<LineString& (LineString::*)(Vec2), &LineString::moveBy>("LineString& moveBy(Vec2)"),
		    lineString.method<LineString (LineString::*)(double) const, &LineString::scaled>("LineString scaled(double) const"),
		    lineString.method<LineString (LineString::*)(double, double) const, &LineString::scaled>("LineString scaled(double, double) const"),
		    lineString.method<LineString (LineString::*)(Vec2) const, &LineString::scaled>("LineString scaled(Vec2) const"),
		    lineString.method<LineString& (LineString::*)(double), &LineString::scale>("LineString& scale(double)"),
		    lineString.method<LineString& (LineString::*)(double, double), &LineString::scale>("LineString& scale(double, double)"),
		    lineString.method<LineString& (LineString::*)(Vec2), &LineString::scale>("LineString& scale(Vec2)"),
		    lineString.method<LineString (LineString::*)(Vec2, double) const, &LineString::scaledAt>("LineString scaledAt(Vec2, double) const"),
		    lineString.method<LineString (LineString::*)(Vec2, double, double) const, &LineString::scaledAt>("LineString scaledAt(Vec2, double, double) const"),
		    lineString.method<LineString (LineString::*)(Vec2, Vec2) const, &LineString::scaledAt>("LineString scaledAt(Vec2, Vec2) const"),
		    lineString.method<LineString& (LineString::*)(Vec2, double), &LineString::scaleAt>("LineString& scaleAt(Vec2, double)"),
		    lineString.method<LineString& (LineString::*)(Vec2, double, double), &LineString::scaleAt>("LineString& scaleAt(Vec2, double, double)"),
		    lineString.method<LineString& (LineString::*)(Vec2, Vec2), &LineString::scaleAt>("LineString& scaleAt(Vec2, Vec2)"),

		    // Derived geometry.
		    lineString.method<RectF (LineString::*)() const, &LineString::computeBoundingRect>("RectF computeBoundingRect() const"),
		    lineString.method<LineString (LineString::*)(double, CloseRing) const, &LineString::simplified>("LineString simplified(double maxDistance = 2.0, bool closeRing = CloseRing::No) const"),
		    lineString.method<LineString (LineString::*)(double, CloseRing) const, &LineString::densified>("LineString densified(double maxDistance = 2.0, bool closeRing = CloseRing::No) const"),
		    lineString.method<LineString (LineString::*)(int32) const, &LineString::catmullRom>("LineString catmullRom(int32 interpolation = 24) const"),
		    lineString.method<LineString (LineString::*)(CloseRing, int32) const, &LineString::catmullRom>("LineString catmullRom(bool closeRing, int32 interpolation = 24) const"),
		    lineString.method<double (LineString::*)(CloseRing) const, &LineString::calculateLength>("double calculateLength(bool closeRing = CloseRing::No) const"),
		    lineString.method<Vec2 (LineString::*)(double, CloseRing) const, &LineString::calculatePointFromOrigin>("Vec2 calculatePointFromOrigin(double, bool closeRing = CloseRing::No) const"),
		    lineString.method<LineString (LineString::*)(double, double, CloseRing) const, &LineString::extractLineString>("LineString extractLineString(double, double, bool closeRing = CloseRing::No) const"),
		    lineString.method<Polygon (LineString::*)(double, int32) const, &LineString::calculateBuffer>("Polygon calculateBuffer(double distance, int32 quality = 24) const"),
		    lineString.method<Polygon (LineString::*)(double, int32) const, &LineString::calculateBufferClosed>("Polygon calculateBufferClosed(double distance, int32 quality = 24) const"),
		    lineString.method<Polygon (LineString::*)(double, int32) const, &LineString::calculateRoundBuffer>("Polygon calculateRoundBuffer(double distance, int32 quality = 24) const"),
		    lineString.method<Polygon (LineString::*)(double, int32) const, &LineString::calculateRoundBufferClosed>("Polygon calculateRoundBufferClosed(double distance, int32 quality = 24) const"),
		    lineString.method<Spline2D (LineString::*)(CloseRing) const, &LineString::asSpline>("Spline2D asSpline(bool closeRing = CloseRing::No) const"),

		};
		// Drawing calls return the line string as a const reference, so they can be chained. The
		// swap row also belongs to this last group, although it draws nothing.
		const Row drawing[] = {

		    lineString.method<const LineString& (LineString::*)(const ColorF&) const, &LineString::draw>("const LineString& draw(const ColorF& in = Palette::White) const"),
		    lineString.method<const LineString& (LineString::*)(double, const ColorF&) const, &LineString::draw>("const LineString& draw(double, const ColorF& in = Palette::White) const"),
		    lineString.method<const LineString& (LineString::*)(const LineStyle&, double, const ColorF&) const, &LineString::draw>("const LineString& draw(const LineStyle& in, double, const ColorF& in = Palette::White) const"),
		    lineString.method<const LineString& (LineString::*)(const ColorF&) const, &LineString::drawClosed>("const LineString& drawClosed(const ColorF& in = Palette::White) const"),
		    lineString.method<const LineString& (LineString::*)(double, const ColorF&) const, &LineString::drawClosed>("const LineString& drawClosed(double, const ColorF& in = Palette::White) const"),
		    lineString.method<const LineString& (LineString::*)(const LineStyle&, double, const ColorF&) const, &LineString::drawClosed>("const LineString& drawClosed(const LineStyle& in, double, const ColorF& in = Palette::White) const"),

		    lineString.method<&LineString_swap>("void swap(LineString& inout)"),
		};
		// The three groups are passed in the order they are to be registered, with the tests
		// against fourteen shapes between the methods and the drawing calls. LineString is itself
		// in the list, so two line strings can be tested against each other.
		ApplyInOrder(engine, rows,
		             ShapeTestRows<ShapeTest::Intersects, Point, Vec2, Line, Bezier2, Bezier3, Rect, RectF, Circle,
		                           Ellipse, Triangle, Quad, RoundRect, Polygon, LineString>(lineString),
		             drawing);
	}

}
