// The colour picker's wheel image: centre white, hue clockwise from red at the top.
#include <gtest/gtest.h>
#include "font/gui/ColorWheel.hpp"

namespace zlv::test
{
	TEST(ColorWheelTest, HueAndSaturationOfKeyPixels)
	{
		const Image wheel = detail::MakeColorWheelImage();
		ASSERT_EQ(wheel.width(), 49);
		ASSERT_EQ(wheel.height(), 49);

		struct Case
		{
			Point pixel;
			Color expected;
		};
		const std::vector<Case> cases{
		    {{24, 24}, Color{255, 255, 255, 255}},
		    {{24, 0}, Color{255, 0, 0, 255}},
		    {{48, 24}, HSV{90, 1, 1, 1}.toColor()},
		    {{24, 48}, Color{0, 255, 255, 255}},
		    {{0, 24}, HSV{270, 1, 1, 1}.toColor()},
		    // Corners lie farther out than 24 pixels: fully saturated.
		    {{0, 0}, HSV{315, 1, 1, 1}.toColor()},
		};
		for (const auto& c : cases)
		{
			const Color got = wheel[c.pixel];
			EXPECT_EQ(got, c.expected) << c.pixel.x << "," << c.pixel.y << ": " << int(got.r) << " " << int(got.g)
			                           << " " << int(got.b);
		}

		// Half-way out on the right: half saturated.
		const Color half = wheel[Point{36, 24}];
		EXPECT_EQ(half, (HSV{90, 0.5, 1, 1}.toColor()));
	}
}
