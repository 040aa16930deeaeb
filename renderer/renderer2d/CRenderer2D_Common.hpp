/*
 * Holds the CPU side of a 2D frame while shapes are added to it. The public overrides fill
 * m_recorder and m_batch, which belong together: a recorded draw carries an index count, while the
 * indices themselves are in the batch. The protected members are open to the derived renderer,
 * which has to call resetFrame itself, since nothing in this class does. The private part follows
 * a single shape from beginShape through request to endShape. There is room for one shape in
 * progress, so shape calls must not overlap.
 */
#pragma once
// What every 2D renderer back end shares: the shape slots, which run the Tessellate2D builders into the CPU vertex
// batch and record draws with their shaders and texture, and every state setter and getter, which go to the
// command recorder. A back end adds init, the GPU upload and the flush. Nothing here touches a GPU.
#include "renderer/renderer2d/IZelvoRenderer2D.hpp"
#include "renderer/renderer2d/Renderer2DRecorder.hpp"
#include "renderer/renderer2d/Vertex2DBatch.hpp"

namespace zlv
{
	// Abstract in practice: the derived renderer has to supply the standard shader ids as well,
	// because this class only reads them.
	class CRenderer2D_Common : public IZelvoRenderer2D
	{
	public:
		CRenderer2D_Common();
		~CRenderer2D_Common() override;
		// Clears the statistics and nothing else, so it does not end or begin a frame of drawing.
		void update() override;
		[[nodiscard]] const Renderer2DStat& getStat() const noexcept override;
		void addLine(const LineStyle& style, const Float2& begin, const Float2& end, float thickness,
		             const Float4 (&colors)[2]) override;
		void addTriangle(const FloatTriangle& triangle, const Float4 (&colors)[3]) override;
		void addTriangle(const FloatTriangle& triangle, const Float4& color) override;
		void addRect(const FloatRect& rect, const Float4 (&colors)[4]) override;
		void addRect(const FloatRect& rect, const Float4& color) override;
		void addRectFrame(const FloatRect& innerRect, float thickness, const Float4& innerColor,
		                  const Float4& outerColor) override;
		void addRectFrameTB(const FloatRect& innerRect, float thickness, const Float4& topColor,
		                    const Float4& bottomColor) override;
		void addCircle(const Float2& center, float r, const Float4& innerColor, const Float4& outerColor) override;
		void addCircleFrame(const Float2& center, float innerRadius, float thickness, const Float4& innerColor,
		                    const Float4& outerColor) override;
		void addCirclePie(const Float2& center, float r, float startAngle, float angle, const Float4& innerColor,
		                  const Float4& outerColor) override;
		void addCircleArc(const LineStyle& style, const Float2& center, float innerRadius, float startAngle,
		                  float angle, float thickness, const Float4& innerColor, const Float4& outerColor) override;
		void addEllipse(const Float2& center, float a, float b, const Float4& innerColor,
		                const Float4& outerColor) override;
		void addEllipseFrame(const Float2& center, float a, float b, float thickness, const Float4& innerColor,
		                     const Float4& outerColor) override;
		void addQuad(const FloatQuad& quad, const Float4 (&colors)[4]) override;
		void addQuad(const FloatQuad& quad, const Float4& color) override;
		void addRoundRect(const FloatRect& rect, float w, float h, float r, const Float4& topColor,
		                  const Float4& bottomColor) override;
		void addRoundRect(const FloatRect& rect, float w, float h, float r, const Float4& color) override;
		void addRoundRectFrame(const RoundRect& outer, const RoundRect& inner, const Float4& topColor,
		                       const Float4& bottomColor) override;
		void addRoundRectFrame(const RoundRect& outer, const RoundRect& inner, const Float4& color) override;
		void addLineString(const Vec2* points, const ColorF* colors, size_t count, const Optional<Float2>& offset,
		                   float thickness, bool noSplit, bool closed) override;
		void addLineString(const LineStyle& style, const Vec2* points, size_t count, const Optional<Float2>& offset,
		                   float thickness, bool noSplit, const Float4& color, bool closed) override;
		void addPolygon(const Vertex2D* vertices, size_t vertexCount, const TriangleIndex* triangles,
		                size_t triangleCount) override;
		void addPolygon(const Array<Float2>& vertices, const Array<TriangleIndex>& triangles,
		                const Optional<Float2>& offset, const Float4& color) override;
		void addPolygonTransformed(const Array<Float2>& vertices, const Array<TriangleIndex>& triangles, float s,
		                           float c, const Float2& offset, const Float4& color) override;
		void addPolygonFrame(const Float2* points, size_t count, float thickness, const Float4& color) override;
		// The count is in vertices, and no vertex data is passed: the vertex shader has to produce
		// its output without any.
		void addNullVertices(uint32 vertexCount) override;
		void addTextureRegion(const Texture& texture, const FloatRect& rect, const FloatRect& uv,
		                      const Float4 (&colors)[4]) override;
		void addTextureRegion(const Texture& texture, const FloatRect& rect, const FloatRect& uv,
		                      const Float4& color) override;
		void addTexturedCircle(const Texture& texture, const Circle& circle, const FloatRect& uv,
		                       const Float4& color) override;
		void addTexturedQuad(const Texture& texture, const FloatQuad& quad, const FloatRect& uv,
		                     const Float4& color) override;
		void addTexturedRoundRect(const Texture& texture, const FloatRect& rect, float w, float h, float r,
		                          const FloatRect& uv, const Float4& color) override;
		// The vertices come ready made with their own texture coordinates and colours, so unlike
		// the other textured shapes this one takes neither a uv rectangle nor a colour.
		void addTexturedVertices(const Texture& texture, const Vertex2D* vertices, size_t vertexCount,
		                         const TriangleIndex* triangles, size_t triangleCount) override;
		void addTexturedParticles(const Texture& texture, const Array<Particle2D>& particles,
		                          std::function<float(float, float, float)> sizeOverLifeTimeFunc,
		                          std::function<Float4(Float4, float, float)> colorOverLifeTimeFunc) override;
		[[nodiscard]] Float4 getColorMul() const override;
		[[nodiscard]] Float4 getColorAdd() const override;
		void setColorMul(const Float4& color) override;
		void setColorAdd(const Float4& color) override;
		void setBlendState(const BlendState& state) override;
		void setRasterizerState(const RasterizerState& state) override;
		void setSamplerState(ShaderStage stage, uint32 slot, const SamplerState& state) override;
		void setScissorRect(const Rect& rect) override;
		[[nodiscard]] Rect getScissorRect() const override;
		void setViewport(const Optional<Rect>& viewport) override;
		[[nodiscard]] Optional<Rect> getViewport() const override;
		void setSDFParameters(const Float4 (&parameters)[3]) override;
		void setInternalPSConstants(const Float4& value) override;
		// An empty Optional, or one holding an empty shader, returns to the standard shader. The
		// choice lasts until it is changed or the frame is reset.
		void setCustomVS(const Optional<VertexShader>& vs) override;
		void setCustomPS(const Optional<PixelShader>& ps) override;
		[[nodiscard]] const Mat3x2& getLocalTransform() const noexcept override;
		[[nodiscard]] const Mat3x2& getCameraTransform() const noexcept override;
		void setLocalTransform(const Mat3x2& matrix) override;
		void setCameraTransform(const Mat3x2& matrix) override;
		// The shape calls read the same value from the recorder when they pass a scale to their
		// builder.
		[[nodiscard]] float getMaxScaling() const noexcept override;
		void setVSTexture(uint32 slot, const Optional<Texture>& texture) override;
		void setPSTexture(uint32 slot, const Optional<Texture>& texture) override;
		void setRenderTarget(const Optional<RenderTexture>& renderTarget) override;
		void setConstant(ShaderStage stage, uint32 slot, const ConstantBufferCore& buffer, const Float4* data,
		                 uint32 vectorCount) override;
		[[nodiscard]] BlendState getBlendState() const override;
		[[nodiscard]] RasterizerState getRasterizerState() const override;
		[[nodiscard]] SamplerState getSamplerState(ShaderStage stage, uint32 slot) const override;
		[[nodiscard]] Optional<VertexShader> getCustomVS() const override;
		[[nodiscard]] Optional<PixelShader> getCustomPS() const override;
		[[nodiscard]] Optional<RenderTexture> getRenderTarget() const override;

		// For tests and the flush.
		[[nodiscard]] const Renderer2DRecorder& getRecorder() const noexcept { return m_recorder; }
		// Read-only, because changing the batch from outside would put its indices out of step
		// with the recorded draws.
		[[nodiscard]] const Vertex2DBatch& getBatch() const noexcept { return m_batch; }

		// Ids of the standard shaders the shape slots record.
		struct StandardShaderIDs
		{
			// The vertex shader of every shape that goes through beginShape; the ids below are all
			// pixel shaders.
			uint64 sprite = 0;
			// Used by untextured shapes, and by addLine when its style has no dots.
			uint64 shape = 0;
			uint64 squareDot = 0;
			uint64 roundDot = 0;
			// Goes with a texture in pixel shader slot 0, which applyShapeState binds together
			// with it.
			uint64 texture = 0;
		};

	protected:
		// Receives draws and state in call order, so changing the order of calls into it changes
		// what is drawn.
		Renderer2DRecorder m_recorder;
		// Filled only through request, which keeps the index counts of m_shape in step with it.
		Vertex2DBatch m_batch;
		// All zero until the derived renderer fills them in, which has to happen before the first
		// shape is added.
		StandardShaderIDs m_standardIDs;
		// Empty means that the standard vertex shader is recorded for each draw of a shape.
		Optional<VertexShader> m_currentCustomVS;
		// Empty means that each shape picks its own standard pixel shader.
		Optional<PixelShader> m_currentCustomPS;
		// Working space for the builders that take one. Keeping it as a member lets its memory be
		// used again from shape to shape.
		Array<Float2> m_scratch;
		// Only cleared and handed out in this class; the counting is left to the derived renderer.
		Renderer2DStat m_stat;

		// Forgets the frame: batch, recorder and custom shaders.
		void resetFrame();

	private:
		// The shape being built: what its draw records, and how many of its indices are already recorded (a
		// shape whose requests straddle a batch switch is recorded as one draw per batch).
		struct ShapeInProgress
		{
			// Id of the standard pixel shader for this shape, passed over while a custom one is
			// set.
			uint64 ps = 0;
			// Not owned, and null for untextured shapes. It is valid only between beginShape and
			// endShape.
			const Texture* texture = nullptr;
			// Indices handed out to the builder so far, over all its requests. It never falls
			// below recorded.
			uint32 granted = 0;
			// Stays 0 unless the batch switches in mid-shape; then it is raised to granted once
			// the draw for the old batch is out.
			uint32 recorded = 0;
		};

		// The builders' buffer source: the batch's request with this renderer's recorder.
		struct BufferSource
		{
			// Points back at the owner and is set in its constructor. A member-wise copy of the
			// renderer would still point at the first one.
			CRenderer2D_Common* renderer = nullptr;
			Vertex2DBufferPointer operator()(uint16 vertexCount, uint16 indexCount);
		};

		// Must stay declared before m_bufferSource, which is built from it; members are
		// initialised in the order of declaration.
		BufferSource m_bufferSourceFunction;
		Vertex2DBufferSource m_bufferSource;
		ShapeInProgress m_shape;

		// Has to come before the builder runs, because request adds to the counts that this sets
		// to zero.
		void beginShape(uint64 ps, const Texture* texture = nullptr) noexcept;
		void applyShapeState();
		// Takes the whole index count of the shape, not just the part since the last batch switch.
		void endShape(uint16 indexCount);
		[[nodiscard]] Vertex2DBufferPointer request(uint16 vertexCount, uint16 indexCount);
	};
}
