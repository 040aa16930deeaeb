/*
 * Wraps the dynamic loader's open, lookup and close calls, with null handles accepted in the last
 * two.
 */
#include "platform/linux/LinuxDynamicLibrary.hpp"
#include <dlfcn.h>

namespace zlv::Platform
{
	void* OpenSharedLibrary(const std::string& pathOrSoname) noexcept
	{
		// RTLD_NOW makes an unresolved function fail here rather than at its first call.
		return ::dlopen(pathOrSoname.c_str(), RTLD_NOW | RTLD_LOCAL);
	}

	void* FindSymbol(void* library, const char* name) noexcept
	{
		if ((library == nullptr) || (name == nullptr))
		{
			return nullptr;
		}
		return ::dlsym(library, name);
	}

	void CloseSharedLibrary(void* library) noexcept
	{
		if (library)
		{
			::dlclose(library);
		}
	}
}
