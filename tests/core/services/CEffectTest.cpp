/*
 * Runs effect groups against the real clock with effects that record the age passed to each call.
 * Time moves in two stages: update() takes one step for the whole frame, and updateEffect() then
 * applies that step to a single group and calls its objects. Ages are therefore compared with
 * lower bounds or with each other, and exact values are expected only where time stands still. The
 * count of destroyed objects shows whether removal really freed them.
 */
#include <gtest/gtest.h>
#include <functional>
#include <vector>
#include "core/effect/CEffect.hpp"
#include "zlv/Time.hpp"

namespace
{
	using namespace zlv;

	// Records the ages it is called with; the behaviour of each call is up to the test.
	class RecordingEffect final : public IEffectObject
	{
	public:
		using Action = std::function<bool(double)>;

		RecordingEffect(std::vector<double>& ages, int& destroyed, Action action = {})
		    : m_ages{ages}, m_destroyed{destroyed}, m_action{std::move(action)}
		{
		}

		~RecordingEffect() override { ++m_destroyed; }

		// The age is recorded before the action runs, so the journal keeps call order even when an
		// action adds objects. With no action the effect stays alive, as true means continue.
		bool update(const double t) override
		{
			m_ages.push_back(t);
			return m_action ? m_action(t) : true;
		}

	private:
		std::vector<double>& m_ages;
		int& m_destroyed;
		Action m_action;
	};

	// The clock is the real one: let at least a millisecond pass so a frame step has something to hand out.
	void LetTimePass()
	{
		// Spins instead of sleeping. The wait is at least 1000 microseconds and has no upper
		// limit, which is why the tests check only minimum ages.
		const uint64 start = Time::GetMicrosec();
		while ((Time::GetMicrosec() - start) < 1000)
		{
		}
	}

	struct EffectFixture : ::testing::Test
	{
		CEffect effects;
		std::vector<double> ages;
		int destroyed = 0;

		EffectFixture()
		{
			// The step that follows has no earlier time to measure from, so groups made by the
			// tests start at age 0.
			effects.init();
			effects.update(); // the first step only records the time
		}

		// On success the group takes the object. If the group refuses it, the local pointer
		// destroys it on return, which raises the destroyed count.
		void addRecording(uint64 id, RecordingEffect::Action action = {})
		{
			std::unique_ptr<IEffectObject> effect =
			    std::make_unique<RecordingEffect>(ages, destroyed, std::move(action));
			effects.add(id, effect);
		}

		// Moves the shared clock only. No object is called until the test updates its group.
		void frame()
		{
			LetTimePass();
			effects.update();
		}
	};

	TEST_F(EffectFixture, FreshGroupHasDefaultsAndNoEntries)
	{
		const uint64 id = effects.createEffect(3.5);
		ASSERT_NE(id, 0u);
		EXPECT_EQ(effects.num_effects(id), 0u);
		EXPECT_EQ(effects.getMaxLifeTime(id), 3.5);
		EXPECT_EQ(effects.getSpeed(id), 1.0);
		EXPECT_FALSE(effects.isPaused(id));

		// The null group exists from init on with 10 s of life.
		EXPECT_EQ(effects.getMaxLifeTime(0), 10.0);
	}

	TEST_F(EffectFixture, AgesFollowTheSpeedOfTheirGroup)
	{
		struct Case
		{
			double speed;
			bool grows;
		};
		for (const Case c : {Case{1.0, true}, Case{2.0, true}, Case{0.0, false}})
		{
			// The cases share the fixture's record, so each one starts with an empty list.
			ages.clear();
			const uint64 id = effects.createEffect(100.0);
			effects.setSpeed(id, c.speed);
			addRecording(id);

			effects.updateEffect(id); // age 0: nothing handed out yet for a new group
			frame();
			effects.updateEffect(id);

			ASSERT_EQ(ages.size(), 2u);
			EXPECT_EQ(ages[0], 0.0);
			if (c.grows)
			{
				// One frame lasts at least 1 ms, so speed 2.0 must give an age of 0.002 or more.
				EXPECT_GE(ages[1], 0.001 * c.speed) << "speed " << c.speed;
			}
			else
			{
				EXPECT_EQ(ages[1], 0.0);
			}
			effects.release(id);
		}
	}

	TEST_F(EffectFixture, DoubleSpeedAgesTwiceAsFastInTheSameFrames)
	{
		std::vector<double> slowAges;
		int slowDestroyed = 0;
		const uint64 normal = effects.createEffect(100.0);
		const uint64 fast = effects.createEffect(100.0);
		effects.setSpeed(fast, 2.0);
		addRecording(fast);
		// Has its own record so that the two groups' ages can be told apart.
		std::unique_ptr<IEffectObject> slow = std::make_unique<RecordingEffect>(slowAges, slowDestroyed);
		effects.add(normal, slow);

		// A single step serves both groups, so their ages differ by speed alone and not by when
		// each group is updated.
		frame();
		effects.updateEffect(normal);
		effects.updateEffect(fast);

		ASSERT_EQ(ages.size(), 1u);
		ASSERT_EQ(slowAges.size(), 1u);
		// Both deltas are truncated to whole microseconds before the division.
		EXPECT_NEAR(ages[0], 2.0 * slowAges[0], 2e-6);
	}

	TEST_F(EffectFixture, UpdatingTwiceInOneFrameAdvancesOnce)
	{
		const uint64 id = effects.createEffect(100.0);
		addRecording(id);
		frame();
		effects.updateEffect(id);
		effects.updateEffect(id);
		ASSERT_EQ(ages.size(), 2u);
		EXPECT_GT(ages[0], 0.0);
		// The second call reaches the object again but adds no time, since the frame's step was
		// already used up by the group.
		EXPECT_EQ(ages[1], ages[0]);
	}

	TEST_F(EffectFixture, LifeTimeLimitRemovesWithoutALastCall)
	{
		struct Case
		{
			double maxLifeTime;
			size_t calls;
			uint64 remaining;
		};
		// Speed 0 keeps the age at exactly 0: equal to a life time of 0 (still updated), above -1 (removed).
		for (const Case c : {Case{0.0, 1, 1}, Case{-1.0, 0, 0}})
		{
			ages.clear();
			destroyed = 0;
			const uint64 id = effects.createEffect(c.maxLifeTime);
			effects.setSpeed(id, 0.0);
			addRecording(id);
			frame();
			effects.updateEffect(id);
			// With a limit of 0 the age 0 is not above it, so there is one call. With -1 the
			// object is dropped before any call.
			EXPECT_EQ(ages.size(), c.calls) << "max life " << c.maxLifeTime;
			EXPECT_EQ(effects.num_effects(id), c.remaining);
			// The single object is either still in the group or destroyed: 1 - 1 = 0 or 1 - 0 = 1.
			EXPECT_EQ(destroyed, static_cast<int>(1 - c.remaining));
			effects.release(id);
		}
	}

	TEST_F(EffectFixture, NegativeSpeedKeepsObjectsWaitingUncalled)
	{
		const uint64 id = effects.createEffect(100.0);
		effects.setSpeed(id, -1.0);
		addRecording(id);
		frame();
		effects.updateEffect(id);
		// Running time backwards takes the age below 0. Such an object is neither called nor
		// removed.
		EXPECT_TRUE(ages.empty());
		EXPECT_EQ(effects.num_effects(id), 1u);
	}

	TEST_F(EffectFixture, PausedGroupRefusesNewObjectsButKeepsCallingItsOwn)
	{
		const uint64 id = effects.createEffect(100.0);
		addRecording(id);
		// Paused only after the first object is in, because a paused group takes no new ones.
		effects.pause(id);
		EXPECT_TRUE(effects.isPaused(id));

		std::unique_ptr<IEffectObject> refused = std::make_unique<RecordingEffect>(ages, destroyed);
		effects.add(id, refused);
		// A refused object stays with the caller, so the pointer is still set.
		EXPECT_NE(refused, nullptr);
		EXPECT_EQ(effects.num_effects(id), 1u);

		frame();
		effects.updateEffect(id);
		ASSERT_EQ(ages.size(), 1u);
		// The object is called although the group is paused, but its age stands still.
		EXPECT_EQ(ages[0], 0.0);

		effects.resume(id);
		frame();
		effects.updateEffect(id);
		ASSERT_EQ(ages.size(), 2u);
		EXPECT_GT(ages[1], 0.0);
	}

	TEST_F(EffectFixture, FinishedObjectsGoAndObjectsAddedDuringTheWalkRunAtAgeZero)
	{
		const uint64 id = effects.createEffect(100.0);
		bool spawned = false;
		addRecording(id,
		             [&](double)
		             {
			             // The flag limits the spawning to one object. That object has no action
			             // and so outlives this update.
			             if (!spawned)
			             {
				             spawned = true;
				             addRecording(id);
			             }
			             return false;
		             });

		frame();
		effects.updateEffect(id);
		// Both calls come from one updateEffect(): the first object with the frame's time, then
		// the one it added, which has not aged yet.
		ASSERT_EQ(ages.size(), 2u);
		EXPECT_GT(ages[0], 0.0);
		EXPECT_EQ(ages[1], 0.0);
		EXPECT_EQ(effects.num_effects(id), 1u);
		EXPECT_EQ(destroyed, 1);
	}

	TEST_F(EffectFixture, ClearAndReleaseFromInsideAnUpdateAreSafe)
	{
		const uint64 cleared = effects.createEffect(100.0);
		addRecording(cleared,
		             [&](double)
		             {
			             // Empties the group while it is being walked, from inside one of its own
			             // objects.
			             effects.clear(cleared);
			             return true;
		             });
		addRecording(cleared);
		effects.updateEffect(cleared);
		// The second object was cleared before its turn, so it is destroyed without a call. The
		// first returned true but is gone as well, because the clear outweighs the return value.
		EXPECT_EQ(ages.size(), 1u);
		EXPECT_EQ(effects.num_effects(cleared), 0u);
		EXPECT_EQ(destroyed, 2);

		ages.clear();
		destroyed = 0;
		const uint64 released = effects.createEffect(100.0);
		addRecording(released,
		             [&](double)
		             {
			             // Goes further than clear: the group itself disappears during its own
			             // update, and its id is unknown afterwards.
			             effects.release(released);
			             return true;
		             });
		addRecording(released);
		effects.updateEffect(released);
		EXPECT_EQ(ages.size(), 1u);
		EXPECT_EQ(destroyed, 2);
		EXPECT_EQ(effects.num_effects(released), 0u);
	}

	TEST_F(EffectFixture, ReleaseAndClearDestroyObjectsAndTheNullGroupStays)
	{
		const uint64 id = effects.createEffect(100.0);
		addRecording(id);
		addRecording(id);
		effects.clear(id);
		EXPECT_EQ(destroyed, 2);
		EXPECT_EQ(effects.num_effects(id), 0u);

		// A cleared group still accepts objects, unlike a released one.
		addRecording(id);
		effects.release(id);
		EXPECT_EQ(destroyed, 3);

		// Releasing id 0 leaves the null group and its settings in place.
		effects.release(0);
		EXPECT_EQ(effects.getMaxLifeTime(0), 10.0);

		// Ids are not reused.
		EXPECT_GT(effects.createEffect(1.0), id);
	}

	TEST(CEffect, UnknownIdsFindNoGroup)
	{
		CEffect effects;
		effects.init();
		std::vector<double> ages;
		int destroyed = 0;
		std::unique_ptr<IEffectObject> effect = std::make_unique<RecordingEffect>(ages, destroyed);
		effects.add(12345, effect);
		// With no group to take it, the object remains with the caller.
		EXPECT_NE(effect, nullptr);
		effects.updateEffect(12345);
		effects.clear(12345);
		effects.release(12345);
		// Queries on an unknown id answer with neutral values, 0 and false, just as for an empty,
		// running group.
		EXPECT_EQ(effects.num_effects(12345), 0u);
		EXPECT_FALSE(effects.isPaused(12345));
	}
}
