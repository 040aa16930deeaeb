#pragma once
// The clipboard: text, images and file lists, shared with other programs, and whether it changed since the
// last look. Called on the main thread.
#include "zlv/Array.hpp"
#include "zlv/Common.hpp"
#include "zlv/FilePath.hpp"
#include "zlv/Image.hpp"
#include "zlv/String.hpp"

namespace zlv
{
	class IZelvoClipboard
	{
	public:
		virtual ~IZelvoClipboard() = default;
		virtual void init() = 0;
		// True when another program changed the clipboard since the previous call (or init).
		[[nodiscard]] virtual bool hasChanged() = 0;
		// Each reader empties its output first; true when something was read.
		virtual bool getText(String& text) = 0;
		virtual bool getImage(Image& image) = 0;
		virtual bool getFilePaths(Array<FilePath>& paths) = 0;
		virtual void setText(const String& text) = 0;
		virtual void setImage(const Image& image) = 0;
		virtual void clear() = 0;
	};
}
