/*
 * The owning handle of a mesh asset passes its queries, with its id, to the engine's Mesh
 * component and keeps no geometry itself.
 */
#include "zlv/Mesh.hpp"

#include "core/asset/AssetTable.hpp"
#include "core/engine/EngineCore.hpp"
#include "graphics/mesh/IZelvoMesh.hpp"

namespace zlv
{
	void AssetTraits<Mesh>::ReleaseID(const AssetID<AssetHandle<Mesh>> id) noexcept
	{
		// Without a mesh component there is nothing to release from, so the call does nothing.
		if (IZelvoMesh* const mesh = ZELVO_ENGINE(Mesh))
		{
			mesh->release(id);
		}
	}

	namespace
	{
		[[nodiscard]] MeshID Reported(const MeshID id) noexcept
		{
			// Runs whatever id was created, the null one included.
			detail::ReportAssetCreated();
			return id;
		}
	}

	Mesh::Mesh() = default;

	Mesh::Mesh(const MeshGeometry& geometry) : AssetHandle{Reported(ZELVO_ENGINE(Mesh)->create(geometry))} {}

	Mesh::~Mesh() = default;

	uint32 Mesh::num_vertices() const
	{
		return ZELVO_ENGINE(Mesh)->getVertexCount(id());
	}

	uint32 Mesh::num_triangles() const
	{
		// Three indices make a triangle: 36 indices give 12.
		return ZELVO_ENGINE(Mesh)->getIndexCount(id()) / 3;
	}

	Sphere Mesh::boundingSphere() const
	{
		return ZELVO_ENGINE(Mesh)->getBoundingSphere(id());
	}

	Box Mesh::boundingBox() const
	{
		return ZELVO_ENGINE(Mesh)->getBoundingBox(id());
	}
}
