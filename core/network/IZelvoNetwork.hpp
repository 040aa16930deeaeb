#pragma once
// Process-wide set-up of the network library.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoNetwork
	{
	public:
		virtual ~IZelvoNetwork() = default;
		virtual void init() = 0;
	};
}
