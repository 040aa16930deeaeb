#pragma once
// The OBJ file as the engine sees it: materials and per-object geometries grouped by material, in the engine's
// axes (z negated, texture v flipped). Models make meshes of it; keeping the conversion apart lets it be tested
// and measured without a GPU.
#include "graphics/mesh/IZelvoMesh.hpp"
#include "zlv/MeshData.hpp"
#include "zlv/ModelData.hpp"

namespace zlv
{
	struct ObjMeshGeometry
	{
		Optional<size_t> materialIndex;
		MeshGeometry geometry;
		// detail::BoundsFromPoints over the vertices when the reading was asked for them (by the thread that built
		// them), zero otherwise.
		Sphere boundingSphere;
		Box boundingBox;
		// The mesh the vertices and triangles were written into instead of `geometry` (which then stays empty),
		// when the reading was given storage for them.
		MeshID writtenTo = MeshID::NullAsset();
	};

	// Where a reading may write the vertices and triangles of its geometries in place of their own arrays. Asked on
	// the reading thread once per geometry with triangles, in the order of the result, before anything is written
	// (from that thread or another until the reading returns); storage with null pointers keeps the geometry in its
	// own arrays.
	class ObjMeshStorage
	{
	public:
		virtual ~ObjMeshStorage() = default;
		[[nodiscard]] virtual MeshStorage reserve(size_t vertexCount, size_t triangleCount) = 0;
	};

	enum class ObjBounds : bool
	{
		Skip,
		Compute,
	};

	struct ObjObject
	{
		String name;
		// Only the geometries that have triangles: by ascending material, the one without material last.
		Array<ObjMeshGeometry> meshes;
	};

	struct ObjFile
	{
		Array<ModelMaterial> materials;
		Array<ObjObject> objects;
		// False when the reader could not load the file (logged).
		bool loaded = false;
	};

	[[nodiscard]] ObjFile ReadObjFile(StringView path, ModelColorOption colorOption,
	                                  ObjBounds bounds = ObjBounds::Skip, ObjMeshStorage* storage = nullptr);
}
