#pragma once
// Timer: counts a duration down to zero in microseconds; can be paused, resumed and set.
#include "Common.hpp"
#include "Duration.hpp"
#include "ITimeSource.hpp"
#include "String.hpp"

namespace zlv
{
	class Timer
	{
	public:
		// Not started; with startImmediately it runs at once. The time source is not owned and must outlive the
		// timer; none means the process time base.
		explicit Timer(const Duration& duration, bool startImmediately = false, ITimeSource* timeSource = nullptr);

		[[nodiscard]] bool isStarted() const noexcept { return m_isStarted; }
		[[nodiscard]] bool isPaused() const noexcept { return m_isStarted && m_isPaused; }
		[[nodiscard]] bool isRunning() const noexcept { return m_isStarted && !m_isPaused; }

		void start();
		void pause();
		void resume();
		void reset() noexcept;
		void restart();
		void restart(const Duration& duration);
		// Both the duration and the time left become the value; running or paused stays as it was.
		void set(const Duration& duration);
		void setRemaining(const Duration& remaining);

		[[nodiscard]] int32 d() const { return static_cast<int32>(d64()); }
		[[nodiscard]] int64 d64() const { return us64() / 86'400'000'000LL; }
		[[nodiscard]] double dF() const { return static_cast<double>(us64()) / 86'400'000'000.0; }
		[[nodiscard]] int32 h() const { return static_cast<int32>(h64()); }
		[[nodiscard]] int64 h64() const { return us64() / 3'600'000'000LL; }
		[[nodiscard]] double hF() const { return static_cast<double>(us64()) / 3'600'000'000.0; }
		[[nodiscard]] int32 min() const { return static_cast<int32>(min64()); }
		[[nodiscard]] int64 min64() const { return us64() / 60'000'000LL; }
		[[nodiscard]] double minF() const { return static_cast<double>(us64()) / 60'000'000.0; }
		[[nodiscard]] int32 s() const { return static_cast<int32>(s64()); }
		[[nodiscard]] int64 s64() const { return us64() / 1'000'000LL; }
		[[nodiscard]] double sF() const { return static_cast<double>(us64()) / 1'000'000.0; }
		[[nodiscard]] int32 ms() const { return static_cast<int32>(ms64()); }
		[[nodiscard]] int64 ms64() const { return us64() / 1'000LL; }
		[[nodiscard]] double msF() const { return static_cast<double>(us64()) / 1'000.0; }
		[[nodiscard]] int64 us() const { return us64(); }
		// The time left in microseconds, never below 0.
		[[nodiscard]] int64 us64() const;
		[[nodiscard]] double usF() const { return static_cast<double>(us64()); }

		[[nodiscard]] Duration remaining() const { return Duration{static_cast<double>(us64()) / 1'000'000.0}; }
		[[nodiscard]] Duration duration() const noexcept
		{
			return Duration{static_cast<double>(m_durationMicrosec) / 1'000'000.0};
		}

		[[nodiscard]] String format(StringView pattern = U"H:mm:ss.xx") const;

		[[nodiscard]] bool reachedZero() const { return us64() == 0; }
		// Time left over the duration: 1 at the start, 0 at the end (0 for a zero duration).
		[[nodiscard]] double progress1_0() const;
		// Time gone over the duration: 0 at the start, 1 at the end (1 for a zero duration).
		[[nodiscard]] double progress0_1() const;

		[[nodiscard]] int32 opCmp(const Duration& other) const;

	private:
		[[nodiscard]] int64 now() const;

		int64 m_durationMicrosec = 0;
		int64 m_startTimeMicrosec = 0;
		int64 m_remainingMicrosec = 0;
		ITimeSource* m_timeSource = nullptr;
		bool m_isStarted = false;
		bool m_isPaused = true;
	};

	// The remaining time through "H:mm:ss.xx".
	void FormatTo(FormatState& state, const Timer& value);
}
