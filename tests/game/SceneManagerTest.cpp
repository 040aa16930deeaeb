// The scene manager on a clock the test moves by hand: what each frame calls on which scene, in which order,
// with which progress, and when scenes are built and destroyed.
#include <gtest/gtest.h>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>
#include "SceneManager.hpp"
#include "zlv/String.hpp"

namespace zlv::test
{
	namespace
	{
		class ManualClock final : public ITimeSource
		{
		public:
			// Microseconds added after every reading, so two readings in one frame differ.
			int64 stepPerRead = 0;

			int64 getMicrosec() override
			{
				const int64 t = m_now;
				m_now += stepPerRead;
				return t;
			}
			int64 getNanosec() override { return getMicrosec() * 1000; }

			void advanceMs(const int64 ms) { m_now += ms * 1000; }

		private:
			int64 m_now = 5'000'000;
		};

		using Manager = SceneManager<String, void>;
		using Base = IScene<String, void>;

		// Everything the scenes were asked to do, in order.
		std::vector<std::string> g_log;
		// What a scene's update does besides being logged.
		std::function<void(Base&)> g_onUpdate;
		bool g_failInConstructor = false;

		std::string Progress(const char* what, const std::string& name, const double t)
		{
			char text[64];
			std::snprintf(text, sizeof(text), "%s %s %.3f", name.c_str(), what, t);
			return text;
		}

		class RecordingScene : public Base
		{
		public:
			RecordingScene(const SceneContext& context, std::string name)
			    : Base{context}, m_name{std::move(name)}, m_managerAtBirth{&manager()}
			{
				g_log.push_back(m_name + " built as " + getState().toUTF8());
				if (g_failInConstructor)
				{
					notifyError();
				}
			}

			~RecordingScene() override
			{
				// The manager cell is still valid while the scenes go.
				g_log.push_back(m_name + ((&manager() == m_managerAtBirth) ? " destroyed" : " destroyed, cell lost"));
			}

			void updateFadeIn(const double t) override { g_log.push_back(Progress("updateFadeIn", m_name, t)); }

			void update() override
			{
				g_log.push_back(m_name + " update");
				if (g_onUpdate)
				{
					g_onUpdate(*this);
				}
			}

			void updateFadeOut(const double t) override { g_log.push_back(Progress("updateFadeOut", m_name, t)); }

			void draw() const override { g_log.push_back(m_name + " draw"); }

			void drawFadeIn(const double t) const override
			{
				g_log.push_back(Progress("drawFadeIn", m_name, t));
				Base::drawFadeIn(t);
			}

			void drawFadeOut(const double t) const override
			{
				g_log.push_back(Progress("drawFadeOut", m_name, t));
				Base::drawFadeOut(t);
			}

			// For the scenes' own requests.
			bool request(const String& state, const int32 ms, const bool crossFade)
			{
				return changeScene(state, ms, crossFade);
			}

			void fail() { notifyError(); }

		private:
			std::string m_name;
			const Manager* m_managerAtBirth;
		};

		struct SceneA final : RecordingScene
		{
			explicit SceneA(const SceneContext& context) : RecordingScene{context, "A"} {}
		};

		struct SceneB final : RecordingScene
		{
			explicit SceneB(const SceneContext& context) : RecordingScene{context, "B"} {}
		};

		struct SceneC final : RecordingScene
		{
			explicit SceneC(const SceneContext& context) : RecordingScene{context, "C"} {}
		};

		class SceneManagerTest : public testing::Test
		{
		protected:
			void SetUp() override
			{
				g_log.clear();
				g_onUpdate = nullptr;
				g_failInConstructor = false;
			}

			void TearDown() override { g_onUpdate = nullptr; }

			// One frame after the clock moved by ms; returns what the frame did.
			std::vector<std::string> frame(Manager& manager, const int64 ms = 0, bool* result = nullptr)
			{
				clock.advanceMs(ms);
				g_log.clear();
				const bool ok = manager.update();
				if (result)
				{
					*result = ok;
				}
				return take();
			}

			static std::vector<std::string> take()
			{
				std::vector<std::string> log;
				log.swap(g_log);
				return log;
			}

			// "a" (A) then "b" (B) and "c" (C), with "a" shown first; its fade-in is over when this returns.
			void startActive(Manager& manager)
			{
				manager.add<SceneA>(U"a").add<SceneB>(U"b").add<SceneC>(U"c");
				frame(manager);
				frame(manager, 1000);
				ASSERT_EQ(manager.getPhase(), TransitionPhase::Active);
				g_log.clear();
			}

			ManualClock clock;
			using Log = std::vector<std::string>;
		};
	}

	TEST_F(SceneManagerTest, WithoutScenesEveryFrameSucceedsAndDrawsNothing)
	{
		Manager manager{&clock};
		for (int i = 0; i < 3; ++i)
		{
			bool ok = false;
			EXPECT_EQ(frame(manager, 16, &ok), Log{});
			EXPECT_TRUE(ok);
		}
		EXPECT_EQ(manager.getPhase(), TransitionPhase::None);
		EXPECT_FALSE(manager.changeScene(U"a", 1000, false));
	}

	TEST_F(SceneManagerTest, ReRegisteringAStateKeepsTheLaterFactoryAndTheFirstKeyEverAdded)
	{
		Manager manager{&clock};
		manager.add<SceneA>(U"a").add<SceneB>(U"b").add<SceneC>(U"a");
		const Log first = frame(manager);
		ASSERT_FALSE(first.empty());
		EXPECT_EQ(first.front(), "C built as a");
		EXPECT_EQ(manager.getCurrentState(), U"a");
	}

	TEST_F(SceneManagerTest, TheFirstSceneFadesInOverASecondWithoutItsUpdate)
	{
		Manager manager{&clock};
		manager.add<SceneA>(U"a").add<SceneB>(U"b");

		// Fully veiled and updated with t 0 in the frame it is built.
		EXPECT_EQ(frame(manager), (Log{"A built as a", "A updateFadeIn 0.000", "A drawFadeIn 0.000", "A draw"}));
		EXPECT_EQ(manager.getPhase(), TransitionPhase::FadeIn);
		EXPECT_EQ(frame(manager, 250), (Log{"A updateFadeIn 0.250", "A drawFadeIn 0.250", "A draw"}));
		EXPECT_EQ(frame(manager, 749), (Log{"A updateFadeIn 0.999", "A drawFadeIn 0.999", "A draw"}));
		// At the transition time the scene is active in the same frame: update, then the plain draw.
		EXPECT_EQ(frame(manager, 1), (Log{"A update", "A draw"}));
		EXPECT_EQ(manager.getPhase(), TransitionPhase::Active);
		EXPECT_EQ(frame(manager, 5000), (Log{"A update", "A draw"}));
	}

	TEST_F(SceneManagerTest, AChangeFadesOutForHalfTheTimeThenSwapsInOneFrameThenFadesIn)
	{
		Manager manager{&clock};
		startActive(manager);

		g_onUpdate = [](Base& scene) { static_cast<RecordingScene&>(scene).request(U"b", 2000, false); };
		// The request from the update is already visible in that frame's drawing.
		EXPECT_EQ(frame(manager, 16), (Log{"A update", "A drawFadeOut 0.000", "A draw"}));
		g_onUpdate = nullptr;
		EXPECT_EQ(manager.getPhase(), TransitionPhase::FadeOut);
		EXPECT_EQ(manager.getTransitionTimeMillisec(), 1000);

		EXPECT_EQ(frame(manager, 500), (Log{"A updateFadeOut 0.500", "A drawFadeOut 0.500", "A draw"}));
		EXPECT_EQ(frame(manager, 499), (Log{"A updateFadeOut 0.999", "A drawFadeOut 0.999", "A draw"}));
		// The old scene goes before the new one is built, and the manager still names the old state then.
		EXPECT_EQ(frame(manager, 1), (Log{"A destroyed", "B built as b", "B updateFadeIn 0.000",
		                                  "B drawFadeIn 0.000", "B draw"}));
		EXPECT_EQ(manager.getCurrentState(), U"b");
		EXPECT_EQ(frame(manager, 600), (Log{"B updateFadeIn 0.600", "B drawFadeIn 0.600", "B draw"}));
		EXPECT_EQ(frame(manager, 400), (Log{"B update", "B draw"}));
		EXPECT_EQ(manager.getPhase(), TransitionPhase::Active);
	}

	TEST_F(SceneManagerTest, TheFadeOutLastsTheRequestedTimeHalvedTowardZero)
	{
		struct Case
		{
			int32 requested;
			int64 half;
		};
		for (const Case c : {Case{2000, 1000}, Case{2001, 1000}, Case{3, 1}, Case{999, 499}})
		{
			SCOPED_TRACE(c.requested);
			Manager manager{&clock};
			startActive(manager);
			ASSERT_TRUE(manager.changeScene(U"b", c.requested, false));
			EXPECT_EQ(manager.getTransitionTimeMillisec(), c.half);
			frame(manager, c.half - 1);
			EXPECT_EQ(manager.getCurrentState(), U"a");
			const Log swap = frame(manager, 1);
			ASSERT_FALSE(swap.empty());
			EXPECT_EQ(swap.front(), "A destroyed");
			EXPECT_EQ(manager.getCurrentState(), U"b");
		}
	}

	TEST_F(SceneManagerTest, AChangeOfZeroOrOneMillisecondSwapsAndActivatesInTheNextFrameWithoutAVeil)
	{
		for (const int32 ms : {0, 1})
		{
			SCOPED_TRACE(ms);
			Manager manager{&clock};
			startActive(manager);
			ASSERT_TRUE(manager.changeScene(U"b", ms, false));
			EXPECT_EQ(frame(manager), (Log{"A destroyed", "B built as b", "B update", "B draw"}));
			EXPECT_EQ(manager.getPhase(), TransitionPhase::Active);
			g_log.clear();
		}
	}

	TEST_F(SceneManagerTest, AChangeToAnUnknownStateReturnsFalseAndLeavesTheTransitionRunning)
	{
		Manager manager{&clock};
		manager.add<SceneA>(U"a").add<SceneB>(U"b");
		frame(manager);
		frame(manager, 300);

		EXPECT_FALSE(manager.changeScene(U"nowhere", 2000, false));
		EXPECT_FALSE(manager.changeScene(U"nowhere", 2000, true));
		EXPECT_EQ(take(), Log{});
		EXPECT_EQ(manager.getPhase(), TransitionPhase::FadeIn);
		EXPECT_EQ(manager.getTransitionTimeMillisec(), 1000);
		// The stopwatch was not restarted: the fade-in goes on where it was.
		EXPECT_EQ(frame(manager, 300), (Log{"A updateFadeIn 0.600", "A drawFadeIn 0.600", "A draw"}));
		EXPECT_EQ(frame(manager, 400), (Log{"A update", "A draw"}));
	}

	TEST_F(SceneManagerTest, ACrossFadeBuildsTheNextSceneAtOnceAndBlendsBothScenes)
	{
		Manager manager{&clock};
		startActive(manager);

		ASSERT_TRUE(manager.changeScene(U"b", 800, true));
		EXPECT_EQ(take(), Log{"B built as b"});
		EXPECT_EQ(manager.getCurrentState(), U"b");
		EXPECT_EQ(manager.getPhase(), TransitionPhase::CrossFade);

		EXPECT_EQ(frame(manager, 200), (Log{"A updateFadeOut 0.250", "B updateFadeIn 0.250", "A drawFadeOut 0.250",
		                                    "A draw", "B drawFadeIn 0.250", "B draw"}));
		EXPECT_EQ(frame(manager, 600), (Log{"A destroyed", "B update", "B draw"}));
		EXPECT_EQ(manager.getPhase(), TransitionPhase::Active);
		// Active again after a cross-fade: updated and drawn every frame.
		EXPECT_EQ(frame(manager, 16), (Log{"B update", "B draw"}));

		// A later change without cross-fade goes back to the fade-out path.
		ASSERT_TRUE(manager.changeScene(U"c", 100, false));
		EXPECT_EQ(frame(manager, 50), (Log{"B destroyed", "C built as c", "C updateFadeIn 0.000", "C drawFadeIn 0.000",
		                                   "C draw"}));
	}

	TEST_F(SceneManagerTest, ACrossFadeToTheCurrentStateFadesOutAndBuildsAFreshScene)
	{
		Manager manager{&clock};
		startActive(manager);
		ASSERT_TRUE(manager.changeScene(U"a", 400, true));
		EXPECT_EQ(take(), Log{});
		EXPECT_EQ(manager.getPhase(), TransitionPhase::FadeOut);
		EXPECT_EQ(frame(manager, 100), (Log{"A updateFadeOut 0.500", "A drawFadeOut 0.500", "A draw"}));
		EXPECT_EQ(frame(manager, 100), (Log{"A destroyed", "A built as a", "A updateFadeIn 0.000",
		                                    "A drawFadeIn 0.000", "A draw"}));
	}

	TEST_F(SceneManagerTest, ARequestDuringATransitionStartsItsOwnTimeFromTheRequest)
	{
		Manager manager{&clock};
		startActive(manager);
		ASSERT_TRUE(manager.changeScene(U"b", 2000, false));
		frame(manager, 700);
		ASSERT_TRUE(manager.changeScene(U"c", 600, false));
		EXPECT_EQ(frame(manager, 299), (Log{"A updateFadeOut 0.997", "A drawFadeOut 0.997", "A draw"}));
		const Log swap = frame(manager, 1);
		ASSERT_GE(swap.size(), 2U);
		EXPECT_EQ(swap[1], "C built as c");
	}

	TEST_F(SceneManagerTest, TheDrawingReadsTheClockAgainAndUsesProgressPastOneAsItIs)
	{
		Manager manager{&clock};
		manager.add<SceneA>(U"a");
		clock.stepPerRead = 2000;
		// First frame: built, stopwatch restarted (one read), the update reads 2 ms, the drawing 4 ms.
		EXPECT_EQ(frame(manager), (Log{"A built as a", "A updateFadeIn 0.002", "A drawFadeIn 0.004", "A draw"}));
		clock.stepPerRead = 0;
		clock.advanceMs(993);
		clock.stepPerRead = 2000;
		// The update sees 0.999 and stays in the fade-in; the drawing sees 1.001.
		EXPECT_EQ(frame(manager), (Log{"A updateFadeIn 0.999", "A drawFadeIn 1.001", "A draw"}));
	}

	TEST_F(SceneManagerTest, ASceneThatReportsAnErrorEndsTheLoopForGood)
	{
		Manager manager{&clock};
		startActive(manager);
		g_onUpdate = [](Base& scene) { static_cast<RecordingScene&>(scene).fail(); };
		bool ok = true;
		EXPECT_EQ(frame(manager, 16, &ok), Log{"A update"});
		EXPECT_FALSE(ok);
		g_onUpdate = nullptr;
		EXPECT_EQ(frame(manager, 16, &ok), Log{});
		EXPECT_FALSE(ok);
	}

	TEST_F(SceneManagerTest, AFirstSceneThatFailsToBuildEndsTheLoopBeforeAnythingIsDrawn)
	{
		Manager manager{&clock};
		manager.add<SceneA>(U"a");
		g_failInConstructor = true;
		bool ok = true;
		EXPECT_EQ(frame(manager, 0, &ok), Log{"A built as a"});
		EXPECT_FALSE(ok);
	}

	TEST_F(SceneManagerTest, StartFirstSceneRefusesAnUnknownStateAndASecondStart)
	{
		Manager manager{&clock};
		manager.add<SceneA>(U"a").add<SceneB>(U"b");
		EXPECT_FALSE(manager.startFirstScene(U"nowhere"));
		EXPECT_EQ(manager.getPhase(), TransitionPhase::None);
		EXPECT_TRUE(manager.startFirstScene(U"b"));
		EXPECT_EQ(take(), Log{"B built as b"});
		EXPECT_FALSE(manager.startFirstScene(U"a"));
		EXPECT_EQ(take(), Log{});
		// The scene started by hand is the one the frames go on with.
		EXPECT_EQ(frame(manager), (Log{"B updateFadeIn 0.000", "B drawFadeIn 0.000", "B draw"}));
	}

	TEST_F(SceneManagerTest, DestroyingTheManagerMidCrossFadeDestroysTheNextSceneThenTheCurrentOne)
	{
		{
			Manager manager{&clock};
			startActive(manager);
			ASSERT_TRUE(manager.changeScene(U"c", 1000, true));
			frame(manager, 100);
		}
		EXPECT_EQ(take(), (Log{"C destroyed", "A destroyed"}));
	}
}
