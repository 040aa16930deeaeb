#pragma once
// dlopen and dlsym, with UTF-8 names.
#include <string>

namespace zlv::Platform
{
	[[nodiscard]] void* OpenSharedLibrary(const std::string& pathOrSoname) noexcept;
	[[nodiscard]] void* FindSymbol(void* library, const char* name) noexcept;
	void CloseSharedLibrary(void* library) noexcept;
}
