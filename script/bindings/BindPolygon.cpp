/*
 * Registers the members of the polygon type with the script engine: construction, state, holes,
 * transforms, measures, shape tests, mouse tests and drawing. Most rows bind engine members
 * directly; the small functions at the top cover the cases where the script side differs, namely
 * building an object in memory that AngelScript supplies and converting between script arrays and
 * engine arrays. BindPolygon then joins its handwritten tables with rows generated for the shape
 * and mouse tests and applies them in one sequence.
 */
#include <new>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ShapeRows.hpp"
#include "script/bindings/ScriptArrayConversion.hpp"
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
		// The script engine keeps the object in its own memory, and the constructors below write a
		// whole Polygon there, so the size is pinned. One pointer takes 8 bytes on a 64-bit
		// target, and the build stops on a target where it does not.
		static_assert(sizeof(Polygon) == 8);

		// Builds a polygon from a general shape. AngelScript allocates the block and passes its
		// address after the script's own arguments, the same object-last order that
		// Polygon_addHole uses.
		void Polygon_Construct(const Shape2D& shape, void* memory)
		{
			// The block is raw memory, so the object has to be created in place. A plain
			// assignment would treat the leftover bytes as an existing polygon and its pointer as
			// owned. The destructor row ends the lifetime that starts here.
			new (memory) Polygon(shape);
		}

		// Validated: a list that is not a valid ring gives the empty polygon.
		void Polygon_ListConstruct(const void* list, void* memory)
		{
			// For a repeat pattern AngelScript passes one buffer, with the element count ahead of
			// the elements. They are gathered into an Array first, because the Polygon constructor
			// takes a pointer and a length.
			const Array<Vec2> points = RepeatListElements<Vec2>(list);
			// The list describes the outer ring alone, so the holes are passed as an empty array.
			// Two points such as {Vec2(0, 0), Vec2(10, 0)} enclose nothing and leave the polygon
			// empty, which a script can find out through isEmpty() or the conversion to bool.
			new (memory) Polygon(points.data(), points.size(), Array<Array<Vec2>>{}, SkipValidation::No);
		}

		// Lets a script write if (polygon) to ask whether there is anything in it. This is the
		// exact opposite of isEmpty(), so a polygon built from a rejected list converts to false.
		bool Polygon_opImplConv(const Polygon* self)
		{
			return not self->isEmpty();
		}

		// The second argument names the script array type to create. It has to match both the
		// element type the engine returns and the declaration in the rows below, here
		// Array<Vec2>@. The script receives a handle to a separate array, so editing it leaves the
		// polygon as it was.
		AngelScript::CScriptArray* Polygon_outer(const Polygon* self)
		{
			return ToScriptArray(self->outer(), "Array<Vec2>");
		}

		// These points are Float2, single precision, while outer() gives Vec2 in double precision,
		// so the two arrays need not compare equal even where they describe the same corner.
		AngelScript::CScriptArray* Polygon_vertices(const Polygon* self)
		{
			return ToScriptArray(self->vertices(), "Array<Float2>");
		}

		// Goes together with vertices(): the two arrays form the triangulation. Each call builds a
		// new array, so a script that walks the triangles does better to fetch both once before
		// its loop. Arrays fetched before a successful addHole do not follow the change.
		AngelScript::CScriptArray* Polygon_indices(const Polygon* self)
		{
			return ToScriptArray(self->indices(), "Array<TriangleIndex>");
		}

		// Adds a hole given as a script array. The engine's overload expects its own Array type,
		// so the points are converted first and the engine's verdict is returned unchanged: false
		// means the hole was not added.
		bool Polygon_addHole(const AngelScript::CScriptArray& hole, Polygon* self)
		{
			return self->addHole(FromScriptArray<Vec2>(hole));
		}
	}


	// The types named in the declarations, among them Shape2D, LineString, TriangleIndex and the
	// Array instances, must be registered before this runs. Names used in default arguments, such
	// as Palette::White and CloseRing::No, are needed once a script call relies on them.
	void BindPolygon(asIScriptEngine* engine)
	{
		const ClassRows<Polygon> polygon{"Polygon"};
		// Because the value owns what its pointer refers to, the copy constructor, destructor and
		// opAssign rows are all required: copying the bytes would leave two polygons owning the
		// same data. The transforms come in pairs, where a const form such as movedBy returns a
		// new Polygon and its partner moveBy changes the object and returns a reference, so calls
		// can be chained. outline takes CloseRing in C++ but is declared with bool.
		const Row rows[] = {
		    polygon.constructor<>("void f()"),
		    polygon.copyConstructor("void f(const Polygon& in)"),
		    polygon.destructor("void f()"),
		    polygon.behaviour<&Polygon_Construct>(asBEHAVE_CONSTRUCT, "void f(const Shape2D& in)"),
		    polygon.behaviour<&Polygon_ListConstruct>(asBEHAVE_LIST_CONSTRUCT, "void f(const Vec2& in) {repeat Vec2}"),

		    // Value and state.
		    polygon.method<Polygon& (Polygon::*)(const Polygon&), &Polygon::operator=>("Polygon& opAssign(const Polygon& in)"),
		    polygon.method<bool (Polygon::*)() const, &Polygon::isEmpty>("bool isEmpty() const"),
		    polygon.method<&Polygon_opImplConv>("bool opImplConv() const"),
		    polygon.method<bool (Polygon::*)() const, &Polygon::hasHoles>("bool hasHoles() const"),
		    polygon.method<size_t (Polygon::*)() const, &Polygon::num_holes>("size_t num_holes() const"),
		    polygon.method<void (Polygon::*)(Polygon&), &Polygon::swap>("void swap(Polygon& inout)"),

		    // Rings and triangulation.
		    polygon.method<&Polygon_outer>("Array<Vec2>@ outer() const"),
		    polygon.method<&Polygon_vertices>("Array<Float2>@ vertices() const"),
		    polygon.method<&Polygon_indices>("Array<TriangleIndex>@ indices() const"),
		    polygon.method<const RectF& (Polygon::*)() const, &Polygon::boundingRect>("const RectF& boundingRect() const"),
		    polygon.method<size_t (Polygon::*)() const, &Polygon::num_triangles>("size_t num_triangles() const"),
		    polygon.method<Triangle (Polygon::*)(size_t) const, &Polygon::triangle>("Triangle triangle(size_t) const"),

		    // Holes: each changes the polygon when it succeeds, so none is const.
		    polygon.method<bool (Polygon::*)(const RectF&), &Polygon::addHole>("bool addHole(const RectF& in)"),
		    polygon.method<bool (Polygon::*)(const Triangle&), &Polygon::addHole>("bool addHole(const Triangle& in)"),
		    polygon.method<bool (Polygon::*)(const Quad&), &Polygon::addHole>("bool addHole(const Quad& in)"),
		    polygon.method<bool (Polygon::*)(const Circle&, uint32), &Polygon::addHole>("bool addHole(const Circle& in, uint32 quality = 24)"),
		    polygon.method<bool (Polygon::*)(const Ellipse&, uint32), &Polygon::addHole>("bool addHole(const Ellipse& in, uint32 quality = 24)"),
		    polygon.method<bool (Polygon::*)(const RoundRect&, uint32), &Polygon::addHole>("bool addHole(const RoundRect& in, uint32 quality = 24)"),
		    polygon.method<&Polygon_addHole>("bool addHole(const Array<Vec2>& in)"),

		    // Moves and transforms.
		    polygon.method<Polygon (Polygon::*)(double, double) const, &Polygon::movedBy>("Polygon movedBy(double, double) const"),
		    polygon.method<Polygon (Polygon::*)(Vec2) const, &Polygon::movedBy>("Polygon movedBy(Vec2) const"),
		    polygon.method<Polygon& (Polygon::*)(double, double), &Polygon::moveBy>("Polygon& moveBy(double, double)"),
		    polygon.method<Polygon& (Polygon::*)(Vec2), &Polygon::moveBy>("Polygon& moveBy(Vec2)"),
		    polygon.method<Polygon (Polygon::*)(double) const, &Polygon::rotated>("Polygon rotated(double) const"),
		    polygon.method<Polygon (Polygon::*)(double, double, double) const, &Polygon::rotatedAt>("Polygon rotatedAt(double, double, double) const"),
		    polygon.method<Polygon (Polygon::*)(Vec2, double) const, &Polygon::rotatedAt>("Polygon rotatedAt(Vec2, double) const"),
		    polygon.method<Polygon& (Polygon::*)(double), &Polygon::rotate>("Polygon& rotate(double)"),
		    polygon.method<Polygon& (Polygon::*)(double, double, double), &Polygon::rotateAt>("Polygon& rotateAt(double, double, double)"),
		    polygon.method<Polygon& (Polygon::*)(Vec2, double), &Polygon::rotateAt>("Polygon& rotateAt(Vec2, double)"),
		    polygon.method<Polygon (Polygon::*)(double, double, const Vec2&) const, &Polygon::transformed>("Polygon transformed(double s, double c, const Vec2& in) const"),
		    polygon.method<Polygon& (Polygon::*)(double, double, const Vec2&), &Polygon::transform>("Polygon& transform(double s, double c, const Vec2& in)"),
		    polygon.method<Polygon (Polygon::*)(double) const, &Polygon::scaled>("Polygon scaled(double s) const"),
		    polygon.method<Polygon (Polygon::*)(double, double) const, &Polygon::scaled>("Polygon scaled(double sx, double sy) const"),
		    polygon.method<Polygon (Polygon::*)(Vec2) const, &Polygon::scaled>("Polygon scaled(Vec2) const"),
		    polygon.method<Polygon& (Polygon::*)(double), &Polygon::scale>("Polygon& scale(double s)"),
		    polygon.method<Polygon& (Polygon::*)(double, double), &Polygon::scale>("Polygon& scale(double sx, double sy)"),
		    polygon.method<Polygon& (Polygon::*)(Vec2), &Polygon::scale>("Polygon& scale(Vec2)"),
		    polygon.method<Polygon (Polygon::*)(Vec2, double) const, &Polygon::scaledAt>("Polygon scaledAt(Vec2, double s) const"),
		    polygon.method<Polygon (Polygon::*)(Vec2, double, double) const, &Polygon::scaledAt>("Polygon scaledAt(Vec2, double sx, double sy) const"),
		    polygon.method<Polygon (Polygon::*)(Vec2, Vec2) const, &Polygon::scaledAt>("Polygon scaledAt(Vec2, Vec2) const"),
		    polygon.method<Polygon& (Polygon::*)(Vec2, double), &Polygon::scaleAt>("Polygon& scaleAt(Vec2, double s)"),
		    polygon.method<Polygon& (Polygon::*)(Vec2, double, double), &Polygon::scaleAt>("Polygon& scaleAt(Vec2, double sx, double sy)"),
		    polygon.method<Polygon& (Polygon::*)(Vec2, Vec2), &Polygon::scaleAt>("Polygon& scaleAt(Vec2, Vec2)"),

		    // Measures and derived shapes.
		    polygon.method<double (Polygon::*)() const, &Polygon::area>("double area() const"),
		    polygon.method<double (Polygon::*)() const, &Polygon::perimeter>("double perimeter() const"),
		    polygon.method<Vec2 (Polygon::*)() const, &Polygon::centroid>("Vec2 centroid() const"),
		    polygon.method<Polygon (Polygon::*)() const, &Polygon::computeConvexHull>("Polygon computeConvexHull() const"),
		    polygon.method<Polygon (Polygon::*)(double) const, &Polygon::calculateBuffer>("Polygon calculateBuffer(double) const"),
		    polygon.method<Polygon (Polygon::*)(double) const, &Polygon::calculateRoundBuffer>("Polygon calculateRoundBuffer(double) const"),
		    polygon.method<Polygon (Polygon::*)(double) const, &Polygon::simplified>("Polygon simplified(double maxDistance = 2.0) const"),
		    polygon.method<LineString (Polygon::*)(CloseRing) const, &Polygon::outline>("LineString outline(bool closeRing = CloseRing::No) const"),
		    polygon.method<LineString (Polygon::*)(double, double) const, &Polygon::outline>("LineString outline(double, double) const"),
		    polygon.method<bool (Polygon::*)(const RectF&), &Polygon::append>("bool append(const RectF& in)"),
		    polygon.method<bool (Polygon::*)(const Polygon&), &Polygon::append>("bool append(const Polygon& in)"),

		};
		// A point lies in the polygon exactly when it touches it, so both spellings of the point test are the one query.
		const Row pointContains[] = {
		    polygon.method<bool (Polygon::*)(const Point&) const, &Polygon::intersects<Point>>("bool contains(const Point& in) const"),
		    polygon.method<bool (Polygon::*)(const Vec2&) const, &Polygon::intersects<Vec2>>("bool contains(const Vec2& in) const"),
		};
		// The forms without a position return the polygon, so drawing calls can be chained; those
		// with a position and the drawTransformed forms return nothing. The number of leading
		// doubles selects the overload: drawFrame(5.0) sets the thickness to 5, whereas
		// drawFrame(5.0, 5.0) draws at (5, 5) with thickness 1. Where a declaration is split over
		// two string literals, the space before the break keeps "const" apart from the closing
		// parenthesis.
		const Row drawing[] = {
		    polygon.method<const Polygon& (Polygon::*)(const ColorF&) const, &Polygon::draw>("const Polygon& draw(const ColorF& in color = Palette::White) const"),
		    polygon.method<void (Polygon::*)(double, double, const ColorF&) const, &Polygon::draw>("void draw(double x, double y, const ColorF& in color = Palette::White) const"),
		    polygon.method<void (Polygon::*)(const Vec2&, const ColorF&) const, &Polygon::draw>("void draw(const Vec2& in, const ColorF& in color = Palette::White) const"),
		    polygon.method<void (Polygon::*)(double, const Vec2&, const ColorF&) const, &Polygon::drawTransformed>("void drawTransformed(double angle, const Vec2& in, const ColorF& in color = Palette::White) const"),
		    polygon.method<void (Polygon::*)(double, double, const Vec2&, const ColorF&) const, &Polygon::drawTransformed>("void drawTransformed(double s, double c, const Vec2& in, const ColorF& in color = Palette::White) const"),
		    polygon.method<const Polygon& (Polygon::*)(double, const ColorF&) const, &Polygon::drawFrame>("const Polygon& drawFrame(double thickness = 1.0, const ColorF& in color = Palette::White) const"),
		    polygon.method<void (Polygon::*)(double, double, double, const ColorF&) const, &Polygon::drawFrame>("void drawFrame(double x, double y, double thickness = 1.0, const ColorF& in color = Palette::White) const"),
		    polygon.method<void (Polygon::*)(const Vec2&, double, const ColorF&) const, &Polygon::drawFrame>("void drawFrame(const Vec2& in, double thickness = 1.0, const ColorF& in color = Palette::White) const"),
		    polygon.method<const Polygon& (Polygon::*)(double, const ColorF&) const, &Polygon::drawWireframe>("const Polygon& drawWireframe(double thickness = 1.0, const ColorF& in color = Palette::White) const"),
		    polygon.method<void (Polygon::*)(double, double, double, const ColorF&) const, &Polygon::drawWireframe>("void drawWireframe(double x, double y, double thickness = 1.0, const ColorF& in color = Palette::White) "
		           "const"),
		    polygon.method<void (Polygon::*)(const Vec2&, double, const ColorF&) const, &Polygon::drawWireframe>("void drawWireframe(const Vec2& in, double thickness = 1.0, const ColorF& in color = Palette::White) const"),
		};
		// The type lists decide which tests scripts get: twelve shapes for intersects and six for
		// contains. Point and Vec2 are left out of the Contains list because pointContains already
		// supplies them, and naming them there would declare the same signature twice. Ellipse,
		// RoundRect, Line and LineString can be tested with intersects but not with contains. A
		// new shape is added to these lists, and its script type must exist before this call.
		ApplyInOrder(engine, rows,
		             ShapeTestRows<ShapeTest::Intersects, Point, Vec2, Line, Rect, RectF, Circle, Ellipse, Triangle, Quad,
		                           RoundRect, Polygon, LineString>(polygon),
		             pointContains,
		             ShapeTestRows<ShapeTest::Contains, Rect, RectF, Circle, Triangle, Quad, Polygon>(polygon),
		             MouseRows(polygon), drawing);
	}

}
