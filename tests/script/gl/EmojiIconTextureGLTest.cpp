// Textures of emoji and icons from scripts on the OpenGL renderer, on the system's emoji and icon faces: their sizes
// and descriptions against the engine's images, empty textures for what the faces lack or sizes out of range, and a
// drawn emoji and icon read back from the frame.
#include <gtest/gtest.h>
#include <string>
#include <fmt/format.h>
#include "ScriptFrameGL.hpp"
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "SystemEmojiFaces.hpp"
#include "core/engine/EngineCore.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "zlv/Emoji.hpp"
#include "zlv/Icon.hpp"
#include "zlv/Image.hpp"
#include "zlv/Scene.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::EmojiIconTextureGLTests
{
	namespace
	{
		using ScriptTestText::Text;

		class EmojiIconTextureGL : public ScriptFrameGL
		{
		protected:
			SystemEmojiFaces m_faces;
		};

		// The colour channels only: the captured frame's alpha is not the drawing's.
		std::string Rgb(const Color c)
		{
			return fmt::format("{} {} {}", c.r, c.g, c.b);
		}

		std::string PointText(const Point p)
		{
			return fmt::format("Point({}, {})", p.x, p.y);
		}
	}

	TEST_F(EmojiIconTextureGL, TexturesHaveTheImagesSizesAndDescriptions)
	{
		const Point emoji = Image{Emoji{U"😀"}}.size();
		const Point icon = Image{Icon{0xF000}, 40}.size();
		ASSERT_EQ(emoji, Emoji::ImageSize);
		ASSERT_GT(icon.x, 0);
		struct Case
		{
			std::string body;
			const char* expected;
		};
		const Case cases[] = {
		    // Mipped unless told otherwise.
		    {"Texture t(Emoji(\"😀\")); return !t.isEmpty() && t.isMipped() && t.size() == " + PointText(emoji) + ";",
		     "true"},
		    {"Texture t(_emoji(\"👍🏽\"), TextureDesc::Unmipped); return !t.isEmpty() && !t.isMipped();", "true"},
		    {"int32 pad = 1; Emoji e(\"😀\"); Texture t(e); return t.size() == Emoji::ImageSize;", "true"},
		    {"Texture t(Icon(0xF000), 40); return t.isMipped() && t.size() == " + PointText(icon) + ";", "true"},
		    {"Texture t(_icon(0xF09B), 24, TextureDesc::Unmipped); return !t.isEmpty() && !t.isMipped();", "true"},
		    // What the faces lack, and bad sizes and texts, give the null texture.
		    {"Texture t(Emoji(\"\")); return t.isEmpty();", "true"},
		    {"Texture t(Emoji(\"😀😀\")); return t.isEmpty();", "true"},
		    {"Texture t(Icon(0xFFFF), 40); return t.isEmpty();", "true"},
		    {"Texture t(Icon(0x10000), 40); return t.isEmpty();", "true"},
		    {"Texture t(Icon(0xF000), 0); return t.isEmpty();", "true"},
		    {"Texture t(Icon(0xF000), -5); return t.isEmpty();", "true"},
		    {"Texture t(Icon(0xF000), 16385); return t.isEmpty();", "true"},
		    {"Texture t(Icon(0xF000), 2147483647); return t.isEmpty();", "true"},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(RunBody(U"bool", Text(c.body)), Text(c.expected)) << c.body;
		}
		// Neither converts implicitly.
		EXPECT_TRUE(RunBody(U"void", U"Texture t = Emoji(\"😀\");").starts_with(U"compile error"));
	}

	TEST_F(EmojiIconTextureGL, DrawnEmojiAndIconsShowTheirPixels)
	{
		ASSERT_EQ(RunBody(U"void", U"Texture(Emoji(\"😀\"), TextureDesc::Unmipped).draw(100, 100); "
		                           U"Texture(Icon(0xF000), 64, TextureDesc::Unmipped).draw(400, 100); "
		                           U"Texture(Emoji::CreateSilhouetteImage(\"😀\")).draw(600, 100, ColorF(0, 0, 1, 1));"),
		          U"");
		const Image frame = Frame();
		const Image emoji = Emoji::CreateImage(U"😀");
		const Image icon = Icon::CreateImage(0xF000, 64);
		int32 checkedEmoji = 0;
		int32 checkedIcon = 0;
		int32 checkedSilhouette = 0;
		// Opaque pixels show their own colour (over black), clear ones the background.
		for (int32 y = 0; y < emoji.height(); y += 7)
		{
			for (int32 x = 0; x < emoji.width(); x += 7)
			{
				const Color source = emoji[y][x];
				const Color shown = frame[100 + y][100 + x];
				const Color tinted = frame[100 + y][600 + x];
				if (source.a == 255)
				{
					EXPECT_NEAR(shown.r, source.r, 3) << x << ", " << y;
					EXPECT_NEAR(shown.g, source.g, 3) << x << ", " << y;
					EXPECT_NEAR(shown.b, source.b, 3) << x << ", " << y;
					// The silhouette is white tinted blue, whatever the emoji's colour.
					EXPECT_EQ(Rgb(tinted), "0 0 255") << x << ", " << y;
					++checkedEmoji;
					++checkedSilhouette;
				}
				else if (source.a == 0)
				{
					EXPECT_EQ(Rgb(shown), "0 0 0") << x << ", " << y;
					EXPECT_EQ(Rgb(tinted), "0 0 0") << x << ", " << y;
				}
			}
		}
		for (int32 y = 0; y < icon.height(); ++y)
		{
			for (int32 x = 0; x < icon.width(); ++x)
			{
				const Color source = icon[y][x];
				if ((source.a == 255) || (source.a == 0))
				{
					const uint8 level = (source.a == 255) ? uint8{255} : uint8{0};
					EXPECT_EQ(Rgb(frame[100 + y][400 + x]), Rgb(Color{level, level, level})) << x << ", " << y;
					checkedIcon += (source.a == 255);
				}
			}
		}
		EXPECT_GT(checkedEmoji, 50);
		EXPECT_GT(checkedSilhouette, 50);
		EXPECT_GT(checkedIcon, 100);
	}
}
