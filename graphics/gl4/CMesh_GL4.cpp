/*
 * Keeps meshes as OpenGL vertex arrays with a vertex and an index buffer each, and hands out IDs
 * for them. Creation checks the counts, builds a GL4Mesh and passes it to add, which stores it
 * only if its GL objects were made. Meshes meant for direct writing are handed out mapped and need
 * finishWriting before they are drawn, while dynamic ones are updated later through fill. Bounds
 * are held beside the buffers and must follow the vertex data. All of this needs a current GL
 * context, except that destroying a mesh without one skips the GL calls.
 */
#include "graphics/gl4/CMesh_GL4.hpp"

#include <limits>
#include "graphics/mesh/MeshBounds.hpp"
#include "zlv/Error.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	// Both counts must have passed CountsFit, as they are narrowed to 32 bits here. Null vertices
	// or triangles reserve storage with undefined contents, to be written later. The known bounds
	// are copied, so the pointer need only live through the call.
	GL4Mesh::GL4Mesh(const Vertex3D* vertices, const size_t _vertexCount, const MeshTriangle* triangles,
	                 const size_t triangleCount, const bool dynamic, const KnownBounds* const known)
	    : vertexCount{static_cast<uint32>(_vertexCount)}, indexCount{static_cast<uint32>(triangleCount * 3)},
	      isDynamic{dynamic}
	{
		if (known != nullptr)
		{
			boundingSphere = known->sphere;
			boundingBox = known->box;
		}
		else
		{
			detail::BoundsFromPoints(vertices, _vertexCount, boundingSphere, boundingBox);
		}
		glGenVertexArrays(1, &vertexArray);
		glGenBuffers(1, &vertexBuffer);
		glGenBuffers(1, &indexBuffer);
		// Leaves initialized unset, which is how callers learn of the failure. The destructor
		// deletes whichever names were created.
		if ((vertexArray == 0) || (vertexBuffer == 0) || (indexBuffer == 0))
		{
			return;
		}

		glBindVertexArray(vertexArray);
		glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
		glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexStride) * vertexCount, vertices, GL_DYNAMIC_DRAW);
		// These offsets must match Vertex3D: three floats at byte 0, three at 12 and two at 24,
		// ending at byte 32. Each call also records the buffer bound to GL_ARRAY_BUFFER, so the
		// vertex buffer has to be bound first.
		glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(vertexStride), reinterpret_cast<void*>(0));
		glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(vertexStride), reinterpret_cast<void*>(12));
		glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(vertexStride), reinterpret_cast<void*>(24));
		glEnableVertexAttribArray(0);
		glEnableVertexAttribArray(1);
		glEnableVertexAttribArray(2);
		// Recorded by the vertex array.
		glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
		glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount) * sizeof(uint32), triangles,
		             GL_DYNAMIC_DRAW);
		// The vertex array is released first and the element buffer is not unbound, because
		// unbinding it while the array is bound would erase the recorded index buffer.
		glBindVertexArray(0);
		glBindBuffer(GL_ARRAY_BUFFER, 0);
		initialized = true;
	}

	// Reserves both buffers through the main constructor with no data, then maps them. The mesh is
	// not dynamic, so fill refuses it later.
	GL4Mesh::GL4Mesh(const size_t _vertexCount, const size_t triangleCount, ForWriting)
	    : GL4Mesh{nullptr, _vertexCount, nullptr, triangleCount, false, nullptr}
	{
		if (!initialized)
		{
			return;
		}
		// Fresh storage, not yet used by any draw: mapping it waits for nothing. Read access too, as the writer
		// reads back what it wrote (normals, bounds).
		constexpr GLbitfield Access = GL_MAP_READ_BIT | GL_MAP_WRITE_BIT;
		// Binding the vertex array brings its index buffer to GL_ELEMENT_ARRAY_BUFFER, which the
		// second mapping below needs.
		glBindVertexArray(vertexArray);
		glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
		mappedVertices = static_cast<Vertex3D*>(
		    glMapBufferRange(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexStride) * vertexCount, Access));
		mappedTriangles = static_cast<MeshTriangle*>(glMapBufferRange(
		    GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexCount) * sizeof(uint32), Access));
		glBindVertexArray(0);
		glBindBuffer(GL_ARRAY_BUFFER, 0);
		if ((mappedVertices == nullptr) || (mappedTriangles == nullptr))
		{
			// Deleting the buffers unmaps them.
			initialized = false;
		}
	}

	GL4Mesh::~GL4Mesh()
	{
		// Mesh objects can outlive the context, and GL functions must not be called without one.
		if (!GL4::HasContext())
		{
			return;
		}
		if (indexBuffer != 0)
		{
			glDeleteBuffers(1, &indexBuffer);
		}
		if (vertexBuffer != 0)
		{
			glDeleteBuffers(1, &vertexBuffer);
		}
		if (vertexArray != 0)
		{
			glDeleteVertexArrays(1, &vertexArray);
		}
	}

	CMesh_GL4::~CMesh_GL4()
	{
		m_meshes.destroy();
	}

	void CMesh_GL4::init()
	{
		const MeshGeometry plane = MeshGeometry::TwoSidedPlane(Float3{0, 0, 0}, Float2{16, 16});
		auto mesh = std::make_unique<GL4Mesh>(plane.vertices.data(), plane.vertices.size(), plane.indices.data(),
		                                      plane.indices.size(), false);
		if (!mesh->initialized)
		{
			throw EngineError{U"Null Mesh initialization failed"};
		}
		m_meshes.setNullData(std::move(mesh));
	}

	// Takes ownership either way: a mesh that failed to initialise is destroyed on return, which
	// frees its partly created GL objects.
	MeshID CMesh_GL4::add(std::unique_ptr<GL4Mesh> mesh)
	{
		if (!mesh->initialized)
		{
			return MeshID::NullAsset();
		}
		return MeshID{m_meshes.add(std::move(mesh))};
	}

	namespace
	{
		[[nodiscard]] bool CountsFit(const size_t vertexCount, const size_t triangleCount) noexcept
		{
			// The limit is 134217727. Three indices per triangle then come to at most 402653181,
			// which fits the 32-bit index count, and 32 bytes per vertex stay below 4 GiB.
			constexpr size_t Limit = std::numeric_limits<uint32>::max() / 32;
			return (vertexCount != 0) && (triangleCount != 0) && (vertexCount <= Limit) && (triangleCount <= Limit);
		}
	}

	MeshID CMesh_GL4::create(const MeshGeometry& geometry)
	{
		if (!CountsFit(geometry.vertices.size(), geometry.indices.size()))
		{
			return MeshID::NullAsset();
		}
		return add(std::make_unique<GL4Mesh>(geometry.vertices.data(), geometry.vertices.size(), geometry.indices.data(),
		                                     geometry.indices.size(), false));
	}

	MeshID CMesh_GL4::create(const MeshGeometry& geometry, const Sphere& boundingSphere, const Box& boundingBox)
	{
		if (!CountsFit(geometry.vertices.size(), geometry.indices.size()))
		{
			return MeshID::NullAsset();
		}
		// This local can be passed by address because the constructor copies both bounds before it
		// returns.
		const GL4Mesh::KnownBounds known{boundingSphere, boundingBox};
		return add(std::make_unique<GL4Mesh>(geometry.vertices.data(), geometry.vertices.size(), geometry.indices.data(),
		                                     geometry.indices.size(), false, &known));
	}

	// The returned pointers refer to mapped buffer memory and hold until finishWriting. GL does
	// not allow drawing from buffers mapped this way, so the ID must not be drawn before then.
	// Rejected counts or a failed mapping give a default MeshStorage.
	MeshStorage CMesh_GL4::createForWriting(const size_t vertexCount, const size_t triangleCount)
	{
		if (!CountsFit(vertexCount, triangleCount))
		{
			return MeshStorage{};
		}
		auto mesh = std::make_unique<GL4Mesh>(vertexCount, triangleCount, GL4Mesh::ForWriting{});
		if (!mesh->initialized)
		{
			return MeshStorage{};
		}
		MeshStorage storage;
		// The pointers are read before the move, which leaves mesh null.
		storage.vertices = mesh->mappedVertices;
		storage.triangles = mesh->mappedTriangles;
		storage.id = add(std::move(mesh));
		return storage;
	}

	MeshID CMesh_GL4::finishWriting(const MeshID handleID, const Sphere& boundingSphere, const Box& boundingBox)
	{
		GL4Mesh* mesh = m_meshes[handleID];
		// A non-null vertex pointer marks a mesh still being written, so a second call for the
		// same ID returns the null ID and leaves the mesh as it is.
		if ((mesh == nullptr) || (mesh->mappedVertices == nullptr))
		{
			return MeshID::NullAsset();
		}
		glBindVertexArray(mesh->vertexArray);
		glBindBuffer(GL_ARRAY_BUFFER, mesh->vertexBuffer);
		// Both buffers are unmapped before either result is tested, so a failure of the first does
		// not leave the second mapped. GL_FALSE means the contents were lost while mapped.
		const bool vertices = (glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE);
		const bool triangles = (glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER) == GL_TRUE);
		glBindVertexArray(0);
		glBindBuffer(GL_ARRAY_BUFFER, 0);
		mesh->mappedVertices = nullptr;
		mesh->mappedTriangles = nullptr;
		if (!vertices || !triangles)
		{
			// Lost contents can't be restored from here, so the mesh is dropped and the old ID
			// must not be used again.
			m_meshes.erase(handleID);
			return MeshID::NullAsset();
		}
		// Replaces the bounds made at construction, when no vertices had been written yet.
		mesh->boundingSphere = boundingSphere;
		mesh->boundingBox = boundingBox;
		return handleID;
	}

	MeshID CMesh_GL4::createDynamic(const MeshGeometry& geometry)
	{
		if (!CountsFit(geometry.vertices.size(), geometry.indices.size()))
		{
			return MeshID::NullAsset();
		}
		return add(std::make_unique<GL4Mesh>(geometry.vertices.data(), geometry.vertices.size(), geometry.indices.data(),
		                                     geometry.indices.size(), true));
	}

	// Only reserves storage; the contents are undefined until vertices and indices have both been
	// filled.
	MeshID CMesh_GL4::createDynamic(const size_t vertexCount, const size_t triangleCount)
	{
		if (!CountsFit(vertexCount, triangleCount))
		{
			return MeshID::NullAsset();
		}
		return add(std::make_unique<GL4Mesh>(nullptr, vertexCount, nullptr, triangleCount, true));
	}

	void CMesh_GL4::release(const MeshID handleID)
	{
		m_meshes.erase(handleID);
	}

	uint32 CMesh_GL4::getVertexCount(const MeshID handleID)
	{
		const GL4Mesh* mesh = m_meshes[handleID];
		return mesh ? mesh->vertexCount : 0;
	}

	uint32 CMesh_GL4::getIndexCount(const MeshID handleID)
	{
		const GL4Mesh* mesh = m_meshes[handleID];
		return mesh ? mesh->indexCount : 0;
	}

	Sphere CMesh_GL4::getBoundingSphere(const MeshID handleID)
	{
		const GL4Mesh* mesh = m_meshes[handleID];
		return mesh ? mesh->boundingSphere : Sphere{};
	}

	Box CMesh_GL4::getBoundingBox(const MeshID handleID)
	{
		const GL4Mesh* mesh = m_meshes[handleID];
		return mesh ? mesh->boundingBox : Box{};
	}

	namespace
	{
		// Binds the index buffer through the mesh's own vertex array, so no other array's element binding changes.
		void UploadIndices(const GL4Mesh& mesh, const MeshTriangle* triangles)
		{
			glBindVertexArray(mesh.vertexArray);
			glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(mesh.indexCount) * sizeof(uint32),
			                triangles);
			glBindVertexArray(0);
		}
	}

	// Replaces the whole index buffer, so the triangle count must match exactly. The bounds stay,
	// as they depend on vertices alone.
	bool CMesh_GL4::fill(const MeshID handleID, const Array<MeshTriangle>& indices)
	{
		GL4Mesh* mesh = m_meshes[handleID];
		if ((mesh == nullptr) || (!mesh->isDynamic) || ((indices.size() * 3) != mesh->indexCount))
		{
			return false;
		}
		UploadIndices(*mesh, indices.data());
		return true;
	}

	bool CMesh_GL4::fill(const MeshID handleID, const size_t offset, const Vertex3D* vertices, const size_t count)
	{
		GL4Mesh* mesh = m_meshes[handleID];
		if ((mesh == nullptr) || (!mesh->isDynamic))
		{
			return false;
		}
		if (count == 0)
		{
			return true;
		}
		// The offset is tested first so that the unsigned subtraction can't wrap. With 100
		// vertices, offset 90 and count 20, 20 exceeds the 10 that remain and the call is refused.
		if ((vertices == nullptr) || (offset > mesh->vertexCount) || (count > (mesh->vertexCount - offset)))
		{
			return false;
		}

		glBindBuffer(GL_ARRAY_BUFFER, mesh->vertexBuffer);
		glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset * sizeof(Vertex3D)),
		                static_cast<GLsizeiptr>(count * sizeof(Vertex3D)), vertices);
		glBindBuffer(GL_ARRAY_BUFFER, 0);
		// The bounds can only grow here, because the vertices outside the written range are not
		// known and may still reach the old extent. Filling with a whole geometry computes them
		// afresh.
		mesh->boundingSphere = BoundingSphere::Merge(mesh->boundingSphere, BoundingSphere::FromPoints(vertices, count));
		mesh->boundingBox = BoundingBox::Merge(mesh->boundingBox, BoundingBox::FromPoints(vertices, count));
		return true;
	}

	// Both counts must equal those at creation, since the buffers are overwritten in place and
	// never resized.
	bool CMesh_GL4::fill(const MeshID handleID, const MeshGeometry& geometry)
	{
		GL4Mesh* mesh = m_meshes[handleID];
		if ((mesh == nullptr) || (!mesh->isDynamic) || (geometry.vertices.size() != mesh->vertexCount) ||
		    ((geometry.indices.size() * 3) != mesh->indexCount))
		{
			return false;
		}

		glBindBuffer(GL_ARRAY_BUFFER, mesh->vertexBuffer);
		glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(mesh->vertexCount) * sizeof(Vertex3D),
		                geometry.vertices.data());
		glBindBuffer(GL_ARRAY_BUFFER, 0);
		UploadIndices(*mesh, geometry.indices.data());
		mesh->boundingSphere = geometry.calculateBoundingSphere();
		mesh->boundingBox = geometry.calculateBoundingBox();
		return true;
	}

	void CMesh_GL4::bindMeshToContext(const MeshID handleID)
	{
		if (const GL4Mesh* mesh = m_meshes[handleID])
		{
			glBindVertexArray(mesh->vertexArray);
			// The vertex array restores the attributes and the index buffer, but the
			// GL_ARRAY_BUFFER binding is not part of it and is set separately. Both stay bound for
			// the caller.
			glBindBuffer(GL_ARRAY_BUFFER, mesh->vertexBuffer);
		}
	}
}

ZELVO_COMPONENT_CLASS(Mesh, CMesh_GL4)
