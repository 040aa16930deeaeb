#pragma once
// The 3D renderer's state for programs: camera, local transform, lights, render states, textures, render target
// and custom shaders; and 3D lines. Meshes draw through their own draw members (Mesh.hpp). 3D drawing is deferred
// like 2D drawing: the frame's 3D commands run before its 2D commands, when the frame ends.
#include "BlendState.hpp"
#include "Color.hpp"
#include "DepthStencilState.hpp"
#include "Mat4x4.hpp"
#include "PointVector.hpp"
#include "RasterizerState.hpp"
#include "Rect.hpp"
#include "SamplerState.hpp"
#include "Shader.hpp"
#include "ShaderStage.hpp"

namespace zlv
{
	class Texture;
	class RenderTexture;

	struct Renderer3DStat
	{
		// Of the last flush that drew anything.
		uint32 drawCalls = 0;
		uint32 triangleCount = 0;
	};
}

namespace zlv::Graphics3D
{
	// Executes the queued 3D commands now.
	void Flush();

	[[nodiscard]] const Renderer3DStat& GetStat();

	// worldToProjected maps world positions to clip space (row vectors); the eye position lights the highlights.
	void SetCameraTransform(const Mat4x4& worldToProjected, const Vec3& eyePosition);
	[[nodiscard]] const Mat4x4& GetCameraTransform();
	[[nodiscard]] Vec3 GetEyePosition();

	void SetLocalTransform(const Mat4x4& localToWorld);
	[[nodiscard]] const Mat4x4& GetLocalTransform();

	// Alpha is ignored by the lights.
	void SetGlobalAmbientColor(const ColorF& color);
	[[nodiscard]] ColorF GetGlobalAmbientColor();
	// Points from the surfaces towards the sun; used as given (pass a unit vector).
	void SetSunDirection(const Vec3& direction);
	[[nodiscard]] Vec3 GetSunDirection();
	void SetSunColor(const ColorF& color);
	[[nodiscard]] ColorF GetSunColor();

	void SetBlendState(const BlendState& blendState);
	[[nodiscard]] BlendState GetBlendState();
	void SetRasterizerState(const RasterizerState& rasterizerState);
	[[nodiscard]] RasterizerState GetRasterizerState();
	void SetDepthStencilState(const DepthStencilState& depthStencilState);
	[[nodiscard]] DepthStencilState GetDepthStencilState();
	// Slot 8 or above changes nothing and reads the 3D default.
	void SetSamplerState(ShaderStage shaderStage, uint32 slot, const SamplerState& samplerState);
	[[nodiscard]] SamplerState GetSamplerState(ShaderStage shaderStage = ShaderStage::Pixel, uint32 slot = 0);

	void SetScissorRect(const Rect& rect);
	[[nodiscard]] Rect GetScissorRect();
	// None: the whole render target.
	void SetViewport(const Optional<Rect>& viewport);
	[[nodiscard]] Optional<Rect> GetViewport();

	// Slot 8 or above changes nothing. None unbinds.
	void SetVSTexture(uint32 slot, const Optional<Texture>& texture);
	void SetPSTexture(uint32 slot, const Optional<Texture>& texture);

	// None: the scene. A render texture with a depth buffer keeps the depth test meaningful.
	void SetRenderTarget(const Optional<RenderTexture>& renderTarget);
	[[nodiscard]] Optional<RenderTexture> GetRenderTarget();

	// Until the end of the frame; a null shader goes back to the engine's lit shader.
	void SetCustomVertexShader(const Optional<VertexShader>& vs);
	void SetCustomPixelShader(const Optional<PixelShader>& ps);
	[[nodiscard]] Optional<VertexShader> GetCustomVertexShader();
	[[nodiscard]] Optional<PixelShader> GetCustomPixelShader();

	// An unlit line segment under the camera and the local transform.
	void DrawLine(const Vec3& begin, const Vec3& end, const ColorF& color);
	void DrawLine(const Vec3& begin, const Vec3& end, const ColorF& beginColor, const ColorF& endColor);
}
