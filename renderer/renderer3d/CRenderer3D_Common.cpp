/*
 * Turns 3D mesh and line draws, and the state around them, into recorder commands. A mesh draw
 * passes through beginMesh, which checks the range and records shaders, input layout and mesh; the
 * caller then adds the UV transform and any texture, and recordDraw closes with the material.
 * Lines write their vertices to the line batch and record only their index count. Custom shaders
 * are held here as well as recorded, because beginMesh must know whether to put the standard ones
 * in. resetFrame clears all of this together.
 */
#include "renderer/renderer3d/CRenderer3D_Common.hpp"
#include "renderer/RecorderShared.hpp"

#include "core/engine/EngineCore.hpp"
#include "graphics/mesh/IZelvoMesh.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/Format.hpp"

namespace zlv
{
	CRenderer3D_Common::CRenderer3D_Common() = default;

	CRenderer3D_Common::~CRenderer3D_Common()
	{
		m_currentCustomPS.reset();
		m_currentCustomVS.reset();
	}

	// The recording calls in this class do not change these figures.
	const Renderer3DStat& CRenderer3D_Common::getStat() const
	{
		return m_stat;
	}

	// Looks the count up by mesh id in the engine's mesh component. It is virtual, so a derived
	// class can supply the count another way.
	uint32 CRenderer3D_Common::getMeshIndexCount(const Mesh& mesh) const
	{
		return ZELVO_ENGINE(Mesh)->getIndexCount(mesh.id());
	}

	bool CRenderer3D_Common::beginMesh(const uint32 startIndex, const uint32 indexCount, const Mesh& mesh)
	{
		// A range past the mesh's indices would read beyond its index buffer: refuse it.
		const uint32 meshIndexCount = getMeshIndexCount(mesh);
		// The sum is taken in 64 bits: start 0xFFFFFFF0 plus count 0x20 would wrap to 0x10 in 32
		// bits and pass. A range ending exactly at the mesh's index count is accepted.
		if ((uint64{startIndex} + indexCount) > meshIndexCount)
		{
			ZLV_LOG_FAIL(Fmt(U"3D mesh draw refused: indices {} to {} of a mesh of {} indices", startIndex,
			                 uint64{startIndex} + indexCount, meshIndexCount));
			return false;
		}

		// A custom shader was already recorded when it was set, so only the standard one needs
		// recording here. The vertex and pixel stages are decided separately, so a custom pixel
		// shader can run with the standard vertex shader.
		if (not m_currentCustomVS)
		{
			m_recorder.setVS(m_standardIDs.forwardVS);
		}
		if (not m_currentCustomPS)
		{
			m_recorder.setPS(m_standardIDs.forwardPS);
		}
		// Lines switch to layout 1 and clear the mesh, so each mesh draw must set both again.
		m_recorder.setInputLayout(0);
		m_recorder.setMesh(mesh);
		return true;
	}

	// The last step of each mesh draw: shaders, mesh, UV transform and texture must be recorded
	// before it. The material is converted now, so later changes to the caller's object do not
	// reach this draw.
	void CRenderer3D_Common::recordDraw(const uint32 startIndex, const uint32 indexCount,
	                                    const PhongMaterial& material)
	{
		m_recorder.addDraw(startIndex, indexCount, ToPSPerMaterial(material), 1);
	}

	void CRenderer3D_Common::addMesh(const uint32 startIndex, const uint32 indexCount, const Mesh& mesh,
	                                 const PhongMaterial& material)
	{
		if (not beginMesh(startIndex, indexCount, mesh))
		{
			return;
		}
		// Scale 1 and offset 0 leave the UVs as they are. It is recorded even without a texture,
		// so a region's transform from an earlier draw does not carry over.
		m_recorder.setUVTransform(Float4{1, 1, 0, 0});
		recordDraw(startIndex, indexCount, material);
	}

	void CRenderer3D_Common::addTexturedMesh(const uint32 startIndex, const uint32 indexCount, const Mesh& mesh,
	                                         const TextureRegion& region, const PhongMaterial& material)
	{
		if (not beginMesh(startIndex, indexCount, mesh))
		{
			return;
		}
		const FloatRect& uv = region.uvRect;
		// Scale first, then offset, so that 0 to 1 in the mesh's UVs spans the region. A region
		// from (0.25, 0.5) to (0.75, 1.0) gives (0.5, 0.5, 0.25, 0.5).
		m_recorder.setUVTransform(Float4{uv.right - uv.left, uv.bottom - uv.top, uv.left, uv.top});
		m_recorder.setPSTexture(0, region.texture);
		recordDraw(startIndex, indexCount, material);
	}

	// Same path as the region overload, but the whole texture is used, so the UV transform is the
	// identity.
	void CRenderer3D_Common::addTexturedMesh(const uint32 startIndex, const uint32 indexCount, const Mesh& mesh,
	                                         const Texture& texture, const PhongMaterial& material)
	{
		if (not beginMesh(startIndex, indexCount, mesh))
		{
			return;
		}
		m_recorder.setUVTransform(Float4{1, 1, 0, 0});
		m_recorder.setPSTexture(0, texture);
		recordDraw(startIndex, indexCount, material);
	}

	// colors must point to at least two values, one for each end; the colour is stored per vertex.
	void CRenderer3D_Common::addLine3D(const Float3& begin, const Float3& end, const Float4* colors)
	{
		const Line3DBufferPointer p = m_lineBatch.getBuffer(2, 2, m_recorder);
		// Without room the line is dropped, and the layout and mesh commands below are not
		// recorded.
		if (p.vertexPointer == nullptr)
		{
			return;
		}
		p.vertexPointer[0] = Line3DVertex{Float4{begin.x, begin.y, begin.z, 1.0f}, colors[0]};
		p.vertexPointer[1] = Line3DVertex{Float4{end.x, end.y, end.z, 1.0f}, colors[1]};
		// Indices count from the start of the batch, so baseIndex shifts them: with baseIndex 10
		// the line uses 10 and 11.
		p.indexPointer[0] = p.baseIndex;
		p.indexPointer[1] = (p.baseIndex + 1);

		// Undoes what a mesh draw left behind: lines have no mesh and use their own vertex layout.
		m_recorder.clearMesh();
		m_recorder.setInputLayout(1);
		m_recorder.addLineIndices(2);
	}

	// The state getters below answer from the recorder, not from a GPU, so they can be called
	// while the frame is still being recorded.
	BlendState CRenderer3D_Common::getBlendState() const
	{
		return m_recorder.getBlendState();
	}

	RasterizerState CRenderer3D_Common::getRasterizerState() const
	{
		return m_recorder.getRasterizerState();
	}

	DepthStencilState CRenderer3D_Common::getDepthStencilState() const
	{
		return m_recorder.getDepthStencilState();
	}

	SamplerState CRenderer3D_Common::getSamplerState(const ShaderStage shaderStage, const uint32 slot) const
	{
		return m_recorder.getSamplerState(shaderStage, slot);
	}

	void CRenderer3D_Common::setBlendState(const BlendState& state)
	{
		m_recorder.setBlendState(state);
	}

	void CRenderer3D_Common::setRasterizerState(const RasterizerState& state)
	{
		m_recorder.setRasterizerState(state);
	}

	void CRenderer3D_Common::setDepthStencilState(const DepthStencilState& state)
	{
		m_recorder.setDepthStencilState(state);
	}

	void CRenderer3D_Common::setSamplerState(const ShaderStage shaderStage, const uint32 slot,
	                                         const SamplerState& state)
	{
		m_recorder.setSamplerState(shaderStage, slot, state);
	}

	void CRenderer3D_Common::setScissorRect(const Rect& rect)
	{
		m_recorder.setScissorRect(rect);
	}

	Rect CRenderer3D_Common::getScissorRect() const
	{
		return m_recorder.getScissorRect();
	}

	// An empty Optional is passed on as it is, and getViewport can likewise return an empty one.
	void CRenderer3D_Common::setViewport(const Optional<Rect>& viewport)
	{
		m_recorder.setViewport(viewport);
	}

	Optional<Rect> CRenderer3D_Common::getViewport() const
	{
		return m_recorder.getViewport();
	}

	void CRenderer3D_Common::setGlobalAmbientColor(const Float3& color)
	{
		m_recorder.setGlobalAmbientColor(color);
	}

	Float3 CRenderer3D_Common::getGlobalAmbientColor() const
	{
		return m_recorder.getGlobalAmbientColor();
	}

	void CRenderer3D_Common::setSunDirection(const Float3& direction)
	{
		m_recorder.setSunDirection(direction);
	}

	Float3 CRenderer3D_Common::getSunDirection() const
	{
		return m_recorder.getSunDirection();
	}

	void CRenderer3D_Common::setSunColor(const Float3& color)
	{
		m_recorder.setSunColor(color);
	}

	Float3 CRenderer3D_Common::getSunColor() const
	{
		return m_recorder.getSunColor();
	}

	// Empty means that mesh draws use the standard vertex shader; its ID is not reported here.
	Optional<VertexShader> CRenderer3D_Common::getCustomVS() const
	{
		return m_currentCustomVS;
	}

	Optional<PixelShader> CRenderer3D_Common::getCustomPS() const
	{
		return m_currentCustomPS;
	}

	// An empty Optional and an empty shader both mean going back to the standard one. A real
	// shader is recorded at once and also stored, which stops beginMesh from replacing it.
	void CRenderer3D_Common::setCustomVS(const Optional<VertexShader>& vs)
	{
		if (vs && (not vs->isEmpty()))
		{
			m_currentCustomVS = *vs;
			m_recorder.setVS(*vs);
		}
		else
		{
			// The next mesh draw puts the lit shader back.
			m_currentCustomVS.reset();
		}
	}

	void CRenderer3D_Common::setCustomPS(const Optional<PixelShader>& ps)
	{
		if (ps && (not ps->isEmpty()))
		{
			m_currentCustomPS = *ps;
			m_recorder.setPS(*ps);
		}
		else
		{
			// Nothing is recorded at this point; the next beginMesh sees no custom shader and sets
			// the standard pixel shader.
			m_currentCustomPS.reset();
		}
	}

	// Passes on the recorder's reference, so take a copy to hold the value past later recorder
	// calls.
	const Mat4x4& CRenderer3D_Common::getCameraTransform() const
	{
		return m_recorder.getCameraTransform();
	}

	Float3 CRenderer3D_Common::getEyePosition() const
	{
		return m_recorder.getEyePosition();
	}

	// Matrix and eye position are set in one call so that they stay in step; a caller changing the
	// camera has to supply both.
	void CRenderer3D_Common::setCameraTransform(const Mat4x4& worldToProjected, const Float3& eyePosition)
	{
		m_recorder.setCameraTransform(worldToProjected);
		m_recorder.setEyePosition(eyePosition);
	}

	const Mat4x4& CRenderer3D_Common::getLocalTransform() const
	{
		return m_recorder.getLocalTransform();
	}

	void CRenderer3D_Common::setLocalTransform(const Mat4x4& localToWorld)
	{
		m_recorder.setLocalTransform(localToWorld);
	}

	void CRenderer3D_Common::setVSTexture(const uint32 slot, const Optional<Texture>& texture)
	{
		recorder::SetVSTexture(m_recorder, slot, texture);
	}

	// Slot 0 is shared with addTexturedMesh, which records its own texture there and so replaces
	// one set here.
	void CRenderer3D_Common::setPSTexture(const uint32 slot, const Optional<Texture>& texture)
	{
		recorder::SetPSTexture(m_recorder, slot, texture);
	}

	void CRenderer3D_Common::setRenderTarget(const Optional<RenderTexture>& renderTarget)
	{
		recorder::SetRenderTarget(m_recorder, renderTarget);
	}

	Optional<RenderTexture> CRenderer3D_Common::getRenderTarget() const
	{
		return m_recorder.getRenderTarget();
	}

	void CRenderer3D_Common::setConstant(const ShaderStage stage, const uint32 slot, const ConstantBufferCore& buffer,
	                                     const float* data, const uint32 numVectors)
	{
		m_recorder.setConstant(stage, slot, buffer, data, numVectors);
	}

	// The recorded line draws count indices held in the line batch, so both are emptied together.
	// The custom shaders must go too: if they stayed, beginMesh would keep skipping the standard
	// shaders on the strength of a command from the previous frame.
	void CRenderer3D_Common::resetFrame()
	{
		m_lineBatch.reset();
		m_recorder.reset();
		m_currentCustomVS.reset();
		m_currentCustomPS.reset();
	}
}
