// The public calls on the asset registry's fonts.
#include "core/asset/IZelvoAsset.hpp"
#include "core/engine/EngineCore.hpp"
#include "zlv/FontAsset.hpp"

namespace zlv
{
	bool FontAsset::IsRegistered(const StringView name)
	{
		return ZELVO_ENGINE(Asset)->isRegistered(AssetType::Font, name);
	}

	// The result tells success from failure directly, unlike LoadAsync.
	bool FontAsset::Load(const StringView name, const String& preloadText)
	{
		return ZELVO_ENGINE(Asset)->load(AssetType::Font, name, preloadText);
	}

	// Returns nothing, so the outcome is learned by calling Wait and then IsReady.
	void FontAsset::LoadAsync(const StringView name, const String& preloadText)
	{
		ZELVO_ENGINE(Asset)->loadAsync(AssetType::Font, name, preloadText);
	}

	void FontAsset::Wait(const StringView name)
	{
		ZELVO_ENGINE(Asset)->wait(AssetType::Font, name);
	}

	bool FontAsset::IsReady(const StringView name)
	{
		return ZELVO_ENGINE(Asset)->isReady(AssetType::Font, name);
	}

	// FontAssetData::release keeps the font's settings and returns to NotLoaded, so the data can
	// be loaded again.
	void FontAsset::Release(const StringView name)
	{
		ZELVO_ENGINE(Asset)->release(AssetType::Font, name);
	}

	// The type argument limits this to fonts; assets of other types are not addressed.
	void FontAsset::ReleaseAll()
	{
		ZELVO_ENGINE(Asset)->releaseAll(AssetType::Font);
	}

	void FontAsset::Unregister(const StringView name)
	{
		ZELVO_ENGINE(Asset)->unregister(AssetType::Font, name);
	}

	void FontAsset::UnregisterAll()
	{
		ZELVO_ENGINE(Asset)->unregisterAll(AssetType::Font);
	}
}
