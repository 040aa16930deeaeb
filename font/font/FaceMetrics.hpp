#pragma once
// A font's properties as the font component reports them.
#include "zlv/FontMethod.hpp"
#include "zlv/String.hpp"

namespace zlv
{
	struct FaceMetrics
	{
		String familyName;
		String styleName;
		uint32 numGlyphs = 0;
		bool hasColor = false;

		// For a face with bitmap strikes only: the width of the chosen strike.
		int32 fontPixelSize = 0;

		double spaceWidth = 0.0;

		// Tab width in spaces.
		int32 indentSize = 8;

		FontStyle style = FontStyle::Default;

		// Whole pixels; the descender is positive below the baseline.
		int16 ascender = 0;
		int16 descender = 0;
	};
}
