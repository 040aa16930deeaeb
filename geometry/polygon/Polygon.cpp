/*
 * Stores a polygon as an outer ring, holes, a flat float vertex list, triangle indices and a
 * bounding rectangle, all behind pImpl. The constructors from points start from the empty polygon
 * and fill it only once the input has passed their checks, so refused input yields an empty
 * polygon. A polygon built from rings postpones its triangles: deferTriangles() clears the flag
 * and triangulate() fills the list later under a mutex, even on a const object. Copying locks the
 * source for that reason, while the object being assigned to must not be in use by another thread.
 */
#include <cmath>
#include <stdexcept>
#include <utility>
#include "PolygonDetail.hpp"
#include "Triangulate.hpp"
#include "zlv/Geometry2D.hpp"
#include "zlv/Shape2D.hpp"

namespace zlv
{
	Polygon::Polygon() : pImpl{std::make_unique<PolygonDetail>()} {}

	Polygon::Polygon(const Polygon& other) : pImpl{std::make_unique<PolygonDetail>(*other.pImpl)} {}

	// The source gets a fresh empty detail, because the methods read pImpl without a null test.
	Polygon::Polygon(Polygon&& other) noexcept : pImpl{std::exchange(other.pImpl, std::make_unique<PolygonDetail>())} {}

	// Defined where PolygonDetail is complete, as unique_ptr needs that to delete it.
	Polygon::~Polygon() = default;

	Polygon& Polygon::operator=(const Polygon& other)
	{
		if (this != &other)
		{
			*pImpl = *other.pImpl;
		}
		return *this;
	}

	Polygon& Polygon::operator=(Polygon&& other) noexcept
	{
		if (this != &other)
		{
			// The swap leaves the old content in other, where an empty state then replaces it;
			// neither pointer becomes null.
			pImpl.swap(other.pImpl);
			*other.pImpl = PolygonDetail{};
		}
		return *this;
	}

	Polygon::Polygon(const Array<Vec2>& outer, Array<Array<Vec2>> holes, const SkipValidation skipValidation)
	    : Polygon(outer.data(), outer.size(), std::move(holes), skipValidation)
	{
	}

	Polygon::Polygon(const Shape2D& shape) : Polygon()
	{
		// An area needs at least three points: a shorter shape gives the empty polygon.
		if (shape.vertices().size() < 3)
		{
			return;
		}
		auto& d = *pImpl;
		d.outer.reserve(shape.vertices().size());
		for (const Float2& v : shape.vertices())
		{
			d.outer.emplace_back(v.x, v.y);
		}
		d.vertices = shape.vertices();
		// The shape's own triangles are taken over and marked as ready, so triangulate() has
		// nothing left to do.
		d.setTriangles(shape.indices());
		d.boundingRectFromVertices();
	}

	Polygon::PolygonDetail::PolygonDetail(const PolygonDetail& other)
	    : outer{other.outer},
	      innerRings{other.innerRings},
	      holes{other.holes},
	      vertices{other.vertices},
	      boundingRect{other.boundingRect}
	{
		// The source may be read (and so triangulated) by other threads meanwhile: its lock gives either its
		// finished triangles or its not-yet-triangulated state, never a half-written list.
		const std::lock_guard lock{other.m_mutex};
		// The mutex already orders these accesses, so relaxed loads and stores are enough. The
		// rings could be copied before locking because triangulate() writes only the indices and
		// the flag.
		m_indices = other.m_indices;
		m_triangulated.store(other.m_triangulated.load(std::memory_order_relaxed), std::memory_order_relaxed);
	}

	Polygon::PolygonDetail::PolygonDetail(PolygonDetail&& other) noexcept
	    : outer{std::move(other.outer)},
	      innerRings{std::move(other.innerRings)},
	      holes{std::move(other.holes)},
	      vertices{std::move(other.vertices)},
	      boundingRect{other.boundingRect},
	      m_triangulated{other.m_triangulated.load(std::memory_order_relaxed)},
	      m_indices{std::move(other.m_indices)}
	{
		// Marks the emptied source as done, so that triangulate() does not run over its moved-out
		// rings.
		other.setTriangles({});
	}

	Polygon::PolygonDetail& Polygon::PolygonDetail::operator=(const PolygonDetail& other)
	{
		if (this != &other)
		{
			outer = other.outer;
			innerRings = other.innerRings;
			holes = other.holes;
			vertices = other.vertices;
			boundingRect = other.boundingRect;
			const std::lock_guard lock{other.m_mutex};
			m_indices = other.m_indices;
			m_triangulated.store(other.m_triangulated.load(std::memory_order_relaxed), std::memory_order_relaxed);
		}
		return *this;
	}

	Polygon::PolygonDetail& Polygon::PolygonDetail::operator=(PolygonDetail&& other) noexcept
	{
		if (this != &other)
		{
			outer = std::move(other.outer);
			innerRings = std::move(other.innerRings);
			holes = std::move(other.holes);
			vertices = std::move(other.vertices);
			boundingRect = other.boundingRect;
			m_indices = std::move(other.m_indices);
			m_triangulated.store(other.m_triangulated.load(std::memory_order_relaxed), std::memory_order_relaxed);
			other.setTriangles({});
		}
		return *this;
	}

	void Polygon::PolygonDetail::setTriangles(Array<TriangleIndex> indices) noexcept
	{
		m_indices = std::move(indices);
		// The list must be in place before the flag is set: the release store makes it visible to
		// a thread that sees true with an acquire load.
		m_triangulated.store(true, std::memory_order_release);
	}

	void Polygon::PolygonDetail::deferTriangles() noexcept
	{
		m_indices.clear();
		m_triangulated.store(false, std::memory_order_release);
	}

	void Polygon::PolygonDetail::triangulate() const
	{
		const std::lock_guard lock{m_mutex};
		// The flag is tested again under the lock, since another thread may have finished while
		// this one waited. If TriangulateRings() throws, the flag stays false and a later call
		// tries again.
		if (not m_triangulated.load(std::memory_order_relaxed))
		{
			m_indices = detail::TriangulateRings(outer, holes);
			m_triangulated.store(true, std::memory_order_release);
		}
	}

	void Polygon::PolygonDetail::boundingRectFromVertices() noexcept
	{
		if (vertices.empty())
		{
			boundingRect = RectF{0, 0, 0, 0};
			return;
		}
		double minX = vertices[0].x, minY = vertices[0].y, maxX = minX, maxY = minY;
		for (const Float2& v : vertices)
		{
			minX = std::min(minX, static_cast<double>(v.x));
			minY = std::min(minY, static_cast<double>(v.y));
			maxX = std::max(maxX, static_cast<double>(v.x));
			maxY = std::max(maxY, static_cast<double>(v.y));
		}
		boundingRect = RectF{minX, minY, maxX - minX, maxY - minY};
	}

	bool Polygon::isEmpty() const noexcept { return pImpl->outer.empty(); }
	bool Polygon::hasHoles() const noexcept { return not pImpl->holes.empty(); }
	size_t Polygon::num_holes() const noexcept { return pImpl->holes.size(); }
	const Array<Vec2>& Polygon::outer() const noexcept { return pImpl->outer; }
	const Array<Array<Vec2>>& Polygon::inners() const noexcept { return pImpl->holes; }
	const Array<Float2>& Polygon::vertices() const noexcept { return pImpl->vertices; }
	// Goes through triangles(), since the stored list is empty between deferTriangles() and the
	// next triangulate().
	const Array<TriangleIndex>& Polygon::indices() const noexcept { return pImpl->triangles(); }
	const RectF& Polygon::boundingRect() const noexcept { return pImpl->boundingRect; }
	size_t Polygon::num_triangles() const noexcept { return pImpl->triangles().size(); }

	Triangle Polygon::triangle(const size_t index) const
	{
		const Array<TriangleIndex>& indices = pImpl->triangles();
		if (index >= indices.size())
		{
			throw std::out_of_range("Polygon::triangle(): index out of range");
		}
		const TriangleIndex& t = indices[index];
		const auto& v = pImpl->vertices;
		// The corners come from the float vertices, so they can differ slightly from the double
		// coordinates in outer().
		return Triangle{Vec2{v[t.i0].x, v[t.i0].y}, Vec2{v[t.i1].x, v[t.i1].y}, Vec2{v[t.i2].x, v[t.i2].y}};
	}

	// Only the pointers change hands, so a reference taken earlier from outer() or vertices() now
	// belongs to the other polygon.
	void Polygon::swap(Polygon& other) noexcept { pImpl.swap(other.pImpl); }

	void Scale(Array<Polygon>& polygons, const double s)
	{
		for (Polygon& polygon : polygons)
		{
			polygon.scale(s);
		}
	}
}

namespace zlv
{
	Polygon::Polygon(const Vec2* outer, const size_t size, Array<Array<Vec2>> holes, const SkipValidation skipValidation)
	    : Polygon()
	{
		if ((outer == nullptr) or (size < 3))
		{
			return;
		}
		// Validation comes before the short holes are removed, so it judges the holes as the
		// caller gave them.
		if ((skipValidation == SkipValidation::No) and (Validate(outer, size, holes) != PolygonValidity::OK))
		{
			return;
		}
		std::erase_if(holes, [](const Array<Vec2>& hole) { return hole.size() < 3; });
		size_t total = size;
		for (const auto& hole : holes)
		{
			total += hole.size();
		}
		// 16-bit triangle indices cannot address more points: such a polygon cannot be built.
		if (total > MaxVertexCount)
		{
			return;
		}
		auto& d = *pImpl;
		d.outer.assign(outer, outer + size);
		// Copied first, then moved: the other order would copy an emptied list.
		d.innerRings = holes;
		d.holes = std::move(holes);
		d.vertices.reserve(total);
		// Triangle indices are positions in this list, outer ring first, then hole by hole: with
		// an outer ring of 4 points and one hole of 3, the hole's corners are 4 to 6.
		for (size_t i = 0; i < size; ++i)
		{
			d.vertices.emplace_back(static_cast<float>(outer[i].x), static_cast<float>(outer[i].y));
		}
		for (const auto& hole : d.holes)
		{
			for (const Vec2& p : hole)
			{
				d.vertices.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
			}
		}
		d.deferTriangles();
		d.boundingRect = ShapeQuery::BoundingRect(d.outer);
	}

	// Takes ready triangles and a ready rectangle as they are; only the ring can be validated.
	// Each index has to be below outer.size(), as triangle() uses it on the vertices without a
	// check.
	Polygon::Polygon(const Array<Vec2>& outer, Array<TriangleIndex> indices, const RectF& boundingRect,
	                 const SkipValidation skipValidation)
	    : Polygon()
	{
		if (outer.size() < 3)
		{
			return;
		}
		if ((skipValidation == SkipValidation::No) and (Validate(outer.data(), outer.size(), {}) != PolygonValidity::OK))
		{
			return;
		}
		auto& d = *pImpl;
		d.outer = outer;
		d.vertices.reserve(outer.size());
		for (const Vec2& p : outer)
		{
			d.vertices.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
		}
		d.setTriangles(std::move(indices));
		d.boundingRect = boundingRect;
	}

	PolygonValidity Polygon::Validate(const Array<Vec2>& outer, const Array<Array<Vec2>>& holes)
	{
		return Validate(outer.data(), outer.size(), holes);
	}
}
