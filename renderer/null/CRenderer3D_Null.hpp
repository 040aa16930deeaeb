/*
 * Declares a 3D renderer whose own state is two private members, a statistics record and an
 * identity matrix, neither of which is written after construction. The getters that return
 * references point into these members, so such a reference is valid only as long as the renderer
 * exists; the other getters return by value and their results can be kept freely. Callers work
 * through the IZelvoRenderer3D interface, which the class overrides.
 */
#pragma once
// The headless 3D renderer: every add, set and flush does nothing; every get answers the 3D default.
#include "renderer/renderer3d/IZelvoRenderer3D.hpp"

namespace zlv
{
	// Being final, the class cannot be derived from: a variant that records or keeps state has to
	// implement the interface itself.
	class CRenderer3D_Null final : public IZelvoRenderer3D
	{
	public:
		~CRenderer3D_Null() override;
		void init() override;
		[[nodiscard]] const Renderer3DStat& getStat() const override;
		void addMesh(uint32 startIndex, uint32 indexCount, const Mesh& mesh, const PhongMaterial& material) override;
		// The two textured overloads differ only in taking a region or a whole texture; the
		// argument type picks one at compile time.
		void addTexturedMesh(uint32 startIndex, uint32 indexCount, const Mesh& mesh, const TextureRegion& region,
		                     const PhongMaterial& material) override;
		void addTexturedMesh(uint32 startIndex, uint32 indexCount, const Mesh& mesh, const Texture& texture,
		                     const PhongMaterial& material) override;
		// The colors come as a bare pointer, so the signature does not carry their number, unlike
		// the array references in the 2D interface.
		void addLine3D(const Float3& begin, const Float3& end, const Float4* colors) override;
		[[nodiscard]] BlendState getBlendState() const override;
		[[nodiscard]] RasterizerState getRasterizerState() const override;
		[[nodiscard]] DepthStencilState getDepthStencilState() const override;
		[[nodiscard]] SamplerState getSamplerState(ShaderStage shaderStage, uint32 slot) const override;
		void setBlendState(const BlendState& state) override;
		void setRasterizerState(const RasterizerState& state) override;
		void setDepthStencilState(const DepthStencilState& state) override;
		void setSamplerState(ShaderStage shaderStage, uint32 slot, const SamplerState& state) override;
		void setScissorRect(const Rect& rect) override;
		[[nodiscard]] Rect getScissorRect() const override;
		void setViewport(const Optional<Rect>& viewport) override;
		[[nodiscard]] Optional<Rect> getViewport() const override;
		void setGlobalAmbientColor(const Float3& color) override;
		[[nodiscard]] Float3 getGlobalAmbientColor() const override;
		void setSunDirection(const Float3& direction) override;
		[[nodiscard]] Float3 getSunDirection() const override;
		void setSunColor(const Float3& color) override;
		[[nodiscard]] Float3 getSunColor() const override;
		[[nodiscard]] Optional<VertexShader> getCustomVS() const override;
		[[nodiscard]] Optional<PixelShader> getCustomPS() const override;
		void setCustomVS(const Optional<VertexShader>& vs) override;
		void setCustomPS(const Optional<PixelShader>& ps) override;
		[[nodiscard]] const Mat4x4& getCameraTransform() const override;
		[[nodiscard]] Float3 getEyePosition() const override;
		// Matrix and eye position arrive in one call, yet they are read back separately through
		// getCameraTransform and getEyePosition.
		void setCameraTransform(const Mat4x4& worldToProjected, const Float3& eyePosition) override;
		[[nodiscard]] const Mat4x4& getLocalTransform() const override;
		void setLocalTransform(const Mat4x4& localToWorld) override;
		void setVSTexture(uint32 slot, const Optional<Texture>& texture) override;
		void setPSTexture(uint32 slot, const Optional<Texture>& texture) override;
		void setRenderTarget(const Optional<RenderTexture>& renderTarget) override;
		[[nodiscard]] Optional<RenderTexture> getRenderTarget() const override;
		void setConstant(ShaderStage stage, uint32 slot, const ConstantBufferCore& buffer, const float* data,
		                 uint32 numVectors) override;
		void flush() override;

	private:
		Renderer3DStat m_stat;
		// Kept as a member because the transform getters return const references: an identity
		// built inside the getter would be destroyed on return and leave the reference dangling.
		Mat4x4 m_identity = Mat4x4::Identity();
	};
}
