/*
 * Keeps one name table per asset type and answers a named request by finding the asset there and
 * forwarding the call to it. A type becomes a table through row(), and find() then looks up the
 * name; an unknown type or name ends in null, false or no action. The tables own the assets, so a
 * pointer from getAsset() is good only until that asset is unregistered or the registry is
 * destroyed.
 */
#include "core/asset/CAsset.hpp"
#include <cstddef>
#include "core/engine/EngineCore.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/Format.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		detail::TextureLoadStep g_textureLoadStep = nullptr;

		// Background texture creations are the texture component's: it finishes them on this thread.
		void UpdateAsyncTextureLoad(const size_t maxUpdate)
		{
			if (g_textureLoadStep)
			{
				g_textureLoadStep(maxUpdate);
			}
		}

		// Bounds the work of one frame: ten waiting textures need at least three updates.
		constexpr size_t AsyncTextureLoadsPerFrame = 4;

		// Every bit set: cancel everything still pending.
		constexpr size_t CancelAsyncTextureLoads = static_cast<size_t>(-1);
	}

	void detail::SetTextureLoadStep(const TextureLoadStep step) noexcept
	{
		g_textureLoadStep = step;
	}

	CAsset::CAsset() = default;

	// The order matters: texture creations are finished on this thread, so they are cancelled
	// before it blocks in the waits, and no table is cleared until the assets in all of them have
	// been waited for.
	CAsset::~CAsset()
	{
		if (IsEngineActive())
		{
			UpdateAsyncTextureLoad(CancelAsyncTextureLoads);
		}

		// No background load may outlive the registry.
		for (auto& assets : m_assets)
		{
			for (auto& [name, asset] : assets)
			{
				asset->wait();
			}
		}

		for (auto& assets : m_assets)
		{
			assets.clear();
		}
	}

	void CAsset::update()
	{
		UpdateAsyncTextureLoad(AsyncTextureLoadsPerFrame);
	}

	// Ownership moves only after both checks pass, so on false the caller's pointer is untouched.
	// A type outside the table is refused like a taken name.
	bool CAsset::registerAsset(const AssetType type, const StringView name, std::unique_ptr<IAsset>& asset)
	{
		AssetMap* assets = row(type);

		if ((assets == nullptr) || assets->contains(name))
		{
			ZLV_LOG_FAIL(Fmt(U"❌ {}Asset: Asset Name `{}` is already reserved. Use another name",
			                 std::u32string_view{AssetTypeName(type)}, std::u32string_view{name}));
			return false;
		}

		assets->emplace(String{name}, std::move(asset));
		return true;
	}

	IAsset* CAsset::getAsset(const AssetType type, const StringView name)
	{
		IAsset* asset = find(type, name);

		if (asset == nullptr)
		{
			return nullptr;
		}

		if (asset->isFinished())
		{
			return asset;
		}

		// Does not block on a background load; the caller gets null and can ask again later.
		if (asset->isAsyncLoading())
		{
			return nullptr;
		}

		return asset->load(String{}) ? asset : nullptr;
	}

	bool CAsset::isRegistered(const AssetType type, const StringView name) const
	{
		return (find(type, name) != nullptr);
	}

	bool CAsset::load(const AssetType type, const StringView name, const String& hint)
	{
		IAsset* asset = find(type, name);
		return asset ? asset->load(hint) : false;
	}

	void CAsset::loadAsync(const AssetType type, const StringView name, const String& hint)
	{
		if (IAsset* asset = find(type, name))
		{
			asset->loadAsync(hint);
		}
	}

	void CAsset::wait(const AssetType type, const StringView name)
	{
		if (IAsset* asset = find(type, name))
		{
			asset->wait();
		}
	}

	bool CAsset::isReady(const AssetType type, const StringView name) const
	{
		const IAsset* asset = find(type, name);
		return asset ? asset->isFinished() : false;
	}

	// Keeps the entry, unlike unregister(), so the name stays reserved and a later getAsset()
	// still finds the asset.
	void CAsset::release(const AssetType type, const StringView name)
	{
		if (IAsset* asset = find(type, name))
		{
			asset->release();
		}
	}

	void CAsset::releaseAll(const AssetType type)
	{
		if (AssetMap* assets = row(type))
		{
			for (auto& [name, asset] : *assets)
			{
				asset->release();
			}
		}
	}

	void CAsset::unregister(const AssetType type, const StringView name)
	{
		AssetMap* assets = row(type);

		if (assets == nullptr)
		{
			return;
		}

		const auto it = assets->find(name);

		if (it == assets->end())
		{
			return;
		}

		// Erasing destroys the asset, so pointers handed out for it dangle from here on.
		it->second->release();
		assets->erase(it);
	}

	void CAsset::unregisterAll(const AssetType type)
	{
		if (AssetMap* assets = row(type))
		{
			for (auto& [name, asset] : *assets)
			{
				asset->release();
			}
			assets->clear();
		}
	}

	AssetSummaryMap CAsset::enumerate(const AssetType type) const
	{
		AssetSummaryMap result;

		if (const AssetMap* assets = row(type))
		{
			result.reserve(assets->size());
			for (const auto& [name, asset] : *assets)
			{
				result.emplace(name, AssetSummary{asset->getState(), asset->getTags()});
			}
		}

		return result;
	}

	CAsset::AssetMap* CAsset::row(const AssetType type) noexcept
	{
		// A negative value would become a huge index, so one comparison rejects both ends: with 5
		// rows, 4 is the last valid index and 5 gives null.
		const auto index = static_cast<size_t>(type);
		return (index < RowCount) ? &m_assets[index] : nullptr;
	}

	const CAsset::AssetMap* CAsset::row(const AssetType type) const noexcept
	{
		const auto index = static_cast<size_t>(type);
		return (index < RowCount) ? &m_assets[index] : nullptr;
	}

	IAsset* CAsset::find(const AssetType type, const StringView name) const noexcept
	{
		const AssetMap* assets = row(type);

		if (assets == nullptr)
		{
			return nullptr;
		}

		const auto it = assets->find(name);
		return (it == assets->end()) ? nullptr : it->second.get();
	}
}

ZELVO_COMPONENT_CLASS(Asset, CAsset)
