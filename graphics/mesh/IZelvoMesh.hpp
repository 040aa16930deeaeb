#pragma once
// The mesh component: vertex and index buffers of 3D meshes, keyed by MeshID (0 the null mesh).
#include "zlv/Mesh.hpp"

namespace zlv
{
	// A mesh whose vertices and triangles are written in place, in the back end's own storage, instead of copied
	// there from a geometry: null pointers where the back end keeps no such storage.
	struct MeshStorage
	{
		MeshID id = MeshID::NullAsset();
		Vertex3D* vertices = nullptr;
		TriangleIndex32* triangles = nullptr;
	};

	class IZelvoMesh
	{
	public:
		virtual ~IZelvoMesh() = default;
		virtual void init() = 0;
		[[nodiscard]] virtual MeshID create(const MeshGeometry& geometry) = 0;
		// The same, with the bounds detail::BoundsFromPoints gave for the geometry's vertices already at hand.
		[[nodiscard]] virtual MeshID create(const MeshGeometry& geometry, const Sphere& boundingSphere,
		                                    const Box& boundingBox) = 0;
		// Storage for `vertexCount` vertices and `triangleCount` triangles, to be written (and read back) from any
		// thread until finishWriting, which takes place on this one. A mesh not finished is released like any other.
		[[nodiscard]] virtual MeshStorage createForWriting(size_t vertexCount, size_t triangleCount) = 0;
		// The mesh written, with the bounds detail::BoundsFromPoints gives for its vertices; the null mesh (and the
		// mesh released) when the back end lost what was written.
		[[nodiscard]] virtual MeshID finishWriting(MeshID handleID, const Sphere& boundingSphere,
		                                           const Box& boundingBox) = 0;
		[[nodiscard]] virtual MeshID createDynamic(const MeshGeometry& geometry) = 0;
		[[nodiscard]] virtual MeshID createDynamic(size_t vertexCount, size_t triangleCount) = 0;
		virtual void release(MeshID handleID) = 0;
		[[nodiscard]] virtual uint32 getVertexCount(MeshID handleID) = 0;
		[[nodiscard]] virtual uint32 getIndexCount(MeshID handleID) = 0;
		[[nodiscard]] virtual Sphere getBoundingSphere(MeshID handleID) = 0;
		[[nodiscard]] virtual Box getBoundingBox(MeshID handleID) = 0;
		virtual bool fill(MeshID handleID, const Array<MeshTriangle>& indices) = 0;
		virtual bool fill(MeshID handleID, size_t offset, const Vertex3D* vertices, size_t count) = 0;
		virtual bool fill(MeshID handleID, const MeshGeometry& geometry) = 0;
		virtual void bindMeshToContext(MeshID handleID) = 0;
	};
}
