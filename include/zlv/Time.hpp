#pragma once
// The process time base and the wall clock.
#include "Common.hpp"

namespace zlv::Time
{
	// Time since the process started (the time base is taken during static initialisation).
	[[nodiscard]] uint64 GetSec() noexcept;
	[[nodiscard]] uint64 GetMillisec() noexcept;
	[[nodiscard]] uint64 GetMicrosec() noexcept;
	[[nodiscard]] uint64 GetNanosec() noexcept;

	// Wall-clock time since 1970-01-01 00:00:00 UTC.
	[[nodiscard]] uint64 GetSecSinceEpoch() noexcept;
	[[nodiscard]] uint64 GetMillisecSinceEpoch() noexcept;
	[[nodiscard]] uint64 GetMicrosecSinceEpoch() noexcept;

	// Minutes to add to UTC to get the local time right now, daylight saving included (540 for UTC+9).
	[[nodiscard]] int32 UTCOffsetMinutes() noexcept;
}
