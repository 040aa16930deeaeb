/*
 * Turns shape calls into vertices in the CPU batch and draws in the recorder. A shape call opens a
 * shape with beginShape, runs a Tessellate2D builder that asks for buffer space through
 * m_bufferSource, and hands the builder's index count to endShape, which records shaders, texture
 * and draw. The builder's requests arrive in request, which splits the draw when the batch
 * switches in mid-shape. m_shape carries the shader, texture and index counts between these steps,
 * so one shape must end before the next begins. Custom shaders are kept here as well as in the
 * recorder, because they decide whether standard ones are recorded.
 */
#include "renderer/renderer2d/CRenderer2D_Common.hpp"
#include "renderer/RecorderShared.hpp"

#include "renderer/renderer2d/Tessellate2D.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Color.hpp"
#include "zlv/RoundRect.hpp"

namespace zlv
{
	// The buffer source is built from the function object that holds this renderer's address, so
	// the function object has to be initialised first.
	CRenderer2D_Common::CRenderer2D_Common() : m_bufferSourceFunction{this}, m_bufferSource{m_bufferSourceFunction} {}

	CRenderer2D_Common::~CRenderer2D_Common() = default;

	void CRenderer2D_Common::update()
	{
		// Only the statistics start again here; the batch and the recorder keep their contents
		// until resetFrame.
		m_stat = Renderer2DStat{};
	}

	const Renderer2DStat& CRenderer2D_Common::getStat() const noexcept
	{
		return m_stat;
	}

	void CRenderer2D_Common::resetFrame()
	{
		// The batch and the recorder are cleared together because the recorded draws count indices
		// that lie in the batch. Clearing one alone would leave draws without their indices, or
		// indices that no draw accounts for.
		m_batch.reset();
		m_recorder.reset();
		// With no custom shaders left, the next shape records the standard ones again.
		m_currentCustomVS.reset();
		m_currentCustomPS.reset();
	}

	Vertex2DBufferPointer CRenderer2D_Common::BufferSource::operator()(const uint16 vertexCount, const uint16 indexCount)
	{
		return renderer->request(vertexCount, indexCount);
	}

	// Gives a builder room for vertices and indices, and keeps the shape's draw split along batch
	// borders. Say a builder asks for 300 indices and then for 60, and the second request opens a
	// new batch: the first 300 are recorded as a draw here, granted goes on to 360, and
	// endShape(360) records the remaining 60.
	Vertex2DBufferPointer CRenderer2D_Common::request(const uint16 vertexCount, const uint16 indexCount)
	{
		// A later request of the same shape that opens a new batch: the indices already written belong to the
		// batch before it and are drawn from there.
		if ((m_shape.granted != m_shape.recorded) && m_batch.startsNewBatch(vertexCount, indexCount))
		{
			// This draw goes out before endShape runs, so the shape's shaders and texture have to
			// be recorded now.
			applyShapeState();
			// Only the part not yet recorded is drawn: a shape that crosses two borders has
			// already recorded its first part at the first one.
			m_recorder.pushDraw(static_cast<uint16>(m_shape.granted - m_shape.recorded));
			m_shape.recorded = m_shape.granted;
		}

		// The batch is handed the recorder too, so the draw for the old batch must already be in
		// it by this point.
		const Vertex2DBufferPointer p = m_batch.requestBuffer(vertexCount, indexCount, m_recorder);
		// A null vertex pointer means that no room was given. Such a request is not counted, or a
		// later split would draw indices that were never written.
		if (p.vertexPointer != nullptr)
		{
			m_shape.granted += indexCount;
		}
		return p;
	}

	// Starts the index counts at zero and notes what the draw will need. The texture is kept as a
	// pointer, so it must stay alive until endShape; the shape calls meet this by doing both
	// within one call.
	void CRenderer2D_Common::beginShape(const uint64 ps, const Texture* texture) noexcept
	{
		m_shape = ShapeInProgress{ps, texture, 0, 0};
	}

	// Records the state a draw of the current shape depends on. It can run several times for one
	// shape, once for each part that is drawn.
	void CRenderer2D_Common::applyShapeState()
	{
		// A custom shader was put into the recorder by setCustomVS or setCustomPS, and recording
		// the standard one here would replace it.
		if (not m_currentCustomVS)
		{
			m_recorder.setVS(m_standardIDs.sprite);
		}
		if (not m_currentCustomPS)
		{
			m_recorder.setPS(m_shape.ps);
		}
		// Untextured shapes leave slot 0 as it is, so a texture set there earlier stays bound for
		// a custom pixel shader.
		if (m_shape.texture != nullptr)
		{
			m_recorder.setPSTexture(0, *m_shape.texture);
		}
	}

	// Closes the shape with the builder's total index count and records whatever request has not
	// recorded yet.
	void CRenderer2D_Common::endShape(const uint16 indexCount)
	{
		// Zero means the builder produced nothing. A count no larger than recorded means the draws
		// are already out; stopping here also keeps the unsigned subtraction below from wrapping
		// round.
		if ((indexCount == 0) || (indexCount <= m_shape.recorded))
		{
			m_shape = ShapeInProgress{};
			return;
		}
		applyShapeState();
		// For an ordinary rectangle of 6 indices within one batch, recorded is 0 and all 6 go into
		// this draw.
		m_recorder.pushDraw(static_cast<uint16>(indexCount - m_shape.recorded));
		// Clearing the shape also drops the texture pointer, which may not outlive the caller's
		// texture.
		m_shape = ShapeInProgress{};
	}

	void CRenderer2D_Common::addLine(const LineStyle& style, const Float2& begin, const Float2& end,
	                                 const float thickness, const Float4 (&colors)[2])
	{
		// The square dot is tested first, then the round dot; any other style uses the plain shape
		// shader.
		const uint64 ps = style.hasSquareDot() ? m_standardIDs.squareDot
		                  : style.hasRoundDot() ? m_standardIDs.roundDot
		                                        : m_standardIDs.shape;
		// The scaling is read when the shape is added and goes into its geometry. A later change
		// of transform does not rebuild vertices already in the batch.
		const float scale = m_recorder.getMaxScaling();
		beginShape(ps);
		// The builder runs while the argument is evaluated, so its requests fall between
		// beginShape and the body of endShape. The other shape calls rely on the same order.
		endShape(Tessellate2D::Line(m_bufferSource, style, begin, end, thickness, colors, scale));
	}

	// The colours are handed over as an array of exactly three, one for each corner.
	void CRenderer2D_Common::addTriangle(const FloatTriangle& triangle, const Float4 (&colors)[3])
	{
		beginShape(m_standardIDs.shape);
		endShape(Tessellate2D::Triangle(m_bufferSource, triangle, colors));
	}

	void CRenderer2D_Common::addTriangle(const FloatTriangle& triangle, const Float4& color)
	{
		beginShape(m_standardIDs.shape);
		endShape(Tessellate2D::Triangle(m_bufferSource, triangle, color));
	}

	// The reference to an array of four makes the compiler refuse any other number of colours.
	void CRenderer2D_Common::addRect(const FloatRect& rect, const Float4 (&colors)[4])
	{
		beginShape(m_standardIDs.shape);
		endShape(Tessellate2D::Rect(m_bufferSource, rect, colors));
	}

	void CRenderer2D_Common::addRect(const FloatRect& rect, const Float4& color)
	{
		beginShape(m_standardIDs.shape);
		endShape(Tessellate2D::Rect(m_bufferSource, rect, color));
	}

	// The rectangle given is the inner edge, and the thickness is passed on separately, so the
	// frame is described from the inside out.
	void CRenderer2D_Common::addRectFrame(const FloatRect& innerRect, const float thickness, const Float4& innerColor,
	                                      const Float4& outerColor)
	{
		beginShape(m_standardIDs.shape);
		endShape(Tessellate2D::RectFrame(m_bufferSource, innerRect, thickness, innerColor, outerColor));
	}

	// Differs from addRectFrame in the meaning of its colours: they run from top to bottom instead
	// of from the inner to the outer edge.
	void CRenderer2D_Common::addRectFrameTB(const FloatRect& innerRect, const float thickness, const Float4& topColor,
	                                        const Float4& bottomColor)
	{
		beginShape(m_standardIDs.shape);
		endShape(Tessellate2D::RectFrameTB(m_bufferSource, innerRect, thickness, topColor, bottomColor));
	}

	void CRenderer2D_Common::addCircle(const Float2& center, const float r, const Float4& innerColor,
	                                   const Float4& outerColor)
	{
		const float scale = m_recorder.getMaxScaling();
		beginShape(m_standardIDs.shape);
		endShape(Tessellate2D::Circle(m_bufferSource, center, r, innerColor, outerColor, scale));
	}

	// As with the rectangle frame, the radius is that of the inner edge.
	void CRenderer2D_Common::addCircleFrame(const Float2& center, const float innerRadius, const float thickness,
	                                        const Float4& innerColor, const Float4& outerColor)
	{
		const float scale = m_recorder.getMaxScaling();
		beginShape(m_standardIDs.shape);
		endShape(
		    Tessellate2D::CircleFrame(m_bufferSource, center, innerRadius, thickness, innerColor, outerColor, scale));
	}

	void CRenderer2D_Common::addCirclePie(const Float2& center, const float r, const float startAngle,
	                                      const float angle, const Float4& innerColor, const Float4& outerColor)
	{
		const float scale = m_recorder.getMaxScaling();
		beginShape(m_standardIDs.shape);
		endShape(Tessellate2D::CirclePie(m_bufferSource, center, r, startAngle, angle, innerColor, outerColor, scale));
	}

	void CRenderer2D_Common::addCircleArc(const LineStyle& style, const Float2& center, const float innerRadius,
	                                      const float startAngle, const float angle, const float thickness,
	                                      const Float4& innerColor, const Float4& outerColor)
	{
		const float scale = m_recorder.getMaxScaling();
		beginShape(m_standardIDs.shape);
		endShape(Tessellate2D::CircleArc(m_bufferSource, style, center, innerRadius, startAngle, angle, thickness,
		                                 innerColor, outerColor, scale));
	}

	void CRenderer2D_Common::addEllipse(const Float2& center, const float a, const float b, const Float4& innerColor,
	                                    const Float4& outerColor)
	{
		const float scale = m_recorder.getMaxScaling();
		beginShape(m_standardIDs.shape);
		endShape(Tessellate2D::Ellipse(m_bufferSource, center, a, b, innerColor, outerColor, scale));
	}

	void CRenderer2D_Common::addEllipseFrame(const Float2& center, const float a, const float b, const float thickness,
	                                         const Float4& innerColor, const Float4& outerColor)
	{
		const float scale = m_recorder.getMaxScaling();
		beginShape(m_standardIDs.shape);
		endShape(Tessellate2D::EllipseFrame(m_bufferSource, center, a, b, thickness, innerColor, outerColor, scale));
	}

	void CRenderer2D_Common::addQuad(const FloatQuad& quad, const Float4 (&colors)[4])
	{
		beginShape(m_standardIDs.shape);
		endShape(Tessellate2D::Quad(m_bufferSource, quad, colors));
	}

	void CRenderer2D_Common::addQuad(const FloatQuad& quad, const Float4& color)
	{
		beginShape(m_standardIDs.shape);
		endShape(Tessellate2D::Quad(m_bufferSource, quad, color));
	}

	void CRenderer2D_Common::addRoundRect(const FloatRect& rect, const float w, const float h, const float r,
	                                      const Float4& topColor, const Float4& bottomColor)
	{
		const float scale = m_recorder.getMaxScaling();
		beginShape(m_standardIDs.shape);
		// m_scratch is lent to the builder as working space. It is the same array for every shape
		// that needs one, so its contents must not be relied on after the call.
		endShape(Tessellate2D::RoundRect(m_bufferSource, m_scratch, rect, w, h, r, topColor, bottomColor, scale));
	}

	void CRenderer2D_Common::addRoundRect(const FloatRect& rect, const float w, const float h, const float r,
	                                      const Float4& color)
	{
		const float scale = m_recorder.getMaxScaling();
		beginShape(m_standardIDs.shape);
		endShape(Tessellate2D::RoundRect(m_bufferSource, m_scratch, rect, w, h, r, color, scale));
	}

	// Takes both outlines instead of a thickness, so the width of the frame may differ from side
	// to side.
	void CRenderer2D_Common::addRoundRectFrame(const RoundRect& outer, const RoundRect& inner, const Float4& topColor,
	                                           const Float4& bottomColor)
	{
		const float scale = m_recorder.getMaxScaling();
		beginShape(m_standardIDs.shape);
		endShape(Tessellate2D::RoundRectFrame(m_bufferSource, m_scratch, outer, inner, topColor, bottomColor, scale));
	}

	void CRenderer2D_Common::addRoundRectFrame(const RoundRect& outer, const RoundRect& inner, const Float4& color)
	{
		const float scale = m_recorder.getMaxScaling();
		beginShape(m_standardIDs.shape);
		endShape(Tessellate2D::RoundRectFrame(m_bufferSource, m_scratch, outer, inner, color, scale));
	}

	// A single count covers both the points and the colours, so the two arrays have to be equally
	// long.
	void CRenderer2D_Common::addLineString(const Vec2* points, const ColorF* colors, const size_t count,
	                                       const Optional<Float2>& offset, const float thickness, const bool noSplit,
	                                       const bool closed)
	{
		const float scale = m_recorder.getMaxScaling();
		beginShape(m_standardIDs.shape);
		endShape(
		    Tessellate2D::LineString(m_bufferSource, points, colors, count, offset, thickness, noSplit, closed, scale));
	}

	void CRenderer2D_Common::addLineString(const LineStyle& style, const Vec2* points, const size_t count,
	                                       const Optional<Float2>& offset, const float thickness, const bool noSplit,
	                                       const Float4& color, const bool closed)
	{
		const float scale = m_recorder.getMaxScaling();
		beginShape(m_standardIDs.shape);
		endShape(Tessellate2D::LineString(m_bufferSource, m_scratch, style, points, count, offset, thickness, noSplit,
		                                  color, closed, scale));
	}

	// The two counts are separate: one is in vertices, the other in triangles and not in single
	// indices.
	void CRenderer2D_Common::addPolygon(const Vertex2D* vertices, const size_t vertexCount,
	                                    const TriangleIndex* triangles, const size_t triangleCount)
	{
		beginShape(m_standardIDs.shape);
		endShape(Tessellate2D::Polygon(m_bufferSource, vertices, vertexCount, triangles, triangleCount));
	}

	void CRenderer2D_Common::addPolygon(const Array<Float2>& vertices, const Array<TriangleIndex>& triangles,
	                                    const Optional<Float2>& offset, const Float4& color)
	{
		beginShape(m_standardIDs.shape);
		endShape(Tessellate2D::Polygon(m_bufferSource, vertices, triangles, offset, color));
	}

	// The transform values go to the builder, so this polygon is placed without any change to the
	// recorder's local or camera transform.
	void CRenderer2D_Common::addPolygonTransformed(const Array<Float2>& vertices, const Array<TriangleIndex>& triangles,
	                                               const float s, const float c, const Float2& offset,
	                                               const Float4& color)
	{
		beginShape(m_standardIDs.shape);
		endShape(Tessellate2D::PolygonTransformed(m_bufferSource, vertices, triangles, s, c, offset, color));
	}

	void CRenderer2D_Common::addPolygonFrame(const Float2* points, const size_t count, const float thickness,
	                                         const Float4& color)
	{
		const float scale = m_recorder.getMaxScaling();
		beginShape(m_standardIDs.shape);
		endShape(Tessellate2D::PolygonFrame(m_bufferSource, m_scratch, points, count, thickness, color, scale));
	}

	// Records a draw that takes nothing from the batch, which is why it bypasses beginShape and
	// endShape. No vertex shader is set here, so the one the recorder already holds applies.
	void CRenderer2D_Common::addNullVertices(const uint32 vertexCount)
	{
		if (not m_currentCustomPS)
		{
			m_recorder.setPS(m_standardIDs.shape);
		}
		m_recorder.pushDrawVertexless(vertexCount);
	}

	// The address of the caller's texture is enough, because the shape is closed before this call
	// returns.
	void CRenderer2D_Common::addTextureRegion(const Texture& texture, const FloatRect& rect, const FloatRect& uv,
	                                          const Float4 (&colors)[4])
	{
		beginShape(m_standardIDs.texture, &texture);
		endShape(Tessellate2D::TextureRegion(m_bufferSource, rect, uv, colors));
	}

	void CRenderer2D_Common::addTextureRegion(const Texture& texture, const FloatRect& rect, const FloatRect& uv,
	                                          const Float4& color)
	{
		beginShape(m_standardIDs.texture, &texture);
		endShape(Tessellate2D::TextureRegion(m_bufferSource, rect, uv, color));
	}

	void CRenderer2D_Common::addTexturedCircle(const Texture& texture, const Circle& circle, const FloatRect& uv,
	                                           const Float4& color)
	{
		const float scale = m_recorder.getMaxScaling();
		beginShape(m_standardIDs.texture, &texture);
		endShape(Tessellate2D::TexturedCircle(m_bufferSource, circle, uv, color, scale));
	}

	void CRenderer2D_Common::addTexturedQuad(const Texture& texture, const FloatQuad& quad, const FloatRect& uv,
	                                         const Float4& color)
	{
		beginShape(m_standardIDs.texture, &texture);
		endShape(Tessellate2D::TexturedQuad(m_bufferSource, quad, uv, color));
	}

	void CRenderer2D_Common::addTexturedRoundRect(const Texture& texture, const FloatRect& rect, const float w,
	                                              const float h, const float r, const FloatRect& uv,
	                                              const Float4& color)
	{
		const float scale = m_recorder.getMaxScaling();
		beginShape(m_standardIDs.texture, &texture);
		endShape(Tessellate2D::TexturedRoundRect(m_bufferSource, m_scratch, rect, w, h, r, uv, color, scale));
	}

	void CRenderer2D_Common::addTexturedVertices(const Texture& texture, const Vertex2D* vertices,
	                                             const size_t vertexCount, const TriangleIndex* triangles,
	                                             const size_t triangleCount)
	{
		beginShape(m_standardIDs.texture, &texture);
		endShape(Tessellate2D::TexturedVertices(m_bufferSource, vertices, vertexCount, triangles, triangleCount));
	}

	// The two functions are passed to the builder for this one call and are not stored by the
	// renderer.
	void CRenderer2D_Common::addTexturedParticles(const Texture& texture, const Array<Particle2D>& particles,
	                                              std::function<float(float, float, float)> sizeOverLifeTimeFunc,
	                                              std::function<Float4(Float4, float, float)> colorOverLifeTimeFunc)
	{
		beginShape(m_standardIDs.texture, &texture);
		endShape(Tessellate2D::TexturedParticles(m_bufferSource, particles, sizeOverLifeTimeFunc,
		                                         colorOverLifeTimeFunc));
	}

	Float4 CRenderer2D_Common::getColorMul() const
	{
		return m_recorder.getColorMul();
	}

	Float4 CRenderer2D_Common::getColorAdd() const
	{
		return m_recorder.getColorAdd();
	}

	void CRenderer2D_Common::setColorMul(const Float4& color)
	{
		m_recorder.setColorMul(color);
	}

	void CRenderer2D_Common::setColorAdd(const Float4& color)
	{
		m_recorder.setColorAdd(color);
	}

	BlendState CRenderer2D_Common::getBlendState() const
	{
		return m_recorder.getBlendState();
	}

	RasterizerState CRenderer2D_Common::getRasterizerState() const
	{
		return m_recorder.getRasterizerState();
	}

	SamplerState CRenderer2D_Common::getSamplerState(const ShaderStage stage, const uint32 slot) const
	{
		return m_recorder.getSamplerState(stage, slot);
	}

	// State is recorded between draws, so it has to be set before the shapes it is meant for are
	// added.
	void CRenderer2D_Common::setBlendState(const BlendState& state)
	{
		m_recorder.setBlendState(state);
	}

	void CRenderer2D_Common::setRasterizerState(const RasterizerState& state)
	{
		m_recorder.setRasterizerState(state);
	}

	void CRenderer2D_Common::setSamplerState(const ShaderStage stage, const uint32 slot, const SamplerState& state)
	{
		m_recorder.setSamplerState(stage, slot, state);
	}

	void CRenderer2D_Common::setScissorRect(const Rect& rect)
	{
		m_recorder.setScissorRect(rect);
	}

	Rect CRenderer2D_Common::getScissorRect() const
	{
		return m_recorder.getScissorRect();
	}

	void CRenderer2D_Common::setViewport(const Optional<Rect>& viewport)
	{
		m_recorder.setViewport(viewport);
	}

	Optional<Rect> CRenderer2D_Common::getViewport() const
	{
		return m_recorder.getViewport();
	}

	void CRenderer2D_Common::setSDFParameters(const Float4 (&parameters)[3])
	{
		// The three vectors are packed in the order given, so the caller's order decides which
		// field each one fills.
		m_recorder.setSDFParameters(SDFParameters2D{parameters[0], parameters[1], parameters[2]});
	}

	void CRenderer2D_Common::setInternalPSConstants(const Float4& value)
	{
		m_recorder.setInternalPSConstants(value);
	}

	Optional<VertexShader> CRenderer2D_Common::getCustomVS() const
	{
		return m_currentCustomVS;
	}

	Optional<PixelShader> CRenderer2D_Common::getCustomPS() const
	{
		return m_currentCustomPS;
	}

	// Keeps the shader in two places: the recorder gets it for the coming draws, and
	// m_currentCustomVS tells applyShapeState not to record the standard one.
	void CRenderer2D_Common::setCustomVS(const Optional<VertexShader>& vs)
	{
		// An empty shader handle is treated like no shader at all, so it never reaches the
		// recorder.
		if (vs && (not vs->isEmpty()))
		{
			m_currentCustomVS = *vs;
			m_recorder.setVS(*vs);
		}
		else
		{
			// Nothing is recorded at this point; the next shape brings the standard shader back
			// through applyShapeState.
			m_currentCustomVS.reset();
		}
	}

	// Works as setCustomVS does, but its flag is also read by addNullVertices.
	void CRenderer2D_Common::setCustomPS(const Optional<PixelShader>& ps)
	{
		if (ps && (not ps->isEmpty()))
		{
			m_currentCustomPS = *ps;
			m_recorder.setPS(*ps);
		}
		else
		{
			m_currentCustomPS.reset();
		}
	}

	// The result is a reference, so a caller that wants to restore the transform later should take
	// a copy before setting a new one.
	const Mat3x2& CRenderer2D_Common::getLocalTransform() const noexcept
	{
		return m_recorder.getLocalTransform();
	}

	const Mat3x2& CRenderer2D_Common::getCameraTransform() const noexcept
	{
		return m_recorder.getCameraTransform();
	}

	void CRenderer2D_Common::setLocalTransform(const Mat3x2& matrix)
	{
		m_recorder.setLocalTransform(matrix);
	}

	void CRenderer2D_Common::setCameraTransform(const Mat3x2& matrix)
	{
		m_recorder.setCameraTransform(matrix);
	}

	float CRenderer2D_Common::getMaxScaling() const noexcept
	{
		return m_recorder.getMaxScaling();
	}

	void CRenderer2D_Common::setVSTexture(const uint32 slot, const Optional<Texture>& texture)
	{
		recorder::SetVSTexture(m_recorder, slot, texture);
	}

	// Slot 0 is shared with the textured shapes: the next one replaces a texture set there and
	// leaves its own behind. Textures for a custom shader keep their place in the other slots.
	void CRenderer2D_Common::setPSTexture(const uint32 slot, const Optional<Texture>& texture)
	{
		recorder::SetPSTexture(m_recorder, slot, texture);
	}

	void CRenderer2D_Common::setRenderTarget(const Optional<RenderTexture>& renderTarget)
	{
		recorder::SetRenderTarget(m_recorder, renderTarget);
	}

	Optional<RenderTexture> CRenderer2D_Common::getRenderTarget() const
	{
		return m_recorder.getRenderTarget();
	}

	void CRenderer2D_Common::setConstant(const ShaderStage stage, const uint32 slot, const ConstantBufferCore& buffer,
	                                     const Float4* data, const uint32 vectorCount)
	{
		// The size is counted in Float4 values and not in bytes: 48 bytes of constants are a
		// vectorCount of 3.
		m_recorder.pushConstants(stage, slot, buffer, data, vectorCount);
	}
}
