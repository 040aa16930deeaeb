#pragma once
// Desktop notifications.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoToastNotification
	{
	public:
		[[nodiscard]] static IZelvoToastNotification* Create();

		virtual ~IZelvoToastNotification() = default;
		virtual void init() = 0;
	};
}
