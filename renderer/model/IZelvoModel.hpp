#pragma once
// Model loading.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoModel
	{
	public:
		[[nodiscard]] static IZelvoModel* Create();

		virtual ~IZelvoModel() = default;
		virtual void init() = 0;
	};
}
