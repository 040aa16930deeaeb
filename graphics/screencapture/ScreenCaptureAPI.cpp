/*
 * Queues a path for the ScreenCapture component, whose next update handles the request.
 */
#include "core/engine/EngineCore.hpp"
#include "graphics/screencapture/IZelvoScreenCapture.hpp"
#include "zlv/ScreenCapture.hpp"

namespace zlv::ScreenCapture
{
	void SaveCurrentFrame(const String& path)
	{
		ZELVO_ENGINE(ScreenCapture)->requestScreenCapture(path);
	}
}
