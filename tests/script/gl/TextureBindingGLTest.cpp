// Textures from scripts on the OpenGL renderer: handle identity, regions and textured shapes compared with the same
// engine calls in C++, and draws read back from the frame.
#include <gtest/gtest.h>
#include <cstring>
#include <new>
#include <string>
#include <fmt/format.h>
#include "ScriptFrameGL.hpp"
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "core/engine/EngineCore.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "zlv/Image.hpp"
#include "zlv/Scene.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/Texture.hpp"
#include "zlv/TextureRegion.hpp"
#include "zlv/TexturedQuad.hpp"
#include "zlv/TexturedRoundRect.hpp"

namespace zlv::test::TextureBindingGLTests
{
	namespace
	{
		using ScriptTestText::Text;

		// Scripts are assembled as std::string while paths and script results are String, so both
		// cross here before they are joined or compared.
		std::string Utf8(const String& text)
		{
			return TextCodec::ToUTF8(text);
		}

		// A value read out of the script's slot through an aligned copy of its bytes; never destroyed here.
		template <class T>
		const T& Aligned(const void* object, void* storage)
		{
			// The slot may not be aligned for T, so its bytes are copied into storage, which the
			// caller must supply with the size and alignment of T. No constructor runs on the
			// copy, so no destructor may either: the object in the slot still owns its texture
			// handle. The reference returned lives only as long as storage.
			std::memcpy(storage, object, sizeof(T));
			return *std::launder(reinterpret_cast<const T*>(storage));
		}

		// The texture id comes last, so two regions print alike only when their handles match too.
		// fmt's {} writes the shortest digits that read back as the same value, so equal text
		// means equal numbers and not just close ones.
		std::string RegionText(const TextureRegion& r)
		{
			return fmt::format("{} {} {} {} {} {} {}", r.uvRect.left, r.uvRect.top, r.uvRect.right, r.uvRect.bottom,
			                   r.size.x, r.size.y, r.texture.id().value());
		}

		// Corners, uv rectangle, centre and texture id, parted by bars so that a mismatch shows
		// which part differs. The centre is printed because it is a value of its own that drawAt
		// works from.
		std::string QuadText(const TexturedQuad& q)
		{
			return fmt::format("{} {} {} {} {} {} {} {} | {} {} {} {} | {} {} | {}", q.quad.p0.x, q.quad.p0.y, q.quad.p1.x,
			                   q.quad.p1.y, q.quad.p2.x, q.quad.p2.y, q.quad.p3.x, q.quad.p3.y, q.uvRect.left,
			                   q.uvRect.top, q.uvRect.right, q.uvRect.bottom, q.center.x, q.center.y,
			                   q.texture.id().value());
		}

		std::string RoundText(const TexturedRoundRect& r)
		{
			return fmt::format("{} {} {} {} {} | {} {} {} {} | {}", r.rect.x, r.rect.y, r.rect.w, r.rect.h, r.rect.r,
			                   r.uvRect.left, r.uvRect.top, r.uvRect.right, r.uvRect.bottom, r.texture.id().value());
		}

		// Wraps the body in a main() that returns the named type, runs it, and has the callback
		// turn the returned object into text. The type string must name the script type whose
		// layout is T, because the bytes are read as a T without a check.
		template <class T, class F>
		String RunValue(const std::string& type, const std::string& body, F format)
		{
			return RunScript(Text(type + " main() { " + body + " }"), Text(type), [format](const void* object) {
				alignas(T) unsigned char storage[sizeof(T)];
				// The formatter's text is complete before storage goes out of scope, so nothing
				// keeps a reference to the copied bytes.
				return Text(format(Aligned<T>(object, storage)));
			});
		}

		// The 2 x 2 fixture: red, green / blue, half-transparent white.
		Image Fixture()
		{
			// Pixels are indexed row first, so [0][1] is the top right texel. Four different
			// colours make a mirrored, flipped or swapped result visible. The alpha of 128 gives
			// white over black a value of 255 * 128 / 255 = 128 when it is read back.
			Image image(2, 2);
			image[0][0] = Color{255, 0, 0, 255};
			image[0][1] = Color{0, 255, 0, 255};
			image[1][0] = Color{0, 0, 255, 255};
			image[1][1] = Color{255, 255, 255, 128};
			return image;
		}

		// Writes the fixture image to a file before each test, so that scripts and C++ load their
		// textures from the same path.
		class ScriptTextureGL : public ScriptFrameGL
		{
		protected:
			void SetUp() override
			{
				m_path = m_files.path("fixture.png");
				// A failed save leaves SetUp here, before the base class has been set up.
				// GoogleTest then skips the test body but still calls TearDown.
				ASSERT_TRUE(Fixture().save(m_path));
				ScriptFrameGL::SetUp();
			}

			// "Texture t(<fixture>); " for a script body.
			[[nodiscard]] std::string Load() const { return fmt::format("Texture t(\"{}\"); ", Utf8(m_path)); }

			// Names files for the tests and writes their contents. path() must only name a file,
			// not create it, because the missing file test depends on that.
			ScriptFiles m_files;
			// Set in SetUp; scripts get it through Load(), and C++ passes it straight to Texture.
			String m_path;
		};
	}

	// Each row runs after Load(), so t is already the 2 x 2 fixture. Copies compare equal, and
	// releasing one handle empties that handle alone: after t.release() the copy u still reports a
	// width of 2.
	TEST_F(ScriptTextureGL, HandlesShareIdsAndReleaseOneCopy)
	{
		struct Case
		{
			// PATH in a body stands for the quoted path of the fixture and is replaced before the
			// script runs.
			const char* body;
			const char* expected;
		};
		// A TextureDesc made from 99 must still load the file, without mipmaps. The row with a
		// colour and a path makes a texture of its own, so it has the fixture's width but is not
		// equal to t.
		const Case cases[] = {
		    {"return !t.isEmpty() && bool(t) && t.width() == 2 && t.height() == 2 && t.size() == Point(2, 2);", "true"},
		    {"Texture u(t); Texture v; v = t; return u == t && v == t;", "true"},
		    {"Texture u(t); u.release(); return u.isEmpty() && !t.isEmpty() && !(u == t);", "true"},
		    {"Texture u(t); t.release(); return !u.isEmpty() && u.width() == 2;", "true"},
		    {"Texture u; u.swap(t); return t.isEmpty() && u.width() == 2;", "true"},
		    {"return t.isMipped() || t.srgbSampling() || t.isSDF() || t.hasDepth();", "false"},
		    {"Texture m(PATH, TextureDesc::Mipped); return m.isMipped() && !m.srgbSampling();", "true"},
		    {"Texture m(PATH, TextureDesc(99)); return !m.isEmpty() && !m.isMipped();", "true"},
		    {"Texture c(Color(255, 255, 255), PATH); return c.width() == 2 && !(c == t);", "true"},
		    {"Texture c(PATH, PATH); return c.width() == 2;", "true"},
		};
		const std::string quoted = "\"" + Utf8(m_path) + "\"";
		for (const Case& c : cases)
		{
			std::string body = Load() + c.body;
			// One occurrence is replaced per pass and the search starts over, so a body with PATH
			// twice takes two passes. The inserted path must not contain that word itself, or the
			// loop would find it again.
			for (size_t at; (at = body.find("PATH")) != std::string::npos;)
			{
				body.replace(at, 4, quoted);
			}
			EXPECT_EQ(RunBody(U"bool", Text(body)), Text(c.expected)) << c.body;
		}
		// Missing and corrupt files give the null texture, alone, as the colour of a colour and alpha pair or as the alpha
		// of a colour; an alpha file that cannot be read leaves the colour file's image as it is.
		const std::string corrupt = "\"" + Utf8(m_files.write("corrupt.png", std::string("\x89PNG\r\n\x1a\n not really a png"))) + "\"";
		const std::string missing = "\"" + Utf8(m_files.path("missing.png")) + "\"";
		for (const std::string& bad : {corrupt, missing})
		{
			// Four ways to construct from a bad file, run for both files, give eight scripts. In
			// the two pairs the bad file is the alpha source of a plain colour or the colour
			// source beside a good alpha file.
			for (const std::string& texture : {"Texture(" + bad + ")", "Texture(" + bad + ", TextureDesc::Mipped)",
			                                   "Texture(" + bad + ", " + quoted + ")", "Texture(Color(255, 255, 255), " + bad + ")"})
			{
				EXPECT_EQ(RunBody(U"bool", Text("Texture b = " + texture + "; return b.isEmpty() && !bool(b) && b == Texture();")),
				          U"true")
				    << texture;
			}
			// Here the bad file is only the alpha source of a good colour file, so the texture
			// keeps the fixture's 2 x 2 size.
			EXPECT_EQ(RunBody(U"bool", Text("Texture b(" + quoted + ", " + bad + "); return !b.isEmpty() && b.size() == Point(2, 2);")),
			          U"true")
			    << bad;
		}
		// Two loads of one file are two textures.
		EXPECT_EQ(RunBody(U"bool", Text(Load() + "Texture u(" + quoted + "); return !(u == t) && u.width() == t.width();")),
		          U"true");
	}

	// Every expected value is computed in C++ from a texture loaded here, while each script loads
	// the file again. Two loads have different ids, so the script's handle is exchanged for t
	// before the texts are compared.
	TEST_F(ScriptTextureGL, RegionsAndShapesEqualTheEngines)
	{
		const Texture t{m_path};
		ASSERT_FALSE(t.isEmpty());
		struct Case
		{
			const char* script;
			TextureRegion expected;
		};
		// Both columns must spell the same call. Pixel regions become uv by dividing by the
		// texture size: t(1, 0, 1, 2) on the 2 x 2 fixture starts at u = 1 / 2 = 0.5 and spans the
		// full height. The script also accepts a plain false where C++ takes AllowScaleUp::No.
		const Case regions[] = {
		    {"t(1, 0, 1, 2)", t(1, 0, 1, 2)},
		    {"t(Vec2(0, 1), 2, 1)", t(Vec2{0, 1}, 2, 1)},
		    {"t(0, 0, 1)", t(0, 0, 1)},
		    {"t(0, 1, Vec2(2, 1))", t(0, 1, Vec2{2, 1})},
		    {"t(Vec2(1, 1), Vec2(1, 1))", t(Vec2{1, 1}, Vec2{1, 1})},
		    {"t(RectF(0, 0, 2, 1))", t(RectF{0, 0, 2, 1})},
		    {"t.uv(0.25, 0.5, 0.5, 0.5)", t.uv(0.25, 0.5, 0.5, 0.5)},
		    {"t.mirrored()", t.mirrored()},
		    {"t.flipped(true)", t.flipped(true)},
		    {"t.flipped(false)", t.flipped(false)},
		    {"t.scaled(3)", t.scaled(3)},
		    {"t.scaled(2, 5)", t.scaled(2, 5)},
		    {"t.resized(10, 4)", t.resized(10, 4)},
		    {"t.resized(Vec2(7, 3))", t.resized(Vec2{7, 3})},
		    {"t.repeated(2, 3)", t.repeated(2, 3)},
		    {"t.mapped(5, 7)", t.mapped(5, 7)},
		    {"t.fitted(10, 5)", t.fitted(10, 5)},
		    {"t.fitted(Vec2(1, 1), false)", t.fitted(Vec2{1, 1}, AllowScaleUp::No)},
		    {"t.fitted(100, 50, AllowScaleUp::No)", t.fitted(100, 50, AllowScaleUp::No)},
		    {"t(1, 0, 1, 2).mirrored().scaled(3)", t(1, 0, 1, 2).mirrored().scaled(3)},
		    {"t(1, 0, 1, 2).stretched(2, 3)", t(1, 0, 1, 2).stretched(2, 3)},
		    {"t(1, 0, 1, 2).fitted(Vec2(10, 10))", t(1, 0, 1, 2).fitted(Vec2{10, 10})},
		    {"t(1, 0, 1, 2).flipped().resized(8)", t(1, 0, 1, 2).flipped().resized(8)},
		    {"TextureRegion(t)", TextureRegion{t}},
		};
		for (const Case& c : regions)
		{
			// The script's texture is the same one: its id is written in place of the script's own below.
			const String result = RunValue<TextureRegion>(
			    "TextureRegion", Load() + "return " + c.script + ";", [&](const TextureRegion& r) {
				    // A real copy, with its own handle, so that the texture can be assigned
				    // without touching the bytes that belong to the script.
				    TextureRegion shown = r;
				    // An empty handle is kept as it is: replacing it as well would hide a script
				    // region that lost its texture.
				    shown.texture = r.texture.isEmpty() ? r.texture : t;
				    return RegionText(shown);
			    });
			EXPECT_EQ(Utf8(result), RegionText(c.expected)) << c.script;
		}

		const std::pair<const char*, TexturedQuad> quads[] = {
		    {"t.rotated(1)", t.rotated(1)},
		    {"t.rotatedAt(5, 6, 0.5)", t.rotatedAt(5, 6, 0.5)},
		    {"t(1, 0, 1, 2).rotatedAt(Vec2(1, 2), -2)", t(1, 0, 1, 2).rotatedAt(Vec2{1, 2}, -2)},
		};
		for (const auto& [script, expected] : quads)
		{
			const String result =
			    RunValue<TexturedQuad>("TexturedQuad", Load() + "return " + script + ";", [&](const TexturedQuad& q) {
				    TexturedQuad shown = q;
				    shown.texture = t;
				    // The texture was overwritten with t without a condition, so the suffix is
				    // what makes a null script handle fail the comparison.
				    return QuadText(shown) + (q.texture.isEmpty() ? " (null)" : "");
			    });
			EXPECT_EQ(Utf8(result), QuadText(expected)) << script;
		}

		const std::pair<const char*, TexturedRoundRect> rounds[] = {
		    {"t.rounded(0.5)", t.rounded(0.5)},
		    {"t.rounded(1, 2, 3, 4, 1)", t.rounded(1, 2, 3, 4, 1)},
		    {"t(1, 0, 1, 2).rounded(0.25)", t(1, 0, 1, 2).rounded(0.25)},
		};
		for (const auto& [script, expected] : rounds)
		{
			const String result = RunValue<TexturedRoundRect>(
			    "TexturedRoundRect", Load() + "return " + script + ";", [&](const TexturedRoundRect& r) {
				    // Same exchange as for the quads: copy, put t in, and mark a null handle with
				    // a suffix.
				    TexturedRoundRect shown = r;
				    shown.texture = t;
				    return RoundText(shown) + (r.texture.isEmpty() ? " (null)" : "");
			    });
			EXPECT_EQ(Utf8(result), RoundText(expected)) << script;
		}

		// Draws return the rectangles they cover; positioned quad draws move by the offset and onto the centre.
		EXPECT_EQ(RunBody(U"bool", Text(Load() + "return t.draw(3, 4) == RectF(3, 4, 2, 2) && t.drawAt(10, 10) == "
		                                         "RectF(9, 9, 2, 2) && t.scaled(2).draw() == RectF(0, 0, 4, 4);")),
		          U"true");
		// drawAt moves the quad's centre to the given point, so its own centre means a move of
		// zero and the result must equal q.quad. draw(1, 2) shifts all four corners by the offset
		// instead.
		EXPECT_EQ(RunBody(U"bool", Text(Load() + "TexturedQuad q = t.rotated(0); Quad a = q.drawAt(q.center.x, "
		                                         "q.center.y); return a == q.quad && q.draw(1, 2) == q.quad.movedBy(1, 2);")),
		          U"true");
	}

	TEST_F(ScriptTextureGL, DrawsShowEachTexelInPlace)
	{
		// Scaled twenty times at (100, 100): each texel covers a 20 x 20 square.
		ASSERT_EQ(RunBody(U"void", Text(Load() + "t.scaled(20).draw(100, 100); "
		                                         "t(1, 0, 1, 1).resized(20).draw(300, 100); "
		                                         "t.rotated(0).draw(Vec2(400, 300));"
		                                         "TexturedCircle(t, 0, 0, 0.5f, 0.5f, Circle(500, 110, 10)).draw();"
		                                         "t.resized(40).rounded(4).draw(200, 300, ColorF(1, 1, 1, 1));")),
		          U"");
		// The frame is indexed row first, so frame[110][130] is x 130, y 110. With the texture at
		// (100, 100) and 20 pixels per texel that is column 30 / 20 = 1, row 10 / 20 = 0: the
		// green texel. The samples lie in the middle of a texel, away from any blending at its
		// edges.
		const Image frame = Frame();
		ExpectNear(frame[110][110], Color{255, 0, 0}, "red texel");
		ExpectNear(frame[110][130], Color{0, 255, 0}, "green texel");
		ExpectNear(frame[130][110], Color{0, 0, 255}, "blue texel");
		// Half-transparent white over black.
		ExpectNear(frame[130][130], Color{128, 128, 128}, "white texel");
		ExpectNear(frame[95][110], Color{0, 0, 0}, "above the texture");
		ExpectNear(frame[110][310], Color{0, 255, 0}, "the region of the green texel");
		// The uv rectangle from 0 to 0.5 covers just the red texel, and the sample is the circle's
		// centre.
		ExpectNear(frame[110][500], Color{255, 0, 0}, "the circle of the red texel");
		// The rectangle starts at (200, 300) with a corner radius of 4, so a sample 5 pixels in
		// from both edges is already past the rounding.
		ExpectNear(frame[305][205], Color{255, 0, 0}, "the rounded rectangle's red quarter");
		ExpectNear(frame[335][235], Color{128, 128, 128}, "the rounded rectangle's white quarter");
	}
}

namespace zlv::test::TextureBindingGLTests
{
	// Runs without a fixture file: the textures come from images or sizes made inside the scripts.
	TEST_F(ScriptTextureGL, TexturesFromImagesAndDynamicFills)
	{
		struct Case
		{
			const char* body;
			const char* expected;
		};
		// An empty DynamicTexture takes its size from the first image, but a colour alone gives no
		// size, so that fill returns false. Once it has a size, an image must match it exactly: 16
		// x 15 into 16 x 16 is refused, even for a region that would fit. A region fill takes an
		// image of the full texture size, not of the region's. A width of 3000000000 is above the
		// signed 32-bit limit of 2147483647 and gives an empty texture.
		const Case cases[] = {
		    {"Texture t(Image(3, 2, Color(1, 2, 3))); return !t.isEmpty() && t.size() == Point(3, 2) && !t.isMipped();",
		     "true"},
		    {"Texture t(Image(4, 4, Color(1, 2, 3)), TextureDesc::Mipped); return t.isMipped();", "true"},
		    {"Texture t(Image()); return t.isEmpty();", "true"},
		    {"DynamicTexture d; return d.isEmpty() && !d.fill(ColorF(1, 0, 0, 1)) && d.isEmpty();", "true"},
		    {"DynamicTexture d; return d.fill(Image(16, 16, Color(0, 0, 255))) && d.size() == Point(16, 16);", "true"},
		    {"DynamicTexture d; return d.fillIfNotBusy(Image(5, 6)) && d.size() == Point(5, 6);", "true"},
		    {"DynamicTexture d(16, 16); return !d.fill(Image(16, 15)) && !d.fillRegion(Image(16, 15), Rect(0, 0, 4, 4)) "
		     "&& !d.fillIfNotBusy(Image(16, 15)) && !d.fillRegionIfNotBusy(Image(15, 16), Rect(0, 0, 16, 15));",
		     "true"},
		    {"DynamicTexture d(16, 16); return d.fill(Image(16, 16)) && d.fillRegion(Image(16, 16), Rect(2, 2, 4, 4)) && "
		     "d.fill(ColorF(0, 1, 0, 1)) && d.fillRegion(ColorF(0, 0, 1, 1), Rect(0, 0, 2, 2));",
		     "true"},
		    {"DynamicTexture d(Point(0, 5)); return d.isEmpty();", "true"},
		    {"DynamicTexture d(3000000000, 4); return d.isEmpty();", "true"},
		    {"DynamicTexture d(Point(4, 3), ColorF(1, 0, 0, 1)); return d.width() == 4 && d.height() == 3;", "true"},
		    {"DynamicTexture d(8, 2, TextureFormat::R32G32B32A32_Float); return d.size() == Point(8, 2);", "true"},
		    {"DynamicTexture d(Image(4, 4), TextureDesc::Unmipped); Texture t(Image(4, 4)); return !(d == t);", "true"},
		    {"DynamicTexture d(Image(4, 4)); DynamicTexture e = d; e.release(); return !d.isEmpty() && e.isEmpty();",
		     "true"},
		    {"DynamicTexture d(Image(4, 4)); DynamicTexture e; e.swap(d); return d.isEmpty() && e.width() == 4;", "true"},
		    {"DynamicTexture d(Image(4, 4), TextureFormat::R32_Float); return d.width() == 4;", "true"},
		    // An image has four bytes per pixel: formats of eight and sixteen are refused.
		    {"DynamicTexture d(Image(4, 4), TextureFormat::R16G16B16A16_Float); return d.isEmpty();", "true"},
		    {"DynamicTexture d(Image(4, 4), TextureFormat::R32G32_Float); return d.isEmpty();", "true"},
		    {"DynamicTexture d(Image(4, 4), TextureFormat::R32G32B32A32_Float, TextureDesc::Mipped); return d.isEmpty();",
		     "true"},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(RunBody(U"bool", Text(c.body)), Text(c.expected)) << c.body;
		}

		// A refused fill leaves the pixels; an accepted one replaces them. Drawn and read back.
		ASSERT_EQ(RunBody(U"void", U"DynamicTexture d(16, 16, ColorF(1, 0, 0, 1)); d.fill(Image(16, 15, Color(0, 255, 0))); "
		                           U"d.fillRegion(Image(16, 15, Color(0, 255, 0)), Rect(0, 0, 16, 16)); d.draw(600, 400); "
		                           U"DynamicTexture e(16, 16, ColorF(1, 0, 0, 1)); e.fill(Image(16, 16, Color(0, 0, 255))); "
		                           U"e.draw(Vec2(640, 400)); DynamicTexture f(Point(16, 16), ColorF(1, 1, 1, 1)); "
		                           U"f.fillRegion(ColorF(0, 1, 0, 1), Rect(8, 0, 8, 16)); f.scaled(2).draw(680, 400);"),
		          U"");
		const Image frame = Frame();
		// The middle of d, drawn at (600, 400). Both of its fills carry green images one row
		// short, so green here would mean that one was accepted.
		ExpectNear(frame[408][608], Color{255, 0, 0}, "refused fill");
		ExpectNear(frame[408][648], Color{0, 0, 255}, "accepted fill");
		// f is drawn at x 680 at twice its size, so x 684 is its column (684 - 680) / 2 = 2, left
		// of the region that starts at column 8.
		ExpectNear(frame[410][684], Color{255, 255, 255}, "outside the filled region");
		// Column (706 - 680) / 2 = 13 lies in the filled columns 8 to 15.
		ExpectNear(frame[410][706], Color{0, 255, 0}, "inside the filled region");
	}
}
