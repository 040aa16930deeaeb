// The public face of the 3D renderer: every function forwards to the current 3D renderer, which keeps the state
// and records its changes. Slot numbers are checked here, not in the renderer.
#include "zlv/Graphics3D.hpp"

#include "core/engine/EngineCore.hpp"
#include "graphics/mesh/IZelvoMesh.hpp"
#include "renderer/renderer3d/IZelvoRenderer3D.hpp"
#include "renderer/renderer3d/Renderer3DRecorder.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/Format.hpp"

namespace zlv
{
	namespace
	{
		// Slots 0 to 7 exist in each shader stage. The recorder indexes its eight-element arrays
		// with the slot unchecked, so this limit must not exceed their size.
		constexpr uint32 SlotCount = 8;

		// Looked up on every call and not cached, so the calls follow whichever renderer the
		// engine holds. One must exist, because the pointer is dereferenced at once.
		[[nodiscard]] IZelvoRenderer3D& Renderer3D()
		{
			return *ZELVO_ENGINE(Renderer3D);
		}

		// Alpha is dropped: the ambient and sun colours are kept as three floats.
		[[nodiscard]] Float3 ToFloat3(const ColorF& c) noexcept
		{
			return Float3{static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
		}

		// Alpha was not stored, so it reads back as 1. A colour set with alpha 0.3 therefore
		// returns with alpha 1.0, and its other components come back at float precision.
		[[nodiscard]] ColorF ToColorF(const Float3& c) noexcept
		{
			return ColorF{c.x, c.y, c.z, 1.0};
		}

		// Lines keep their alpha, unlike the ambient and sun colours.
		[[nodiscard]] Float4 ColorToFloat4(const ColorF& c) noexcept
		{
			return Float4{static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b),
			              static_cast<float>(c.a)};
		}

		[[nodiscard]] Float3 ToFloat3(const Vec3& v) noexcept
		{
			return Float3{static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
		}

		// Counts indices, not triangles: a mesh of 12 triangles gives 36.
		[[nodiscard]] uint32 IndexCount(const Mesh& mesh)
		{
			return ZELVO_ENGINE(Mesh)->getIndexCount(mesh.id());
		}
	}

	namespace Graphics3D
	{
		void Flush()
		{
			Renderer3D().flush();
		}

		const Renderer3DStat& GetStat()
		{
			return Renderer3D().getStat();
		}

		// The eye position is not derived from the matrix, so the caller has to pass two values
		// that describe the same camera.
		void SetCameraTransform(const Mat4x4& worldToProjected, const Vec3& eyePosition)
		{
			Renderer3D().setCameraTransform(worldToProjected, ToFloat3(eyePosition));
		}

		// The renderer's reference is passed straight through; copy the matrix to keep it across a
		// later SetCameraTransform.
		const Mat4x4& GetCameraTransform()
		{
			return Renderer3D().getCameraTransform();
		}

		Vec3 GetEyePosition()
		{
			return Vec3{Renderer3D().getEyePosition()};
		}

		void SetLocalTransform(const Mat4x4& localToWorld)
		{
			Renderer3D().setLocalTransform(localToWorld);
		}

		const Mat4x4& GetLocalTransform()
		{
			return Renderer3D().getLocalTransform();
		}

		void SetGlobalAmbientColor(const ColorF& color)
		{
			Renderer3D().setGlobalAmbientColor(ToFloat3(color));
		}

		ColorF GetGlobalAmbientColor()
		{
			return ToColorF(Renderer3D().getGlobalAmbientColor());
		}

		void SetSunDirection(const Vec3& direction)
		{
			Renderer3D().setSunDirection(ToFloat3(direction));
		}

		Vec3 GetSunDirection()
		{
			return Vec3{Renderer3D().getSunDirection()};
		}

		void SetSunColor(const ColorF& color)
		{
			Renderer3D().setSunColor(ToFloat3(color));
		}

		ColorF GetSunColor()
		{
			return ToColorF(Renderer3D().getSunColor());
		}

		void SetBlendState(const BlendState& blendState)
		{
			Renderer3D().setBlendState(blendState);
		}

		BlendState GetBlendState()
		{
			return Renderer3D().getBlendState();
		}

		void SetRasterizerState(const RasterizerState& rasterizerState)
		{
			Renderer3D().setRasterizerState(rasterizerState);
		}

		RasterizerState GetRasterizerState()
		{
			return Renderer3D().getRasterizerState();
		}

		void SetDepthStencilState(const DepthStencilState& depthStencilState)
		{
			Renderer3D().setDepthStencilState(depthStencilState);
		}

		DepthStencilState GetDepthStencilState()
		{
			return Renderer3D().getDepthStencilState();
		}

		// A slot of 8 or more is ignored without a log entry, and no state changes.
		void SetSamplerState(const ShaderStage shaderStage, const uint32 slot, const SamplerState& samplerState)
		{
			if (slot < SlotCount)
			{
				Renderer3D().setSamplerState(shaderStage, slot, samplerState);
			}
		}

		// An invalid slot yields the default 3D sampler, so the result alone does not tell a
		// caller that the slot was out of range.
		SamplerState GetSamplerState(const ShaderStage shaderStage, const uint32 slot)
		{
			if (slot >= SlotCount)
			{
				return DefaultSamplerState3D();
			}
			return Renderer3D().getSamplerState(shaderStage, slot);
		}

		void SetScissorRect(const Rect& rect)
		{
			Renderer3D().setScissorRect(rect);
		}

		Rect GetScissorRect()
		{
			return Renderer3D().getScissorRect();
		}

		void SetViewport(const Optional<Rect>& viewport)
		{
			Renderer3D().setViewport(viewport);
		}

		Optional<Rect> GetViewport()
		{
			return Renderer3D().getViewport();
		}

		// An invalid slot is ignored, as in SetSamplerState.
		void SetVSTexture(const uint32 slot, const Optional<Texture>& texture)
		{
			if (slot < SlotCount)
			{
				Renderer3D().setVSTexture(slot, texture);
			}
		}

		void SetPSTexture(const uint32 slot, const Optional<Texture>& texture)
		{
			if (slot < SlotCount)
			{
				Renderer3D().setPSTexture(slot, texture);
			}
		}

		void SetRenderTarget(const Optional<RenderTexture>& renderTarget)
		{
			Renderer3D().setRenderTarget(renderTarget);
		}

		Optional<RenderTexture> GetRenderTarget()
		{
			return Renderer3D().getRenderTarget();
		}

		void SetCustomVertexShader(const Optional<VertexShader>& vs)
		{
			Renderer3D().setCustomVS(vs);
		}

		void SetCustomPixelShader(const Optional<PixelShader>& ps)
		{
			Renderer3D().setCustomPS(ps);
		}

		Optional<VertexShader> GetCustomVertexShader()
		{
			return Renderer3D().getCustomVS();
		}

		Optional<PixelShader> GetCustomPixelShader()
		{
			return Renderer3D().getCustomPS();
		}

		// One colour for both ends, through the overload below.
		void DrawLine(const Vec3& begin, const Vec3& end, const ColorF& color)
		{
			DrawLine(begin, end, color, color);
		}

		void DrawLine(const Vec3& begin, const Vec3& end, const ColorF& beginColor, const ColorF& endColor)
		{
			// The order is begin, then end. The array lives only until this function returns, so
			// addLine3D has to read or copy both colours during the call.
			const Float4 colors[2] = {ColorToFloat4(beginColor), ColorToFloat4(endColor)};
			Renderer3D().addLine3D(ToFloat3(begin), ToFloat3(end), colors);
		}
	}

	// Draws the whole mesh: from index 0, over its full index count. Returns the mesh so that
	// calls can be chained.
	const Mesh& Mesh::draw(const PhongMaterial& material) const
	{
		Renderer3D().addMesh(0, IndexCount(*this), *this, material);
		return *this;
	}

	const Mesh& Mesh::draw(const Texture& texture, const PhongMaterial& material) const
	{
		Renderer3D().addTexturedMesh(0, IndexCount(*this), *this, texture, material);
		return *this;
	}

	const Mesh& Mesh::draw(const TextureRegion& region, const PhongMaterial& material) const
	{
		Renderer3D().addTexturedMesh(0, IndexCount(*this), *this, region, material);
		return *this;
	}

	// Converts triangles to indices, three for each. Start 10 and count 5 become start index 30
	// and 15 indices, so the mesh needs at least 45 indices, or 15 triangles.
	const Mesh& Mesh::drawSubset(const uint32 startTriangle, const uint32 triangleCount,
	                             const PhongMaterial& material) const
	{
		// Computed in 64 bits, since the product can pass 32: triangle 1431655766 times 3 is
		// 4294967298, which would wrap to 2 and slip through the range check.
		const uint64 start = (uint64{startTriangle} * 3);
		const uint64 count = (uint64{triangleCount} * 3);
		// A range that ends exactly at the last index is accepted. One that goes past it is
		// refused whole, not clamped, so nothing is drawn.
		if ((start + count) > IndexCount(*this))
		{
			// The second number is the end of the range and is exclusive: start 10 and count 5 are
			// logged as 10 to 15.
			ZLV_LOG_FAIL(Fmt(U"Mesh::drawSubset() refused: triangles {} to {} of a mesh of {} triangles",
			                 startTriangle, uint64{startTriangle} + triangleCount, IndexCount(*this) / 3));
			return *this;
		}
		// The casts lose nothing: the check above keeps both values within a 32-bit index count.
		Renderer3D().addMesh(static_cast<uint32>(start), static_cast<uint32>(count), *this, material);
		return *this;
	}
}
