/*
 * Counts asset creations and releases per frame and reports failure once both happened in every
 * one of the last 30 frames. The two free functions forward reports to the monitor if the engine
 * and the monitor exist, and drop them otherwise. Reports add to index 0 of a history; update()
 * checks both histories and then shifts them by one frame, so it has to run exactly once per
 * frame.
 */
#include "core/assetmonitor/CAssetMonitor.hpp"
#include "core/asset/AssetTable.hpp"
#include "core/engine/EngineCore.hpp"
#include "zlv/EngineLog.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace detail
	{
		void ReportAssetReleased() noexcept
		{
			if (const EngineCore* engine = GetEngineCore())
			{
				if (engine->pAssetMonitor)
				{
					engine->pAssetMonitor->released();
				}
			}
		}

		void ReportAssetCreated() noexcept
		{
			if (const EngineCore* engine = GetEngineCore())
			{
				if (engine->pAssetMonitor)
				{
					engine->pAssetMonitor->created();
				}
			}
		}
	}

	CAssetMonitor::CAssetMonitor() = default;

	CAssetMonitor::~CAssetMonitor() = default;

	bool CAssetMonitor::update()
	{
		// Histories start at zero, so the 30th update is the earliest that can fail. A single
		// frame without a creation or without a release holds the failure off until it has left
		// the history.
		if (m_warningEnabled.load(std::memory_order_relaxed) && AllPositive(m_created) && AllPositive(m_released))
		{
			ZLV_LOG_ERROR(U"🔥 Assets have been created and released every frame. Create each asset (Font, Texture, "
			              U"Audio, Shader, ...) once, outside the frame loop, and keep it while it is used: "
			              U"`const Font font{30};` before `while (System::Update())`, then `font(text).draw()` "
			              U"inside. Set Profiler::EnableAssetCreationWarning(false) to suppress this assertion.");
			return false;
		}

		Shift(m_created);
		Shift(m_released);
		return true;
	}

	void CAssetMonitor::setWarningEnabled(const bool enabled)
	{
		m_warningEnabled.store(enabled, std::memory_order_relaxed);
	}

	void CAssetMonitor::created() noexcept
	{
		m_created[0].fetch_add(1, std::memory_order_relaxed);
	}

	void CAssetMonitor::released() noexcept
	{
		m_released[0].fetch_add(1, std::memory_order_relaxed);
	}

	bool CAssetMonitor::AllPositive(const History& history) noexcept
	{
		for (const auto& count : history)
		{
			if (count.load(std::memory_order_relaxed) <= 0)
			{
				return false;
			}
		}
		return true;
	}

	void CAssetMonitor::Shift(History& history) noexcept
	{
		// Only index 0 is written by other threads; taking it with an exchange loses no report that arrives
		// while the history moves.
		for (size_t k = (HistoryLength - 1); k >= 2; --k)
		{
			// Runs from the oldest slot down so no count is overwritten before it is copied: 3, 1,
			// 0 becomes 0, 3, 1.
			history[k].store(history[k - 1].load(std::memory_order_relaxed), std::memory_order_relaxed);
		}
		history[1].store(history[0].exchange(0, std::memory_order_relaxed), std::memory_order_relaxed);
	}
}

ZELVO_COMPONENT_CLASS(AssetMonitor, CAssetMonitor)
