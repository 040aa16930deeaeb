#pragma once
#include "core/network/IZelvoNetwork.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CNetwork final : public IZelvoNetwork
	{
	public:
		~CNetwork() override;
		void init() override;
	};
}
