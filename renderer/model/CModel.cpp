/*
 * Keeps loaded models in a table by id and answers each query with a usable reference. init must
 * store the null model first; after that the getters all go through find, which replaces an
 * unknown id with that model.
 */
#include "renderer/model/CModel.hpp"

#include "zlv/Error.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	CModel::~CModel()
	{
		m_models.destroy();
	}

	void CModel::init()
	{
		auto null = std::make_unique<ModelData>();
		if (!null->initialized)
		{
			throw EngineError{U"Null Model initialization failed"};
		}
		m_models.setNullData(std::move(null));
	}

	ModelID CModel::create(const StringView path, const ModelColorOption colorOption)
	{
		// Loaded before the table's lock is taken: only the insertion is serialised.
		auto model = std::make_unique<ModelData>(path, colorOption);
		// A failed load never enters the table: the unique_ptr frees it, and the caller gets the
		// null model's id.
		if (!model->initialized)
		{
			return 0;
		}
		return m_models.add(std::move(model));
	}

	void CModel::release(const ModelID handleID)
	{
		m_models.erase(handleID);
	}

	ModelData& CModel::find(const ModelID handleID)
	{
		if (ModelData* const model = m_models[handleID])
		{
			return *model;
		}
		// Falls back in two steps: the null model at id 0, then m_empty while the table has no
		// null model yet.
		ModelData* const null = m_models[0];
		return (null != nullptr) ? *null : m_empty;
	}

	const Array<ModelObject>& CModel::getObjects(const ModelID handleID)
	{
		return find(handleID).objects;
	}

	const Array<ModelMaterial>& CModel::getMaterials(const ModelID handleID)
	{
		return find(handleID).materials;
	}

	const Sphere& CModel::getBoundingSphere(const ModelID handleID)
	{
		return find(handleID).boundingSphere;
	}

	const Box& CModel::getBoundingBox(const ModelID handleID)
	{
		return find(handleID).boundingBox;
	}
}

ZELVO_COMPONENT_CLASS(Model, CModel)
