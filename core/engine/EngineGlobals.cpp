/*
 * Holds the process-wide engine pointer and the renderer choice. The choice can be changed until
 * FixEngineOptions raises a flag that nothing here lowers; from then on SetEngineOption returns
 * without storing.
 */
#include <atomic>
#include "core/engine/EngineCore.hpp"
#include "core/engine/EngineProcess.hpp"
#include "zlv/EngineOptions.hpp"

namespace zlv
{
	namespace detail
	{
		std::atomic<EngineCore*> g_engine{nullptr};

		namespace
		{
			// Constant-initialised, so a program's global initialisers may set it in any order.
			constinit std::atomic<uint8> g_rendererOption{0};
			constinit std::atomic<bool> g_optionsFixed{false};
		}

		void FixEngineOptions() noexcept
		{
			g_optionsFixed.store(true);
		}
	}

	bool IsEngineActive() noexcept
	{
		return (detail::GetEngineCore() != nullptr);
	}

	void SetEngineOption(EngineOption::Renderer renderer) noexcept
	{
		if (detail::g_optionsFixed.load())
		{
			return;
		}
		detail::g_rendererOption.store(static_cast<uint8>(renderer));
	}

	EngineOption::Renderer GetEngineRendererOption() noexcept
	{
		// Until a choice is stored, this is the renderer whose value is 0.
		return static_cast<EngineOption::Renderer>(detail::g_rendererOption.load(std::memory_order_relaxed));
	}
}
