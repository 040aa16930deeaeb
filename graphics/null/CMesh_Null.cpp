/*
 * A mesh component that stores nothing. Creation answers with the null id, queries with zero or
 * default values and fills with false, whatever the arguments, so no call depends on an earlier
 * one.
 */
#include "graphics/null/CMesh_Null.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	CMesh_Null::~CMesh_Null() = default;

	void CMesh_Null::init() {}

	MeshID CMesh_Null::create(const MeshGeometry&)
	{
		return MeshID::NullAsset();
	}

	MeshID CMesh_Null::create(const MeshGeometry&, const Sphere&, const Box&)
	{
		return MeshID::NullAsset();
	}

	MeshStorage CMesh_Null::createForWriting(size_t, size_t)
	{
		// The default storage holds the null id and two null pointers, so a caller has to test the
		// pointers before writing vertices.
		return MeshStorage{};
	}

	MeshID CMesh_Null::finishWriting(MeshID, const Sphere&, const Box&)
	{
		return MeshID::NullAsset();
	}

	MeshID CMesh_Null::createDynamic(const MeshGeometry&)
	{
		return MeshID::NullAsset();
	}

	MeshID CMesh_Null::createDynamic(size_t, size_t)
	{
		return MeshID::NullAsset();
	}

	// No id given out here owns anything, so there is nothing to free.
	void CMesh_Null::release(MeshID) {}

	uint32 CMesh_Null::getVertexCount(MeshID)
	{
		return 0;
	}

	uint32 CMesh_Null::getIndexCount(MeshID)
	{
		return 0;
	}

	Sphere CMesh_Null::getBoundingSphere(MeshID)
	{
		return Sphere{};
	}

	Box CMesh_Null::getBoundingBox(MeshID)
	{
		return Box{};
	}

	bool CMesh_Null::fill(MeshID, const Array<MeshTriangle>&)
	{
		// False tells the caller that no data was taken.
		return false;
	}

	bool CMesh_Null::fill(MeshID, size_t, const Vertex3D*, size_t)
	{
		return false;
	}

	bool CMesh_Null::fill(MeshID, const MeshGeometry&)
	{
		return false;
	}

	void CMesh_Null::bindMeshToContext(MeshID) {}
}

ZELVO_COMPONENT_CLASS(Mesh, CMesh_Null)
