/*
 * Lets code that creates and queries meshes run without a graphics device. The class has no data
 * members, so nothing passes from one call to the next: a mesh just created still reports no
 * vertices. Callers reach it through IZelvoMesh and have to cope with the null id as the normal
 * result.
 */
#pragma once
#include "graphics/mesh/IZelvoMesh.hpp"

namespace zlv
{
	// The headless back end's meshes: every creation gives id 0, every query zero.
	class CMesh_Null final : public IZelvoMesh
	{
	public:
		~CMesh_Null() override;
		void init() override;
		[[nodiscard]] MeshID create(const MeshGeometry& geometry) override;
		[[nodiscard]] MeshID create(const MeshGeometry& geometry, const Sphere& boundingSphere,
		                            const Box& boundingBox) override;
		// Gives no memory to write to; vertices then have to go through a geometry and create.
		[[nodiscard]] MeshStorage createForWriting(size_t vertexCount, size_t triangleCount) override;
		// Returns the null mesh, which the interface also uses for lost data.
		[[nodiscard]] MeshID finishWriting(MeshID handleID, const Sphere& boundingSphere,
		                                   const Box& boundingBox) override;
		[[nodiscard]] MeshID createDynamic(const MeshGeometry& geometry) override;
		[[nodiscard]] MeshID createDynamic(size_t vertexCount, size_t triangleCount) override;
		void release(MeshID handleID) override;
		[[nodiscard]] uint32 getVertexCount(MeshID handleID) override;
		[[nodiscard]] uint32 getIndexCount(MeshID handleID) override;
		[[nodiscard]] Sphere getBoundingSphere(MeshID handleID) override;
		[[nodiscard]] Box getBoundingBox(MeshID handleID) override;
		bool fill(MeshID handleID, const Array<MeshTriangle>& indices) override;
		bool fill(MeshID handleID, size_t offset, const Vertex3D* vertices, size_t count) override;
		bool fill(MeshID handleID, const MeshGeometry& geometry) override;
		void bindMeshToContext(MeshID handleID) override;
	};
}
