#include "zlv/MeshData.hpp"

#include <limits>
#include "graphics/mesh/FaceNormals.hpp"

namespace zlv
{
	MeshGeometry::MeshGeometry(Array<Vertex3D>&& _vertices, Array<TriangleIndex32>&& _indices) noexcept
	    : vertices{std::move(_vertices)}, indices{std::move(_indices)}
	{
		// A moved-from array is only guaranteed valid: make "left empty" a promise.
		_vertices.clear();
		_indices.clear();
	}

	namespace
	{
		enum NormalMode : uint32
		{
			WeightByArea = 1,
			WeightEqual = 2,
			ClockwiseWinding = 4,
		};
	}

	MeshGeometry& MeshGeometry::computeNormals(const uint32 mode)
	{
		if (vertices.empty() || indices.empty())
		{
			return *this;
		}

		constexpr size_t Limit = std::numeric_limits<uint32>::max();
		const size_t vertexCount = vertices.size();
		if ((vertexCount >= Limit) || (indices.size() >= (Limit / 3)))
		{
			return *this;
		}
		for (const TriangleIndex32& t : indices)
		{
			// An index outside the vertices is a broken geometry: leave it as it is rather than read past the end.
			if ((t.i0 >= vertexCount) || (t.i1 >= vertexCount) || (t.i2 >= vertexCount))
			{
				return *this;
			}
		}

		// The sums build up in the normals themselves: no second array of a vertex's size to allocate, fill and
		// read back.
		for (Vertex3D& vertex : vertices)
		{
			vertex.normal = Float3{0, 0, 0};
		}
		Vertex3D* const v = vertices.data();
		const float sign = ((mode & ClockwiseWinding) != 0) ? -1.0f : 1.0f;
		for (const TriangleIndex32& t : indices)
		{
			const Float3 p0 = v[t.i0].pos;
			const Float3 p1 = v[t.i1].pos;
			const Float3 p2 = v[t.i2].pos;
			const Float3 cross = detail::FaceCross(p0, p1, p2, sign);

			if ((mode & WeightByArea) != 0)
			{
				// The cross product's length is twice the area: its direction and weight in one.
				v[t.i0].normal += cross;
				v[t.i1].normal += cross;
				v[t.i2].normal += cross;
				continue;
			}

			if ((mode & WeightEqual) != 0)
			{
				const Float3 faceNormal = detail::NormalizedOrZero(cross);
				v[t.i0].normal += faceNormal;
				v[t.i1].normal += faceNormal;
				v[t.i2].normal += faceNormal;
				continue;
			}

			const detail::CornerContributions c = detail::AngleWeightedContributions(p0, p1, p2, cross);
			v[t.i0].normal += c.c0;
			v[t.i1].normal += c.c1;
			v[t.i2].normal += c.c2;
		}

		for (Vertex3D& vertex : vertices)
		{
			vertex.normal = detail::NormalizedOrZero(vertex.normal);
		}
		return *this;
	}
}
