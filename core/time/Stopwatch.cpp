/*
 * Implements two pausable stopwatches, one counting microseconds and one counting nanoseconds
 * scaled by a speed. Both keep an accumulated count plus the clock reading that the current
 * running stretch is measured from. Pausing folds that stretch into the accumulated count, while
 * starting and resuming only take a new reference reading. In the variable-speed one each read
 * while running folds as well, so even a const read changes its state.
 */
#include "zlv/Stopwatch.hpp"
#include "zlv/Time.hpp"
#include "core/time/SaturatingCount.hpp"

namespace zlv
{
	namespace
	{
		// A NaN on either side is neither less nor greater and yields 0.
		[[nodiscard]] int32 CompareSeconds(const double a, const double b) noexcept
		{
			if (a < b)
			{
				return -1;
			}
			if (b < a)
			{
				return 1;
			}
			return 0;
		}
	}

	Stopwatch::Stopwatch(const bool startImmediately, ITimeSource* timeSource) : m_timeSource(timeSource)
	{
		if (startImmediately)
		{
			start();
		}
	}

	// Started and paused together make us64() report startTime, not 0, even when the stopwatch is
	// not set running here.
	Stopwatch::Stopwatch(const Duration& startTime, const bool startImmediately, ITimeSource* timeSource)
	    : m_startTimeMicrosec(0), m_accumulatedMicrosec(detail::DurationToCount(startTime, 1'000'000.0)),
	      m_timeSource(timeSource), m_isStarted(true), m_isPaused(true)
	{
		m_startTimeMicrosec = now();
		if (startImmediately)
		{
			resume();
		}
	}

	void Stopwatch::start()
	{
		// A running stopwatch is left alone, as a new reference reading would drop the current
		// stretch. A paused one keeps its accumulated count and goes on from there.
		if (!m_isPaused)
		{
			return;
		}
		m_isStarted = true;
		m_isPaused = false;
		m_startTimeMicrosec = now();
	}

	void Stopwatch::pause()
	{
		// Must come before the flag changes: once paused, us64() returns only the old accumulated
		// count. With 2'000 accumulated, a start at 10'000 and the clock at 13'000, this stores
		// 5'000.
		m_accumulatedMicrosec = us64();
		m_isPaused = true;
	}

	void Stopwatch::resume()
	{
		if (!isPaused())
		{
			return;
		}
		m_isPaused = false;
		m_startTimeMicrosec = now();
	}

	void Stopwatch::reset() noexcept
	{
		m_accumulatedMicrosec = 0;
		m_isStarted = false;
		m_isPaused = true;
	}

	void Stopwatch::restart()
	{
		m_accumulatedMicrosec = 0;
		m_isStarted = true;
		m_isPaused = false;
		m_startTimeMicrosec = now();
	}

	// Leaves the paused flag as it is, so a running stopwatch goes on from the new time and a
	// paused one holds it. The new reference reading keeps time that passed before the call from
	// being added on top.
	void Stopwatch::set(const Duration& time)
	{
		m_isStarted = true;
		m_accumulatedMicrosec = detail::DurationToCount(time, 1'000'000.0);
		m_startTimeMicrosec = now();
	}

	int64 Stopwatch::us64() const
	{
		const int64 t = now();
		if (!m_isStarted)
		{
			return 0;
		}
		if (m_isPaused)
		{
			return m_accumulatedMicrosec;
		}
		return detail::SaturatingAdd(m_accumulatedMicrosec, detail::SaturatingSub(t, m_startTimeMicrosec));
	}

	String Stopwatch::format(const StringView pattern) const
	{
		return FormatDuration(elapsed(), pattern);
	}

	int32 Stopwatch::opCmp(const Duration& other) const
	{
		return CompareSeconds(elapsed().count(), other.count());
	}

	int64 Stopwatch::now() const
	{
		// Without a time source the engine's own clock is used.
		return m_timeSource ? m_timeSource->getMicrosec() : static_cast<int64>(Time::GetMicrosec());
	}

	VariableSpeedStopwatch::VariableSpeedStopwatch(const bool startImmediately, ITimeSource* timeSource)
	    : m_timeSource(timeSource)
	{
		if (startImmediately)
		{
			start();
		}
	}

	VariableSpeedStopwatch::VariableSpeedStopwatch(const double speed, const bool startImmediately,
	                                               ITimeSource* timeSource)
	    : m_speed(speed), m_timeSource(timeSource)
	{
		if (startImmediately)
		{
			start();
		}
	}

	VariableSpeedStopwatch::VariableSpeedStopwatch(const Duration& startTime, const double speed,
	                                               const bool startImmediately, ITimeSource* timeSource)
	    : m_speed(speed), m_accumulatedNanosec(detail::DurationToCount(startTime, 1'000'000'000.0)),
	      m_timeSource(timeSource), m_isStarted(true), m_isPaused(true)
	{
		m_lastTimeNanosec = now();
		if (startImmediately)
		{
			resume();
		}
	}

	void VariableSpeedStopwatch::start()
	{
		if (!m_isPaused)
		{
			return;
		}
		m_isStarted = true;
		m_isPaused = false;
		m_lastTimeNanosec = now();
	}

	void VariableSpeedStopwatch::pause()
	{
		// As in Stopwatch, the count is taken while the stopwatch still counts as running.
		m_accumulatedNanosec = ns();
		m_isPaused = true;
	}

	void VariableSpeedStopwatch::resume()
	{
		if (!isPaused())
		{
			return;
		}
		m_isPaused = false;
		m_lastTimeNanosec = now();
	}

	void VariableSpeedStopwatch::reset() noexcept
	{
		m_accumulatedNanosec = 0;
		m_isStarted = false;
		m_isPaused = true;
	}

	void VariableSpeedStopwatch::restart()
	{
		m_accumulatedNanosec = 0;
		m_isStarted = true;
		m_isPaused = false;
		m_lastTimeNanosec = now();
	}

	void VariableSpeedStopwatch::set(const Duration& time)
	{
		m_isStarted = true;
		m_accumulatedNanosec = detail::DurationToCount(time, 1'000'000'000.0);
		m_lastTimeNanosec = now();
	}

	// Reading ns() first books the time passed so far at the old speed, so the new one applies
	// only from here on. Two seconds at speed 1 followed by one second at speed 3 read as 5
	// seconds.
	void VariableSpeedStopwatch::setSpeed(const double speed)
	{
		// A NaN on either side never compares equal, so it always counts as a change.
		if (speed == m_speed)
		{
			return;
		}
		(void)ns();
		m_speed = speed;
	}

	// Adds the stretch since the last reading, times the speed, and moves the reference to t. The
	// clock is read once, so no time falls between two stretches. A negative speed makes the count
	// fall, with no stop at zero.
	int64 VariableSpeedStopwatch::ns() const
	{
		const int64 t = now();
		if (!m_isStarted)
		{
			return 0;
		}
		if (m_isPaused)
		{
			return m_accumulatedNanosec;
		}
		const double scaled = static_cast<double>(detail::SaturatingSub(t, m_lastTimeNanosec)) * m_speed;
		// The value is already in nanoseconds; wrapping it in a Duration with factor 1.0 serves to
		// reuse the NaN and range handling. At speed 0.5, 3 ns scale to 1.5 and add 1.
		m_accumulatedNanosec =
		    detail::SaturatingAdd(m_accumulatedNanosec, detail::DurationToCount(Duration{scaled}, 1.0));
		m_lastTimeNanosec = t;
		return m_accumulatedNanosec;
	}

	String VariableSpeedStopwatch::format(const StringView pattern) const
	{
		return FormatDuration(elapsed(), pattern);
	}

	int32 VariableSpeedStopwatch::opCmp(const Duration& other) const
	{
		return CompareSeconds(elapsed().count(), other.count());
	}

	int64 VariableSpeedStopwatch::now() const
	{
		return m_timeSource ? m_timeSource->getNanosec() : static_cast<int64>(Time::GetNanosec());
	}

	void FormatTo(FormatState& state, const Stopwatch& value)
	{
		state.string.append(value.format());
	}

	void FormatTo(FormatState& state, const VariableSpeedStopwatch& value)
	{
		state.string.append(value.format());
	}
}
