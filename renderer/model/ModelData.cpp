#include "zlv/ModelData.hpp"

#include "core/asset/AssetTable.hpp"
#include "core/engine/EngineCore.hpp"
#include "graphics/mesh/IZelvoMesh.hpp"
#include "renderer/model/ObjReader.hpp"

namespace zlv
{
	namespace
	{
		// Mesh{geometry}, with the bounds it would work out given.
		[[nodiscard]] Mesh MeshWithBounds(const MeshGeometry& geometry, const Sphere& sphere, const Box& box)
		{
			AssetHandle<Mesh> created{ZELVO_ENGINE(Mesh)->create(geometry, sphere, box)};
			detail::ReportAssetCreated();
			Mesh mesh;
			mesh.swap(created);
			return mesh;
		}
	}

	ModelData::ModelData() : initialized{true} {}

	ModelData::ModelData(const StringView path, const ModelColorOption colorOption)
	{
		// The bounds come with the geometries, worked out by the threads that built them.
		ObjFile file = ReadObjFile(path, colorOption, ObjBounds::Compute);
		if (!file.loaded)
		{
			return;
		}
		materials = std::move(file.materials);

		objects.reserve(file.objects.size());
		for (ObjObject& source : file.objects)
		{
			ModelObject object;
			object.name = std::move(source.name);
			object.meshes.reserve(source.meshes.size());
			for (ObjMeshGeometry& part : source.meshes)
			{
				// The mesh keeps its own copy on the GPU: the geometry goes as soon as it is uploaded.
				const MeshGeometry geometry = std::move(part.geometry);
				object.meshes.push_back(ModelMesh{MeshWithBounds(geometry, part.boundingSphere, part.boundingBox),
				                                  part.materialIndex});
			}
			// The bounds come from the mesh component, so a mesh it could not create counts as the bounds it
			// reports for the null mesh.
			for (size_t i = 0; i < object.meshes.size(); ++i)
			{
				const Sphere sphere = object.meshes[i].mesh.boundingSphere();
				const Box box = object.meshes[i].mesh.boundingBox();
				object.boundingSphere = (i == 0) ? sphere : BoundingSphere::Merge(object.boundingSphere, sphere);
				object.boundingBox = (i == 0) ? box : BoundingBox::Merge(object.boundingBox, box);
			}
			objects.push_back(std::move(object));
		}

		// Objects without meshes take part with their zero bounds, as the origin.
		for (size_t i = 0; i < objects.size(); ++i)
		{
			boundingSphere = (i == 0) ? objects[i].boundingSphere
			                          : BoundingSphere::Merge(boundingSphere, objects[i].boundingSphere);
			boundingBox =
			    (i == 0) ? objects[i].boundingBox : BoundingBox::Merge(boundingBox, objects[i].boundingBox);
		}
		initialized = true;
	}
}
