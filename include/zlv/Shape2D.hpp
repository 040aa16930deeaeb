/*
 * Carries a finished triangle mesh from the code that builds it to the code that draws it or
 * converts it to a polygon. The static factories return the mesh by value, and the drawing and
 * conversion methods are const, so one shape can be drawn repeatedly without being rebuilt. No
 * method edits the arrays in place; a shape changes only when it is assigned or moved from as a
 * whole.
 */
#pragma once
// Shape2D: a shape that arrives already triangulated (single-precision vertices in outline order and index
// triples over them), built by the factories below without validation or a general triangulator.
// Parameters outside a factory's domain give the empty shape.
#include "Array.hpp"
#include "Color.hpp"
#include "Common.hpp"
#include "Mat3x2.hpp"
#include "Palette.hpp"
#include "PointVector.hpp"

namespace zlv
{
	// Declarations are enough here because these types appear only as references or return types;
	// code that calls asPolygon needs the full Polygon definition.
	struct Line;
	struct RectF;
	class Polygon;

	class Shape2D
	{
	public:
		Shape2D() = default;
		// Takes both arrays by value and moves them in, with no check that they agree. Each index
		// must be below the vertex count: a quad has 4 vertices and 2 entries, (0, 1, 2) and (0,
		// 2, 3).
		Shape2D(Array<Float2> vertices, Array<TriangleIndex> indices) noexcept
		    : m_vertices(std::move(vertices)), m_indices(std::move(indices))
		{
		}

		[[nodiscard]] static Shape2D Arrow(const Vec2& from, const Vec2& to, double width, const Vec2& headSize);
		[[nodiscard]] static Shape2D Arrow(const Line& line, double width, const Vec2& headSize);
		[[nodiscard]] static Shape2D DoubleHeadedArrow(const Vec2& from, const Vec2& to, double width,
		                                               const Vec2& headSize);
		[[nodiscard]] static Shape2D DoubleHeadedArrow(const Line& line, double width, const Vec2& headSize);
		[[nodiscard]] static Shape2D Cross(double r, double width, const Vec2& center = Vec2{0, 0}, double angle = 0.0);
		[[nodiscard]] static Shape2D Plus(double r, double width, const Vec2& center = Vec2{0, 0}, double angle = 0.0);
		[[nodiscard]] static Shape2D Heart(double r, const Vec2& center = Vec2{0, 0}, double angle = 0.0);
		// n is unsigned, so a negative argument wraps to a huge count: -1 arrives as 4294967295.
		[[nodiscard]] static Shape2D Ngon(uint32 n, double r, const Vec2& center = Vec2{0, 0}, double angle = 0.0);
		[[nodiscard]] static Shape2D Pentagon(double r, const Vec2& center = Vec2{0, 0}, double angle = 0.0);
		[[nodiscard]] static Shape2D Hexagon(double r, const Vec2& center = Vec2{0, 0}, double angle = 0.0);
		[[nodiscard]] static Shape2D NStar(uint32 n, double rOuter, double rInner, const Vec2& center = Vec2{0, 0},
		                                   double angle = 0.0);
		[[nodiscard]] static Shape2D Star(double r, const Vec2& center = Vec2{0, 0}, double angle = 0.0);
		[[nodiscard]] static Shape2D RectBalloon(const RectF& rect, const Vec2& target, double pointingRootRatio = 0.5);
		[[nodiscard]] static Shape2D Rhombus(double w, double h, const Vec2& center = Vec2{0, 0}, double angle = 0.0);
		[[nodiscard]] static Shape2D Squircle(double r, const Vec2& center, uint32 quality);
		[[nodiscard]] static Shape2D Stairs(const Vec2& base, double w, double h, int32 steps, bool upStairs = true);

		// Refers into this object, so keep a factory's result in a variable before holding on to
		// its vertices.
		[[nodiscard]] const Array<Float2>& vertices() const noexcept { return m_vertices; }
		[[nodiscard]] const Array<TriangleIndex>& indices() const noexcept { return m_indices; }
		// Looks at the vertices alone; a shape with vertices but no triangles counts as not empty.
		[[nodiscard]] bool isEmpty() const noexcept { return m_vertices.empty(); }

		const Shape2D& draw(const ColorF& color = Palette::White) const;
		const Shape2D& drawFrame(double thickness = 1.0, const ColorF& color = Palette::White) const;
		const Shape2D& drawWireframe(double thickness = 1.0, const ColorF& color = Palette::White) const;

		[[nodiscard]] Polygon asPolygon() const;

	private:
		Array<Float2> m_vertices;
		Array<TriangleIndex> m_indices;
	};
}
