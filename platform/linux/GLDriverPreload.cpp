#include "platform/linux/GLDriverPreload.hpp"

#include <dlfcn.h>
#include <cstdlib>

namespace zlv::Platform
{
	void PreloadOpenGLDriver() noexcept
	{
		if ((std::getenv("LIBGL_DRIVERS_PATH") != nullptr) || (std::getenv("LIBGL_ALWAYS_INDIRECT") != nullptr) ||
		    (std::getenv("__GLX_VENDOR_LIBRARY_NAME") != nullptr))
		{
			return;
		}
		// The flags the loaders use, so that their own dlopen only counts one more reference. Every Gallium driver
		// name is a link to the same file, which the loader recognises as already loaded whichever name it opens.
		(void)::dlopen("libGLX_mesa.so.0", RTLD_LAZY | RTLD_LOCAL);
		(void)::dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_GLOBAL);
	}
}
