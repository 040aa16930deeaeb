/*
 * Returns the licence component's own list by reference, so later additions show through it.
 */
#include "core/engine/EngineCore.hpp"
#include "core/license/IZelvoLicenseManager.hpp"
#include "zlv/LicenseManager.hpp"

namespace zlv::LicenseManager
{
	const Array<LicenseInfo>& EnumLicenses()
	{
		return ZELVO_ENGINE(LicenseManager)->enumLicenses();
	}
}
