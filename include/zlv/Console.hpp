#pragma once
// Text to the process's standard output.
#include "String.hpp"

namespace zlv::Console
{
	// Opens the console on first use, then writes the text in the system encoding.
	void Write(const String& text);

	// Write, then a line feed and a flush.
	void WriteLine(const String& text);
}
