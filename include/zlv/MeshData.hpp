#pragma once
// MeshGeometry: the CPU side of a triangle mesh, and the builders of the primitive shapes.
//
// Builders work around the origin with Y up and translate by their centre last. For every triangle (i0, i1, i2)
// the cross product (p1 - p0) x (p2 - p0) points out of the surface, the side its normals face; texture v runs
// downwards.
#include "Array.hpp"
#include "BoundingVolume.hpp"
#include "Box.hpp"
#include "PointVector.hpp"
#include "Sphere.hpp"
#include "Vertex3D.hpp"

namespace zlv
{
	struct MeshGeometry
	{
		Array<Vertex3D> vertices;
		Array<TriangleIndex32> indices;

		// The members named after the shapes hide the types Box and Sphere inside this class: spell those zlv::.
		MeshGeometry() = default;
		// Takes both arrays, leaving the arguments empty.
		MeshGeometry(Array<Vertex3D>&& _vertices, Array<TriangleIndex32>&& _indices) noexcept;

		// Recomputes every vertex normal from the triangles. Mode 0 weights each face normal by the triangle's angle
		// at the vertex (1: by its area, 2: equally; adding 4 declares clockwise winding). Nothing changes for an
		// empty geometry or an index outside the vertex array.
		MeshGeometry& computeNormals(uint32 mode = 0);

		[[nodiscard]] zlv::Box calculateBoundingBox() const noexcept { return BoundingBox::FromVertices(vertices); }
		[[nodiscard]] zlv::Sphere calculateBoundingSphere() const noexcept { return BoundingSphere::FromVertices(vertices); }

		// 4 vertices facing up in the x-z plane; size.y is the extent along z.
		[[nodiscard]] static MeshGeometry OneSidedPlane(const Float3& center, const Float2& size,
		                                                const Float2& textureScale = Float2{1, 1},
		                                                const Float2& textureOffset = Float2{0, 0});
		// The up-facing plane and a down-facing copy that shares positions but not vertices (8 vertices).
		[[nodiscard]] static MeshGeometry TwoSidedPlane(const Float3& center, const Float2& size);
		// 24 vertices: four per face, so each face has its own normal and texture corners.
		[[nodiscard]] static MeshGeometry Box(const Float3& center, const Float3& size);
		// A UV sphere of 2 x quality segments around Y and quality rings; quality below 2 counts as 2.
		[[nodiscard]] static MeshGeometry Sphere(const Float3& center, double r, uint32 quality);
		// A fan facing up in the x-z plane; quality below 3 counts as 3.
		[[nodiscard]] static MeshGeometry Disc(const Float3& center, double r, uint32 quality);
		// Axis Y, centred on the centre vertically; quality below 3 counts as 3.
		[[nodiscard]] static MeshGeometry Cylinder(const Float3& center, double r, double height, uint32 quality);
		// The base at the centre, the apex height above it; quality below 3 counts as 3.
		[[nodiscard]] static MeshGeometry Cone(const Float3& center, double r, double height, uint32 quality);
		// The upper half of a sphere, open at the equator; 0 slices or rings count as 1.
		[[nodiscard]] static MeshGeometry Hemisphere(const Float3& center, double r, uint32 slices, uint32 rings);
	};
}
