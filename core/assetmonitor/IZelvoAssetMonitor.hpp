#pragma once
// Counts asset creations and releases per frame.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoAssetMonitor
	{
	public:
		virtual ~IZelvoAssetMonitor() = default;

		// Once per frame; false ends the frame loop.
		virtual bool update() = 0;

		virtual void setWarningEnabled(bool enabled) = 0;

		// Both may be called from any thread (asset loading tasks report too).
		virtual void created() noexcept = 0;
		virtual void released() noexcept = 0;
	};
}
