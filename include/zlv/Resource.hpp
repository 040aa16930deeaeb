#pragma once
// Resource paths: a file embedded into the executable is named "//" followed by its resource
// name ("//example/a.png"). One leading "/" is always an absolute file path.
#include "FilePath.hpp"

namespace zlv
{
	// The path unchanged when it already is a resource path, else "//" followed by the path.
	[[nodiscard]] FilePath Resource(FilePathView path);
}
