#include "zlv/MeshData.hpp"

#include <cmath>
#include <limits>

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

		[[nodiscard]] Float3 NormalizedOrZero(const Float3& v) noexcept
		{
			const float length = v.length();
			return (length > 0.0f) ? (v / length) : Float3{0, 0, 0};
		}

		// The interior angle between two edges leaving a corner, from their dot product and lengths; 0 at a
		// degenerate edge.
		[[nodiscard]] float CornerAngle(const float dot, const float lengthA, const float lengthB) noexcept
		{
			const float denominator = lengthA * lengthB;
			if (!(denominator > 0.0f))
			{
				return 0.0f;
			}
			return std::acos(std::clamp(dot / denominator, -1.0f, 1.0f));
		}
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
			const Float3 cross = (p1 - p0).cross(p2 - p0) * sign;

			if ((mode & WeightByArea) != 0)
			{
				// The cross product's length is twice the area: its direction and weight in one.
				v[t.i0].normal += cross;
				v[t.i1].normal += cross;
				v[t.i2].normal += cross;
				continue;
			}

			const Float3 faceNormal = NormalizedOrZero(cross);
			if ((mode & WeightEqual) != 0)
			{
				v[t.i0].normal += faceNormal;
				v[t.i1].normal += faceNormal;
				v[t.i2].normal += faceNormal;
				continue;
			}

			// Each edge once: the corner at p0 lies between e01 and -e20, and so on round the triangle.
			const Float3 e01 = p1 - p0;
			const Float3 e12 = p2 - p1;
			const Float3 e20 = p0 - p2;
			const float l01 = e01.length();
			const float l12 = e12.length();
			const float l20 = e20.length();
			const float a0 = CornerAngle(-e01.dot(e20), l01, l20);
			const float a1 = CornerAngle(-e12.dot(e01), l12, l01);
			const float a2 = CornerAngle(-e20.dot(e12), l20, l12);
			v[t.i0].normal += faceNormal * a0;
			v[t.i1].normal += faceNormal * a1;
			v[t.i2].normal += faceNormal * a2;
		}

		for (Vertex3D& vertex : vertices)
		{
			vertex.normal = NormalizedOrZero(vertex.normal);
		}
		return *this;
	}
}
