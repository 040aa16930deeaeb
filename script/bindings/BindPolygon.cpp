#include <new>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptArrayConversion.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Ellipse.hpp"
#include "zlv/Line.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Shape2D.hpp"
#include "zlv/Triangle.hpp"

// Polygon: an outer ring with holes and its triangulation. The script value is the engine polygon itself (one owning
// pointer); the rings and the triangulation reach scripts as new arrays.
namespace zlv::ScriptBinding
{
	namespace
	{
		static_assert(sizeof(Polygon) == 8);

		void Polygon_Construct(const Shape2D& shape, void* memory)
		{
			new (memory) Polygon(shape);
		}

		// Validated: a list that is not a valid ring gives the empty polygon.
		void Polygon_ListConstruct(const void* list, void* memory)
		{
			const Array<Vec2> points = RepeatListElements<Vec2>(list);
			new (memory) Polygon(points.data(), points.size(), Array<Array<Vec2>>{}, SkipValidation::No);
		}

		bool Polygon_opImplConv(const Polygon* self)
		{
			return not self->isEmpty();
		}

		AngelScript::CScriptArray* Polygon_outer(const Polygon* self)
		{
			return ToScriptArray(self->outer(), "Array<Vec2>");
		}

		AngelScript::CScriptArray* Polygon_vertices(const Polygon* self)
		{
			return ToScriptArray(self->vertices(), "Array<Float2>");
		}

		AngelScript::CScriptArray* Polygon_indices(const Polygon* self)
		{
			return ToScriptArray(self->indices(), "Array<TriangleIndex>");
		}

		bool Polygon_addHole(const AngelScript::CScriptArray& hole, Polygon* self)
		{
			return self->addHole(FromScriptArray<Vec2>(hole));
		}
	}

#define ZLV_POLYGON_QUERY_ROW(member, Shape)                                                                           \
	Method("Polygon", "bool " #member "(const " #Shape "& in) const",                                                   \
	       asMETHODPR(Polygon, member<Shape>, (const Shape&) const, bool), asCALL_THISCALL)
#define ZLV_POLYGON_OWN_INTERSECTS_ROW(Shape)                                                                          \
	Method("Polygon", "bool intersects(const " #Shape "& in) const",                                                    \
	       asMETHODPR(Polygon, intersects, (const Shape&) const, bool), asCALL_THISCALL)

	void BindPolygon(asIScriptEngine* engine)
	{
		constexpr const char* Type = "Polygon";
		const Row rows[] = {
		    Behaviour(Type, asBEHAVE_CONSTRUCT, "void f()", DefaultConstructor<Polygon>(), asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_CONSTRUCT, "void f(const Polygon& in)", CopyConstructor<Polygon>(), asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_DESTRUCT, "void f()", Destructor<Polygon>(), asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_CONSTRUCT, "void f(const Shape2D& in)",
		              asFUNCTIONPR(Polygon_Construct, (const Shape2D&, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_LIST_CONSTRUCT, "void f(const Vec2& in) {repeat Vec2}",
		              asFUNCTIONPR(Polygon_ListConstruct, (const void*, void*), void), asCALL_CDECL_OBJLAST),

		    // Value and state.
		    Method(Type, "Polygon& opAssign(const Polygon& in)", asMETHODPR(Polygon, operator=, (const Polygon&), Polygon&),
		           asCALL_THISCALL),
		    Method(Type, "bool isEmpty() const", asMETHODPR(Polygon, isEmpty, () const, bool), asCALL_THISCALL),
		    Method(Type, "bool opImplConv() const", asFUNCTIONPR(Polygon_opImplConv, (const Polygon*), bool),
		           asCALL_CDECL_OBJLAST),
		    Method(Type, "bool hasHoles() const", asMETHODPR(Polygon, hasHoles, () const, bool), asCALL_THISCALL),
		    Method(Type, "size_t num_holes() const", asMETHODPR(Polygon, num_holes, () const, size_t), asCALL_THISCALL),
		    Method(Type, "void swap(Polygon& inout)", asMETHODPR(Polygon, swap, (Polygon&), void), asCALL_THISCALL),

		    // Rings and triangulation.
		    Method(Type, "Array<Vec2>@ outer() const",
		           asFUNCTIONPR(Polygon_outer, (const Polygon*), AngelScript::CScriptArray*), asCALL_CDECL_OBJLAST),
		    Method(Type, "Array<Float2>@ vertices() const",
		           asFUNCTIONPR(Polygon_vertices, (const Polygon*), AngelScript::CScriptArray*), asCALL_CDECL_OBJLAST),
		    Method(Type, "Array<TriangleIndex>@ indices() const",
		           asFUNCTIONPR(Polygon_indices, (const Polygon*), AngelScript::CScriptArray*), asCALL_CDECL_OBJLAST),
		    Method(Type, "const RectF& boundingRect() const", asMETHODPR(Polygon, boundingRect, () const, const RectF&),
		           asCALL_THISCALL),
		    Method(Type, "size_t num_triangles() const", asMETHODPR(Polygon, num_triangles, () const, size_t),
		           asCALL_THISCALL),
		    Method(Type, "Triangle triangle(size_t) const", asMETHODPR(Polygon, triangle, (size_t) const, Triangle),
		           asCALL_THISCALL),

		    // Holes: each changes the polygon when it succeeds, so none is const.
		    Method(Type, "bool addHole(const RectF& in)", asMETHODPR(Polygon, addHole, (const RectF&), bool), asCALL_THISCALL),
		    Method(Type, "bool addHole(const Triangle& in)", asMETHODPR(Polygon, addHole, (const Triangle&), bool),
		           asCALL_THISCALL),
		    Method(Type, "bool addHole(const Quad& in)", asMETHODPR(Polygon, addHole, (const Quad&), bool), asCALL_THISCALL),
		    Method(Type, "bool addHole(const Circle& in, uint32 quality = 24)",
		           asMETHODPR(Polygon, addHole, (const Circle&, uint32), bool), asCALL_THISCALL),
		    Method(Type, "bool addHole(const Ellipse& in, uint32 quality = 24)",
		           asMETHODPR(Polygon, addHole, (const Ellipse&, uint32), bool), asCALL_THISCALL),
		    Method(Type, "bool addHole(const RoundRect& in, uint32 quality = 24)",
		           asMETHODPR(Polygon, addHole, (const RoundRect&, uint32), bool), asCALL_THISCALL),
		    Method(Type, "bool addHole(const Array<Vec2>& in)",
		           asFUNCTIONPR(Polygon_addHole, (const AngelScript::CScriptArray&, Polygon*), bool), asCALL_CDECL_OBJLAST),

		    // Moves and transforms.
		    Method(Type, "Polygon movedBy(double, double) const", asMETHODPR(Polygon, movedBy, (double, double) const, Polygon),
		           asCALL_THISCALL),
		    Method(Type, "Polygon movedBy(Vec2) const", asMETHODPR(Polygon, movedBy, (Vec2) const, Polygon), asCALL_THISCALL),
		    Method(Type, "Polygon& moveBy(double, double)", asMETHODPR(Polygon, moveBy, (double, double), Polygon&),
		           asCALL_THISCALL),
		    Method(Type, "Polygon& moveBy(Vec2)", asMETHODPR(Polygon, moveBy, (Vec2), Polygon&), asCALL_THISCALL),
		    Method(Type, "Polygon rotated(double) const", asMETHODPR(Polygon, rotated, (double) const, Polygon), asCALL_THISCALL),
		    Method(Type, "Polygon rotatedAt(double, double, double) const",
		           asMETHODPR(Polygon, rotatedAt, (double, double, double) const, Polygon), asCALL_THISCALL),
		    Method(Type, "Polygon rotatedAt(Vec2, double) const", asMETHODPR(Polygon, rotatedAt, (Vec2, double) const, Polygon),
		           asCALL_THISCALL),
		    Method(Type, "Polygon& rotate(double)", asMETHODPR(Polygon, rotate, (double), Polygon&), asCALL_THISCALL),
		    Method(Type, "Polygon& rotateAt(double, double, double)",
		           asMETHODPR(Polygon, rotateAt, (double, double, double), Polygon&), asCALL_THISCALL),
		    Method(Type, "Polygon& rotateAt(Vec2, double)", asMETHODPR(Polygon, rotateAt, (Vec2, double), Polygon&),
		           asCALL_THISCALL),
		    Method(Type, "Polygon transformed(double s, double c, const Vec2& in) const",
		           asMETHODPR(Polygon, transformed, (double, double, const Vec2&) const, Polygon), asCALL_THISCALL),
		    Method(Type, "Polygon& transform(double s, double c, const Vec2& in)",
		           asMETHODPR(Polygon, transform, (double, double, const Vec2&), Polygon&), asCALL_THISCALL),
		    Method(Type, "Polygon scaled(double s) const", asMETHODPR(Polygon, scaled, (double) const, Polygon), asCALL_THISCALL),
		    Method(Type, "Polygon scaled(double sx, double sy) const",
		           asMETHODPR(Polygon, scaled, (double, double) const, Polygon), asCALL_THISCALL),
		    Method(Type, "Polygon scaled(Vec2) const", asMETHODPR(Polygon, scaled, (Vec2) const, Polygon), asCALL_THISCALL),
		    Method(Type, "Polygon& scale(double s)", asMETHODPR(Polygon, scale, (double), Polygon&), asCALL_THISCALL),
		    Method(Type, "Polygon& scale(double sx, double sy)", asMETHODPR(Polygon, scale, (double, double), Polygon&),
		           asCALL_THISCALL),
		    Method(Type, "Polygon& scale(Vec2)", asMETHODPR(Polygon, scale, (Vec2), Polygon&), asCALL_THISCALL),
		    Method(Type, "Polygon scaledAt(Vec2, double s) const", asMETHODPR(Polygon, scaledAt, (Vec2, double) const, Polygon),
		           asCALL_THISCALL),
		    Method(Type, "Polygon scaledAt(Vec2, double sx, double sy) const",
		           asMETHODPR(Polygon, scaledAt, (Vec2, double, double) const, Polygon), asCALL_THISCALL),
		    Method(Type, "Polygon scaledAt(Vec2, Vec2) const", asMETHODPR(Polygon, scaledAt, (Vec2, Vec2) const, Polygon),
		           asCALL_THISCALL),
		    Method(Type, "Polygon& scaleAt(Vec2, double s)", asMETHODPR(Polygon, scaleAt, (Vec2, double), Polygon&),
		           asCALL_THISCALL),
		    Method(Type, "Polygon& scaleAt(Vec2, double sx, double sy)",
		           asMETHODPR(Polygon, scaleAt, (Vec2, double, double), Polygon&), asCALL_THISCALL),
		    Method(Type, "Polygon& scaleAt(Vec2, Vec2)", asMETHODPR(Polygon, scaleAt, (Vec2, Vec2), Polygon&), asCALL_THISCALL),

		    // Measures and derived shapes.
		    Method(Type, "double area() const", asMETHODPR(Polygon, area, () const, double), asCALL_THISCALL),
		    Method(Type, "double perimeter() const", asMETHODPR(Polygon, perimeter, () const, double), asCALL_THISCALL),
		    Method(Type, "Vec2 centroid() const", asMETHODPR(Polygon, centroid, () const, Vec2), asCALL_THISCALL),
		    Method(Type, "Polygon computeConvexHull() const", asMETHODPR(Polygon, computeConvexHull, () const, Polygon),
		           asCALL_THISCALL),
		    Method(Type, "Polygon calculateBuffer(double) const", asMETHODPR(Polygon, calculateBuffer, (double) const, Polygon),
		           asCALL_THISCALL),
		    Method(Type, "Polygon calculateRoundBuffer(double) const",
		           asMETHODPR(Polygon, calculateRoundBuffer, (double) const, Polygon), asCALL_THISCALL),
		    Method(Type, "Polygon simplified(double maxDistance = 2.0) const",
		           asMETHODPR(Polygon, simplified, (double) const, Polygon), asCALL_THISCALL),
		    Method(Type, "LineString outline(bool closeRing = CloseRing::No) const",
		           asMETHODPR(Polygon, outline, (CloseRing) const, LineString), asCALL_THISCALL),
		    Method(Type, "LineString outline(double, double) const",
		           asMETHODPR(Polygon, outline, (double, double) const, LineString), asCALL_THISCALL),
		    Method(Type, "bool append(const RectF& in)", asMETHODPR(Polygon, append, (const RectF&), bool), asCALL_THISCALL),
		    Method(Type, "bool append(const Polygon& in)", asMETHODPR(Polygon, append, (const Polygon&), bool),
		           asCALL_THISCALL),

		    // Intersection and containment. A point lies in the polygon exactly when it touches it, so both spellings
		    // of the point test are the one query.
		    ZLV_POLYGON_QUERY_ROW(intersects, Point),
		    ZLV_POLYGON_QUERY_ROW(intersects, Vec2),
		    ZLV_POLYGON_OWN_INTERSECTS_ROW(Line),
		    ZLV_POLYGON_OWN_INTERSECTS_ROW(Rect),
		    ZLV_POLYGON_OWN_INTERSECTS_ROW(RectF),
		    ZLV_POLYGON_QUERY_ROW(intersects, Circle),
		    ZLV_POLYGON_QUERY_ROW(intersects, Ellipse),
		    ZLV_POLYGON_QUERY_ROW(intersects, Triangle),
		    ZLV_POLYGON_QUERY_ROW(intersects, Quad),
		    ZLV_POLYGON_QUERY_ROW(intersects, RoundRect),
		    ZLV_POLYGON_OWN_INTERSECTS_ROW(Polygon),
		    ZLV_POLYGON_QUERY_ROW(intersects, LineString),
		    Method(Type, "bool contains(const Point& in) const", asMETHODPR(Polygon, intersects<Point>, (const Point&) const, bool),
		           asCALL_THISCALL),
		    Method(Type, "bool contains(const Vec2& in) const", asMETHODPR(Polygon, intersects<Vec2>, (const Vec2&) const, bool),
		           asCALL_THISCALL),
		    ZLV_POLYGON_QUERY_ROW(contains, Rect),
		    ZLV_POLYGON_QUERY_ROW(contains, RectF),
		    ZLV_POLYGON_QUERY_ROW(contains, Circle),
		    ZLV_POLYGON_QUERY_ROW(contains, Triangle),
		    ZLV_POLYGON_QUERY_ROW(contains, Quad),
		    ZLV_POLYGON_QUERY_ROW(contains, Polygon),

		    Method(Type, "bool leftClicked() const", asMETHODPR(Polygon, leftClicked, () const, bool), asCALL_THISCALL),
		    Method(Type, "bool leftPressed() const", asMETHODPR(Polygon, leftPressed, () const, bool), asCALL_THISCALL),
		    Method(Type, "bool leftReleased() const", asMETHODPR(Polygon, leftReleased, () const, bool), asCALL_THISCALL),
		    Method(Type, "bool rightClicked() const", asMETHODPR(Polygon, rightClicked, () const, bool), asCALL_THISCALL),
		    Method(Type, "bool rightPressed() const", asMETHODPR(Polygon, rightPressed, () const, bool), asCALL_THISCALL),
		    Method(Type, "bool rightReleased() const", asMETHODPR(Polygon, rightReleased, () const, bool), asCALL_THISCALL),
		    Method(Type, "bool mouseOver() const", asMETHODPR(Polygon, mouseOver, () const, bool), asCALL_THISCALL),

		    Method(Type, "const Polygon& draw(const ColorF& in color = Palette::White) const",
		           asMETHODPR(Polygon, draw, (const ColorF&) const, const Polygon&), asCALL_THISCALL),
		    Method(Type, "void draw(double x, double y, const ColorF& in color = Palette::White) const",
		           asMETHODPR(Polygon, draw, (double, double, const ColorF&) const, void), asCALL_THISCALL),
		    Method(Type, "void draw(const Vec2& in, const ColorF& in color = Palette::White) const",
		           asMETHODPR(Polygon, draw, (const Vec2&, const ColorF&) const, void), asCALL_THISCALL),
		    Method(Type, "void drawTransformed(double angle, const Vec2& in, const ColorF& in color = Palette::White) const",
		           asMETHODPR(Polygon, drawTransformed, (double, const Vec2&, const ColorF&) const, void), asCALL_THISCALL),
		    Method(Type,
		           "void drawTransformed(double s, double c, const Vec2& in, const ColorF& in color = Palette::White) const",
		           asMETHODPR(Polygon, drawTransformed, (double, double, const Vec2&, const ColorF&) const, void),
		           asCALL_THISCALL),
		    Method(Type, "const Polygon& drawFrame(double thickness = 1.0, const ColorF& in color = Palette::White) const",
		           asMETHODPR(Polygon, drawFrame, (double, const ColorF&) const, const Polygon&), asCALL_THISCALL),
		    Method(Type,
		           "void drawFrame(double x, double y, double thickness = 1.0, const ColorF& in color = Palette::White) const",
		           asMETHODPR(Polygon, drawFrame, (double, double, double, const ColorF&) const, void), asCALL_THISCALL),
		    Method(Type, "void drawFrame(const Vec2& in, double thickness = 1.0, const ColorF& in color = Palette::White) const",
		           asMETHODPR(Polygon, drawFrame, (const Vec2&, double, const ColorF&) const, void), asCALL_THISCALL),
		    Method(Type, "const Polygon& drawWireframe(double thickness = 1.0, const ColorF& in color = Palette::White) const",
		           asMETHODPR(Polygon, drawWireframe, (double, const ColorF&) const, const Polygon&), asCALL_THISCALL),
		    Method(Type,
		           "void drawWireframe(double x, double y, double thickness = 1.0, const ColorF& in color = Palette::White) "
		           "const",
		           asMETHODPR(Polygon, drawWireframe, (double, double, double, const ColorF&) const, void), asCALL_THISCALL),
		    Method(Type,
		           "void drawWireframe(const Vec2& in, double thickness = 1.0, const ColorF& in color = Palette::White) const",
		           asMETHODPR(Polygon, drawWireframe, (const Vec2&, double, const ColorF&) const, void), asCALL_THISCALL),
		};
		Apply(engine, rows);
	}

#undef ZLV_POLYGON_QUERY_ROW
#undef ZLV_POLYGON_OWN_INTERSECTS_ROW
}
