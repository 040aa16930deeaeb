#include "zlv/ModelData.hpp"

#include <algorithm>
#include "core/asset/AssetTable.hpp"
#include "core/engine/EngineCore.hpp"
#include "graphics/mesh/IZelvoMesh.hpp"
#include "renderer/model/ObjReader.hpp"

namespace zlv
{
	namespace
	{
		[[nodiscard]] Mesh MeshOf(const MeshID id)
		{
			AssetHandle<Mesh> created{id};
			detail::ReportAssetCreated();
			Mesh mesh;
			mesh.swap(created);
			return mesh;
		}

		// The meshes the reading writes its vertices and triangles into, so that they are not copied there after it.
		// Those it does not finish (a reading that failed part way) are released with it.
		class MeshesToWrite final : public ObjMeshStorage
		{
		public:
			MeshesToWrite() = default;
			MeshesToWrite(const MeshesToWrite&) = delete;
			MeshesToWrite& operator=(const MeshesToWrite&) = delete;

			~MeshesToWrite() override
			{
				for (const MeshID id : m_open)
				{
					ZELVO_ENGINE(Mesh)->release(id);
				}
			}

			[[nodiscard]] MeshStorage reserve(const size_t vertexCount, const size_t triangleCount) override
			{
				const MeshStorage storage = ZELVO_ENGINE(Mesh)->createForWriting(vertexCount, triangleCount);
				if (storage.vertices != nullptr)
				{
					m_open.push_back(storage.id);
				}
				return storage;
			}

			[[nodiscard]] MeshID finish(const MeshID id, const Sphere& sphere, const Box& box)
			{
				m_open.erase(std::remove(m_open.begin(), m_open.end(), id), m_open.end());
				return ZELVO_ENGINE(Mesh)->finishWriting(id, sphere, box);
			}

		private:
			Array<MeshID> m_open;
		};
	}

	ModelData::ModelData() : initialized{true} {}

	ModelData::ModelData(const StringView path, const ModelColorOption colorOption)
	{
		// The bounds come with the geometries, worked out by the threads that built them.
		MeshesToWrite storage;
		ObjFile file = ReadObjFile(path, colorOption, ObjBounds::Compute, &storage);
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
				if (!part.writtenTo.isNull())
				{
					const MeshID id = storage.finish(part.writtenTo, part.boundingSphere, part.boundingBox);
					object.meshes.push_back(ModelMesh{MeshOf(id), part.materialIndex});
					continue;
				}
				// The mesh keeps its own copy on the GPU: the geometry goes as soon as it is uploaded.
				const MeshGeometry geometry = std::move(part.geometry);
				object.meshes.push_back(ModelMesh{
				    MeshOf(ZELVO_ENGINE(Mesh)->create(geometry, part.boundingSphere, part.boundingBox)),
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
