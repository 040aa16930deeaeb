/*
 * Checks that the small clocks count from their own construction and do not run backwards, using
 * the process clock as the upper bound.
 */
#include <gtest/gtest.h>
#include <zlv/Stopwatch.hpp>
#include <zlv/Time.hpp>

namespace
{
	TEST(LightweightClocks, CountFromTheirConstruction)
	{
		// Read before the clocks exist, so the span measured from here covers theirs.
		const zlv::uint64 usBefore = zlv::Time::GetMicrosec();
		const zlv::MicrosecClock us;
		const zlv::MillisecClock ms;
		const zlv::RDTSCClock cycles;

		// Readings start near 0 (not at the process clock) and never exceed the time that actually passed.
		const zlv::uint64 firstUs = us.us();
		const zlv::uint64 totalUs = zlv::Time::GetMicrosec() - usBefore;
		EXPECT_LE(firstUs, totalUs);
		// The extra millisecond allows for rounding at the unit boundary.
		EXPECT_LE(ms.ms(), totalUs / 1000 + 1);

		zlv::uint64 previousUs = firstUs;
		zlv::uint64 previousCycles = cycles.cycles();
		for (int i = 0; i < 1000; ++i)
		{
			const zlv::uint64 nowUs = us.us();
			const zlv::uint64 nowCycles = cycles.cycles();
			// Equal readings are allowed, since two calls can fall within one tick.
			ASSERT_GE(nowUs, previousUs);
			ASSERT_GE(nowCycles, previousCycles);
			previousUs = nowUs;
			previousCycles = nowCycles;
		}
		EXPECT_GT(previousCycles, 0u);
	}
}
