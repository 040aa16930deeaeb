/*
 * Pins the colour types down to single bits: byte colours, floating-point colours and HSV, with
 * the conversions between them. Two rules for out-of-range values run side by side. Conversion
 * from unit values to bytes clamps, whereas byte setters, interpolation and colour codes keep the
 * low eight bits. Many checks fix exact results, so a changed rounding or order of operations can
 * show up here.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "zlv/Color.hpp"

using namespace zlv;

TEST(Color, UnitToByteRule)
{
	struct Case
	{
		double x;
		uint8 expected;
	};
	// The rule is x * 255 + 0.5, truncated and clamped: 0.5 gives 128 and 0.2 gives 51. NaN
	// becomes 0, and the float overload has to agree with the double one.
	const Case cases[] = {{0.5, 128}, {1.0, 255}, {7.0, 255},
	                      {0.0, 0},   {-0.1, 0},  {std::numeric_limits<double>::quiet_NaN(), 0},
	                      {0.2, 51}};
	for (const auto& c : cases)
	{
		EXPECT_EQ(Color::ToUint8(c.x), c.expected) << c.x;
		EXPECT_EQ(Color::ToUint8(static_cast<float>(c.x)), c.expected) << c.x;
	}
	EXPECT_EQ(ToColor(2.0), Color(255, 255, 255, 255));
	EXPECT_EQ(ToColor(0.5), Color(128, 128, 128, 255));
	EXPECT_EQ(ColorF(1.2, -0.5, 0.5, 1).toColor(), Color(255, 0, 128, 255));
}

TEST(Color, ChannelsBytesAndHex)
{
	// Alpha is left out of the hex text, even when it is 0 as in the next check.
	EXPECT_EQ(Color(200, 100, 50).toHex(), String(U"C86432"));
	EXPECT_EQ(Color(255, 128, 0, 0).toHex(), String(U"FF8000"));
	// Red sits in the lowest byte and green in the next, so the packed number reads as ABGR from
	// the top. That makes FromABGR the inverse of asUint32, while FromRGBA takes red from the
	// highest byte.
	EXPECT_EQ(Color(1, 0, 0, 0).asUint32(), 1u);
	EXPECT_EQ(Color(0, 1, 0, 0).asUint32(), 256u);
	EXPECT_EQ(Color::FromRGBA(0x11223344u), Color(0x11, 0x22, 0x33, 0x44));
	EXPECT_EQ(Color::FromABGR(0x11223344u), Color(0x44, 0x33, 0x22, 0x11));
	EXPECT_EQ(Color::FromABGR(Color(9, 8, 7, 6).asUint32()), Color(9, 8, 7, 6));
	EXPECT_EQ(Color::FromRGBA(255), Color(0, 0, 0, 255));
	EXPECT_EQ(~Color(10, 20, 30, 40), Color(245, 235, 225, 40));
	// 300 - 256 = 44: the setter wraps instead of clamping, and so does Alpha(256), which becomes
	// 0.
	EXPECT_EQ(Color(0, 0, 0).setR(300).r, 44);
	EXPECT_EQ(Alpha(256), Color(255, 255, 255, 0));
	EXPECT_EQ(Color(255, 255, 255).grayscale0_255(), 255);
	// The weighted sum for white ends one step below 1 in double precision and is compared
	// exactly, while the byte form above still yields 255.
	EXPECT_EQ(Color(255, 255, 255).grayscale(), 0.9999999999999999);
	EXPECT_EQ(Color(3, 9, 1, 7).minRGBComponent(), 1);
	EXPECT_EQ(Color(3, 9, 1, 70).maxComponent(), 70);
	// The packed values above depend on this layout of four bytes, red first and alpha last.
	static_assert(sizeof(Color) == 4 && offsetof(Color, r) == 0 && offsetof(Color, a) == 3);
}

TEST(Color, LerpAndGammaKeepLowBits)
{
	// A factor of 2 extrapolates to 400, and 400 - 256 = 144 remains in each channel, alpha
	// included.
	EXPECT_EQ(Color(0, 0, 0, 0).lerp(Color(200, 200, 200, 200), 2.0), Color(144, 144, 144, 144));
	EXPECT_EQ(Color(0, 0, 0, 0).lerp(Color(200, 100, 50, 0), 0.5), Color(100, 50, 25, 0));
	// NaN and huge factors stay defined (checked under UBSan).
	EXPECT_EQ(Color(10, 10, 10, 10).lerp(Color(20, 20, 20, 20), std::numeric_limits<double>::quiet_NaN()),
	          Color(0, 0, 0, 0));
	(void)Color(0, 0, 0, 0).lerp(Color(255, 255, 255, 255), 1e300);
	// Gamma of zero or below gives black rather than a division by zero; alpha passes through
	// untouched.
	EXPECT_EQ(Color(100, 150, 200, 77).gamma(0), Color(0, 0, 0, 77));
	EXPECT_EQ(Color(100, 150, 200, 77).gamma(-1), Color(0, 0, 0, 77));
	EXPECT_EQ(Color(255, 0, 64, 77).gamma(1), Color(255, 0, 64, 77));
	// The exponent is 1 / 0.5 = 2, so 4, 9 and 16 are squared. Results above 1 are not clamped,
	// and alpha stays 0.3.
	const ColorF g = ColorF(4.0, 9.0, 16.0, 0.3).gamma(0.5);
	EXPECT_EQ(g, ColorF(16, 81, 256, 0.3));
}

TEST(ColorF, ArithmeticKeepsAlphaWhereSaid)
{
	EXPECT_EQ(ColorF(0.2, 0.4, 0.6, 0.5) * 2, ColorF(0.4, 0.8, 1.2, 0.5));
	EXPECT_EQ(2.0 * ColorF(0.1, 0.2, 0.3, 0.4), ColorF(0.2, 0.4, 0.6, 0.4));
	// Multiplying two colours also multiplies alpha, 0.5 * 0.5 = 0.25, unlike scaling by a number.
	// Sums and differences keep the alpha of the left operand.
	EXPECT_EQ(ColorF(0.2, 0.4, 0.6, 0.5) * ColorF(1, 1, 1, 0.5), ColorF(0.2, 0.4, 0.6, 0.25));
	EXPECT_EQ((ColorF(0.2, 0.4, 0.6, 0.5) + ColorF(0.1, 0.1, 0.1, 1.0)).a, 0.5);
	ColorF c{0.5, 0.5, 0.5, 0.5};
	c -= ColorF(0.25, 0.25, 0.25, 0.25);
	EXPECT_EQ(c, ColorF(0.25, 0.25, 0.25, 0.5));
	EXPECT_EQ(ColorF(Color(255, 0, 0, 128)), ColorF(1, 0, 0, 128 / 255.0));
	// An index past the four channels yields 0 instead of an error.
	EXPECT_EQ(ColorF(1, 2, 3, 4).elem(4), 0.0);
	EXPECT_EQ(ColorF(0.1, 0.2, 0.3, 0.4).argb(), Vec4(0.4, 0.1, 0.2, 0.3));
	EXPECT_EQ(ColorF(0.1, 0.2, 0.3, 0.4).abgr(), Vec4(0.4, 0.3, 0.2, 0.1));
	EXPECT_EQ(ColorF(0.1, 0.2, 0.3, 0.4).rgb1(), Vec4(0.1, 0.2, 0.3, 1));
	EXPECT_EQ(Transparency(0.25), ColorF(1, 1, 1, 0.75));
	EXPECT_EQ(AlphaF(0.25), ColorF(1, 1, 1, 0.25));
}

TEST(ColorF, SRGBCurves)
{
	EXPECT_NEAR(ColorF(0.5).applySRGBCurve().r, 0.7354, 1e-4);
	EXPECT_NEAR(ColorF(0.5).applySRGBCurve().removeSRGBCurve().r, 0.5, 1e-12);
	// Small values take the linear part of the curve: 0.002 * 12.92 = 0.02584. The way back
	// divides by 12.92, as the next check shows for 0.02.
	EXPECT_NEAR(ColorF(0.002).applySRGBCurve().r, 0.02584, 1e-6);
	EXPECT_NEAR(ColorF(0.02).removeSRGBCurve().r, 0.02 / 12.92, 1e-15);
	EXPECT_EQ(ColorF(0.5, 0.5, 0.5, 0.25).applySRGBCurve().a, 0.25);
	EXPECT_NEAR(Color(128, 128, 128).removeSRGBCurve().r, 0.21586, 1e-5);
}

TEST(HSV, HueToColorTable)
{
	struct Case
	{
		double hue;
		Color expected;
	};
	// Hues wrap at 360 in both directions. At 30, green is halfway up, giving 128; 720.5 is half a
	// degree past red, so green is 0.5 / 60 * 255, about 2.
	const Case cases[] = {{0, {255, 0, 0}},    {60, {255, 255, 0}},  {120, {0, 255, 0}}, {180, {0, 255, 255}},
	                      {240, {0, 0, 255}},  {300, {255, 0, 255}}, {360, {255, 0, 0}}, {-360, {255, 0, 0}},
	                      {30, {255, 128, 0}}, {720.5, {255, 2, 0}}};
	for (const auto& c : cases)
	{
		EXPECT_EQ(HueToColor(c.hue), c.expected) << c.hue;
		EXPECT_EQ(HueToColorF(c.hue).toColor(), c.expected) << c.hue;
	}
	// Just below a multiple of 360 the fraction can round to a full turn; the sector must stay in range.
	const double justBelow = -1e-15;
	EXPECT_EQ(HueToColor(justBelow), Color(255, 0, 0));
	const HSV sector6{std::nextafter(360.0 * 3, 0.0), 1, 1};
	// Red is at full strength on both sides of the wrap, so this holds whether the hue lands in
	// the last sector or the first.
	EXPECT_EQ(sector6.toColor().r, 255);
}

TEST(HSV, FromRGB)
{
	struct Case
	{
		ColorF rgb;
		HSV expected;
	};
	// Greys and black have no hue, and black has no maximum to divide by; both are expected with
	// hue 0 and saturation 0. Magenta, yellow and cyan cover ties for the largest channel.
	const Case cases[] = {{{0, 0, 1}, {240, 1, 1}}, {{1, 0, 1}, {300, 1, 1}}, {{0.5, 0.5, 0.5}, {0, 0, 0.5}},
	                      {{0, 0, 0}, {0, 0, 0}},   {{1, 0, 0}, {0, 1, 1}},   {{0, 1, 0}, {120, 1, 1}},
	                      {{1, 1, 0}, {60, 1, 1}},  {{0, 1, 1}, {180, 1, 1}}};
	for (const auto& c : cases)
	{
		const HSV h{c.rgb};
		EXPECT_NEAR(h.h, c.expected.h, 1e-9) << c.rgb.r << c.rgb.g << c.rgb.b;
		EXPECT_NEAR(h.s, c.expected.s, 1e-9);
		EXPECT_NEAR(h.v, c.expected.v, 1e-9);
		EXPECT_EQ(h.a, 1.0);
		EXPECT_EQ(h.toColor(), c.rgb.toColor());
	}
	EXPECT_EQ(Color(HSV(Color(200, 100, 50))), Color(200, 100, 50));
}

TEST(HSV, ArithmeticAndConstruction)
{
	const HSV sum = HSV(350, 0.8, 0.9) + HSV(20, 0.5, 0.5);
	// Hue is added without wrapping, 350 + 20 = 370, whereas saturation and value are clamped at
	// 1. The difference below does the same towards 0 and keeps a hue of -10.
	EXPECT_EQ(sum, HSV(370, 1, 1));
	const HSV diff = HSV(10, 0.2, 0.2) - HSV(20, 0.5, 0.5);
	EXPECT_EQ(diff, HSV(-10, 0, 0));
	// The default colour is opaque black, while Zero also has alpha 0.
	EXPECT_EQ(HSV(), HSV(0, 0, 0, 1));
	EXPECT_EQ(HSV::Zero(), HSV(0, 0, 0, 0));
	EXPECT_EQ(HSV(120.0), HSV(120, 1, 1, 1));
	// Hue is interpolated as a plain number, (350 + 10) / 2 = 180, not along the shorter way
	// through 0.
	EXPECT_EQ(HSV(350, 1, 1).lerp(HSV(10, 1, 1), 0.5).h, 180);
	EXPECT_EQ(HSV(0, 1, 1, 0.5).toColor(), Color(255, 0, 0, 128));
	// An alpha given as an integer keeps its low byte, 300 - 256 = 44.
	EXPECT_EQ(HSV(0, 1, 1, 0.5).toColor(300u), Color(255, 0, 0, 44));
	// Out-of-range saturation wraps in bytes rather than clamping, without undefined conversions.
	EXPECT_EQ(HSV(0, 2, 1).toColor().g, 2); // (1 - 2) * 255 + 0.5 truncates to -254, low bits 2
	(void)HSV(std::numeric_limits<double>::quiet_NaN(), 1, 1).toColor();
	(void)HSV(std::numeric_limits<double>::infinity(), 1e300, 1e300).toColor();
}

TEST(Color, ColorCodes)
{
	struct Case
	{
		const char32* code;
		Color expected;
	};
	// Codes have 3, 4, 6 or 8 digits after the hash; the other lengths here give opaque black.
	// Short codes double each digit, so 8 becomes 8 * 17 = 136. A character with bit 6 set counts
	// as its low four bits plus 9: "g" is 7 + 9 = 16, and 16 * 17 = 272 leaves 16 in a byte.
	const Case cases[] = {
	    {U"#ff8000", {255, 128, 0, 255}},
	    {U"#FF800080", {255, 128, 0, 128}},
	    {U"#f00", {255, 0, 0, 255}},
	    {U"#f008", {255, 0, 0, 136}},
	    {U"#12", {0, 0, 0, 255}},
	    {U"#12345", {0, 0, 0, 255}},
	    {U"", {0, 0, 0, 255}},
	    {U"#g00", {16 * 17 % 256, 0, 0, 255}},
	    // Bit 6 decides, not whether the character is a letter: "@" is 9, "_" 24, "~" 23, "\u00e9" 18.
	    {U"#@_~", {153, 152, 135, 255}},
	    {U"#\u00e9\u00e90000", {(18 * 16 + 18) % 256, 0, 0, 255}},
	};
	for (const auto& c : cases)
	{
		EXPECT_EQ(Color(StringView{c.code}), c.expected) << TextCodec::ToUTF8(StringView{c.code});
	}
	EXPECT_EQ(ColorF(StringView{U"#ff000080"}), ColorF(1, 0, 0, 128 / 255.0));
}

TEST(Color, StaticConstructorsMatchTheirFreeForms)
{
	using namespace zlv;
	// Evaluated at compile time, so these forms must stay constexpr. 0x180 keeps its low byte
	// 0x80.
	static_assert(Color::Alpha(0x1'80) == Color(255, 255, 255, 0x80));
	static_assert(Color::ToColor(1.5) == Color(255, 255, 255, 255));
	static_assert(Color::ToColor(0.5f) == Color(128, 128, 128, 255));
	static_assert(ColorF::AlphaF(0.25) == ColorF(1.0, 1.0, 1.0, 0.25));
	static_assert(ColorF::Transparency(0.25) == ColorF(1.0, 1.0, 1.0, 0.75));
	// The inputs lie below, on and inside the unit range, so the static and free forms must agree
	// on clamped values too.
	for (const double x : { -1.0, 0.0, 0.2, 0.999, 1.0 })
	{
		EXPECT_EQ(Color::ToColor(x), ToColor(x)) << x;
		EXPECT_EQ(ColorF::AlphaF(x), AlphaF(x)) << x;
		EXPECT_EQ(ColorF::Transparency(x), Transparency(x)) << x;
	}
	EXPECT_EQ(Color::Alpha(300), Alpha(300));
}
