#pragma once
// What every 3D renderer back end shares: the mesh and line slots, which record draws with their shaders, mesh,
// texture and material, and every state setter and getter, which go to the command recorder. A back end adds init
// (its shaders and GPU buffers) and the flush. Nothing here touches a GPU.
#include "renderer/renderer3d/IZelvoRenderer3D.hpp"
#include "renderer/renderer3d/Line3DBatch.hpp"
#include "renderer/renderer3d/Renderer3DRecorder.hpp"

namespace zlv
{
	class CRenderer3D_Common : public IZelvoRenderer3D
	{
	public:
		CRenderer3D_Common();
		~CRenderer3D_Common() override;

		[[nodiscard]] const Renderer3DStat& getStat() const override;
		void addMesh(uint32 startIndex, uint32 indexCount, const Mesh& mesh, const PhongMaterial& material) override;
		void addTexturedMesh(uint32 startIndex, uint32 indexCount, const Mesh& mesh, const TextureRegion& region,
		                     const PhongMaterial& material) override;
		void addTexturedMesh(uint32 startIndex, uint32 indexCount, const Mesh& mesh, const Texture& texture,
		                     const PhongMaterial& material) override;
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
		void setCameraTransform(const Mat4x4& worldToProjected, const Float3& eyePosition) override;
		[[nodiscard]] const Mat4x4& getLocalTransform() const override;
		void setLocalTransform(const Mat4x4& localToWorld) override;
		void setVSTexture(uint32 slot, const Optional<Texture>& texture) override;
		void setPSTexture(uint32 slot, const Optional<Texture>& texture) override;
		void setRenderTarget(const Optional<RenderTexture>& renderTarget) override;
		[[nodiscard]] Optional<RenderTexture> getRenderTarget() const override;
		void setConstant(ShaderStage stage, uint32 slot, const ConstantBufferCore& buffer, const float* data,
		                 uint32 numVectors) override;

		// For tests and the back end's flush.
		[[nodiscard]] const Renderer3DRecorder& getRecorder() const noexcept { return m_recorder; }
		[[nodiscard]] const Line3DBatch& getLineBatch() const noexcept { return m_lineBatch; }

	protected:
		struct StandardShaderIDs
		{
			uint64 forwardVS = Renderer3DRecorder::NoneID;
			uint64 forwardPS = Renderer3DRecorder::NoneID;
			uint64 lineVS = Renderer3DRecorder::NoneID;
			uint64 linePS = Renderer3DRecorder::NoneID;
		};

		Renderer3DRecorder m_recorder;
		Line3DBatch m_lineBatch;
		Optional<VertexShader> m_currentCustomVS;
		Optional<PixelShader> m_currentCustomPS;
		Renderer3DStat m_stat;
		StandardShaderIDs m_standardIDs;

		// The mesh's index count, for refusing a range beyond it.
		[[nodiscard]] virtual uint32 getMeshIndexCount(const Mesh& mesh) const;

		// The end of every flush: lines, commands and custom shaders go.
		void resetFrame();

	private:
		// False (and nothing recorded) when the range lies outside the mesh.
		bool beginMesh(uint32 startIndex, uint32 indexCount, const Mesh& mesh);
		void recordDraw(uint32 startIndex, uint32 indexCount, const PhongMaterial& material);
	};
}
