// SimpleGUI::Button with scripted input: clicks, hover, edges, the frame left out in the click frame.
#include "WidgetFakes.hpp"
#include "zlv/SimpleGUI.hpp"

namespace zlv::test
{
	namespace
	{
		constexpr ColorF Face{1.0, 1.0, 1.0, 1.0};
		constexpr ColorF HoverFace{0.9, 0.95, 1.0, 1.0};
		constexpr ColorF DisabledFace{0.92, 0.92, 0.92, 1.0};
		constexpr ColorF Label{0.11, 0.11, 0.11, 1.0};
		constexpr ColorF DisabledLabel{0.67, 0.67, 0.67, 1.0};

		class ButtonTest : public WidgetTest
		{
		};
	}

	// "OK" is 20 wide in the stand-in font: the button is 60 x 36 at (100, 50).
	TEST_F(ButtonTest, ClickIsTrueOnlyInTheFrameTheButtonGoesDown)
	{
		struct Step
		{
			Vec2 cursor;
			bool down;
			bool held;
			bool expected;
		};
		const std::vector<Step> steps{
		    {{110, 60}, false, false, false}, // hover only
		    {{110, 60}, true, true, true},    // press
		    {{110, 60}, false, true, false},  // still held
		    {{110, 60}, false, false, false}, // released: releasing does nothing
		    {{300, 60}, true, true, false},   // press outside
		    {{110, 60}, false, true, false},  // moved in while held: no click until the next press
		};
		for (size_t i = 0; i < steps.size(); ++i)
		{
			frame();
			input.cursor = steps[i].cursor;
			if (steps[i].down)
			{
				input.press(MouseL);
			}
			if (!steps[i].held)
			{
				input.release(MouseL);
			}
			EXPECT_EQ(SimpleGUI::Button(U"OK", Vec2{100, 50}), steps[i].expected) << "step " << i;
		}
	}

	TEST_F(ButtonTest, FaceFrameAndLabelFollowTheLayoutAndState)
	{
		input.cursor = {110, 60};
		EXPECT_FALSE(SimpleGUI::Button(U"OK", Vec2{100, 50}));

		const auto faces = canvas.all("roundRect");
		ASSERT_EQ(faces.size(), 1u);
		EXPECT_DOUBLE_EQ(faces[0].x, 100.0);
		EXPECT_DOUBLE_EQ(faces[0].y, 50.0);
		EXPECT_DOUBLE_EQ(faces[0].w, 60.0);
		EXPECT_DOUBLE_EQ(faces[0].h, 36.0);
		EXPECT_DOUBLE_EQ(faces[0].extra, 4.8);
		EXPECT_TRUE(SameColor(faces[0].color, HoverFace));

		const auto frames = canvas.all("roundRectFrame");
		ASSERT_EQ(frames.size(), 1u);
		EXPECT_DOUBLE_EQ(frames[0].inner, 1.0);
		EXPECT_DOUBLE_EQ(frames[0].outer, 0.0);
		EXPECT_TRUE(SameColor(frames[0].color, ColorF(0.67, 0.67, 0.67, 1.0)));

		// Text top = centre y - 0.5 * 20 - 1.
		const auto labels = canvas.all("text");
		ASSERT_EQ(labels.size(), 1u);
		EXPECT_DOUBLE_EQ(labels[0].x, 120.0);
		EXPECT_DOUBLE_EQ(labels[0].y, 68.0 - 10.0 - 1.0);
		EXPECT_TRUE(SameColor(labels[0].color, Label));
		EXPECT_TRUE(input.requested(CursorStyle::Hand));

		// Not hovered: the plain face.
		frame();
		input.cursor = {0, 0};
		EXPECT_FALSE(SimpleGUI::Button(U"OK", Vec2{100, 50}));
		EXPECT_TRUE(SameColor(canvas.all("roundRect")[0].color, Face));
		EXPECT_TRUE(input.styles.empty());

		// The click frame leaves the frame out.
		frame();
		input.cursor = {110, 60};
		input.press(MouseL);
		EXPECT_TRUE(SimpleGUI::Button(U"OK", Vec2{100, 50}));
		EXPECT_EQ(canvas.count("roundRectFrame"), 0u);
	}

	TEST_F(ButtonTest, PressOffTheClientAreaNeverClicksButStillHovers)
	{
		input.cursor = {110, 60};
		input.onClient = false;
		input.press(MouseL);
		EXPECT_FALSE(SimpleGUI::Button(U"OK", Vec2{100, 50}));
		EXPECT_TRUE(SameColor(canvas.all("roundRect")[0].color, HoverFace));
		EXPECT_TRUE(input.requested(CursorStyle::Hand));
		EXPECT_EQ(canvas.count("roundRectFrame"), 1u);
	}

	TEST_F(ButtonTest, EdgesAreHalfOpen)
	{
		struct Case
		{
			Vec2 cursor;
			bool inside;
		};
		// The button covers x in [100, 160) and y in [50, 86).
		const std::vector<Case> cases{
		    {{100, 50}, true},  {{159.999, 85.999}, true}, {{160, 60}, false},
		    {{110, 86}, false}, {{99.999, 60}, false},     {{110, 49.999}, false},
		};
		for (const auto& c : cases)
		{
			frame();
			input.cursor = c.cursor;
			input.press(MouseL);
			EXPECT_EQ(SimpleGUI::Button(U"OK", Vec2{100, 50}), c.inside) << c.cursor.x << "," << c.cursor.y;
		}
	}

	TEST_F(ButtonTest, WidthRules)
	{
		// An empty label gives a 40-pixel button.
		SimpleGUI::Button(U"", Vec2{0, 0});
		EXPECT_DOUBLE_EQ(canvas.all("roundRect")[0].w, 40.0);

		// A width narrower than the label keeps the label centred, overflowing on both sides.
		frame();
		SimpleGUI::Button(U"ABCDEF", Vec2{0, 0}, 40.0);
		EXPECT_DOUBLE_EQ(canvas.all("roundRect")[0].w, 40.0);
		EXPECT_DOUBLE_EQ(canvas.all("text")[0].x, -10.0);

		// The centred form: the rectangle's centre is the given point.
		frame();
		SimpleGUI::ButtonAt(U"OK", Vec2{200, 100});
		const auto face = canvas.all("roundRect")[0];
		EXPECT_DOUBLE_EQ(face.x, 170.0);
		EXPECT_DOUBLE_EQ(face.y, 82.0);
	}

	TEST_F(ButtonTest, DisabledButtonShowsItsLookAndNeverClicks)
	{
		input.cursor = {110, 60};
		input.press(MouseL);
		EXPECT_FALSE(SimpleGUI::Button(U"OK", Vec2{100, 50}, none, false));
		EXPECT_TRUE(SameColor(canvas.all("roundRect")[0].color, DisabledFace));
		EXPECT_TRUE(SameColor(canvas.all("text")[0].color, DisabledLabel));
		EXPECT_TRUE(input.styles.empty());
	}
}
