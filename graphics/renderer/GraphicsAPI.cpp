/*
 * Passes queries of the renderer type and the vertical-sync switch straight to the Renderer
 * component, keeping no copy here.
 */
#include "core/engine/EngineCore.hpp"
#include "graphics/renderer/IZelvoRenderer.hpp"
#include "zlv/Graphics.hpp"

namespace zlv::Graphics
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
