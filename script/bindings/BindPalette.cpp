/*
 * Turns one list of names into two sets of script constants. The list macro applies whatever macro
 * it is given to each name, so the same list yields the Color rows and the ColorF rows, and the
 * two sets cannot drift apart. A name added to the list needs an engine constant in both
 * namespaces, or the build fails.
 */
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/Palette.hpp"

// The named colours in scripts: each a constant global property referring to the engine constant of the same name,
// as Color in the namespace Palette and as linear-light ColorF in Linear::Palette, the names in the same order.
namespace zlv::ScriptBinding
{
// clang-format off
#define ZLV_PALETTE_NAMES(X) \
	X(Black) X(Dimgray) X(Dimgrey) X(Gray) X(Grey) X(Darkgray) \
	X(Darkgrey) X(Silver) X(Lightgray) X(Lightgrey) X(Gainsboro) X(Whitesmoke) \
	X(White) X(Snow) X(Ghostwhite) X(Floralwhite) X(Linen) X(Antiquewhite) \
	X(Papayawhip) X(Blanchedalmond) X(Bisque) X(Moccasin) X(Navajowhite) X(Peachpuff) \
	X(Mistyrose) X(Lavenderblush) X(Seashell) X(Oldlace) X(Ivory) X(Honeydew) \
	X(Mintcream) X(Azure) X(Aliceblue) X(Lavender) X(Lightsteelblue) X(Lightslategray) \
	X(Lightslategrey) X(Slategray) X(Slategrey) X(Steelblue) X(Royalblue) X(Midnightblue) \
	X(Navy) X(Darkblue) X(Mediumblue) X(Blue) X(Dodgerblue) X(Cornflowerblue) \
	X(Deepskyblue) X(Lightskyblue) X(Skyblue) X(Lightblue) X(Powderblue) X(Paleturquoise) \
	X(Lightcyan) X(Cyan) X(Aqua) X(Turquoise) X(Mediumturquoise) X(Darkturquoise) \
	X(Lightseagreen) X(Cadetblue) X(Darkcyan) X(Teal) X(Darkslategray) X(Darkslategrey) \
	X(Darkgreen) X(Green) X(Forestgreen) X(Seagreen) X(Mediumseagreen) X(Mediumaquamarine) \
	X(Darkseagreen) X(Aquamarine) X(Palegreen) X(Lightgreen) X(Springgreen) X(Mediumspringgreen) \
	X(Lawngreen) X(Chartreuse) X(Greenyellow) X(Lime) X(Limegreen) X(Yellowgreen) \
	X(Darkolivegreen) X(Olivedrab) X(Olive) X(Darkkhaki) X(Palegoldenrod) X(Cornsilk) \
	X(Beige) X(Lightyellow) X(Lightgoldenrodyellow) X(Lemonchiffon) X(Wheat) X(Burlywood) \
	X(Tan) X(Khaki) X(Yellow) X(Gold) X(Orange) X(Sandybrown) \
	X(Darkorange) X(Goldenrod) X(Peru) X(Darkgoldenrod) X(Chocolate) X(Sienna) \
	X(Saddlebrown) X(Maroon) X(Darkred) X(Brown) X(Firebrick) X(Indianred) \
	X(Rosybrown) X(Darksalmon) X(Lightcoral) X(Salmon) X(Lightsalmon) X(Coral) \
	X(Tomato) X(Orangered) X(Red) X(Crimson) X(Mediumvioletred) X(Deeppink) \
	X(Hotpink) X(Palevioletred) X(Pink) X(Lightpink) X(Thistle) X(Magenta) \
	X(Fuchsia) X(Violet) X(Plum) X(Orchid) X(Mediumorchid) X(Darkorchid) \
	X(Darkviolet) X(Darkmagenta) X(Purple) X(Indigo) X(Darkslateblue) X(Blueviolet) \
	X(Mediumpurple) X(Slateblue) X(Mediumslateblue) X(DefaultLetterbox) X(DefaultBackground)
	// clang-format on

	void BindPalette(asIScriptEngine* engine)
	{
// Black, for instance, expands to GlobalProperty("const Color Black", &Palette::Black) with a
// trailing comma. That comma separates the rows, which is why the list itself has none.
#define ZLV_PALETTE_COLOR(NAME) GlobalProperty("const Color " #NAME, &Palette::NAME),
#define ZLV_PALETTE_LINEAR(NAME) GlobalProperty("const ColorF " #NAME, &Linear::Palette::NAME),
		// Each expansion sits between its own pair of Namespace rows. Without the switches the
		// second set would clash with the first, since the names are identical.
		const Row rows[] = {
		    Namespace("Palette"),
		    ZLV_PALETTE_NAMES(ZLV_PALETTE_COLOR)
		    Namespace(""),
		    Namespace("Linear::Palette"),
		    ZLV_PALETTE_NAMES(ZLV_PALETTE_LINEAR)
		    Namespace(""),
		};
#undef ZLV_PALETTE_COLOR
#undef ZLV_PALETTE_LINEAR
		// The total is 302 rows: 298 colours and four namespace switches. A new name raises 149 by
		// one and the total by two.
		static_assert(std::size(rows) == 4 + 2 * 149, "149 names in each namespace");
		Apply(engine, rows);
	}

#undef ZLV_PALETTE_NAMES
}
