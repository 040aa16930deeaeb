// The named colours as scripts see them: constant properties over the engine's own constants, read back in scripts,
// the linear-light set checked against the sRGB decoding of the 8-bit set, and writes refused at compile time.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>
#include <fmt/format.h>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "script/script/CScript.hpp"
#include "zlv/Palette.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::PaletteBindingTests
{
	namespace
	{
		using namespace AngelScript;

		// Ties one colour name to the addresses of its 8-bit constant and its linear-light
		// constant. Both are pointers rather than copies, so a test can check identity with what
		// the script engine holds as well as read the values.
		struct Named
		{
			const char* name;
			const Color* color;
			const ColorF* linear;
		};

// The name is turned into text and also used to look up both constants, so the three fields of an
// entry cannot drift apart, and a name missing from either namespace stops the build.
#define ZLV_TEST_PALETTE(NAME) Named{#NAME, &Palette::NAME, &Linear::Palette::NAME}
		// The order here is the registration order that the first test demands within each
		// namespace, so a colour added to the engine has to be inserted at the matching place.
		// Synonyms such as Gray and Grey or Cyan and Aqua need an entry each, because each is a
		// property of its own.
		const Named Names[] = {
		    ZLV_TEST_PALETTE(Black), ZLV_TEST_PALETTE(Dimgray), ZLV_TEST_PALETTE(Dimgrey), ZLV_TEST_PALETTE(Gray),
		    ZLV_TEST_PALETTE(Grey), ZLV_TEST_PALETTE(Darkgray), ZLV_TEST_PALETTE(Darkgrey), ZLV_TEST_PALETTE(Silver),
		    ZLV_TEST_PALETTE(Lightgray), ZLV_TEST_PALETTE(Lightgrey), ZLV_TEST_PALETTE(Gainsboro),
		    ZLV_TEST_PALETTE(Whitesmoke), ZLV_TEST_PALETTE(White), ZLV_TEST_PALETTE(Snow), ZLV_TEST_PALETTE(Ghostwhite),
		    ZLV_TEST_PALETTE(Floralwhite), ZLV_TEST_PALETTE(Linen), ZLV_TEST_PALETTE(Antiquewhite),
		    ZLV_TEST_PALETTE(Papayawhip), ZLV_TEST_PALETTE(Blanchedalmond), ZLV_TEST_PALETTE(Bisque),
		    ZLV_TEST_PALETTE(Moccasin), ZLV_TEST_PALETTE(Navajowhite), ZLV_TEST_PALETTE(Peachpuff),
		    ZLV_TEST_PALETTE(Mistyrose), ZLV_TEST_PALETTE(Lavenderblush), ZLV_TEST_PALETTE(Seashell),
		    ZLV_TEST_PALETTE(Oldlace), ZLV_TEST_PALETTE(Ivory), ZLV_TEST_PALETTE(Honeydew), ZLV_TEST_PALETTE(Mintcream),
		    ZLV_TEST_PALETTE(Azure), ZLV_TEST_PALETTE(Aliceblue), ZLV_TEST_PALETTE(Lavender),
		    ZLV_TEST_PALETTE(Lightsteelblue), ZLV_TEST_PALETTE(Lightslategray), ZLV_TEST_PALETTE(Lightslategrey),
		    ZLV_TEST_PALETTE(Slategray), ZLV_TEST_PALETTE(Slategrey), ZLV_TEST_PALETTE(Steelblue),
		    ZLV_TEST_PALETTE(Royalblue), ZLV_TEST_PALETTE(Midnightblue), ZLV_TEST_PALETTE(Navy),
		    ZLV_TEST_PALETTE(Darkblue), ZLV_TEST_PALETTE(Mediumblue), ZLV_TEST_PALETTE(Blue),
		    ZLV_TEST_PALETTE(Dodgerblue), ZLV_TEST_PALETTE(Cornflowerblue), ZLV_TEST_PALETTE(Deepskyblue),
		    ZLV_TEST_PALETTE(Lightskyblue), ZLV_TEST_PALETTE(Skyblue), ZLV_TEST_PALETTE(Lightblue),
		    ZLV_TEST_PALETTE(Powderblue), ZLV_TEST_PALETTE(Paleturquoise), ZLV_TEST_PALETTE(Lightcyan),
		    ZLV_TEST_PALETTE(Cyan), ZLV_TEST_PALETTE(Aqua), ZLV_TEST_PALETTE(Turquoise),
		    ZLV_TEST_PALETTE(Mediumturquoise), ZLV_TEST_PALETTE(Darkturquoise), ZLV_TEST_PALETTE(Lightseagreen),
		    ZLV_TEST_PALETTE(Cadetblue), ZLV_TEST_PALETTE(Darkcyan), ZLV_TEST_PALETTE(Teal),
		    ZLV_TEST_PALETTE(Darkslategray), ZLV_TEST_PALETTE(Darkslategrey), ZLV_TEST_PALETTE(Darkgreen),
		    ZLV_TEST_PALETTE(Green), ZLV_TEST_PALETTE(Forestgreen), ZLV_TEST_PALETTE(Seagreen),
		    ZLV_TEST_PALETTE(Mediumseagreen), ZLV_TEST_PALETTE(Mediumaquamarine), ZLV_TEST_PALETTE(Darkseagreen),
		    ZLV_TEST_PALETTE(Aquamarine), ZLV_TEST_PALETTE(Palegreen), ZLV_TEST_PALETTE(Lightgreen),
		    ZLV_TEST_PALETTE(Springgreen), ZLV_TEST_PALETTE(Mediumspringgreen), ZLV_TEST_PALETTE(Lawngreen),
		    ZLV_TEST_PALETTE(Chartreuse), ZLV_TEST_PALETTE(Greenyellow), ZLV_TEST_PALETTE(Lime),
		    ZLV_TEST_PALETTE(Limegreen), ZLV_TEST_PALETTE(Yellowgreen), ZLV_TEST_PALETTE(Darkolivegreen),
		    ZLV_TEST_PALETTE(Olivedrab), ZLV_TEST_PALETTE(Olive), ZLV_TEST_PALETTE(Darkkhaki),
		    ZLV_TEST_PALETTE(Palegoldenrod), ZLV_TEST_PALETTE(Cornsilk), ZLV_TEST_PALETTE(Beige),
		    ZLV_TEST_PALETTE(Lightyellow), ZLV_TEST_PALETTE(Lightgoldenrodyellow), ZLV_TEST_PALETTE(Lemonchiffon),
		    ZLV_TEST_PALETTE(Wheat), ZLV_TEST_PALETTE(Burlywood), ZLV_TEST_PALETTE(Tan), ZLV_TEST_PALETTE(Khaki),
		    ZLV_TEST_PALETTE(Yellow), ZLV_TEST_PALETTE(Gold), ZLV_TEST_PALETTE(Orange), ZLV_TEST_PALETTE(Sandybrown),
		    ZLV_TEST_PALETTE(Darkorange), ZLV_TEST_PALETTE(Goldenrod), ZLV_TEST_PALETTE(Peru),
		    ZLV_TEST_PALETTE(Darkgoldenrod), ZLV_TEST_PALETTE(Chocolate), ZLV_TEST_PALETTE(Sienna),
		    ZLV_TEST_PALETTE(Saddlebrown), ZLV_TEST_PALETTE(Maroon), ZLV_TEST_PALETTE(Darkred), ZLV_TEST_PALETTE(Brown),
		    ZLV_TEST_PALETTE(Firebrick), ZLV_TEST_PALETTE(Indianred), ZLV_TEST_PALETTE(Rosybrown),
		    ZLV_TEST_PALETTE(Darksalmon), ZLV_TEST_PALETTE(Lightcoral), ZLV_TEST_PALETTE(Salmon),
		    ZLV_TEST_PALETTE(Lightsalmon), ZLV_TEST_PALETTE(Coral), ZLV_TEST_PALETTE(Tomato),
		    ZLV_TEST_PALETTE(Orangered), ZLV_TEST_PALETTE(Red), ZLV_TEST_PALETTE(Crimson),
		    ZLV_TEST_PALETTE(Mediumvioletred), ZLV_TEST_PALETTE(Deeppink), ZLV_TEST_PALETTE(Hotpink),
		    ZLV_TEST_PALETTE(Palevioletred), ZLV_TEST_PALETTE(Pink), ZLV_TEST_PALETTE(Lightpink),
		    ZLV_TEST_PALETTE(Thistle), ZLV_TEST_PALETTE(Magenta), ZLV_TEST_PALETTE(Fuchsia), ZLV_TEST_PALETTE(Violet),
		    ZLV_TEST_PALETTE(Plum), ZLV_TEST_PALETTE(Orchid), ZLV_TEST_PALETTE(Mediumorchid),
		    ZLV_TEST_PALETTE(Darkorchid), ZLV_TEST_PALETTE(Darkviolet), ZLV_TEST_PALETTE(Darkmagenta),
		    ZLV_TEST_PALETTE(Purple), ZLV_TEST_PALETTE(Indigo), ZLV_TEST_PALETTE(Darkslateblue),
		    ZLV_TEST_PALETTE(Blueviolet), ZLV_TEST_PALETTE(Mediumpurple), ZLV_TEST_PALETTE(Slateblue),
		    ZLV_TEST_PALETTE(Mediumslateblue), ZLV_TEST_PALETTE(DefaultLetterbox), ZLV_TEST_PALETTE(DefaultBackground),
		};
#undef ZLV_TEST_PALETTE

		using ScriptTestText::Text;

		// The sRGB decoding of an 8-bit channel, rounded to five decimal places.
		double Decoded(const uint8 channel)
		{
			const double c = channel / 255.0;
			// sRGB joins a straight segment near black to a power curve. Channels up to 10 take
			// the division (10 / 255 is about 0.0392), and from 11 on (about 0.0431) the curve
			// applies. So 1 gives about 0.0003 by division, and 128 gives about 0.21586 by the
			// curve.
			const double linear = (c <= 0.04045) ? (c / 12.92) : std::pow((c + 0.055) / 1.055, 2.4);
			// A whole number divided by 100000 gives the double nearest to that five-place
			// decimal, the same one a literal such as 0.21586 has. This is what lets the tests
			// compare with exact equality instead of a tolerance.
			return std::round(linear * 100000) / 100000;
		}

		// Runs the body as an int function and looks only at how the result text begins. A body
		// that compiles and then throws still counts as compiling, and a body that compiles is
		// really executed.
		bool Compiles(const std::string& body)
		{
			// A backward search from position 0 can match only at the very start, so the phrase
			// further inside a result does not count.
			return RunBody(U"int", Text(body)).rfind(U"compile error", 0) != 0;
		}
	}

	TEST(PaletteBinding, EveryNameRefersToTheEngineConstantInOrder)
	{
		// Stops the test when the table and the fixed count disagree, because the comparisons
		// below would then report the same mismatch over and over.
		ASSERT_EQ(std::size(Names), 149u);
		CScript script;
		script.init();
		asIScriptEngine* engine = script.getEngine();
		std::vector<std::string> colors;
		std::vector<std::string> linears;
		// One position per set, the 8-bit set first. With separate counters the two namespaces may
		// be registered in any interleaving, while the order inside each is still checked.
		size_t next[2] = {0, 0};
		for (asUINT i = 0; i < engine->GetGlobalPropertyCount(); ++i)
		{
			const char* name = nullptr;
			const char* nameSpace = nullptr;
			int typeId = 0;
			bool isConst = false;
			void* pointer = nullptr;
			// The last argument receives the address behind the property, which the identity check
			// below needs. The null argument skips the configuration group, which plays no part
			// here.
			engine->GetGlobalPropertyByIndex(i, &name, &nameSpace, &typeId, &isConst, nullptr, &pointer);
			const std::string space = nameSpace;
			// Properties of other namespaces leave both counters alone, so they may stand between
			// the colours.
			if (space != "Palette" && space != "Linear::Palette")
			{
				continue;
			}
			const bool linear = (space == "Linear::Palette");
			// This has to be a reference: the increment at the end of the loop must reach the
			// stored counter, or each property would be compared with the first entry.
			size_t& index = next[linear ? 1 : 0];
			// Has to come before the table is indexed. A 150th property in one namespace would
			// otherwise read past the end, so the assertion ends the test instead of going on.
			ASSERT_LT(index, std::size(Names));
			EXPECT_EQ(std::string{name}, Names[index].name);
			EXPECT_TRUE(isConst) << name;
			EXPECT_EQ(std::string{engine->GetTypeDeclaration(typeId)}, linear ? "ColorF" : "Color") << name;
			// Comparing addresses catches a property bound to a copy of the constant, which a
			// comparison of values would let through.
			EXPECT_EQ(pointer, linear ? static_cast<const void*>(Names[index].linear) : static_cast<const void*>(Names[index].color))
			    << space << "::" << name;
			++index;
		}
		// Catches a set that ends early, since the loop says nothing about names that were never
		// registered.
		EXPECT_EQ(next[0], 149u);
		EXPECT_EQ(next[1], 149u);
	}

	TEST(PaletteBinding, ScriptsReadTheValues)
	{
		for (const Named& n : Names)
		{
			// Both sides pack the colour with asUint32, one in the script and one here, so the
			// check covers all four channels without depending on the packing order.
			EXPECT_EQ(Evaluate(U"uint32", Text(fmt::format("Palette::{}.asUint32()", n.name))),
			          ScriptText(uint64{n.color->asUint32()}))
			    << n.name;
		}
		struct Case
		{
			const char* expression;
			const char32* expected;
		};
		// These cases spell out channel values, which the loop above cannot do because both of its
		// sides come from the same constant. The linear ones are written as quotients, such as
		// 21586.0 / 100000 for the decoding of 128, and the ".0" makes the division a
		// floating-point one.
		const Case cases[] = {
		    {"Palette::Black == Color(0, 0, 0, 255)", U"true"},
		    {"Palette::White == Color(255, 255, 255, 255)", U"true"},
		    {"Palette::Gray == Color(128, 128, 128, 255) && Palette::Gray == Palette::Grey", U"true"},
		    {"Palette::Green == Color(0, 128, 0, 255) && Palette::Lime == Color(0, 255, 0, 255)", U"true"},
		    {"Palette::Green == Palette::Lime", U"false"},
		    {"Palette::Cyan == Palette::Aqua && Palette::Cyan == Color(0, 255, 255, 255)", U"true"},
		    {"Palette::Magenta == Palette::Fuchsia && Palette::Magenta == Color(255, 0, 255, 255)", U"true"},
		    {"Palette::Orange == Color(255, 165, 0, 255)", U"true"},
		    {"Palette::Darkslategray == Palette::Darkslategrey && Palette::Lightslategray == Palette::Lightslategrey", U"true"},
		    {"Palette::DefaultLetterbox == Color(1, 2, 3, 255)", U"true"},
		    {"Palette::DefaultBackground == Color(11, 22, 33, 255)", U"true"},
		    {"Palette::DefaultBackground == Color(Scene::DefaultBackgroundColor)", U"true"},
		    {"Linear::Palette::Gray.r == 21586.0 / 100000", U"true"},
		    {"Linear::Palette::White == ColorF(1, 1, 1, 1)", U"true"},
		    {"Linear::Palette::Orange.g == 37626.0 / 100000 && Linear::Palette::Orange.b == 0", U"true"},
		    {"Linear::Palette::DefaultBackground.b == 1521.0 / 100000", U"true"},
		    {"Linear::Palette::DefaultLetterbox.r == 3.0 / 10000 && Linear::Palette::DefaultLetterbox.a == 1", U"true"},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(Evaluate(U"bool", Text(c.expression)), c.expected) << c.expression;
		}
	}

	TEST(PaletteBinding, LinearValuesAreTheDecodedChannels)
	{
		for (const Named& n : Names)
		{
			// Exact equality is intended: the engine's constant has to be the very double that the
			// rounding in Decoded produces.
			EXPECT_EQ(n.linear->r, Decoded(n.color->r)) << n.name;
			EXPECT_EQ(n.linear->g, Decoded(n.color->g)) << n.name;
			EXPECT_EQ(n.linear->b, Decoded(n.color->b)) << n.name;
			// Alpha is not a light value and is not decoded. Every named colour is opaque, which
			// is 1.0 in the linear set and 255 in the 8-bit set.
			EXPECT_EQ(n.linear->a, 1.0) << n.name;
			EXPECT_EQ(n.color->a, 255) << n.name;
		}
	}

	TEST(PaletteBinding, ConstantsCannotBeWritten)
	{
		// The control case: a copy may be changed. It shows that the refusals below come from the
		// constants and not from the form of the snippets.
		EXPECT_TRUE(Compiles("Color c = Palette::Red; c.r = 1; return c.r;"));
		EXPECT_FALSE(Compiles("Palette::Red = Color(1, 2, 3); return 0;"));
		// Writing one channel is tried apart from assigning the whole colour, since a const object
		// has to refuse both.
		EXPECT_FALSE(Compiles("Palette::Red.r = 5; return 0;"));
		EXPECT_FALSE(Compiles("Linear::Palette::Red = ColorF(1, 2, 3); return 0;"));
		EXPECT_FALSE(Compiles("Linear::Palette::Red.g = 0.5; return 0;"));
		EXPECT_FALSE(Compiles("return Red.r;")) << "the names live in their namespaces";
		EXPECT_EQ(Evaluate(U"uint8", U"Palette::Red.r"), U"255");
	}
}
