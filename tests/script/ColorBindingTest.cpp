// Color as scripts see it: each expression's colour read back as its 32-bit value and compared with the same
// construction in C++.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <fmt/format.h>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "zlv/Color.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::ColorBindingTests
{
	namespace
	{
		using ScriptTestText::Text;

		// The colour as the runner prints a uint32.
		String Bytes(const uint8 r, const uint8 g, const uint8 b, const uint8 a)
		{
			// The expected text comes from the C++ Color, so the tables built on Bytes compare
			// script with C++ and do not fix the byte order themselves. The literal checks after
			// the first table do that.
			return ScriptText(uint64{Color{r, g, b, a}.asUint32()});
		}

		// The parentheses make the member call apply to the whole expression. In "~Color(10, 20,
		// 30, 40)" the call would otherwise bind first, and the complement would be taken of the
		// number instead of the colour.
		String ColorOf(const std::string& expression)
		{
			return Evaluate(U"uint32", Text("(" + expression + ").asUint32()"));
		}
	}

	// Each row is a separate script, so no row depends on another and a failure names its own
	// expression.
	TEST(ColorBinding, ConstructorsAndChannels)
	{
		struct Case
		{
			const char* expression;
			String expected;
		};
		// Integer channels keep their low eight bits: withAlpha(300) gives 300 - 256 = 44, and
		// Alpha(256) gives 0. A lerp by 2.0 is not clamped either: 0 + 200 * 2 = 400, stored as
		// 400 - 256 = 144. Floating-point channels are clamped instead, so ColorF(1, 0.5, -1, 2)
		// becomes 255, 128, 0, 255. A gamma of zero or less gives black and keeps the alpha.
		const Case cases[] = {
		    {"Color(1, 2, 3, 4)", Bytes(1, 2, 3, 4)},
		    {"Color(1, 2, 3)", Bytes(1, 2, 3, 255)},
		    {"Color(7)", Bytes(7, 7, 7, 255)},
		    {"Color(7, 8)", Bytes(7, 7, 7, 8)},
		    {"Color(Color(1, 2, 3, 4), 9)", Bytes(1, 2, 3, 9)},
		    {"Color(Color(1, 2, 3, 4))", Bytes(1, 2, 3, 4)},
		    {"Color(ColorF(1, 0.5, -1, 2))", Bytes(255, 128, 0, 255)},
		    {"Color(ColorF(1, 0.5, 0, 0), 7)", Bytes(255, 128, 0, 7)},
		    {"Color(HSV(120, 1, 1, 0.5))", ScriptText(uint64{Color(HSV(120, 1, 1, 0.5)).asUint32()})},
		    {"Color(HSV(240, 0.5, 0.5), 9)", ScriptText(uint64{Color(HSV(240, 0.5, 0.5), 9).asUint32()})},
		    {"Color(\"#FF8000\")", Bytes(255, 128, 0, 255)},
		    {"Color(\"#abc\")", Bytes(0xAA, 0xBB, 0xCC, 255)},
		    {"Color(\"#abcd\")", Bytes(0xAA, 0xBB, 0xCC, 0xDD)},
		    {"Color(\"#01020304\")", Bytes(1, 2, 3, 4)},
		    // Codes of any other length are no colour: opaque black.
		    {"Color(\"#\")", Bytes(0, 0, 0, 255)},
		    {"Color(\"\")", Bytes(0, 0, 0, 255)},
		    {"Color(\"#12\")", Bytes(0, 0, 0, 255)},
		    {"Color(\"#12345\")", Bytes(0, 0, 0, 255)},
		    {"Color(\"#1234567\")", Bytes(0, 0, 0, 255)},
		    {"Color(\"#1234567890\")", Bytes(0, 0, 0, 255)},
		    {"Color::Zero()", Bytes(0, 0, 0, 0)},
		    {"Color::FromRGBA(255)", Bytes(0, 0, 0, 255)},
		    {"Color::FromABGR(255)", Bytes(255, 0, 0, 0)},
		    {"Color::FromRGBA(0x01020304)", Bytes(1, 2, 3, 4)},
		    {"Color::FromABGR(Color(9, 8, 7, 6).asUint32())", Bytes(9, 8, 7, 6)},
		    {"Alpha(256)", Bytes(255, 255, 255, 0)},
		    {"Alpha(128)", Bytes(255, 255, 255, 128)},
		    {"ToColor(2.0)", Bytes(255, 255, 255, 255)},
		    {"ToColor(0.5f)", Bytes(128, 128, 128, 255)},
		    {"~Color(10, 20, 30, 40)", Bytes(245, 235, 225, 40)},
		    {"Color(0, 0, 0, 0).lerp(Color(200, 200, 200, 200), 2.0)", Bytes(144, 144, 144, 144)},
		    {"Color(10, 20, 30, 40).lerp(Color(20, 40, 60, 80), 0.5)", Bytes(15, 30, 45, 60)},
		    {"Color(10, 20, 30, 40).gamma(0)", Bytes(0, 0, 0, 40)},
		    {"Color(10, 20, 30, 40).gamma(-1)", Bytes(0, 0, 0, 40)},
		    {"Color(10, 100, 255, 40).gamma(2)", ScriptText(uint64{Color(10, 100, 255, 40).gamma(2).asUint32()})},
		    {"Color(1, 2, 3, 4).withAlpha(300)", Bytes(1, 2, 3, 44)},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(ColorOf(c.expression), c.expected) << c.expression;
		}
		// These literals pin the layout whichever way C++ packs it: red is the lowest byte, so it
		// counts as 1, and green is the next, so it counts as 256. That is also why FromABGR takes
		// back what asUint32 returns, while FromRGBA reads the lowest byte as alpha.
		EXPECT_EQ(Evaluate(U"uint32", U"Color(1, 0, 0, 0).asUint32()"), U"1");
		EXPECT_EQ(Evaluate(U"uint32", U"Color(0, 1, 0, 0).asUint32()"), U"256");
		// Each channel has its own decimal place, so two swapped channels would change the number:
		// 1000 + 200 + 30 + 4 = 1234.
		EXPECT_EQ(RunBody(U"int", U"Color c(1, 2, 3, 4); return c.r * 1000 + c.g * 100 + c.b * 10 + c.a;"), U"1234");
		// "explicit": a number never becomes a colour on its own.
		EXPECT_EQ(RunBody(U"uint32", U"Color c = 7; return c.asUint32();").rfind(U"compile error", 0), 0u);
	}

	// Every body starts from a fresh Color(1, 2, 3, 4), so a channel the call leaves alone shows
	// up as its starting number.
	TEST(ColorBinding, SettersKeepTheLowEightBits)
	{
		struct Case
		{
			const char* body;
			String expected;
		};
		// setRGB keeps the alpha of 4, while set with one or three numbers resets it to 255.
		// Wrapping is per channel: setG(256) stores 0 and setB(511) stores 255, with no carry into
		// a neighbour. The chained row also needs setG to return the same colour and not a copy,
		// or the blue change would be lost.
		const Case cases[] = {
		    {"c.setR(300);", Bytes(44, 2, 3, 4)},
		    {"c.setG(256).setB(511);", Bytes(1, 0, 255, 4)},
		    {"c.setA(0);", Bytes(1, 2, 3, 0)},
		    {"c.setRGB(9);", Bytes(9, 9, 9, 4)},
		    {"c.setRGB(7, 8, 9);", Bytes(7, 8, 9, 4)},
		    {"c.set(5);", Bytes(5, 5, 5, 255)},
		    {"c.set(5, 6);", Bytes(5, 5, 5, 6)},
		    {"c.set(5, 6, 7);", Bytes(5, 6, 7, 255)},
		    {"c.set(5, 6, 7, 8);", Bytes(5, 6, 7, 8)},
		    {"c.set(Color(9, 9, 9, 9));", Bytes(9, 9, 9, 9)},
		    {"c = ColorF(0.5, 0.25, 1, 0);", Bytes(128, 64, 255, 0)},
		    {"c = HSV(0, 1, 1);", Bytes(255, 0, 0, 255)},
		    {"Color d = c; d.r = 100; c = d;", Bytes(100, 2, 3, 4)},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(RunBody(U"uint32", Text(fmt::format("Color c(1, 2, 3, 4); {} return c.asUint32();", c.body))),
			          c.expected)
			    << c.body;
		}
	}

	TEST(ColorBinding, QueriesAgreeWithCpp)
	{
		// Has the channels of the script colour below, for results such as the hash that are
		// easier to ask of C++ than to write out.
		const Color sample{10, 200, 30, 5};
		EXPECT_EQ(Evaluate(U"uint8", U"Color(255, 255, 255).grayscale0_255()"), U"255");
		// The weights are already divided by 255 and their rounded sum falls just short of 1, so
		// white does not give exactly 1.
		EXPECT_EQ(Evaluate(U"double", U"Color(255, 255, 255).grayscale()"), U"0.9999999999999999");
		// The order of the terms matters, green first, then red, then blue: floating-point
		// addition is not associative, and another order can change the last digit printed.
		EXPECT_EQ(Evaluate(U"double", U"Color(255, 255, 255).grayscale()"),
		          ScriptText((255 * 0.0023019607843137255 + 255 * 0.001172549019607843) + 255 * 0.0004470588235294118));
		EXPECT_EQ(Evaluate(U"double", U"Color(10, 200, 30, 5).grayscale()"),
		          ScriptText((200 * 0.0023019607843137255 + 10 * 0.001172549019607843) + 30 * 0.0004470588235294118));
		// The cast truncates: 117.4 + 2.99 + 3.42 = 123.81 gives 123, not 124.
		EXPECT_EQ(Evaluate(U"uint8", U"Color(10, 200, 30, 5).grayscale0_255()"),
		          ScriptText(uint64{static_cast<uint8>((200 * 0.587 + 10 * 0.299) + 30 * 0.114)}));
		EXPECT_EQ(Evaluate(U"uint8", U"Color(10, 200, 30, 5).minRGBComponent()"), U"10");
		EXPECT_EQ(Evaluate(U"uint8", U"Color(10, 200, 30, 5).maxRGBComponent()"), U"200");
		// Alpha counts here, unlike in minRGBComponent: 5 is the alpha and the smallest channel is
		// 10. The next check raises alpha to 255 for the same reason.
		EXPECT_EQ(Evaluate(U"uint8", U"Color(10, 200, 30, 5).minComponent()"), U"5");
		EXPECT_EQ(Evaluate(U"uint8", U"Color(10, 200, 30, 255).maxComponent()"), U"255");
		EXPECT_EQ(Evaluate(U"String", U"Color(255, 128, 0).toHex()"), U"FF8000");
		// The alpha is left out of the text, so a fully transparent colour gives the same six
		// digits.
		EXPECT_EQ(Evaluate(U"String", U"Color(255, 128, 0, 0).toHex()"), U"FF8000");
		EXPECT_EQ(Evaluate(U"String", U"Color(1, 2, 3).toHex()"), U"010203");
		EXPECT_EQ(Evaluate(U"uint64", U"Color(10, 200, 30, 5).hash()"), ScriptText(uint64{sample.hash()}));
		EXPECT_EQ(Evaluate(U"double", U"Color(10, 200, 30, 5).removeSRGBCurve().g"),
		          ScriptText(sample.removeSRGBCurve().g));
		EXPECT_EQ(Evaluate(U"double", U"Color(10, 200, 30, 5).applySRGBCurve().r"), ScriptText(sample.applySRGBCurve().r));
		EXPECT_EQ(Evaluate(U"bool", U"Color(1, 2, 3, 4) == Color(1, 2, 3, 4)"), U"true");
		EXPECT_EQ(Evaluate(U"bool", U"Color(1, 2, 3, 4) != Color(1, 2, 3, 5)"), U"true");
		EXPECT_EQ(Evaluate(U"uint8", U"Color::ToUint8(0.5)"), U"128");
		EXPECT_EQ(Evaluate(U"uint8", U"Color::ToUint8(1.0)"), U"255");
		EXPECT_EQ(Evaluate(U"uint8", U"Color::ToUint8(7.0f)"), U"255");
		EXPECT_EQ(Evaluate(U"uint8", U"Color::ToUint8(-0.1)"), U"0");
		// NaN has to be caught before the conversion, because turning it into an integer has no
		// defined result in C++.
		EXPECT_EQ(Evaluate(U"uint8", U"Color::ToUint8(Math::NaN)"), U"0");
		// Between the ends: int(value * 255 + 0.5), the float widened before the product.
		for (const double v : {0.001, 0.1, 0.25, 0.3, 0.7, 0.999})
		{
			// The value goes into the script as a quotient, 0.3 as "(300 / 1000.0)", so both sides
			// do the same division and no decimal literal has to be parsed. The parentheses double
			// as the argument list of ToUint8 and of float.
			const std::string literal = fmt::format("({} / 1000.0)", std::lround(v * 1000));
			const double exact = std::lround(v * 1000) / 1000.0;
			EXPECT_EQ(Evaluate(U"uint8", Text("Color::ToUint8" + literal)),
			          ScriptText(uint64{static_cast<uint8>(exact * 255 + 0.5)}))
			    << v;
			// At 0.7 the widening decides the result. The double gives 178.5 + 0.5 = 179, but the
			// float is slightly below 0.7, and its product in double stays under 178.5 and
			// truncates to 178. A product in float would round up to 178.5 and give 179.
			const float f = static_cast<float>(exact);
			EXPECT_EQ(Evaluate(U"uint8", Text("Color::ToUint8(float" + literal + ")")),
			          ScriptText(uint64{static_cast<uint8>(static_cast<double>(f) * 255 + 0.5)}))
			    << v;
		}
	}
}
