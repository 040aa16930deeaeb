#pragma once
#include <cstddef>

namespace zlv::Threading
{
	// Processors available to the process, at least 1; measured once.
	[[nodiscard]] std::size_t GetConcurrency() noexcept;
}
