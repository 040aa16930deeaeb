#pragma once
// Screenshots of presented frames: the shortcut keys and pending requests, served once per frame after present.
#include "zlv/Array.hpp"
#include "zlv/FilePath.hpp"
#include "zlv/InputGroups.hpp"
#include "zlv/String.hpp"

namespace zlv
{
	class Image;

	class IZelvoScreenCapture
	{
	public:
		virtual ~IZelvoScreenCapture() = default;
		virtual void init() = 0;
		virtual void update() = 0;
		[[nodiscard]] virtual const FilePath& getScreenshotDirectory() const = 0;
		virtual void setScreenshotDirectory(FilePath path) = 0;
		virtual void requestScreenCapture(FilePath path) = 0;
		[[nodiscard]] virtual bool hasNewFrame() const = 0;
		[[nodiscard]] virtual const Image& receiveScreenCapture() const = 0;
		virtual void setScreenshotShortcutKeys(const Array<InputSet>& screenshotShortcutKeys) = 0;
	};
}
