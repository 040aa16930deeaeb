#pragma once
// Screenshots of presented frames.
#include "Array.hpp"
#include "FilePath.hpp"
#include "InputGroups.hpp"
#include "String.hpp"

namespace zlv::ScreenCapture
{
	// Saves the frame being presented as an image file, once it has been presented (by the next System::Update).
	// An absolute path ("/tmp/shot.png") is used as it is; a relative one is taken inside the screenshot
	// directory (GetScreenshotDirectory, by default "Screenshot/" in the directory the program started in), so
	// "shot.png" lands at "./Screenshot/shot.png". The format follows the extension.
	void SaveCurrentFrame(const String& path);

	// Where the screenshot keys save their pictures (a folder path ending in "/").
	[[nodiscard]] const FilePath& GetScreenshotDirectory();
	void SetScreenshotDirectory(FilePath path);

	// The keys that save a screenshot (PrintScreen and F12 unless changed); an empty list turns them off.
	void SetShortcutKeys(const Array<InputSet>& screenshotShortcutKeys);
}
