// The widgets in a real window on a private X server: the pointer moved and clicked and keys typed through
// xdotool, the screen read back from the X server. The button's face, hover and disabled colours and its 1-pixel
// frame, the frame missing in the frame of the click, and typed text arriving in a text box.
#include <gtest/gtest.h>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>
#include "ProgramOnDisplay.hpp"
#include "TestSupport.hpp"
#include "XScreen.hpp"
#include "XvfbDisplay.hpp"

namespace zlv::test
{
	namespace
	{
		using Clock = std::chrono::steady_clock;

		constexpr Rgb Background{51, 102, 51};
		constexpr Rgb Face{255, 255, 255};
		constexpr Rgb HoverFace{230, 242, 255};
		constexpr Rgb DisabledFace{235, 235, 235};
		constexpr Rgb FrameGrey{171, 171, 171};

		// Within one step of the colour's 8-bit rounding.
		[[nodiscard]] bool Near(const Rgb& a, const Rgb& b, const int tolerance = 1)
		{
			return (std::abs(a.r - b.r) <= tolerance) && (std::abs(a.g - b.g) <= tolerance) &&
			       (std::abs(a.b - b.b) <= tolerance);
		}

		[[nodiscard]] std::string Text(const Rgb& c)
		{
			return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
		}

		class WidgetEndToEnd : public testing::Test
		{
		protected:
			void SetUp() override
			{
				ASSERT_TRUE(display.ready()) << "Xvfb did not start";
				program = std::make_unique<ProgramOnDisplay>(ZELVO_WIDGET_PROGRAM, display.name(), dir.file("stderr.log"),
				                                             std::vector<std::string>{"SDL_AUDIODRIVER=dummy"});
				ASSERT_GT(program->pid(), 0);
				screen = std::make_unique<XScreen>(display.name());
				ASSERT_TRUE(screen->connected());
				ASSERT_TRUE(until([&] { return screen->find(program->pid()); }, 90.0)) << "no window\n"
				                                                                         << program->log();
				// Drawn: the background around the widgets and the button's face.
				ASSERT_TRUE(until([&] {
					const Grab g = screen->grab();
					return (not g.empty()) && Near(g.at(20, 20), Background, 2) && Near(g.at(110, 118), Face, 2);
				}, 30.0)) << program->log();
			}

			bool until(const std::function<bool()>& condition, const double seconds = 10.0)
			{
				return program->until(condition, seconds);
			}

			int xdo(const std::vector<std::string>& args) { return Xdotool(display.name(), args); }

			// Pointer to a client-area position (the scene is the window's 800 x 600 client area).
			std::vector<std::string> moveTo(const int cx, const int cy)
			{
				int x = 0, y = 0, w = 0, h = 0;
				EXPECT_TRUE(screen->clientArea(x, y, w, h));
				return {"mousemove", "--sync", std::to_string(x + cx), std::to_string(y + cy)};
			}

			// The pixel shows the colour within the time.
			bool shows(const int x, const int y, const Rgb& color, const double seconds = 10.0)
			{
				return until(
				    [&] {
					    const Grab g = screen->grab();
					    return (not g.empty()) && Near(g.at(x, y), color);
				    },
				    seconds);
			}

			VirtualDisplay display;
			TempDir dir;
			std::unique_ptr<ProgramOnDisplay> program;
			std::unique_ptr<XScreen> screen;
		};
	}

	TEST_F(WidgetEndToEnd, ButtonLooksHoverDisabledAndThePressedFrame)
	{
		// Pointer away from every widget: the face, the 1-pixel frame on each side, the disabled face.
		ASSERT_EQ(xdo(moveTo(600, 500)), 0);
		Grab g = screen->grab();
		ASSERT_FALSE(g.empty());
		EXPECT_TRUE(Near(g.at(110, 118), Face)) << Text(g.at(110, 118));
		for (const auto& [x, y] : {std::pair{100, 118}, {299, 118}, {200, 100}, {200, 135}})
		{
			EXPECT_TRUE(Near(g.at(x, y), FrameGrey)) << x << "," << y << " " << Text(g.at(x, y));
		}
		EXPECT_TRUE(Near(g.at(101, 118), Face)) << Text(g.at(101, 118));
		EXPECT_TRUE(Near(g.at(99, 118), Background, 2)) << Text(g.at(99, 118));
		EXPECT_TRUE(Near(g.at(300, 118), Background, 2)) << Text(g.at(300, 118));
		EXPECT_TRUE(Near(g.at(110, 218), DisabledFace)) << Text(g.at(110, 218));
		EXPECT_TRUE(Near(g.at(100, 218), FrameGrey)) << Text(g.at(100, 218));
		EXPECT_GT(g.countDark(150, 104, 100, 28, 90), 10) << "the label";

		// Over the button: the hover face, the frame still there.
		ASSERT_EQ(xdo(moveTo(150, 118)), 0);
		ASSERT_TRUE(shows(110, 118, HoverFace)) << Text(screen->grab().at(110, 118));
		EXPECT_TRUE(Near(screen->grab().at(100, 118), FrameGrey));

		// Over the disabled button: it keeps its face, the first one is back to white.
		ASSERT_EQ(xdo(moveTo(150, 218)), 0);
		ASSERT_TRUE(shows(110, 118, Face));
		EXPECT_TRUE(Near(screen->grab().at(110, 218), DisabledFace)) << Text(screen->grab().at(110, 218));

		// A click on the disabled button does nothing.
		ASSERT_EQ(xdo({"click", "1"}), 0);
		std::this_thread::sleep_for(std::chrono::milliseconds(300));
		EXPECT_EQ(program->log().find("clicked"), std::string::npos);

		// A click on the button: the frame it is presented in has no frame line; the program holds that frame.
		std::vector<std::string> click = moveTo(150, 118);
		click.insert(click.end(), {"sleep", "0.1", "click", "1"});
		ASSERT_EQ(xdo(click), 0);
		ASSERT_TRUE(until([&] { return program->log().find("clicked") != std::string::npos; })) << program->log();
		g = screen->grab();
		EXPECT_TRUE(Near(g.at(100, 118), HoverFace)) << Text(g.at(100, 118));
		EXPECT_TRUE(Near(g.at(200, 100), HoverFace)) << Text(g.at(200, 100));
		EXPECT_TRUE(Near(g.at(99, 118), Background, 2)) << Text(g.at(99, 118));
		// After it, the frame is back.
		EXPECT_TRUE(shows(100, 118, FrameGrey, 10.0)) << Text(screen->grab().at(100, 118));
	}

	TEST_F(WidgetEndToEnd, TypedTextArrivesInTheTextBox)
	{
		std::vector<std::string> click = moveTo(200, 318);
		click.insert(click.end(), {"sleep", "0.1", "click", "1", "sleep", "0.2", "type", "--delay", "60", "abc"});
		ASSERT_EQ(xdo(click), 0);
		ASSERT_TRUE(until([&] { return program->log().find("text: abc\n") != std::string::npos; }))
		    << program->log();
		// The active field: the accent frame, and the text as dark ink inside it.
		ASSERT_TRUE(until([&] { return screen->grab().countDark(106, 304, 100, 28, 90) > 15; }));
		const Rgb frame = screen->grab().at(101, 318);
		EXPECT_TRUE(Near(frame, Rgb{89, 179, 255}, 2)) << Text(frame);

		ASSERT_EQ(xdo({"key", "BackSpace"}), 0);
		EXPECT_TRUE(until([&] { return program->log().find("text: ab\n") != std::string::npos; })) << program->log();
	}
}
