#pragma once
// The desktop clipboard, shared with other programs.
#include "Common.hpp"
#include "String.hpp"

namespace zlv::Clipboard
{
	// The clipboard's text (line ends as LF); false, with the text emptied, when it holds none.
	bool GetText(String& text);
}
