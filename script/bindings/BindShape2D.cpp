#include <new>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptArrayConversion.hpp"
#include "script/bindings/Wrappers.hpp"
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
			Array<TriangleIndex> engineIndices = FromScriptArray<TriangleIndex>(indices);
			Array<Float2> engineVertices = FromScriptArray<Float2>(vertices);
			const size_t count = engineVertices.size();
			for (const TriangleIndex& triple : engineIndices)
			{
				if ((triple.i0 >= count) || (triple.i1 >= count) || (triple.i2 >= count))
				{
					new (memory) Shape2D();
					RaiseScriptException("Shape2D::Shape2D() index out of range");
					return;
				}
			}
			new (memory) Shape2D(std::move(engineVertices), std::move(engineIndices));
		}
	}

	void BindShape2D(asIScriptEngine* engine)
	{
		constexpr const char* Type = "Shape2D";
		const Row rows[] = {
		    Behaviour(Type, asBEHAVE_CONSTRUCT, "void f()", DefaultConstructor<Shape2D>(), asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_CONSTRUCT, "void f(const Shape2D& in)", CopyConstructor<Shape2D>(), asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_CONSTRUCT, "void f(const Array<Float2>& in, const Array<TriangleIndex>& in)",
		              asFUNCTIONPR(Shape2D_Construct, (const AngelScript::CScriptArray&, const AngelScript::CScriptArray&, void*),
		                           void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_DESTRUCT, "void f()", Destructor<Shape2D>(), asCALL_CDECL_OBJLAST),
		    Method(Type, "Shape2D& opAssign(const Shape2D& in)", asMETHODPR(Shape2D, operator=, (const Shape2D&), Shape2D&),
		           asCALL_THISCALL),

		    Namespace("Shape2D"),
		    GlobalFunction("Shape2D Cross(double r, double width, const Vec2& in center = Vec2(0, 0), double angle = 0.0)",
		                   asFUNCTIONPR(Shape2D::Cross, (double, double, const Vec2&, double), Shape2D)),
		    GlobalFunction("Shape2D Plus(double r, double width, const Vec2& in center = Vec2(0, 0), double angle = 0.0)",
		                   asFUNCTIONPR(Shape2D::Plus, (double, double, const Vec2&, double), Shape2D)),
		    GlobalFunction("Shape2D Pentagon(double r, const Vec2& in center = Vec2(0, 0), double angle = 0.0)",
		                   asFUNCTIONPR(Shape2D::Pentagon, (double, const Vec2&, double), Shape2D)),
		    GlobalFunction("Shape2D Hexagon(double r, const Vec2& in center = Vec2(0, 0), double angle = 0.0)",
		                   asFUNCTIONPR(Shape2D::Hexagon, (double, const Vec2&, double), Shape2D)),
		    GlobalFunction("Shape2D Ngon(uint32 n, double r, const Vec2& in center = Vec2(0, 0), double angle = 0.0)",
		                   asFUNCTIONPR(Shape2D::Ngon, (uint32, double, const Vec2&, double), Shape2D)),
		    GlobalFunction("Shape2D Star(double r, const Vec2& in center = Vec2(0, 0), double angle = 0.0)",
		                   asFUNCTIONPR(Shape2D::Star, (double, const Vec2&, double), Shape2D)),
		    GlobalFunction(
		        "Shape2D NStar(uint32 n, double rOuter, double rInner, const Vec2& in center = Vec2(0, 0), double angle = 0.0)",
		        asFUNCTIONPR(Shape2D::NStar, (uint32, double, double, const Vec2&, double), Shape2D)),
		    GlobalFunction("Shape2D Arrow(const Vec2& in from, const Vec2& in to, double width, const Vec2& in headSize)",
		                   asFUNCTIONPR(Shape2D::Arrow, (const Vec2&, const Vec2&, double, const Vec2&), Shape2D)),
		    GlobalFunction("Shape2D Arrow(const Line& in line, double width, const Vec2& in headSize)",
		                   asFUNCTIONPR(Shape2D::Arrow, (const Line&, double, const Vec2&), Shape2D)),
		    GlobalFunction(
		        "Shape2D DoubleHeadedArrow(const Vec2& in from, const Vec2& in to, double width, const Vec2& in headSize)",
		        asFUNCTIONPR(Shape2D::DoubleHeadedArrow, (const Vec2&, const Vec2&, double, const Vec2&), Shape2D)),
		    GlobalFunction("Shape2D DoubleHeadedArrow(const Line& in line, double width, const Vec2& in headSize)",
		                   asFUNCTIONPR(Shape2D::DoubleHeadedArrow, (const Line&, double, const Vec2&), Shape2D)),
		    GlobalFunction("Shape2D Rhombus(double w, double h, const Vec2& in center = Vec2(0, 0), double angle = 0.0)",
		                   asFUNCTIONPR(Shape2D::Rhombus, (double, double, const Vec2&, double), Shape2D)),
		    GlobalFunction("Shape2D RectBalloon(const RectF& in rect, const Vec2& in target, double pointingRootRatio = 0.5)",
		                   asFUNCTIONPR(Shape2D::RectBalloon, (const RectF&, const Vec2&, double), Shape2D)),
		    GlobalFunction("Shape2D Stairs(const Vec2& in base, double w, double h, int32 steps, bool upStairs = true)",
		                   asFUNCTIONPR(Shape2D::Stairs, (const Vec2&, double, double, int32, bool), Shape2D)),
		    GlobalFunction("Shape2D Heart(double r, const Vec2& in center = Vec2(0, 0), double angle = 0.0)",
		                   asFUNCTIONPR(Shape2D::Heart, (double, const Vec2&, double), Shape2D)),
		    GlobalFunction("Shape2D Squircle(double r, const Vec2& in center, uint32 quality)",
		                   asFUNCTIONPR(Shape2D::Squircle, (double, const Vec2&, uint32), Shape2D)),
		    Namespace(""),

		    Method(Type, "const Shape2D& draw(const ColorF& in color = Palette::White) const",
		           asMETHODPR(Shape2D, draw, (const ColorF&) const, const Shape2D&), asCALL_THISCALL),
		    Method(Type, "const Shape2D& drawFrame(double thickness = 1.0, const ColorF& in color = Palette::White) const",
		           asMETHODPR(Shape2D, drawFrame, (double, const ColorF&) const, const Shape2D&), asCALL_THISCALL),
		    Method(Type, "const Shape2D& drawWireframe(double thickness = 1.0, const ColorF& in color = Palette::White) const",
		           asMETHODPR(Shape2D, drawWireframe, (double, const ColorF&) const, const Shape2D&), asCALL_THISCALL),
		    Method(Type, "Polygon asPolygon() const", asMETHODPR(Shape2D, asPolygon, () const, Polygon), asCALL_THISCALL),
		};
		Apply(engine, rows);
	}
}
