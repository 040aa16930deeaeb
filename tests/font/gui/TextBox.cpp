// SimpleGUI::TextBox with scripted input and a stand-in clock: focus, typing, IME, paste, key repeat, the caret.
#include "WidgetFakes.hpp"
#include "zlv/SimpleGUI.hpp"

namespace zlv::test
{
	namespace
	{
		// The field at (0, 0), 200 wide: rect (0, 0, 200, 36), text at (8, 6.5), centre y 18.
		class TextBoxTest : public WidgetTest
		{
		protected:
			FakeClock clock;

			[[nodiscard]] TextEditState activeState(const String& text)
			{
				TextEditState s{text};
				s.active = true;
				s.leftPressStopwatch = Stopwatch{false, &clock};
				s.rightPressStopwatch = Stopwatch{false, &clock};
				s.cursorStopwatch = Stopwatch{false, &clock};
				return s;
			}

			bool run(TextEditState& s, const Optional<size_t>& maxChars = none, const bool enabled = true)
			{
				return SimpleGUI::TextBox(s, Vec2{0, 0}, 200.0, maxChars, enabled);
			}

			[[nodiscard]] bool caretShown() const
			{
				for (const auto& op : canvas.all("rect"))
				{
					if ((op.w == 1.0) && (op.h == 26.0))
					{
						return true;
					}
				}
				return false;
			}
		};
	}

	TEST_F(TextBoxTest, ClickPlacesTheCaretByGlyphMidpoints)
	{
		struct Case
		{
			double x;
			size_t expected;
		};
		// Glyphs are 10 wide from x = 8: midpoints at 13, 23, 33, 43.
		const std::vector<Case> cases{{8, 0}, {12.9, 0}, {13, 0}, {22, 1}, {23, 1}, {23.5, 2}, {47, 4}, {190, 4}};
		for (const auto& c : cases)
		{
			frame();
			TextEditState s{U"abcd"};
			input.cursor = {c.x, 18};
			input.press(MouseL);
			EXPECT_FALSE(run(s));
			EXPECT_TRUE(s.active);
			EXPECT_EQ(s.cursorPos, c.expected) << c.x;
		}
	}

	TEST_F(TextBoxTest, PressElsewhereOrOffTheClientAreaEndsTheFocus)
	{
		TextEditState s = activeState(U"ab");
		input.cursor = {300, 18};
		input.press(MouseL);
		run(s);
		EXPECT_FALSE(s.active);

		frame();
		s.active = true;
		input.cursor = {20, 18};
		input.onClient = false;
		input.press(MouseL);
		run(s);
		EXPECT_FALSE(s.active);

		// A disabled field takes no focus and requests no cursor.
		frame();
		input.onClient = true;
		input.press(MouseL);
		run(s, none, false);
		EXPECT_FALSE(s.active);
		EXPECT_TRUE(input.styles.empty());

		frame();
		run(s);
		EXPECT_TRUE(input.requested(CursorStyle::IBeam));
	}

	TEST_F(TextBoxTest, TypingTabAndEnter)
	{
		struct Case
		{
			String typed;
			String expectedText;
			bool tab;
			bool enter;
			bool stillActive;
		};
		const std::vector<Case> cases{
		    {U"xy", U"abxy", false, false, true},
		    {U"x\t", U"abx", true, false, false},
		    {U"\r", U"ab", false, true, false},
		    {U"\b", U"a", false, false, true},
		};
		for (const auto& c : cases)
		{
			frame();
			TextEditState s = activeState(U"ab");
			input.typed = c.typed;
			const bool changed = run(s);
			EXPECT_EQ(s.text, c.expectedText);
			EXPECT_EQ(changed, c.expectedText != U"ab");
			EXPECT_EQ(s.textChanged, changed);
			EXPECT_EQ(s.tabKey, c.tab);
			EXPECT_EQ(s.enterKey, c.enter);
			EXPECT_EQ(s.active, c.stillActive);
		}
	}

	TEST_F(TextBoxTest, PasteIsRefusedDuringACompositionAndMovesTheCaret)
	{
		TextEditState s = activeState(U"ab");
		s.cursorPos = 1;
		input.clipboard = U"XYZ";
		input.presses.insert(KeyControl.asUint32());
		input.press(KeyV);
		input.editing = U"かな";
		EXPECT_FALSE(run(s));
		EXPECT_EQ(s.text, U"ab");

		frame();
		input.editing.clear();
		input.press(KeyV);
		EXPECT_TRUE(run(s));
		EXPECT_EQ(s.text, U"aXYZb");
		EXPECT_EQ(s.cursorPos, 4u);

		// V without Control pastes nothing; an empty clipboard pastes nothing.
		frame();
		input.presses.erase(KeyControl.asUint32());
		input.press(KeyV);
		EXPECT_FALSE(run(s));
		frame();
		input.presses.insert(KeyControl.asUint32());
		input.press(KeyV);
		input.clipboard = none;
		EXPECT_FALSE(run(s));
	}

	TEST_F(TextBoxTest, MaxCharsCutsTypedAndPastedTextInTheSameFrame)
	{
		TextEditState s = activeState(U"abc");
		input.typed = U"def";
		EXPECT_TRUE(run(s, 4));
		EXPECT_EQ(s.text, U"abcd");
		EXPECT_EQ(s.cursorPos, 4u);

		frame();
		s.cursorPos = 1;
		input.clipboard = U"123456";
		input.presses.insert(KeyControl.asUint32());
		input.press(KeyV);
		run(s, 5);
		EXPECT_EQ(s.text, U"a1234");
		EXPECT_EQ(s.cursorPos, 5u);
	}

	TEST_F(TextBoxTest, HeldArrowRepeatsAfterADelay)
	{
		TextEditState s = activeState(U"abcdef");
		// The press moves once at once.
		input.press(KeyLeft);
		input.heldSeconds = 0.0;
		run(s);
		EXPECT_EQ(s.cursorPos, 5u);

		struct Step
		{
			int64 advanceMs;
			double held;
			size_t expected;
		};
		const std::vector<Step> steps{
		    {100, 0.10, 5}, // held, not yet 0.33 s
		    {100, 0.20, 5},
		    {140, 0.34, 4}, // past the delay, more than 60 ms since the last move
		    {30, 0.37, 4},  // only 30 ms since the last move
		    {30, 0.40, 4},  // exactly 60 ms: strictly more is needed
		    {1, 0.401, 3},
		    {61, 0.47, 2},
		};
		for (size_t i = 0; i < steps.size(); ++i)
		{
			frame();
			clock.advanceMs(steps[i].advanceMs);
			input.heldSeconds = steps[i].held;
			run(s);
			EXPECT_EQ(s.cursorPos, steps[i].expected) << "step " << i;
		}

		// Moving the caret alone is no change; Right works the same way up to the end.
		frame();
		input.release(KeyLeft);
		input.press(KeyRight);
		input.heldSeconds = 0.0;
		EXPECT_FALSE(run(s));
		EXPECT_EQ(s.cursorPos, 3u);

		// No arrow keys while a composition is in progress.
		frame();
		input.press(KeyRight);
		input.editing = U"x";
		run(s);
		EXPECT_EQ(s.cursorPos, 3u);
	}

	TEST_F(TextBoxTest, HomeEndAndACaretBeyondTheText)
	{
		TextEditState s = activeState(U"abc");
		s.cursorPos = 99;
		input.press(KeyHome);
		EXPECT_FALSE(run(s));
		EXPECT_EQ(s.cursorPos, 0u);

		frame();
		input.press(KeyEnd);
		run(s);
		EXPECT_EQ(s.cursorPos, 3u);

		// Pulled back at the start of the call, also while not active.
		frame();
		s.active = false;
		s.cursorPos = 50;
		run(s);
		EXPECT_EQ(s.cursorPos, 3u);
	}

	TEST_F(TextBoxTest, CaretBlinksAndShowsAfterAnArrowMove)
	{
		TextEditState s = activeState(U"ab");
		s.cursorStopwatch.restart();

		struct Step
		{
			int64 advanceMs;
			bool shown;
		};
		// On for 600 ms, off for 600 ms.
		const std::vector<Step> steps{{0, true}, {599, true}, {1, false}, {599, false}, {1, true}};
		for (const auto& step : steps)
		{
			frame();
			clock.advanceMs(step.advanceMs);
			run(s);
			EXPECT_EQ(caretShown(), step.shown) << clock.now;
		}

		// In the blink's off phase an arrow move shows the caret for half a second.
		frame();
		clock.advanceMs(700);
		input.press(KeyLeft);
		run(s);
		frame();
		input.release(KeyLeft);
		clock.advanceMs(100);
		run(s);
		EXPECT_TRUE(caretShown());
		frame();
		clock.advanceMs(1000);
		run(s);
		EXPECT_FALSE(caretShown());
	}

	TEST_F(TextBoxTest, CompositionIsDrawnAtTheCaretWithItsClauseUnderlined)
	{
		TextEditState s = activeState(U"abcd");
		s.cursorPos = 2;
		input.editing = U"xyz";
		input.editingCaret = {1, 2};
		s.cursorStopwatch.restart();
		run(s);

		const auto runs = canvas.all("glyphs");
		ASSERT_EQ(runs.size(), 3u);
		EXPECT_EQ(runs[0].text, U"ab");
		EXPECT_EQ(runs[1].text, U"xyz");
		EXPECT_DOUBLE_EQ(runs[1].x, 28.0);
		EXPECT_EQ(runs[2].text, U"cd");
		EXPECT_DOUBLE_EQ(runs[2].x, 58.0);
		EXPECT_DOUBLE_EQ(runs[0].y, 6.5);

		// Underline from glyph 1 to the end of glyph 2 of the composition, at text top + height - 2.
		const auto lines = canvas.all("line");
		ASSERT_EQ(lines.size(), 1u);
		EXPECT_DOUBLE_EQ(lines[0].x, 38.0);
		EXPECT_DOUBLE_EQ(lines[0].w, 58.0);
		EXPECT_DOUBLE_EQ(lines[0].y, 6.5 + 20 - 2);
		EXPECT_DOUBLE_EQ(lines[0].extra, 2.0);

		// The caret after the composition: (58, 18 - 13, 1, 26).
		bool found = false;
		for (const auto& op : canvas.all("rect"))
		{
			if (op.w == 1.0)
			{
				found = true;
				EXPECT_DOUBLE_EQ(op.x, 58.0);
				EXPECT_DOUBLE_EQ(op.y, 5.0);
			}
		}
		EXPECT_TRUE(found);

		// No clause: no underline. The composition is read only for an active, enabled field.
		frame();
		input.editingCaret = {3, 0};
		run(s);
		EXPECT_EQ(canvas.count("line"), 0u);
		frame();
		const int32 reads = input.editingReads;
		s.active = false;
		run(s);
		EXPECT_EQ(input.editingReads, reads);
	}

	TEST_F(TextBoxTest, LooksAndNarrowWidths)
	{
		TextEditState s{U"ab"};
		SimpleGUI::TextBox(s, Vec2{0, 0}, 10.0);
		EXPECT_DOUBLE_EQ(canvas.all("rect")[0].w, 40.0);
		const auto frames = canvas.all("rectFrame");
		ASSERT_EQ(frames.size(), 1u);
		EXPECT_DOUBLE_EQ(frames[0].inner, 2.0);
		EXPECT_TRUE(SameColor(frames[0].color, ColorF(0.5, 0.5, 0.5, 1.0)));
		EXPECT_DOUBLE_EQ(canvas.all("text")[0].x, 8.0);

		frame();
		s.active = true;
		run(s);
		const auto active = canvas.all("rectFrame");
		ASSERT_EQ(active.size(), 2u);
		EXPECT_DOUBLE_EQ(active[0].outer, 1.5);
		EXPECT_TRUE(SameColor(active[0].color, ColorF(0.35, 0.7, 1.0, 0.75)));
		EXPECT_DOUBLE_EQ(active[1].inner, 2.5);

		frame();
		run(s, none, false);
		EXPECT_TRUE(SameColor(canvas.all("rect")[0].color, ColorF(0.9, 0.9, 0.9, 1.0)));
		EXPECT_TRUE(SameColor(canvas.all("text")[0].color, ColorF(0.67, 0.67, 0.67, 1.0)));
	}

	TEST(TextEditStateTest, ConstructionAndClear)
	{
		TextEditState s{U"hello"};
		EXPECT_EQ(s.cursorPos, 5u);
		s.tabKey = true;
		s.cursorStopwatch.start();
		s.clear();
		EXPECT_TRUE(s.text.empty());
		EXPECT_EQ(s.cursorPos, 0u);
		EXPECT_TRUE(s.tabKey);
		EXPECT_FALSE(s.cursorStopwatch.isStarted());
	}
}
