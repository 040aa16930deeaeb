/*
 * Overloads on concrete shape types form the core: each mixed Intersect pair is declared once in
 * canonical order, and a macro or a small inline function supplies the swapped form. Templates
 * then widen Point and Float2 to Vec2 and reuse those overloads. A shape's member calls a
 * ShapeQuery... wrapper in zlv, which forwards into the ShapeQuery namespace, so control passes
 * member, wrapper, overload. The order of declarations matters: templates and wrappers bind to the
 * overloads declared above them. No state is shared. The end holds the Vector2D members that need
 * Circle and RectF.
 */
#pragma once
// ShapeQuery: the shape-pair queries (intersection, containment, intersection points), the point-distance,
// bounding-rectangle and ring-orientation helpers, and rings to polygons. Every shape's intersects and
// contains members forward here; the reversed pair always gives the same answer.
// Pairs without an overload are queries the engine does not offer.
#include <type_traits>
#include "Array.hpp"
#include "Common.hpp"
#include "PointVector.hpp"
#include "Bezier2.hpp"
#include "Bezier3.hpp"
#include "Circle.hpp"
#include "Ellipse.hpp"
#include "Line.hpp"
#include "LineString.hpp"
#include "Quad.hpp"
#include "Rect.hpp"
#include "RoundRect.hpp"
#include "Triangle.hpp"
#include "Polygon.hpp"

namespace zlv
{
	namespace ShapeQuery
	{
		// ---- Intersect: canonical order ----
		[[nodiscard]] bool Intersect(const Point& a, const Point& b) noexcept;
		// The canonical order puts the simpler shape first, and only that order is declared in
		// this block. A new mixed pair needs its declaration here and a ZLV_SHAPEQUERY_REVERSED
		// line below, or calls with the arguments swapped will not find it.
		[[nodiscard]] bool Intersect(const Point& a, const Vec2& b) noexcept;
		[[nodiscard]] bool Intersect(const Vec2& a, const Vec2& b) noexcept;
		[[nodiscard]] bool Intersect(const Vec2& a, const Line& b) noexcept;
		[[nodiscard]] bool Intersect(const Vec2& a, const Rect& b) noexcept;
		[[nodiscard]] bool Intersect(const Vec2& a, const RectF& b) noexcept;
		[[nodiscard]] bool Intersect(const Vec2& a, const Circle& b) noexcept;
		[[nodiscard]] bool Intersect(const Vec2& a, const Ellipse& b) noexcept;
		[[nodiscard]] bool Intersect(const Vec2& a, const Triangle& b) noexcept;
		[[nodiscard]] bool Intersect(const Vec2& a, const Quad& b) noexcept;
		[[nodiscard]] bool Intersect(const Vec2& a, const RoundRect& b) noexcept;
		[[nodiscard]] bool Intersect(const Vec2& a, const Polygon& b) noexcept;
		[[nodiscard]] bool Intersect(const Vec2& a, const LineString& b) noexcept;
		// Every pair with a Bezier2 or Bezier3 is declared without noexcept, so it may throw. If
		// such a call throws inside a noexcept function, the program ends through std::terminate.
		[[nodiscard]] bool Intersect(const Vec2& a, const Bezier2& b);

		// A pair of equal types, such as this one, has no entry in the reversed list, since
		// swapping its arguments gives the same signature.
		[[nodiscard]] bool Intersect(const Line& a, const Line& b) noexcept;
		[[nodiscard]] bool Intersect(const Line& a, const Rect& b) noexcept;
		[[nodiscard]] bool Intersect(const Line& a, const RectF& b) noexcept;
		[[nodiscard]] bool Intersect(const Line& a, const Circle& b) noexcept;
		[[nodiscard]] bool Intersect(const Line& a, const Ellipse& b) noexcept;
		[[nodiscard]] bool Intersect(const Line& a, const Triangle& b) noexcept;
		[[nodiscard]] bool Intersect(const Line& a, const Quad& b) noexcept;
		[[nodiscard]] bool Intersect(const Line& a, const RoundRect& b) noexcept;
		[[nodiscard]] bool Intersect(const Line& a, const Polygon& b);
		[[nodiscard]] bool Intersect(const Line& a, const LineString& b) noexcept;
		[[nodiscard]] bool Intersect(const Line& a, const Bezier2& b);
		// Bezier3 is paired only with Line, Circle, Ellipse and LineString. Code that is generic
		// over shapes must not assume that a shape which accepts Bezier2 also accepts Bezier3.
		[[nodiscard]] bool Intersect(const Line& a, const Bezier3& b);

		[[nodiscard]] bool Intersect(const Rect& a, const Rect& b) noexcept;
		[[nodiscard]] bool Intersect(const Rect& a, const RectF& b) noexcept;
		[[nodiscard]] bool Intersect(const Rect& a, const Circle& b) noexcept;
		[[nodiscard]] bool Intersect(const Rect& a, const Ellipse& b) noexcept;
		[[nodiscard]] bool Intersect(const Rect& a, const Triangle& b) noexcept;
		[[nodiscard]] bool Intersect(const Rect& a, const Quad& b) noexcept;
		[[nodiscard]] bool Intersect(const Rect& a, const RoundRect& b) noexcept;
		// Polygon against Line, Rect, RectF, LineString or another Polygon may throw, while
		// Polygon against Vec2, Circle, Ellipse, Triangle, Quad or RoundRect is noexcept. The
		// definitions must carry the same specification as these declarations.
		[[nodiscard]] bool Intersect(const Rect& a, const Polygon& b);
		[[nodiscard]] bool Intersect(const Rect& a, const LineString& b) noexcept;
		[[nodiscard]] bool Intersect(const Rect& a, const Bezier2& b);

		[[nodiscard]] bool Intersect(const RectF& a, const RectF& b) noexcept;
		[[nodiscard]] bool Intersect(const RectF& a, const Circle& b) noexcept;
		[[nodiscard]] bool Intersect(const RectF& a, const Ellipse& b) noexcept;
		[[nodiscard]] bool Intersect(const RectF& a, const Triangle& b) noexcept;
		[[nodiscard]] bool Intersect(const RectF& a, const Quad& b) noexcept;
		[[nodiscard]] bool Intersect(const RectF& a, const RoundRect& b) noexcept;
		[[nodiscard]] bool Intersect(const RectF& a, const Polygon& b);
		[[nodiscard]] bool Intersect(const RectF& a, const LineString& b) noexcept;
		[[nodiscard]] bool Intersect(const RectF& a, const Bezier2& b);

		[[nodiscard]] bool Intersect(const Circle& a, const Circle& b) noexcept;
		[[nodiscard]] bool Intersect(const Circle& a, const Ellipse& b);
		[[nodiscard]] bool Intersect(const Circle& a, const Triangle& b) noexcept;
		[[nodiscard]] bool Intersect(const Circle& a, const Quad& b) noexcept;
		[[nodiscard]] bool Intersect(const Circle& a, const RoundRect& b) noexcept;
		[[nodiscard]] bool Intersect(const Circle& a, const Polygon& b) noexcept;
		[[nodiscard]] bool Intersect(const Circle& a, const LineString& b) noexcept;
		[[nodiscard]] bool Intersect(const Circle& a, const Bezier2& b);
		[[nodiscard]] bool Intersect(const Circle& a, const Bezier3& b);

		// Ellipse against Ellipse, Circle or RoundRect lacks noexcept, unlike the ellipse pairs
		// with straight-edged shapes.
		[[nodiscard]] bool Intersect(const Ellipse& a, const Ellipse& b);
		[[nodiscard]] bool Intersect(const Ellipse& a, const Triangle& b) noexcept;
		[[nodiscard]] bool Intersect(const Ellipse& a, const Quad& b) noexcept;
		[[nodiscard]] bool Intersect(const Ellipse& a, const RoundRect& b);
		[[nodiscard]] bool Intersect(const Ellipse& a, const Polygon& b) noexcept;
		[[nodiscard]] bool Intersect(const Ellipse& a, const LineString& b) noexcept;
		[[nodiscard]] bool Intersect(const Ellipse& a, const Bezier2& b);
		[[nodiscard]] bool Intersect(const Ellipse& a, const Bezier3& b);

		[[nodiscard]] bool Intersect(const Triangle& a, const Triangle& b) noexcept;
		[[nodiscard]] bool Intersect(const Triangle& a, const Quad& b) noexcept;
		[[nodiscard]] bool Intersect(const Triangle& a, const RoundRect& b) noexcept;
		[[nodiscard]] bool Intersect(const Triangle& a, const Polygon& b) noexcept;
		[[nodiscard]] bool Intersect(const Triangle& a, const LineString& b) noexcept;
		[[nodiscard]] bool Intersect(const Triangle& a, const Bezier2& b);

		[[nodiscard]] bool Intersect(const Quad& a, const Quad& b) noexcept;
		[[nodiscard]] bool Intersect(const Quad& a, const RoundRect& b) noexcept;
		[[nodiscard]] bool Intersect(const Quad& a, const Polygon& b) noexcept;
		[[nodiscard]] bool Intersect(const Quad& a, const LineString& b) noexcept;
		[[nodiscard]] bool Intersect(const Quad& a, const Bezier2& b);

		// RoundRect has no pair with either curve type, and neither has Polygon, so their blocks
		// end at LineString.
		[[nodiscard]] bool Intersect(const RoundRect& a, const RoundRect& b) noexcept;
		[[nodiscard]] bool Intersect(const RoundRect& a, const Polygon& b) noexcept;
		[[nodiscard]] bool Intersect(const RoundRect& a, const LineString& b) noexcept;

		[[nodiscard]] bool Intersect(const Polygon& a, const Polygon& b);
		[[nodiscard]] bool Intersect(const Polygon& a, const LineString& b);

		[[nodiscard]] bool Intersect(const LineString& a, const LineString& b) noexcept;
		[[nodiscard]] bool Intersect(const LineString& a, const Bezier2& b);
		[[nodiscard]] bool Intersect(const LineString& a, const Bezier3& b);

		// ---- Contains(container, shape) ----
		[[nodiscard]] bool Contains(const Rect& a, const Vec2& b) noexcept;
		// Argument order carries meaning here, so there are no reversed forms: Contains(Rect,
		// Circle) and Contains(Circle, Rect) are different questions with separate overloads.
		// Swapping the arguments by mistake can still compile and answer the other question.
		[[nodiscard]] bool Contains(const Rect& a, const Line& b) noexcept;
		[[nodiscard]] bool Contains(const Rect& a, const Triangle& b) noexcept;
		[[nodiscard]] bool Contains(const Rect& a, const Quad& b) noexcept;
		[[nodiscard]] bool Contains(const Rect& a, const Rect& b) noexcept;
		[[nodiscard]] bool Contains(const Rect& a, const RectF& b) noexcept;
		[[nodiscard]] bool Contains(const Rect& a, const RoundRect& b) noexcept;
		[[nodiscard]] bool Contains(const Rect& a, const Circle& b) noexcept;
		[[nodiscard]] bool Contains(const Rect& a, const Ellipse& b) noexcept;
		[[nodiscard]] bool Contains(const Rect& a, const LineString& b) noexcept;
		[[nodiscard]] bool Contains(const Rect& a, const Polygon& b) noexcept;
		// RectF accepts the same eleven shapes as Rect. Keep the two lists in step, so that code
		// can change its rectangle type without losing a query.
		[[nodiscard]] bool Contains(const RectF& a, const Vec2& b) noexcept;
		[[nodiscard]] bool Contains(const RectF& a, const Line& b) noexcept;
		[[nodiscard]] bool Contains(const RectF& a, const Triangle& b) noexcept;
		[[nodiscard]] bool Contains(const RectF& a, const Quad& b) noexcept;
		[[nodiscard]] bool Contains(const RectF& a, const Rect& b) noexcept;
		[[nodiscard]] bool Contains(const RectF& a, const RectF& b) noexcept;
		[[nodiscard]] bool Contains(const RectF& a, const RoundRect& b) noexcept;
		[[nodiscard]] bool Contains(const RectF& a, const Circle& b) noexcept;
		[[nodiscard]] bool Contains(const RectF& a, const Ellipse& b) noexcept;
		[[nodiscard]] bool Contains(const RectF& a, const LineString& b) noexcept;
		[[nodiscard]] bool Contains(const RectF& a, const Polygon& b) noexcept;

		// Circle takes the same shapes as the rectangles except RoundRect. Only the Ellipse case
		// may throw.
		[[nodiscard]] bool Contains(const Circle& a, const Vec2& b) noexcept;
		[[nodiscard]] bool Contains(const Circle& a, const Circle& b) noexcept;
		[[nodiscard]] bool Contains(const Circle& a, const Line& b) noexcept;
		[[nodiscard]] bool Contains(const Circle& a, const Triangle& b) noexcept;
		[[nodiscard]] bool Contains(const Circle& a, const Quad& b) noexcept;
		[[nodiscard]] bool Contains(const Circle& a, const Rect& b) noexcept;
		[[nodiscard]] bool Contains(const Circle& a, const RectF& b) noexcept;
		[[nodiscard]] bool Contains(const Circle& a, const Ellipse& b);
		[[nodiscard]] bool Contains(const Circle& a, const LineString& b) noexcept;
		[[nodiscard]] bool Contains(const Circle& a, const Polygon& b) noexcept;

		// The list is shorter than Circle's: there is no overload for LineString, Polygon or
		// RoundRect inside an ellipse. The Circle and Ellipse cases may throw, the others are
		// noexcept.
		[[nodiscard]] bool Contains(const Ellipse& a, const Vec2& b) noexcept;
		[[nodiscard]] bool Contains(const Ellipse& a, const Line& b) noexcept;
		[[nodiscard]] bool Contains(const Ellipse& a, const Triangle& b) noexcept;
		[[nodiscard]] bool Contains(const Ellipse& a, const Quad& b) noexcept;
		[[nodiscard]] bool Contains(const Ellipse& a, const Rect& b) noexcept;
		[[nodiscard]] bool Contains(const Ellipse& a, const RectF& b) noexcept;
		[[nodiscard]] bool Contains(const Ellipse& a, const Circle& b);
		[[nodiscard]] bool Contains(const Ellipse& a, const Ellipse& b);

		[[nodiscard]] bool Contains(const Triangle& a, const Vec2& b) noexcept;
		[[nodiscard]] bool Contains(const Triangle& a, const Line& b) noexcept;
		[[nodiscard]] bool Contains(const Triangle& a, const Triangle& b) noexcept;
		[[nodiscard]] bool Contains(const Triangle& a, const Quad& b) noexcept;
		[[nodiscard]] bool Contains(const Triangle& a, const Rect& b) noexcept;
		[[nodiscard]] bool Contains(const Triangle& a, const RectF& b) noexcept;

		[[nodiscard]] bool Contains(const Quad& a, const Vec2& b) noexcept;
		[[nodiscard]] bool Contains(const Quad& a, const Line& b) noexcept;
		[[nodiscard]] bool Contains(const Quad& a, const Triangle& b) noexcept;
		[[nodiscard]] bool Contains(const Quad& a, const Quad& b) noexcept;
		[[nodiscard]] bool Contains(const Quad& a, const Rect& b) noexcept;
		[[nodiscard]] bool Contains(const Quad& a, const RectF& b) noexcept;

		// Only the Vec2 and Circle tests are noexcept for a polygon container; those that take a
		// shape with corners may throw. There is no overload for Line, although every other
		// container here has one.
		[[nodiscard]] bool Contains(const Polygon& a, const Vec2& b) noexcept;
		[[nodiscard]] bool Contains(const Polygon& a, const Circle& b) noexcept;
		[[nodiscard]] bool Contains(const Polygon& a, const Triangle& b);
		[[nodiscard]] bool Contains(const Polygon& a, const Quad& b);
		[[nodiscard]] bool Contains(const Polygon& a, const Rect& b);
		[[nodiscard]] bool Contains(const Polygon& a, const RectF& b);
		[[nodiscard]] bool Contains(const Polygon& a, const Polygon& b);

		// ---- IntersectAt: no value when the shapes do not meet, an empty array when they meet without a
		// crossing point (one inside the other), the crossing points otherwise ----
		[[nodiscard]] Optional<Array<Vec2>> IntersectAt(const Line& a, const Ellipse& b);
		// A caller has to test the Optional before reading the array, and must not take an empty
		// array for a miss. With a result r, r.has_value() answers whether the shapes meet, and
		// r->size() how many crossing points there are.
		[[nodiscard]] Optional<Array<Vec2>> IntersectAt(const Line& a, const Bezier2& b);
		[[nodiscard]] Optional<Array<Vec2>> IntersectAt(const Line& a, const Bezier3& b);
		[[nodiscard]] Optional<Array<Vec2>> IntersectAt(const Bezier2& a, const Ellipse& b);
		[[nodiscard]] Optional<Array<Vec2>> IntersectAt(const Bezier3& a, const Ellipse& b);
		[[nodiscard]] Optional<Array<Vec2>> IntersectAt(const Ellipse& a, const Ellipse& b);
		[[nodiscard]] Optional<Array<Vec2>> IntersectAt(const Ellipse& a, const RoundRect& b);
		[[nodiscard]] Optional<Array<Vec2>> IntersectAt(const LineString& a, const Bezier2& b);
		[[nodiscard]] Optional<Array<Vec2>> IntersectAt(const LineString& a, const Bezier3& b);

		// These swapped forms only exchange the arguments, so the points come back in the same
		// sequence as from the canonical call. The inner call picks the overload above by its
		// exact types and does not recurse. Ellipse with Ellipse needs no such form.
		[[nodiscard]] inline Optional<Array<Vec2>> IntersectAt(const Ellipse& a, const Line& b) { return IntersectAt(b, a); }
		[[nodiscard]] inline Optional<Array<Vec2>> IntersectAt(const Bezier2& a, const Line& b) { return IntersectAt(b, a); }
		[[nodiscard]] inline Optional<Array<Vec2>> IntersectAt(const Bezier3& a, const Line& b) { return IntersectAt(b, a); }
		[[nodiscard]] inline Optional<Array<Vec2>> IntersectAt(const Ellipse& a, const Bezier2& b) { return IntersectAt(b, a); }
		[[nodiscard]] inline Optional<Array<Vec2>> IntersectAt(const Ellipse& a, const Bezier3& b) { return IntersectAt(b, a); }
		[[nodiscard]] inline Optional<Array<Vec2>> IntersectAt(const RoundRect& a, const Ellipse& b) { return IntersectAt(b, a); }
		[[nodiscard]] inline Optional<Array<Vec2>> IntersectAt(const Bezier2& a, const LineString& b) { return IntersectAt(b, a); }
		[[nodiscard]] inline Optional<Array<Vec2>> IntersectAt(const Bezier3& a, const LineString& b) { return IntersectAt(b, a); }

		// ---- distances, bounds, orientation, rings to polygons ----
		// Squared distance from the point to the closed segment.
		[[nodiscard]] double DistanceSq(const Vec2& point, const Line& segment) noexcept;
		// Takes the segment as two end points instead of a Line, and its result is not squared. A
		// limit of 5 for this function corresponds to 25 for DistanceSq, so limits cannot be
		// shared between the two.
		[[nodiscard]] double Distance(const Vec2& point, const Vec2& begin, const Vec2& end) noexcept;
		[[nodiscard]] double Distance(const Vec2& point, const Bezier2& curve);

		// The count is a number of Vec2 elements, not of bytes, and the pointer must be valid for
		// that many. This form lets a caller pass part of a larger array without copying it.
		[[nodiscard]] RectF BoundingRect(const Vec2* points, size_t count) noexcept;
		[[nodiscard]] RectF BoundingRect(const Array<Vec2>& points) noexcept;
		// The order of the points decides the answer: the same ring listed backwards has the
		// opposite orientation. ToPolygons sorts rings into outlines and holes by this property,
		// so reversing a ring changes its role there.
		[[nodiscard]] bool IsClockwise(const Vec2* points, size_t count) noexcept;
		[[nodiscard]] bool IsClockwise(const Array<Vec2>& points) noexcept;

		// Clockwise rings become outer polygons (repaired), the others holes of the outer polygon that
		// holds their first point nearest to its edge.
		[[nodiscard]] Array<Polygon> ToPolygons(const Array<Array<Vec2>>& rings);

		// ---- the reversed pairs ----
#define ZLV_SHAPEQUERY_REVERSED(A, B)                                                                              \
	[[nodiscard]] inline bool Intersect(const B& b, const A& a) noexcept(noexcept(Intersect(a, b)))                \
	{                                                                                                              \
		return Intersect(a, b);                                                                                    \
	}
		// Each line defines the swapped overload: (Point, Vec2) yields Intersect(Vec2, Point),
		// which calls Intersect(Point, Vec2) and takes over its noexcept through the inner
		// noexcept operator. Only mixed pairs belong here. An entry such as (Line, Line) would
		// define the canonical function itself with a body that calls itself without end. The
		// entries take no semicolon because each one expands to a complete function.
		ZLV_SHAPEQUERY_REVERSED(Point, Vec2)
		ZLV_SHAPEQUERY_REVERSED(Vec2, Line)
		ZLV_SHAPEQUERY_REVERSED(Vec2, Rect)
		ZLV_SHAPEQUERY_REVERSED(Vec2, RectF)
		ZLV_SHAPEQUERY_REVERSED(Vec2, Circle)
		ZLV_SHAPEQUERY_REVERSED(Vec2, Ellipse)
		ZLV_SHAPEQUERY_REVERSED(Vec2, Triangle)
		ZLV_SHAPEQUERY_REVERSED(Vec2, Quad)
		ZLV_SHAPEQUERY_REVERSED(Vec2, RoundRect)
		ZLV_SHAPEQUERY_REVERSED(Vec2, Polygon)
		ZLV_SHAPEQUERY_REVERSED(Vec2, LineString)
		ZLV_SHAPEQUERY_REVERSED(Vec2, Bezier2)
		ZLV_SHAPEQUERY_REVERSED(Line, Rect)
		ZLV_SHAPEQUERY_REVERSED(Line, RectF)
		ZLV_SHAPEQUERY_REVERSED(Line, Circle)
		ZLV_SHAPEQUERY_REVERSED(Line, Ellipse)
		ZLV_SHAPEQUERY_REVERSED(Line, Triangle)
		ZLV_SHAPEQUERY_REVERSED(Line, Quad)
		ZLV_SHAPEQUERY_REVERSED(Line, RoundRect)
		ZLV_SHAPEQUERY_REVERSED(Line, Polygon)
		ZLV_SHAPEQUERY_REVERSED(Line, LineString)
		ZLV_SHAPEQUERY_REVERSED(Line, Bezier2)
		ZLV_SHAPEQUERY_REVERSED(Line, Bezier3)
		ZLV_SHAPEQUERY_REVERSED(Rect, RectF)
		ZLV_SHAPEQUERY_REVERSED(Rect, Circle)
		ZLV_SHAPEQUERY_REVERSED(Rect, Ellipse)
		ZLV_SHAPEQUERY_REVERSED(Rect, Triangle)
		ZLV_SHAPEQUERY_REVERSED(Rect, Quad)
		ZLV_SHAPEQUERY_REVERSED(Rect, RoundRect)
		ZLV_SHAPEQUERY_REVERSED(Rect, Polygon)
		ZLV_SHAPEQUERY_REVERSED(Rect, LineString)
		ZLV_SHAPEQUERY_REVERSED(Rect, Bezier2)
		ZLV_SHAPEQUERY_REVERSED(RectF, Circle)
		ZLV_SHAPEQUERY_REVERSED(RectF, Ellipse)
		ZLV_SHAPEQUERY_REVERSED(RectF, Triangle)
		ZLV_SHAPEQUERY_REVERSED(RectF, Quad)
		ZLV_SHAPEQUERY_REVERSED(RectF, RoundRect)
		ZLV_SHAPEQUERY_REVERSED(RectF, Polygon)
		ZLV_SHAPEQUERY_REVERSED(RectF, LineString)
		ZLV_SHAPEQUERY_REVERSED(RectF, Bezier2)
		ZLV_SHAPEQUERY_REVERSED(Circle, Ellipse)
		ZLV_SHAPEQUERY_REVERSED(Circle, Triangle)
		ZLV_SHAPEQUERY_REVERSED(Circle, Quad)
		ZLV_SHAPEQUERY_REVERSED(Circle, RoundRect)
		ZLV_SHAPEQUERY_REVERSED(Circle, Polygon)
		ZLV_SHAPEQUERY_REVERSED(Circle, LineString)
		ZLV_SHAPEQUERY_REVERSED(Circle, Bezier2)
		ZLV_SHAPEQUERY_REVERSED(Circle, Bezier3)
		ZLV_SHAPEQUERY_REVERSED(Ellipse, Triangle)
		ZLV_SHAPEQUERY_REVERSED(Ellipse, Quad)
		ZLV_SHAPEQUERY_REVERSED(Ellipse, RoundRect)
		ZLV_SHAPEQUERY_REVERSED(Ellipse, Polygon)
		ZLV_SHAPEQUERY_REVERSED(Ellipse, LineString)
		ZLV_SHAPEQUERY_REVERSED(Ellipse, Bezier2)
		ZLV_SHAPEQUERY_REVERSED(Ellipse, Bezier3)
		ZLV_SHAPEQUERY_REVERSED(Triangle, Quad)
		ZLV_SHAPEQUERY_REVERSED(Triangle, RoundRect)
		ZLV_SHAPEQUERY_REVERSED(Triangle, Polygon)
		ZLV_SHAPEQUERY_REVERSED(Triangle, LineString)
		ZLV_SHAPEQUERY_REVERSED(Triangle, Bezier2)
		ZLV_SHAPEQUERY_REVERSED(Quad, RoundRect)
		ZLV_SHAPEQUERY_REVERSED(Quad, Polygon)
		ZLV_SHAPEQUERY_REVERSED(Quad, LineString)
		ZLV_SHAPEQUERY_REVERSED(Quad, Bezier2)
		ZLV_SHAPEQUERY_REVERSED(RoundRect, Polygon)
		ZLV_SHAPEQUERY_REVERSED(RoundRect, LineString)
		ZLV_SHAPEQUERY_REVERSED(Polygon, LineString)
		ZLV_SHAPEQUERY_REVERSED(LineString, Bezier2)
		ZLV_SHAPEQUERY_REVERSED(LineString, Bezier3)
#undef ZLV_SHAPEQUERY_REVERSED

		// ---- Point and Float2 stand for Vec2 wherever they have no overload of their own ----
		template <class Shape>
		requires(not std::is_same_v<Shape, Point> and not std::is_same_v<Shape, Vec2>)
		[[nodiscard]] inline auto Intersect(const Point& a, const Shape& b) -> decltype(Intersect(Vec2{}, b))
		{
			// The trailing return type removes this template from overload resolution when Vec2
			// has no overload for the shape, so an unsupported pair is a missing match and not an
			// error inside this body. That lookup sees the ShapeQuery overloads declared above,
			// because the argument types live in zlv and argument lookup does not search
			// ShapeQuery. The template must therefore stay below them. Point and Vec2 are excluded
			// because they have exact overloads.
			return Intersect(Vec2{static_cast<double>(a.x), static_cast<double>(a.y)}, b);
		}
		template <class Shape>
		requires(not std::is_same_v<Shape, Point> and not std::is_same_v<Shape, Vec2>)
		[[nodiscard]] inline auto Intersect(const Shape& a, const Point& b) -> decltype(Intersect(Vec2{}, a))
		{
			// The widened point goes first although it came second, so both argument orders end in
			// the same (Vec2, shape) overload and cannot give different answers.
			return Intersect(Vec2{static_cast<double>(b.x), static_cast<double>(b.y)}, a);
		}
		template <class Shape>
		requires(not std::is_same_v<Shape, Float2>)
		[[nodiscard]] inline auto Intersect(const Float2& a, const Shape& b) -> decltype(Intersect(Vec2{}, b))
		{
			// Only Float2 itself is excluded, so this also serves Float2 with Vec2 or Point.
			// Widening to double keeps the float's exact value and does not restore the decimal it
			// was written as: 0.1f becomes about 0.1000000015, which differs from the double 0.1.
			return Intersect(Vec2{static_cast<double>(a.x), static_cast<double>(a.y)}, b);
		}
		template <class Shape>
		requires(not std::is_same_v<Shape, Float2>)
		[[nodiscard]] inline auto Intersect(const Shape& a, const Float2& b) -> decltype(Intersect(Vec2{}, a))
		{
			return Intersect(Vec2{static_cast<double>(b.x), static_cast<double>(b.y)}, a);
		}
		// Both templates above would match two Float2 arguments equally well and make the call
		// ambiguous. They exclude that case, and this plain overload takes it.
		[[nodiscard]] inline bool Intersect(const Float2& a, const Float2& b) noexcept
		{
			return Intersect(Vec2{static_cast<double>(a.x), static_cast<double>(a.y)},
			                 Vec2{static_cast<double>(b.x), static_cast<double>(b.y)});
		}
		template <class Container>
		[[nodiscard]] inline auto Contains(const Container& a, const Point& b) -> decltype(Contains(a, Vec2{}))
		{
			// Works for each container that has a Vec2 overload: Rect, RectF, Circle, Ellipse,
			// Triangle, Quad and Polygon. For others, such as RoundRect or LineString, the return
			// type cannot be formed and the template drops out. Only the second argument is
			// converted, as a point is never a container.
			return Contains(a, Vec2{static_cast<double>(b.x), static_cast<double>(b.y)});
		}
		template <class Container>
		[[nodiscard]] inline auto Contains(const Container& a, const Float2& b) -> decltype(Contains(a, Vec2{}))
		{
			return Contains(a, Vec2{static_cast<double>(b.x), static_cast<double>(b.y)});
		}
	}

	namespace detail
	{
		// Drops every point equal to the one before it, then a last point equal to the first.
		void DeduplicatePoints(Array<Vec2>& points);
	}

	// The shapes' intersects, contains and intersectsAt members call these unqualified, so they are found by
	// argument lookup wherever a member is used, whatever order the shape headers came in.
	template <class A, class B>
	[[nodiscard]] inline auto ShapeQueryIntersect(const A& a, const B& b) -> decltype(ShapeQuery::Intersect(a, b))
	{
		// The qualified name is looked up where this template is defined, so just the overloads
		// declared above are candidates. One declared after this point would not be reached
		// through the shapes' members. The wrapper itself sits in zlv beside the shape types,
		// which is what lets argument lookup find it.
		return ShapeQuery::Intersect(a, b);
	}
	// The container has to be the first argument here too; the wrapper passes both on unchanged.
	// Its return type makes it drop out for pairs without a Contains overload, so a requires
	// clause can test for support.
	template <class A, class B>
	[[nodiscard]] inline auto ShapeQueryContains(const A& a, const B& b) -> decltype(ShapeQuery::Contains(a, b))
	{
		return ShapeQuery::Contains(a, b);
	}
	// Keeps all three outcomes of IntersectAt, since the Optional is returned as it came. Fewer
	// pairs exist here than for Intersect, so a pair that can be tested for meeting may still have
	// no wrapper match.
	template <class A, class B>
	[[nodiscard]] inline auto ShapeQueryIntersectAt(const A& a, const B& b) -> decltype(ShapeQuery::IntersectAt(a, b))
	{
		return ShapeQuery::IntersectAt(a, b);
	}

	// Defined here and not inside the class because the body needs Circle as a complete type. Code
	// that calls it needs this definition in view to instantiate it for its Type.
	template <class Type>
	Circle Vector2D<Type>::asCircle(const double r) const noexcept
	{
		return Circle{static_cast<double>(x), static_cast<double>(y), r};
	}
	template <class Type>
	Vector2D<Type>& Vector2D<Type>::clamp(const RectF& rect) noexcept
	{
		// The edges are converted to Type before any comparison, so an integer vector gets
		// whole-number limits cut towards zero. With rect.x = 1.5 and rect.w = 3, left is 1 and
		// right is 4: x = 7 becomes 4, and x = 0 becomes 1.
		const auto left = static_cast<Type>(rect.x);
		const auto top = static_cast<Type>(rect.y);
		// The sum is formed before the cast. For rect.x = 1.5 and rect.w = 1.5 this gives 3,
		// whereas casting each part first would give 1 + 1 = 2 for an integer Type.
		const auto right = static_cast<Type>(rect.x + rect.w);
		const auto bottom = static_cast<Type>(rect.y + rect.h);
		// Both edges are inclusive, so a value equal to left or right stays. The right edge is
		// tested first, which decides the result when a negative width puts right below left: with
		// left = 5 and right = 2, x = 3 gives 2 and x = 1 gives 5. A floating-point NaN fails both
		// comparisons and stays NaN.
		x = (x > right) ? right : (x < left) ? left : x;
		y = (y > bottom) ? bottom : (y < top) ? top : y;
		// Returns the vector it changed, so calls can be chained; clamped relies on this.
		return *this;
	}
	template <class Type>
	Vector2D<Type> Vector2D<Type>::clamped(const RectF& rect) const noexcept
	{
		// Clamps a temporary copy and leaves this vector unchanged. clamp returns a reference to
		// that temporary, so the result has to be returned by value: the copy is made before the
		// temporary ends, while a reference return type would dangle.
		return Vector2D{*this}.clamp(rect);
	}
}
