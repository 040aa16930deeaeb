/*
 * Drives the asset registry with a scripted asset that counts its loads and releases and whose
 * result is fixed in advance. The registry owns each registered asset, while the tests keep a raw
 * pointer to read the counters. Background loads block on a promise until wait() fulfils it, which
 * makes the loading state last as long as a test needs. Assets are addressed by type and name
 * together, so several tests use one name under two types.
 */
#include <gtest/gtest.h>
#include <future>
#include <memory>
#include "core/asset/CAsset.hpp"

namespace
{
	using namespace zlv;

	// An asset kind as the contract describes it: the loader's outcome is set by the test, and a background
	// load waits for the test's go-ahead, so "still loading" is a state the test controls, not a race.
	class ScriptedAsset final : public IAsset
	{
	public:
		explicit ScriptedAsset(bool succeeds, Array<String> tags = {}) : IAsset{tags}, m_succeeds{succeeds} {}

		// The task uses this object, so it must end before the members go. Without the wait,
		// m_task would be destroyed first and its destructor would block on a task whose go-ahead
		// never comes.
		~ScriptedAsset() override { wait(); }

		bool load(const String&) override
		{
			// After the wait the state is Ready or Failed, so the check below is false and the
			// background result is not loaded a second time.
			if (isAsyncLoading())
			{
				wait();
			}
			// A Failed asset is not NotLoaded, so a failure is remembered and not retried until
			// release() resets the state.
			if (isNotLoaded())
			{
				++loads;
				setState(m_succeeds ? AssetLoadState::Ready : AssetLoadState::Failed);
			}
			return isReady();
		}

		void loadAsync(const String&) override
		{
			if (!isNotLoaded())
			{
				return;
			}
			// Set before the task starts. Set afterwards, it could overwrite the Ready or Failed
			// written by the task.
			setState(AssetLoadState::AsyncLoading);
			// An object can run one background load in its life, because get_future() works once
			// per promise.
			m_task = std::async(std::launch::async,
			                    [this, go = m_go.get_future()]() mutable
			                    {
				                    go.wait();
				                    ++loads;
				                    setState(m_succeeds ? AssetLoadState::Ready : AssetLoadState::Failed);
			                    });
		}

		void wait() override
		{
			// False when no load was started or when get() has already consumed the result, so
			// repeated waits do nothing.
			if (m_task.valid())
			{
				letBackgroundLoadFinish();
				m_task.get();
			}
		}

		void release() override
		{
			if (isNotLoaded())
			{
				return;
			}
			// A task still running could otherwise set Ready after the state has been reset below.
			wait();
			++releases;
			setState(AssetLoadState::NotLoaded);
		}

		void letBackgroundLoadFinish()
		{
			// A promise accepts its value once and throws on a second set_value(), hence the flag.
			if (!m_released)
			{
				m_released = true;
				m_go.set_value();
			}
		}

		// Written by the background thread too, so it is read only after a wait, whose get()
		// orders the two threads.
		int loads = 0;
		int releases = 0;

	private:
		bool m_succeeds;
		std::promise<void> m_go;
		bool m_released = false;
		std::future<void> m_task;
	};

	struct AssetFixture : ::testing::Test
	{
		CAsset registry;

		// Returns a pointer for observation only, as the registry owns the asset. On refusal the
		// asset is destroyed here and the result is null.
		ScriptedAsset* add(AssetType type, StringView name, bool succeeds = true, Array<String> tags = {})
		{
			auto owned = std::make_unique<ScriptedAsset>(succeeds, std::move(tags));
			ScriptedAsset* raw = owned.get();
			std::unique_ptr<IAsset> asset = std::move(owned);
			return registry.registerAsset(type, name, asset) ? raw : nullptr;
		}
	};

	TEST_F(AssetFixture, TakenNameIsRefusedAndTheCallerKeepsItsAsset)
	{
		ScriptedAsset* first = add(AssetType::Font, U"TitleFont");
		ASSERT_NE(first, nullptr);

		std::unique_ptr<IAsset> second = std::make_unique<ScriptedAsset>(true);
		IAsset* const raw = second.get();
		EXPECT_FALSE(registry.registerAsset(AssetType::Font, U"TitleFont", second));
		EXPECT_EQ(second.get(), raw);
		// Still the first asset, so the refused registration did not replace the entry.
		EXPECT_EQ(registry.getAsset(AssetType::Font, U"TitleFont"), first);

		// Another row, another table; and case matters.
		EXPECT_NE(add(AssetType::Texture, U"TitleFont"), nullptr);
		EXPECT_NE(add(AssetType::Font, U"titlefont"), nullptr);
	}

	TEST_F(AssetFixture, GetAssetLoadsOnFirstUseAndReturnsFailedAssetsAfterwards)
	{
		ScriptedAsset* good = add(AssetType::Audio, U"Jingle");
		ScriptedAsset* bad = add(AssetType::Audio, U"Broken", false);

		EXPECT_EQ(registry.getAsset(AssetType::Audio, U"Jingle"), good);
		EXPECT_EQ(registry.getAsset(AssetType::Audio, U"Jingle"), good);
		EXPECT_EQ(good->loads, 1);

		// The call that runs the failing load returns null. The next call finds the load finished
		// and returns the failed object without loading again.
		EXPECT_EQ(registry.getAsset(AssetType::Audio, U"Broken"), nullptr);
		EXPECT_EQ(registry.getAsset(AssetType::Audio, U"Broken"), bad);
		EXPECT_EQ(bad->loads, 1);
		// For the registry, ready means that loading has finished, whether or not it succeeded.
		EXPECT_TRUE(registry.isReady(AssetType::Audio, U"Broken"));

		EXPECT_EQ(registry.getAsset(AssetType::Audio, U"Nobody"), nullptr);
		EXPECT_FALSE(registry.load(AssetType::Audio, U"Nobody", String{}));
		EXPECT_FALSE(registry.isReady(AssetType::Audio, U"Nobody"));
	}

	TEST_F(AssetFixture, BackgroundLoadIsNotWaitedForByGetAsset)
	{
		ScriptedAsset* asset = add(AssetType::Texture, U"Background");
		registry.loadAsync(AssetType::Texture, U"Background", String{});

		// The task is still held at its go-ahead. If getAsset() called wait(), it would release
		// the task and return the asset here.
		EXPECT_EQ(registry.getAsset(AssetType::Texture, U"Background"), nullptr);
		EXPECT_FALSE(registry.isReady(AssetType::Texture, U"Background"));

		registry.wait(AssetType::Texture, U"Background");
		EXPECT_TRUE(registry.isReady(AssetType::Texture, U"Background"));
		EXPECT_EQ(registry.getAsset(AssetType::Texture, U"Background"), asset);
		EXPECT_EQ(asset->loads, 1);
	}

	TEST_F(AssetFixture, ReleaseKeepsTheNameAndUnregisterRemovesIt)
	{
		ScriptedAsset* asset = add(AssetType::PixelShader, U"Glow");
		ASSERT_EQ(registry.getAsset(AssetType::PixelShader, U"Glow"), asset);

		registry.release(AssetType::PixelShader, U"Glow");
		EXPECT_TRUE(registry.isRegistered(AssetType::PixelShader, U"Glow"));
		EXPECT_EQ(asset->releases, 1);
		// The release put the asset back to NotLoaded, so this lookup loads it again and brings
		// the count to 2.
		EXPECT_EQ(registry.getAsset(AssetType::PixelShader, U"Glow"), asset);
		EXPECT_EQ(asset->loads, 2);

		// Unregistering an unknown name must leave the others in place.
		registry.unregister(AssetType::PixelShader, U"Nobody");
		registry.unregister(AssetType::PixelShader, U"Glow");
		EXPECT_FALSE(registry.isRegistered(AssetType::PixelShader, U"Glow"));
	}

	TEST_F(AssetFixture, EnumerateReportsStatesAndTagsOfOneRow)
	{
		EXPECT_TRUE(registry.enumerate(AssetType::VertexShader).empty());

		add(AssetType::VertexShader, U"Waves", true, Array<String>{String{U"fx"}});
		add(AssetType::VertexShader, U"Plain");
		add(AssetType::Font, U"Elsewhere");
		ASSERT_NE(registry.getAsset(AssetType::VertexShader, U"Waves"), nullptr);

		const AssetSummaryMap summary = registry.enumerate(AssetType::VertexShader);
		ASSERT_EQ(summary.size(), 2u);
		EXPECT_EQ(summary.at(String{U"Waves"}).state, AssetLoadState::Ready);
		EXPECT_EQ(summary.at(String{U"Waves"}).tags, Array<String>{String{U"fx"}});
		// Listing the assets does not load them.
		EXPECT_EQ(summary.at(String{U"Plain"}).state, AssetLoadState::NotLoaded);
	}

	TEST_F(AssetFixture, ReleaseAllAndUnregisterAllTouchOneRowOnly)
	{
		ScriptedAsset* a = add(AssetType::Font, U"A");
		ScriptedAsset* b = add(AssetType::Font, U"B");
		ScriptedAsset* other = add(AssetType::Audio, U"A");
		for (auto [type, name] :
		     {std::pair{AssetType::Font, U"A"}, std::pair{AssetType::Font, U"B"}, std::pair{AssetType::Audio, U"A"}})
		{
			// Everything is loaded first because ScriptedAsset counts a release only when there is
			// something loaded.
			ASSERT_NE(registry.getAsset(type, name), nullptr);
		}

		registry.releaseAll(AssetType::Font);
		EXPECT_EQ(a->releases + b->releases, 2);
		EXPECT_EQ(other->releases, 0);

		registry.unregisterAll(AssetType::Font);
		EXPECT_TRUE(registry.enumerate(AssetType::Font).empty());
		EXPECT_TRUE(registry.isRegistered(AssetType::Audio, U"A"));
	}
}
