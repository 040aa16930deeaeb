/*
 * Passes renderer type and vertical sync calls on to the engine's Renderer component, and reports
 * how many threads the hardware runs at once.
 */
#include <algorithm>
#include <thread>
#include "core/engine/EngineCore.hpp"
#include "graphics/renderer/IZelvoRenderer.hpp"
#include "zlv/Graphics.hpp"
#include "zlv/Threading.hpp"

namespace zlv
{
	namespace Graphics
	{
		EngineOption::Renderer GetRendererType()
		{
			return ZELVO_ENGINE(Renderer)->getRendererType();
		}

		void SetVSyncEnabled(bool enabled)
		{
			ZELVO_ENGINE(Renderer)->setVSyncEnabled(enabled);
		}

		bool IsVSyncEnabled()
		{
			return ZELVO_ENGINE(Renderer)->isVSyncEnabled();
		}
	}

	namespace Threading
	{
		std::size_t GetConcurrency() noexcept
		{
			// hardware_concurrency() may return 0 when the count is unknown, so 1 is the floor;
			// the static keeps the first answer for later calls.
			static const std::size_t concurrency = std::max<std::size_t>(1, std::thread::hardware_concurrency());
			return concurrency;
		}
	}
}
