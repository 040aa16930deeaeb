#pragma once
// The notices of the libraries this build links, in the order the notices page lists them.
#include "zlv/Array.hpp"
#include "zlv/LicenseManager.hpp"

namespace zlv
{
	// Built once, on first use; lives until the process ends.
	[[nodiscard]] const Array<LicenseInfo>& BuiltinLicenses();
}
