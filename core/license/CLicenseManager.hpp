#pragma once
#include "core/license/IZelvoLicenseManager.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CLicenseManager final : public IZelvoLicenseManager
	{
	public:
		~CLicenseManager() override;
		void update() override;
	};
}
