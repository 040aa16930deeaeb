#pragma once
#include "renderer/model/IZelvoModel.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CModel final : public IZelvoModel
	{
	public:
		~CModel() override;
		void init() override;
	};
}
