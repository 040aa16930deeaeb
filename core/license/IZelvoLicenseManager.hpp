#pragma once
// The notices viewer.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoLicenseManager
	{
	public:
		[[nodiscard]] static IZelvoLicenseManager* Create();

		virtual ~IZelvoLicenseManager() = default;
		virtual void update() = 0;
	};
}
