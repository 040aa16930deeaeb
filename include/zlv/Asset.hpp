#pragma once
// Named assets: the base class of every asset kind the asset registry keeps, and the registry's vocabulary.
#include <memory>
#include "Array.hpp"
#include "Common.hpp"
#include "String.hpp"

namespace zlv
{
	// Where an asset stands. The registry only observes this; the asset kind drives it.
	enum class AssetLoadState : uint8
	{
		NotLoaded = 0,
		AsyncLoading = 1,
		Ready = 2,
		Failed = 3,
	};

	// The registry keeps one name table per row.
	enum class AssetType : uint8
	{
		Audio = 0,
		Texture = 1,
		Font = 2,
		VertexShader = 3,
		PixelShader = 4,
	};

	// "Audio", "Texture", "Font", "VertexShader", "PixelShader"; "Unknown" for anything else.
	[[nodiscard]] StringView AssetTypeName(AssetType type) noexcept;

	// One registered name as an enumeration of the registry reports it.
	struct AssetSummary
	{
		AssetLoadState state = AssetLoadState::NotLoaded;
		Array<String> tags;
	};

	// Base of the asset kinds. A kind implements how to load and release; the state it reports through setState
	// is the only thing shared with its background loading task.
	class IAsset
	{
	public:
		struct IAssetDetail;

		IAsset();
		explicit IAsset(const Array<String>& tags);
		virtual ~IAsset();

		IAsset(const IAsset&) = delete;
		IAsset& operator=(const IAsset&) = delete;

		// NotLoaded: load now (Ready and true, or Failed and false). AsyncLoading: wait first. Then: state is Ready.
		virtual bool load(const String& hint) = 0;

		// Only when NotLoaded: AsyncLoading, then load on a background task.
		virtual void loadAsync(const String& hint) = 0;

		// Returns once a pending background load has ended.
		virtual void wait() = 0;

		// Nothing when NotLoaded; otherwise wait, drop the data and go back to NotLoaded.
		virtual void release() = 0;

		[[nodiscard]] AssetLoadState getState() const noexcept;
		[[nodiscard]] const Array<String>& getTags() const noexcept;

		[[nodiscard]] bool isNotLoaded() const noexcept { return getState() == AssetLoadState::NotLoaded; }
		[[nodiscard]] bool isAsyncLoading() const noexcept { return getState() == AssetLoadState::AsyncLoading; }
		[[nodiscard]] bool isReady() const noexcept { return getState() == AssetLoadState::Ready; }
		[[nodiscard]] bool isFinished() const noexcept
		{
			const AssetLoadState state = getState();
			return state == AssetLoadState::Ready || state == AssetLoadState::Failed;
		}

		// Atomic; callable from the kind's loading task.
		void setState(AssetLoadState state) noexcept;

	private:
		std::shared_ptr<IAssetDetail> pImpl;
	};
}
