// The Print overlay's line keeping and layout arithmetic, without an engine.
#include <gtest/gtest.h>
#include <thread>
#include <vector>
#include "font/print/CPrint.hpp"
#include "font/print/PrintLayout.hpp"

namespace zlv::test
{
	TEST(PrintLinesTest, WriteAndWritelnKeepLinesInOrder)
	{
		CPrint print;
		EXPECT_EQ(print.getLines(), Array<String>{String{}});

		print.writeln(U"a");
		print.writeln(U"a");
		print.write(U"b");
		EXPECT_EQ(print.getLines(), (Array<String>{U"a", U"a", U"b"}));

		print.write(U"c\n");
		EXPECT_EQ(print.getLines(), (Array<String>{U"a", U"a", U"bc", U""}));

		// a, LF, b continues the current line with a and leaves b current; an empty write changes nothing.
		print.write(U"x\ny");
		print.write(U"");
		EXPECT_EQ(print.getLines(), (Array<String>{U"a", U"a", U"bc", U"x", U"y"}));

		// Empty parts are kept.
		print.writeln(U"\n\n");
		EXPECT_EQ(print.getLines(), (Array<String>{U"a", U"a", U"bc", U"x", U"y", U"", U"", U""}));

		print.clear();
		EXPECT_EQ(print.getLines(), Array<String>{String{}});
		EXPECT_FALSE(print.isOverflowed());
	}

	TEST(PrintLinesTest, PutTextsLastOneDrawAndClearKeepsThem)
	{
		CPrint print;
		print.put(U"p", Vec2{3, 4}, 5);
		ASSERT_EQ(print.getPutTexts().size(), 1u);
		EXPECT_EQ(print.getPutTexts()[0].pos, Vec2(3, 4));
		EXPECT_EQ(print.getPutTexts()[0].placement, 5);

		// Clearing the overlay empties the lines; the texts placed for this frame stay.
		print.clear();
		EXPECT_EQ(print.getPutTexts().size(), 1u);

		print.draw();
		EXPECT_TRUE(print.getPutTexts().empty());
	}

	TEST(PrintLinesTest, WritersOnOtherThreadsLoseNothing)
	{
		CPrint print;
		std::vector<std::thread> writers;
		for (int t = 0; t < 4; ++t)
		{
			writers.emplace_back([&print] {
				for (int i = 0; i < 200; ++i)
				{
					print.writeln(U"line");
				}
			});
		}
		for (auto& w : writers)
		{
			w.join();
		}
		EXPECT_EQ(print.getLines().size(), 801u);
	}

	TEST(PrintLayoutTest, RowCapacity)
	{
		struct Case
		{
			int32 sceneHeight;
			int32 fontHeight;
			size_t expected;
		};
		const std::vector<Case> cases{
		    {600, 25, 580 / 25 + 1}, {600, 26, 580 / 26 + 1}, {30, 25, 2}, {10, 25, 2},
		    // The null font: height 0 must not divide by zero.
		    {600, 0, 581},
		};
		for (const auto& c : cases)
		{
			EXPECT_EQ(detail::PrintRowCapacity(c.sceneHeight, c.fontHeight), c.expected)
			    << c.sceneHeight << " / " << c.fontHeight;
		}
		EXPECT_EQ(detail::PrintWrapWidth(800), 780);
		EXPECT_EQ(detail::PrintWrapWidth(30), 40);
	}

	TEST(PrintLayoutTest, Wrapping)
	{
		struct Case
		{
			Array<double> advances;
			size_t rows;
		};
		// Wrap width 40.
		const std::vector<Case> cases{
		    {{}, 1},
		    {{10, 10, 10, 10}, 1},
		    {{10, 10, 10, 10, 10}, 2},
		    {{20, 21}, 2},
		    {{50}, 2}, // a glyph wider than the wrap width counts as starting a row of its own
		    {{50, 50}, 3},
		    {{10, 10, 10, 10, 10, 10, 10, 10, 10}, 3},
		};
		for (const auto& c : cases)
		{
			EXPECT_EQ(detail::PrintRowsOf(c.advances, 40), c.rows) << c.advances.size();
		}
	}

	TEST(PrintLayoutTest, DroppingKeepsTheNewestLines)
	{
		bool overflowed = false;
		EXPECT_EQ(detail::PrintLinesOverCapacity(5, 5, overflowed), 0u);
		EXPECT_FALSE(overflowed);
		EXPECT_EQ(detail::PrintLinesOverCapacity(8, 5, overflowed), 3u);
		EXPECT_TRUE(overflowed);

		struct Case
		{
			Array<size_t> rows;
			size_t capacity;
			size_t dropped;
			bool overflowed;
		};
		const std::vector<Case> cases{
		    {{1, 1, 1}, 3, 0, false},
		    {{1, 2, 1}, 3, 1, true},  // the oldest line tips it over
		    {{1, 1, 3}, 3, 2, true},  // the newest line alone fills the screen
		    {{1, 1, 4}, 3, 2, true},  // the newest alone is too long: it stays, as the line being written
		    {{7}, 3, 0, true},        // a single line stays whole and only marks the overlay
		    {{2}, 3, 0, false},
		};
		for (const auto& c : cases)
		{
			bool flag = false;
			EXPECT_EQ(detail::PrintLinesOverRows(c.rows, c.capacity, flag), c.dropped);
			EXPECT_EQ(flag, c.overflowed);
		}
	}
}
