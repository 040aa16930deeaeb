#include <gtest/gtest.h>
#include "zlv/Palette.hpp"

using namespace zlv;

TEST(Palette, NamedColours)
{
	EXPECT_EQ(Palette::White, Color(255, 255, 255, 255));
	EXPECT_EQ(Palette::Black, Color(0, 0, 0, 255));
	EXPECT_EQ(Palette::Gray, Color(128, 128, 128, 255));
	EXPECT_EQ(Palette::Gray, Palette::Grey);
	EXPECT_EQ(Palette::Cyan, Palette::Aqua);
	EXPECT_EQ(Palette::Magenta, Palette::Fuchsia);
	EXPECT_EQ(Palette::Darkslategray, Palette::Darkslategrey);
	EXPECT_EQ(Palette::Green, Color(0, 128, 0, 255));
	EXPECT_EQ(Palette::Lime, Color(0, 255, 0, 255));
	EXPECT_EQ(Palette::Orange, Color(255, 165, 0, 255));
	EXPECT_EQ(Palette::DefaultLetterbox, Color(1, 2, 3, 255));
	EXPECT_EQ(Palette::DefaultBackground, Color(11, 22, 33, 255));
}

// The linear constants are the sRGB-decoded 8-bit channels, rounded to five decimal places.
TEST(Palette, LinearMatchesDecodedChannels)
{
	const std::pair<Color, ColorF> pairs[] = {
	    {Palette::Black, Linear::Palette::Black},
	    {Palette::Gray, Linear::Palette::Gray},
	    {Palette::Orange, Linear::Palette::Orange},
	    {Palette::White, Linear::Palette::White},
	    {Palette::Crimson, Linear::Palette::Crimson},
	    {Palette::DefaultLetterbox, Linear::Palette::DefaultLetterbox},
	    {Palette::Steelblue, Linear::Palette::Steelblue},
	    {Palette::DefaultBackground, Linear::Palette::DefaultBackground},
	};
	for (const auto& [srgb, linear] : pairs)
	{
		const ColorF decoded = srgb.removeSRGBCurve();
		EXPECT_NEAR(linear.r, decoded.r, 0.5e-5);
		EXPECT_NEAR(linear.g, decoded.g, 0.5e-5);
		EXPECT_NEAR(linear.b, decoded.b, 0.5e-5);
		EXPECT_EQ(linear.a, 1.0);
	}
	EXPECT_EQ(Linear::Palette::Gray.r, 0.21586);
	EXPECT_EQ(Linear::Palette::DefaultBackground, ColorF(0.00335, 0.00802, 0.01521, 1.0));
}
