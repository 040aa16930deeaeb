#include "core/license/CLicenseManager.hpp"

namespace zlv
{
	CLicenseManager::~CLicenseManager() = default;

	void CLicenseManager::update() {}

}
