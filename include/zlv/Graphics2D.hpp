#pragma once
// The 2D renderer's current state: colours, render states, scissor, viewport, custom shaders, transforms.
#include "BlendState.hpp"
#include "Mat3x2.hpp"
#include "PointVector.hpp"
#include "RasterizerState.hpp"
#include "Rect.hpp"
#include "SamplerState.hpp"
#include "Shader.hpp"
#include "ShaderStage.hpp"

namespace zlv::Graphics2D
{
	// Executes the queued 2D commands now.
	void Flush();

	[[nodiscard]] Float4 GetColorMul();
	[[nodiscard]] Float4 GetColorAdd();
	[[nodiscard]] BlendState GetBlendState();
	[[nodiscard]] RasterizerState GetRasterizerState();
	// Slot 8 or above: the clamp-linear preset, without asking the renderer.
	[[nodiscard]] SamplerState GetSamplerState(ShaderStage shaderStage = ShaderStage::Pixel, uint32 slot = 0);
	[[nodiscard]] Rect GetScissorRect();
	void SetScissorRect(const Rect& rect);
	[[nodiscard]] Optional<Rect> GetViewport();
	[[nodiscard]] Optional<PixelShader> GetCustomPixelShader();
	[[nodiscard]] const Mat3x2& GetLocalTransform();
	[[nodiscard]] const Mat3x2& GetCameraTransform();
	// The largest scale factor of the combined local and camera transform.
	[[nodiscard]] float GetMaxScaling() noexcept;
	// The current render texture's size, or the scene size.
	[[nodiscard]] Point GetRenderTargetSize() noexcept;

	// For the engine's scoped state objects.
	namespace Internal
	{
		void SetBlendState(const BlendState& blendState);
		void SetRasterizerState(const RasterizerState& rasterizerState);
		// Slot 8 or above changes nothing.
		void SetSamplerState(ShaderStage shaderStage, uint32 slot, const SamplerState& samplerState);
		void SetViewport(const Optional<Rect>& viewport);
		void SetCustomVertexShader(const Optional<VertexShader>& vs);
		void SetCustomPixelShader(const Optional<PixelShader>& ps);
		void SetLocalTransform(const Mat3x2& transform);
		void SetCameraTransform(const Mat3x2& transform);
		// The first value's x and y are mapped to v * 0.5 + 0.25.
		void SetSDFParameters(const Float4& parameters0, const Float4& parameters1, const Float4& parameters2);
		void SetMSDFParameters(const Float4& parameters0, const Float4& parameters1, const Float4& parameters2);
	}
}

namespace zlv
{
	// Sets a 2D viewport for its lifetime and restores the previous one.
	class ScopedViewport2D
	{
	public:
		ScopedViewport2D() = default;
		explicit ScopedViewport2D(const Optional<Rect>& viewport);
		ScopedViewport2D(int32 x, int32 y, int32 w, int32 h);
		ScopedViewport2D(int32 x, int32 y, Point size);
		ScopedViewport2D(Point pos, Point size);
		ScopedViewport2D(Point pos, int32 w, int32 h);
		ScopedViewport2D(const ScopedViewport2D&) = delete;
		ScopedViewport2D& operator=(const ScopedViewport2D&) = delete;
		~ScopedViewport2D();

	private:
		Optional<Rect> m_oldViewport;
		bool m_active = false;
	};
}
