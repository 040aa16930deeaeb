// A scratch source compiled as part of core/: its own folder and the folders below it are in reach.
#include "core/logger/IZelvoLogger.hpp"
#include "platform/sdl/SDLX11Sync.hpp"

namespace zlv
{
	void ScratchUsesLower(IZelvoLogger& logger, SDL_Window* window)
	{
		Platform::SDL::SyncX11(window);
		logger.setEnabled(true);
	}
}
