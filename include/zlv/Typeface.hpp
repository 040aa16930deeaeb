#pragma once
// The engine's own typefaces, named instead of a font file path.
#include "Common.hpp"

namespace zlv
{
	enum class Typeface : uint8
	{
		CJK_Regular_JP = 0,
		CJK_Regular_KR = 1,
		CJK_Regular_SC = 2,
		CJK_Regular_TC = 3,
		CJK_Regular_HK = 4,
		MonochromeEmoji = 5,
		ColorEmoji = 6,
		Mplus_Thin = 7,
		Mplus_Light = 8,
		Mplus_Regular = 9,
		Mplus_Medium = 10,
		Mplus_Bold = 11,
		Mplus_Heavy = 12,
		Mplus_Black = 13,
		Icon_Awesome_Solid = 14,
		Icon_Awesome_Brand = 15,
		Icon_MaterialDesign = 16,

		// The M+ weights by their short names.
		Thin = Mplus_Thin,
		Light = Mplus_Light,
		Regular = Mplus_Regular,
		Medium = Mplus_Medium,
		Bold = Mplus_Bold,
		Heavy = Mplus_Heavy,
		Black = Mplus_Black,
	};
}
