// Camera2D inside a running engine on the OpenGL renderer: the parameters each control set installs, the
// world-to-target numbers, the smoothing towards the targets, the key controls (driven through the key tests), and
// the transformer it creates, checked by the pixels drawn inside its scope and by the cursor it maps.
#include <gtest/gtest.h>
#include <cmath>
#include <vector>
#include "EngineTest.hpp"
#include "core/engine/EngineCore.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "zlv/Camera2D.hpp"
#include "zlv/Cursor.hpp"
#include "zlv/Graphics2D.hpp"
#include "zlv/Rect.hpp"
#include "zlv/Scene.hpp"

namespace
{
	using namespace zlv;

	[[nodiscard]] CRenderer_GL4& Renderer()
	{
		// The cast is unchecked: it holds only while the engine runs the OpenGL renderer.
		return *static_cast<CRenderer_GL4*>(ZELVO_ENGINE(Renderer));
	}

	// Each axis is compared on its own, so the tolerance is a square around b, not a circle. A NaN
	// coordinate fails, as its comparison is false.
	[[nodiscard]] ::testing::AssertionResult Near(const Vec2 a, const Vec2 b, const double tolerance = 1e-9)
	{
		if ((std::abs(a.x - b.x) <= tolerance) && (std::abs(a.y - b.y) <= tolerance))
		{
			return ::testing::AssertionSuccess();
		}
		return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y
		                                     << ")";
	}

	// Exact comparison, meant for matrices that come from the same computation; a result that went
	// through other arithmetic needs a tolerance instead.
	[[nodiscard]] bool SameMatrix(const Mat3x2& a, const Mat3x2& b)
	{
		return (a._11 == b._11) && (a._12 == b._12) && (a._21 == b._21) && (a._22 == b._22) && (a._31 == b._31) &&
		       (a._32 == b._32);
	}

	TEST(Camera2DParameters, MakeInstallsTheControlsOfEachSet)
	{
		// A control left out of a set shows as a neutral value: a wheel factor of 1.0, a grab
		// speed of 0.0 or an empty key function. The last row checks that sets can be combined
		// with | beyond the named ones.
		const struct
		{
			CameraControl control;
			double wheelScaleFactor;
			double grabSpeedFactor;
			bool moveKeys;
			bool zoomKeys;
		} cases[] = {
		    {CameraControl::None_, 1.0, 0.0, false, false},
		    {CameraControl::WASDKeys, 1.0, 0.0, true, false},
		    {CameraControl::UpDownKeys, 1.0, 0.0, false, true},
		    {CameraControl::RightClick, 1.0, 4.0, false, false},
		    {CameraControl::Wheel, 1.125, 0.0, false, false},
		    {CameraControl::Keyboard, 1.0, 0.0, true, true},
		    {CameraControl::Mouse, 1.125, 4.0, false, false},
		    {CameraControl::Default, 1.125, 4.0, true, true},
		    {CameraControl::Wheel | CameraControl::WASDKeys, 1.125, 0.0, true, false},
		};
		for (const auto& c : cases)
		{
			SCOPED_TRACE(static_cast<int>(c.control));
			const Camera2DParameters p = Camera2DParameters::Make(c.control);
			// The limits are 1/128 and 128, both powers of two and thus exact in floating point.
			// Limits, smooth times and key speeds are the same for every set, even one that
			// installs no keys.
			EXPECT_EQ(p.minScale, 0.0078125);
			EXPECT_EQ(p.maxScale, 128.0);
			EXPECT_EQ(p.scaleSmoothTime, 0.2);
			EXPECT_EQ(p.positionSmoothTime, 0.2);
			EXPECT_EQ(p.wheelScaleFactor, c.wheelScaleFactor);
			EXPECT_EQ(p.grabSpeedFactor, c.grabSpeedFactor);
			EXPECT_EQ(p.controlScaleFactor, 2.0);
			EXPECT_EQ(p.controlSpeedFactor, 400.0);
			for (const auto* test : {&p.moveToUp, &p.moveToLeft, &p.moveToDown, &p.moveToRight})
			{
				EXPECT_EQ(static_cast<bool>(*test), c.moveKeys);
				// No key is held in this process.
				EXPECT_FALSE(*test && (*test)());
			}
			for (const auto* test : {&p.zoomIn, &p.zoomOut})
			{
				EXPECT_EQ(static_cast<bool>(*test), c.zoomKeys);
				EXPECT_FALSE(*test && (*test)());
			}
		}
	}

	// For centre (100, 50), scale 2 and an 800 x 600 target, the translation is (400 - 200, 300 -
	// 100) = (200, 200). The region is 400 x 300 from (-100, -100), and that corner maps to -100 x
	// 2 + 200 = 0 on both axes.
	TEST(Camera2D, MatrixAndRegionMapTheWorldOntoTheTarget)
	{
		const struct
		{
			Vec2 center;
			double scale;
			Point size;
		} cases[] = {
		    {{0, 0}, 1.0, {800, 600}},
		    {{100, 50}, 2.0, {800, 600}},
		    {{-30.5, 12.25}, 0.5, {640, 480}},
		    {{1e6, -1e6}, 1.0 / 128, {33, 17}},
		};
		for (const auto& c : cases)
		{
			SCOPED_TRACE(c.scale);
			const Camera2D camera{c.center, c.scale};
			const Mat3x2 m = camera.getMat3x2(c.size);
			EXPECT_EQ(m._11, static_cast<float>(c.scale));
			EXPECT_EQ(m._22, static_cast<float>(c.scale));
			EXPECT_EQ(m._12, 0.0f);
			EXPECT_EQ(m._21, 0.0f);
			// Computed in double and rounded to float once, at the end; rounding earlier could
			// miss the exact match.
			EXPECT_EQ(m._31, static_cast<float>(c.size.x * 0.5 - c.center.x * c.scale));
			EXPECT_EQ(m._32, static_cast<float>(c.size.y * 0.5 - c.center.y * c.scale));

			// The centre lands in the middle of the target; the region's corners on the target's corners.
			const RectF region = camera.getRegion(c.size);
			EXPECT_NEAR(region.w, c.size.x / c.scale, 1e-9);
			EXPECT_NEAR(region.h, c.size.y / c.scale, 1e-9);
			EXPECT_TRUE(Near(Vec2{region.x + region.w / 2, region.y + region.h / 2}, c.center, 1e-6));
			// The matrix holds floats, so its error grows with the size of the translation. For
			// the centre at 1e6 and scale 1/128 that is 7812.5 pixels, giving a tolerance of about
			// 7.8; near the origin it stays at 0.001.
			const double pixel = 1e-3 * std::max(1.0, std::abs(c.center.x * c.scale));
			EXPECT_TRUE(Near(m.transformPoint(c.center), Vec2{c.size.x * 0.5, c.size.y * 0.5}, pixel));
			EXPECT_TRUE(Near(m.transformPoint(Vec2{region.x, region.y}), Vec2{0, 0}, pixel));
			EXPECT_TRUE(Near(m.transformPoint(Vec2{region.x + region.w, region.y + region.h}), Vec2{c.size}, pixel));
		}

		// Without a size: the current render target, the scene here.
		const Camera2D camera{Vec2{100, 50}, 2.0};
		EXPECT_TRUE(SameMatrix(camera.getMat3x2(), camera.getMat3x2(Scene::Size())));
		EXPECT_EQ(camera.getRegion(), camera.getRegion(Scene::Size()));
	}

	TEST(Camera2D, CurrentValuesFollowTheTargetsSmoothlyAndSettleOnThemExactly)
	{
		const Vec2 size{800, 600};
		// No controls and an explicit time step: the targets change only through the setters, and
		// the result does not depend on real frame times.
		Camera2D camera{Vec2{0, 0}, 1.0, CameraControl::None_};
		camera.setTargetCenter(Vec2{300, -120});
		camera.setTargetScale(4.0);
		EXPECT_EQ(camera.getCenter(), (Vec2{0, 0}));
		EXPECT_EQ(camera.getScale(), 1.0);

		double lastDistance = Vec2{300, -120}.length();
		double lastScale = 1.0;
		int frames = 0;
		// The comparison is exact, so the loop ends early only once both values have landed on
		// their targets. The cap of 2000 stops a camera that never settles, and the frame count
		// check below then fails.
		while (((camera.getCenter() != camera.getTargetCenter()) || (camera.getScale() != 4.0)) && (frames < 2000))
		{
			camera.update(1.0 / 60, size);
			++frames;
			// Towards the target, never past it.
			const double distance = (camera.getTargetCenter() - camera.getCenter()).length();
			// Equality is allowed because centre and scale need not settle in the same frame: one
			// may rest while the other still moves.
			EXPECT_LE(distance, lastDistance);
			EXPECT_GE(camera.getScale(), lastScale);
			EXPECT_LE(camera.getScale(), 4.0);
			lastDistance = distance;
			lastScale = camera.getScale();
		}
		EXPECT_EQ(camera.getCenter(), (Vec2{300, -120}));
		EXPECT_EQ(camera.getScale(), 4.0);
		// Critically damped with 0.2 s: most of the way within half a second, all the way within a few seconds.
		EXPECT_GT(frames, 30);
		EXPECT_LT(frames, 600);

		// The current values alone can be moved; the smoothing brings them back.
		camera.setCenter(Vec2{0, 0});
		camera.setScale(1.0);
		EXPECT_EQ(camera.getTargetCenter(), (Vec2{300, -120}));
		EXPECT_EQ(camera.getTargetScale(), 4.0);
		camera.update(0.1, size);
		EXPECT_GT(camera.getCenter().x, 0.0);
		EXPECT_GT(camera.getScale(), 1.0);
	}

	// Both steps leave the smoothing unable to move the values, yet only the second may snap. Zero
	// therefore has to be told apart from a tiny step, and it must keep the targets pending for
	// the update that follows.
	TEST(Camera2D, AZeroStepChangesNothingAndAVanishingStepSnapsOntoTheTarget)
	{
		const Vec2 size{800, 600};
		Camera2D camera{Vec2{0, 0}, 1.0, CameraControl::None_};
		camera.setTargetCenter(Vec2{10, 20});
		camera.setTargetScale(2.0);
		camera.update(0.0, size);
		EXPECT_EQ(camera.getCenter(), (Vec2{0, 0}));
		EXPECT_EQ(camera.getScale(), 1.0);

		// A step so small that the smoothing cannot move the values in floating point: they take the targets.
		camera.update(1e-20, size);
		EXPECT_EQ(camera.getCenter(), (Vec2{10, 20}));
		EXPECT_EQ(camera.getScale(), 2.0);
	}

	TEST(Camera2D, JumpToLeavesNothingToSmooth)
	{
		const Vec2 size{800, 600};
		Camera2D camera{Vec2{0, 0}, 1.0, CameraControl::None_};
		camera.setTargetCenter(Vec2{500, 500});
		camera.setTargetScale(8.0);
		// This step gives the smoothing some velocity. Without it, the check after the jump could
		// not show that the jump clears it.
		camera.update(0.05, size);
		camera.jumpTo(Vec2{-7, 3}, 0.25);
		for (const Vec2 v : {camera.getCenter(), camera.getTargetCenter()})
		{
			EXPECT_EQ(v, (Vec2{-7, 3}));
		}
		EXPECT_EQ(camera.getScale(), 0.25);
		EXPECT_EQ(camera.getTargetScale(), 0.25);
		// The velocities are gone too: nothing moves.
		camera.update(0.1, size);
		EXPECT_EQ(camera.getCenter(), (Vec2{-7, 3}));
		EXPECT_EQ(camera.getScale(), 0.25);
	}

	TEST(Camera2D, MovementKeysMoveTheTargetAtOneSpeedInEveryDirection)
	{
		enum Key
		{
			Up = 1,
			Left = 2,
			Down = 4,
			Right = 8,
		};
		// A diagonal is normalised, so each axis gets sqrt(0.5) of the speed: Up and Right move 10
		// units in all, about (7.07, -7.07). Opposite keys cancel before that, leaving a zero
		// direction that must stay zero or, with a third key, that key's full speed.
		const double r = std::sqrt(0.5);
		const struct
		{
			int held;
			Vec2 direction;
		} cases[] = {
		    {Up, {0, -1}},
		    {Left, {-1, 0}},
		    {Down, {0, 1}},
		    {Right, {1, 0}},
		    {Up | Right, {r, -r}},
		    {Down | Left, {-r, r}},
		    {Up | Left, {-r, -r}},
		    {Up | Down, {0, 0}},
		    {Left | Right, {0, 0}},
		    {Up | Down | Right, {1, 0}},
		};
		for (const auto& c : cases)
		{
			SCOPED_TRACE(c.held);
			// Starting from the empty set leaves the four functions below as the only input that
			// can move the target.
			Camera2DParameters p = Camera2DParameters::Make(CameraControl::None_);
			const int held = c.held;
			p.moveToUp = [held] { return (held & Up) != 0; };
			p.moveToLeft = [held] { return (held & Left) != 0; };
			p.moveToDown = [held] { return (held & Down) != 0; };
			p.moveToRight = [held] { return (held & Right) != 0; };
			Camera2D camera{Vec2{100, 100}, 2.0, p};
			// 400 target pixels per second at scale 2 for 0.05 s: 10 world units.
			camera.update(0.05, Vec2{800, 600});
			EXPECT_TRUE(Near(camera.getTargetCenter(), Vec2{100, 100} + c.direction * 10.0));
			EXPECT_EQ(camera.getTargetScale(), 2.0);
		}
	}

	TEST(Camera2D, ZoomKeysScaleTheTargetPerSecondWithinTheLimits)
	{
		// Zooming in multiplies by the step's factor and zooming out divides by it: 2 x 1.25 = 2.5
		// and 2 / 1.25 = 1.6. The bounded rows would reach 150 and 0.0072 without the limits.
		const struct
		{
			bool in;
			double from;
			double to;
		} cases[] = {
		    {true, 2.0, 2.5},
		    {false, 2.0, 1.6},
		    // Bounded by the limits.
		    {true, 120.0, 128.0},
		    {false, 0.009, 0.0078125},
		};
		for (const auto& c : cases)
		{
			SCOPED_TRACE(c.from);
			Camera2DParameters p = Camera2DParameters::Make(CameraControl::None_);
			const bool in = c.in;
			p.zoomIn = [in] { return in; };
			p.zoomOut = [in] { return not in; };
			Camera2D camera{Vec2{5, 5}, c.from, p};
			// (2 - 1) x 0.25 + 1 = 1.25 per step.
			camera.update(0.25, Vec2{800, 600});
			EXPECT_DOUBLE_EQ(camera.getTargetScale(), c.to);
			EXPECT_EQ(camera.getTargetCenter(), (Vec2{5, 5}));
		}
	}

	TEST(Camera2D, TransformerDrawsAndPointsInWorldCoordinatesForItsScope)
	{
		Scene::SetBackground(ColorF{0, 0, 0, 1});
		Renderer().clear();
		const Camera2D camera{Vec2{100, 50}, 2.0};
		// Read before the transformer exists, since inside its scope the same call returns world
		// coordinates.
		const Vec2 cursorOutside = Cursor::PosF();
		{
			const Transformer2D t = camera.createTransformer();
			EXPECT_TRUE(SameMatrix(Graphics2D::GetCameraTransform(), camera.getMat3x2()));
			// The world point (100, 50) is the scene's middle (400, 300); 10 world units are 20 pixels.
			RectF{100, 50, 10, 10}.draw(ColorF{0, 1, 0});
			// The cursor is mapped back into the world.
			EXPECT_TRUE(Near(Cursor::PosF(), (cursorOutside - Vec2{400 - 200, 300 - 100}) / 2.0, 1e-3));
		}
		EXPECT_TRUE(SameMatrix(Graphics2D::GetCameraTransform(), Mat3x2::Identity()));
		EXPECT_TRUE(Near(Cursor::PosF(), cursorOutside, 1e-6));
		// Drawn after the scope, this lands at the scene's corner only if the transform was
		// restored; under the camera it would start at (200, 200).
		RectF{0, 0, 5, 5}.draw(ColorF{1, 0, 0});
		Renderer().flush();
		ASSERT_TRUE(Renderer().captureScreenshot());
		const Image& frame = Renderer().getScreenCapture();
		// Pixels are indexed row first. The green square covers 400 to 420 across and 300 to 320
		// down, so (418, 318) is filled only if the size was doubled, while rows 298 and 322 lie
		// just outside it.
		EXPECT_EQ(frame[301][401], (Color{0, 255, 0, 255}));
		EXPECT_EQ(frame[318][418], (Color{0, 255, 0, 255}));
		EXPECT_EQ(frame[322][410], (Color{0, 0, 0, 255}));
		EXPECT_EQ(frame[298][410], (Color{0, 0, 0, 255}));
		EXPECT_EQ(frame[2][2], (Color{255, 0, 0, 255}));
		// The background belongs to the shared scene, so it is put back for the tests that run
		// afterwards in this process.
		Scene::SetBackground(Scene::DefaultBackgroundColor);
		Renderer().clear();
	}
}
