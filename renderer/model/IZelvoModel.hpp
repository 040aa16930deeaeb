#pragma once
// The model component: every loaded model under its ModelID, the null model at 0.
#include "zlv/ModelData.hpp"

namespace zlv
{
	class IZelvoModel
	{
	public:
		// Releases every model, and with them their meshes.
		virtual ~IZelvoModel() = default;
		virtual void init() = 0;
		// 0 when the file cannot be loaded (the loader logs why) or no id is left.
		[[nodiscard]] virtual ModelID create(StringView path, ModelColorOption colorOption) = 0;
		virtual void release(ModelID handleID) = 0;
		// References into the stored model, valid until it is released; an id the table does not hold answers
		// with the null model's fields.
		[[nodiscard]] virtual const Array<ModelObject>& getObjects(ModelID handleID) = 0;
		[[nodiscard]] virtual const Array<ModelMaterial>& getMaterials(ModelID handleID) = 0;
		[[nodiscard]] virtual const Sphere& getBoundingSphere(ModelID handleID) = 0;
		[[nodiscard]] virtual const Box& getBoundingBox(ModelID handleID) = 0;
	};
}
