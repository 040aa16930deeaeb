#pragma once
// What both sides of the text benchmark draw: 100 lines of 100 printable ASCII characters (10,000 glyphs, no
// spaces) from one seed, at the same positions, in M+ 1 Regular at 12 pixels. The "changing" workload rotates
// every line's characters by the frame number, so each frame lays out new text.
#include <string>
#include <vector>

namespace benchtext
{
	inline constexpr int LineCount = 100;
	inline constexpr int LineLength = 100;
	inline constexpr int PixelSize = 12;
	inline constexpr const char* FontPath = "/usr/share/fonts/opentype/mplus/Mplus1-Regular.otf";

	// The frame's lines; frame 0 is the static text.
	[[nodiscard]] std::vector<std::string> Lines(int frame);

	// Top-left corner of line i: two columns of 50 rows, 12 pixels apart.
	[[nodiscard]] inline int LineX(const int i) { return 4 + (i / 50) * 60; }
	[[nodiscard]] inline int LineY(const int i) { return (i % 50) * 12; }
}
