/*
 * Runs XSync on the display behind an SDL window, provided that window really is an X11 one.
 */
#include "platform/sdl/SDLX11Sync.hpp"
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

namespace zlv::Platform::SDL
{
	void SyncX11(SDL_Window* window)
	{
		if (not window)
		{
			return;
		}
		SDL_SysWMinfo info;
		// SDL_GetWindowWMInfo fails unless the version is filled in first.
		SDL_VERSION(&info.version);
		if (SDL_GetWindowWMInfo(window, &info) && (info.subsystem == SDL_SYSWM_X11) && info.info.x11.display)
		{
			XSync(info.info.x11.display, False);
		}
	}
}
