/*
 * Forwards the public clipboard functions to the clipboard component the engine holds. They keep
 * no state and add no checks, so results and output arguments come back just as the component
 * leaves them.
 */
#include "zlv/Clipboard.hpp"

#include "core/engine/EngineCore.hpp"
#include "window/clipboard/IZelvoClipboard.hpp"

namespace zlv::Clipboard
{
	bool HasChanged()
	{
		return ZELVO_ENGINE(Clipboard)->hasChanged();
	}

	bool GetText(String& text)
	{
		return ZELVO_ENGINE(Clipboard)->getText(text);
	}

	bool GetImage(Image& image)
	{
		return ZELVO_ENGINE(Clipboard)->getImage(image);
	}

	bool GetFilePaths(Array<FilePath>& paths)
	{
		return ZELVO_ENGINE(Clipboard)->getFilePaths(paths);
	}

	void SetText(const String& text)
	{
		ZELVO_ENGINE(Clipboard)->setText(text);
	}

	void SetImage(const Image& image)
	{
		ZELVO_ENGINE(Clipboard)->setImage(image);
	}

	void Clear()
	{
		ZELVO_ENGINE(Clipboard)->clear();
	}
}
