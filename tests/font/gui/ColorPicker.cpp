// SimpleGUI::ColorPicker: the wheel's hue and saturation mapping, the value bar, the disabled picker.
#include <cmath>
#include "WidgetFakes.hpp"
#include "zlv/SimpleGUI.hpp"

namespace zlv::test
{
	namespace
	{
		// At (0, 0): centre (80, 58), wheel centre (58, 58), value bar (124, 10, 24, 96).
		class ColorPickerTest : public WidgetTest
		{
		};
	}

	// Hue is the clockwise angle from straight up, and saturation is the distance from the wheel
	// centre divided by 48.5, capped at 1.
	TEST_F(ColorPickerTest, WheelMapsAngleToHueAndDistanceToSaturation)
	{
		struct Case
		{
			Vec2 offset;
			double hue;
			double saturation;
		};
		// 30 pixels out gives 30 / 48.5, about 0.619. The offset of 52 lies past the radius but is
		// still picked, with saturation held at 1. Up-left by one pixel each way gives 315
		// degrees, so the angle wraps instead of going negative.
		const std::vector<Case> cases{
		    {{0, -30}, 0.0, 30 / 48.5},  {{30, 0}, 90.0, 30 / 48.5}, {{0, 30}, 180.0, 30 / 48.5},
		    {{-30, 0}, 270.0, 30 / 48.5}, {{0, -48.5}, 0.0, 1.0},     {{0, -52}, 0.0, 1.0},
		    {{-1, -1}, 315.0, std::sqrt(2.0) / 48.5},
		};
		for (const auto& c : cases)
		{
			frame();
			// Hue and saturation differ from every expected pair, so a true result means a real
			// change; the uncommon value and alpha would reveal an accidental overwrite.
			HSV hsv{200, 0.5, 0.8, 0.3};
			input.cursor = Vec2{58 + c.offset.x, 58 + c.offset.y};
			input.press(MouseL);
			EXPECT_TRUE(SimpleGUI::ColorPicker(hsv, Vec2{0, 0}));
			EXPECT_NEAR(hsv.h, c.hue, 1e-9) << c.offset.x << "," << c.offset.y;
			EXPECT_NEAR(hsv.s, c.saturation, 1e-9);
			EXPECT_DOUBLE_EQ(hsv.v, 0.8);
			EXPECT_DOUBLE_EQ(hsv.a, 0.3);
			EXPECT_TRUE(input.requested(CursorStyle::Hand));
		}
	}

	TEST_F(ColorPickerTest, CentreGivesSaturationZeroAndAHueAloneIsNoChange)
	{
		HSV hsv{0, 0, 1, 1};
		input.cursor = {58, 58};
		input.press(MouseL);
		// Saturation was already 0, so the pick counts as unchanged whatever happens to the hue.
		EXPECT_FALSE(SimpleGUI::ColorPicker(hsv, Vec2{0, 0}));
		EXPECT_DOUBLE_EQ(hsv.s, 0.0);
	}

	TEST_F(ColorPickerTest, ValueBarMapsTopRowToOneAndClampsBelow)
	{
		struct Case
		{
			double y;
			double value;
		};
		// The value is 1 - (y - 10) / 95, so the bar's last row, 105, reaches exactly 0 and 57.5
		// gives 0.5. Rows 3 and 113 lie outside the bar yet still pick, clamped to the nearer end.
		const std::vector<Case> cases{{10, 1.0}, {105, 0.0}, {57.5, 0.5}, {113, 0.0}, {3, 1.0}};
		for (const auto& c : cases)
		{
			frame();
			HSV hsv{120, 1, 0.25, 1};
			input.cursor = {130, c.y};
			input.press(MouseL);
			SimpleGUI::ColorPicker(hsv, Vec2{0, 0});
			EXPECT_NEAR(hsv.v, c.value, 1e-12) << c.y;
			EXPECT_DOUBLE_EQ(hsv.h, 120.0);
		}

		// While the bar is dragged a preview square covers the wheel's centre.
		bool preview = false;
		for (const auto& op : canvas.all("rect"))
		{
			// A 36-pixel square at (40, 40) is centred on (58, 58).
			preview = preview || ((op.x == 40.0) && (op.y == 40.0) && (op.w == 36.0));
		}
		EXPECT_TRUE(preview);
	}

	TEST_F(ColorPickerTest, NoCaptureAndNoChangeWithoutTheButton)
	{
		HSV hsv{10, 0.5, 0.5, 1};
		// With the button held this point would give hue 0 and saturation 0.619, so false here
		// comes from the missing button.
		input.cursor = {58, 28};
		EXPECT_FALSE(SimpleGUI::ColorPicker(hsv, Vec2{0, 0}));

		// Held but off both areas.
		frame();
		// Entered as held directly, without press(), so no new press is involved.
		input.presses.insert(MouseL.asUint32());
		input.cursor = {200, 200};
		EXPECT_FALSE(SimpleGUI::ColorPicker(hsv, Vec2{0, 0}));
		EXPECT_TRUE(input.styles.empty());

		// Held from elsewhere and moved over the wheel: changes.
		frame();
		input.cursor = {58, 28};
		EXPECT_TRUE(SimpleGUI::ColorPicker(hsv, Vec2{0, 0}));
	}

	TEST_F(ColorPickerTest, DisabledPickerDrawsVeilsAndChangesNothing)
	{
		HSV hsv{10, 0.5, 0.5, 1};
		// An enabled picker would change the colour with this same input.
		input.cursor = {58, 28};
		input.press(MouseL);
		EXPECT_FALSE(SimpleGUI::ColorPicker(hsv, Vec2{0, 0}, false));
		EXPECT_EQ(hsv, HSV(10, 0.5, 0.5, 1));
		EXPECT_TRUE(input.styles.empty());
		size_t veils = 0;
		for (const auto& op : canvas.ops)
		{
			veils += SameColor(op.color, ColorF(1, 1, 1, 0.5)) ? 1 : 0;
		}
		EXPECT_EQ(veils, 3u);
		for (const auto& t : canvas.all("triangle"))
		{
			EXPECT_TRUE(SameColor(t.color, ColorF(0.5, 0.5, 0.5, 1)));
		}
	}

	TEST_F(ColorPickerTest, MarkersFollowTheValue)
	{
		HSV hsv{90, 1, 0.5, 1};
		SimpleGUI::ColorPicker(hsv, Vec2{0, 0});
		// The hue marker at 90 degrees, full saturation: right of the wheel centre by 48.5.
		const auto discs = canvas.all("circle");
		ASSERT_FALSE(discs.empty());
		EXPECT_NEAR(discs[0].x, 58 + 48.5, 1e-9);
		EXPECT_NEAR(discs[0].y, 58, 1e-9);
		// Value markers centred at y = bar.y + (1 - v) * 96 = 58.
		const auto triangles = canvas.all("triangle");
		ASSERT_EQ(triangles.size(), 2u);
		const auto& right = triangles[0].points;
		// Value 0.5 puts the marker at 10 + 0.5 * 96 = 58.
		EXPECT_NEAR((right[0].y + right[1].y + right[2].y) / 3.0, 58.0, 1e-9);
		EXPECT_NEAR((right[0].x + right[1].x + right[2].x) / 3.0, 118.0, 1e-9);
		// This triangle sits left of the bar, which starts at x 124, and points right towards it.
		EXPECT_GT(right[0].x, right[1].x);
		const auto gradient = canvas.all("gradient");
		ASSERT_EQ(gradient.size(), 1u);
		EXPECT_TRUE(SameColor(gradient[0].color2, ColorF(0, 0, 0, 1)));
	}
}
