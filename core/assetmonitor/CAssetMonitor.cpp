#include "core/assetmonitor/CAssetMonitor.hpp"

namespace zlv
{
	CAssetMonitor::~CAssetMonitor() = default;

	bool CAssetMonitor::update()
	{
		return true;
	}

	void CAssetMonitor::setWarningEnabled(bool enabled) {}

}
