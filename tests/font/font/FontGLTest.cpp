// The font component on the OpenGL renderer: the ten font pixel shaders compile, and atlases reach the GPU.
#include <gtest/gtest.h>
#include <set>
#include <vector>
#include "EngineTest.hpp"
#include "core/engine/EngineCore.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "zlv/DrawableText.hpp"
#include "zlv/Scene.hpp"
#include "zlv/Font.hpp"
#include "zlv/Shader.hpp"

using namespace zlv;

// Every id goes into one set, so two combinations that shared a shader would collapse into one
// entry and the count would fall short. Colour glyphs and bitmaps add one id each, the two
// distance-field methods times four styles add eight: 1 + 1 + 2 * 4 = 10.
TEST(FontGL, EveryMethodStyleAndColourHasItsOwnCompiledShader)
{
	using T = TextStyle::Type;
	std::set<uint64> ids;
	ids.insert(Font::GetPixelShader(FontMethod::Bitmap, T::Default, false).id().value());
	ids.insert(Font::GetPixelShader(FontMethod::MSDF, T::Default, true).id().value());
	for (const FontMethod method : {FontMethod::SDF, FontMethod::MSDF})
	{
		for (const T type : {T::Default, T::Outline, T::Shadow, T::OutlineShadow})
		{
			const PixelShader& shader = Font::GetPixelShader(method, type, false);
			EXPECT_FALSE(shader.isEmpty());
			ids.insert(shader.id().value());
		}
	}
	EXPECT_EQ(ids.size(), 10u);
	EXPECT_EQ(ids.count(0), 0u);
}

TEST(FontGL, TheAtlasTextureFollowsTheAtlasAsItGrows)
{
	const Font font{FontMethod::MSDF, 45, Typeface::Regular};
	ASSERT_TRUE(font.preload(U"本末○倒"));
	// The size is checked before the second preload, because growth replaces the texture;
	// afterwards getTexture() is asked again instead of reusing this reference.
	const Texture& first = font.getTexture();
	EXPECT_EQ(first.size(), (Point{1024, 256}));

	// Enough glyphs to need more rows: the texture is made anew at the atlas's new height.
	String many;
	for (char32 ch = U'\u4E00'; ch < U'\u4E00' + 400; ++ch)
	{
		many.push_back(ch);
	}
	ASSERT_TRUE(font.preload(many));
	const Point grown = font.getTexture().size();
	EXPECT_EQ(grown.x, 1024);
	EXPECT_GT(grown.y, 256);
	// Only the height grows, in whole steps of 256 rows.
	EXPECT_EQ(grown.y % 256, 0);

	const Glyph glyph = font.getGlyph(U"本");
	EXPECT_FALSE(glyph.textureRegion.texture.isEmpty());
	// The region includes the distance-field margin on both sides: a glyph 40 wide with a buffer
	// of 2 takes 44 texels.
	EXPECT_EQ(glyph.textureRegion.size.x, static_cast<float>(glyph.width + 2 * glyph.buffer));
	EXPECT_GT(glyph.textureRegion.uvRect.right, glyph.textureRegion.uvRect.left);
}

namespace
{
	class FontGLDraw : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Light grey is about 230 per channel, well above the limit of 128 in Dark(), so the
			// background never counts as ink.
			Scene::SetBackground(ColorF{0.9, 0.9, 0.9, 1});
			Renderer().clear();
		}

		void TearDown() override
		{
			Renderer().flush();
			Scene::SetBackground(Scene::DefaultBackgroundColor);
		}

		[[nodiscard]] static CRenderer_GL4& Renderer() { return *static_cast<CRenderer_GL4*>(ZELVO_ENGINE(Renderer)); }

		[[nodiscard]] static Image Frame()
		{
			// Draws still queued have to be flushed first, or the capture would lack them.
			Renderer().flush();
			EXPECT_TRUE(Renderer().captureScreenshot());
			return Renderer().getScreenCapture();
		}

		[[nodiscard]] static bool Dark(const Color c) { return (c.r < 128) && (c.g < 128) && (c.b < 128); }

		// Dark pixels inside the region (grown by one pixel for antialiasing) and none outside it.
		static void ExpectInkInsideOnly(const Image& frame, const std::vector<RectF>& regions, const int32 minInk)
		{
			int32 inside = 0, outside = 0;
			for (int32 y = 0; y < static_cast<int32>(frame.height()); ++y)
			{
				for (int32 x = 0; x < static_cast<int32>(frame.width()); ++x)
				{
					if (!Dark(frame[y][x]))
					{
						continue;
					}
					// A flag rather than a count, so a pixel covered by two regions is counted
					// once.
					bool in = false;
					for (const RectF& region : regions)
					{
						in = in || ((region.x - 1 <= x) && (x < region.x + region.w + 1) && (region.y - 1 <= y) &&
						            (y < region.y + region.h + 1));
					}
					(in ? inside : outside) += 1;
				}
			}
			// A blank frame would pass the outside check alone; the minimum proves that text was
			// drawn.
			EXPECT_GE(inside, minInk);
			EXPECT_EQ(outside, 0);
		}
	};
}

TEST_F(FontGLDraw, TheIdiomInMSDFAndInTheBitmapTitleFontStaysInItsRegion)
{
	const Font msdf{FontMethod::MSDF, 45, Typeface::Regular};
	const RectF r1 = msdf(U"本末○倒").drawAt(Vec2{400, 200}, ColorF{0, 0, 0});
	const Font bitmap{60, Typeface::Regular};
	const RectF r2 = bitmap(U"本末○倒").drawAt(Vec2{400, 400}, ColorF{0.1, 0.1, 0.1});
	const Image frame = Frame();
	// Drawing and measuring must give exactly the same rectangle.
	EXPECT_EQ(r1, msdf(U"本末○倒").regionAt(400, 200));
	// Both regions go into one call, since ink of either text would count as outside the other's
	// region.
	ExpectInkInsideOnly(frame, {r1, r2}, 800);

	// The circle is there: its quarter of the MSDF text has ink on its ring but not at its centre.
	const double quarter = r1.w / 4;
	int32 ring = 0;
	for (int32 x = static_cast<int32>(r1.x + 2 * quarter); x < static_cast<int32>(r1.x + 3 * quarter); ++x)
	{
		// The circle is the third of four equally wide characters, so it spans quarters 2 to 3. A
		// row at mid-height crosses its ring on the left and the right, hence at least two dark
		// pixels.
		ring += Dark(frame[static_cast<int32>(r1.y + r1.h / 2)][x]);
	}
	EXPECT_GE(ring, 2);
	// The middle of the third character, 0.36 * 45 = 16.2 pixels above the baseline, which lies
	// one ascender below the region's top.
	const Point centre{static_cast<int32>(r1.x + 2.5 * quarter), static_cast<int32>(r1.y + msdf.ascender() - 0.36 * 45)};
	EXPECT_FALSE(Dark(frame[centre]));
}

TEST_F(FontGLDraw, OutlineAndShadowAddTheirColourAroundTheGlyphs)
{
	const Font font{FontMethod::MSDF, 60, Typeface::Regular};
	const RectF plain = font(U"H").draw(Vec2{100, 100}, ColorF{1, 1, 1});
	font(U"H").draw(TextStyle::Outline(0.3, ColorF{1, 0, 0}), Vec2{300, 100}, ColorF{1, 1, 1});
	font(U"H").draw(TextStyle::Shadow(Vec2{3, 3}, ColorF{0, 0, 1, 1}), Vec2{500, 100}, ColorF{1, 1, 1});
	const Image frame = Frame();

	int32 red = 0, blue = 0, redInPlain = 0;
	for (int32 y = static_cast<int32>(plain.y); y < static_cast<int32>(plain.y + plain.h); ++y)
	{
		for (int32 x = 0; x < static_cast<int32>(plain.w); ++x)
		{
			// The three letters share a y and start 200 pixels apart, so one offset reads the same
			// spot of each.
			const Color p = frame[y][100 + x];
			const Color o = frame[y][300 + x];
			const Color s = frame[y][500 + x];
			// The plain letter is the control: white fill and grey background both fail the green
			// limit, so red can only come from the outline style.
			redInPlain += (p.r > 150) && (p.g < 100);
			red += (o.r > 150) && (o.g < 100) && (o.b < 100);
			blue += (s.b > 150) && (s.r < 100) && (s.g < 100);
		}
	}
	EXPECT_EQ(redInPlain, 0);
	EXPECT_GT(red, 50);
	EXPECT_GT(blue, 50);
}
