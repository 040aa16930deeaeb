#pragma once
// Path text as the operating system takes it.
#include <string>
#include "zlv/String.hpp"

namespace zlv::detail
{
	[[nodiscard]] std::string NativePath(StringView path);
}
