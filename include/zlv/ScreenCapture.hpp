#pragma once
// Screenshots of presented frames.
#include "String.hpp"

namespace zlv::ScreenCapture
{
	// Saves the frame being presented as an image file at the path, once it has been presented.
	void SaveCurrentFrame(const String& path);
}
