#pragma once
// The named asset registry: one name table per asset type.
#include <absl/container/flat_hash_map.h>
#include <memory>
#include "zlv/Asset.hpp"
#include "zlv/String.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv
{
	namespace detail
	{
		// Names hash over their UTF-32 code units and compare exactly; look-ups by view allocate nothing.
		struct AssetNameHash
		{
			using is_transparent = void;

			[[nodiscard]] size_t operator()(const StringView name) const noexcept
			{
				return static_cast<size_t>(HashFNV1a64(name.data(), name.size() * sizeof(char32)));
			}
		};

		struct AssetNameEqual
		{
			using is_transparent = void;

			[[nodiscard]] bool operator()(const StringView a, const StringView b) const noexcept { return a == b; }
		};
	}

	using AssetSummaryMap = absl::flat_hash_map<String, AssetSummary, detail::AssetNameHash, detail::AssetNameEqual>;

	class IZelvoAsset
	{
	public:
		virtual ~IZelvoAsset() = default;

		// Once per frame: lets the texture component finish textures prepared on worker threads.
		virtual void update() = 0;

		// Takes the asset (the pointer is emptied) unless the name is taken; then the caller keeps it.
		virtual bool registerAsset(AssetType type, StringView name, std::unique_ptr<IAsset>& asset) = 0;

		// Ready for use (loading it now if needed), or null: unregistered, loading in the background, or failed now.
		[[nodiscard]] virtual IAsset* getAsset(AssetType type, StringView name) = 0;

		[[nodiscard]] virtual bool isRegistered(AssetType type, StringView name) const = 0;
		virtual bool load(AssetType type, StringView name, const String& hint) = 0;
		virtual void loadAsync(AssetType type, StringView name, const String& hint) = 0;
		virtual void wait(AssetType type, StringView name) = 0;
		[[nodiscard]] virtual bool isReady(AssetType type, StringView name) const = 0;
		virtual void release(AssetType type, StringView name) = 0;
		virtual void releaseAll(AssetType type) = 0;
		virtual void unregister(AssetType type, StringView name) = 0;
		virtual void unregisterAll(AssetType type) = 0;
		[[nodiscard]] virtual AssetSummaryMap enumerate(AssetType type) const = 0;
	};
}
