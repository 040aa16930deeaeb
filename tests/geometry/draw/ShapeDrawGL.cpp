// The shapes drawn by the OpenGL 2D renderer: one frame with every shape at a known place on a black scene,
// read back from the scene capture at each shape's inside and just outside it.
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include "EngineTest.hpp"
#include "TestSupport.hpp"
#include "XvfbDisplay.hpp"
#include "core/engine/EngineCore.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Ellipse.hpp"
#include "zlv/Image.hpp"
#include "zlv/Line.hpp"
#include "zlv/LineString.hpp"
#include "zlv/MathConstants.hpp"
#include "zlv/Cursor.hpp"
#include "zlv/Mouse.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Scene.hpp"
#include "zlv/System.hpp"
#include "zlv/Window.hpp"
#include "zlv/Shape2D.hpp"
#include "zlv/Triangle.hpp"

namespace
{
	using namespace zlv;

	const Color Black{0, 0, 0, 255};
	const Color Red{255, 0, 0, 255};
	const Color Green{0, 255, 0, 255};
	const Color Blue{0, 0, 255, 255};
	const Color White{255, 255, 255, 255};

	[[nodiscard]] CRenderer_GL4& Renderer() { return *static_cast<CRenderer_GL4*>(ZELVO_ENGINE(Renderer)); }

	::testing::AssertionResult PixelIs(const Image& image, const Point p, const Color expected,
	                                   const int32 tolerance = 8)
	{
		const Color actual = image[p.y][p.x];
		const bool near = (std::abs(actual.r - expected.r) <= tolerance) &&
		                  (std::abs(actual.g - expected.g) <= tolerance) &&
		                  (std::abs(actual.b - expected.b) <= tolerance);
		if (near)
		{
			return ::testing::AssertionSuccess();
		}
		return ::testing::AssertionFailure() << "at (" << p.x << ", " << p.y << "): (" << int{actual.r} << ", "
		                                     << int{actual.g} << ", " << int{actual.b} << ") expected ("
		                                     << int{expected.r} << ", " << int{expected.g} << ", "
		                                     << int{expected.b} << ")";
	}

	struct Probe
	{
		const char* name;
		Point inside;
		Color colour;
		Point outside;
	};

	class ShapeDrawGL : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Scene::SetBackground(ColorF{0, 0, 0, 1});
			Renderer().clear();
		}
		void TearDown() override
		{
			Renderer().flush();
			Scene::SetBackground(Scene::DefaultBackgroundColor);
		}
		[[nodiscard]] static const Image& Frame()
		{
			Renderer().flush();
			EXPECT_TRUE(Renderer().captureScreenshot());
			return Renderer().getScreenCapture();
		}
	};

	TEST_F(ShapeDrawGL, EveryShapeLandsWhereItSaysAndNowhereElse)
	{
		Rect{20, 20, 40, 40}.draw(Red);
		Circle{150, 50, 25}.draw(Green);
		Ellipse{250, 50, 40, 15}.draw(Blue);
		Triangle{320, 20, 380, 20, 320, 80}.draw(Red);
		RectF{420, 20, 40, 40}.rotated(Math::QuarterPi).draw(Green);
		RoundRect{500, 20, 80, 60, 20}.draw(Blue);
		Line{20, 150, 200, 150}.draw(6, Red);
		RectF{20, 200, 60, 60}.drawFrame(4, Green);
		Circle{150, 230, 30}.drawFrame(4, Blue);
		Circle{250, 230, 30}.drawPie(0, Math::HalfPi, Red);
		Shape2D::Star(30, Vec2{350, 230}).draw(Green);
		Polygon{Array<Vec2>{{420, 200}, {480, 200}, {480, 260}, {420, 260}}}.draw(Blue);
		LineString{{520, 200}, {580, 200}, {580, 260}}.draw(4, Red);
		Line{20, 330, 200, 330}.drawArrow(4, Vec2{20, 20}, Green);
		Circle{300, 330, 30}.drawArc(0, Math::Pi, 2, 2, Blue);

		const Image& frame = Frame();
		const Probe probes[] = {
		    {"Rect", {40, 40}, Red, {65, 40}},
		    // Inside the bounding square but outside the disc.
		    {"Circle", {150, 50}, Green, {129, 29}},
		    {"Ellipse", {250, 50}, Blue, {250, 70}},
		    {"Triangle", {330, 30}, Red, {375, 75}},
		    {"RotatedQuad", {440, 40}, Green, {422, 22}},
		    // The rounded corner leaves the bounding box's corner pixel empty; the top edge is filled.
		    {"RoundRect", {540, 50}, Blue, {501, 21}},
		    {"ThickLine", {100, 150}, Red, {100, 158}},
		    // The frame band is centred on the rectangle's edge: 2 pixels inside and 2 outside.
		    {"RectFrame", {21, 230}, Green, {50, 230}},
		    {"CircleFrame", {180, 230}, Blue, {150, 230}},
		    // The pie runs clockwise from 12 o'clock to 3 o'clock.
		    {"Pie", {262, 218}, Red, {238, 242}},
		    {"Star", {350, 230}, Green, {350 + 28, 230 + 28}},
		    {"Polygon", {450, 230}, Blue, {490, 230}},
		    {"LineString", {580, 230}, Red, {550, 230}},
		    {"Arrow", {100, 330}, Green, {100, 345}},
		    // Clockwise from 12 o'clock for half a turn: the right half of the ring, 2 pixels either side of 30.
		    {"Arc", {330, 330}, Blue, {270, 330}},
		};
		for (const Probe& p : probes)
		{
			SCOPED_TRACE(p.name);
			EXPECT_TRUE(PixelIs(frame, p.inside, p.colour));
			EXPECT_TRUE(PixelIs(frame, p.outside, Black));
		}
		EXPECT_TRUE(PixelIs(frame, {20, 20}, Red));
		EXPECT_TRUE(PixelIs(frame, {540, 21}, Blue));
		EXPECT_TRUE(PixelIs(frame, {400, 500}, Black));
	}

	TEST_F(ShapeDrawGL, ShadowsFadeOutFromFullStrength)
	{
		RectF{100, 100, 100, 100}.drawShadow(Vec2{0, 0}, 20, 0, ColorF{1, 1, 1, 1});
		Circle{400, 150, 40}.drawShadow(Vec2{0, 0}, 20, 0, ColorF{1, 1, 1, 1});
		RoundRect{550, 100, 100, 100, 20}.drawShadow(Vec2{0, 0}, 20, 0, ColorF{1, 1, 1, 1});
		const Image& frame = Frame();
		// Full strength in the middle, nothing beyond half the blur radius outside the shape, something in
		// between on the fading rim.
		for (const Point centre : {Point{150, 150}, Point{400, 150}, Point{600, 150}})
		{
			SCOPED_TRACE(centre.x);
			EXPECT_TRUE(PixelIs(frame, centre, White, 24));
		}
		EXPECT_TRUE(PixelIs(frame, {150, 85}, Black, 4));
		EXPECT_TRUE(PixelIs(frame, {400, 95}, Black, 4));
		EXPECT_TRUE(PixelIs(frame, {600, 85}, Black, 4));
		const Color rim = frame[100][150];
		EXPECT_GT(rim.r, 20);
		EXPECT_LT(rim.r, 235);
	}

	// xdotool on the test's own display; true when it exited with status 0.
	bool XDo(std::vector<std::string> args)
	{
		args.insert(args.begin(), "xdotool");
		std::vector<char*> argv;
		for (std::string& a : args)
		{
			argv.push_back(a.data());
		}
		argv.push_back(nullptr);
		pid_t pid = 0;
		if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
		{
			return false;
		}
		int status = 0;
		while (waitpid(pid, &status, 0) < 0)
		{
		}
		return WIFEXITED(status) && WEXITSTATUS(status) == 0;
	}

	// Moves the X pointer to a client-area position of the engine's window and runs frames until the engine's
	// cursor has arrived there. Xvfb runs no window manager: the window's frame is its client area.
	bool MovePointer(const int32 x, const int32 y)
	{
		const Rect bounds = Window::GetState().bounds;
		if (not XDo({"mousemove", std::to_string(bounds.x + x), std::to_string(bounds.y + y)}))
		{
			return false;
		}
		for (int32 frame = 0; frame < 300; ++frame)
		{
			if (not System::Update())
			{
				return false;
			}
			if (Cursor::Pos() == Point{x, y})
			{
				return true;
			}
			System::Sleep(5);
		}
		ADD_FAILURE() << "cursor at " << Cursor::Pos().x << ", " << Cursor::Pos().y << " instead of " << x << ", " << y;
		return false;
	}

	// Presses or releases the left button and runs frames until the engine sees the change; the shapes are
	// asked in that first frame, the only one in which the press is "down" or the release "up".
	template <class Query>
	bool ButtonAndAsk(const bool press, Query&& query)
	{
		if (not XDo({press ? "mousedown" : "mouseup", "1"}))
		{
			return false;
		}
		for (int32 frame = 0; frame < 300; ++frame)
		{
			if (not System::Update())
			{
				return false;
			}
			if (MouseL.pressed() == press)
			{
				query();
				return true;
			}
			System::Sleep(5);
		}
		return false;
	}

	// The mouse queries under real X input: the pointer moved and the button pressed through XTEST, read by
	// the engine's own window and input components. The queries run in a second run of this binary on a private
	// X server, so that no window of a test running beside it can cover ours or take the pointer.
	TEST(ShapeMouseX, QueriesFollowTheRealPointerAndButton)
	{
		const test::VirtualDisplay display;
		ASSERT_TRUE(display.ready());
		const test::ProcessResult run =
		    test::RunProcess({"/proc/self/exe", "--gtest_also_run_disabled_tests",
		                      "--gtest_filter=ShapeMouseXOnPrivateDisplay.DISABLED_Queries"},
		                     {"DISPLAY=" + display.name(), "XAUTHORITY=/dev/null"}, 120);
		EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
		EXPECT_NE(run.out.find("[  PASSED  ] 1 test"), std::string::npos) << run.out;
	}

	// Disabled on its own: it is run by the test above.
	TEST(ShapeMouseXOnPrivateDisplay, DISABLED_Queries)
	{
		ASSERT_TRUE(System::Update());
		const Circle circle{150, 50, 25};
		const Rect rect{300, 300, 40, 40};

		ASSERT_TRUE(MovePointer(150, 50));
		EXPECT_TRUE(circle.mouseOver());
		EXPECT_FALSE(rect.mouseOver());
		// Rectangles are half-open: the last pixel row and column are over, the next ones are not.
		ASSERT_TRUE(MovePointer(339, 339));
		EXPECT_TRUE(rect.mouseOver());
		ASSERT_TRUE(MovePointer(340, 339));
		EXPECT_FALSE(rect.mouseOver());
		// The circle's boundary belongs to it.
		ASSERT_TRUE(MovePointer(175, 50));
		EXPECT_TRUE(circle.mouseOver());
		ASSERT_TRUE(MovePointer(176, 50));
		EXPECT_FALSE(circle.mouseOver());

		// Pressed outside, then moved over the circle while held: pressed there but never clicked; released
		// over it: released there (there is no capture).
		bool clicked = true, pressed = false, released = false;
		ASSERT_TRUE(ButtonAndAsk(true, [&] { clicked = circle.leftClicked(); }));
		EXPECT_FALSE(clicked);
		ASSERT_TRUE(MovePointer(150, 50));
		EXPECT_TRUE(circle.leftPressed());
		EXPECT_FALSE(circle.leftClicked());
		ASSERT_TRUE(ButtonAndAsk(false, [&] { released = circle.leftReleased(); }));
		EXPECT_TRUE(released);

		// Pressed over the circle: clicked and pressed in that frame, the rectangle neither.
		ASSERT_TRUE(ButtonAndAsk(true, [&] {
			clicked = circle.leftClicked();
			pressed = circle.leftPressed();
			EXPECT_FALSE(rect.leftClicked());
		}));
		EXPECT_TRUE(clicked);
		EXPECT_TRUE(pressed);
		EXPECT_FALSE(circle.rightPressed());
		ASSERT_TRUE(ButtonAndAsk(false, [&] { EXPECT_TRUE(circle.leftReleased()); }));
		ASSERT_TRUE(System::Update());
		EXPECT_FALSE(circle.leftPressed());
		EXPECT_FALSE(circle.leftReleased());
	}
}
