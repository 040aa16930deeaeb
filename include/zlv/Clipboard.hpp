#pragma once
// The desktop clipboard, shared with other programs: text, images and lists of file paths.
#include "Array.hpp"
#include "Common.hpp"
#include "FilePath.hpp"
#include "Image.hpp"
#include "String.hpp"

namespace zlv::Clipboard
{
	// True when another program changed the clipboard since the previous call (the program's own writes are not
	// changes).
	[[nodiscard]] bool HasChanged();

	// The clipboard's text (line ends as LF); false, with the text emptied, when it holds none.
	bool GetText(String& text);

	// The clipboard's picture; false, with the image emptied, when it holds none.
	bool GetImage(Image& image);

	// The clipboard's files (what a file manager copies), as full paths; false, with the list emptied, when none.
	bool GetFilePaths(Array<FilePath>& paths);

	void SetText(const String& text);

	// The pixels go out as they are, straight alpha included.
	void SetImage(const Image& image);

	// Empties the clipboard for every program.
	void Clear();
}
