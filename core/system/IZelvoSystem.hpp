#pragma once
// The engine's schedule: start-up stages and the frame step.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoSystem
	{
	public:
		virtual ~IZelvoSystem() = default;
		virtual void init() = 0;
		[[nodiscard]] virtual bool update() = 0;

		// Second start-up stage: every remaining component in its fixed order. Throws Error.
		virtual void init2() = 0;

		// Window thread: a device arrived or left.
		virtual void onDeviceChange() noexcept = 0;
	};
}
