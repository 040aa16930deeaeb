#pragma once
#include "core/assetmonitor/IZelvoAssetMonitor.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CAssetMonitor final : public IZelvoAssetMonitor
	{
	public:
		~CAssetMonitor() override;
		bool update() override;
		void setWarningEnabled(bool enabled) override;
	};
}
