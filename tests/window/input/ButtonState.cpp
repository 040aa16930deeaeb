/*
 * Feeds ButtonState one raw up or down sample per frame through update, then checks the edges, the
 * held state and the hold time it derives. The tests also pin how clearing input for a frame
 * differs from a full reset.
 */
#include <chrono>
#include <gtest/gtest.h>
#include "window/input/ButtonState.hpp"

namespace zlv
{
	namespace
	{
		struct Flags
		{
			bool down, pressed, up;
		};

		Flags Read(const ButtonState& s)
		{
			return {s.queryDown(), s.queryPressed(), s.queryUp()};
		}
	}

	TEST(ButtonState, PressHoldReleaseSequence)
	{
		ButtonState s;
		const bool frames[] = {true, true, true, false, false};
		const Flags expected[] = {
		    {true, true, false},  {false, true, false},  {false, true, false},
		    {false, false, true}, {false, false, false},
		};
		double previousDuration = -1.0;
		for (size_t i = 0; i < std::size(frames); ++i)
		{
			// Let the hold timer advance measurably between frames.
			const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
			// Spins past a steady clock deadline, so the strict duration comparisons below cannot
			// fail on two equal clock readings.
			while (std::chrono::steady_clock::now() < until)
			{
			}
			s.update(frames[i]);
			const Flags f = Read(s);
			EXPECT_EQ(f.down, expected[i].down) << "frame " << i;
			EXPECT_EQ(f.pressed, expected[i].pressed) << "frame " << i;
			EXPECT_EQ(f.up, expected[i].up) << "frame " << i;
			const double d = s.pressedDuration.count();
			switch (i)
			{
				case 0:
					EXPECT_EQ(d, 0.0);
					break;
				case 1:
					EXPECT_GT(d, 0.0);
					break;
				case 2:
					EXPECT_GT(d, previousDuration);
					break;
				case 3:
					EXPECT_GE(d, previousDuration);
					break; // the full hold time in the release frame
				default:
					EXPECT_EQ(d, 0.0);
					break;
			}
			previousDuration = d;
		}
	}

	TEST(ButtonState, ClearInputHidesDownAndPressedForOneFrameOnly)
	{
		ButtonState s;
		s.update(true);
		s.cleared = true;
		EXPECT_FALSE(s.queryDown());
		EXPECT_FALSE(s.queryPressed());
		s.update(true);
		// The second update ends the clearing, so the held state shows again. The down edge
		// belonged to the first frame and is not repeated.
		EXPECT_TRUE(s.queryPressed());
		EXPECT_FALSE(s.queryDown());
	}

	TEST(ButtonState, ClearInputInReleaseFrameKeepsUp)
	{
		ButtonState s;
		s.update(true);
		s.update(false);
		s.cleared = true;
		// Clearing hides the down and pressed queries but must let a release through.
		EXPECT_TRUE(s.queryUp());
	}

	TEST(ButtonState, ResetDropsAHeldButtonWithoutUpEdge)
	{
		ButtonState s;
		s.update(true);
		s.update(true);
		s.reset();
		EXPECT_FALSE(s.pressed);
		EXPECT_EQ(s.pressedDuration.count(), 0.0);
		// After the reset the button already counts as released, so a false sample is no
		// transition and gives no up edge.
		s.update(false);
		EXPECT_FALSE(s.queryUp());
	}
}
