/*
 * Connects the public Model handle to the model component: the path constructor asks it for an id,
 * the accessors look that id up on each call, and ReleaseID gives it back.
 */
#include "zlv/Model.hpp"

#include "core/asset/AssetTable.hpp"
#include "core/engine/EngineCore.hpp"
#include "renderer/model/IZelvoModel.hpp"

namespace zlv
{
	void AssetTraits<Model>::ReleaseID(const AssetID<AssetHandle<Model>> id) noexcept
	{
		// The component may already be gone when a handle is released; there is then nothing to
		// give back.
		if (IZelvoModel* const model = ZELVO_ENGINE(Model))
		{
			model->release(id.value());
		}
	}

	namespace
	{
		[[nodiscard]] AssetID<AssetHandle<Model>> Created(const ModelID id) noexcept
		{
			// Runs for id 0 too, so a failed load is also reported as created.
			detail::ReportAssetCreated();
			return AssetID<AssetHandle<Model>>{id};
		}
	}

	Model::Model() = default;

	Model::Model(const FilePathView path, const ModelColorOption colorOption)
	    : AssetHandle{Created(ZELVO_ENGINE(Model)->create(path, colorOption))}
	{
	}

	Model::~Model() = default;

	const Array<ModelObject>& Model::objects() const
	{
		return ZELVO_ENGINE(Model)->getObjects(id().value());
	}

	const Array<ModelMaterial>& Model::materials() const
	{
		return ZELVO_ENGINE(Model)->getMaterials(id().value());
	}

	const Sphere& Model::boundingSphere() const
	{
		return ZELVO_ENGINE(Model)->getBoundingSphere(id().value());
	}

	const Box& Model::boundingBox() const
	{
		return ZELVO_ENGINE(Model)->getBoundingBox(id().value());
	}
}
