#include <array>
#include <string>
#include <vector>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/Palette.hpp"

// The named colours in scripts: each a constant global property referring to the engine constant of the same name,
// as Color in the namespace Palette and as linear-light ColorF in Linear::Palette, the names in the same order.
namespace zlv::ScriptBinding
{
	namespace ScriptPalette
	{
		struct NamedColor
		{
			const char* name;
			const Color* color;
			const ColorF* linear;
		};

		// clang-format off
		constexpr std::array<NamedColor, 149> Colors{{
		    {"Black", &Palette::Black, &Linear::Palette::Black},
		    {"Dimgray", &Palette::Dimgray, &Linear::Palette::Dimgray},
		    {"Dimgrey", &Palette::Dimgrey, &Linear::Palette::Dimgrey},
		    {"Gray", &Palette::Gray, &Linear::Palette::Gray},
		    {"Grey", &Palette::Grey, &Linear::Palette::Grey},
		    {"Darkgray", &Palette::Darkgray, &Linear::Palette::Darkgray},
		    {"Darkgrey", &Palette::Darkgrey, &Linear::Palette::Darkgrey},
		    {"Silver", &Palette::Silver, &Linear::Palette::Silver},
		    {"Lightgray", &Palette::Lightgray, &Linear::Palette::Lightgray},
		    {"Lightgrey", &Palette::Lightgrey, &Linear::Palette::Lightgrey},
		    {"Gainsboro", &Palette::Gainsboro, &Linear::Palette::Gainsboro},
		    {"Whitesmoke", &Palette::Whitesmoke, &Linear::Palette::Whitesmoke},
		    {"White", &Palette::White, &Linear::Palette::White},
		    {"Snow", &Palette::Snow, &Linear::Palette::Snow},
		    {"Ghostwhite", &Palette::Ghostwhite, &Linear::Palette::Ghostwhite},
		    {"Floralwhite", &Palette::Floralwhite, &Linear::Palette::Floralwhite},
		    {"Linen", &Palette::Linen, &Linear::Palette::Linen},
		    {"Antiquewhite", &Palette::Antiquewhite, &Linear::Palette::Antiquewhite},
		    {"Papayawhip", &Palette::Papayawhip, &Linear::Palette::Papayawhip},
		    {"Blanchedalmond", &Palette::Blanchedalmond, &Linear::Palette::Blanchedalmond},
		    {"Bisque", &Palette::Bisque, &Linear::Palette::Bisque},
		    {"Moccasin", &Palette::Moccasin, &Linear::Palette::Moccasin},
		    {"Navajowhite", &Palette::Navajowhite, &Linear::Palette::Navajowhite},
		    {"Peachpuff", &Palette::Peachpuff, &Linear::Palette::Peachpuff},
		    {"Mistyrose", &Palette::Mistyrose, &Linear::Palette::Mistyrose},
		    {"Lavenderblush", &Palette::Lavenderblush, &Linear::Palette::Lavenderblush},
		    {"Seashell", &Palette::Seashell, &Linear::Palette::Seashell},
		    {"Oldlace", &Palette::Oldlace, &Linear::Palette::Oldlace},
		    {"Ivory", &Palette::Ivory, &Linear::Palette::Ivory},
		    {"Honeydew", &Palette::Honeydew, &Linear::Palette::Honeydew},
		    {"Mintcream", &Palette::Mintcream, &Linear::Palette::Mintcream},
		    {"Azure", &Palette::Azure, &Linear::Palette::Azure},
		    {"Aliceblue", &Palette::Aliceblue, &Linear::Palette::Aliceblue},
		    {"Lavender", &Palette::Lavender, &Linear::Palette::Lavender},
		    {"Lightsteelblue", &Palette::Lightsteelblue, &Linear::Palette::Lightsteelblue},
		    {"Lightslategray", &Palette::Lightslategray, &Linear::Palette::Lightslategray},
		    {"Lightslategrey", &Palette::Lightslategrey, &Linear::Palette::Lightslategrey},
		    {"Slategray", &Palette::Slategray, &Linear::Palette::Slategray},
		    {"Slategrey", &Palette::Slategrey, &Linear::Palette::Slategrey},
		    {"Steelblue", &Palette::Steelblue, &Linear::Palette::Steelblue},
		    {"Royalblue", &Palette::Royalblue, &Linear::Palette::Royalblue},
		    {"Midnightblue", &Palette::Midnightblue, &Linear::Palette::Midnightblue},
		    {"Navy", &Palette::Navy, &Linear::Palette::Navy},
		    {"Darkblue", &Palette::Darkblue, &Linear::Palette::Darkblue},
		    {"Mediumblue", &Palette::Mediumblue, &Linear::Palette::Mediumblue},
		    {"Blue", &Palette::Blue, &Linear::Palette::Blue},
		    {"Dodgerblue", &Palette::Dodgerblue, &Linear::Palette::Dodgerblue},
		    {"Cornflowerblue", &Palette::Cornflowerblue, &Linear::Palette::Cornflowerblue},
		    {"Deepskyblue", &Palette::Deepskyblue, &Linear::Palette::Deepskyblue},
		    {"Lightskyblue", &Palette::Lightskyblue, &Linear::Palette::Lightskyblue},
		    {"Skyblue", &Palette::Skyblue, &Linear::Palette::Skyblue},
		    {"Lightblue", &Palette::Lightblue, &Linear::Palette::Lightblue},
		    {"Powderblue", &Palette::Powderblue, &Linear::Palette::Powderblue},
		    {"Paleturquoise", &Palette::Paleturquoise, &Linear::Palette::Paleturquoise},
		    {"Lightcyan", &Palette::Lightcyan, &Linear::Palette::Lightcyan},
		    {"Cyan", &Palette::Cyan, &Linear::Palette::Cyan},
		    {"Aqua", &Palette::Aqua, &Linear::Palette::Aqua},
		    {"Turquoise", &Palette::Turquoise, &Linear::Palette::Turquoise},
		    {"Mediumturquoise", &Palette::Mediumturquoise, &Linear::Palette::Mediumturquoise},
		    {"Darkturquoise", &Palette::Darkturquoise, &Linear::Palette::Darkturquoise},
		    {"Lightseagreen", &Palette::Lightseagreen, &Linear::Palette::Lightseagreen},
		    {"Cadetblue", &Palette::Cadetblue, &Linear::Palette::Cadetblue},
		    {"Darkcyan", &Palette::Darkcyan, &Linear::Palette::Darkcyan},
		    {"Teal", &Palette::Teal, &Linear::Palette::Teal},
		    {"Darkslategray", &Palette::Darkslategray, &Linear::Palette::Darkslategray},
		    {"Darkslategrey", &Palette::Darkslategrey, &Linear::Palette::Darkslategrey},
		    {"Darkgreen", &Palette::Darkgreen, &Linear::Palette::Darkgreen},
		    {"Green", &Palette::Green, &Linear::Palette::Green},
		    {"Forestgreen", &Palette::Forestgreen, &Linear::Palette::Forestgreen},
		    {"Seagreen", &Palette::Seagreen, &Linear::Palette::Seagreen},
		    {"Mediumseagreen", &Palette::Mediumseagreen, &Linear::Palette::Mediumseagreen},
		    {"Mediumaquamarine", &Palette::Mediumaquamarine, &Linear::Palette::Mediumaquamarine},
		    {"Darkseagreen", &Palette::Darkseagreen, &Linear::Palette::Darkseagreen},
		    {"Aquamarine", &Palette::Aquamarine, &Linear::Palette::Aquamarine},
		    {"Palegreen", &Palette::Palegreen, &Linear::Palette::Palegreen},
		    {"Lightgreen", &Palette::Lightgreen, &Linear::Palette::Lightgreen},
		    {"Springgreen", &Palette::Springgreen, &Linear::Palette::Springgreen},
		    {"Mediumspringgreen", &Palette::Mediumspringgreen, &Linear::Palette::Mediumspringgreen},
		    {"Lawngreen", &Palette::Lawngreen, &Linear::Palette::Lawngreen},
		    {"Chartreuse", &Palette::Chartreuse, &Linear::Palette::Chartreuse},
		    {"Greenyellow", &Palette::Greenyellow, &Linear::Palette::Greenyellow},
		    {"Lime", &Palette::Lime, &Linear::Palette::Lime},
		    {"Limegreen", &Palette::Limegreen, &Linear::Palette::Limegreen},
		    {"Yellowgreen", &Palette::Yellowgreen, &Linear::Palette::Yellowgreen},
		    {"Darkolivegreen", &Palette::Darkolivegreen, &Linear::Palette::Darkolivegreen},
		    {"Olivedrab", &Palette::Olivedrab, &Linear::Palette::Olivedrab},
		    {"Olive", &Palette::Olive, &Linear::Palette::Olive},
		    {"Darkkhaki", &Palette::Darkkhaki, &Linear::Palette::Darkkhaki},
		    {"Palegoldenrod", &Palette::Palegoldenrod, &Linear::Palette::Palegoldenrod},
		    {"Cornsilk", &Palette::Cornsilk, &Linear::Palette::Cornsilk},
		    {"Beige", &Palette::Beige, &Linear::Palette::Beige},
		    {"Lightyellow", &Palette::Lightyellow, &Linear::Palette::Lightyellow},
		    {"Lightgoldenrodyellow", &Palette::Lightgoldenrodyellow, &Linear::Palette::Lightgoldenrodyellow},
		    {"Lemonchiffon", &Palette::Lemonchiffon, &Linear::Palette::Lemonchiffon},
		    {"Wheat", &Palette::Wheat, &Linear::Palette::Wheat},
		    {"Burlywood", &Palette::Burlywood, &Linear::Palette::Burlywood},
		    {"Tan", &Palette::Tan, &Linear::Palette::Tan},
		    {"Khaki", &Palette::Khaki, &Linear::Palette::Khaki},
		    {"Yellow", &Palette::Yellow, &Linear::Palette::Yellow},
		    {"Gold", &Palette::Gold, &Linear::Palette::Gold},
		    {"Orange", &Palette::Orange, &Linear::Palette::Orange},
		    {"Sandybrown", &Palette::Sandybrown, &Linear::Palette::Sandybrown},
		    {"Darkorange", &Palette::Darkorange, &Linear::Palette::Darkorange},
		    {"Goldenrod", &Palette::Goldenrod, &Linear::Palette::Goldenrod},
		    {"Peru", &Palette::Peru, &Linear::Palette::Peru},
		    {"Darkgoldenrod", &Palette::Darkgoldenrod, &Linear::Palette::Darkgoldenrod},
		    {"Chocolate", &Palette::Chocolate, &Linear::Palette::Chocolate},
		    {"Sienna", &Palette::Sienna, &Linear::Palette::Sienna},
		    {"Saddlebrown", &Palette::Saddlebrown, &Linear::Palette::Saddlebrown},
		    {"Maroon", &Palette::Maroon, &Linear::Palette::Maroon},
		    {"Darkred", &Palette::Darkred, &Linear::Palette::Darkred},
		    {"Brown", &Palette::Brown, &Linear::Palette::Brown},
		    {"Firebrick", &Palette::Firebrick, &Linear::Palette::Firebrick},
		    {"Indianred", &Palette::Indianred, &Linear::Palette::Indianred},
		    {"Rosybrown", &Palette::Rosybrown, &Linear::Palette::Rosybrown},
		    {"Darksalmon", &Palette::Darksalmon, &Linear::Palette::Darksalmon},
		    {"Lightcoral", &Palette::Lightcoral, &Linear::Palette::Lightcoral},
		    {"Salmon", &Palette::Salmon, &Linear::Palette::Salmon},
		    {"Lightsalmon", &Palette::Lightsalmon, &Linear::Palette::Lightsalmon},
		    {"Coral", &Palette::Coral, &Linear::Palette::Coral},
		    {"Tomato", &Palette::Tomato, &Linear::Palette::Tomato},
		    {"Orangered", &Palette::Orangered, &Linear::Palette::Orangered},
		    {"Red", &Palette::Red, &Linear::Palette::Red},
		    {"Crimson", &Palette::Crimson, &Linear::Palette::Crimson},
		    {"Mediumvioletred", &Palette::Mediumvioletred, &Linear::Palette::Mediumvioletred},
		    {"Deeppink", &Palette::Deeppink, &Linear::Palette::Deeppink},
		    {"Hotpink", &Palette::Hotpink, &Linear::Palette::Hotpink},
		    {"Palevioletred", &Palette::Palevioletred, &Linear::Palette::Palevioletred},
		    {"Pink", &Palette::Pink, &Linear::Palette::Pink},
		    {"Lightpink", &Palette::Lightpink, &Linear::Palette::Lightpink},
		    {"Thistle", &Palette::Thistle, &Linear::Palette::Thistle},
		    {"Magenta", &Palette::Magenta, &Linear::Palette::Magenta},
		    {"Fuchsia", &Palette::Fuchsia, &Linear::Palette::Fuchsia},
		    {"Violet", &Palette::Violet, &Linear::Palette::Violet},
		    {"Plum", &Palette::Plum, &Linear::Palette::Plum},
		    {"Orchid", &Palette::Orchid, &Linear::Palette::Orchid},
		    {"Mediumorchid", &Palette::Mediumorchid, &Linear::Palette::Mediumorchid},
		    {"Darkorchid", &Palette::Darkorchid, &Linear::Palette::Darkorchid},
		    {"Darkviolet", &Palette::Darkviolet, &Linear::Palette::Darkviolet},
		    {"Darkmagenta", &Palette::Darkmagenta, &Linear::Palette::Darkmagenta},
		    {"Purple", &Palette::Purple, &Linear::Palette::Purple},
		    {"Indigo", &Palette::Indigo, &Linear::Palette::Indigo},
		    {"Darkslateblue", &Palette::Darkslateblue, &Linear::Palette::Darkslateblue},
		    {"Blueviolet", &Palette::Blueviolet, &Linear::Palette::Blueviolet},
		    {"Mediumpurple", &Palette::Mediumpurple, &Linear::Palette::Mediumpurple},
		    {"Slateblue", &Palette::Slateblue, &Linear::Palette::Slateblue},
		    {"Mediumslateblue", &Palette::Mediumslateblue, &Linear::Palette::Mediumslateblue},
		    {"DefaultLetterbox", &Palette::DefaultLetterbox, &Linear::Palette::DefaultLetterbox},
		    {"DefaultBackground", &Palette::DefaultBackground, &Linear::Palette::DefaultBackground},
		}};
		// clang-format on
		static_assert(Colors.back().name != nullptr, "149 names, none left out");

		// The declarations of one namespace's properties, "const Color Black" and so on; they live as long as the
		// rows that point into them.
		[[nodiscard]] std::vector<std::string> Declarations(const char* type)
		{
			std::vector<std::string> declarations;
			declarations.reserve(Colors.size());
			for (const NamedColor& named : Colors)
			{
				declarations.push_back(std::string{"const "} + type + " " + named.name);
			}
			return declarations;
		}
	}

	void BindPalette(asIScriptEngine* engine)
	{
		using namespace ScriptPalette;
		const std::vector<std::string> colorDeclarations = Declarations("Color");
		const std::vector<std::string> linearDeclarations = Declarations("ColorF");
		std::vector<Row> rows;
		rows.reserve(4 + 2 * Colors.size());
		rows.push_back(Namespace("Palette"));
		for (size_t i = 0; i < Colors.size(); ++i)
		{
			rows.push_back(GlobalProperty(colorDeclarations[i].c_str(), Colors[i].color));
		}
		rows.push_back(Namespace(""));
		rows.push_back(Namespace("Linear::Palette"));
		for (size_t i = 0; i < Colors.size(); ++i)
		{
			rows.push_back(GlobalProperty(linearDeclarations[i].c_str(), Colors[i].linear));
		}
		rows.push_back(Namespace(""));
		Apply(engine, rows);
	}
}
