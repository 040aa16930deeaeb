// The default fade drawing on the OpenGL renderer: the veil's colour and opacity read back from the scene, whatever
// local transform is in force.
#include <gtest/gtest.h>
#include <cstdlib>
#include "EngineTest.hpp"
#include "SceneManager.hpp"
#include "core/engine/EngineCore.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "zlv/Image.hpp"
#include "zlv/Scene.hpp"
#include "zlv/String.hpp"

namespace zlv::test
{
	namespace
	{
		class ManualClock final : public ITimeSource
		{
		public:
			int64 getMicrosec() override { return m_now; }
			int64 getNanosec() override { return m_now * 1000; }
			void advanceMs(const int64 ms) { m_now += ms * 1000; }

		private:
			int64 m_now = 1'000'000;
		};

		using Manager = SceneManager<String, void>;

		// Draws nothing itself: what the frame shows is the background under the veil.
		struct Plain final : IScene<String, void>
		{
			explicit Plain(const SceneContext& context) : IScene{context} {}
		};

		[[nodiscard]] CRenderer_GL4& Renderer()
		{
			return *static_cast<CRenderer_GL4*>(ZELVO_ENGINE(Renderer));
		}

		class SceneVeil : public testing::Test
		{
		protected:
			void SetUp() override
			{
				Scene::SetBackground(ColorF{1.0, 1.0, 1.0, 1.0});
				Renderer().clear();
			}

			void TearDown() override
			{
				Renderer().flush();
				Scene::SetBackground(Scene::DefaultBackgroundColor);
			}

			// The scene's grey level at the points, after one manager frame.
			std::vector<int> frame(Manager& manager)
			{
				EXPECT_TRUE(manager.update());
				Renderer().flush();
				EXPECT_TRUE(Renderer().captureScreenshot());
				const Image& image = Renderer().getScreenCapture();
				std::vector<int> levels;
				const Point size = Scene::Size();
				for (const Point p : {Point{0, 0}, Point{size.x / 2, size.y / 2}, Point{size.x - 1, size.y - 1}})
				{
					const Color c = image[p.y][p.x];
					EXPECT_EQ(c.r, c.g);
					EXPECT_EQ(c.g, c.b);
					levels.push_back(c.r);
				}
				Renderer().clear();
				return levels;
			}

			ManualClock clock;
		};

		::testing::AssertionResult AllNear(const std::vector<int>& levels, const int expected)
		{
			for (const int level : levels)
			{
				if (std::abs(level - expected) > 3)
				{
					return ::testing::AssertionFailure() << "level " << level << ", expected " << expected;
				}
			}
			return ::testing::AssertionSuccess();
		}
	}

	TEST_F(SceneVeil, TheFadeInVeilClearsAndTheFadeOutVeilThickensOverTheWholeScene)
	{
		Manager manager{&clock};
		manager.add<Plain>(U"a").add<Plain>(U"b");
		// Fully covered in the first frame, then a quarter, three quarters, nothing.
		EXPECT_TRUE(AllNear(frame(manager), 0));
		clock.advanceMs(250);
		EXPECT_TRUE(AllNear(frame(manager), 64));
		clock.advanceMs(500);
		EXPECT_TRUE(AllNear(frame(manager), 191));
		clock.advanceMs(250);
		EXPECT_TRUE(AllNear(frame(manager), 255));

		ASSERT_TRUE(manager.changeScene(U"b", 2000, false));
		clock.advanceMs(500);
		EXPECT_TRUE(AllNear(frame(manager), 128));
		clock.advanceMs(499);
		EXPECT_TRUE(AllNear(frame(manager), 0));
	}

	TEST_F(SceneVeil, TheVeilIgnoresTheLocalTransformTheSceneIsDrawnWith)
	{
		Manager manager{&clock};
		manager.add<Plain>(U"a");
		const Transformer2D shrunk{Mat3x2::Scale(0.25), Transformer2D::Target::SetLocal};
		EXPECT_TRUE(AllNear(frame(manager), 0));
	}
}
