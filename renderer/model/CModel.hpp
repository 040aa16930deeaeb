#pragma once
#include "core/asset/AssetTable.hpp"
#include "renderer/model/IZelvoModel.hpp"

namespace zlv
{
	class CModel final : public IZelvoModel
	{
	public:
		~CModel() override;
		void init() override;
		[[nodiscard]] ModelID create(StringView path, ModelColorOption colorOption) override;
		void release(ModelID handleID) override;
		[[nodiscard]] const Array<ModelObject>& getObjects(ModelID handleID) override;
		[[nodiscard]] const Array<ModelMaterial>& getMaterials(ModelID handleID) override;
		[[nodiscard]] const Sphere& getBoundingSphere(ModelID handleID) override;
		[[nodiscard]] const Box& getBoundingBox(ModelID handleID) override;

	private:
		AssetTable<ModelData> m_models{U"Model"};
		// Answers before init has stored the null model.
		ModelData m_empty;

		// The model of an id, or the null model for an id the table does not hold.
		[[nodiscard]] ModelData& find(ModelID handleID);
	};
}
