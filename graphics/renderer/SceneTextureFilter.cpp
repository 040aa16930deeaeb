/*
 * Hands the scene's texture filter to the Renderer component and reads it back from there, storing
 * nothing itself.
 */
#include "core/engine/EngineCore.hpp"
#include "graphics/renderer/IZelvoRenderer.hpp"
#include "zlv/Scene.hpp"

namespace zlv::Scene
{
	void SetTextureFilter(const TextureFilter filter)
	{
		ZELVO_ENGINE(Renderer)->setSceneTextureFilter(filter);
	}

	TextureFilter GetTextureFilter()
	{
		return ZELVO_ENGINE(Renderer)->getSceneTextureFilter();
	}
}
