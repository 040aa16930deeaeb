#pragma once
// The handle of a 3D model loaded from a Wavefront OBJ file (and the MTL files it names), owned by the model
// component. Its objects hold one mesh per material; draw them through Mesh::draw.
#include "AssetHandle.hpp"
#include "FilePath.hpp"
#include "ModelData.hpp"

namespace zlv
{
	class Model;

	template <>
	struct AssetTraits<Model>
	{
		static constexpr StringView Name = U"Model";
		static void ReleaseID(AssetID<AssetHandle<Model>> id) noexcept;
	};

	class Model : public AssetHandle<Model>
	{
	public:
		// The null model: no objects, no materials, zero bounds. The engine must exist.
		Model();
		// The null model when the file cannot be read (the reader logs why).
		explicit Model(FilePathView path, ModelColorOption colorOption = ModelColorOption::Default);
		Model(const Model&) = default;
		Model& operator=(const Model&) = default;
		~Model() override;

		// Valid while this handle (or a copy) holds the model.
		[[nodiscard]] const Array<ModelObject>& objects() const;
		[[nodiscard]] const Array<ModelMaterial>& materials() const;
		[[nodiscard]] const Sphere& boundingSphere() const;
		[[nodiscard]] const Box& boundingBox() const;
	};
}
