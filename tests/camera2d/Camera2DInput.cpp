// Camera2D under real X input. The first test starts this same program again on a private X server (tests run in
// parallel, and a shared display would let their windows take each other's pointer and keys) with only the
// scenario selected; the scenario moves the pointer, turns the wheel, holds keys and drags with the right button
// through xdotool, runs real frames meanwhile and checks the camera against what the engine reported in each frame.
#include <gtest/gtest.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>
#include "EngineTest.hpp"
#include "TestSupport.hpp"
#include "XvfbDisplay.hpp"
#include "core/engine/EngineCore.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "zlv/Camera2D.hpp"
#include "zlv/Cursor.hpp"
#include "zlv/Keyboard.hpp"
#include "zlv/Mouse.hpp"
#include "zlv/Scene.hpp"
#include "zlv/System.hpp"
#include "zlv/Window.hpp"

namespace
{
	using namespace zlv;
	using Clock = std::chrono::steady_clock;

	constexpr const char* ScenarioVariable = "ZELVO_CAMERA2D_SCENARIO";

	[[nodiscard]] std::string SelfPath()
	{
		char buffer[4096];
		const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
		return (n > 0) ? std::string(buffer, static_cast<size_t>(n)) : std::string{};
	}

	TEST(Camera2DInput, RealPointerWheelKeysAndDragOnAPrivateDisplay)
	{
		test::VirtualDisplay display;
		ASSERT_TRUE(display.ready()) << "Xvfb did not start";
		const test::ProcessResult run =
		    test::RunProcess({SelfPath(), "--gtest_filter=Camera2DScenario.*"},
		                     {"DISPLAY=" + display.name(), std::string{ScenarioVariable} + "=1", "XAUTHORITY=/dev/null",
		                      "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"},
		                     150);
		EXPECT_EQ(run.exitCode, 0) << run.out << "\n--- stderr\n" << run.err;
		// The scenario ran, rather than being skipped or filtered away.
		EXPECT_NE(run.out.find("[  PASSED  ] 1 test"), std::string::npos) << run.out;
		EXPECT_EQ(run.out.find("SKIPPED"), std::string::npos) << run.out;
	}

	[[nodiscard]] ::testing::AssertionResult Near(const Vec2 a, const Vec2 b, const double tolerance = 1e-9)
	{
		if ((std::abs(a.x - b.x) <= tolerance) && (std::abs(a.y - b.y) <= tolerance))
		{
			return ::testing::AssertionSuccess();
		}
		return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y
		                                     << ")";
	}

	[[nodiscard]] CRenderer_GL4& Renderer()
	{
		return *static_cast<CRenderer_GL4*>(ZELVO_ENGINE(Renderer));
	}

	// xdotool on this process's display; its output, or empty when it failed.
	std::string XDo(std::vector<std::string> args)
	{
		args.insert(args.begin(), "xdotool");
		const test::ProcessResult result = test::RunProcess(args, {}, 30);
		EXPECT_EQ(result.exitCode, 0) << "xdotool " << args[1] << ": " << result.err;
		return result.out;
	}

	// What one frame saw, as the camera saw it in its update.
	struct FrameInput
	{
		double dt = 0;
		double wheel = 0;
		Point cursor{0, 0};
		bool w = false, a = false, s = false, d = false, up = false, down = false;
		bool rightDown = false, rightUp = false;
	};

	class Camera2DScenario : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			if (std::getenv(ScenarioVariable) == nullptr)
			{
				GTEST_SKIP() << "runs as Camera2DInput's child, on a display of its own";
			}
		}

		// Runs frames with both cameras updated until `done` holds (true) or the time runs out (false).
		bool framesUntil(const std::function<bool(const FrameInput&)>& done, const double seconds = 20.0)
		{
			const auto limit = Clock::now() + std::chrono::duration<double>(seconds);
			while (Clock::now() < limit)
			{
				if (not System::Update())
				{
					return false;
				}
				FrameInput in;
				in.dt = Scene::DeltaTime();
				in.wheel = Mouse::Wheel();
				in.cursor = Cursor::Pos();
				in.w = KeyW.pressed();
				in.a = KeyA.pressed();
				in.s = KeyS.pressed();
				in.d = KeyD.pressed();
				in.up = KeyUp.pressed();
				in.down = KeyDown.pressed();
				in.rightDown = MouseR.down();
				in.rightUp = MouseR.up();
				camera.update();
				still.update();
				if (done(in))
				{
					return true;
				}
				std::this_thread::sleep_for(std::chrono::milliseconds(2));
			}
			return false;
		}

		bool frames(const int count)
		{
			int n = 0;
			return framesUntil([&](const FrameInput&) { return ++n >= count; });
		}

		// The pointer at a client position, and the frames until the engine has it.
		bool pointerAt(const Point p)
		{
			XDo({"mousemove", "--window", window, "--sync", std::to_string(p.x), std::to_string(p.y)});
			return framesUntil([&](const FrameInput& in) { return in.cursor == p; });
		}

		[[nodiscard]] static Image capture(const Camera2D& c, const ColorF& color)
		{
			Renderer().clear();
			c.draw(color);
			Renderer().flush();
			EXPECT_TRUE(Renderer().captureScreenshot());
			return Renderer().getScreenCapture();
		}

		Camera2D camera{Vec2{0, 0}, 1.0};
		// No controls at all: whatever the input, it stays where it is.
		Camera2D still{Vec2{0, 0}, 1.0, CameraControl::None_};
		std::string window;
	};

	TEST_F(Camera2DScenario, WheelKeysAndDrag)
	{
		Scene::SetBackground(ColorF{0, 0, 0, 1});
		ASSERT_TRUE(framesUntil([](const FrameInput&) { return Window::GetState().focused; })) << "window not shown";
		const std::string found = XDo({"search", "--sync", "--pid", std::to_string(::getpid())});
		window = found.substr(0, found.find('\n'));
		ASSERT_FALSE(window.empty());

		const Point cursor{600, 200};
		ASSERT_TRUE(pointerAt(cursor)) << "pointer never arrived";
		ASSERT_EQ(Scene::Size(), (Point{800, 600}));

		// One wheel notch away from the user: the wheel reads negative, the target scale grows by 1.125, and the
		// world point under the cursor, (600 - 400, 200 - 300) at scale 1 around (0, 0), stays under it.
		XDo({"click", "4"});
		ASSERT_TRUE(framesUntil([](const FrameInput& in) { return in.wheel != 0.0; })) << "no wheel";
		EXPECT_EQ(camera.getTargetScale(), 1.125);
		const Vec2 anchor{200, -100};
		ASSERT_TRUE(framesUntil([&](const FrameInput&) {
			const double s = camera.getScale();
			EXPECT_TRUE(Near(camera.getCenter(), Vec2{anchor.x - 200 / s, anchor.y + 100 / s}));
			return s == 1.125;
		})) << "scale never settled: " << camera.getScale();
		{
			const Transformer2D world = camera.createTransformer();
			EXPECT_TRUE(Near(Cursor::PosF(), anchor, 1e-3));
		}

		// From a target scale of 100, three notches: 112.5, 126.5625, then 128, where the target scale stops.
		camera.setTargetScale(100.0);
		int notchFrames = 0;
		for (int round = 0; (round < 20) && (notchFrames < 3); ++round)
		{
			XDo({"click", "4"});
			bool seen = false;
			framesUntil(
			    [&](const FrameInput& in) {
				    notchFrames += (in.wheel < 0) ? 1 : 0;
				    seen = seen || (in.wheel != 0.0);
				    return seen && (in.wheel == 0.0);
			    },
			    5.0);
			EXPECT_DOUBLE_EQ(camera.getTargetScale(), std::min(128.0, 100.0 * std::pow(1.125, notchFrames)));
		}
		EXPECT_EQ(notchFrames, 3);
		EXPECT_EQ(camera.getTargetScale(), 128.0);

		// W alone: straight up at 400 target pixels per second, and the wheel's anchoring is over.
		camera.jumpTo(Vec2{0, 0}, 2.0);
		XDo({"keydown", "w"});
		double heldTime = 0;
		// Counted in every frame, up to the one that sees the key up: a frame can be long while xdotool runs.
		const auto countW = [&](const FrameInput& in) { heldTime += in.w ? in.dt : 0.0; };
		ASSERT_TRUE(framesUntil([&](const FrameInput& in) {
			countW(in);
			return heldTime > 0.3;
		})) << "W never held";
		XDo({"keyup", "w"});
		ASSERT_TRUE(framesUntil([&](const FrameInput& in) {
			countW(in);
			return not in.w;
		}));
		// (Were the wheel still anchoring the view, the target would be pinned to the anchored centre.)
		EXPECT_TRUE(Near(camera.getTargetCenter(), Vec2{0, -400 * heldTime / 2.0}));

		// W and D together: diagonally, at the speed of one key.
		camera.jumpTo(Vec2{0, 0}, 1.0);
		XDo({"keydown", "w", "keydown", "d"});
		Vec2 expected{0, 0};
		double bothTime = 0;
		const auto countWD = [&](const FrameInput& in) {
			const Vec2 v{(in.d ? 1.0 : 0.0) - (in.a ? 1.0 : 0.0), (in.s ? 1.0 : 0.0) - (in.w ? 1.0 : 0.0)};
			if (not v.isZero())
			{
				expected += v.normalized() * 400.0 * in.dt;
			}
			bothTime += (in.w && in.d) ? in.dt : 0.0;
		};
		ASSERT_TRUE(framesUntil([&](const FrameInput& in) {
			countWD(in);
			return bothTime > 0.3;
		})) << "W and D never held together";
		XDo({"keyup", "w", "keyup", "d"});
		ASSERT_TRUE(framesUntil([&](const FrameInput& in) {
			countWD(in);
			return not (in.w || in.d);
		}));
		EXPECT_TRUE(Near(camera.getTargetCenter(), expected, 1e-6));
		EXPECT_NEAR(-camera.getTargetCenter().y, camera.getTargetCenter().x, 400 * 0.1);
		EXPECT_GE(camera.getTargetCenter().length(), 400 * bothTime - 1e-6);

		// The up arrow zooms in by (1 + dt) per frame, the down arrow out.
		for (const char* key : {"Up", "Down"})
		{
			SCOPED_TRACE(key);
			const bool in = (std::string{key} == "Up");
			camera.jumpTo(Vec2{0, 0}, 1.0);
			XDo({"keydown", key});
			double scale = 1.0;
			double held = 0;
			const auto countZoom = [&](const FrameInput& f) {
				if (f.up)
				{
					scale *= (1.0 + f.dt);
				}
				if (f.down)
				{
					scale /= (1.0 + f.dt);
				}
				held += (in ? f.up : f.down) ? f.dt : 0.0;
			};
			ASSERT_TRUE(framesUntil([&](const FrameInput& f) {
				countZoom(f);
				return held > 0.3;
			})) << "never held";
			XDo({"keyup", key});
			ASSERT_TRUE(framesUntil([&](const FrameInput& f) {
				countZoom(f);
				return not (f.up || f.down);
			}));
			EXPECT_NEAR(camera.getTargetScale(), scale, 1e-12);
			EXPECT_TRUE(in ? (scale > 1.3) : (scale < 1.0 / 1.3)) << scale;
		}

		// Dragging with the right button: the view moves at 4 per pixel of distance from where the drag began,
		// per second, until the button comes up.
		camera.jumpTo(Vec2{0, 0}, 1.0);
		XDo({"mousedown", "3"});
		ASSERT_TRUE(framesUntil([](const FrameInput& in) { return in.rightDown; })) << "no right button";
		const Point start = cursor;
		const Point end{650, 230};
		XDo({"mousemove", "--window", window, "--sync", std::to_string(end.x), std::to_string(end.y)});
		Vec2 dragged{0, 0};
		double dragTime = 0;
		ASSERT_TRUE(framesUntil([&](const FrameInput& in) {
			dragged += Vec2{in.cursor - start} * 4.0 * in.dt;
			dragTime += (in.cursor == end) ? in.dt : 0.0;
			return dragTime > 0.2;
		})) << "pointer never arrived";
		EXPECT_TRUE(Near(camera.getTargetCenter(), dragged, 1e-6));
		EXPECT_GT(camera.getTargetCenter().x, 50 * 4 * 0.2 - 1e-6);

		// The indicator: a ring of radii 8 to 14 around the start and an arrow head from it towards the cursor.
		{
			const Image shot = capture(camera, ColorF{1, 0, 0});
			const Vec2 u = Vec2{end - start}.normalized();
			const auto at = [&](const double along) {
				const Vec2 p = Vec2{start} + u * along;
				return shot[static_cast<int32>(p.y)][static_cast<int32>(p.x)];
			};
			EXPECT_EQ(at(-11), (Color{255, 0, 0, 255})) << "ring behind the start";
			EXPECT_EQ(at(0), (Color{0, 0, 0, 255})) << "inside the ring";
			EXPECT_EQ(at(-20), (Color{0, 0, 0, 255})) << "outside the ring";
			EXPECT_EQ(at(35), (Color{255, 0, 0, 255})) << "arrow head";
			EXPECT_EQ(shot[150][300], (Color{0, 0, 0, 255}));
		}
		// The camera without controls does not move, but shows its indicator all the same.
		{
			const Image shot = capture(still, ColorF{0, 1, 0});
			EXPECT_EQ(shot[start.y][start.x - 11], (Color{0, 255, 0, 255}));
		}

		XDo({"mouseup", "3"});
		// The frame that sees the release still moves the view; none after it does.
		ASSERT_TRUE(framesUntil([&](const FrameInput& in) {
			dragged += Vec2{in.cursor - start} * 4.0 * in.dt;
			return in.rightUp;
		})) << "release never seen";
		EXPECT_TRUE(Near(camera.getTargetCenter(), dragged, 1e-6));
		frames(10);
		EXPECT_TRUE(Near(camera.getTargetCenter(), dragged, 1e-6));
		EXPECT_EQ(capture(camera, ColorF{1, 0, 0})[start.y][start.x - 11], (Color{0, 0, 0, 255})) << "indicator left";

		// All this while, the camera without controls stayed put.
		EXPECT_EQ(still.getCenter(), (Vec2{0, 0}));
		EXPECT_EQ(still.getTargetCenter(), (Vec2{0, 0}));
		EXPECT_EQ(still.getScale(), 1.0);
		EXPECT_EQ(still.getTargetScale(), 1.0);
		Scene::SetBackground(Scene::DefaultBackgroundColor);
	}
}
