/*
 * Checks the state and tags that IAsset keeps for its derived classes, and the names given to
 * asset types. A stub whose loading functions do nothing makes the abstract class usable, so the
 * state changes only through setState() and each query can be compared with the state just set.
 */
#include <gtest/gtest.h>
#include "zlv/Asset.hpp"

namespace
{
	using namespace zlv;

	class BareAsset final : public IAsset
	{
	public:
		using IAsset::IAsset;
		bool load(const String&) override { return false; }
		void loadAsync(const String&) override {}
		void wait() override {}
		void release() override {}
	};

	TEST(IAsset, FreshAssetIsNotLoadedAndKeepsACopyOfItsTags)
	{
		Array<String> tags{String{U"ui"}, String{U"title"}};
		const BareAsset asset{tags};
		// Emptying the caller's array shows that the asset holds its own copy and not a reference.
		tags.clear();
		EXPECT_EQ(asset.getState(), AssetLoadState::NotLoaded);
		EXPECT_TRUE(asset.isNotLoaded());
		EXPECT_FALSE(asset.isFinished());
		EXPECT_FALSE(asset.isReady());
		EXPECT_EQ(asset.getTags(), (Array<String>{String{U"ui"}, String{U"title"}}));
	}

	TEST(IAsset, StateQueriesFollowTheState)
	{
		struct Case
		{
			AssetLoadState state;
			bool asyncLoading;
			bool ready;
			bool finished;
		};
		BareAsset asset;
		// Finished means that loading has ended either way: Failed is finished but not ready,
		// while Ready is both.
		for (const Case c :
		     {Case{AssetLoadState::AsyncLoading, true, false, false}, Case{AssetLoadState::Ready, false, true, true},
		      Case{AssetLoadState::Failed, false, false, true}, Case{AssetLoadState::NotLoaded, false, false, false}})
		{
			asset.setState(c.state);
			EXPECT_EQ(asset.getState(), c.state);
			EXPECT_EQ(asset.isAsyncLoading(), c.asyncLoading);
			EXPECT_EQ(asset.isReady(), c.ready);
			EXPECT_EQ(asset.isFinished(), c.finished);
		}
	}

	TEST(AssetTypeName, NamesEveryRowAndUnknownForOthers)
	{
		EXPECT_EQ(AssetTypeName(AssetType::Audio), StringView{U"Audio"});
		EXPECT_EQ(AssetTypeName(AssetType::PixelShader), StringView{U"PixelShader"});
		// A value without a name of its own gives Unknown instead of an empty name.
		EXPECT_EQ(AssetTypeName(static_cast<AssetType>(9)), StringView{U"Unknown"});
	}
}
