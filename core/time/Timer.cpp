/*
 * Counts down from a duration in microseconds. It keeps the full duration, what was left at the
 * last reference point, and the clock reading taken there; us64() subtracts the time passed since,
 * and the progress values derive from it. Reaching zero triggers nothing here and shows only when
 * the timer is read.
 */
#include "zlv/Timer.hpp"
#include "zlv/Time.hpp"
#include "core/time/SaturatingCount.hpp"

namespace zlv
{
	Timer::Timer(const Duration& duration, const bool startImmediately, ITimeSource* timeSource)
	    : m_durationMicrosec(detail::DurationToCount(duration, 1'000'000.0)), m_remainingMicrosec(m_durationMicrosec),
	      m_timeSource(timeSource)
	{
		if (startImmediately)
		{
			m_isStarted = true;
			m_isPaused = false;
			m_startTimeMicrosec = now();
		}
	}

	void Timer::start()
	{
		if (isRunning())
		{
			return;
		}
		m_isStarted = true;
		m_isPaused = false;
		m_startTimeMicrosec = now();
	}

	void Timer::pause()
	{
		// Stored before the flag is set, since a paused us64() no longer subtracts the time since
		// the last start.
		m_remainingMicrosec = us64();
		m_isPaused = true;
	}

	void Timer::resume()
	{
		if (!isPaused())
		{
			return;
		}
		m_isPaused = false;
		m_startTimeMicrosec = now();
	}

	void Timer::reset() noexcept
	{
		m_remainingMicrosec = m_durationMicrosec;
		m_isStarted = false;
		m_isPaused = false;
	}

	void Timer::restart()
	{
		m_remainingMicrosec = m_durationMicrosec;
		// Needed here because start() returns early for a timer that is already running and would
		// leave the old reference in place.
		m_startTimeMicrosec = now();
		start();
	}

	void Timer::restart(const Duration& duration)
	{
		reset();
		m_durationMicrosec = m_remainingMicrosec = detail::DurationToCount(duration, 1'000'000.0);
		start();
	}

	void Timer::set(const Duration& duration)
	{
		m_durationMicrosec = m_remainingMicrosec = detail::DurationToCount(duration, 1'000'000.0);
		m_startTimeMicrosec = now();
	}

	// Keeps the full duration, so progress is still measured against it: 5 seconds left of 10
	// gives 0.5.
	void Timer::setRemaining(const Duration& remaining)
	{
		m_remainingMicrosec = detail::DurationToCount(remaining, 1'000'000.0);
		m_startTimeMicrosec = now();
	}

	int64 Timer::us64() const
	{
		const int64 t = now();
		if (!m_isStarted)
		{
			return m_durationMicrosec;
		}
		int64 left = m_remainingMicrosec;
		if (!m_isPaused)
		{
			left = detail::SaturatingSub(left, detail::SaturatingSub(t, m_startTimeMicrosec));
		}
		// An expired timer stays at 0 instead of going negative.
		return (left < 0) ? 0 : left;
	}

	String Timer::format(const StringView pattern) const
	{
		return FormatDuration(remaining(), pattern);
	}

	double Timer::progress1_0() const
	{
		// Avoids dividing by zero; a timer of zero length counts as finished, with 0.0 left here
		// and 1.0 done in progress0_1().
		if (m_durationMicrosec == 0)
		{
			return 0.0;
		}
		return static_cast<double>(us64()) / static_cast<double>(m_durationMicrosec);
	}

	double Timer::progress0_1() const
	{
		if (m_durationMicrosec == 0)
		{
			return 1.0;
		}
		return 1.0 - static_cast<double>(us64()) / static_cast<double>(m_durationMicrosec);
	}

	int32 Timer::opCmp(const Duration& other) const
	{
		const double a = remaining().count();
		const double b = other.count();
		return (a < b) ? -1 : ((b < a) ? 1 : 0);
	}

	int64 Timer::now() const
	{
		return m_timeSource ? m_timeSource->getMicrosec() : static_cast<int64>(Time::GetMicrosec());
	}

	void FormatTo(FormatState& state, const Timer& value)
	{
		state.string.append(value.format());
	}
}
