// The public face of the 2D renderer's state: every function forwards to the current 2D renderer, which keeps the
// state and records its changes. Slot numbers of samplers are checked here, not in the renderer.
#include "zlv/Graphics2D.hpp"

#include "core/engine/EngineCore.hpp"
#include "graphics/renderer/IZelvoRenderer.hpp"
#include "renderer/renderer2d/IZelvoRenderer2D.hpp"
#include "zlv/RenderTexture.hpp"
#include "zlv/Scene.hpp"
#include "zlv/ScopedViewport2D.hpp"

namespace zlv
{
	namespace Graphics2D
	{
		namespace
		{
			// Valid slots are 0 to 7 in either shader stage. The getter and the setter below share
			// this bound, and it has to match the eight slots per stage that the recorder loops
			// over.
			constexpr uint32 SlotCount = 8;
		}

		void Flush()
		{
			ZELVO_ENGINE(Renderer2D)->flush();
		}

		Float4 GetColorMul()
		{
			return ZELVO_ENGINE(Renderer2D)->getColorMul();
		}

		Float4 GetColorAdd()
		{
			return ZELVO_ENGINE(Renderer2D)->getColorAdd();
		}

		BlendState GetBlendState()
		{
			return ZELVO_ENGINE(Renderer2D)->getBlendState();
		}

		RasterizerState GetRasterizerState()
		{
			return ZELVO_ENGINE(Renderer2D)->getRasterizerState();
		}

		SamplerState GetSamplerState(const ShaderStage shaderStage, const uint32 slot)
		{
			// A slot past the end reads as the default 2D sampler, so slot 7 is forwarded and slot
			// 8 is answered here. The recorder indexes its per-slot arrays with the number as
			// given.
			if (slot >= SlotCount)
			{
				return SamplerState::FromPredefined(SamplerState::Default2DIndex);
			}
			return ZELVO_ENGINE(Renderer2D)->getSamplerState(shaderStage, slot);
		}

		Rect GetScissorRect()
		{
			return ZELVO_ENGINE(Renderer2D)->getScissorRect();
		}

		void SetScissorRect(const Rect& rect)
		{
			ZELVO_ENGINE(Renderer2D)->setScissorRect(rect);
		}

		Optional<Rect> GetViewport()
		{
			return ZELVO_ENGINE(Renderer2D)->getViewport();
		}

		Optional<PixelShader> GetCustomPixelShader()
		{
			return ZELVO_ENGINE(Renderer2D)->getCustomPS();
		}

		// The renderer's reference is handed on, so a caller who means to put the matrix back
		// after a later set should copy the value.
		const Mat3x2& GetLocalTransform()
		{
			return ZELVO_ENGINE(Renderer2D)->getLocalTransform();
		}

		const Mat3x2& GetCameraTransform()
		{
			return ZELVO_ENGINE(Renderer2D)->getCameraTransform();
		}

		float GetMaxScaling() noexcept
		{
			return ZELVO_ENGINE(Renderer2D)->getMaxScaling();
		}

		Point GetRenderTargetSize() noexcept
		{
			// The size follows the render target set on the 2D renderer; with none set, drawing is
			// measured against the scene. A renderer that keeps the inherited getRenderTarget body
			// therefore reports the scene size.
			if (const Optional<RenderTexture> target = ZELVO_ENGINE(Renderer2D)->getRenderTarget())
			{
				return target->size();
			}
			return Scene::Size();
		}

		namespace Internal
		{
			void SetBlendState(const BlendState& blendState)
			{
				ZELVO_ENGINE(Renderer2D)->setBlendState(blendState);
			}

			void SetRasterizerState(const RasterizerState& rasterizerState)
			{
				ZELVO_ENGINE(Renderer2D)->setRasterizerState(rasterizerState);
			}

			void SetSamplerState(const ShaderStage shaderStage, const uint32 slot, const SamplerState& samplerState)
			{
				// An out-of-range slot is dropped without a report, so the renderer's state stays
				// as it was.
				if (slot >= SlotCount)
				{
					return;
				}
				ZELVO_ENGINE(Renderer2D)->setSamplerState(shaderStage, slot, samplerState);
			}

			void SetViewport(const Optional<Rect>& viewport)
			{
				ZELVO_ENGINE(Renderer2D)->setViewport(viewport);
			}

			void SetCustomVertexShader(const Optional<VertexShader>& vs)
			{
				ZELVO_ENGINE(Renderer2D)->setCustomVS(vs);
			}

			void SetCustomPixelShader(const Optional<PixelShader>& ps)
			{
				ZELVO_ENGINE(Renderer2D)->setCustomPS(ps);
			}

			void SetLocalTransform(const Mat3x2& transform)
			{
				ZELVO_ENGINE(Renderer2D)->setLocalTransform(transform);
			}

			void SetCameraTransform(const Mat3x2& transform)
			{
				ZELVO_ENGINE(Renderer2D)->setCameraTransform(transform);
			}

			void SetSDFParameters(const Float4& parameters0, const Float4& parameters1, const Float4& parameters2)
			{
				// Only x and y of the first vector are remapped, by v * 0.5 + 0.25: 0 becomes
				// 0.25, 0.5 stays 0.5 and 1 becomes 0.75. The other values pass unchanged.
				const Float4 parameters[3]{
				    Float4{parameters0.x * 0.5f + 0.25f, parameters0.y * 0.5f + 0.25f, parameters0.z, parameters0.w},
				    parameters1, parameters2};
				ZELVO_ENGINE(Renderer2D)->setSDFParameters(parameters);
			}

			void SetMSDFParameters(const Float4& parameters0, const Float4& parameters1, const Float4& parameters2)
			{
				// The same renderer state as in SetSDFParameters, but without the remapping. The
				// two functions overwrite each other, and the later call holds for the draws that
				// follow.
				const Float4 parameters[3]{parameters0, parameters1, parameters2};
				ZELVO_ENGINE(Renderer2D)->setSDFParameters(parameters);
			}
		}
	}

	// The old viewport is read in the initialiser list, before the body sets the new one; reading
	// it afterwards would save the new value. The other constructors delegate here, so the save
	// and the set happen once per scope.
	ScopedViewport2D::ScopedViewport2D(const Optional<Rect>& viewport)
	    : m_oldViewport{Graphics2D::GetViewport()}, m_active{true}
	{
		Graphics2D::Internal::SetViewport(viewport);
	}

	ScopedViewport2D::ScopedViewport2D(const int32 x, const int32 y, const int32 w, const int32 h)
	    : ScopedViewport2D{Optional<Rect>{Rect{x, y, w, h}}}
	{
	}

	ScopedViewport2D::ScopedViewport2D(const int32 x, const int32 y, const Point size)
	    : ScopedViewport2D{Optional<Rect>{Rect{x, y, size}}}
	{
	}

	ScopedViewport2D::ScopedViewport2D(const Point pos, const Point size)
	    : ScopedViewport2D{Optional<Rect>{Rect{pos, size}}}
	{
	}

	ScopedViewport2D::ScopedViewport2D(const Point pos, const int32 w, const int32 h)
	    : ScopedViewport2D{Optional<Rect>{Rect{pos, w, h}}}
	{
	}

	ScopedViewport2D::~ScopedViewport2D()
	{
		// An inactive scope leaves the viewport alone. Nested scopes must end in reverse order,
		// because each puts back the value it found when it began.
		if (m_active)
		{
			// The saved value may be none, which brings back the state without an explicit
			// viewport.
			Graphics2D::Internal::SetViewport(m_oldViewport);
		}
	}

	ScopedCustomShader2D::ScopedCustomShader2D(const PixelShader& ps) : m_oldPS{Graphics2D::GetCustomPixelShader()}
	{
		Graphics2D::Internal::SetCustomPixelShader(ps);
	}

	ScopedCustomShader2D::~ScopedCustomShader2D()
	{
		// A default-constructed scope saved nothing and restores nothing.
		if (m_oldPS)
		{
			Graphics2D::Internal::SetCustomPixelShader(*m_oldPS);
		}
	}
}
