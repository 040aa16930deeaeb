// Keys typed through XTEST, as the frames see them.
#include <gtest/gtest.h>
#include "VirtualDisplay.hpp"

namespace
{
	using zlv::test::RunWindowProgram;
	using zlv::test::WindowRun;

	TEST(Keyboard, KeyGoesDownIsHeldAndComesUpOnceEach)
	{
		const WindowRun run = RunWindowProgram("keys");
		ASSERT_EQ(run.result.exitCode, 0) << run.dump();
		EXPECT_TRUE(run.values("timeout").empty()) << run.dump();
		// D: down and pressed; P: pressed only; U: up only; -: nothing. One frame each.
		const std::string sequence = run.value("sequence");
		// Down in one frame, held for at least the three frames before the release, up in one frame, then nothing.
		ASSERT_GE(sequence.size(), 7u) << run.dump();
		EXPECT_EQ(sequence.front(), 'D') << sequence;
		EXPECT_EQ(sequence.substr(1, sequence.size() - 4), std::string(sequence.size() - 4, 'P')) << sequence;
		EXPECT_EQ(sequence.substr(sequence.size() - 3), "U--") << sequence;
		EXPECT_EQ(run.value("held"), "1");
		EXPECT_EQ(run.value("shift"), "1 left 1 right 0") << run.dump();
		EXPECT_EQ(run.value("released"), "1");
	}
}
