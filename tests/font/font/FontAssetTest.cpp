// Font assets: registration, lazy and background loading, release.
#include <gtest/gtest.h>
#include "EngineTest.hpp"
#include "core/asset/IZelvoAsset.hpp"
#include "core/engine/EngineCore.hpp"
#include "zlv/FontAsset.hpp"
#include "zlv/Resource.hpp"

using namespace zlv;

TEST(FontAsset, TheTitleFontIsRegisteredOnceAndLoadedOnFirstUse)
{
	const String name = Resource(U"TitleFont-test");
	test::LogCapture log;
	ASSERT_TRUE(FontAsset::Register(name, 60, Typeface::Mplus_Regular, FontStyle::Default));
	EXPECT_FALSE(FontAsset::Register(name, 20, Typeface::Mplus_Regular));
	EXPECT_TRUE(log.contains(U"❌ FontAsset: Asset Name `" + name + U"` is already reserved. Use another name"));

	// This must come before the first handle is constructed, because constructing one loads the
	// font.
	EXPECT_FALSE(ZELVO_ENGINE(Asset)->isReady(AssetType::Font, name));
	const FontAsset first{name};
	// Size 60 shows that the refused registration with size 20 left the first one in place.
	EXPECT_EQ(first.fontSize(), 60);
	EXPECT_EQ(first.method(), FontMethod::Bitmap);
	const FontAsset second{name};
	// A second load would have produced a different font and made the handles unequal, as happens
	// after a release in the background loading test.
	EXPECT_TRUE(first == second);
}

TEST(FontAsset, UnknownNamesAreTheNullFontWithoutALogLine)
{
	test::LogCapture log;
	const FontAsset font{U"never registered"};
	EXPECT_TRUE(font.isEmpty());
	EXPECT_TRUE(log.lines().empty());
}

TEST(FontAsset, BackgroundLoadingAndRelease)
{
	const String name = U"async font";
	ASSERT_TRUE(FontAsset::Register(name, FontMethod::MSDF, 24, Typeface::Regular));
	IZelvoAsset& assets = *ZELVO_ENGINE(Asset);
	assets.loadAsync(AssetType::Font, name, U"ABC");
	assets.wait(AssetType::Font, name);
	// Checked before a handle exists, since constructing one would load the font on demand and
	// hide a background load that had failed.
	ASSERT_TRUE(assets.isReady(AssetType::Font, name));
	const FontAsset loaded{name};
	EXPECT_EQ(loaded.method(), FontMethod::MSDF);
	EXPECT_FALSE(loaded.isEmpty());

	// A handle kept across the release still holds the old font; the next one loads a new font.
	assets.release(AssetType::Font, name);
	EXPECT_FALSE(loaded.isEmpty());
	EXPECT_EQ(loaded.fontSize(), 24);
	const FontAsset reloaded{name};
	EXPECT_FALSE(reloaded.isEmpty());
	EXPECT_FALSE(reloaded == loaded);
}

TEST(FontAsset, AFailedLoadStaysFailedUntilReleased)
{
	int calls = 0;
	auto data = std::make_unique<FontAssetData>(FontMethod::Bitmap, 20, U"/no/such/font.ttf");
	// The wrapper counts real load attempts and then runs the default loader, which fails on the
	// missing path.
	data->onLoad = [&calls](FontAssetData& d, const String& hint) {
		++calls;
		return FontAssetData::DefaultLoad(d, hint);
	};
	// Taken before ownership moves away: data is null afterwards, but the object stays where it
	// is.
	FontAssetData& asset = *data;
	std::unique_ptr<IAsset> owned = std::move(data);
	ASSERT_TRUE(ZELVO_ENGINE(Asset)->registerAsset(AssetType::Font, U"failing font", owned));

	EXPECT_FALSE(asset.load(U""));
	EXPECT_FALSE(asset.load(U""));
	// The second call returned the remembered failure without running onLoad again.
	EXPECT_EQ(calls, 1);
	EXPECT_TRUE(FontAsset{U"failing font"}.isEmpty());
	asset.release();
	EXPECT_FALSE(asset.load(U""));
	// One attempt before the release and one after make 2; a retry by the FontAsset constructed in
	// between would have made it 3.
	EXPECT_EQ(calls, 2);
}
