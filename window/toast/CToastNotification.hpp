#pragma once
#include "window/toast/IZelvoToastNotification.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CToastNotification final : public IZelvoToastNotification
	{
	public:
		~CToastNotification() override;
		void init() override;
	};
}
