// The font component on the OpenGL renderer: the ten font pixel shaders compile, and atlases reach the GPU.
#include <gtest/gtest.h>
#include <set>
#include "EngineTest.hpp"
#include "zlv/Font.hpp"
#include "zlv/Shader.hpp"

using namespace zlv;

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
	EXPECT_EQ(grown.y % 256, 0);

	const Glyph glyph = font.getGlyph(U"本");
	EXPECT_FALSE(glyph.textureRegion.texture.isEmpty());
	EXPECT_EQ(glyph.textureRegion.size.x, static_cast<float>(glyph.width + 2 * glyph.buffer));
	EXPECT_GT(glyph.textureRegion.uvRect.right, glyph.textureRegion.uvRect.left);
}
