#pragma once
// FilePath: a path as engine text, "/" the only separator. A path beginning with "//" names an
// embedded resource (see FileSystem::IsResourcePath); every other non-empty path is a file path.
#include "String.hpp"

namespace zlv
{
	using FilePath = String;
	using FilePathView = StringView;
}
