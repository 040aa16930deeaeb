#pragma once
#include <array>
#include "core/asset/IZelvoAsset.hpp"
#include <cstddef>

namespace zlv::detail
{
	// Finishes up to maxUpdate of the texture component's background loads (every bit set: cancels them all). The
	// asset component runs it each frame and at its shutdown; the texture component lives above core/, so the
	// engine registers the step before it makes its components.
	using TextureLoadStep = void (*)(size_t maxUpdate);
	void SetTextureLoadStep(TextureLoadStep step) noexcept;
}

namespace zlv
{
	// Registers, finds and forwards; how an asset loads is its kind's business. Main thread only.
	class CAsset final : public IZelvoAsset
	{
	public:
		CAsset();

		// Cancels pending background texture work, waits for every background load, then destroys the assets.
		~CAsset() override;

		void update() override;
		bool registerAsset(AssetType type, StringView name, std::unique_ptr<IAsset>& asset) override;
		[[nodiscard]] IAsset* getAsset(AssetType type, StringView name) override;
		[[nodiscard]] bool isRegistered(AssetType type, StringView name) const override;
		bool load(AssetType type, StringView name, const String& hint) override;
		void loadAsync(AssetType type, StringView name, const String& hint) override;
		void wait(AssetType type, StringView name) override;
		[[nodiscard]] bool isReady(AssetType type, StringView name) const override;
		void release(AssetType type, StringView name) override;
		void releaseAll(AssetType type) override;
		void unregister(AssetType type, StringView name) override;
		void unregisterAll(AssetType type) override;
		[[nodiscard]] AssetSummaryMap enumerate(AssetType type) const override;

	private:
		using AssetMap =
		    absl::flat_hash_map<String, std::unique_ptr<IAsset>, detail::AssetNameHash, detail::AssetNameEqual>;

		static constexpr size_t RowCount = 5;

		std::array<AssetMap, RowCount> m_assets;

		// Null for a row outside the table.
		[[nodiscard]] AssetMap* row(AssetType type) noexcept;
		[[nodiscard]] const AssetMap* row(AssetType type) const noexcept;

		[[nodiscard]] IAsset* find(AssetType type, StringView name) const noexcept;
	};
}
