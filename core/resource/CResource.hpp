#pragma once
#include "core/resource/IZelvoResource.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CResource final : public IZelvoResource
	{
	public:
		~CResource() override;
		void init() override;
	};
}
