#pragma once
#include "core/license/IZelvoLicenseManager.hpp"
#include "zlv/FilePath.hpp"

namespace zlv
{
	class CLicenseManager final : public IZelvoLicenseManager
	{
	public:
		CLicenseManager();
		~CLicenseManager() override;

		void update() override;
		void setApplicationLicense(const String& uniqueName, const LicenseInfo& license) override;
		void addLicense(const LicenseInfo& license) override;
		[[nodiscard]] const Array<LicenseInfo>& enumLicenses() const noexcept override;
		[[nodiscard]] const String& getUniqueName() const noexcept override;
		void setDefaultTriggerEnabled(bool enabled) override;

	private:
		Array<LicenseInfo> m_licenses;

		bool m_applicationLicenseSet = false;

		// Entries the program put ahead of the built-in ones.
		size_t m_count = 0;

		String m_uniqueName;

		bool m_defaultTriggerEnabled = true;
	};

	// The notices page for these entries: UTF-8 with a byte-order mark, CR LF line ends. Every title, holder line
	// and licence text is HTML-escaped, so no entry can inject markup or script into the page.
	[[nodiscard]] bool WriteLicensesPage(const FilePath& path, const Array<LicenseInfo>& licenses);

	// Where ShowInBrowser writes the page for an application's unique name.
	[[nodiscard]] FilePath LicensesPagePath(StringView uniqueName);
}
