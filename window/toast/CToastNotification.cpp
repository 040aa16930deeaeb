#include "window/toast/CToastNotification.hpp"

namespace zlv
{
	CToastNotification::~CToastNotification() = default;

	void CToastNotification::init() {}

}
