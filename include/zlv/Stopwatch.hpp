#pragma once
// Stopwatch: measures elapsed time in microseconds; can be paused, resumed and set.
#include "Common.hpp"
#include "Duration.hpp"
#include "ITimeSource.hpp"
#include "String.hpp"

namespace zlv
{
	class Stopwatch
	{
	public:
		// Not started (and paused). With startImmediately, starts at once. The time source is not owned and
		// must outlive the stopwatch; none means the process time base.
		explicit Stopwatch(bool startImmediately = false, ITimeSource* timeSource = nullptr);

		// Started and paused at startTime; with startImmediately it runs on from there.
		explicit Stopwatch(const Duration& startTime, bool startImmediately = false, ITimeSource* timeSource = nullptr);

		[[nodiscard]] bool isStarted() const noexcept { return m_isStarted; }
		[[nodiscard]] bool isPaused() const noexcept { return m_isStarted && m_isPaused; }
		[[nodiscard]] bool isRunning() const noexcept { return m_isStarted && !m_isPaused; }

		void start();
		void pause();
		void resume();
		void reset() noexcept;
		void restart();
		// Started with the given elapsed time; a paused stopwatch stays paused.
		void set(const Duration& time);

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
		[[nodiscard]] int64 us64() const;
		[[nodiscard]] double usF() const { return static_cast<double>(us64()); }

		[[nodiscard]] Duration elapsed() const { return Duration{static_cast<double>(us64()) / 1'000'000.0}; }

		[[nodiscard]] String format(StringView pattern = U"H:mm:ss.xx") const;

		// -1, 0 or 1 as the elapsed time is less than, equal to or greater than the argument.
		[[nodiscard]] int32 opCmp(const Duration& other) const;

	private:
		[[nodiscard]] int64 now() const;

		int64 m_startTimeMicrosec = 0;
		int64 m_accumulatedMicrosec = 0;
		ITimeSource* m_timeSource = nullptr;
		bool m_isStarted = false;
		bool m_isPaused = true;
	};

	// Measures elapsed time in nanoseconds, scaled by a speed that may change while it runs.
	class VariableSpeedStopwatch
	{
	public:
		explicit VariableSpeedStopwatch(bool startImmediately = false, ITimeSource* timeSource = nullptr);
		explicit VariableSpeedStopwatch(double speed, bool startImmediately = false, ITimeSource* timeSource = nullptr);
		explicit VariableSpeedStopwatch(const Duration& startTime, double speed = 1.0, bool startImmediately = false,
		                                ITimeSource* timeSource = nullptr);

		[[nodiscard]] bool isStarted() const noexcept { return m_isStarted; }
		[[nodiscard]] bool isPaused() const noexcept { return m_isStarted && m_isPaused; }
		[[nodiscard]] bool isRunning() const noexcept { return m_isStarted && !m_isPaused; }

		void start();
		void pause();
		void resume();
		void reset() noexcept;
		void restart();
		void set(const Duration& time);

		// A change of speed applies from now on: the time so far is first counted at the old speed.
		void setSpeed(double speed);
		[[nodiscard]] double getSpeed() const noexcept { return m_speed; }

		// Every reading brings the stored count up to date, so the readings are const but not pure.
		[[nodiscard]] int32 d() const { return static_cast<int32>(d64()); }
		[[nodiscard]] int64 d64() const { return ns() / 86'400'000'000'000LL; }
		[[nodiscard]] double dF() const { return static_cast<double>(ns()) / 86'400'000'000'000.0; }
		[[nodiscard]] int32 h() const { return static_cast<int32>(h64()); }
		[[nodiscard]] int64 h64() const { return ns() / 3'600'000'000'000LL; }
		[[nodiscard]] double hF() const { return static_cast<double>(ns()) / 3'600'000'000'000.0; }
		[[nodiscard]] int32 min() const { return static_cast<int32>(min64()); }
		[[nodiscard]] int64 min64() const { return ns() / 60'000'000'000LL; }
		[[nodiscard]] double minF() const { return static_cast<double>(ns()) / 60'000'000'000.0; }
		[[nodiscard]] int32 s() const { return static_cast<int32>(s64()); }
		[[nodiscard]] int64 s64() const { return ns() / 1'000'000'000LL; }
		[[nodiscard]] double sF() const { return static_cast<double>(ns()) / 1'000'000'000.0; }
		[[nodiscard]] int32 ms() const { return static_cast<int32>(ms64()); }
		[[nodiscard]] int64 ms64() const { return ns() / 1'000'000LL; }
		[[nodiscard]] double msF() const { return static_cast<double>(ns()) / 1'000'000.0; }
		[[nodiscard]] int64 us() const { return us64(); }
		[[nodiscard]] int64 us64() const { return ns() / 1'000LL; }
		[[nodiscard]] double usF() const { return static_cast<double>(ns()) / 1'000.0; }

		[[nodiscard]] Duration elapsed() const { return Duration{static_cast<double>(ns()) / 1'000'000'000.0}; }

		[[nodiscard]] String format(StringView pattern = U"H:mm:ss.xx") const;

		[[nodiscard]] int32 opCmp(const Duration& other) const;

	private:
		[[nodiscard]] int64 now() const;
		[[nodiscard]] int64 ns() const;

		double m_speed = 1.0;
		mutable int64 m_lastTimeNanosec = 0;
		mutable int64 m_accumulatedNanosec = 0;
		ITimeSource* m_timeSource = nullptr;
		bool m_isStarted = false;
		bool m_isPaused = true;
	};

	// The elapsed time through "H:mm:ss.xx".
	void FormatTo(FormatState& state, const Stopwatch& value);
	void FormatTo(FormatState& state, const VariableSpeedStopwatch& value);

	// Milliseconds since construction, on the process time base.
	class MillisecClock
	{
	public:
		MillisecClock() noexcept;
		[[nodiscard]] uint64 ms() const noexcept;
		// "<ms>ms" as one engine log line at level App.
		void log() const;
		// The same text and a line feed on the console.
		void console() const;
		// The same text and a line feed on the print overlay.
		void print() const;

	private:
		uint64 m_start;
	};

	// Microseconds since construction, on the process time base.
	class MicrosecClock
	{
	public:
		MicrosecClock() noexcept;
		[[nodiscard]] uint64 us() const noexcept;
		// "<us>us" as one engine log line at level App.
		void log() const;
		// The same text and a line feed on the console.
		void console() const;
		// The same text and a line feed on the print overlay.
		void print() const;

	private:
		uint64 m_start;
	};

	// Processor time-stamp counter cycles since construction.
	class RDTSCClock
	{
	public:
		RDTSCClock() noexcept;
		[[nodiscard]] uint64 cycles() const noexcept;
		// "<cycles>cycles" as one engine log line at level App.
		void log() const;
		// The same text and a line end on the console.
		void console() const;
		// The same text as a whole line on the print overlay.
		void print() const;

	private:
		uint64 m_start;
	};
}
