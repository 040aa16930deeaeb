// Check box, radio groups, headline and sliders with scripted input.
#include <cmath>
#include "WidgetFakes.hpp"
#include "zlv/SimpleGUI.hpp"

namespace zlv::test
{
	namespace
	{
		constexpr ColorF Accent{0.35, 0.7, 1.0, 1.0};

		class CheckBoxTest : public WidgetTest
		{
		};

		class RadioButtonsTest : public WidgetTest
		{
		};

		class SliderTest : public WidgetTest
		{
		};
	}

	// "AB" is 20 wide: the check box is 68 x 36 at (0, 0), its box (8, 6, 24, 24).
	TEST_F(CheckBoxTest, TogglesOncePerPressOnlyOnTheBox)
	{
		struct Step
		{
			Vec2 cursor;
			bool down;
			bool expectedChange;
			bool expectedChecked;
		};
		const std::vector<Step> steps{
		    {{20, 18}, true, true, true},   // press on the box
		    {{20, 18}, false, false, true}, // held: no second toggle
		    {{50, 18}, true, false, true},  // press on the label
		    {{8, 6}, true, true, false},    // box's top-left corner is inside
		    {{32, 18}, true, false, false}, // box's right edge is outside
		};
		bool checked = false;
		for (size_t i = 0; i < steps.size(); ++i)
		{
			frame();
			input.cursor = steps[i].cursor;
			if (steps[i].down)
			{
				input.press(MouseL);
			}
			EXPECT_EQ(SimpleGUI::CheckBox(checked, U"AB", Vec2{0, 0}), steps[i].expectedChange) << "step " << i;
			EXPECT_EQ(checked, steps[i].expectedChecked) << "step " << i;
		}
	}

	TEST_F(CheckBoxTest, DrawsBoxMarkAndLabel)
	{
		bool checked = true;
		input.cursor = {20, 18};
		SimpleGUI::CheckBox(checked, U"AB", Vec2{0, 0});
		const auto rects = canvas.all("rect");
		ASSERT_EQ(rects.size(), 1u);
		EXPECT_DOUBLE_EQ(rects[0].w, 68.0);
		const auto box = canvas.all("roundRect");
		ASSERT_EQ(box.size(), 1u);
		EXPECT_TRUE(SameColor(box[0].color, ColorF(0.45, 0.8, 1.0, 1.0))); // hovered accent
		EXPECT_EQ(canvas.count("quad"), 2u);
		EXPECT_DOUBLE_EQ(canvas.all("text")[0].x, 40.0);
		EXPECT_TRUE(input.requested(CursorStyle::Hand));

		// Unchecked and disabled: outline and inner square in the disabled greys, no cursor, no toggle.
		frame();
		checked = false;
		input.press(MouseL);
		EXPECT_FALSE(SimpleGUI::CheckBox(checked, U"AB", Vec2{0, 0}, none, false));
		EXPECT_FALSE(checked);
		const auto squares = canvas.all("roundRect");
		ASSERT_EQ(squares.size(), 2u);
		EXPECT_TRUE(SameColor(squares[0].color, ColorF(0.75, 0.75, 0.75, 1.0)));
		EXPECT_TRUE(SameColor(squares[1].color, ColorF(0.8, 0.8, 0.8, 1.0)));
		EXPECT_TRUE(input.styles.empty());
	}

	TEST_F(RadioButtonsTest, SelectsTheClickedOptionOnly)
	{
		const Array<String> options{U"A", U"BBB", U"CC"};
		size_t index = 0;

		// Item width = ceil(30 + 43) = 73, height 3 * 40 - 4 = 116.
		const RectF region = SimpleGUI::RadioButtonsRegion(options, Vec2{10, 20});
		EXPECT_DOUBLE_EQ(region.w, 73.0);
		EXPECT_DOUBLE_EQ(region.h, 116.0);

		// Option 2's circle is at (10 + 17.5, 20 + 18 + 80).
		input.cursor = {27.5, 118};
		input.press(MouseL);
		EXPECT_TRUE(SimpleGUI::RadioButtons(index, options, Vec2{10, 20}));
		EXPECT_EQ(index, 2u);

		// Clicking the selected option again reports nothing.
		frame();
		input.press(MouseL);
		EXPECT_FALSE(SimpleGUI::RadioButtons(index, options, Vec2{10, 20}));
		EXPECT_EQ(index, 2u);
		const auto labels = canvas.all("text");
		ASSERT_EQ(labels.size(), 3u);
		EXPECT_DOUBLE_EQ(labels[1].x, 45.0);
		EXPECT_DOUBLE_EQ(labels[1].y, 20 + 18 + 40 - 10 - 1.5);
		// The selected option has ring and dot in the accent.
		EXPECT_EQ(canvas.count("circle"), 1u);
		EXPECT_TRUE(SameColor(canvas.all("circle")[0].color, Accent));

		// A press off the client area selects nothing.
		frame();
		input.cursor = {27.5, 38};
		input.onClient = false;
		input.press(MouseL);
		EXPECT_FALSE(SimpleGUI::RadioButtons(index, options, Vec2{10, 20}));
		EXPECT_EQ(index, 2u);
	}

	TEST_F(RadioButtonsTest, EmptyGroupsAndTheHorizontalGroup)
	{
		size_t index = 0;
		EXPECT_DOUBLE_EQ(SimpleGUI::RadioButtonsRegion({}, Vec2{0, 0}).h, 0.0);
		EXPECT_DOUBLE_EQ(SimpleGUI::RadioButtonsRegion({}, Vec2{0, 0}).w, 0.0);
		input.press(MouseL);
		EXPECT_FALSE(SimpleGUI::RadioButtons(index, {}, Vec2{0, 0}));
		EXPECT_FALSE(SimpleGUI::HorizontalRadioButtons(index, {}, Vec2{0, 0}));
		EXPECT_DOUBLE_EQ(canvas.all("rect")[1].w, 0.0);

		// Horizontal: items of 100 pixels; option 1's circle at (100 + 17.5, 18).
		frame();
		input.cursor = {117.5, 18};
		input.press(MouseL);
		EXPECT_TRUE(SimpleGUI::HorizontalRadioButtons(index, {U"a", U"b", U"c"}, Vec2{0, 0}, 100.0));
		EXPECT_EQ(index, 1u);
		EXPECT_DOUBLE_EQ(canvas.all("rect")[0].w, 300.0);
		EXPECT_DOUBLE_EQ(canvas.all("text")[2].x, 235.0);
	}

	TEST(HeadlineTest, RegionAndCentredText)
	{
		FakeCanvas canvas;
		detail::SetWidgetCanvas(&canvas);
		const RectF region = SimpleGUI::HeadlineRegion(U"ABC", Vec2{5, 6});
		EXPECT_EQ(region, RectF(5, 6, 50, 40));
		SimpleGUI::Headline(U"ABC", Vec2{5, 6}, 100.0);
		const auto text = canvas.all("text");
		ASSERT_EQ(text.size(), 1u);
		EXPECT_DOUBLE_EQ(text[0].x, 5 + (100 - 30) / 2.0);
		EXPECT_DOUBLE_EQ(text[0].y, 6 + 20 - 10 - 1);
		detail::SetWidgetCanvas(nullptr);
	}

	// A slider without a label, 120 wide at (0, 0): track from 8 to 112, the knob's centre travels 16 ... 104.
	TEST_F(SliderTest, DraggingMapsTheCursorOntoTheRange)
	{
		struct Case
		{
			double cursorX;
			double min;
			double max;
			double expected;
		};
		const std::vector<Case> cases{
		    {16, 0, 1, 0.0},     {104, 0, 1, 1.0},      {60, 0, 1, 0.5},   {5, 0, 1, 0.0},
		    {110, 0, 1, 1.0},    {60, 10, 20, 15.0},    {16, 20, 10, 20.0}, // min > max: min stays at the left
		    {104, 20, 10, 10.0},
		};
		for (const auto& c : cases)
		{
			frame();
			double value = c.min;
			input.cursor = {c.cursorX, 18};
			input.press(MouseL);
			SimpleGUI::Slider(value, c.min, c.max, Vec2{0, 0});
			EXPECT_DOUBLE_EQ(value, c.expected) << c.cursorX << " in [" << c.min << ", " << c.max << "]";
		}
	}

	TEST_F(SliderTest, FollowsOnlyWhileHeldOverTheHitBand)
	{
		double value = 0.0;
		input.cursor = {60, 18 + 14.9};
		input.press(MouseL);
		EXPECT_TRUE(SimpleGUI::Slider(value, Vec2{0, 0}));
		EXPECT_DOUBLE_EQ(value, 0.5);

		// Held without a new press still follows.
		frame();
		input.cursor = {104, 18};
		EXPECT_TRUE(SimpleGUI::Slider(value, Vec2{0, 0}));
		EXPECT_DOUBLE_EQ(value, 1.0);

		// Outside the 30-pixel band: no capture.
		frame();
		input.cursor = {16, 18 + 15};
		EXPECT_FALSE(SimpleGUI::Slider(value, Vec2{0, 0}));
		EXPECT_DOUBLE_EQ(value, 1.0);

		// Disabled: never follows.
		frame();
		input.cursor = {16, 18};
		EXPECT_FALSE(SimpleGUI::Slider(value, Vec2{0, 0}, 120.0, false));
		EXPECT_DOUBLE_EQ(value, 1.0);
		EXPECT_TRUE(input.styles.empty());
	}

	TEST_F(SliderTest, ClampingReportsAChangeWithoutInput)
	{
		struct Case
		{
			double value;
			double min;
			double max;
			double expected;
			bool changed;
		};
		const std::vector<Case> cases{
		    {1.5, 0, 1, 1.0, true}, {-2, 0, 1, 0.0, true}, {0.25, 0, 1, 0.25, false},
		    {30, 20, 10, 20.0, true}, {5, 20, 10, 10.0, true}, {7, 3, 3, 3.0, true},
		};
		for (const auto& c : cases)
		{
			frame();
			double value = c.value;
			EXPECT_EQ(SimpleGUI::Slider(value, c.min, c.max, Vec2{0, 0}), c.changed) << c.value;
			EXPECT_DOUBLE_EQ(value, c.expected);
		}
	}

	TEST_F(SliderTest, MinEqualToMaxGivesAFiniteKnobAtTheMinEnd)
	{
		double value = 3.0;
		input.cursor = {60, 18};
		input.press(MouseL);
		SimpleGUI::Slider(value, 3.0, 3.0, Vec2{0, 0});
		EXPECT_DOUBLE_EQ(value, 3.0);
		for (const auto& op : canvas.all("roundRect"))
		{
			EXPECT_TRUE(std::isfinite(op.x) && std::isfinite(op.w)) << op.x << " " << op.w;
		}
		// Knob (RoundRect with radius 4.2) rests at the left end.
		const auto shapes = canvas.all("roundRect");
		ASSERT_EQ(shapes.size(), 3u);
		EXPECT_DOUBLE_EQ(shapes[2].x, 8.0);
		EXPECT_DOUBLE_EQ(shapes[1].w, 0.0);

		frame();
		SimpleGUI::VerticalSlider(value, 3.0, 3.0, Vec2{0, 0});
		for (const auto& op : canvas.all("roundRect"))
		{
			EXPECT_TRUE(std::isfinite(op.y) && std::isfinite(op.h)) << op.y << " " << op.h;
		}
	}

	TEST_F(SliderTest, LabelledSliderLayout)
	{
		double value = 0.5;
		SimpleGUI::Slider(U"Vol", value, Vec2{0, 0}, 80.0, 120.0);
		EXPECT_DOUBLE_EQ(canvas.all("rect")[0].w, 200.0);
		const auto track = canvas.all("roundRect")[0];
		EXPECT_DOUBLE_EQ(track.x, 88.0);
		EXPECT_DOUBLE_EQ(track.w, 104.0);
		EXPECT_DOUBLE_EQ(canvas.all("text")[0].x, 8.0);

		// An empty label draws no text; tiny widths grow to 40.
		frame();
		SimpleGUI::Slider(value, Vec2{0, 0}, 10.0);
		EXPECT_EQ(canvas.count("text"), 0u);
		EXPECT_DOUBLE_EQ(canvas.all("rect")[0].w, 40.0);
	}

	// Vertical, 120 high at (0, 0): track from y 8 to 112; the knob's centre travels from 104 (min) up to 16.
	TEST_F(SliderTest, VerticalSliderPutsMinAtTheBottom)
	{
		struct Case
		{
			double cursorY;
			double expected;
		};
		const std::vector<Case> cases{{104, 0.0}, {16, 1.0}, {60, 0.5}, {110, 0.0}, {9, 1.0}};
		for (const auto& c : cases)
		{
			frame();
			double value = 0.3;
			input.cursor = {18, c.cursorY};
			input.press(MouseL);
			SimpleGUI::VerticalSlider(value, Vec2{0, 0});
			EXPECT_DOUBLE_EQ(value, c.expected) << c.cursorY;
		}

		// The fill grows from the bottom; the knob sits t of the travel up from the bottom.
		frame();
		double value = 0.5;
		input.release(MouseL);
		SimpleGUI::VerticalSlider(value, Vec2{0, 0});
		const auto shapes = canvas.all("roundRect");
		ASSERT_EQ(shapes.size(), 3u);
		EXPECT_DOUBLE_EQ(shapes[1].y, 8 + 104 - 52);
		EXPECT_DOUBLE_EQ(shapes[1].h, 52.0);
		EXPECT_DOUBLE_EQ(shapes[2].y, 120 - 24 - 0.5 * 88);
	}
}
