// The font component inside a headless engine: engine font files, typefaces, faces, metrics, shaping and fallbacks,
// glyph kinds and the shader choice.
#include <gtest/gtest.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include "EngineTest.hpp"
#include "TestSupport.hpp"
#include "core/engine/EngineCore.hpp"
#include "font/font/CFont.hpp"
#include "font/font/EngineFonts.hpp"
#include "font/font/FontComponentBase.hpp"
#include "zlv/FileSystem.hpp"
#include "font/font/FontFace.hpp"
#include "font/gui/CGUI.hpp"
#include "zlv/Emoji.hpp"
#include "zlv/Font.hpp"
#include "zlv/Icon.hpp"
#include "zlv/Resource.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/Format.hpp"

using namespace zlv;

namespace
{
	const FilePath MinFont = Resource(U"engine/font/min/zelvo-min.woff");

	FilePath CachedRegular()
	{
		return EngineFontCacheFolder() + U"mplus/mplus-1p-regular.ttf";
	}

	// The size metrics FreeType itself reports for the file at that pixel size.
	std::pair<int, int> FreeTypeAscenderDescender(const FilePath& path, const int pixelSize)
	{
		FT_Library library = nullptr;
		FT_Init_FreeType(&library);
		FT_Face face = nullptr;
		FT_New_Face(library, path.toUTF8().c_str(), 0, &face);
		FT_Set_Pixel_Sizes(face, 0, pixelSize);
		const std::pair<int, int> result{static_cast<int>(face->size->metrics.ascender / 64),
		                                 static_cast<int>(-(face->size->metrics.descender / 64))};
		FT_Done_Face(face);
		FT_Done_FreeType(library);
		return result;
	}
}

TEST(EngineFonts, ASecondStartFindsTheExtractedFontsInTheCache)
{
	ASSERT_TRUE(FileSystem::Exists(CachedRegular()));
	test::LogCapture log;
	ASSERT_TRUE(ExtractEngineFonts());
	EXPECT_TRUE(log.contains(U"fontCacheDirectory: " + EngineFontCacheFolder()));
	EXPECT_TRUE(log.contains(U"ℹ️ Engine font `mplus/mplus-1p-regular.ttf` found in the user cache directory"));
	// The in-place font is never copied, so it is never reported as cached.
	EXPECT_FALSE(log.contains(U"ℹ️ Engine font `min/zelvo-min.woff` found in the user cache directory"));
}

// The body removes a cached font, so it runs in a child process with a cache of its own: the cache under the user's
// home is shared by every test process running beside it.
TEST(EngineFonts, AMissingCachedFontIsExtractedCompletelyUnderItsOwnName)
{
	test::TempDir cache;
	const test::ProcessResult run = test::RunProcess(
	    {"/proc/self/exe", "--gtest_filter=EngineFonts.DISABLED_ExtractsAMissingFontInAPrivateCache",
	     "--gtest_also_run_disabled_tests"},
	    {"XDG_CACHE_HOME=" + cache.path().string()});
	EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
	EXPECT_NE(run.out.find("[  PASSED  ] 1 test"), std::string::npos) << run.out;
}

TEST(EngineFonts, DISABLED_ExtractsAMissingFontInAPrivateCache)
{
	const FilePath cached = CachedRegular();
	const int64 size = FileSystem::FileSize(cached);
	ASSERT_GT(size, 0);
	ASSERT_TRUE(FileSystem::Remove(cached, false));

	test::LogCapture log;
	ASSERT_TRUE(ExtractEngineFonts());
	EXPECT_FALSE(log.contains(U"ℹ️ Engine font `mplus/mplus-1p-regular.ttf` found in the user cache directory"));
	EXPECT_EQ(FileSystem::FileSize(cached), size);

	// Nothing half-written is left beside it.
	for (const auto& entry : std::filesystem::directory_iterator{(EngineFontCacheFolder() + U"mplus/").toUTF8()})
	{
		EXPECT_EQ(entry.path().string().find(".partial"), std::string::npos) << entry.path();
	}
}

TEST(EngineFonts, TypefacesResolveToTheFirstExistingCandidateElseTheLast)
{
	const bool haveCollection = FileSystem::Exists(EngineFontCacheFolder() + U"noto-cjk/NotoSansCJK-Regular.ttc");
	const TypefaceFile kr = GetTypefaceFile(Typeface::CJK_Regular_KR);
	if (haveCollection)
	{
		EXPECT_EQ(kr.path, EngineFontCacheFolder() + U"noto-cjk/NotoSansCJK-Regular.ttc");
		EXPECT_EQ(kr.faceIndex, 1u);
	}
	else
	{
		EXPECT_EQ(kr.path, MinFont);
		EXPECT_EQ(kr.faceIndex, 0u);
	}

	const TypefaceFile regular = GetTypefaceFile(Typeface::Regular);
	EXPECT_EQ(regular.path, CachedRegular());
	EXPECT_TRUE(Font::IsAvailable(Typeface::Mplus_Regular));

	// A row without a resource candidate resolves to its cache path even when nothing is there.
	const TypefaceFile black = GetTypefaceFile(Typeface::Mplus_Black);
	EXPECT_EQ(black.path, EngineFontCacheFolder() + U"mplus/mplus-1p-black.ttf");
	EXPECT_EQ(Font::IsAvailable(Typeface::Mplus_Black), FileSystem::Exists(black.path));
}

TEST(FontComponent, TheNullFontIsAlwaysThereAndUsable)
{
	const size_t before = ZELVO_ENGINE(Font)->getFontCount();
	EXPECT_GE(before, 1u);
	ZELVO_ENGINE(Font)->release(FontID{0});
	EXPECT_EQ(ZELVO_ENGINE(Font)->getFontCount(), before);

	const Font font;
	EXPECT_TRUE(font.isEmpty());
	EXPECT_EQ(font.fontSize(), 0);
	EXPECT_EQ(font.height(), 0);
	EXPECT_EQ(font.indentSize(), 8);
	EXPECT_TRUE(font.getGlyphClusters(U"abc").empty());
	EXPECT_EQ(font.method(), FontMethod::Bitmap);
	// A font without a pixel size measures nothing, and never a NaN.
	const RectF r = font(U"abc").region(Vec2{10, 20});
	EXPECT_EQ(r, (RectF{10, 20, 0, 0}));
}

TEST(FontComponent, FontsThatCannotOpenAreTheNullFont)
{
	const FilePath dir = FileSystem::TemporaryDirectoryPath();
	const FilePath truncated = dir + U"zelvo-font-test-truncated.otf";
	{
		std::ifstream in{CachedRegular().toUTF8(), std::ios::binary};
		std::string bytes(4096, '\0');
		in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
		std::ofstream out{truncated.toUTF8(), std::ios::binary | std::ios::trunc};
		out.write(bytes.data(), static_cast<std::streamsize>(in.gcount()));
	}
	const FilePath empty = dir + U"zelvo-font-test-empty.otf";
	std::ofstream{empty.toUTF8(), std::ios::trunc};

	test::LogCapture log;
	const Font cases[] = {
	    Font{20, dir + U"zelvo-no-such-font.ttf"},
	    Font{20, CachedRegular(), 7},
	    Font{20, truncated},
	    Font{20, empty},
	    Font{FontMethod::MSDF, 20, Resource(U"engine/font/no-such-font.woff")},
	};
	for (const Font& font : cases)
	{
		EXPECT_TRUE(font.isEmpty());
		EXPECT_TRUE(font(U"Abc").clusters.empty());
	}
	// Each says, once, which file could not be loaded.
	const FilePath paths[] = {dir + U"zelvo-no-such-font.ttf", CachedRegular(), truncated, empty,
	                          Resource(U"engine/font/no-such-font.woff")};
	std::vector<String> fails;
	for (const auto& line : log.lines())
	{
		if (line.level == EngineLogLevel::Fail)
		{
			fails.push_back(line.text);
		}
	}
	ASSERT_EQ(fails.size(), std::size(paths));
	for (size_t i = 0; i < fails.size(); ++i)
	{
		EXPECT_TRUE(fails[i].starts_with(U"❌ Font: Failed to load `" + paths[i] + U"`")) << fails[i].toUTF8();
	}
	FileSystem::Remove(truncated, false);
	FileSystem::Remove(empty, false);
}

TEST(FontComponent, MetricsAreTheSizesWholePixels)
{
	for (const int size : {13, 20, 45, 60})
	{
		const Font font{size, Typeface::Regular};
		ASSERT_FALSE(font.isEmpty());
		const auto [ascender, descender] = FreeTypeAscenderDescender(CachedRegular(), size);
		EXPECT_EQ(font.fontSize(), size);
		EXPECT_EQ(font.ascender(), ascender);
		EXPECT_EQ(font.descender(), descender);
		EXPECT_EQ(font.height(), ascender + descender);
		EXPECT_GT(font.spaceWidth(), 0.0);
		EXPECT_EQ(font.familyName(), U"M PLUS 1");
	}
}

TEST(FontComponent, MethodsAndTheBitmapFallbackForFacesWithoutOutlines)
{
	EXPECT_EQ(Font(30, Typeface::Regular).method(), FontMethod::Bitmap);
	EXPECT_EQ(Font(FontMethod::SDF, 30, Typeface::Regular).method(), FontMethod::SDF);
	EXPECT_EQ(Font(FontMethod::MSDF, 30, MinFont).method(), FontMethod::MSDF);
}

TEST(FontComponent, CopiesShareOneFont)
{
	const size_t before = ZELVO_ENGINE(Font)->getFontCount();
	{
		const Font a{FontMethod::MSDF, 24, Typeface::Regular};
		const Font b = a;
		EXPECT_EQ(ZELVO_ENGINE(Font)->getFontCount(), before + 1);
		b.setIndentSize(3).setBufferThickness(5);
		EXPECT_EQ(a.indentSize(), 3);
		EXPECT_EQ(a.getBufferThickness(), 5);
		a.setBufferThickness(-3);
		EXPECT_EQ(b.getBufferThickness(), 0);
		EXPECT_TRUE(a == b);
	}
	EXPECT_EQ(ZELVO_ENGINE(Font)->getFontCount(), before);
}

TEST(FontComponent, TheQuizCharactersAreInEveryMplusFont)
{
	const Font font{20, Typeface::Regular};
	for (const char32 ch : String{U"本末○倒の中に入る言葉は？店点天転スタートMorvaneゲーム"})
	{
		EXPECT_TRUE(font.hasGlyph(ch)) << static_cast<uint32>(ch);
		EXPECT_EQ(font.getGlyphIndex(ch), font.getGlyphIndex(StringView{&ch, 1}));
	}
	EXPECT_EQ(font.getGlyphIndex(U'\U0002000B'), 0u);
	EXPECT_FALSE(font.hasGlyph(U"ab"));

	// The merged circle is a real outline, as wide as the ideographs beside it.
	const BitmapGlyph circle = font.renderBitmap(U'○');
	const BitmapGlyph ideograph = font.renderBitmap(U'本');
	EXPECT_GT(circle.width, 12);
	EXPECT_NEAR(circle.xAdvance, ideograph.xAdvance, 0.5);
}

TEST(FontComponent, FallbackFontsFillTheGlyphsTheFontLacks)
{
	const Font primary{20, MinFont};
	const Font fallback{20, Typeface::Regular};
	ASSERT_FALSE(primary.isEmpty());
	ASSERT_EQ(primary.getGlyphIndex(U'漢'), 0u);

	test::LogCapture log;
	EXPECT_FALSE(primary.addFallback(Font{}));
	EXPECT_TRUE(log.contains(U"Font::addFallback() failed (font is empty)"));
	ASSERT_TRUE(primary.addFallback(fallback));

	const Array<ShapedGlyph> glyphs = primary.getGlyphClusters(U"a漢b\U0002000B");
	ASSERT_EQ(glyphs.size(), 4u);
	EXPECT_EQ(glyphs[0], (ShapedGlyph{primary.getGlyphIndex(U'a'), 0, 0}));
	EXPECT_EQ(glyphs[1], (ShapedGlyph{fallback.getGlyphIndex(U'漢'), 1, 1}));
	EXPECT_EQ(glyphs[2], (ShapedGlyph{primary.getGlyphIndex(U'b'), 0, 2}));
	EXPECT_EQ(glyphs[3], (ShapedGlyph{0, 0, 3}));

	// Without fallback the lacking character stays the missing glyph.
	EXPECT_EQ(primary.getGlyphClusters(U"a漢b", false)[1], (ShapedGlyph{0, 0, 1}));

	// The fallback's advance is the fallback font's own.
	const Array<double> advances = primary(U"漢").getXAdvances();
	ASSERT_EQ(advances.size(), 1u);
	EXPECT_DOUBLE_EQ(advances[0], fallback(U"漢").getXAdvances()[0]);
}

TEST(FontComponent, AReleasedFallbackFontIsSkipped)
{
	const Font primary{20, MinFont};
	{
		const Font fallback{20, Typeface::Regular};
		primary.addFallback(fallback);
	}
	EXPECT_EQ(primary.getGlyphClusters(U"漢")[0], (ShapedGlyph{0, 0, 0}));
}

TEST(FontComponent, LigatureNoKeepsEveryCharacterAGlyph)
{
	const Font font{20, Typeface::Regular};
	for (const StringView text : {StringView{U"fi"}, StringView{U"ffl"}, StringView{U"->"}})
	{
		const Array<ShapedGlyph> plain = font.getGlyphClusters(text, false, Ligature::No);
		EXPECT_EQ(plain.size(), text.size()) << String{text}.toUTF8();
		EXPECT_LE(font.getGlyphClusters(text, false, Ligature::Yes).size(), plain.size());
	}
}

namespace
{
	struct HarfBuzzShaping
	{
		Array<ShapedGlyph> glyphs;
		// True when kerning moved a glyph: the text exercises the kerning lookups.
		bool kerned = false;
	};

	// The text shaped by HarfBuzz itself with every default feature (ligatures off for Ligature::No).
	HarfBuzzShaping ShapeWithHarfBuzz(const FilePath& path, const int faceIndex, const int pixelSize,
	                                  const StringView text, const Ligature ligature)
	{
		FT_Library library = nullptr;
		FT_Init_FreeType(&library);
		FT_Face face = nullptr;
		FT_New_Face(library, path.toUTF8().c_str(), faceIndex, &face);
		FT_Set_Pixel_Sizes(face, 0, pixelSize);
		hb_font_t* const font = hb_ft_font_create_referenced(face);
		hb_buffer_t* const buffer = hb_buffer_create();
		const auto shape = [&](const bool kerning) {
			std::vector<hb_feature_t> features;
			if (ligature == Ligature::No)
			{
				for (const char* tag : {"liga", "rlig", "dlig", "calt"})
				{
					features.push_back({hb_tag_from_string(tag, -1), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END});
				}
			}
			if (!kerning)
			{
				features.push_back({HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END});
			}
			hb_buffer_clear_contents(buffer);
			hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()), 0,
			                    static_cast<int>(text.size()));
			hb_buffer_guess_segment_properties(buffer);
			hb_shape(font, buffer, features.data(), static_cast<unsigned int>(features.size()));
			unsigned int count = 0;
			const hb_glyph_info_t* const infos = hb_buffer_get_glyph_infos(buffer, &count);
			const hb_glyph_position_t* const positions = hb_buffer_get_glyph_positions(buffer, &count);
			std::vector<hb_position_t> advances;
			Array<ShapedGlyph> glyphs;
			for (unsigned int i = 0; i < count; ++i)
			{
				glyphs.push_back(ShapedGlyph{infos[i].codepoint, 0, infos[i].cluster});
				advances.push_back(positions[i].x_advance);
			}
			return std::pair{glyphs, advances};
		};
		const auto [glyphs, advances] = shape(true);
		const auto [unkernedGlyphs, unkernedAdvances] = shape(false);
		HarfBuzzShaping result{glyphs, (advances != unkernedAdvances)};
		hb_buffer_destroy(buffer);
		hb_font_destroy(font);
		FT_Done_Face(face);
		FT_Done_FreeType(library);
		return result;
	}
}

TEST(FontComponent, ShapingGivesHarfBuzzsGlyphsAndClusters)
{
	// The layout never reads HarfBuzz's positions, so the engine's shaping may skip positioning work; the glyphs
	// and clusters must stay exactly what full shaping gives: kerned pairs, ligatures, combining marks (whose
	// composition depends on the face's mark positioning), kana and ideographs, mixed scripts.
	const StringView texts[] = {
	    U"AVATAR WAVE To Ty Yo LT Vo P.", U"office affluent fi fl ff ->", U"e\u0301 a\u0308 n\u0303 A\u030A\u0323 o\u0302\u0301",
	    U"本末○倒 ひらがな カタカナ、。", U"Mixed 漢字 and Latin ½ № “quotes”", U"\u05E9\u05C1\u05D1\u05BC \u05E9\u05C2", U"",
	};
	struct Face
	{
		FilePath path;
		int faceIndex;
	};
	Array<Face> faces{{CachedRegular(), 0}};
	// System faces when they are installed: CJK positioning features, and a face whose Hebrew points compose
	// into presentation forms only when marks are not positioned.
	for (const FilePath& path : {FilePath{U"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
	                            FilePath{U"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}})
	{
		if (FileSystem::Exists(path))
		{
			faces.push_back({path, 0});
		}
	}

	bool anyKerned = false;
	for (const Face& face : faces)
	{
		const Font font{20, face.path, static_cast<size_t>(face.faceIndex)};
		ASSERT_FALSE(font.isEmpty()) << face.path.toUTF8();
		for (const StringView text : texts)
		{
			for (const Ligature ligature : {Ligature::Yes, Ligature::No})
			{
				const HarfBuzzShaping expected = ShapeWithHarfBuzz(face.path, face.faceIndex, 20, text, ligature);
				EXPECT_EQ(font.getGlyphClusters(text, false, ligature), expected.glyphs)
				    << face.path.toUTF8() << ": " << String{text}.toUTF8();
				anyKerned = anyKerned || expected.kerned;
			}
		}
	}
	EXPECT_TRUE(anyKerned) << "no text of the table is kerned by its face";
}

TEST(FontComponent, GlyphKindsOfOneGlyphAgree)
{
	const Font font{FontMethod::MSDF, 40, Typeface::Regular};
	const OutlineGlyph outline = font.renderOutline(U'H', CloseRing::Yes);
	const MSDFGlyph msdf = font.renderMSDF(U'H', 3);
	const SDFGlyph sdf = font.renderSDF(U'H', -1);
	ASSERT_FALSE(outline.rings.empty());
	EXPECT_EQ(outline.rings.front().front(), outline.rings.front().back());
	EXPECT_EQ(font.renderOutline(U'H', CloseRing::No).rings.front().size() + 1, outline.rings.front().size());

	// Every ring point lies in the outline's own box, y downwards.
	for (const LineString& ring : outline.rings)
	{
		for (const Vec2& p : ring)
		{
			EXPECT_GE(p.x, 0.0);
			EXPECT_GE(p.y, 0.0);
			EXPECT_LE(p.x, outline.width + 1.0);
			EXPECT_LE(p.y, outline.height + 1.0);
		}
	}

	EXPECT_EQ(msdf.buffer, 3);
	EXPECT_EQ(msdf.image.width(), static_cast<size_t>(msdf.width + 6));
	EXPECT_EQ(msdf.image.height(), static_cast<size_t>(msdf.height + 6));
	EXPECT_EQ(sdf.buffer, 0);
	EXPECT_EQ(sdf.image.size(), (Point{sdf.width, sdf.height}));
	EXPECT_EQ(msdf.left, outline.left);
	EXPECT_EQ(msdf.top, outline.top);

	// A space has advances but nothing to draw.
	const MSDFGlyph space = font.renderMSDF(U' ', 3);
	EXPECT_TRUE(space.image.isEmpty());
	EXPECT_EQ(space.width, 0);
	EXPECT_GT(space.xAdvance, 0.0);

	// The polygons are the glyph's shape whichever way the font runs its outer contours: H is one polygon
	// without holes, O one with a hole, i two.
	const std::pair<char32, std::pair<size_t, size_t>> shapes[] = {{U'H', {1, 0}}, {U'O', {1, 1}}, {U'i', {2, 0}}};
	for (const auto& [ch, expected] : shapes)
	{
		const PolygonGlyph polygon = font.renderPolygon(ch);
		ASSERT_EQ(polygon.polygons.size(), expected.first) << static_cast<uint32>(ch);
		EXPECT_EQ(polygon.polygons.front().inners().size(), expected.second) << static_cast<uint32>(ch);
	}
}

TEST(FontComponent, MSDFGlyphsMatchTheRasterisedCoverage)
{
	// Distance-field glyphs thresholded at the edge against FreeType's own coverage of the same outline.
	const Font font{FontMethod::MSDF, 45, Typeface::Regular};
	for (const char32 ch : String{U"A8の本○"})
	{
		const MSDFGlyph msdf = font.renderMSDF(ch, 2);
		const BitmapGlyph bitmap = font.renderBitmap(ch);
		ASSERT_FALSE(msdf.image.isEmpty());
		int interiorMismatches = 0;
		int insidePixels = 0;
		for (int32 y = 0; y < static_cast<int32>(msdf.image.height()); ++y)
		{
			for (int32 x = 0; x < static_cast<int32>(msdf.image.width()); ++x)
			{
				const Color c = msdf.image[y][x];
				const bool inside = std::max(std::min(c.r, c.g), std::min(std::max(c.r, c.g), c.b)) >= 128;
				const int32 bx = x - msdf.buffer + (msdf.left - bitmap.left);
				const int32 by = y - msdf.buffer + (bitmap.top - msdf.top);
				const bool onBitmap = (0 <= bx) && (bx < static_cast<int32>(bitmap.image.width())) && (0 <= by) &&
				                      (by < static_cast<int32>(bitmap.image.height()));
				const uint8 coverage = onBitmap ? bitmap.image[by][bx].a : 0;
				insidePixels += (coverage > 224);
				// Pixels the edge passes through may go either way.
				if ((coverage > 224) || (coverage < 32))
				{
					interiorMismatches += (inside != (coverage > 224));
				}
			}
		}
		EXPECT_GT(insidePixels, 30) << static_cast<uint32>(ch);
		EXPECT_EQ(interiorMismatches, 0) << static_cast<uint32>(ch);
	}
}

TEST(FontComponent, TheShaderRuleAndTheSDFParameterMapping)
{
	using T = TextStyle::Type;
	struct Case
	{
		FontMethod method;
		T type;
		bool hasColor;
		size_t index;
	};
	const Case cases[] = {
	    {FontMethod::Bitmap, T::Outline, false, 0}, {FontMethod::SDF, T::Default, true, 1},
	    {FontMethod::SDF, T::Default, false, 2},    {FontMethod::SDF, T::OutlineShadow, false, 5},
	    {FontMethod::MSDF, T::Default, false, 6},   {FontMethod::MSDF, T::Shadow, false, 8},
	    {FontMethod::MSDF, T::OutlineShadow, false, 9},
	};
	for (const Case& c : cases)
	{
		EXPECT_EQ(CFont::ShaderIndex(c.method, c.type, c.hasColor), c.index);
	}

	TextStyle style = TextStyle::Outline(0.0, 1.0, ColorF{1, 0, 0});
	style.param.x = 0.0f;
	style.param.y = 1.0f;
	const auto sdf = CFont::SDFParameters(FontMethod::SDF, style);
	EXPECT_FLOAT_EQ(sdf[0].x, 0.25f);
	EXPECT_FLOAT_EQ(sdf[0].y, 0.75f);
	const auto msdf = CFont::SDFParameters(FontMethod::MSDF, style);
	EXPECT_FLOAT_EQ(msdf[0].x, 0.0f);
	EXPECT_FLOAT_EQ(msdf[0].y, 1.0f);
	EXPECT_FLOAT_EQ(msdf[1].x, 1.0f);

	// The headless component answers the one empty shader.
	EXPECT_TRUE(Font::GetPixelShader(FontMethod::MSDF, T::Shadow).isEmpty());
}

TEST(FontComponent, TextStyleFactories)
{
	const TextStyle outline = TextStyle::Outline(0.2, ColorF{0, 1, 0});
	EXPECT_FLOAT_EQ(outline.param.x, 0.6f);
	EXPECT_FLOAT_EQ(outline.param.y, 0.4f);
	EXPECT_EQ(outline.type, TextStyle::Type::Outline);
	const TextStyle shadow = TextStyle::Shadow(Vec2{2, 3}, ColorF{0, 0, 1, 0.25});
	EXPECT_FLOAT_EQ(shadow.param.z, 2.0f);
	EXPECT_FLOAT_EQ(shadow.param.w, 3.0f);
	EXPECT_FLOAT_EQ(shadow.shadowColor.w, 0.25f);
	const TextStyle both = TextStyle::OutlineShadow(0.1, 0.3, ColorF{1, 1, 1}, Vec2{1, 1}, ColorF{0, 0, 0});
	EXPECT_FLOAT_EQ(both.param.x, 0.6f);
	EXPECT_FLOAT_EQ(both.param.y, 0.2f);
	EXPECT_EQ(both.type, TextStyle::Type::OutlineShadow);
}

TEST(FontComponent, EmojiAndIconsWithoutTheirFacesAnswerNothing)
{
	// The test font set has no emoji or icon faces.
	if (Font::IsAvailable(Typeface::ColorEmoji))
	{
		GTEST_SKIP() << "the colour emoji face is in the cache";
	}
	EXPECT_FALSE(ZELVO_ENGINE(Font)->hasEmoji(U"😀"));
	EXPECT_EQ(ZELVO_ENGINE(Font)->getEmojiGlyphIndex(U"😀"), 0u);
}

TEST(FontComponent, TheEmojiFaceRecordsTheStrikeItReallyUses)
{
	FT_Library library = nullptr;
	ASSERT_EQ(FT_Init_FreeType(&library), 0);
	{
		EmojiFont emoji{library, U"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", 0};
		ASSERT_TRUE(emoji.isLoaded());
		// Noto Color Emoji offers one strike, 136 pixels wide, instead of the 128 asked for.
		EXPECT_EQ(emoji.metrics().fontPixelSize, 136);
		EXPECT_TRUE(emoji.metrics().hasColor);
		const GlyphIndex smile = emoji.getGlyphIndex(U"😀");
		EXPECT_NE(smile, 0u);
		EXPECT_TRUE(emoji.hasGlyph(U"👍🏽"));
		// Two emoji are two glyphs: no single index.
		EXPECT_EQ(emoji.getGlyphIndex(U"😀😀"), 0u);
		EXPECT_FALSE(emoji.hasGlyph(U"😀😀"));

		const BitmapGlyph glyph = emoji.renderBitmap(smile);
		EXPECT_EQ(glyph.image.size(), (Point{136, 128}));
		// Colour, un-premultiplied: the face is yellow, and its opaque pixels keep their colour.
		const Color centre = glyph.image[64][68];
		EXPECT_EQ(centre.a, 255);
		EXPECT_GT(centre.r, 200);
		EXPECT_GT(centre.g, 150);
		EXPECT_LT(centre.b, 100);
	}
	{
		IconFont icons{library, U"/usr/share/fonts/opentype/font-awesome/FontAwesome.otf", 0};
		ASSERT_TRUE(icons.isLoaded());
		const GlyphIndex glass = icons.getGlyphIndex(0xF000);
		ASSERT_NE(glass, 0u);
		EXPECT_FALSE(icons.hasGlyph(0x41));
		// The face keeps the last size it rendered at.
		const SDFGlyph small = icons.renderSDF(glass, 32, 3);
		const SDFGlyph large = icons.renderSDF(glass, 64, 3);
		EXPECT_GT(small.width, 20);
		EXPECT_NEAR(large.width, 2 * small.width, 2);
		EXPECT_EQ(large.image.width(), static_cast<size_t>(large.width + 6));
		EXPECT_TRUE(icons.renderBitmap(glass, 0).image.isEmpty());
		// Above an image's longest side nothing is rasterised.
		for (const int32 size : {16385, 65535, 2147483647})
		{
			EXPECT_TRUE(icons.renderBitmap(glass, size).image.isEmpty()) << size;
			EXPECT_TRUE(icons.renderSDF(glass, size, 3).image.isEmpty()) << size;
			EXPECT_TRUE(icons.renderMSDF(glass, size, 3).image.isEmpty()) << size;
		}
		// The face still renders at a sound size afterwards.
		EXPECT_EQ(icons.renderSDF(glass, 32, 3).width, small.width);
	}
	FT_Done_FreeType(library);
}

TEST(Emoji, IndexZeroAndMissingSequencesGiveEmptyImages)
{
	EXPECT_TRUE(Emoji::CreateImageByGlyphIndex(0).isEmpty());
	EXPECT_TRUE(Emoji::CreateSilhouetteImageByGlyphIndex(0).isEmpty());
	EXPECT_TRUE(Emoji::CreateImage(U"😀😀").isEmpty());
	EXPECT_EQ(Icon{0xF0000}.type, Icon::Type::MaterialDesign);
	EXPECT_EQ(Icon{0xFFFF}.type, Icon::Type::Awesome);
	EXPECT_EQ(Icon{0x10000}.type, Icon::Type::MaterialDesign);
}

namespace
{
	// The system's emoji and icon faces in the component for one test (the test font set has none); the engine's
	// own come back afterwards.
	class WithSystemEmojiAndIcons : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			const FilePath awesome = U"/usr/share/fonts/opentype/font-awesome/FontAwesome.otf";
			Component().loadEmojiAndIconFaces(
			    TypefaceFile{U"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"},
			    {TypefaceFile{awesome}, TypefaceFile{awesome},
			     TypefaceFile{U"/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf"}},
			    U"test");
		}

		void TearDown() override
		{
			Component().loadEmojiAndIconFaces(GetTypefaceFile(Typeface::ColorEmoji),
			                                  {GetTypefaceFile(Typeface::Icon_Awesome_Solid),
			                                   GetTypefaceFile(Typeface::Icon_Awesome_Brand),
			                                   GetTypefaceFile(Typeface::Icon_MaterialDesign)},
			                                  U"test");
		}

		[[nodiscard]] static FontComponentBase& Component()
		{
			return *static_cast<FontComponentBase*>(ZELVO_ENGINE(Font));
		}

		[[nodiscard]] static bool Same(const Image& a, const Image& b)
		{
			return (a.size() == b.size()) &&
			       std::equal(a.data(), a.data() + a.num_pixels(), b.data());
		}

		[[nodiscard]] static size_t Opaque(const Image& image)
		{
			size_t n = 0;
			for (const Color& c : image)
			{
				n += (c.a > 128);
			}
			return n;
		}
	};
}

TEST_F(WithSystemEmojiAndIcons, ImageOfAnEmojiIsItsColourBitmap)
{
	const Image smile{Emoji{U"😀"}};
	EXPECT_EQ(smile.size(), Emoji::ImageSize);
	EXPECT_TRUE(Same(smile, Emoji::CreateImage(U"😀")));
	const Color centre = smile[64][68];
	EXPECT_EQ(centre.a, 255);
	EXPECT_GT(centre.r, 200);
	EXPECT_LT(centre.b, 100);
	EXPECT_GT(Opaque(smile), 136u * 128u / 2);

	// A sequence the face has no single glyph for is an empty image.
	EXPECT_TRUE(Image{Emoji{U"😀😀"}}.isEmpty());
	EXPECT_EQ(Image{Emoji{U"😀😀"}}.size(), (Point{0, 0}));

	// The silhouette keeps size and alpha and whitens every colour byte.
	const Image silhouette = Emoji::CreateSilhouetteImage(U"😀");
	ASSERT_EQ(silhouette.size(), smile.size());
	bool sameAlpha = true, white = true;
	for (size_t i = 0; i < smile.num_pixels(); ++i)
	{
		const Color s = silhouette.data()[i];
		sameAlpha = sameAlpha && (s.a == smile.data()[i].a);
		white = white && (s.r == 255) && (s.g == 255) && (s.b == 255);
	}
	EXPECT_TRUE(sameAlpha);
	EXPECT_TRUE(white);
}

TEST_F(WithSystemEmojiAndIcons, ImageOfAnIconRendersFromTheFaceOfItsOwnType)
{
	// U+F001 is in both faces: Font Awesome's music note and a Material Design icon.
	const Image awesome{Icon{0xF001}, 32};
	ASSERT_FALSE(awesome.isEmpty());
	EXPECT_TRUE(Same(awesome, Icon::CreateImage(0xF001, 32)));
	EXPECT_GT(Opaque(awesome), 50u);
	EXPECT_LE(awesome.height(), 34u);

	// A type set by hand is used as it is, although the code alone selects Font Awesome.
	const Image material{Icon{Icon::Type::MaterialDesign, 0xF001}, 32};
	ASSERT_FALSE(material.isEmpty());
	EXPECT_TRUE(Same(material, Icon::CreateImage(Icon::Type::MaterialDesign, 0xF001, 32)));
	EXPECT_FALSE(Same(material, awesome));

	// Twice the size, about twice the width.
	const Image large{Icon{0xF001}, 64};
	EXPECT_NEAR(static_cast<double>(large.width()), 2.0 * awesome.width(), 3.0);

	// A code in neither face gives the component's empty image.
	EXPECT_TRUE((Image{Icon{0x41}, 32}.isEmpty()));
}

TEST(GUIComponent, TheGUIFontFallsBackToTheIconFontsThatArePresent)
{
	const CGUI& gui = *static_cast<CGUI*>(ZELVO_ENGINE(GUI));
	const Font& font = gui.getDefaultFont();
	EXPECT_EQ(font.method(), FontMethod::MSDF);
	EXPECT_EQ(font.fontSize(), 20);
	const bool solid = Font::IsAvailable(Typeface::Icon_Awesome_Solid);
	const bool material = Font::IsAvailable(Typeface::Icon_MaterialDesign);
	const Array<Font>& icons = gui.getIconFonts();
	ASSERT_EQ(icons.size(), size_t{solid} + size_t{material});
	for (const Font& icon : icons)
	{
		EXPECT_EQ(icon.method(), FontMethod::MSDF);
		EXPECT_EQ(icon.fontSize(), 20);
	}
	if (solid)
	{
		// A label may mix text and icons: the Awesome glass comes from the fallback.
		EXPECT_NE(font.getGlyphClusters(U"\uF000", true).front().fontIndex, 0u);
	}
}

namespace
{
	std::vector<String> FontFailLines(const test::LogCapture& log)
	{
		std::vector<String> texts;
		for (const auto& line : log.lines())
		{
			if (line.level == EngineLogLevel::Fail)
			{
				texts.push_back(line.text);
			}
		}
		return texts;
	}
}

// A size below one pixel is refused: the null font, whose size is 0, and one line naming the size; one pixel is
// a font.
TEST(FontComponent, SizesBelowOnePixelGiveTheNullFontAndOneFailLine)
{
	for (const int32 size : {-20, 0})
	{
		SCOPED_TRACE(size);
		test::LogCapture log;
		const Font font{size};
		EXPECT_TRUE(font.isEmpty());
		EXPECT_EQ(font.fontSize(), 0);
		const Font sdf{FontMethod::SDF, size, Typeface::Bold};
		EXPECT_TRUE(sdf.isEmpty());
		const std::vector<String> fails = FontFailLines(log);
		ASSERT_EQ(fails.size(), 2u);
		for (const String& line : fails)
		{
			EXPECT_TRUE(line.starts_with(Fmt(U"❌ Font: Font size {} is not supported", size))) << line.toUTF8();
		}
	}
	test::LogCapture log;
	const Font tiny{1};
	EXPECT_FALSE(tiny.isEmpty());
	EXPECT_EQ(tiny.fontSize(), 1);
	EXPECT_TRUE(FontFailLines(log).empty());
}

// A file that is no font, a missing file and a face index past the last face: the null font and one line that
// names the file and the reason.
TEST(FontComponent, UnreadableFontFilesNameTheFileAndTheReason)
{
	const test::TempDir dir;
	const std::string garbage = dir.file("garbage.ttf");
	{
		std::ofstream out(garbage, std::ios::binary);
		out << std::string(2000, 'x');
	}
	struct Case
	{
		String path;
		size_t faceIndex;
		const char32* reason;
	};
	const FilePath regular = EngineFontCacheFolder() + U"mplus/mplus-1p-regular.ttf";
	std::vector<Case> cases = {
	    {TextCodec::FromUTF8(garbage), 0, U"cannot be read as a font"},
	    {TextCodec::FromUTF8(dir.file("missing.otf")), 0, U"cannot be read as a font"},
	};
	if (FileSystem::Exists(regular))
	{
		cases.push_back({regular, 7, U"no face at that index"});
	}
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.path.toUTF8());
		test::LogCapture log;
		const Font font{20, c.path, c.faceIndex};
		EXPECT_TRUE(font.isEmpty());
		const std::vector<String> fails = FontFailLines(log);
		ASSERT_EQ(fails.size(), 1u);
		EXPECT_TRUE(fails[0].starts_with(Fmt(U"❌ Font: Failed to load `{}` (face {}): ", c.path, c.faceIndex)))
		    << fails[0].toUTF8();
		EXPECT_NE(fails[0].indexOf(StringView{c.reason}), String::npos) << fails[0].toUTF8();
	}
}
