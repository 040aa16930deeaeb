// The engine window's X id, apart from the engine headers: SDL's window-manager header brings Xlib's macros.
#include "core/engine/EngineCore.hpp"
#include "window/window/CWindow.hpp"
#include <SDL2/SDL_syswm.h>

unsigned long EngineXWindow()
{
	auto* window = dynamic_cast<zlv::CWindow*>(ZELVO_ENGINE(Window));
	SDL_SysWMinfo info;
	SDL_VERSION(&info.version);
	if ((not window) || (not SDL_GetWindowWMInfo(window->getHandle(), &info)))
	{
		return 0;
	}
	return static_cast<unsigned long>(info.info.x11.window);
}
