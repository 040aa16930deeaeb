#pragma once
// A clock the test moves by hand, so measuring objects can be checked without waiting.
#include <zlv/Duration.hpp>
#include <zlv/ITimeSource.hpp>

namespace zlv::test
{
	class FakeTimeSource final : public ITimeSource
	{
	public:
		int64 getMicrosec() override { return m_nanosec / 1'000; }
		int64 getNanosec() override { return m_nanosec; }

		void advance(const Duration& span) { m_nanosec += static_cast<int64>(span.count() * 1e9); }
		void advanceNanosec(const int64 ns) { m_nanosec += ns; }

	private:
		// Not 0, so a stopwatch that confused "now" with "elapsed" would show it.
		int64 m_nanosec = 123'456'789'000;
	};
}
