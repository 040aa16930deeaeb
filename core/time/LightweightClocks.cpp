/*
 * Measures the time since construction: each clock stores one counter reading and subtracts it
 * from a later one. Two read the millisecond and microsecond counts of Time, the third the
 * processor's time-stamp counter.
 */
#include <x86intrin.h>
#include "zlv/EngineLog.hpp"
#include "zlv/Stopwatch.hpp"
#include "zlv/Time.hpp"
#include "core/time/TimePattern.hpp"

namespace zlv
{
	MillisecClock::MillisecClock() noexcept : m_start(Time::GetMillisec()) {}

	uint64 MillisecClock::ms() const noexcept
	{
		// Both readings are already whole milliseconds, so a start at 1.9 and a reading at 2.1
		// give 1.
		return Time::GetMillisec() - m_start;
	}

	void MillisecClock::log() const
	{
		WriteEngineLog(EngineLogLevel::App, detail::CountText(ms(), U"ms"));
	}

	MicrosecClock::MicrosecClock() noexcept : m_start(Time::GetMicrosec()) {}

	uint64 MicrosecClock::us() const noexcept
	{
		return Time::GetMicrosec() - m_start;
	}

	void MicrosecClock::log() const
	{
		WriteEngineLog(EngineLogLevel::App, detail::CountText(us(), U"us"));
	}

	RDTSCClock::RDTSCClock() noexcept : m_start(__rdtsc()) {}

	uint64 RDTSCClock::cycles() const noexcept
	{
		return __rdtsc() - m_start;
	}

	void RDTSCClock::log() const
	{
		WriteEngineLog(EngineLogLevel::App, detail::CountText(cycles(), U"cycles"));
	}
}
