// The SimpleGUI widgets drawn by the engine's own canvas on the OpenGL renderer and read back, with input fed frame
// by frame: the button's face, hover and disabled colours and its 1-pixel frame, missing in the frame of the
// click; the colour picker's wheel texture, value bar and markers; the GUI component's wheel texture.
#include <gtest/gtest.h>
#include <cstdlib>
#include "WidgetFakes.hpp"
#include "core/engine/EngineCore.hpp"
#include "font/gui/IZelvoGUI.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "zlv/Scene.hpp"
#include "zlv/SimpleGUI.hpp"
#include "zlv/Texture.hpp"

using namespace zlv;

namespace
{
	class GuiGL : public ::testing::Test
	{
	protected:
		test::FakeInput input;

		void SetUp() override
		{
			detail::SetWidgetInput(&input);
			Scene::SetBackground(ColorF{0.2, 0.4, 0.2, 1});
			Renderer().clear();
		}

		void TearDown() override
		{
			detail::SetWidgetInput(nullptr);
			Renderer().flush();
			Scene::SetBackground(Scene::DefaultBackgroundColor);
		}

		[[nodiscard]] static CRenderer_GL4& Renderer() { return *static_cast<CRenderer_GL4*>(ZELVO_ENGINE(Renderer)); }

		// What was drawn since the last frame; the next one starts from the background.
		[[nodiscard]] static Image Frame()
		{
			Renderer().flush();
			EXPECT_TRUE(Renderer().captureScreenshot());
			Image image = Renderer().getScreenCapture();
			Renderer().clear();
			return image;
		}

		// Each channel within one step of the colour's 8-bit rounding.
		static void ExpectColor(const Image& frame, const int32 x, const int32 y, const ColorF& expected,
		                        const int32 tolerance = 1)
		{
			const Color c = frame[y][x];
			const Color e = expected.toColor();
			EXPECT_LE(std::abs(c.r - e.r), tolerance) << x << "," << y << ": " << int(c.r) << " vs " << int(e.r);
			EXPECT_LE(std::abs(c.g - e.g), tolerance) << x << "," << y << ": " << int(c.g) << " vs " << int(e.g);
			EXPECT_LE(std::abs(c.b - e.b), tolerance) << x << "," << y << ": " << int(c.b) << " vs " << int(e.b);
		}
	};

	const ColorF Background{0.2, 0.4, 0.2};
	const ColorF Face{1.0, 1.0, 1.0};
	const ColorF HoverFace{0.9, 0.95, 1.0};
	const ColorF DisabledFace{0.92, 0.92, 0.92};
	const ColorF FrameColor{0.67, 0.67, 0.67};
}

TEST_F(GuiGL, ButtonFaceHoverDisabledAndTheFrameMissingInTheClickFrame)
{
	// The rectangle is (100, 100, 200, 36); the label sits in the middle, so x 110 is face only.
	const Vec2 pos{100, 100};
	EXPECT_FALSE(SimpleGUI::Button(U"OK", pos, 200));
	Image frame = Frame();
	ExpectColor(frame, 110, 118, Face);
	ExpectColor(frame, 100, 118, FrameColor);
	ExpectColor(frame, 299, 118, FrameColor);
	ExpectColor(frame, 200, 100, FrameColor);
	ExpectColor(frame, 200, 135, FrameColor);
	ExpectColor(frame, 101, 118, Face);
	ExpectColor(frame, 99, 118, Background);
	ExpectColor(frame, 300, 118, Background);
	ExpectColor(frame, 200, 136, Background);
	// The label is dark ink in the middle.
	int32 ink = 0;
	for (int32 x = 150; x < 250; ++x)
	{
		for (int32 y = 104; y < 132; ++y)
		{
			ink += (frame[y][x].r < 80);
		}
	}
	EXPECT_GT(ink, 20);

	input.nextFrame();
	input.cursor = Vec2{150, 118};
	EXPECT_FALSE(SimpleGUI::Button(U"OK", pos, 200));
	frame = Frame();
	ExpectColor(frame, 110, 118, HoverFace);
	ExpectColor(frame, 100, 118, FrameColor);

	// The frame of the click has no frame line: the face runs to the edge.
	input.nextFrame();
	input.press(MouseL);
	EXPECT_TRUE(SimpleGUI::Button(U"OK", pos, 200));
	frame = Frame();
	ExpectColor(frame, 100, 118, HoverFace);
	ExpectColor(frame, 200, 100, HoverFace);
	ExpectColor(frame, 99, 118, Background);

	// Held: no click, the frame is back.
	input.nextFrame();
	EXPECT_FALSE(SimpleGUI::Button(U"OK", pos, 200));
	ExpectColor(Frame(), 100, 118, FrameColor);

	// Disabled under the cursor and clicked: the disabled face, the frame, and no click.
	input.nextFrame();
	input.press(MouseL);
	EXPECT_FALSE(SimpleGUI::Button(U"OK", pos, 200, false));
	frame = Frame();
	ExpectColor(frame, 110, 118, DisabledFace);
	ExpectColor(frame, 100, 118, FrameColor);
}

TEST_F(GuiGL, TheColorPickerDrawsTheWheelTheValueBarAndItsMarkers)
{
	// At (300, 200): centre (380, 258), wheel centre (358, 258), value bar (424, 210, 24, 96).
	HSV hsv{45, 1.0, 1.0, 1.0};
	EXPECT_FALSE(SimpleGUI::ColorPicker(hsv, Vec2{300, 200}));
	Image frame = Frame();
	const int32 qx = 358, qy = 258;

	// Hue runs clockwise from red at the top; 40 of the 49 pixels out is most of the way to full saturation.
	const Color top = frame[qy - 40][qx], right = frame[qy][qx + 40], bottom = frame[qy + 40][qx],
	            left = frame[qy][qx - 40], centre = frame[qy][qx];
	EXPECT_GT(top.r, 230);
	EXPECT_LT(top.g, 100);
	EXPECT_LT(top.b, 100);
	EXPECT_GT(right.g, 230);
	EXPECT_LT(right.b, 100);
	EXPECT_GT(right.r, 100);
	EXPECT_LT(right.r, 200);
	EXPECT_LT(bottom.r, 100);
	EXPECT_GT(bottom.g, 230);
	EXPECT_GT(bottom.b, 230);
	EXPECT_GT(left.b, 230);
	EXPECT_LT(left.g, 100);
	EXPECT_GT(left.r, 100);
	EXPECT_LT(left.r, 200);
	EXPECT_GT(centre.r, 225);
	EXPECT_GT(centre.g, 225);
	EXPECT_GT(centre.b, 225);
	// Outside the wheel, on the panel; outside the panel, the white background.
	ExpectColor(frame, qx - 40, qy - 40, ColorF{0.66, 0.66, 0.66});
	ExpectColor(frame, 302, 202, ColorF{1, 1, 1});

	// The bar runs from the colour at full value down to black.
	const Color barTop = frame[211][436], barMiddle = frame[258][436], barBottom = frame[305][436];
	EXPECT_GT(barTop.r, 240);
	EXPECT_NEAR(barTop.g, 191, 8);
	EXPECT_LT(barTop.b, 10);
	EXPECT_NEAR(barMiddle.r, 128, 12);
	EXPECT_LT(barBottom.r, 12);
	// The value markers point at the top row, either side of the bar.
	ExpectColor(frame, 418, 210, ColorF{0.2, 0.2, 0.2}, 2);
	ExpectColor(frame, 454, 210, ColorF{0.2, 0.2, 0.2}, 2);
	// The hue marker sits on the rim at 45 degrees in the pure hue.
	const Color marker = frame[static_cast<int32>(qy - 48.5 * 0.7071)][static_cast<int32>(qx + 48.5 * 0.7071)];
	EXPECT_GT(marker.r, 240);
	EXPECT_NEAR(marker.g, 191, 12);
	EXPECT_LT(marker.b, 20);

	// Disabled: a white veil halves the wheel's colour towards white.
	EXPECT_FALSE(SimpleGUI::ColorPicker(hsv, Vec2{300, 200}, false));
	frame = Frame();
	const Color veiled = frame[qy - 40][qx];
	EXPECT_GT(veiled.r, 240);
	EXPECT_NEAR(veiled.g, (top.g + 255) / 2, 6);
	ExpectColor(frame, 418, 210, ColorF{0.5, 0.5, 0.5}, 2);
}

TEST_F(GuiGL, TheWheelTextureIsMadeOnceAt49Pixels)
{
	const Texture& first = ZELVO_ENGINE(GUI)->getColorPickerTexture();
	const Texture& second = ZELVO_ENGINE(GUI)->getColorPickerTexture();
	EXPECT_EQ(&first, &second);
	EXPECT_EQ(first.id(), second.id());
	EXPECT_EQ(first.size(), (Point{49, 49}));
	EXPECT_TRUE(first.isMipped());
	EXPECT_FALSE(first.isEmpty());
}
