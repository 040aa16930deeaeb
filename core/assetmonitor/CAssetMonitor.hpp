#pragma once
#include <array>
#include <atomic>
#include "core/assetmonitor/IZelvoAssetMonitor.hpp"

namespace zlv
{
	// Stops the program when assets are created and released in every one of the latest frames: the sign of a
	// handle constructed inside the frame loop instead of once before it.
	class CAssetMonitor final : public IZelvoAssetMonitor
	{
	public:
		static constexpr size_t HistoryLength = 30;

		CAssetMonitor();
		~CAssetMonitor() override;

		bool update() override;
		void setWarningEnabled(bool enabled) override;
		void created() noexcept override;
		void released() noexcept override;

	private:
		using History = std::array<std::atomic<int32>, HistoryLength>;

		std::atomic<bool> m_warningEnabled{true};

		// Index 0 is the current frame, index k the frame k frames earlier.
		History m_created{};
		History m_released{};

		[[nodiscard]] static bool AllPositive(const History& history) noexcept;
		static void Shift(History& history) noexcept;
	};
}
