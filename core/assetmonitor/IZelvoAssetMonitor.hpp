#pragma once
// Counts asset creations and releases per frame.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoAssetMonitor
	{
	public:
		[[nodiscard]] static IZelvoAssetMonitor* Create();

		virtual ~IZelvoAssetMonitor() = default;
		virtual bool update() = 0;
		virtual void setWarningEnabled(bool enabled) = 0;
	};
}
