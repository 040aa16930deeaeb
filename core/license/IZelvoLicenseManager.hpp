#pragma once
// The notices viewer.
#include "zlv/Array.hpp"
#include "zlv/LicenseManager.hpp"

namespace zlv
{
	class IZelvoLicenseManager
	{
	public:
		virtual ~IZelvoLicenseManager() = default;

		// Once per frame: F1 opens the page while the default trigger is on.
		virtual void update() = 0;

		virtual void setApplicationLicense(const String& uniqueName, const LicenseInfo& license) = 0;
		virtual void addLicense(const LicenseInfo& license) = 0;

		// In display order: the program's entries, then the engine's libraries.
		[[nodiscard]] virtual const Array<LicenseInfo>& enumLicenses() const noexcept = 0;

		// Selects the application cache folder the page goes to.
		[[nodiscard]] virtual const String& getUniqueName() const noexcept = 0;

		virtual void setDefaultTriggerEnabled(bool enabled) = 0;
	};
}
