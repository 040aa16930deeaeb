#pragma once
// A clock that a stopwatch or timer may read instead of the process time base.
#include "Common.hpp"

namespace zlv
{
	class ITimeSource
	{
	public:
		virtual ~ITimeSource() = default;

		// The current time in microseconds.
		[[nodiscard]] virtual int64 getMicrosec() = 0;

		// The current time in nanoseconds.
		[[nodiscard]] virtual int64 getNanosec() = 0;
	};
}
