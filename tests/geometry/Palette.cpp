/*
 * Guards two parallel colour tables, one with 8-bit sRGB channels and one with linear
 * floating-point channels. Known colours are first checked by value, then a sample is compared
 * with the library's own decoding, and finally a full list is compared with a decoder written out
 * in the test. Using two independent decoders separates a wrong table entry from a wrong
 * conversion function: an error in the library's curve breaks the sample test but leaves the full
 * list passing.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <iterator>
#include "zlv/Palette.hpp"

using namespace zlv;

// Checks literal channel values and the alternative spellings that must share one colour. The
// later tests relate the two tables to each other, so a wrong 8-bit value with a matching linear
// value would pass them; these literals are what catches such a pair.
TEST(Palette, NamedColours)
{
	EXPECT_EQ(Palette::White, Color(255, 255, 255, 255));
	EXPECT_EQ(Palette::Black, Color(0, 0, 0, 255));
	EXPECT_EQ(Palette::Gray, Color(128, 128, 128, 255));
	// Both spellings must stay equal, so a change to one constant has to be made to its twin as
	// well.
	EXPECT_EQ(Palette::Gray, Palette::Grey);
	EXPECT_EQ(Palette::Cyan, Palette::Aqua);
	EXPECT_EQ(Palette::Magenta, Palette::Fuchsia);
	EXPECT_EQ(Palette::Darkslategray, Palette::Darkslategrey);
	// Green has a half-strength channel of 128, and the full 255 belongs to Lime. Swapping the two
	// is an easy mistake when editing the table.
	EXPECT_EQ(Palette::Green, Color(0, 128, 0, 255));
	EXPECT_EQ(Palette::Lime, Color(0, 255, 0, 255));
	EXPECT_EQ(Palette::Orange, Color(255, 165, 0, 255));
	// The two defaults are not standard colour names, so their values are fixed here by the
	// project alone and any change must be deliberate.
	EXPECT_EQ(Palette::DefaultLetterbox, Color(1, 2, 3, 255));
	EXPECT_EQ(Palette::DefaultBackground, Color(11, 22, 33, 255));
}

// The linear constants are the sRGB-decoded 8-bit channels, rounded to five decimal places.
TEST(Palette, LinearMatchesDecodedChannels)
{
	// The sample includes both ends of the range, a neutral mid-tone, saturated colours and the
	// very dark defaults, where the decoding curve switches from its straight segment to its power
	// segment.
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
		// The tolerance is half a unit in the fifth decimal place, the largest error that rounding
		// to five places can introduce. A constant that is off by one in its last digit therefore
		// fails.
		EXPECT_NEAR(linear.r, decoded.r, 0.5e-5);
		EXPECT_NEAR(linear.g, decoded.g, 0.5e-5);
		EXPECT_NEAR(linear.b, decoded.b, 0.5e-5);
		// Alpha carries no curve, so the constant must be exactly 1 and needs no tolerance.
		EXPECT_EQ(linear.a, 1.0);
	}
	// Exact comparisons pin the stored literals as well: they hold the rounded decimal, not the
	// longer decoded value. For 128 the decoding is ((128 / 255 + 0.055) / 1.055)^2.4, which
	// rounds to 0.21586.
	EXPECT_EQ(Linear::Palette::Gray.r, 0.21586);
	EXPECT_EQ(Linear::Palette::DefaultBackground, ColorF(0.00335, 0.00802, 0.01521, 1.0));
}

// Every one of the 149 names, in both tables: the linear value is the sRGB decoding of the 8-bit value,
// rounded to five decimal places, with alpha 1.
TEST(Palette, EveryLinearConstantIsTheRoundedDecoding)
{
	// Ties one name to its entry in both tables, so that a failing channel can be reported with
	// the colour it belongs to.
	struct Named
	{
		const char* name;
		Color srgb;
		ColorF linear;
	};
// One identifier yields the printed name and both lookups, so the two values cannot be paired
// under different names. A name absent from either table stops compilation. The comma is inside
// the expansion, which is why the uses below have no separators, and the one left after the last
// entry is allowed in an initializer list.
#define ZLV_PAIR(NAME) Named{#NAME, Palette::NAME, Linear::Palette::NAME},
	const Named all[] = {
	    ZLV_PAIR(Black) ZLV_PAIR(Dimgray) ZLV_PAIR(Dimgrey) ZLV_PAIR(Gray) ZLV_PAIR(Grey) ZLV_PAIR(Darkgray) ZLV_PAIR(
	        Darkgrey) ZLV_PAIR(Silver) ZLV_PAIR(Lightgray) ZLV_PAIR(Lightgrey) ZLV_PAIR(Gainsboro) ZLV_PAIR(Whitesmoke)
	        ZLV_PAIR(White) ZLV_PAIR(Snow) ZLV_PAIR(Ghostwhite) ZLV_PAIR(Floralwhite) ZLV_PAIR(Linen) ZLV_PAIR(
	            Antiquewhite) ZLV_PAIR(Papayawhip) ZLV_PAIR(Blanchedalmond) ZLV_PAIR(Bisque) ZLV_PAIR(Moccasin)
	            ZLV_PAIR(Navajowhite) ZLV_PAIR(Peachpuff) ZLV_PAIR(Mistyrose) ZLV_PAIR(Lavenderblush) ZLV_PAIR(
	                Seashell) ZLV_PAIR(Oldlace) ZLV_PAIR(Ivory) ZLV_PAIR(Honeydew) ZLV_PAIR(Mintcream) ZLV_PAIR(Azure)
	                ZLV_PAIR(Aliceblue) ZLV_PAIR(Lavender) ZLV_PAIR(Lightsteelblue) ZLV_PAIR(Lightslategray) ZLV_PAIR(
	                    Lightslategrey) ZLV_PAIR(Slategray) ZLV_PAIR(Slategrey) ZLV_PAIR(Steelblue) ZLV_PAIR(Royalblue)
	                    ZLV_PAIR(Midnightblue) ZLV_PAIR(Navy) ZLV_PAIR(Darkblue) ZLV_PAIR(Mediumblue) ZLV_PAIR(
	                        Blue) ZLV_PAIR(Dodgerblue) ZLV_PAIR(Cornflowerblue) ZLV_PAIR(Deepskyblue)
	                        ZLV_PAIR(Lightskyblue) ZLV_PAIR(Skyblue) ZLV_PAIR(Lightblue) ZLV_PAIR(
	                            Powderblue) ZLV_PAIR(Paleturquoise) ZLV_PAIR(Lightcyan) ZLV_PAIR(Cyan)
	                            ZLV_PAIR(Aqua) ZLV_PAIR(Turquoise) ZLV_PAIR(
	                                Mediumturquoise) ZLV_PAIR(Darkturquoise) ZLV_PAIR(Lightseagreen) ZLV_PAIR(Cadetblue) ZLV_PAIR(Darkcyan)
	                                ZLV_PAIR(Teal) ZLV_PAIR(Darkslategray) ZLV_PAIR(Darkslategrey) ZLV_PAIR(Darkgreen) ZLV_PAIR(Green) ZLV_PAIR(
	                                    Forestgreen) ZLV_PAIR(Seagreen) ZLV_PAIR(Mediumseagreen)
	                                    ZLV_PAIR(Mediumaquamarine) ZLV_PAIR(
	                                        Darkseagreen) ZLV_PAIR(Aquamarine) ZLV_PAIR(Palegreen)
	                                        ZLV_PAIR(Lightgreen) ZLV_PAIR(Springgreen) ZLV_PAIR(Mediumspringgreen) ZLV_PAIR(Lawngreen) ZLV_PAIR(
	                                            Chartreuse) ZLV_PAIR(Greenyellow) ZLV_PAIR(Lime) ZLV_PAIR(Limegreen)
	                                            ZLV_PAIR(Yellowgreen) ZLV_PAIR(Darkolivegreen) ZLV_PAIR(Olivedrab) ZLV_PAIR(Olive) ZLV_PAIR(
	                                                Darkkhaki) ZLV_PAIR(Palegoldenrod)
	                                                ZLV_PAIR(Cornsilk) ZLV_PAIR(Beige) ZLV_PAIR(
	                                                    Lightyellow) ZLV_PAIR(Lightgoldenrodyellow)
	                                                    ZLV_PAIR(Lemonchiffon) ZLV_PAIR(Wheat) ZLV_PAIR(Burlywood) ZLV_PAIR(
	                                                        Tan) ZLV_PAIR(Khaki) ZLV_PAIR(Yellow) ZLV_PAIR(Gold)
	                                                        ZLV_PAIR(Orange) ZLV_PAIR(Sandybrown) ZLV_PAIR(
	                                                            Darkorange) ZLV_PAIR(Goldenrod)
	                                                            ZLV_PAIR(Peru) ZLV_PAIR(Darkgoldenrod) ZLV_PAIR(Chocolate) ZLV_PAIR(
	                                                                Sienna) ZLV_PAIR(Saddlebrown) ZLV_PAIR(Maroon)
	                                                                ZLV_PAIR(Darkred) ZLV_PAIR(Brown) ZLV_PAIR(Firebrick) ZLV_PAIR(
	                                                                    Indianred) ZLV_PAIR(Rosybrown)
	                                                                    ZLV_PAIR(Darksalmon) ZLV_PAIR(Lightcoral) ZLV_PAIR(
	                                                                        Salmon) ZLV_PAIR(Lightsalmon) ZLV_PAIR(Coral)
	                                                                        ZLV_PAIR(Tomato) ZLV_PAIR(Orangered) ZLV_PAIR(
	                                                                            Red) ZLV_PAIR(Crimson) ZLV_PAIR(Mediumvioletred)
	                                                                            ZLV_PAIR(Deeppink) ZLV_PAIR(
	                                                                                Hotpink) ZLV_PAIR(Palevioletred)
	                                                                                ZLV_PAIR(Pink) ZLV_PAIR(Lightpink) ZLV_PAIR(
	                                                                                    Thistle) ZLV_PAIR(Magenta)
	                                                                                    ZLV_PAIR(Fuchsia) ZLV_PAIR(Violet) ZLV_PAIR(
	                                                                                        Plum) ZLV_PAIR(Orchid) ZLV_PAIR(Mediumorchid)
	                                                                                        ZLV_PAIR(Darkorchid) ZLV_PAIR(
	                                                                                            Darkviolet) ZLV_PAIR(Darkmagenta)
	                                                                                            ZLV_PAIR(Purple) ZLV_PAIR(
	                                                                                                Indigo) ZLV_PAIR(Darkslateblue)
	                                                                                                ZLV_PAIR(Blueviolet) ZLV_PAIR(
	                                                                                                    Mediumpurple)
	                                                                                                    ZLV_PAIR(
	                                                                                                        Slateblue)
	                                                                                                        ZLV_PAIR(
	                                                                                                            Mediumslateblue)
	                                                                                                            ZLV_PAIR(
	                                                                                                                DefaultLetterbox)
	                                                                                                                ZLV_PAIR(
	                                                                                                                    DefaultBackground)};
#undef ZLV_PAIR
	// Detects an entry dropped from or added to the list, which would otherwise silently change
	// the coverage. A name listed twice in place of another keeps the count, so edits to the list
	// still need care. The assertion ends the test before the loop if the count differs.
	ASSERT_EQ(std::size(all), 149u);
	// Rebuilds the expected constant from one 8-bit channel without calling the library, so the
	// table is not judged by the code that may share its mistakes.
	const auto decode = [](uint8 c)
	{
		const double v = c / 255.0;
		// sRGB decoding is linear near black and a power curve above it. Channel 10 gives about
		// 0.0392 and takes the division, while channel 11 gives about 0.0431 and takes the power.
		// The letterbox channels 1, 2 and 3 therefore use the first branch, and the background
		// channels 11, 22 and 33 the second.
		const double linear = (v <= 0.04045) ? (v / 12.92) : std::pow((v + 0.055) / 1.055, 2.4);
		// Rounding to a whole number of hundred-thousandths and dividing back gives the same
		// double as the five-digit literal. For channel 1, 0.00030353 becomes 30 / 100000 =
		// 0.0003.
		return std::round(linear * 100000.0) / 100000.0;
	};
	// Non-fatal checks let one run list every wrong channel, with the name attached to each
	// message.
	for (const Named& n : all)
	{
		EXPECT_EQ(n.srgb.a, 255) << n.name;
		// This comparison allows a few units in the last place of a double, far tighter than the
		// five stored decimals, so a changed digit cannot slip through.
		EXPECT_DOUBLE_EQ(n.linear.r, decode(n.srgb.r)) << n.name;
		EXPECT_DOUBLE_EQ(n.linear.g, decode(n.srgb.g)) << n.name;
		EXPECT_DOUBLE_EQ(n.linear.b, decode(n.srgb.b)) << n.name;
		EXPECT_EQ(n.linear.a, 1.0) << n.name;
	}
}
