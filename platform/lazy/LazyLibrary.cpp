// The resolver behind the generated stubs of libraries loaded on first use (tools/lazy_libraries.py): a program
// that never decodes a video, speaks, opens a file dialog or reads an SVG never loads those libraries and the
// hundred others they bring, and starts that much sooner.
#include <dlfcn.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace
{
	// Laid out by the generated assembly.
	struct LazyLibrary
	{
		const char* soname;
		const char* const* names;
		void** slots;
		std::uint64_t count;
		void* handle;
	};

	std::mutex g_mutex;

	[[noreturn]] void Fail(const char* what, const char* name, const char* soname)
	{
		const char* const reason = dlerror();
		std::fprintf(stderr, "Zelvo: cannot %s %s%s%s: %s\n", what, name, (soname == name) ? "" : " in ",
		             (soname == name) ? "" : soname, reason ? reason : "unknown error");
		std::fflush(stderr);
		std::abort();
	}
}

// Called by a stub's first call (with the caller's argument registers saved): opens the library once, finds the
// function, and makes the stub jump straight to it from now on.
extern "C" __attribute__((visibility("hidden"))) void* zlv_lazy_resolve(LazyLibrary* library, const std::uint32_t index)
{
	const std::lock_guard lock{g_mutex};
	if (!library->handle)
	{
		// Global, as a library linked at start-up would be: libraries loaded after it may rely on its symbols.
		library->handle = dlopen(library->soname, RTLD_NOW | RTLD_GLOBAL);
		if (!library->handle)
		{
			Fail("load", library->soname, library->soname);
		}
	}
	void* const function = dlsym(library->handle, library->names[index]);
	if (!function)
	{
		Fail("find", library->names[index], library->soname);
	}
	__atomic_store_n(&library->slots[index], function, __ATOMIC_RELEASE);
	return function;
}
