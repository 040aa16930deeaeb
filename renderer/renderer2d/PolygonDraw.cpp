// Polygon and Shape2D draws: the stored triangulation goes to the 2D renderer as it is, never re-triangulated
// or copied into new arrays.
#include "renderer/renderer2d/DrawSupport.hpp"
#include "zlv/LineStyle.hpp"
#include "zlv/Math.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/Shape2D.hpp"

namespace zlv
{
	using detail::Renderer2D;
	using detail::ToFloat2;

	namespace
	{
		// The last argument closes the string, so the edge from the last point back to the first
		// is drawn without the ring repeating its first point.
		void DrawRing(const Array<Vec2>& ring, const Optional<Float2>& offset, const double thickness,
		              const Float4& color)
		{
			Renderer2D().addLineString(LineStyle::SquareCap, ring.data(), ring.size(), offset,
			                           static_cast<float>(thickness), false, color, true);
		}

		void DrawFrame(const Polygon& polygon, const Optional<Float2>& offset, const double thickness,
		               const ColorF& color)
		{
			// An empty polygon has no rings to trace, so nothing reaches the renderer.
			if (polygon.isEmpty())
			{
				return;
			}
			const Float4 c = color.toFloat4();
			// Each ring is a closed line string of its own: a polygon with two holes makes three
			// calls. The colour is converted once above and shared by them.
			DrawRing(polygon.outer(), offset, thickness, c);
			for (const Array<Vec2>& hole : polygon.inners())
			{
				DrawRing(hole, offset, thickness, c);
			}
		}

		// One polygon-frame call per triangle, its corners moved by the offset in single precision.
		void DrawWireframe(const Array<Float2>& vertices, const Array<TriangleIndex>& indices, const Float2 offset,
		                   const double thickness, const ColorF& color)
		{
			const Float4 c = color.toFloat4();
			const float t = static_cast<float>(thickness);
			// The engine lookup is done once here instead of once per triangle.
			IZelvoRenderer2D& renderer = Renderer2D();
			for (const TriangleIndex& triangle : indices)
			{
				// The indices must belong to this vertex array, as they are used without a range
				// check. An edge shared by two triangles is submitted twice: a square split in two
				// gives six sides, its diagonal among them two times.
				const Float2 points[3] = {vertices[triangle.i0] + offset, vertices[triangle.i1] + offset,
				                          vertices[triangle.i2] + offset};
				renderer.addPolygonFrame(points, 3, t, c);
			}
		}
	}

	const Polygon& Polygon::draw(const ColorF& color) const
	{
		// No offset: the stored vertices are already in drawing coordinates.
		Renderer2D().addPolygon(vertices(), indices(), none, color.toFloat4());
		return *this;
	}
	void Polygon::draw(const double x, const double y, const ColorF& color) const
	{
		Renderer2D().addPolygon(vertices(), indices(), ToFloat2(x, y), color.toFloat4());
	}
	void Polygon::draw(const Vec2& pos, const ColorF& color) const { draw(pos.x, pos.y, color); }

	void Polygon::drawTransformed(const double angle, const Vec2& pos, const ColorF& color) const
	{
		// SinCos gives the sine first, the order the overload below expects. To draw many polygons
		// at one angle, compute the pair once and call that overload directly.
		const auto [s, c] = QuickTrig::SinCos(angle);
		drawTransformed(s, c, pos, color);
	}
	void Polygon::drawTransformed(const double s, const double c, const Vec2& pos, const ColorF& color) const
	{
		Renderer2D().addPolygonTransformed(vertices(), indices(), static_cast<float>(s), static_cast<float>(c),
		                                   ToFloat2(pos), color.toFloat4());
	}

	const Polygon& Polygon::drawFrame(const double thickness, const ColorF& color) const
	{
		DrawFrame(*this, none, thickness, color);
		return *this;
	}
	void Polygon::drawFrame(const double x, const double y, const double thickness, const ColorF& color) const
	{
		DrawFrame(*this, ToFloat2(x, y), thickness, color);
	}
	void Polygon::drawFrame(const Vec2& pos, const double thickness, const ColorF& color) const
	{
		drawFrame(pos.x, pos.y, thickness, color);
	}

	const Polygon& Polygon::drawWireframe(const double thickness, const ColorF& color) const
	{
		// No check for an empty polygon is needed here, because without triangles the loop in
		// DrawWireframe does not run.
		DrawWireframe(vertices(), indices(), Float2{0, 0}, thickness, color);
		return *this;
	}
	void Polygon::drawWireframe(const double x, const double y, const double thickness, const ColorF& color) const
	{
		DrawWireframe(vertices(), indices(), ToFloat2(x, y), thickness, color);
	}
	void Polygon::drawWireframe(const Vec2& pos, const double thickness, const ColorF& color) const
	{
		drawWireframe(pos.x, pos.y, thickness, color);
	}

	// Shape2D: an empty shape draws nothing.

	const Shape2D& Shape2D::draw(const ColorF& color) const
	{
		if (not isEmpty())
		{
			Renderer2D().addPolygon(m_vertices, m_indices, none, color.toFloat4());
		}
		return *this;
	}
	const Shape2D& Shape2D::drawFrame(const double thickness, const ColorF& color) const
	{
		if (not isEmpty())
		{
			// The frame walks the vertices in stored order and ignores the indices, so that order
			// must follow the outline. The wireframe below goes by the triangles instead and shows
			// the inner edges too.
			Renderer2D().addPolygonFrame(m_vertices.data(), m_vertices.size(), static_cast<float>(thickness),
			                             color.toFloat4());
		}
		return *this;
	}
	const Shape2D& Shape2D::drawWireframe(const double thickness, const ColorF& color) const
	{
		// The vertices are drawn in place, hence the zero offset; without indices nothing is
		// submitted.
		DrawWireframe(m_vertices, m_indices, Float2{0, 0}, thickness, color);
		return *this;
	}
}
