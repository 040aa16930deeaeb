// ColorF and HSV as scripts see them: every component of a script's result compared bit for bit with the same
// construction in C++.
#include <gtest/gtest.h>
#include <bit>
#include <cctype>
#include <string>
#include <fmt/format.h>
#include "ScriptTestHost.hpp"
#include "zlv/Color.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::ColorFBindingTests
{
	namespace
	{
		// Script text with every decimal literal written as an exact quotient ("0.875" as "(875.0 / 1000)"): the
		// library misreads some decimal literals by one unit in the last place, a quotient rounds once, as C++ does.
		String Text(const std::string& utf8)
		{
			// Only ASCII digits count, so the bytes of a multi-byte UTF-8 character are copied
			// through unchanged.
			const auto digit = [](const char ch) { return (ch >= '0') && (ch <= '9'); };
			std::string result;
			size_t i = 0;
			while (i < utf8.size())
			{
				// A digit that follows a letter, digit or underscore belongs to a word and is
				// copied: the 2 of "Vec2", or the digits after the x of a hexadecimal constant.
				// The cast is needed because isalnum is undefined for negative char values.
				const bool wordBefore = (i > 0) && (std::isalnum(static_cast<unsigned char>(utf8[i - 1])) || utf8[i - 1] == '_');
				if (!digit(utf8[i]) || wordBefore)
				{
					result += utf8[i++];
					continue;
				}
				// From here i stays at the first digit while end moves past the whole part, so
				// both pieces can be cut out afterwards.
				size_t end = i;
				while ((end < utf8.size()) && digit(utf8[end]))
				{
					++end;
				}
				// A dot counts as a decimal point only when a digit follows, which leaves an
				// integer before any other dot alone. The rewriting ends with the fraction digits,
				// so callers must pass literals without a suffix or an exponent.
				if ((end + 1 < utf8.size()) && (utf8[end] == '.') && digit(utf8[end + 1]))
				{
					size_t fractionEnd = end + 1;
					while ((fractionEnd < utf8.size()) && digit(utf8[fractionEnd]))
					{
						++fractionEnd;
					}
					// The digits are joined without the point: "0.875" gives "0875", and the
					// divisor gets one zero for each of the three fraction digits.
					const std::string digits = utf8.substr(i, end - i) + utf8.substr(end + 1, fractionEnd - end - 1);
					// Going through a number drops the leading zero, 0875 to 875, and the ".0"
					// keeps the script's division a floating-point one. The quotient rounds only
					// once while both numbers fit a double exactly, which short literals do.
					// stoull throws if the digits exceed 64 bits.
					result += "(" + std::to_string(std::stoull(digits)) + ".0 / 1" + std::string(fractionEnd - end - 1, '0') + ")";
					i = fractionEnd;
				}
				else
				{
					// Integers are copied whole; they are exact already, and turning them into
					// quotients would change their type.
					result += utf8.substr(i, end - i);
					i = end;
				}
			}
			return TextCodec::FromUTF8(result);
		}

		// Runs `body` (which leaves its result in `c` of type `type`) and returns the first component whose bits
		// differ from `expected` (0 to 3), or -1.
		String Mismatch(const char* type, const char* fields, const std::string& body, const double (&expected)[4])
		{
			// `c` is declared before the body runs, so an empty body tests the default constructor
			// and a setter can act on the default value.
			std::string script = fmt::format("{} c; {}", type, body);
			for (int i = 0; i < 4; ++i)
			{
				// Comparing bit patterns is stricter than ==: 0.0 and -0.0 differ, and a NaN can
				// match itself. The letters in `fields` must be in the same order as `expected`,
				// since i indexes both. The constant is written in hexadecimal, which Text leaves
				// untouched.
				script += fmt::format(" if (AsUint64(c.{}) != 0x{:016X}) return {};", fields[i],
				                      std::bit_cast<uint64>(expected[i]), i);
			}
			// The final return is reached only when all four components matched. A script that
			// fails to compile returns its error text, which is not "-1" either, so the caller's
			// comparison fails and shows it.
			return RunBody(U"int", Text(script + " return -1;"));
		}

		String ColorFMismatch(const std::string& body, const ColorF& expected)
		{
			// The components are read by name, so the array follows the letters "rgba" whatever
			// the order of the members in the struct.
			const double components[4] = {expected.r, expected.g, expected.b, expected.a};
			return Mismatch("ColorF", "rgba", body, components);
		}

		String HSVMismatch(const std::string& body, const HSV& expected)
		{
			const double components[4] = {expected.h, expected.s, expected.v, expected.a};
			return Mismatch("HSV", "hsva", body, components);
		}
	}

	TEST(ColorFBinding, ConstructionArithmeticAndConversions)
	{
		struct Case
		{
			const char* body;
			ColorF expected;
		};
		// Sums and differences keep the alpha of the left operand, so 0.5 stays 0.5. Scaling by a
		// number leaves alpha alone, but the product of two colours multiplies it: 0.5 * 0.5 =
		// 0.25. Nothing is clamped, as 0.5 - 1 = -0.5 shows. Gamma raises to 1 / gamma, so
		// gamma(0.5) squares 4 to 16, and gamma(0) gives black with the alpha kept.
		const Case cases[] = {
		    {"c = ColorF(0.25, 0.5, 0.75, 0.125);", ColorF(0.25, 0.5, 0.75, 0.125)},
		    {"c = ColorF(0.25, 0.5, 0.75);", ColorF(0.25, 0.5, 0.75, 1.0)},
		    {"c = ColorF(0.25);", ColorF(0.25, 0.25, 0.25, 1.0)},
		    {"c = ColorF(0.25, 0.5);", ColorF(0.25, 0.25, 0.25, 0.5)},
		    {"c = ColorF(ColorF(1, 2, 3, 4), 0.5);", ColorF(1, 2, 3, 0.5)},
		    {"c = ColorF(Color(255, 0, 0, 128));", ColorF(1, 0, 0, 128 / 255.0)},
		    {"c = ColorF(Color(51, 102, 0, 0), 0.5);", ColorF(51 / 255.0, 102 / 255.0, 0, 0.5)},
		    {"c = ColorF(HSV(120, 1, 1, 0.5));", ColorF(HSV(120, 1, 1, 0.5))},
		    {"c = ColorF(HSV(200, 0.5, 0.25), 0.75);", ColorF(HSV(200, 0.5, 0.25), 0.75)},
		    {"c = ColorF(\"#FF800080\");", ColorF(1, 128 / 255.0, 0, 128 / 255.0)},
		    {"c = ColorF(\"#\");", ColorF(0, 0, 0, 1)},
		    {"c = ColorF(\"#12345\");", ColorF(0, 0, 0, 1)},
		    {"c = ColorF(0.2, 0.4, 0.6, 0.5) + ColorF(0.1, 0.1, 0.1, 1.0);",
		     ColorF(0.2, 0.4, 0.6, 0.5) + ColorF(0.1, 0.1, 0.1, 1.0)},
		    {"c = ColorF(0.5, 0.5, 0.5, 0.5); c -= ColorF(0.25, 0.125, 1, 0.25);", ColorF(0.25, 0.375, -0.5, 0.5)},
		    {"c = ColorF(0.5, 0.5, 0.5, 0.5); c += ColorF(0.25, 0.125, 1, 0.25);", ColorF(0.75, 0.625, 1.5, 0.5)},
		    {"c = ColorF(1, 2, 3, 4) - ColorF(0.5, 0.5, 0.5, 0.5);", ColorF(0.5, 1.5, 2.5, 4)},
		    {"c = 2.0 * ColorF(0.1, 0.2, 0.3, 0.4);", ColorF(2 * 0.1, 2 * 0.2, 2 * 0.3, 0.4)},
		    {"c = ColorF(0.1, 0.2, 0.3, 0.4) * 2.0;", ColorF(0.1, 0.2, 0.3, 0.4) * 2.0},
		    {"c = ColorF(1, 2, 3, 0.5); c *= 3;", ColorF(3, 6, 9, 0.5)},
		    {"c = ColorF(1, 2, 3, 0.5) * ColorF(2, 2, 2, 0.5);", ColorF(2, 4, 6, 0.25)},
		    {"c = ColorF(1, 2, 3, 0.5); c *= ColorF(2, 2, 2, 0.5);", ColorF(2, 4, 6, 0.25)},
		    {"c = ColorF(4.0, 9.0, 16.0, 0.3).gamma(0.5);", ColorF(16, 81, 256, 0.3)},
		    {"c = ColorF(4.0, 9.0, 16.0, 0.3).gamma(0);", ColorF(0, 0, 0, 0.3)},
		    {"c = ColorF(0, 0.5, 1, 0).lerp(ColorF(1, 1, 0, 1), 0.25);", ColorF(0.25, 0.625, 0.75, 0.25)},
		    {"c = ColorF(0.2, 0.5, 0.9, 0.3).applySRGBCurve();", ColorF(0.2, 0.5, 0.9, 0.3).applySRGBCurve()},
		    {"c = ColorF(0.2, 0.5, 0.9, 0.3).removeSRGBCurve();", ColorF(0.2, 0.5, 0.9, 0.3).removeSRGBCurve()},
		    {"c = Color(1, 2, 3, 4);", ColorF(1 / 255.0, 2 / 255.0, 3 / 255.0, 4 / 255.0)},
		    {"c = HSV(30, 0.5, 0.5);", ColorF(HSV(30, 0.5, 0.5))},
		    {"c.setR(1).setG(2).setB(3).setA(4);", ColorF(1, 2, 3, 4)},
		    {"c = ColorF(9, 9, 9, 9); c.setRGB(0.5);", ColorF(0.5, 0.5, 0.5, 9)},
		    {"c = ColorF(9, 9, 9, 9); c.setRGB(1, 2, 3);", ColorF(1, 2, 3, 9)},
		    {"c.set(0.5);", ColorF(0.5, 0.5, 0.5, 1)},
		    {"c.set(1, 2, 3);", ColorF(1, 2, 3, 1)},
		    {"c.set(ColorF(4, 3, 2, 1));", ColorF(4, 3, 2, 1)},
		    {"c = ColorF(1, 2, 3, 4).withAlpha(0.5);", ColorF(1, 2, 3, 0.5)},
		    {"c = ColorF::Zero();", ColorF(0, 0, 0, 0)},
		    {"c = ColorF::One();", ColorF(1, 1, 1, 1)},
		    {"c = AlphaF(0.25);", ColorF(1, 1, 1, 0.25)},
		    {"c = Transparency(0.25);", ColorF(1, 1, 1, 0.75)},
		    {"c = HueToColorF(90);", HueToColorF(90)},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(ColorFMismatch(c.body, c.expected), U"-1") << c.body;
		}
	}

	TEST(ColorFBinding, QueriesAndSwizzles)
	{
		// Supplies the expected hash. It must hold the same four values as the `c` built in the
		// script below.
		const ColorF sample{0.2, 0.9, 0.1, 0.4};
		struct Case
		{
			const char* type;
			const char* expression;
			String expected;
		};
		// An index past the last component reads as 0 instead of failing, as elem(4) shows.
		// Equality follows floating-point rules, so a colour made of NaN is not equal to another
		// one like it.
		const Case cases[] = {
		    {"double", "c.elem(0)", U"0.2"},
		    {"double", "c.elem(3)", U"0.4"},
		    {"double", "c.elem(4)", U"0"},
		    {"double", "c.grayscale()", ScriptText((0.9 * 0.587 + 0.2 * 0.299) + 0.1 * 0.114)},
		    {"double", "c.minRGBComponent()", U"0.1"},
		    {"double", "c.maxRGBComponent()", U"0.9"},
		    {"double", "c.minComponent()", U"0.1"},
		    {"double", "c.maxComponent()", U"0.9"},
		    {"uint64", "c.hash()", ScriptText(uint64{sample.hash()})},
		    {"uint32", "ColorF(1.2, -0.5, 0.5, 1).toColor().asUint32()", ScriptText(uint64{Color(255, 0, 128, 255).asUint32()})},
		    {"bool", "c == ColorF(0.2, 0.9, 0.1, 0.4)", U"true"},
		    {"bool", "c == ColorF(0.2, 0.9, 0.1, 0.5)", U"false"},
		    {"bool", "ColorF(Math::QNaN) == ColorF(Math::QNaN)", U"false"},
		};
		for (const Case& c : cases)
		{
			// Text also runs over this line and turns "2.0 / 10" into "(20.0 / 10) / 10". The
			// inner quotient is exactly 2, so the outer one still rounds once, to the same double
			// as 0.2 in C++.
			EXPECT_EQ(RunBody(Text(c.type), Text(fmt::format("ColorF c(2.0 / 10, 9.0 / 10, 1.0 / 10, 4.0 / 10); return {};",
			                                                 c.expression))),
			          c.expected)
			    << c.expression;
		}
		// rfind from position 0 can match only at the start, so this tests for the prefix and
		// ignores the rest of the compiler's message.
		EXPECT_EQ(RunBody(U"int", U"ColorF c = 0.5; return 0;").rfind(U"compile error", 0), 0u) << "explicit";
	}

	TEST(ColorFBinding, SwizzlesAndVectors)
	{
		// Builds the function that turns a returned object's memory into text. It captures by
		// value because the inner function is used after this call has returned.
		const auto components = [](const int count, const bool single) {
			return [count, single](const void* object) {
				String text;
				for (int i = 0; i < count; ++i)
				{
					text += (i ? U" " : U"");
					// The element type has to match the object, since the memory is read directly:
					// Float4 holds floats, the other types here hold doubles. This relies on the
					// components lying one after another from the start of the object.
					text += single ? ScriptText(static_cast<const float*>(object)[i])
					               : ScriptText(static_cast<const double*>(object)[i]);
				}
				return text;
			};
		};
		struct Case
		{
			const char* type;
			const char* expression;
			const char32* expected;
		};
		// The four components of `c` all differ, so each expected string fixes the order as well
		// as the values. The HSV rows build their own object and ignore `c`.
		const Case cases[] = {
		    {"Vec2", "c.rg()", U"0.2 0.9"},
		    {"Vec2", "c.gb()", U"0.9 0.1"},
		    {"Vec2", "c.ba()", U"0.1 0.4"},
		    {"Vec3", "c.rgb()", U"0.2 0.9 0.1"},
		    {"Vec3", "c.gba()", U"0.9 0.1 0.4"},
		    {"Vec3", "c.bgr()", U"0.1 0.9 0.2"},
		    {"Vec4", "c.rgba()", U"0.2 0.9 0.1 0.4"},
		    {"Vec4", "c.toVec4()", U"0.2 0.9 0.1 0.4"},
		    {"Vec4", "c.rgb0()", U"0.2 0.9 0.1 0"},
		    {"Vec4", "c.rgb1()", U"0.2 0.9 0.1 1"},
		    {"Vec4", "c.argb()", U"0.4 0.2 0.9 0.1"},
		    {"Vec4", "c.abgr()", U"0.4 0.1 0.9 0.2"},
		    {"Float4", "c.toFloat4()", U"0.2 0.9 0.1 0.4"},
		    {"Vec3", "HSV(200, 0.5, 0.75, 0.25).hsv()", U"200 0.5 0.75"},
		    {"Vec4", "HSV(200, 0.5, 0.75, 0.25).hsva()", U"200 0.5 0.75 0.25"},
		};
		for (const Case& c : cases)
		{
			const std::string type = c.type;
			// Any type that is neither Vec2 nor Vec3 counts as four components. A new row with
			// another size needs its own branch, or the reader would run past the object.
			const int count = (type == "Vec2") ? 2 : (type == "Vec3") ? 3 : 4;
			// The script needs a whole main function because it returns an object, which the
			// reader above then inspects. The doubled braces are fmt's escape for the braces of
			// that function.
			const String code = Text(fmt::format("{} main() {{ ColorF c(2.0 / 10, 9.0 / 10, 1.0 / 10, 4.0 / 10); return {}; }}",
			                                     c.type, c.expression));
			EXPECT_EQ(RunScript(code, Text(type), components(count, type == "Float4")), c.expected) << c.expression;
		}
		// Vectors in: the constructors that take them.
		EXPECT_EQ(ColorFMismatch("c = ColorF(ColorF(0.5, 0.25, 0.125, 1).argb());", ColorF(1, 0.5, 0.25, 0.125)), U"-1");
		// bgr() swaps the outer two, giving 0.125, 0.25, 0.5, and the second argument supplies the
		// alpha the three-component vector lacks.
		EXPECT_EQ(ColorFMismatch("c = ColorF(ColorF(0.5, 0.25, 0.125, 1).bgr(), 0.75);", ColorF(0.125, 0.25, 0.5, 0.75)),
		          U"-1");
		// With no alpha in the vector and no second argument, the constructor fills in 1.
		EXPECT_EQ(ColorFMismatch("c = ColorF(ColorF(0.5, 0.25, 0.125, 1).rgb());", ColorF(0.5, 0.25, 0.125, 1)), U"-1");
	}

	TEST(HSVBinding, ConstructionArithmeticAndConversions)
	{
		struct Case
		{
			const char* body;
			HSV expected;
		};
		// With one or two numbers the first is the hue, saturation and value become 1, and a
		// second number is the alpha. Addition does not wrap the hue, 350 + 20 = 370, but
		// saturation and value are clamped: 0.8 + 0.5 gives 1, and 0.2 - 0.5 gives 0. The alpha is
		// the left operand's. lerp takes the hue straight across and not the short way round: 350
		// + (10 - 350) * 0.25 = 265.
		const Case cases[] = {
		    {"", HSV(0, 0, 0, 1)},
		    {"c = HSV::Zero();", HSV(0, 0, 0, 0)},
		    {"c = HSV(120.0);", HSV(120, 1, 1, 1)},
		    {"c = HSV(120.0, 0.5);", HSV(120, 1, 1, 0.5)},
		    {"c = HSV(10, 0.25, 0.5);", HSV(10, 0.25, 0.5, 1)},
		    {"c = HSV(HSV(10, 0.25, 0.5, 0.125), 0.75);", HSV(10, 0.25, 0.5, 0.75)},
		    {"c = HSV(Color(255, 128, 0));", HSV(Color(255, 128, 0))},
		    {"c = HSV(ColorF(0.25, 0.5, 0.75));", HSV(ColorF(0.25, 0.5, 0.75))},
		    {"c = HSV(HSV(350, 0.75, 0.875));", HSV(350, 0.75, 0.875)},
		    {"c = HSV(350, 0.8, 0.9) + HSV(20, 0.5, 0.5);", HSV(370, 1, 1, 1)},
		    {"c = HSV(10, 0.2, 0.2, 0.5) - HSV(20, 0.5, 0.5);", HSV(-10, 0, 0, 0.5)},
		    {"c.setH(1).setS(2).setV(3).setA(4);", HSV(1, 2, 3, 4)},
		    {"c = HSV(9, 9, 9, 9); c.setHSV(1, 2, 3);", HSV(1, 2, 3, 9)},
		    {"c.set(1, 2, 3);", HSV(1, 2, 3, 1)},
		    {"c.set(HSV(4, 3, 2, 1));", HSV(4, 3, 2, 1)},
		    {"c = HSV(1, 2, 3, 4).withAlpha(0.5);", HSV(1, 2, 3, 0.5)},
		    {"c = HSV(350, 0, 1, 0).lerp(HSV(10, 1, 0, 1), 0.25);", HSV(265, 0.25, 0.75, 0.25)},
		};
		for (const Case& c : cases)
		{
			// The first row has an empty body, so a failure there prints no text after the
			// comparison.
			EXPECT_EQ(HSVMismatch(c.body, c.expected), U"-1") << c.body;
		}
		struct Query
		{
			const char* type;
			const char* expression;
			String expected;
		};
		// Must stay equal to the `c` written in the query script below, because several expected
		// results are computed from it.
		const HSV sample{200, 0.5, 0.75, 0.25};
		// Conversions are compared with what C++ gives for the same call, so these rows check the
		// binding and not the colour formulas. The red row is the exception, with its bytes
		// written out.
		const Query queries[] = {
		    {"double", "c.elem(0)", U"200"},
		    {"double", "c.elem(4)", U"0"},
		    {"uint64", "c.hash()", ScriptText(uint64{sample.hash()})},
		    {"uint32", "c.toColor().asUint32()", ScriptText(uint64{sample.toColor().asUint32()})},
		    {"uint32", "c.toColor(300).asUint32()", ScriptText(uint64{sample.toColor(300u).asUint32()})},
		    {"double", "c.toColorF().b", ScriptText(sample.toColorF().b)},
		    {"double", "c.toColorF(0.5).a", U"0.5"},
		    {"double", "c.applySRGBCurve().g", ScriptText(sample.applySRGBCurve().g)},
		    {"double", "c.removeSRGBCurve().r", ScriptText(sample.removeSRGBCurve().r)},
		    {"bool", "c == HSV(200, 0.5, 0.75, 0.25)", U"true"},
		    {"bool", "c == HSV(200, 0.5, 0.75, 1)", U"false"},
		    {"uint32", "HueToColor(90).asUint32()", ScriptText(uint64{HueToColor(90).asUint32()})},
		    {"uint32", "HSV(0, 1, 1).toColor().asUint32()", ScriptText(uint64{Color(255, 0, 0, 255).asUint32()})},
		};
		for (const Query& q : queries)
		{
			EXPECT_EQ(RunBody(Text(q.type), Text(fmt::format("HSV c(200, 0.5, 0.75, 0.25); return {};", q.expression))),
			          q.expected)
			    << q.expression;
		}
	}
}
