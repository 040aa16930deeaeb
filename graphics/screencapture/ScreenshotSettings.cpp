/*
 * Reads and sets the screenshot folder and sets the shortcut keys on the ScreenCapture component.
 * A new key list replaces the old one whole, so an empty list turns the shortcuts off.
 */
#include "core/engine/EngineCore.hpp"
#include "graphics/screencapture/IZelvoScreenCapture.hpp"
#include "zlv/ScreenCapture.hpp"

namespace zlv::ScreenCapture
{
	const FilePath& GetScreenshotDirectory()
	{
		return ZELVO_ENGINE(ScreenCapture)->getScreenshotDirectory();
	}

	void SetScreenshotDirectory(FilePath path)
	{
		ZELVO_ENGINE(ScreenCapture)->setScreenshotDirectory(std::move(path));
	}

	void SetShortcutKeys(const Array<InputSet>& screenshotShortcutKeys)
	{
		ZELVO_ENGINE(ScreenCapture)->setScreenshotShortcutKeys(screenshotShortcutKeys);
	}
}
