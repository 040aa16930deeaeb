// Typed text through XTEST and IME compositions through SDL's own text-editing events.
#include <gtest/gtest.h>
#include "VirtualDisplay.hpp"

namespace
{
	using zlv::test::RunWindowProgram;
	using zlv::test::WindowRun;

	TEST(TextInput, TypedCharactersArriveAsSingleCodePoints)
	{
		const WindowRun run = RunWindowProgram("text");
		ASSERT_EQ(run.result.exitCode, 0) << run.dump();
		EXPECT_TRUE(run.values("timeout").empty()) << run.dump();
		// Outside the Basic Multilingual Plane too: U+1F600 is one character, not a surrogate pair.
		EXPECT_EQ(run.value("typed"), "61 5A E9 20AC 1F600") << run.dump();
		EXPECT_EQ(run.value("controls"), "8 9 D") << run.dump();
	}

	TEST(TextInput, CompositionIsPublishedAndCommittedTextArrives)
	{
		const WindowRun run = RunWindowProgram("ime");
		ASSERT_EQ(run.result.exitCode, 0) << run.dump();
		EXPECT_TRUE(run.values("timeout").empty()) << run.dump();
		EXPECT_EQ(run.value("editing"), "\xE3\x81\xAB\xE3\x81\xBB cursor 2 0") << run.dump();
		EXPECT_EQ(run.value("editing-long"), "1 cursor 3 2") << run.dump();
		EXPECT_EQ(run.value("committed"), "\xE6\x97\xA5\xE6\x9C\xAC editing-empty 1") << run.dump();
	}
}
