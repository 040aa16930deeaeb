// Glyph caches: packing into the growing atlas, tab stops and control characters, layout and truncation, advances.
#include <gtest/gtest.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <memory>
#include <vector>
#include "EngineTest.hpp"
#include "font/font/EngineFonts.hpp"
#include "core/engine/EngineCore.hpp"
#include "font/font/FontData.hpp"
#include "font/font/GlyphCache.hpp"
#include "font/font/IZelvoFont.hpp"
#include "zlv/DrawableText.hpp"
#include "zlv/Font.hpp"

using namespace zlv;

namespace
{
	double Advance(const Font& font, const char32 ch)
	{
		return font(String(1, ch)).getXAdvances().at(0);
	}
}

TEST(GlyphCache, AtlasWidthFollowsThePixelSize)
{
	const std::pair<int32, Point> cases[] = {
	    {16, {512, 256}},  {17, {768, 256}},   {48, {1024, 256}},  {49, {1536, 256}},
	    {64, {1536, 256}}, {65, {2048, 256}}, {256, {2048, 256}}, {257, {4096, 512}},
	};
	for (const auto& [size, expected] : cases)
	{
		EXPECT_EQ(GlyphLayout::AtlasSize(size), expected) << size;
	}
}

namespace
{
	// A font of its own outside the component, to look into its cache.
	class OwnFont : public testing::Test
	{
	protected:
		void SetUp() override { ASSERT_EQ(FT_Init_FreeType(&m_library), 0); }

		void TearDown() override
		{
			m_fonts.clear();
			FT_Done_FreeType(m_library);
		}

		FontData& open(const FontMethod method, const int32 size)
		{
			m_fonts.push_back(std::make_unique<FontData>(m_library, EngineFontCacheFolder() + U"mplus/mplus-1p-regular.ttf",
			                                             0, method, size, FontStyle::Default));
			return *m_fonts.back();
		}

		FT_Library m_library = nullptr;
		std::vector<std::unique_ptr<FontData>> m_fonts;
	};

	using GlyphCacheAtlas = OwnFont;
	using GlyphCacheArea = OwnFont;
}

TEST_F(GlyphCacheAtlas, GlyphsPackFromOneOneWithTwoPixelGapsAfterTheMissingGlyph)
{
	FontData& font = open(FontMethod::MSDF, 20);
	ASSERT_TRUE(font.isLoaded());
	GlyphCache cache{GlyphKind::MSDF};
	const Array<ShapedGlyph> clusters = font.getGlyphClusters(U"AB", false, Ligature::Yes);
	ASSERT_TRUE(cache.renderMissingGlyphs(font, clusters, true));

	EXPECT_EQ(cache.atlas().size(), (Point{768, 256}));
	EXPECT_EQ(cache.atlas()[0][0], (Color{0, 0, 0, 0}));
	const GlyphCacheEntry* const missing = cache.find(0);
	const GlyphCacheEntry* const a = cache.find(clusters[0].glyphIndex);
	const GlyphCacheEntry* const b = cache.find(clusters[1].glyphIndex);
	ASSERT_TRUE(missing && a && b);
	EXPECT_EQ(missing->x, 1);
	EXPECT_EQ(missing->y, 1);
	EXPECT_EQ(a->x, missing->x + missing->w + 2);
	EXPECT_EQ(b->x, a->x + a->w + 2);
	EXPECT_EQ(a->y, 1);
	// Each entry keeps the margin it was rendered with.
	EXPECT_EQ(a->metrics.buffer, 2);
	EXPECT_EQ(a->w, a->metrics.width + 4);
	cache.setBufferThickness(5);
	EXPECT_EQ(cache.getGlyphBufferThickness(clusters[0].glyphIndex), 2);
	EXPECT_EQ(cache.getGlyphBufferThickness(12345), 0);

	// The bitmap cache starts on white without alpha and carries no margins.
	GlyphCache bitmap{GlyphKind::Bitmap};
	ASSERT_TRUE(bitmap.renderMissingGlyphs(font, clusters, true));
	EXPECT_EQ(bitmap.atlas()[0][0], (Color{255, 255, 255, 0}));
	bitmap.setBufferThickness(5);
	EXPECT_EQ(bitmap.getBufferThickness(), 0);
}

TEST_F(GlyphCacheAtlas, TheAtlasGrowsBy256RowsAndStopsAt4096)
{
	FontData& font = open(FontMethod::Bitmap, 120);
	GlyphCache cache{GlyphKind::Bitmap};
	String kanji;
	for (char32 ch = U'\u4E00'; ch < U'\u4E00' + 2000; ++ch)
	{
		kanji.push_back(ch);
	}
	size_t height = 0;
	bool grew = false;
	bool full = false;
	for (size_t i = 0; (i < kanji.size()) && !full; ++i)
	{
		const Array<ShapedGlyph> one = font.getGlyphClusters(StringView{kanji}.substr(i, 1), false, Ligature::Yes);
		test::LogCapture log;
		if (!cache.renderMissingGlyphs(font, one, true))
		{
			full = true;
			// One warning for the font, not one per text.
			EXPECT_EQ(log.lines().size(), 1u);
			EXPECT_FALSE(cache.renderMissingGlyphs(font, one, true));
			EXPECT_EQ(log.lines().size(), 1u);
			break;
		}
		const size_t now = cache.atlas().height();
		EXPECT_EQ(now % 256, 0u);
		EXPECT_LE(now, 4096u);
		grew = grew || ((height != 0) && (now > height));
		height = now;
		EXPECT_EQ(cache.atlas().width(), 2048u);
	}
	EXPECT_TRUE(grew);
	EXPECT_TRUE(full);
	EXPECT_EQ(cache.atlas().height(), 4096u);
}

TEST_F(GlyphCacheArea, TheTruncationExampleWithTheFontsOwnAdvances)
{
	FontData& font = open(FontMethod::MSDF, 30);
	GlyphCache cache{GlyphKind::MSDF};
	const StringView text = U"ABCDEF";
	const Array<ShapedGlyph> clusters = font.getGlyphClusters(text, false, Ligature::Yes);
	const Array<double> w = cache.getXAdvances(font, text, clusters, 30);
	ASSERT_EQ(w.size(), 6u);
	const FaceMetrics& m = font.getProperty();
	const double lineHeight = m.ascender + m.descender;
	const double period = cache.getXAdvances(font, U".", font.getGlyphClusters(U".", false, Ligature::Yes), 30)[0];
	const TextStyle style = TextStyle::Default();
	const double abcd = w[0] + w[1] + w[2] + w[3];

	// Everything fits on one line exactly at the right edge.
	double all = 0;
	for (const double a : w)
	{
		all += a;
	}
	EXPECT_TRUE(cache.draw(font, text, clusters, RectF{0, 0, all, lineHeight}, 30, style, Palette::White, 1.0));
	// A fraction less and the last letter opens a second line the area does not have.
	EXPECT_FALSE(cache.draw(font, text, clusters, RectF{0, 0, all - 0.01, lineHeight}, 30, style, Palette::White, 1.0));
	// Two lines hold it when the first breaks after D.
	EXPECT_TRUE(cache.draw(font, text, clusters, RectF{0, 0, abcd + 0.5, 2 * lineHeight}, 30, style, Palette::White, 1.0));
	// Narrower than the ellipsis, or lower than a line: nothing is drawn and the text does not fit.
	EXPECT_FALSE(cache.draw(font, text, clusters, RectF{0, 0, 3 * period - 0.01, lineHeight}, 30, style, Palette::White,
	                        1.0));
	EXPECT_FALSE(cache.draw(font, text, clusters, RectF{0, 0, 1000, lineHeight - 1}, 30, style, Palette::White, 1.0));
	// A text ending in a line feed that opens one line more than the area holds.
	const StringView withFeed = U"AB\n";
	EXPECT_FALSE(cache.draw(font, withFeed, font.getGlyphClusters(withFeed, false, Ligature::Yes),
	                        RectF{0, 0, 1000, lineHeight}, 30, style, Palette::White, 1.0));
}

TEST_F(GlyphCacheArea, TheNullFontCannotTruncateAndSaysSo)
{
	FontData nullFont;
	GlyphCache cache{GlyphKind::Bitmap};
	EXPECT_FALSE(cache.draw(nullFont, U"abc", {}, RectF{0, 0, 100, 100}, 20, TextStyle::Default(), Palette::White, 1.0));
	EXPECT_EQ(cache.region(nullFont, U"", {}, false, Vec2{3, 4}, 20, 1.0), (RectF{3, 4, 0, 0}));
}

TEST(GlyphCache, TabStopsAndControlCharacters)
{
	FaceMetrics m;
	m.spaceWidth = 10;
	m.indentSize = 8;
	m.ascender = 15;
	m.descender = 5;
	Vec2 pen{3, 0};
	int32 lines = 1;
	ASSERT_TRUE(GlyphLayout::ProcessControlCharacter(U'\t', pen, lines, Vec2{0, 0}, 1.0, 1.0, m));
	EXPECT_DOUBLE_EQ(pen.x, 80.0);
	GlyphLayout::ProcessControlCharacter(U'\t', pen, lines, Vec2{0, 0}, 1.0, 1.0, m);
	EXPECT_DOUBLE_EQ(pen.x, 160.0);
	EXPECT_DOUBLE_EQ(GlyphLayout::ProcessTab(10, 1.0, 0.0, 3.0, 8), 77.0);

	GlyphLayout::ProcessControlCharacter(U'\n', pen, lines, Vec2{0, 0}, 2.0, 1.5, m);
	EXPECT_EQ(pen, (Vec2{0, 60}));
	EXPECT_EQ(lines, 2);

	for (const char32 ch : {U'\r', U'\x1B', U'\x7F', U'\x85'})
	{
		const Vec2 before = pen;
		EXPECT_TRUE(GlyphLayout::ProcessControlCharacter(ch, pen, lines, Vec2{0, 0}, 1.0, 1.0, m));
		EXPECT_EQ(pen, before);
	}
	EXPECT_FALSE(GlyphLayout::ProcessControlCharacter(U'\xA0', pen, lines, Vec2{0, 0}, 1.0, 1.0, m));

	// A tab of zero width leaves the pen where it is instead of dividing by zero.
	m.indentSize = 0;
	pen = Vec2{5, 0};
	GlyphLayout::ProcessControlCharacter(U'\t', pen, lines, Vec2{0, 0}, 1.0, 1.0, m);
	EXPECT_EQ(pen.x, 5.0);
	EXPECT_EQ(GlyphLayout::ProcessTab(10, 1.0, 0.0, 5.0, 0), 0.0);
}

TEST(GlyphCache, RegionsOfLinesAndSizes)
{
	const Font font{FontMethod::MSDF, 30, Typeface::Regular};
	const double a = Advance(font, U'A');
	const double b = Advance(font, U'B');
	const double h = font.height();

	EXPECT_EQ(font(U"").region(Vec2{10, 20}), (RectF{10, 20, 0, h}));
	EXPECT_EQ(font(U"").regionBase(Vec2{10, 20}), (RectF{10, 20.0 - font.ascender(), 0, h}));
	EXPECT_EQ(font(U"AB").region(Vec2{10, 20}), (RectF{10, 20, a + b, h}));
	EXPECT_EQ(font(U"A\nBB").region(Vec2{0, 0}), (RectF{0, 0, 2 * b, 2 * h}));
	// Twice the pixel size doubles every advance and the line height.
	const RectF doubled = font(U"AB").region(60.0, Vec2{0, 0});
	EXPECT_DOUBLE_EQ(doubled.w, 2 * (a + b));
	EXPECT_DOUBLE_EQ(doubled.h, 2 * h);

	const Array<double> advances = font(U"a\nb\tc").getXAdvances();
	ASSERT_EQ(advances.size(), 4u);
	EXPECT_DOUBLE_EQ(advances[1], Advance(font, U'b'));
	// The tab is measured from the start of its own line.
	EXPECT_DOUBLE_EQ(advances[2], 8 * font.spaceWidth() - advances[1]);
}


namespace
{
	// FNV-1a over the atlas's bytes.
	uint64 AtlasHash(const Image& atlas)
	{
		uint64 hash = 14695981039346656037ull;
		const auto* bytes = reinterpret_cast<const uint8*>(atlas.data());
		for (size_t i = 0; i < atlas.size_bytes(); ++i)
		{
			hash = (hash ^ bytes[i]) * 1099511628211ull;
		}
		return hash;
	}

	const String FortyIdeographs = U"一石二鳥本末転倒起承転結温故知新四字熟語晴耕雨読花鳥風月以心伝心天下無双明鏡止水";
}

TEST_F(GlyphCacheAtlas, FortyNewDistanceFieldGlyphsAtOnceFillTheAtlasAsOneAtATime)
{
	// A text's new glyphs are made side by side; the atlas holds the same texels at the same places as when
	// each glyph is made on its own (and the one-glyph batch is made on the drawing thread alone).
	const std::pair<FontMethod, GlyphKind> cases[] = {
	    {FontMethod::MSDF, GlyphKind::MSDF},
	    {FontMethod::SDF, GlyphKind::SDF},
	};
	for (const auto& [method, kind] : cases)
	{
		FontData& font = open(method, 48);
		const Array<ShapedGlyph> clusters = font.getGlyphClusters(FortyIdeographs, false, Ligature::Yes);
		GlyphCache together{kind};
		ASSERT_TRUE(together.renderMissingGlyphs(font, clusters, true));
		GlyphCache oneByOne{kind};
		for (const ShapedGlyph& cluster : clusters)
		{
			ASSERT_TRUE(oneByOne.renderMissingGlyphs(font, Array<ShapedGlyph>{cluster}, true));
		}
		for (const ShapedGlyph& cluster : clusters)
		{
			const GlyphCacheEntry* const a = together.find(cluster.glyphIndex);
			const GlyphCacheEntry* const b = oneByOne.find(cluster.glyphIndex);
			ASSERT_TRUE(a && b);
			EXPECT_GT(a->w * a->h, 0);
			EXPECT_EQ(std::tie(a->x, a->y, a->w, a->h), std::tie(b->x, b->y, b->w, b->h));
		}
		EXPECT_EQ(together.atlas().size(), oneByOne.atlas().size());
		EXPECT_EQ(AtlasHash(together.atlas()), AtlasHash(oneByOne.atlas())) << static_cast<int>(kind);
		// Every glyph has ink: an MSDF texel inside the outline has its median above one half.
		for (const ShapedGlyph& cluster : clusters)
		{
			const GlyphCacheEntry& e = *together.find(cluster.glyphIndex);
			int32 inside = 0;
			for (int32 y = e.y; y < e.y + e.h; ++y)
			{
				for (int32 x = e.x; x < e.x + e.w; ++x)
				{
					const Color c = together.atlas()[y][x];
					const int32 median = std::max(std::min(c.r, c.g), std::min(std::max(c.r, c.g), c.b));
					inside += (kind == GlyphKind::MSDF) ? (median > 128) : (c.a > 128);
				}
			}
			EXPECT_GT(inside, 20) << cluster.glyphIndex;
		}
	}
}

TEST_F(GlyphCacheAtlas, DistanceFieldTexelsOfTheFortyIdeographsStayTheSame)
{
	// The atlases' bytes as the field generator has always made them: a faster field must be the same field.
	struct Case
	{
		FontMethod method;
		GlyphKind kind;
		int32 size;
		uint64 hash;
	};
	const Case cases[] = {
	    {FontMethod::MSDF, GlyphKind::MSDF, 48, 12251855046673605994ull},
	    {FontMethod::MSDF, GlyphKind::MSDF, 17, 14507223853373769279ull},
	    {FontMethod::MSDF, GlyphKind::MSDF, 96, 6290356460146357349ull},
	    {FontMethod::SDF, GlyphKind::SDF, 48, 10150545405925292690ull},
	};
	for (const Case& c : cases)
	{
		FontData& font = open(c.method, c.size);
		const Array<ShapedGlyph> clusters =
		    font.getGlyphClusters(FortyIdeographs + U"Aag@&%Wjy", false, Ligature::Yes);
		GlyphCache cache{c.kind};
		ASSERT_TRUE(cache.renderMissingGlyphs(font, clusters, true));
		EXPECT_EQ(AtlasHash(cache.atlas()), c.hash) << static_cast<int>(c.kind) << " " << c.size;
	}
}
