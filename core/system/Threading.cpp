/*
 * Reports the hardware thread count, worked out once and never below 1.
 */
#include <algorithm>
#include <thread>
#include "zlv/Threading.hpp"

namespace zlv::Threading
{
	std::size_t GetConcurrency() noexcept
	{
		static const std::size_t concurrency = std::max<std::size_t>(1, std::thread::hardware_concurrency());
		return concurrency;
	}
}
