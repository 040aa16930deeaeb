/*
 * Answers the 3D drawing interface without keeping anything it is given. The getters return shared
 * 3D defaults, literals or members that no call modifies, so calls may come in any order without
 * changing each other's results. A sequence that saves, changes and restores state runs through,
 * but code that sets a value and reads it back sees the default. Unlike the 2D counterpart, this
 * also holds for the transforms.
 */
#include "renderer/null/CRenderer3D_Null.hpp"

#include "renderer/renderer3d/Renderer3DConstants.hpp"
#include "renderer/renderer3d/Renderer3DRecorder.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	CRenderer3D_Null::~CRenderer3D_Null() = default;

	void CRenderer3D_Null::init() {}

	// The mesh and line calls do not update m_stat, so it keeps the values it had at construction.
	const Renderer3DStat& CRenderer3D_Null::getStat() const
	{
		return m_stat;
	}

	void CRenderer3D_Null::addMesh(uint32, uint32, const Mesh&, const PhongMaterial&) {}

	void CRenderer3D_Null::addTexturedMesh(uint32, uint32, const Mesh&, const TextureRegion&, const PhongMaterial&) {}

	void CRenderer3D_Null::addTexturedMesh(uint32, uint32, const Mesh&, const Texture&, const PhongMaterial&) {}

	void CRenderer3D_Null::addLine3D(const Float3&, const Float3&, const Float4*) {}

	// Taken from the shared default function instead of being spelled out here, so a change to the
	// 3D defaults reaches this renderer too.
	BlendState CRenderer3D_Null::getBlendState() const
	{
		return DefaultBlendState3D();
	}

	RasterizerState CRenderer3D_Null::getRasterizerState() const
	{
		return DefaultRasterizerState3D();
	}

	DepthStencilState CRenderer3D_Null::getDepthStencilState() const
	{
		return DefaultDepthStencilState3D();
	}

	// Stage and slot are ignored: each combination gets the same sampler, and a slot number is not
	// range checked.
	SamplerState CRenderer3D_Null::getSamplerState(ShaderStage, uint32) const
	{
		return DefaultSamplerState3D();
	}

	void CRenderer3D_Null::setBlendState(const BlendState&) {}

	void CRenderer3D_Null::setRasterizerState(const RasterizerState&) {}

	void CRenderer3D_Null::setDepthStencilState(const DepthStencilState&) {}

	void CRenderer3D_Null::setSamplerState(ShaderStage, uint32, const SamplerState&) {}

	void CRenderer3D_Null::setScissorRect(const Rect&) {}

	Rect CRenderer3D_Null::getScissorRect() const
	{
		return Rect{0, 0, 0, 0};
	}

	void CRenderer3D_Null::setViewport(const Optional<Rect>&) {}

	Optional<Rect> CRenderer3D_Null::getViewport() const
	{
		return none;
	}

	void CRenderer3D_Null::setGlobalAmbientColor(const Float3&) {}

	// A literal mid grey, unaffected by setGlobalAmbientColor: after setting black, this still
	// returns 0.5 per channel.
	Float3 CRenderer3D_Null::getGlobalAmbientColor() const
	{
		return Float3{0.5f, 0.5f, 0.5f};
	}

	void CRenderer3D_Null::setSunDirection(const Float3&) {}

	Float3 CRenderer3D_Null::getSunDirection() const
	{
		return DefaultSunDirection3D;
	}

	void CRenderer3D_Null::setSunColor(const Float3&) {}

	Float3 CRenderer3D_Null::getSunColor() const
	{
		return Float3{1.0f, 1.0f, 1.0f};
	}

	Optional<VertexShader> CRenderer3D_Null::getCustomVS() const
	{
		return none;
	}

	Optional<PixelShader> CRenderer3D_Null::getCustomPS() const
	{
		return none;
	}

	void CRenderer3D_Null::setCustomVS(const Optional<VertexShader>&) {}

	void CRenderer3D_Null::setCustomPS(const Optional<PixelShader>&) {}

	// Shares one identity matrix with getLocalTransform, so both return a reference to the same
	// object. A point transformed by either keeps its coordinates.
	const Mat4x4& CRenderer3D_Null::getCameraTransform() const
	{
		return m_identity;
	}

	// The origin, whatever eye position was passed to setCameraTransform.
	Float3 CRenderer3D_Null::getEyePosition() const
	{
		return Float3{0, 0, 0};
	}

	void CRenderer3D_Null::setCameraTransform(const Mat4x4&, const Float3&) {}

	const Mat4x4& CRenderer3D_Null::getLocalTransform() const
	{
		return m_identity;
	}

	void CRenderer3D_Null::setLocalTransform(const Mat4x4&) {}

	void CRenderer3D_Null::setVSTexture(uint32, const Optional<Texture>&) {}

	void CRenderer3D_Null::setPSTexture(uint32, const Optional<Texture>&) {}

	void CRenderer3D_Null::setRenderTarget(const Optional<RenderTexture>&) {}

	// Remains none after setRenderTarget, so a caller that saves and restores the target passes
	// none back.
	Optional<RenderTexture> CRenderer3D_Null::getRenderTarget() const
	{
		return none;
	}

	void CRenderer3D_Null::setConstant(ShaderStage, uint32, const ConstantBufferCore&, const float*, uint32) {}

	void CRenderer3D_Null::flush() {}
}

ZELVO_COMPONENT_CLASS(Renderer3D, CRenderer3D_Null)
