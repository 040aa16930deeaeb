// Window and scene set from scripts on the real window and renderer: what a script sets, the script and the engine
// read back; refused values leave the state as it was.
#include <gtest/gtest.h>
#include <string>
#include <fmt/format.h>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "ServiceDeclarations.hpp"
#include "zlv/Graphics.hpp"
#include "zlv/Graphics2D.hpp"
#include "zlv/Scene.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/Window.hpp"

namespace zlv::test::ScriptWindowSceneTests
{
	namespace
	{
		using ScriptTestText::Text;

		// Gives "x y" with one space, the form all size and position checks compare: Point(640,
		// 480) becomes U"640 480".
		String PointText(const Point p)
		{
			return Text(fmt::format("{} {}", p.x, p.y));
		}

		// Wraps the body in a script main that returns Point, so the body must end in its own
		// return. The result arrives as an untyped pointer; the declared type name U"Point" and
		// the cast in the lambda have to agree.
		String PointOf(const std::string& body)
		{
			return RunScript(Text(fmt::format("Point main() {{ {} }}", body)), U"Point",
			                 [](const void* o) { return PointText(*static_cast<const Point*>(o)); });
		}

		// Read from the engine's window state rather than through a script, so a script setter and
		// getter that merely agree with each other don't pass.
		String VirtualSize()
		{
			return PointText(Window::GetState().virtualSize);
		}

		String FrameBufferSize()
		{
			return PointText(Window::GetState().frameBufferSize);
		}

		// Each test leaves the window and the scene as the engine starts them.
		class ScriptWindowScene : public ::testing::Test
		{
		protected:
			// Runs after a failed ASSERT too, so a test that stops halfway doesn't pass its state
			// on. Vertical sync and the scissor rectangle are not reset here: the tests that
			// change them save and restore them.
			void TearDown() override
			{
				Window::SetStyle(WindowStyle::Fixed);
				Scene::SetResizeMode(ResizeMode::Virtual);
				(void)Window::Resize(800, 600);
				Scene::Resize(800, 600);
				Scene::SetBackground(Scene::DefaultBackgroundColor);
				Scene::SetLetterbox(Scene::DefaultLetterBoxColor);
				Window::SetTitle(U"Zelvo App");
			}
		};
	}

	TEST_F(ScriptWindowScene, StylesRoundTrip)
	{
		// Starting from Fixed, each step changes the style, so no step passes on the value already
		// there. The closing Frameless is what the refused value below is checked against.
		for (const auto& [name, value] : {std::pair{"Frameless", 2}, {"Sizable", 1}, {"Fixed", 0}, {"Frameless", 2}})
		{
			EXPECT_EQ(RunBody(U"int32", Text(fmt::format("Window::SetStyle(WindowStyle::{}); return int32(Window::GetStyle());",
			                                             name))),
			          ScriptText(int64{value}))
			    << name;
			// The same number seen by the engine: the script's enum values must match the C++
			// ones.
			EXPECT_EQ(static_cast<int>(Window::GetStyle()), value) << name;
		}
		// 257 would narrow to Sizable.
		EXPECT_EQ(RunBody(U"void", U"Window::SetStyle(WindowStyle(257));"),
		          U"exception: Window::SetStyle(): 257 is not a WindowStyle value");
		// Still the loop's last style. A value cut to its low byte would have given 257 - 256 = 1,
		// Sizable.
		EXPECT_EQ(Window::GetStyle(), WindowStyle::Frameless);
	}

	TEST_F(ScriptWindowScene, ResizeFormsHaveOneEffect)
	{
		struct Case
		{
			const char* call;
			// "virtual" compares the virtual size; any other text compares the frame buffer size.
			const char* state;
		};
		const Case cases[] = {
		    {"Window::Resize(640, 480)", "virtual"},
		    {"Window::ResizeVirtual(640, 480)", "virtual"},
		    {"Window::Resize(Point(640, 480))", "virtual"},
		    {"Window::ResizeVirtual(Point(640, 480), false)", "virtual"},
		    {"Window::ResizeActual(640, 480)", "actual"},
		    {"Window::ResizeActual(Point(640, 480), Centering::No)", "actual"},
		};
		for (const Case& c : cases)
		{
			// Back to 800 by 600 before each case, otherwise a call that did nothing would pass on
			// the 640 by 480 left by the case before.
			ASSERT_TRUE(Window::Resize(800, 600));
			ASSERT_EQ(VirtualSize(), U"800 600");
			EXPECT_EQ(RunBody(U"bool", Text(fmt::format("return {};", c.call))), U"true") << c.call;
			// The std::string makes this a comparison of text; two const char* would compare
			// addresses.
			EXPECT_EQ((std::string{c.state} == "virtual") ? VirtualSize() : FrameBufferSize(), U"640 480") << c.call;
			// The scene follows the virtual size.
			EXPECT_EQ(PointText(Scene::Size()), U"640 480") << c.call;
		}

		// The bounds of the range raise nothing; outside them the engine's text, and the window keeps its size.
		for (const char* call : {"Window::Resize(1, 1, false)", "Window::Resize(8192, 100, false)",
		                         "Window::ResizeActual(1, 8192, false)"})
		{
			// Either bool is accepted, as only the absence of an exception matters: its text would
			// come back in place of the result and fail the check.
			const String result = RunBody(U"bool", Text(fmt::format("return {};", call)));
			EXPECT_TRUE((result == U"true") || (result == U"false")) << call << ": " << TextCodec::ToUTF8(result);
		}
		// The sizes tried above may have taken effect, so a known size is set for the last check
		// to find unchanged.
		ASSERT_TRUE(Window::Resize(800, 600));
		EXPECT_EQ(RunBody(U"bool", U"return Window::Resize(0, 100);"),
		          U"exception: Window::ResizeVirtual(): width and height must be in the range [1, 8192]");
		EXPECT_EQ(RunBody(U"bool", U"return Window::ResizeActual(8193, 100);"),
		          U"exception: Window::ResizeActual(): width and height must be in the range [1, 8192]");
		EXPECT_EQ(VirtualSize(), U"800 600");
	}

	TEST_F(ScriptWindowScene, TitleAndPositionRoundTrip)
	{
		// Padding locals move the title's temporary across 4-byte boundaries of the script's frame.
		for (const char* padding : ServiceDeclarations::FramePaddings)
		{
			// The title mixes kana with a character above U+FFFF, which needs two UTF-16 units.
			// The second SetTitle passes the temporary made by t + "!", so the title read back
			// must end in "!".
			EXPECT_EQ(RunBody(U"String", Text(padding) + U" String t = \"\u30BC\u30EB\u30DC \U0001F600\"; Window::SetTitle(t); "
			                                             U"Window::SetTitle(t + \"!\"); return Window::GetTitle();"),
			          U"\u30BC\u30EB\u30DC \U0001F600!")
			    << padding;
			EXPECT_EQ(Window::GetTitle(), U"\u30BC\u30EB\u30DC \U0001F600!");
		}
		EXPECT_EQ(PointOf("Window::SetPos(10, 20); return Window::GetPos();"), U"10 20");
		// A different position from the line before, so the Point form can't pass on what the
		// two-integer form left.
		EXPECT_EQ(PointOf("Window::SetPos(Point(30, 40)); return Window::GetPos();"), U"30 40");
		EXPECT_EQ(PointText(Window::GetPos()), U"30 40");
	}

	TEST_F(ScriptWindowScene, FullscreenAndCursorClipRoundTrip)
	{
		// Without a monitor index: the monitor that holds the window.
		EXPECT_EQ(RunBody(U"int32", U"Window::SetFullscreen(true); return 0;"), U"0");
		EXPECT_TRUE(Window::GetState().fullscreen);
		EXPECT_EQ(RunBody(U"int32", U"Window::SetFullscreen(false, System::GetCurrentMonitorIndex()); return 0;"), U"0");
		EXPECT_FALSE(Window::GetState().fullscreen);
		// Leaving fullscreen must bring back the windowed size from before it.
		EXPECT_EQ(VirtualSize(), U"800 600");

		EXPECT_EQ(RunBody(U"bool", U"Cursor::ClipToWindow(true); return Cursor::IsClippedToWindow();"), U"true");
		EXPECT_EQ(RunBody(U"bool", U"Cursor::ClipToWindow(false); return Cursor::IsClippedToWindow();"), U"false");

		EXPECT_EQ(RunBody(U"bool", U"Window::SetToggleFullscreenEnabled(false); return Window::IsToggleFullscreenEnabled();"),
		          U"false");
		EXPECT_EQ(RunBody(U"bool", U"Window::SetToggleFullscreenEnabled(true); return Window::IsToggleFullscreenEnabled();"),
		          U"true");
	}

	TEST_F(ScriptWindowScene, VerticalSyncAsTheRendererHasIt)
	{
		const bool saved = Graphics::IsVSyncEnabled();
		for (const bool enabled : {false, true})
		{
			const String script =
			    RunBody(U"bool", Text(fmt::format("Graphics::SetVSyncEnabled({}); return Graphics::IsVSyncEnabled();", enabled)));
			// Compared with what the renderer reports, not with the value asked for, so a setting
			// that doesn't take effect is no failure as long as both sides agree.
			EXPECT_EQ(script, ScriptText(Graphics::IsVSyncEnabled())) << enabled;
		}
		Graphics::SetVSyncEnabled(saved);
	}

	TEST_F(ScriptWindowScene, SceneRoundTrips)
	{
		const Rect savedScissor = Graphics2D::GetScissorRect();
		// Odd sizes tell the two centres apart: 801 / 2 and 601 / 2 truncate to 400 and 300 here,
		// while CenterF must keep 400.5 and 300.5.
		EXPECT_EQ(PointOf("Scene::Resize(801, 601); return Scene::Center();"), U"400 300");
		EXPECT_EQ(RunBody(U"bool", U"return Scene::CenterF() == Vec2(801.0 / 2, 601.0 / 2);"), U"true");
		EXPECT_EQ(RunBody(U"bool", U"Scene::Resize(Point(640, 480)); return Scene::Rect() == Rect(0, 0, 640, 480);"), U"true");
		// A separate script run that relies on the size set by the previous one: the scene's size
		// outlives the script that set it.
		EXPECT_EQ(RunBody(U"bool", U"return Scene::Size() == Point(640, 480) && Scene::Width() == 640 && Scene::Height() == 480;"),
		          U"true");
		EXPECT_EQ(PointText(Scene::Size()), U"640 480");
		EXPECT_EQ(RunBody(U"bool", U"return Graphics2D::GetRenderTargetSize() == Scene::Size();"), U"true");

		EXPECT_EQ(RunBody(U"int32", U"Scene::SetResizeMode(ResizeMode::Keep); return int32(Scene::GetResizeMode());"), U"2");
		EXPECT_EQ(Scene::GetResizeMode(), ResizeMode::Keep);
		// 256 would narrow to Actual.
		EXPECT_EQ(RunBody(U"void", U"Scene::SetResizeMode(ResizeMode(256));"),
		          U"exception: Scene::SetResizeMode(): 256 is not a ResizeMode value");
		// 256 cut to its low byte would be 0, Actual, so finding Keep shows the value was refused
		// whole.
		EXPECT_EQ(Scene::GetResizeMode(), ResizeMode::Keep);
		EXPECT_EQ(RunBody(U"int32", U"Scene::SetResizeMode(ResizeMode::Actual); return int32(Scene::GetResizeMode());"), U"0");

		// Padding locals move the colour's temporary across 4-byte boundaries of the script's frame.
		for (const char* padding : ServiceDeclarations::FramePaddings)
		{
			// Quarters, halves and eighths are exact in binary floating point, so these colours
			// can be compared with == and no tolerance.
			EXPECT_EQ(RunBody(U"bool", Text(fmt::format("{} Scene::SetBackground(ColorF(1.0 / 4, 1.0 / 2, 3.0 / 4, 1)); "
			                                            "return Scene::GetBackground() == ColorF(1.0 / 4, 1.0 / 2, 3.0 / 4, 1);",
			                                            padding))),
			          U"true")
			    << padding;
			EXPECT_EQ(Scene::GetBackground(), (ColorF{0.25, 0.5, 0.75, 1}));
			EXPECT_EQ(RunBody(U"bool", Text(fmt::format("{} Scene::SetLetterbox(ColorF(1, 0, 1.0 / 8, 1)); "
			                                            "return Scene::GetLetterBox() == ColorF(1, 0, 1.0 / 8, 1);",
			                                            padding))),
			          U"true")
			    << padding;
			EXPECT_EQ(Scene::GetLetterBox(), (ColorF{1, 0, 0.125, 1}));
			// Back to the defaults, so the next padding can't pass on the colours this one set.
			Scene::SetBackground(Scene::DefaultBackgroundColor);
			Scene::SetLetterbox(Scene::DefaultLetterBoxColor);
		}

		EXPECT_EQ(RunBody(U"bool", U"Graphics2D::SetScissorRect(Rect(1, 2, 30, 40)); "
		                           U"return Graphics2D::GetScissorRect() == Rect(1, 2, 30, 40);"),
		          U"true");
		EXPECT_EQ(Graphics2D::GetScissorRect(), (Rect{1, 2, 30, 40}));
		// TearDown leaves the scissor rectangle alone. The checks above are all EXPECT, so a
		// failed one doesn't skip this line.
		Graphics2D::SetScissorRect(savedScissor);
	}
}
