#include "core/engine/EngineCore.hpp"

#include "core/asset/CAsset.hpp"
#include "geometry/shapes/OutlineScaling.hpp"
#include "graphics/BackEnd.hpp"
#include "graphics/gl4/GL4ScenePass.hpp"
#include "graphics/renderer/IZelvoRenderer.hpp"
#include "graphics/texture/IZelvoTexture.hpp"
#include "renderer/renderer2d/IZelvoRenderer2D.hpp"
#include "renderer/renderer3d/IZelvoRenderer3D.hpp"
#include "window/window/SceneCalls.hpp"

namespace zlv
{
	namespace
	{
		// The calls lower modules make into components of higher ones, each reaching the component through the
		// engine at the time of the call.
		void RegisterUpwardCalls() noexcept
		{
			detail::SetTextureLoadStep([](const size_t maxUpdate) {
				if (IZelvoTexture* texture = ZELVO_ENGINE(Texture))
				{
					texture->updateAsyncTextureLoad(maxUpdate);
				}
			});
			detail::SetOutlineScalingSource([] { return ZELVO_ENGINE(Renderer2D)->getMaxScaling(); });
			detail::SceneCalls scene;
			scene.updateSceneSize = [] {
				if (EngineCore* engine = detail::GetEngineCore(); engine && engine->pRenderer)
				{
					engine->pRenderer->updateSceneSize();
				}
			};
			scene.sceneToWindow = [](Mat3x2& transform) {
				EngineCore* engine = detail::GetEngineCore();
				if (not(engine && engine->pRenderer))
				{
					return false;
				}
				const LetterboxComposition composition = engine->pRenderer->getLetterboxComposition();
				transform = Mat3x2{composition.scale,
				                   0.0f,
				                   0.0f,
				                   composition.scale,
				                   static_cast<float>(composition.sceneRect.x),
				                   static_cast<float>(composition.sceneRect.y)};
				return true;
			};
			detail::SetSceneCalls(scene);
			detail::GL4FrameCalls frame;
			frame.update2D = [] { ZELVO_ENGINE(Renderer2D)->update(); };
			frame.flushScene = [] {
				ZELVO_ENGINE(Renderer3D)->flush();
				ZELVO_ENGINE(Renderer2D)->flush();
			};
			detail::SetGL4FrameCalls(frame);
		}
	}

	EngineCore::EngineCore() noexcept
	{
		RegisterUpwardCalls();
		// Each component is stored before the next one is made. The engine is not reachable yet, so component
		// constructors cannot call each other, and their log lines are dropped.
#define ZELVO_CREATE_COMPONENT(SLOT, CLASS, NULL_CLASS)                                                 \
	p##SLOT = (UseGL4Backend() ? detail::NewComponent(static_cast<CLASS*>(nullptr))                    \
	                           : detail::NewComponent(static_cast<NULL_CLASS*>(nullptr)));
		ZELVO_COMPONENTS(ZELVO_CREATE_COMPONENT)
#undef ZELVO_CREATE_COMPONENT

		detail::g_engine.store(this, std::memory_order_release);
	}

	EngineCore::~EngineCore()
	{
		// Slot order: a destructor still reaches every later component (the logger outlives slots 1 to 44) and
		// finds every earlier slot empty.
#define ZELVO_DESTROY_COMPONENT(SLOT, CLASS, NULL_CLASS)                                                \
	if (UseGL4Backend())                                                                               \
	{                                                                                                  \
		detail::DeleteComponent(static_cast<CLASS*>(nullptr), p##SLOT);                                \
	}                                                                                                  \
	else                                                                                               \
	{                                                                                                  \
		detail::DeleteComponent(static_cast<NULL_CLASS*>(nullptr), p##SLOT);                           \
	}                                                                                                  \
	p##SLOT = nullptr;
		ZELVO_COMPONENTS(ZELVO_DESTROY_COMPONENT)
#undef ZELVO_DESTROY_COMPONENT

		detail::g_engine.store(nullptr, std::memory_order_release);
	}
}
