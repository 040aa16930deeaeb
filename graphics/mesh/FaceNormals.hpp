#pragma once
// The arithmetic of MeshGeometry::computeNormals for one triangle, shared with the readers that compute the normals
// of unshared corners while they build the vertices: both go through these very operations, so a normal computed
// either way is the same to the bit.
#include <algorithm>
#include <cmath>
#include "zlv/PointVector.hpp"
#include "zlv/Vertex3D.hpp"

namespace zlv::detail
{
	[[nodiscard]] inline Float3 NormalizedOrZero(const Float3& v) noexcept
	{
		const float length = v.length();
		return (length > 0.0f) ? (v / length) : Float3{0, 0, 0};
	}

	// The interior angle between two edges leaving a corner, from their dot product and lengths; 0 at a degenerate
	// edge.
	[[nodiscard]] inline float CornerAngle(const float dot, const float lengthA, const float lengthB) noexcept
	{
		const float denominator = lengthA * lengthB;
		if (!(denominator > 0.0f))
		{
			return 0.0f;
		}
		return std::acos(std::clamp(dot / denominator, -1.0f, 1.0f));
	}

	// The cross product (p1 - p0) x (p2 - p0), times sign (-1 for clockwise winding): the face normal's direction,
	// twice the area as its length.
	[[nodiscard]] inline Float3 FaceCross(const Float3& p0, const Float3& p1, const Float3& p2, const float sign) noexcept
	{
		return (p1 - p0).cross(p2 - p0) * sign;
	}

	// What one triangle adds to the normals of its corners p0, p1, p2 when weighted by angle: the unit face normal
	// times the interior angle at each corner.
	struct CornerContributions
	{
		Float3 c0;
		Float3 c1;
		Float3 c2;
	};

	[[nodiscard]] inline CornerContributions AngleWeightedContributions(const Float3& p0, const Float3& p1,
	                                                                    const Float3& p2, const Float3& cross) noexcept
	{
		const Float3 faceNormal = NormalizedOrZero(cross);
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
		return CornerContributions{faceNormal * a0, faceNormal * a1, faceNormal * a2};
	}

	// The angle-weighted normals (computeNormals mode 0, counter-clockwise) of a triangle whose three corners belong
	// to no other triangle: each sum starts from zero and holds one contribution, then is normalised.
	[[nodiscard]] inline CornerContributions UnsharedCornerNormals(const Float3& p0, const Float3& p1,
	                                                               const Float3& p2) noexcept
	{
		const CornerContributions c = AngleWeightedContributions(p0, p1, p2, FaceCross(p0, p1, p2, 1.0f));
		// Adding to a zero start is kept: it turns a -0 contribution into +0, as the sum in computeNormals does.
		return CornerContributions{NormalizedOrZero(Float3{0, 0, 0} + c.c0), NormalizedOrZero(Float3{0, 0, 0} + c.c1),
		                           NormalizedOrZero(Float3{0, 0, 0} + c.c2)};
	}
}

namespace zlv::detail
{
	// UnsharedCornerNormals for every triangle in turn, written to the corners' normals; four triangles at a time
	// go through the same operations lane by lane (the lanes' results are the single ones to the bit).
	void SetUnsharedCornerNormals(Vertex3D* vertices, const TriangleIndex32* triangles, size_t count) noexcept;

	// std::acos of each of `count` floats, to the bit, four at a time: the arc cosine the lanes above use.
	void ArcCosines(const float* x, float* out, size_t count) noexcept;
}
