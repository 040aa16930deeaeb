/*
 * Implements a 2D renderer that takes every drawing call and produces no output: the add calls,
 * flush and the setters other than those for the two transforms have empty bodies, so their
 * arguments are dropped unread. The local and camera transforms are the state a caller can write
 * and read back; the remaining state getters answer with fixed neutral values, whatever was set
 * before. The box shadow texture is made on its first request and then kept. No method here checks
 * that init or update has run.
 */
#include "renderer/null/CRenderer2D_Null.hpp"
#include "zlv/Texture.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	// Defined where Texture.hpp is included, so the owned box shadow texture is destroyed with its
	// type complete.
	CRenderer2D_Null::~CRenderer2D_Null() = default;

	void CRenderer2D_Null::init() {}

	void CRenderer2D_Null::update() {}

	// No add call touches m_stat, so the figures a caller reads do not grow with the amount drawn.
	// The reference stays tied to the lifetime of the renderer.
	const Renderer2DStat& CRenderer2D_Null::getStat() const noexcept
	{
		return m_stat;
	}

	// The color parameter is a reference to an array of exactly two elements, so the count is
	// checked at compile time even though the colors are not read.
	void CRenderer2D_Null::addLine(const LineStyle&, const Float2&, const Float2&, float, const Float4 (&)[2]) {}

	void CRenderer2D_Null::addTriangle(const FloatTriangle&, const Float4 (&)[3]) {}

	void CRenderer2D_Null::addTriangle(const FloatTriangle&, const Float4&) {}

	void CRenderer2D_Null::addRect(const FloatRect&, const Float4 (&)[4]) {}

	void CRenderer2D_Null::addRect(const FloatRect&, const Float4&) {}

	void CRenderer2D_Null::addRectFrame(const FloatRect&, float, const Float4&, const Float4&) {}

	void CRenderer2D_Null::addRectFrameTB(const FloatRect&, float, const Float4&, const Float4&) {}

	void CRenderer2D_Null::addCircle(const Float2&, float, const Float4&, const Float4&) {}

	void CRenderer2D_Null::addCircleFrame(const Float2&, float, float, const Float4&, const Float4&) {}

	void CRenderer2D_Null::addCirclePie(const Float2&, float, float, float, const Float4&, const Float4&) {}

	void CRenderer2D_Null::addCircleArc(const LineStyle&, const Float2&, float, float, float, float, const Float4&,
	                                    const Float4&)
	{
	}

	void CRenderer2D_Null::addEllipse(const Float2&, float, float, const Float4&, const Float4&) {}

	void CRenderer2D_Null::addEllipseFrame(const Float2&, float, float, float, const Float4&, const Float4&) {}

	void CRenderer2D_Null::addQuad(const FloatQuad&, const Float4 (&)[4]) {}

	void CRenderer2D_Null::addQuad(const FloatQuad&, const Float4&) {}

	void CRenderer2D_Null::addRoundRect(const FloatRect&, float, float, float, const Float4&, const Float4&) {}

	void CRenderer2D_Null::addRoundRect(const FloatRect&, float, float, float, const Float4&) {}

	void CRenderer2D_Null::addRoundRectFrame(const RoundRect&, const RoundRect&, const Float4&, const Float4&) {}

	void CRenderer2D_Null::addRoundRectFrame(const RoundRect&, const RoundRect&, const Float4&) {}

	// Neither pointer is dereferenced and the count is not looked at, so null arrays and a count
	// of zero pass through like any other input.
	void CRenderer2D_Null::addLineString(const Vec2*, const ColorF*, size_t, const Optional<Float2>&, float, bool, bool)
	{
	}

	void CRenderer2D_Null::addLineString(const LineStyle&, const Vec2*, size_t, const Optional<Float2>&, float, bool,
	                                     const Float4&, bool)
	{
	}

	void CRenderer2D_Null::addPolygon(const Vertex2D*, size_t, const TriangleIndex*, size_t) {}

	void CRenderer2D_Null::addPolygon(const Array<Float2>&, const Array<TriangleIndex>&, const Optional<Float2>&,
	                                  const Float4&)
	{
	}

	void CRenderer2D_Null::addPolygonTransformed(const Array<Float2>&, const Array<TriangleIndex>&, float, float,
	                                             const Float2&, const Float4&)
	{
	}

	void CRenderer2D_Null::addPolygonFrame(const Float2*, size_t, float, const Float4&) {}

	void CRenderer2D_Null::addNullVertices(uint32) {}

	void CRenderer2D_Null::addTextureRegion(const Texture&, const FloatRect&, const FloatRect&, const Float4 (&)[4]) {}

	void CRenderer2D_Null::addTextureRegion(const Texture&, const FloatRect&, const FloatRect&, const Float4&) {}

	void CRenderer2D_Null::addTexturedCircle(const Texture&, const Circle&, const FloatRect&, const Float4&) {}

	void CRenderer2D_Null::addTexturedQuad(const Texture&, const FloatQuad&, const FloatRect&, const Float4&) {}

	void CRenderer2D_Null::addTexturedRoundRect(const Texture&, const FloatRect&, float, float, float, const FloatRect&,
	                                            const Float4&)
	{
	}

	void CRenderer2D_Null::addTexturedVertices(const Texture&, const Vertex2D*, size_t, const TriangleIndex*, size_t) {}

	// The size and color callbacks are not invoked, so side effects inside them do not happen with
	// this renderer.
	void CRenderer2D_Null::addTexturedParticles(const Texture&, const Array<Particle2D>&,
	                                            std::function<float(float, float, float)>,
	                                            std::function<Float4(Float4, float, float)>)
	{
	}

	// One in each channel is the neutral factor: a color multiplied by it is unchanged. The answer
	// is the same after setColorMul, so setting 0.5 and reading back still gives 1.
	Float4 CRenderer2D_Null::getColorMul() const
	{
		return Float4{1, 1, 1, 1};
	}

	// Zero in each channel is the neutral offset, matching the neutral factor of getColorMul: c *
	// 1 + 0 = c.
	Float4 CRenderer2D_Null::getColorAdd() const
	{
		return Float4{0, 0, 0, 0};
	}

	void CRenderer2D_Null::setColorMul(const Float4&) {}

	void CRenderer2D_Null::setColorAdd(const Float4&) {}

	void CRenderer2D_Null::setBlendState(const BlendState&) {}

	void CRenderer2D_Null::setRasterizerState(const RasterizerState&) {}

	void CRenderer2D_Null::setSamplerState(ShaderStage, uint32, const SamplerState&) {}

	void CRenderer2D_Null::setScissorRect(const Rect&) {}

	// An empty rectangle at the origin, even after setScissorRect. Code that derives a size from
	// it must cope with zero width and height.
	Rect CRenderer2D_Null::getScissorRect() const
	{
		return Rect{0, 0, 0, 0};
	}

	void CRenderer2D_Null::setViewport(const Optional<Rect>&) {}

	// Stays none even after setViewport was given a rectangle, so callers must handle the empty
	// case before reading a value.
	Optional<Rect> CRenderer2D_Null::getViewport() const
	{
		return none;
	}

	void CRenderer2D_Null::setSDFParameters(const Float4 (&)[3]) {}

	void CRenderer2D_Null::setInternalPSConstants(const Float4&) {}

	void CRenderer2D_Null::setCustomVS(const Optional<VertexShader>&) {}

	void CRenderer2D_Null::setCustomPS(const Optional<PixelShader>&) {}

	// Hands out a reference to the live member. Code that saves the transform to restore it later
	// must copy the matrix, because setLocalTransform overwrites the very object the reference
	// points to.
	const Mat3x2& CRenderer2D_Null::getLocalTransform() const noexcept
	{
		return m_localTransform;
	}

	const Mat3x2& CRenderer2D_Null::getCameraTransform() const noexcept
	{
		return m_cameraTransform;
	}

	void CRenderer2D_Null::setLocalTransform(const Mat3x2& matrix)
	{
		m_localTransform = matrix;
	}

	// Stored independently of the local transform: the two are not combined here, and no scaling
	// is derived from either.
	void CRenderer2D_Null::setCameraTransform(const Mat3x2& matrix)
	{
		m_cameraTransform = matrix;
	}

	// Fixed at 1 and not computed from the stored transforms: after a local transform that scales
	// by 3, this still answers 1.
	float CRenderer2D_Null::getMaxScaling() const noexcept
	{
		return 1.0f;
	}

	void CRenderer2D_Null::setVSTexture(uint32, const Optional<Texture>&) {}

	void CRenderer2D_Null::setPSTexture(uint32, const Optional<Texture>&) {}

	void CRenderer2D_Null::setRenderTarget(const Optional<RenderTexture>&) {}

	void CRenderer2D_Null::setConstant(ShaderStage, uint32, const ConstantBufferCore&, const Float4*, uint32) {}

	const Texture& CRenderer2D_Null::getBoxShadowTexture() const
	{
		// The texture is created on the first call and reused by later ones, so repeated calls
		// return the same object. It is default constructed, with no shadow image drawn into it.
		if (not m_boxShadowTexture)
		{
			m_boxShadowTexture = std::make_unique<Texture>();
		}
		return *m_boxShadowTexture;
	}

	// The add calls queue nothing, so there is nothing to submit.
	void CRenderer2D_Null::flush() {}
}

ZELVO_COMPONENT_CLASS(Renderer2D, CRenderer2D_Null)
