/*
 * Holds what the asset kinds share: tags fixed at construction, a load state that one thread can
 * set while another reads it, and the type names.
 */
#include "zlv/Asset.hpp"
#include <atomic>

namespace zlv
{
	struct IAsset::IAssetDetail
	{
		explicit IAssetDetail(const Array<String>& t) : tags{t} {}

		Array<String> tags;

		std::atomic<AssetLoadState> state{AssetLoadState::NotLoaded};
	};

	StringView AssetTypeName(const AssetType type) noexcept
	{
		switch (type)
		{
			case AssetType::Audio:
				return U"Audio";
			case AssetType::Texture:
				return U"Texture";
			case AssetType::Font:
				return U"Font";
			case AssetType::VertexShader:
				return U"VertexShader";
			case AssetType::PixelShader:
				return U"PixelShader";
			default:
				return U"Unknown";
		}
	}

	IAsset::IAsset() : IAsset{Array<String>{}} {}

	IAsset::IAsset(const Array<String>& tags) : pImpl{std::make_shared<IAssetDetail>(tags)} {}

	IAsset::~IAsset() = default;

	AssetLoadState IAsset::getState() const noexcept
	{
		return pImpl->state.load(std::memory_order_acquire);
	}

	const Array<String>& IAsset::getTags() const noexcept
	{
		return pImpl->tags;
	}

	void IAsset::setState(const AssetLoadState state) noexcept
	{
		// The release side pairs with the acquire load in getState(): a thread that sees the new
		// state also sees what was written before it was set.
		pImpl->state.exchange(state, std::memory_order_acq_rel);
	}
}
