/*
 * Checks what the startup banner reports, in two ways. Counting processors and reading the
 * system's name are tested with made-up input and exact results. The banner lines, processor
 * features and memory come from the machine itself, so those tests check fixed text, order and
 * relations between values.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include "core/banner/StartupBanner.hpp"

namespace
{
	using namespace zlv;

	TEST(CountProcessors, CountsPackagesCoresAndLogicalProcessors)
	{
		// One package, 8 cores with two threads each.
		Array<LogicalProcessorTopology> smt;
		for (int32 cpu = 0; cpu < 16; ++cpu)
		{
			// Processors 0 and 8 both get core 0, 1 and 9 both get core 1, and so on: 16 entries
			// but only 8 different pairs.
			smt.push_back({0, cpu % 8});
		}
		const ProcessorCounts one = CountProcessors(smt);
		EXPECT_EQ(one.packages, 1u);
		EXPECT_EQ(one.physicalCores, 8u);
		EXPECT_EQ(one.logicalProcessors, 16u);

		// Core ids repeat in every package: cores are told apart by their package.
		const ProcessorCounts two = CountProcessors({{0, 0}, {0, 1}, {1, 0}, {1, 1}});
		EXPECT_EQ(two.packages, 2u);
		// The pairs (0,0), (0,1), (1,0) and (1,1) are four cores; counting core ids alone would
		// give 2.
		EXPECT_EQ(two.physicalCores, 4u);

		// No package entries: 0 packages.
		const ProcessorCounts none = CountProcessors({{-1, 0}, {-1, 1}});
		// A package of -1 isn't counted as one, but its entries still count as logical processors.
		EXPECT_EQ(none.packages, 0u);
		EXPECT_EQ(none.logicalProcessors, 2u);
	}

	TEST(OSReleasePrettyName, ReadsTheQuotedOrBareValue)
	{
		struct Case
		{
			const char* text;
			const char32* expected;
		};
		for (const Case c : {
		         // NAME comes first here and also ends the wanted key, so the key must be matched
		         // as a whole.
		         Case{"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n",
		              U"Debian GNU/Linux 12 (bookworm)"},
		         Case{"PRETTY_NAME=Arch\r\n", U"Arch"},
		         Case{"PRETTY_NAME='Single quoted'", U"Single quoted"},
		         Case{"NAME=NoPretty\n", U""},
		         Case{"", U""},
		     })
		{
			EXPECT_EQ(OSReleasePrettyName(c.text), String{c.expected}) << c.text;
		}
	}

	TEST(StartupBanner, LinesInOrder)
	{
		const Array<String> lines = StartupBannerLines();
		// Stops the test on a wrong count, because the lines are read by index below.
		ASSERT_EQ(lines.size(), 7u);
		EXPECT_TRUE(lines[0].starts_with(U"ℹ️ 20"));
		// Comparing with the length of the pattern checks the form of the time without depending
		// on the clock.
		EXPECT_EQ(lines[0].size(), String{U"ℹ️ yyyy-MM-dd HH:mm:ss"}.size());
		EXPECT_EQ(lines[1], String{U"ℹ️ Zelvo Engine (0.6.6) Linux Desktop [Release build]"});
		EXPECT_TRUE(lines[2].starts_with(U"ℹ️ Linux version: ")) << lines[2].toUTF8();
		EXPECT_TRUE(lines[3].starts_with(U"ℹ️ CPU: ")) << lines[3].toUTF8();
		EXPECT_TRUE(lines[4].starts_with(U"ℹ️ Memory: [Physical Available: ")) << lines[4].toUTF8();
		EXPECT_TRUE(lines[5].starts_with(U"ℹ️ Connected displays: "));
		// With DISPLAY set, the count depends on the machine, so the exact line is required only
		// without it.
		if (std::getenv("DISPLAY") == nullptr)
		{
			EXPECT_EQ(lines[5], String{U"ℹ️ Connected displays: 0"});
		}
		EXPECT_EQ(lines[6], String{U"⌛ Preparing for setup..."});
	}

	TEST(ProcessorInfo, FlagsMatchTheNamedFeatures)
	{
		const ProcessorInfo& info = GetProcessorInfo();
		EXPECT_EQ(ProcessorFeatureFlags(), info.featureFlags);
		// Every x86-64 processor has SSE2 (bit 20).
		EXPECT_NE(info.featureFlags & (uint64{1} << 20), 0u);
		EXPECT_FALSE(info.vendor.empty());
	}

	TEST(QueryMemoryStatus, TotalsAreAtLeastWhatIsAvailable)
	{
		const MemoryStatus memory = QueryMemoryStatus();
		EXPECT_GT(memory.totalPhysical, 0u);
		// Both figures come from one query, so they belong to the same moment and can be compared.
		EXPECT_LE(memory.availablePhysical, memory.totalPhysical);
		EXPECT_LE(memory.availableVirtual, memory.totalVirtual);
		EXPECT_GE(QueryProcessorCounts().logicalProcessors, 1u);
	}
}
