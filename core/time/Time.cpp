#include "zlv/Time.hpp"
#include <ctime>

namespace zlv
{
	namespace
	{
		[[nodiscard]] uint64 ReadMonotonicNanosec() noexcept
		{
			timespec ts{};
			::clock_gettime(CLOCK_MONOTONIC, &ts);
			return static_cast<uint64>(ts.tv_sec) * 1'000'000'000ULL + static_cast<uint64>(ts.tv_nsec);
		}

		// The start count must be in place before any other static initialiser can ask for the time (the logger
		// stamps its first line with it), so it is taken by a constructor that runs ahead of ordinary statics.
		uint64 g_startNanosec = 0;

		[[gnu::constructor(101)]] void CaptureTimeBase() noexcept
		{
			g_startNanosec = ReadMonotonicNanosec();
		}

		// The monotonic clock counts nanoseconds, so every unit is a whole divisor of the count and an integer
		// division gives the exact truncated value.
		[[nodiscard]] uint64 SinceStartNanosec() noexcept
		{
			return ReadMonotonicNanosec() - g_startNanosec;
		}

		[[nodiscard]] timespec ReadRealtime() noexcept
		{
			timespec ts{};
			::clock_gettime(CLOCK_REALTIME, &ts);
			return ts;
		}
	}

	namespace Time
	{
		uint64 GetSec() noexcept
		{
			return SinceStartNanosec() / 1'000'000'000ULL;
		}

		uint64 GetMillisec() noexcept
		{
			return SinceStartNanosec() / 1'000'000ULL;
		}

		uint64 GetMicrosec() noexcept
		{
			return SinceStartNanosec() / 1'000ULL;
		}

		uint64 GetNanosec() noexcept
		{
			return SinceStartNanosec();
		}

		uint64 GetSecSinceEpoch() noexcept
		{
			return static_cast<uint64>(ReadRealtime().tv_sec);
		}

		uint64 GetMillisecSinceEpoch() noexcept
		{
			const timespec ts = ReadRealtime();
			return static_cast<uint64>(ts.tv_sec) * 1'000ULL + static_cast<uint64>(ts.tv_nsec) / 1'000'000ULL;
		}

		uint64 GetMicrosecSinceEpoch() noexcept
		{
			const timespec ts = ReadRealtime();
			return static_cast<uint64>(ts.tv_sec) * 1'000'000ULL + static_cast<uint64>(ts.tv_nsec) / 1'000ULL;
		}

		int32 UTCOffsetMinutes() noexcept
		{
			// The offset in force at this moment, so a zone on summer time reports its summer offset rather than
			// its standard one.
			const std::time_t now = std::time(nullptr);
			::tzset(); // follow a changed TZ; localtime_r alone may keep the zone it first saw
			std::tm local{};
			if (::localtime_r(&now, &local) == nullptr)
			{
				return 0;
			}
			return static_cast<int32>(local.tm_gmtoff / 60);
		}
	}
}
