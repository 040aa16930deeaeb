#pragma once
// The OpenGL mesh component: one vertex array with a vertex and an index buffer per mesh.
#include "core/asset/AssetTable.hpp"
#include "graphics/gl4/GL4.hpp"
#include "graphics/mesh/IZelvoMesh.hpp"

namespace zlv
{
	struct GL4Mesh
	{
		GLuint vertexArray = 0;
		GLuint vertexBuffer = 0;
		GLuint indexBuffer = 0;
		uint32 vertexCount = 0;
		uint32 indexCount = 0;
		uint32 vertexStride = sizeof(Vertex3D);
		Sphere boundingSphere;
		Box boundingBox;
		bool isDynamic = false;
		bool initialized = false;

		// The bounds of the vertices, when the caller has them already.
		struct KnownBounds
		{
			Sphere sphere;
			Box box;
		};

		// Between the creation for writing and its finish: both buffers mapped for reading and writing.
		Vertex3D* mappedVertices = nullptr;
		MeshTriangle* mappedTriangles = nullptr;

		GL4Mesh(const Vertex3D* vertices, size_t vertexCount, const MeshTriangle* triangles, size_t triangleCount,
		        bool dynamic, const KnownBounds* known = nullptr);
		struct ForWriting
		{
		};
		// Uninitialised storage, mapped: `initialized` only when both mappings succeeded.
		GL4Mesh(size_t vertexCount, size_t triangleCount, ForWriting);
		GL4Mesh(const GL4Mesh&) = delete;
		GL4Mesh& operator=(const GL4Mesh&) = delete;
		~GL4Mesh();
	};

	class CMesh_GL4 final : public IZelvoMesh
	{
	public:
		~CMesh_GL4() override;
		void init() override;
		[[nodiscard]] MeshID create(const MeshGeometry& geometry) override;
		[[nodiscard]] MeshID create(const MeshGeometry& geometry, const Sphere& boundingSphere,
		                            const Box& boundingBox) override;
		[[nodiscard]] MeshStorage createForWriting(size_t vertexCount, size_t triangleCount) override;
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

	private:
		AssetTable<GL4Mesh> m_meshes{U"Mesh"};

		[[nodiscard]] MeshID add(std::unique_ptr<GL4Mesh> mesh);
	};
}
