#pragma once
// The notices viewer: the licences of the libraries this program contains, shown as one page in the browser.
#include "Array.hpp"
#include "String.hpp"

namespace zlv
{
	struct LicenseInfo
	{
		String title;

		// Holders, one per line; may be empty.
		String copyright;

		String text;
	};

	namespace LicenseManager
	{
		// Every licence the notices page lists, the program's own first.
		[[nodiscard]] const Array<LicenseInfo>& EnumLicenses();

		// Puts the program's own licence first; its unique name selects the cache folder the page is written to.
		void SetApplicationLicense(const String& uniqueName, const LicenseInfo& license);

		// Adds an entry after the program's earlier ones and before the engine's libraries.
		void AddLicense(const LicenseInfo& license);

		// F1 opens the page (the default).
		void EnableDefaultTrigger();

		void DisableDefaultTrigger();

		// Writes "Licenses.html" into the application cache folder and opens it in the browser.
		void ShowInBrowser();
	}
}
