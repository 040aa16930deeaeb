// VideoTexture from scripts on the OpenGL renderer, on the small videos the video tests make: length, seeking,
// looping, copies sharing one player, missing and corrupt files, and the frame drawn, compared with the same calls
// in C++.
#include <gtest/gtest.h>
#include <string>
#include <fmt/format.h>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "VideoFixtures.hpp"
#include "core/engine/EngineCore.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "zlv/Scene.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/VideoTexture.hpp"

namespace zlv::test::VideoTextureBindingGLTests
{
	namespace
	{
		using ScriptTestText::Text;

		std::string Utf8(const String& text)
		{
			return TextCodec::ToUTF8(text);
		}

		// The cast is unchecked, so these tests must run with the OpenGL renderer as the engine's
		// renderer.
		[[nodiscard]] CRenderer_GL4& Renderer()
		{
			return *static_cast<CRenderer_GL4*>(ZELVO_ENGINE(Renderer));
		}

		// "VideoTexture v(<path>[, loop]); " for a script body.
		std::string Open(const String& path, const char* loop = "true")
		{
			// The loop flag is passed as script text, so it goes into the source unquoted.
			return fmt::format("VideoTexture v(\"{}\", {}); ", Utf8(path), loop);
		}
	}

	// Runs the same steps on a script video and on a C++ one and compares the positions, then
	// checks the handle and region members by queries in the script.
	TEST(ScriptVideoTextureGL, PlaysLikeTheEngine)
	{
		// The fixtures report a failure to make the videos as text, which is shown in place of a
		// run on absent files.
		ASSERT_TRUE(Videos().error.empty()) << Videos().error;
		const String& path = Videos().raw;

		// Each row: the script's statements on `v`, and the same on a C++ VideoTexture; the play position after.
		struct Case
		{
			const char* script;
			void (*cpp)(const VideoTexture&);
			// The script text "true" or "false"; the C++ side derives its Loop value from the same
			// string, so the two cannot differ.
			const char* loop;
		};
		// Copies share one player, so advancing w by 0.12 must move v by 0.12, and two steps
		// through w(v) must add up on v. The row that seeks to 0.3 and advances by 0.25 runs once
		// with looping and once without.
		const Case cases[] = {
		    {"", [](const VideoTexture&) {}, "true"},
		    {"v.advance(0.1);", [](const VideoTexture& v) { v.advance(0.1); }, "true"},
		    {"v.setPosSec(0.13);", [](const VideoTexture& v) { v.setPosSec(0.13); }, "true"},
		    {"v.setPosSec(10);", [](const VideoTexture& v) { v.setPosSec(10); }, "true"},
		    {"v.setPosSec(0.3); v.advance(0.25);", [](const VideoTexture& v) {
			     v.setPosSec(0.3);
			     v.advance(0.25);
		     }, "true"},
		    {"v.setPosSec(0.3); v.advance(0.25);", [](const VideoTexture& v) {
			     v.setPosSec(0.3);
			     v.advance(0.25);
		     }, "false"},
		    {"v.advance(0.2); v.reset();", [](const VideoTexture& v) {
			     v.advance(0.2);
			     v.reset();
		     }, "true"},
		    {"VideoTexture w = v; w.advance(0.12);", [](const VideoTexture& v) { v.advance(0.12); }, "true"},
		    {"VideoTexture w(v); w.advance(0.05); w.advance(0.05);", [](const VideoTexture& v) {
			     v.advance(0.05);
			     v.advance(0.05);
		     }, "true"},
		};
		for (const Case& c : cases)
		{
			// A new video for each row, because the position stays in the player and would carry
			// over into the next row.
			const VideoTexture expected{path, Loop{std::string{c.loop} == "true"}};
			c.cpp(expected);
			EXPECT_EQ(RunBody(U"double", Text(Open(path, c.loop) + c.script + " return v.posSec();")),
			          ScriptText(expected.posSec()))
			    << c.script << " loop " << c.loop;
		}

		const VideoTexture video{path};
		ASSERT_FALSE(video.isEmpty());
		EXPECT_EQ(RunBody(U"double", Text(Open(path) + "return v.lengthSec();")), ScriptText(video.lengthSec()));
		// Past the end a looping video wraps, so its position stays below the length.
		EXPECT_EQ(RunBody(U"bool", Text(Open(path) + "v.advance(v.lengthSec() * 1.5); return v.posSec() < v.lengthSec() "
		                                             "&& v.posSec() > 0 && v.isLoop();")),
		          U"true");
		const Case* none = nullptr;
		(void)none;
		struct Query
		{
			const char* body;
			const char* expected;
		};
		// regionAt centres the 64 x 48 frame on the point, so (0, 0) gives a corner at -64 / 2 =
		// -32 and -48 / 2 = -24. Releasing one handle leaves the other with a working player: w
		// still advances after v.release().
		const Query queries[] = {
		    {"return bool(v) && !v.isEmpty() && v.width() == 64 && v.height() == 48 && v.size() == Point(64, 48);", "true"},
		    {"return v.region() == Rect(0, 0, 64, 48) && v.regionAt(0, 0) == RectF(-32, -24, 64, 48) && !v.isMipped();",
		     "true"},
		    {"TextureRegion r(v); return r.size.x == 64 && !r.texture.isEmpty() && r.texture == v.getTexture();", "true"},
		    {"return v.scaled(2).size.x == 128 && v(0, 0, 8, 8).size.y == 8 && v.rotated(1).texture == v.getTexture();",
		     "true"},
		    {"VideoTexture w = v; w.release(); return w.isEmpty() && !v.isEmpty() && v.width() == 64;", "true"},
		    {"VideoTexture w; w.swap(v); return v.isEmpty() && w.width() == 64;", "true"},
		    {"VideoTexture w; w = v; v.release(); w.advance(0.1); return !w.isEmpty() && w.posSec() > 0;", "true"},
		};
		for (const Query& q : queries)
		{
			EXPECT_EQ(RunBody(U"bool", Text(Open(path) + q.body)), Text(q.expected)) << q.body;
		}
	}

	TEST(ScriptVideoTextureGL, MissingAndCorruptFilesAreEmpty)
	{
		ASSERT_TRUE(Videos().error.empty()) << Videos().error;
		// Seeking, advancing and resetting must be harmless on an empty video: the position still
		// reads 0 after setPosSec(0.2) and advance(0.1), and a region made from it has a null
		// texture.
		for (const String& path : {Videos().missing, Videos().noise, Videos().empty, Videos().prefix, Videos().folder,
		                           String{}})
		{
			EXPECT_EQ(RunBody(U"bool", Text(Open(path) + "v.advance(1); v.reset(); v.setPosSec(0.2); v.advance(0.1); "
			                                             "TextureRegion r(v); return v.isEmpty() && !bool(v) && "
			                                             "v.posSec() == 0 && r.texture.isEmpty();")),
			          U"true")
			    << Utf8(path);
		}
		// The same holds for a default-constructed video, here with advance() called without a
		// time.
		EXPECT_EQ(RunBody(U"bool", U"VideoTexture v; v.advance(); return v.isEmpty() && v.getTexture().isEmpty() && "
		                           U"v.lengthSec() == 0;"),
		          U"true");
	}

	TEST(ScriptVideoTextureGL, DrawsTheFrameAtThePosition)
	{
		ASSERT_TRUE(Videos().error.empty()) << Videos().error;
		// The background is set before clear(), so the frame starts out black and the untouched
		// pixel below can be compared exactly.
		Scene::SetBackground(ColorF{0, 0, 0, 1});
		Renderer().clear();
		// Frame 3 of 25 per second, drawn at (100, 100).
		ASSERT_EQ(RunBody(U"void", Text(Open(Videos().raw) + "v.setPosSec(3.5 / 25); v.advance(0); v.draw(100, 100); "
		                                                     "v.resized(32).drawAt(Vec2(300, 300));")),
		          U"");
		// The queued draws have to be flushed before the capture, or they would not be in the
		// picture.
		Renderer().flush();
		ASSERT_TRUE(Renderer().captureScreenshot());
		const Image& frame = Renderer().getScreenCapture();
		// The middle of the 64 x 48 frame drawn at (100, 100): x 100 + 32, y 100 + 24. Frame 3
		// lasts from 0.12 to 0.16 seconds, and 3.5 / 25 = 0.14 is its midpoint, so rounding cannot
		// select a neighbour. The decoded colour may be off by 2.
		EXPECT_TRUE(NearColor(frame[124][132], FrameColor(3), 2)) << frame[124][132].r << " " << frame[124][132].g;
		EXPECT_TRUE(NearColor(frame[300][300], FrameColor(3), 2)) << frame[300][300].r << " " << frame[300][300].g;
		// Lies between the two draws: the first ends at (164, 148), and the second is only 32
		// pixels wide around (300, 300).
		EXPECT_TRUE(NearColor(frame[200][200], Color{0, 0, 0}, 0));
		Renderer().flush();
		// The background belongs to the scene, not to this test, so it is put back for the tests
		// that follow.
		Scene::SetBackground(Scene::DefaultBackgroundColor);
	}
}
