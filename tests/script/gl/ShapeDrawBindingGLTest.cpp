// Shape draws called from scripts on the OpenGL renderer: each frame a script draws equals the frame of the same
// calls in C++, pixel for pixel, and the renderer's refusals reach the script as its own text.
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "core/engine/EngineCore.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Image.hpp"
#include "zlv/LineString.hpp"
#include "zlv/LineStyle.hpp"
#include "zlv/MathConstants.hpp"
#include "zlv/Scene.hpp"

namespace zlv::test::ShapeDrawBindingGLTests
{
	namespace
	{
		using ScriptTestText::Text;

		class ScriptShapeDrawGL : public ::testing::Test
		{
		protected:
			void SetUp() override
			{
				Scene::SetBackground(ColorF{0.5, 0.5, 0.5, 1});
				Renderer().clear();
			}

			void TearDown() override
			{
				Renderer().flush();
				Scene::SetBackground(Scene::DefaultBackgroundColor);
			}

			[[nodiscard]] static CRenderer_GL4& Renderer()
			{
				return *static_cast<CRenderer_GL4*>(ZELVO_ENGINE(Renderer));
			}

			// The frame the draws leave, then a cleared one for the next.
			[[nodiscard]] static Image Frame()
			{
				Renderer().flush();
				EXPECT_TRUE(Renderer().captureScreenshot());
				Image frame = Renderer().getScreenCapture();
				Renderer().clear();
				return frame;
			}
		};

		[[nodiscard]] bool SameFrame(const Image& a, const Image& b)
		{
			return (a.size() == b.size()) && std::equal(a.begin(), a.end(), b.begin());
		}

		// Pixels the draws changed on the grey background (the corner is left bare); white and black draws show.
		[[nodiscard]] size_t LitPixels(const Image& frame)
		{
			const Color background = frame[0][0];
			return static_cast<size_t>(std::count_if(frame.begin(), frame.end(), [&](const Color& pixel) { return pixel != background; }));
		}
	}

	// Every ring, pie, arc and shadow form of a circle: the script's frame is the C++ frame.
	TEST_F(ScriptShapeDrawGL, CircleFramesPiesArcsAndShadowsDrawAsInCpp)
	{
		const Circle c{200, 200, 50};
		const ColorF red{1, 0, 0, 1};
		const ColorF blue{0, 0, 1, 1};
		const std::string C = "Circle c(200, 200, 50); ColorF red(1, 0, 0, 1); ColorF blue(0, 0, 1, 1); ";
		const std::vector<std::pair<std::string, std::function<void()>>> cases = {
		    {"c.drawFrame(4, 8, red);", [&] { c.drawFrame(4, 8, red); }},
		    {"c.drawFrame(4, 8);", [&] { c.drawFrame(4, 8); }},
		    {"c.drawFrame(4, 8, red, blue);", [&] { c.drawFrame(4, 8, red, blue); }},
		    {"c.drawPie(0, Math::HalfPi, red);", [&] { c.drawPie(0, Math::HalfPi, red); }},
		    {"c.drawPie(Math::Pi, Math::HalfPi, red, blue);", [&] { c.drawPie(Math::Pi, Math::HalfPi, red, blue); }},
		    {"c.drawArc(0, Math::Pi);", [&] { c.drawArc(0, Math::Pi); }},
		    {"c.drawArc(0, Math::Pi, 5, 5, red);", [&] { c.drawArc(0, Math::Pi, 5, 5, red); }},
		    {"c.drawArc(0, Math::Pi, 5, 5, red, blue);", [&] { c.drawArc(0, Math::Pi, 5, 5, red, blue); }},
		    {"c.drawArc(LineStyle::RoundCap, 0, Math::Pi, 5, 5, red);",
		     [&] { c.drawArc(LineStyle::RoundCap, 0, Math::Pi, 5, 5, red); }},
		    {"c.drawArc(LineStyle::RoundCap, 0, Math::Pi, 5, 5, red, blue);",
		     [&] { c.drawArc(LineStyle::RoundCap, 0, Math::Pi, 5, 5, red, blue); }},
		    {"c.drawShadow(Vec2(10, 10), 8);", [&] { c.drawShadow(Vec2{10, 10}, 8); }},
		    {"c.drawShadow(Vec2(10, 10), 8, 4, red);", [&] { c.drawShadow(Vec2{10, 10}, 8, 4, red); }},
		};
		for (const auto& [script, cpp] : cases)
		{
			ASSERT_EQ(RunBody(U"bool", Text(C + "return " + script.substr(0, script.size() - 1) + " == c;")), U"true")
			    << script;
			const Image scripted = Frame();
			cpp();
			const Image expected = Frame();
			EXPECT_GT(LitPixels(expected), 100u) << script;
			EXPECT_TRUE(SameFrame(scripted, expected)) << script;
		}

		// Where the pie and the arc go: from straight up, clockwise.
		ASSERT_EQ(RunBody(U"void", Text(C + "c.drawPie(0, Math::HalfPi, red);")), U"");
		Image frame = Frame();
		EXPECT_EQ(frame[175][225], Color(255, 0, 0)) << "the pie's upper right quarter";
		EXPECT_EQ(frame[175][175], frame[0][0]) << "no upper left quarter";
		EXPECT_EQ(frame[225][225], frame[0][0]) << "no lower right quarter";
		ASSERT_EQ(RunBody(U"void", Text(C + "c.drawArc(0, Math::Pi, 5, 5, red);")), U"");
		frame = Frame();
		EXPECT_EQ(frame[200][250], Color(255, 0, 0)) << "the arc passes the right end";
		EXPECT_EQ(frame[200][150], frame[0][0]) << "the arc leaves the left half";
		EXPECT_EQ(frame[200][200], frame[0][0]) << "the band leaves the centre";
	}

	// The renderer cannot draw open dotted line strings: the script is told in the renderer's words and goes on. Closed
	// rings have no ends to cap and draw.
	TEST_F(ScriptShapeDrawGL, DottedLineStringsRaiseTheRenderersText)
	{
		const String refused = U"exception: LineString does not support dotted line style yet";
		const std::string zigzag = "LineString s = {Vec2(10, 10), Vec2(60, 40), Vec2(110, 10)}; ";
		const std::pair<std::string, String> cases[] = {
		    {"s.draw(LineStyle::SquareDot, 2, ColorF(1, 1, 1, 1));", refused},
		    {"s.draw(LineStyle::RoundDot(2), 2, ColorF(1, 1, 1, 1));", refused},
		    {"s.draw(LineStyle::Uncapped, 2, ColorF(1, 1, 1, 1));", U"0"},
		    {"s.drawClosed(LineStyle::SquareDot, 2, ColorF(1, 1, 1, 1));", U"0"},
		    {"Spline2D(s).draw(LineStyle::SquareDot, 2, ColorF(1, 1, 1, 1));", refused},
		    {"Spline2D(s, CloseRing::Yes).draw(LineStyle::RoundDot, 2, ColorF(1, 1, 1, 1));", U"0"},
		    {"try { s.draw(LineStyle::SquareDot, 2, ColorF(1, 1, 1, 1)); } catch { return 7; }", U"7"},
		};
		for (const auto& [body, expected] : cases)
		{
			EXPECT_EQ(RunBody(U"int32", Text(zigzag + body + " return 0;")), expected) << body;
			(void)Frame();
		}
		ASSERT_EQ(RunBody(U"int32", Text(zigzag + "s.draw(LineStyle::SquareCap, 2, ColorF(1, 1, 1, 1)); return 0;")), U"0");
		EXPECT_GT(LitPixels(Frame()), 50u);
	}
}
