/*
 * Exposes a triangulated shape to AngelScript as a value type, along with a namespace of functions
 * that build common figures. Shapes reach a script in two ways: from a factory, which is bound
 * directly to the engine's static function, or from the script's own arrays, which go through
 * Shape2D_Construct() and are checked before the engine sees them. Drawing and conversion to a
 * polygon are bound straight to the engine's members, with no check of their own, so they depend
 * on the indices having been tested at construction.
 */
#include <new>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptArrayConversion.hpp"
#include "zlv/Line.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/Rect.hpp"
#include "zlv/Shape2D.hpp"

// Shape2D: a pre-triangulated shape (vertices and index triples) and its namespace of factories.
namespace zlv::ScriptBinding
{
	namespace
	{
		// The shape of the two arrays. An index triple that names a vertex the shape does not have would make every
		// later use read past the vertices: such a shape is refused with a script exception and stays empty.
		void Shape2D_Construct(const AngelScript::CScriptArray& vertices, const AngelScript::CScriptArray& indices,
		                       void* memory)
		{
			// Both script arrays become engine arrays before anything is tested, so the data that
			// is checked is the very data the shape will own.
			Array<TriangleIndex> engineIndices = FromScriptArray<TriangleIndex>(indices);
			Array<Float2> engineVertices = FromScriptArray<Float2>(vertices);
			const size_t count = engineVertices.size();
			// An empty index array skips the loop and is accepted, whatever the vertices are. With
			// no vertices `count` is 0, so the first triple is already refused.
			for (const TriangleIndex& triple : engineIndices)
			{
				// `count` is one past the last valid index, hence >= and not >. With 4 vertices
				// the triple (0, 1, 3) passes, while (0, 2, 4) is refused because 4 >= 4.
				if ((triple.i0 >= count) || (triple.i1 >= count) || (triple.i2 >= count))
				{
					// The object is built before the exception is raised, so `memory` holds a
					// proper empty shape and not raw bytes for whatever touches it next.
					new (memory) Shape2D();
					RaiseScriptException("Shape2D::Shape2D() index out of range");
					// Without this return the loop would go on and a second object could be
					// constructed over the first.
					return;
				}
			}
			// The arrays are moved, not copied, since they are locals that nothing reads
			// afterwards. The engine constructor takes the vertices first, the reverse of the
			// order in which they were converted.
			new (memory) Shape2D(std::move(engineVertices), std::move(engineIndices));
		}
	}

	void BindShape2D(asIScriptEngine* engine)
	{
		const ClassRows<Shape2D> shape{"Shape2D"};
		// Default arguments are not part of a C++ function pointer, so those a script may leave
		// out are spelled in the declaration strings, and a change to an engine default does not
		// carry over by itself. Arrow and DoubleHeadedArrow have two forms each, told apart by the
		// pointer type. The namespace is closed before the remaining methods are listed; those
		// belong to the class. AngelScript rejects a declaration that names an unknown type, so
		// Vec2, Line, RectF, Polygon and the others used here must be registered first.
		const Row rows[] = {
		    shape.constructor<>("void f()"),
		    shape.copyConstructor("void f(const Shape2D& in)"),
		    shape.behaviour<&Shape2D_Construct>(asBEHAVE_CONSTRUCT,
		                                        "void f(const Array<Float2>& in, const Array<TriangleIndex>& in)"),
		    shape.destructor("void f()"),
		    shape.method<Shape2D& (Shape2D::*)(const Shape2D&), &Shape2D::operator=>("Shape2D& opAssign(const Shape2D& in)"),

		    Namespace("Shape2D"),
		    Function<Shape2D (*)(double, double, const Vec2&, double), &Shape2D::Cross>("Shape2D Cross(double r, double width, const Vec2& in center = Vec2(0, 0), double angle = 0.0)"),
		    Function<Shape2D (*)(double, double, const Vec2&, double), &Shape2D::Plus>("Shape2D Plus(double r, double width, const Vec2& in center = Vec2(0, 0), double angle = 0.0)"),
		    Function<Shape2D (*)(double, const Vec2&, double), &Shape2D::Pentagon>("Shape2D Pentagon(double r, const Vec2& in center = Vec2(0, 0), double angle = 0.0)"),
		    Function<Shape2D (*)(double, const Vec2&, double), &Shape2D::Hexagon>("Shape2D Hexagon(double r, const Vec2& in center = Vec2(0, 0), double angle = 0.0)"),
		    Function<Shape2D (*)(uint32, double, const Vec2&, double), &Shape2D::Ngon>("Shape2D Ngon(uint32 n, double r, const Vec2& in center = Vec2(0, 0), double angle = 0.0)"),
		    Function<Shape2D (*)(double, const Vec2&, double), &Shape2D::Star>("Shape2D Star(double r, const Vec2& in center = Vec2(0, 0), double angle = 0.0)"),
		    Function<Shape2D (*)(uint32, double, double, const Vec2&, double), &Shape2D::NStar>("Shape2D NStar(uint32 n, double rOuter, double rInner, const Vec2& in center = Vec2(0, 0), double angle = 0.0)"),
		    Function<Shape2D (*)(const Vec2&, const Vec2&, double, const Vec2&), &Shape2D::Arrow>("Shape2D Arrow(const Vec2& in from, const Vec2& in to, double width, const Vec2& in headSize)"),
		    Function<Shape2D (*)(const Line&, double, const Vec2&), &Shape2D::Arrow>("Shape2D Arrow(const Line& in line, double width, const Vec2& in headSize)"),
		    Function<Shape2D (*)(const Vec2&, const Vec2&, double, const Vec2&), &Shape2D::DoubleHeadedArrow>("Shape2D DoubleHeadedArrow(const Vec2& in from, const Vec2& in to, double width, const Vec2& in headSize)"),
		    Function<Shape2D (*)(const Line&, double, const Vec2&), &Shape2D::DoubleHeadedArrow>("Shape2D DoubleHeadedArrow(const Line& in line, double width, const Vec2& in headSize)"),
		    Function<Shape2D (*)(double, double, const Vec2&, double), &Shape2D::Rhombus>("Shape2D Rhombus(double w, double h, const Vec2& in center = Vec2(0, 0), double angle = 0.0)"),
		    Function<Shape2D (*)(const RectF&, const Vec2&, double), &Shape2D::RectBalloon>("Shape2D RectBalloon(const RectF& in rect, const Vec2& in target, double pointingRootRatio = 0.5)"),
		    Function<Shape2D (*)(const Vec2&, double, double, int32, bool), &Shape2D::Stairs>("Shape2D Stairs(const Vec2& in base, double w, double h, int32 steps, bool upStairs = true)"),
		    Function<Shape2D (*)(double, const Vec2&, double), &Shape2D::Heart>("Shape2D Heart(double r, const Vec2& in center = Vec2(0, 0), double angle = 0.0)"),
		    Function<Shape2D (*)(double, const Vec2&, uint32), &Shape2D::Squircle>("Shape2D Squircle(double r, const Vec2& in center, uint32 quality)"),
		    Namespace(""),

		    shape.method<const Shape2D& (Shape2D::*)(const ColorF&) const, &Shape2D::draw>(
		        "const Shape2D& draw(const ColorF& in color = Palette::White) const"),
		    shape.method<const Shape2D& (Shape2D::*)(double, const ColorF&) const, &Shape2D::drawFrame>(
		        "const Shape2D& drawFrame(double thickness = 1.0, const ColorF& in color = Palette::White) const"),
		    shape.method<const Shape2D& (Shape2D::*)(double, const ColorF&) const, &Shape2D::drawWireframe>(
		        "const Shape2D& drawWireframe(double thickness = 1.0, const ColorF& in color = Palette::White) const"),
		    shape.method<Polygon (Shape2D::*)() const, &Shape2D::asPolygon>("Polygon asPolygon() const"),
		};
		Apply(engine, rows);
	}
}
