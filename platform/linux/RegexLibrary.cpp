#include "platform/linux/RegexLibrary.hpp"

#include <dlfcn.h>
#include <mutex>
#include <oniguruma.h>

// Oniguruma's shared library also exports the POSIX names regcomp/regexec. Linked normally it would
// interpose them for the whole process, so every other user of <regex.h> (GoogleTest's death-test
// matchers among them) would silently call Oniguruma's versions with the wrong structure layout.
// Loading it with RTLD_LOCAL keeps all of its symbols out of the global scope.

namespace zlv::Platform::RegexLibrary
{
	namespace
	{
		using InitializeFn = int (*)(OnigEncoding[], int);
		using EndFn = int (*)();

		std::mutex g_mutex;
		void* g_library = nullptr;
		EndFn g_end = nullptr;
	}

	bool Initialize() noexcept
	{
		std::lock_guard lock{g_mutex};
		if (g_library)
		{
			return true;
		}
		void* library = ::dlopen("libonig.so.5", RTLD_NOW | RTLD_LOCAL);
		if (!library)
		{
			return false;
		}
		const auto initialize = reinterpret_cast<InitializeFn>(::dlsym(library, "onig_initialize"));
		const auto end = reinterpret_cast<EndFn>(::dlsym(library, "onig_end"));
		auto* const utf32 = static_cast<OnigEncoding>(::dlsym(library, "OnigEncodingUTF32_LE"));
		if (!initialize || !end || !utf32)
		{
			::dlclose(library);
			return false;
		}
		OnigEncoding encodings[] = {utf32};
		if (initialize(encodings, 1) != ONIG_NORMAL)
		{
			::dlclose(library);
			return false;
		}
		g_library = library;
		g_end = end;
		return true;
	}

	void End() noexcept
	{
		std::lock_guard lock{g_mutex};
		if (!g_library)
		{
			return;
		}
		g_end();
		// The library stays mapped: unloading it at exit buys nothing and races late users.
		g_end = nullptr;
		g_library = nullptr;
	}
}
