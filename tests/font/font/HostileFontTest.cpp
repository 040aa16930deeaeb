// A font made to cost: glyphs reaching far outside the em, made of thousands of edges or of curves flattened into
// tens of thousands of pieces. Their distance fields are refused at once with one Fail line each; ordinary glyphs
// are untouched. The font is made at test time with fontTools (Debian's python3-fonttools).
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>

#include "CallCost.hpp"
#include "EngineTest.hpp"
#include "TestSupport.hpp"
#include "font/font/GlyphRenderer.hpp"
#include "zlv/CacheFolder.hpp"
#include "zlv/FileSystem.hpp"

using namespace zlv;

namespace
{
	// The script below writes a font whose costly outlines sit beside a plain box, mapped to the
	// letters A to D. The first test runs it through Python, opens the result with FreeType and
	// renders each letter as a multi-channel and as a single-channel distance field, checking the
	// image, the count of Fail lines and the time. The second test renders characters of the
	// engine's regular face and expects an image and no Fail line. HostileFace owns the FreeType
	// handles for both, and a fresh log capture around each render keeps the counts apart.
	constexpr const char* MakeFontScript = R"PY(
import sys
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
order = [".notdef", "huge", "many", "wavy", "box"]
fb = FontBuilder(1000, isTTF=True)
fb.setupGlyphOrder(order)
fb.setupCharacterMap({0x41: "huge", 0x42: "many", 0x43: "wavy", 0x44: "box"})
glyphs = {}
pen = TTGlyphPen(None)
glyphs[".notdef"] = pen.glyph()
# A few curves reaching far outside the em: a field of millions of texels.
pen = TTGlyphPen(None)
pen.moveTo((-16000, -16000)); pen.qCurveTo((16000, -16000), (16000, 16000)); pen.qCurveTo((-16000, 16000), (-16000, -16000)); pen.closePath()
glyphs["huge"] = pen.glyph()
# Thousands of tiny edges inside the em.
pen = TTGlyphPen(None)
pen.moveTo((100, 100))
for i in range(6000):
    pen.lineTo((100 + (i % 2) * 10, 100 + i // 10))
pen.closePath()
glyphs["many"] = pen.glyph()
# Many small curves inside the em, below the edge bound.
pen = TTGlyphPen(None)
pen.moveTo((100, 0))
for i in range(1000):
    pen.qCurveTo((100 + (i % 2) * 700, 2 * i + 1), (100, 2 * i + 2))
pen.closePath()
glyphs["wavy"] = pen.glyph()
pen = TTGlyphPen(None)
pen.moveTo((100, 0)); pen.lineTo((600, 0)); pen.lineTo((600, 700)); pen.lineTo((100, 700)); pen.closePath()
glyphs["box"] = pen.glyph()
fb.setupGlyf(glyphs)
fb.setupHorizontalMetrics({n: (700, 0) for n in order})
fb.setupHorizontalHeader(ascent=800, descent=-200)
fb.setupNameTable({"familyName": "Hostile", "styleName": "Regular"})
fb.setupOS2()
fb.setupPost()
fb.save(sys.argv[1])
)PY";

	struct HostileFace
	{
		FT_Library library = nullptr;
		FT_Face face = nullptr;

		// A failed load leaves face null, which the tests assert against before using it. Width 0
		// tells FreeType to use the height for both directions.
		HostileFace(const std::string& path, const int pixelSize)
		{
			FT_Init_FreeType(&library);
			if (FT_New_Face(library, path.c_str(), 0, &face) == 0)
			{
				FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
			}
			else
			{
				face = nullptr;
			}
		}

		// The face belongs to the library, so it has to be released first.
		~HostileFace()
		{
			if (face)
			{
				FT_Done_Face(face);
			}
			FT_Done_FreeType(library);
		}

		// A copy would release the same face and library a second time.
		HostileFace(const HostileFace&) = delete;
		HostileFace& operator=(const HostileFace&) = delete;
	};

	size_t HostileFontFailLines(const test::LogCapture& log)
	{
		size_t n = 0;
		for (const auto& line : log.lines())
		{
			// The comparison adds 1 for a Fail line and 0 for any other level, so warnings and
			// information don't disturb the count.
			n += (line.level == EngineLogLevel::Fail);
		}
		return n;
	}
}

TEST(HostileFont, DistanceFieldsOfCostlyGlyphsAreRefusedAtOnce)
{
	const test::TempDir dir;
	const std::string path = dir.file("hostile.ttf");
	// With -c, Python puts the next argument in sys.argv[1], which is where the script saves the
	// font.
	const auto made = test::RunProcess({"/usr/bin/python3", "-c", MakeFontScript, path});
	// A machine without fontTools skips the test instead of failing it.
	if (made.exitCode != 0)
	{
		GTEST_SKIP() << "fontTools could not make the font: " << made.err;
	}
	// At 64 pixels per em of 1000 units, the huge outline spans 32000 / 1000 * 64 = 2048 pixels
	// each way, while the box is only 32 by about 45.
	const HostileFace font{path, 64};
	ASSERT_NE(font.face, nullptr);
	const FaceMetrics metrics;

	struct Case
	{
		char32 codePoint;
		const char* what;
		// Decides both expectations: a refused glyph gives an empty image and one Fail line, an
		// accepted one an image and none.
		bool refused;
	};
	const Case cases[] = {{U'A', "curves 500 em wide", true},
	                      {U'B', "6000 edges", true},
	                      {U'C', "1000 sharp curves", true},
	                      {U'D', "a plain box", false}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		const FT_UInt glyph = FT_Get_Char_Index(font.face, c.codePoint);
		// Index 0 is the font's empty .notdef, whose blank image could pass for a refusal.
		ASSERT_NE(glyph, 0u);
		for (const bool multiChannel : {true, false})
		{
			// Made anew for each render, so both field kinds must report their own refusal.
			test::LogCapture log;
			Image image;
			const test::CallCost cost = test::MeasureCall(
			    [&]
			    {
				    image = multiChannel ? RenderMSDFGlyph(font.face, glyph, 4, metrics).image
				                         : RenderSDFGlyph(font.face, glyph, 4, metrics).image;
			    });
			std::printf("%-20s %s %.2f ms\n", c.what, multiChannel ? "MSDF" : "SDF ", cost.milliseconds);
			EXPECT_EQ(image.isEmpty(), c.refused);
			EXPECT_EQ(HostileFontFailLines(log), c.refused ? 1u : 0u);
			// Before, such glyphs took seconds each; the bound is generous for a loaded machine and the sanitizers.
			EXPECT_LT(cost.milliseconds, 500.0);
		}
	}
}

// The bounds leave real glyphs alone: a dense kanji of the engine's regular face at a large base size.
TEST(HostileFont, RealGlyphsAtALargeSizeStayWithinTheBounds)
{
	const FilePath regular = EngineFontCacheFolder() + U"mplus/mplus-1p-regular.ttf";
	if (!FileSystem::Exists(regular))
	{
		GTEST_SKIP() << "the engine's regular face is not in the cache";
	}
	for (const int size : {48, 128})
	{
		const HostileFace font{regular.toUTF8(), size};
		ASSERT_NE(font.face, nullptr);
		for (const char32 cp : {U'鬱', U'驚', U'@', U'あ'})
		{
			const FT_UInt glyph = FT_Get_Char_Index(font.face, cp);
			// A character the face doesn't map is passed over, since rendering index 0 would only
			// test the missing glyph.
			if (glyph == 0)
			{
				continue;
			}
			test::LogCapture log;
			Image image;
			const test::CallCost cost =
			    test::MeasureCall([&] { image = RenderMSDFGlyph(font.face, glyph, 4, FaceMetrics{}).image; });
			// The time is only printed here; no limit is checked for real glyphs.
			std::printf("U+%04X at %d px: %dx%d, %.2f ms\n", static_cast<unsigned>(cp), size, image.width(),
			            image.height(), cost.milliseconds);
			EXPECT_FALSE(image.isEmpty());
			EXPECT_EQ(HostileFontFailLines(log), 0u);
		}
	}
}
