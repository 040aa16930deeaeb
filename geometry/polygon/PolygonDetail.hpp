#pragma once
// The stored parts of a Polygon. The holes are kept twice, as the geometry library reads them and as plain
// arrays; here both are the engine's own arrays, so the library sees innerRings through its adaptors.
//
// A polygon built from rings triangulates them on the first read of its triangles, not when it is built:
// unions and buffers whose results are only tested, measured or combined again never pay for an ear clipper
// run. Whether a ring set can be built never depends on its triangulation (validation and the point limit
// decide that up front), so the deferral changes no outcome. The rings the triangles are cut from must stay
// as they were built until then; every member that moves the rings takes the triangles first.
#include <atomic>
#include <mutex>
#include "zlv/Array.hpp"
#include "zlv/Mat3x2.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/PointVector.hpp"
#include "zlv/Rect.hpp"

namespace zlv
{
	class Polygon::PolygonDetail
	{
	public:
		Array<Vec2> outer;
		Array<Array<Vec2>> innerRings;
		Array<Array<Vec2>> holes;
		Array<Float2> vertices;
		RectF boundingRect{0, 0, 0, 0};

		PolygonDetail() = default;
		PolygonDetail(const PolygonDetail& other);
		PolygonDetail(PolygonDetail&& other) noexcept;
		PolygonDetail& operator=(const PolygonDetail& other);
		PolygonDetail& operator=(PolygonDetail&& other) noexcept;
		~PolygonDetail() = default;

		// The triangles, cut from outer and holes on the first call. Const readers may call this from several
		// threads at once: one of them runs the triangulation, the others wait for it.
		[[nodiscard]] const Array<TriangleIndex>& triangles() const
		{
			if (not m_triangulated.load(std::memory_order_acquire))
			{
				triangulate();
			}
			return m_indices;
		}

		// Triangles the builder already knows (fans, strips, Shape2D); no triangulation will run.
		void setTriangles(Array<TriangleIndex> indices) noexcept;

		// Triangles are to be cut from the current rings when first read.
		void deferTriangles() noexcept;

		// Recomputes the bounding rectangle from the single-precision vertices.
		void boundingRectFromVertices() noexcept;

	private:
		void triangulate() const;

		mutable std::mutex m_mutex;
		mutable std::atomic<bool> m_triangulated{true};
		mutable Array<TriangleIndex> m_indices;
	};
}
