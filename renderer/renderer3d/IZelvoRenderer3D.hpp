/*
 * Defines the contract between the public 3D functions and a back end. Setters change the current
 * state, the add functions record geometry to be drawn with it, and flush runs what was recorded,
 * so a state has to be set before the geometry it should affect. Colours, directions and positions
 * arrive already narrowed to float. Arguments are expected to be valid on arrival, since slots and
 * triangle ranges are checked by the callers.
 */
#pragma once
// The 3D renderer: lit meshes and 3D lines under a camera, recorded during the frame and drawn into the scene
// before the 2D pass.
#include "zlv/BlendState.hpp"
#include "zlv/ConstantBuffer.hpp"
#include "zlv/DepthStencilState.hpp"
#include "zlv/Graphics3D.hpp"
#include "zlv/Mat4x4.hpp"
#include "zlv/Mesh.hpp"
#include "zlv/PhongMaterial.hpp"
#include "zlv/RasterizerState.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RenderTexture.hpp"
#include "zlv/SamplerState.hpp"
#include "zlv/Shader.hpp"
#include "zlv/ShaderStage.hpp"
#include "zlv/Texture.hpp"
#include "zlv/TextureRegion.hpp"

namespace zlv
{
	class IZelvoRenderer3D
	{
	public:
		// Virtual, so that a back end can be destroyed through a pointer to this interface.
		virtual ~IZelvoRenderer3D() = default;
		virtual void init() = 0;
		[[nodiscard]] virtual const Renderer3DStat& getStat() const = 0;
		// Start and count are in indices, not triangles, and startIndex + indexCount must stay
		// within the mesh. Mesh::drawSubset checks this before calling.
		virtual void addMesh(uint32 startIndex, uint32 indexCount, const Mesh& mesh, const PhongMaterial& material) = 0;
		// The region selects a part of a texture; the overload below takes a whole texture.
		virtual void addTexturedMesh(uint32 startIndex, uint32 indexCount, const Mesh& mesh,
		                             const TextureRegion& region, const PhongMaterial& material) = 0;
		virtual void addTexturedMesh(uint32 startIndex, uint32 indexCount, const Mesh& mesh, const Texture& texture,
		                             const PhongMaterial& material) = 0;
		// Two colours: begin, end.
		virtual void addLine3D(const Float3& begin, const Float3& end, const Float4* colors) = 0;
		[[nodiscard]] virtual BlendState getBlendState() const = 0;
		[[nodiscard]] virtual RasterizerState getRasterizerState() const = 0;
		[[nodiscard]] virtual DepthStencilState getDepthStencilState() const = 0;
		// Slots 0 to 7, not checked here.
		[[nodiscard]] virtual SamplerState getSamplerState(ShaderStage shaderStage, uint32 slot) const = 0;
		virtual void setBlendState(const BlendState& state) = 0;
		virtual void setRasterizerState(const RasterizerState& state) = 0;
		virtual void setDepthStencilState(const DepthStencilState& state) = 0;
		// Each stage has its own eight slots, so slot 0 of the vertex stage and slot 0 of the
		// pixel stage are separate states. The slot must be below 8.
		virtual void setSamplerState(ShaderStage shaderStage, uint32 slot, const SamplerState& state) = 0;
		virtual void setScissorRect(const Rect& rect) = 0;
		[[nodiscard]] virtual Rect getScissorRect() const = 0;
		virtual void setViewport(const Optional<Rect>& viewport) = 0;
		[[nodiscard]] virtual Optional<Rect> getViewport() const = 0;
		// Three components only; the public getter supplies an alpha of 1.
		virtual void setGlobalAmbientColor(const Float3& color) = 0;
		[[nodiscard]] virtual Float3 getGlobalAmbientColor() const = 0;
		// Stored as given, not normalised.
		virtual void setSunDirection(const Float3& direction) = 0;
		[[nodiscard]] virtual Float3 getSunDirection() const = 0;
		virtual void setSunColor(const Float3& color) = 0;
		[[nodiscard]] virtual Float3 getSunColor() const = 0;
		[[nodiscard]] virtual Optional<VertexShader> getCustomVS() const = 0;
		[[nodiscard]] virtual Optional<PixelShader> getCustomPS() const = 0;
		virtual void setCustomVS(const Optional<VertexShader>& vs) = 0;
		virtual void setCustomPS(const Optional<PixelShader>& ps) = 0;
		// World to projected.
		[[nodiscard]] virtual const Mat4x4& getCameraTransform() const = 0;
		[[nodiscard]] virtual Float3 getEyePosition() const = 0;
		// Matrix and eye position are set in one call so that neither is left over from an earlier
		// camera.
		virtual void setCameraTransform(const Mat4x4& worldToProjected, const Float3& eyePosition) = 0;
		[[nodiscard]] virtual const Mat4x4& getLocalTransform() const = 0;
		virtual void setLocalTransform(const Mat4x4& localToWorld) = 0;
		// The slot must be below 8. An empty optional stands for no texture.
		virtual void setVSTexture(uint32 slot, const Optional<Texture>& texture) = 0;
		virtual void setPSTexture(uint32 slot, const Optional<Texture>& texture) = 0;
		virtual void setRenderTarget(const Optional<RenderTexture>& renderTarget) = 0;
		[[nodiscard]] virtual Optional<RenderTexture> getRenderTarget() const = 0;
		// The data is read as groups of four floats, so it must hold 4 * numVectors of them: 2
		// vectors take 8 floats.
		virtual void setConstant(ShaderStage stage, uint32 slot, const ConstantBufferCore& buffer, const float* data,
		                         uint32 numVectors) = 0;
		// Executes the frame's 3D commands; the renderer component calls it before the 2D flush.
		virtual void flush() = 0;
	};
}
