#include <x86intrin.h>
#include "zlv/EngineLog.hpp"
#include "zlv/Stopwatch.hpp"
#include "zlv/Time.hpp"
#include "core/time/TimePattern.hpp"

namespace zlv
{
	namespace
	{
		[[nodiscard]] String CountText(const uint64 count, const StringView unit)
		{
			String text;
			detail::AppendUnsignedPadded(text, count, 0);
			text.append(unit);
			return text;
		}
	}

	MillisecClock::MillisecClock() noexcept : m_start(Time::GetMillisec()) {}

	uint64 MillisecClock::ms() const noexcept
	{
		return Time::GetMillisec() - m_start;
	}

	void MillisecClock::log() const
	{
		WriteEngineLog(EngineLogLevel::App, CountText(ms(), U"ms"));
	}

	MicrosecClock::MicrosecClock() noexcept : m_start(Time::GetMicrosec()) {}

	uint64 MicrosecClock::us() const noexcept
	{
		return Time::GetMicrosec() - m_start;
	}

	void MicrosecClock::log() const
	{
		WriteEngineLog(EngineLogLevel::App, CountText(us(), U"us"));
	}

	RDTSCClock::RDTSCClock() noexcept : m_start(__rdtsc()) {}

	uint64 RDTSCClock::cycles() const noexcept
	{
		return __rdtsc() - m_start;
	}

	void RDTSCClock::log() const
	{
		WriteEngineLog(EngineLogLevel::App, CountText(cycles(), U"cycles"));
	}
}
