/*
 * Declares the abstract interface through which draws, state changes and frame control reach the
 * 2D renderer. State is not passed with a draw: a setter acts on the draws added after it, so a
 * caller sets the state, adds its draws and then puts the old value back. Geometry and colours
 * arrive in single precision, and callers with double coordinates convert them first. A frame runs
 * from update through the state and draw calls to flush.
 */
#pragma once
// The 2D renderer: every 2D shape, texture and glyph is tessellated into the frame's vertex batch, recorded as
// a compact command list and executed once per frame by flush. The operations are declared in slot order.
#include <functional>
#include "zlv/Array.hpp"
#include "zlv/BlendState.hpp"
#include "zlv/RasterizerState.hpp"
#include "zlv/RenderTexture.hpp"
#include "zlv/SamplerState.hpp"
#include "zlv/Shader.hpp"
#include "zlv/ShaderStage.hpp"
#include "zlv/Texture.hpp"
#include "zlv/FloatQuad.hpp"
#include "zlv/FloatRect.hpp"
#include "zlv/LineStyle.hpp"
#include "zlv/Mat3x2.hpp"
#include "zlv/PointVector.hpp"
#include "zlv/Rect.hpp"
#include "zlv/Vertex2D.hpp"

namespace zlv
{
	// The signatures below use these types only through references and pointers, so declarations
	// are enough here. An implementation that reads their members has to include the full
	// definitions.
	struct Circle;
	struct ColorF;
	struct RoundRect;
	class ConstantBufferCore;

	// Draw statistics of the current frame, zeroed by update at the start of every frame.
	struct Renderer2DStat
	{
		uint32 drawCalls = 0;
		uint32 triangleCount = 0;
	};

	// A function inserted between existing ones shifts the virtual slots after it, so callers and
	// implementations must be rebuilt together after such a change.
	class IZelvoRenderer2D
	{
	public:
		virtual ~IZelvoRenderer2D() = default;
		virtual void init() = 0;
		virtual void update() = 0;
		// The result is a reference, and update zeroes the counters behind it; copy the struct to
		// keep the numbers of a finished frame.
		[[nodiscard]] virtual const Renderer2DStat& getStat() const noexcept = 0;

		// The colours come as a reference to an array of fixed length. An array of another size
		// does not compile, which is why no count is passed. The other multi-colour draws follow
		// the same pattern.
		virtual void addLine(const LineStyle& style, const Float2& begin, const Float2& end, float thickness,
		                     const Float4 (&colors)[2]) = 0;
		virtual void addTriangle(const FloatTriangle& triangle, const Float4 (&colors)[3]) = 0;
		virtual void addTriangle(const FloatTriangle& triangle, const Float4& color) = 0;
		virtual void addRect(const FloatRect& rect, const Float4 (&colors)[4]) = 0;
		virtual void addRect(const FloatRect& rect, const Float4& color) = 0;
		virtual void addRectFrame(const FloatRect& innerRect, float thickness, const Float4& innerColor,
		                          const Float4& outerColor) = 0;
		virtual void addRectFrameTB(const FloatRect& innerRect, float thickness, const Float4& topColor,
		                            const Float4& bottomColor) = 0;
		virtual void addCircle(const Float2& center, float r, const Float4& innerColor, const Float4& outerColor) = 0;
		virtual void addCircleFrame(const Float2& center, float innerRadius, float thickness, const Float4& innerColor,
		                            const Float4& outerColor) = 0;
		virtual void addCirclePie(const Float2& center, float r, float startAngle, float angle,
		                          const Float4& innerColor, const Float4& outerColor) = 0;
		virtual void addCircleArc(const LineStyle& style, const Float2& center, float innerRadius, float startAngle,
		                          float angle, float thickness, const Float4& innerColor, const Float4& outerColor) = 0;
		virtual void addEllipse(const Float2& center, float a, float b, const Float4& innerColor,
		                        const Float4& outerColor) = 0;
		virtual void addEllipseFrame(const Float2& center, float a, float b, float thickness, const Float4& innerColor,
		                             const Float4& outerColor) = 0;
		virtual void addQuad(const FloatQuad& quad, const Float4 (&colors)[4]) = 0;
		virtual void addQuad(const FloatQuad& quad, const Float4& color) = 0;
		virtual void addRoundRect(const FloatRect& rect, float w, float h, float r, const Float4& topColor,
		                          const Float4& bottomColor) = 0;
		virtual void addRoundRect(const FloatRect& rect, float w, float h, float r, const Float4& color) = 0;
		// The frame is described by two outlines instead of one outline and a thickness, so the
		// caller works out both shapes beforehand.
		virtual void addRoundRectFrame(const RoundRect& outer, const RoundRect& inner, const Float4& topColor,
		                               const Float4& bottomColor) = 0;
		virtual void addRoundRectFrame(const RoundRect& outer, const RoundRect& inner, const Float4& color) = 0;
		// One colour per point.
		virtual void addLineString(const Vec2* points, const ColorF* colors, size_t count,
		                           const Optional<Float2>& offset, float thickness, bool noSplit, bool closed) = 0;
		// Throws NotImplementedError for an open string with a dotted style.
		virtual void addLineString(const LineStyle& style, const Vec2* points, size_t count,
		                           const Optional<Float2>& offset, float thickness, bool noSplit, const Float4& color,
		                           bool closed) = 0;
		// Takes no offset and no colour, unlike the overload below. The last argument counts
		// triangles, not indices: a quad split in two passes 2, although it has six corner
		// indices.
		virtual void addPolygon(const Vertex2D* vertices, size_t vertexCount, const TriangleIndex* triangles,
		                        size_t triangleCount) = 0;
		// With none as the offset the vertices are used where they are stored. The offset lets one
		// stored triangulation be drawn at many positions without the caller building a moved
		// copy.
		virtual void addPolygon(const Array<Float2>& vertices, const Array<TriangleIndex>& triangles,
		                        const Optional<Float2>& offset, const Float4& color) = 0;
		// The sine comes before the cosine, so no rotation is s = 0, c = 1. Both are plain floats,
		// and swapping them compiles without complaint.
		virtual void addPolygonTransformed(const Array<Float2>& vertices, const Array<TriangleIndex>& triangles,
		                                   float s, float c, const Float2& offset, const Float4& color) = 0;
		// The points are taken in outline order, without indices. The wireframe draw passes the
		// three corners of one triangle per call.
		virtual void addPolygonFrame(const Float2* points, size_t count, float thickness, const Float4& color) = 0;
		// A draw of vertexCount vertices without vertex data, for a custom vertex shader.
		virtual void addNullVertices(uint32 vertexCount) = 0;
		virtual void addTextureRegion(const Texture& texture, const FloatRect& rect, const FloatRect& uv,
		                              const Float4 (&colors)[4]) = 0;
		virtual void addTextureRegion(const Texture& texture, const FloatRect& rect, const FloatRect& uv,
		                              const Float4& color) = 0;
		virtual void addTexturedCircle(const Texture& texture, const Circle& circle, const FloatRect& uv,
		                               const Float4& color) = 0;
		virtual void addTexturedQuad(const Texture& texture, const FloatQuad& quad, const FloatRect& uv,
		                             const Float4& color) = 0;
		virtual void addTexturedRoundRect(const Texture& texture, const FloatRect& rect, float w, float h, float r,
		                                  const FloatRect& uv, const Float4& color) = 0;
		virtual void addTexturedVertices(const Texture& texture, const Vertex2D* vertices, size_t vertexCount,
		                                 const TriangleIndex* triangles, size_t triangleCount) = 0;
		// Both functions are taken by value, so an implementation may move them without touching
		// the caller's objects. An empty std::function throws std::bad_function_call when it is
		// called.
		virtual void addTexturedParticles(const Texture& texture, const Array<Particle2D>& particles,
		                                  std::function<float(float, float, float)> sizeOverLifeTimeFunc,
		                                  std::function<Float4(Float4, float, float)> colorOverLifeTimeFunc) = 0;

		[[nodiscard]] virtual Float4 getColorMul() const = 0;
		[[nodiscard]] virtual Float4 getColorAdd() const = 0;
		// A changed value makes the recorder end the running draw command before the next draw.
		// Grouping draws that share their colour state therefore keeps the command list short.
		virtual void setColorMul(const Float4& color) = 0;
		virtual void setColorAdd(const Float4& color) = 0;
		// The getters added after the first slots have bodies giving the 2D defaults, so an implementation that
		// records nothing need not repeat them.
		[[nodiscard]] virtual BlendState getBlendState() const { return BlendState::Default2D(); }
		// The same predefined index the recorder starts with; change one and the other must
		// follow, or the reported default no longer matches the recorded one.
		[[nodiscard]] virtual RasterizerState getRasterizerState() const { return RasterizerState::FromPredefined(2); }
		// Stage Vertex selects the vertex-stage slots, any other value the pixel-stage ones.
		[[nodiscard]] virtual SamplerState getSamplerState(ShaderStage, uint32) const
		{
			// The arguments are ignored, so the answer is the same for any stage and slot. It
			// equals the value the recorder fills its sampler slots with.
			return SamplerState::FromPredefined(SamplerState::Default2DIndex);
		}
		virtual void setBlendState(const BlendState& state) = 0;
		virtual void setRasterizerState(const RasterizerState& state) = 0;
		// The slot must be below 8. The public function in Graphics2D checks this, so code that
		// calls the renderer directly has to keep the bound itself.
		virtual void setSamplerState(ShaderStage stage, uint32 slot, const SamplerState& state) = 0;
		virtual void setScissorRect(const Rect& rect) = 0;
		[[nodiscard]] virtual Rect getScissorRect() const = 0;
		// None is a valid value and means that no explicit viewport is set, whereas the scissor
		// rectangle above always has a value.
		virtual void setViewport(const Optional<Rect>& viewport) = 0;
		[[nodiscard]] virtual Optional<Rect> getViewport() const = 0;
		// The three vectors form one state and are replaced together. The SDF and the MSDF setters
		// of Graphics2D both end here.
		virtual void setSDFParameters(const Float4 (&parameters)[3]) = 0;
		virtual void setInternalPSConstants(const Float4& value) = 0;
		// None means that no custom shader is set, which is also the answer of an implementation
		// that does not track shaders.
		[[nodiscard]] virtual Optional<VertexShader> getCustomVS() const { return none; }
		[[nodiscard]] virtual Optional<PixelShader> getCustomPS() const { return none; }
		virtual void setCustomVS(const Optional<VertexShader>& vs) = 0;
		virtual void setCustomPS(const Optional<PixelShader>& ps) = 0;

		// The drawing transforms: local (applied first) and camera.
		[[nodiscard]] virtual const Mat3x2& getLocalTransform() const noexcept = 0;
		[[nodiscard]] virtual const Mat3x2& getCameraTransform() const noexcept = 0;
		// Replaces the matrix and does not multiply it onto the current one. A caller who nests
		// transforms forms the product before the call.
		virtual void setLocalTransform(const Mat3x2& matrix) = 0;
		virtual void setCameraTransform(const Mat3x2& matrix) = 0;
		// The largest scale factor of local x camera; round shapes multiply their radii by it.
		[[nodiscard]] virtual float getMaxScaling() const noexcept = 0;

		// None empties the slot. As with samplers, the recorder keeps eight texture slots per
		// stage, 0 to 7.
		virtual void setVSTexture(uint32 slot, const Optional<Texture>& texture) = 0;
		virtual void setPSTexture(uint32 slot, const Optional<Texture>& texture) = 0;
		// None takes the target away; Graphics2D::GetRenderTargetSize then measures the scene.
		virtual void setRenderTarget(const Optional<RenderTexture>& renderTarget) = 0;
		[[nodiscard]] virtual Optional<RenderTexture> getRenderTarget() const { return none; }
		// Copies vectorCount Float4 values at once: the caller's memory may change afterwards.
		virtual void setConstant(ShaderStage stage, uint32 slot, const ConstantBufferCore& buffer, const Float4* data,
		                         uint32 vectorCount) = 0;
		// The soft-shadow texture: coordinate 0 at its transparent edge, 0.5 where the shadow is at full strength.
		[[nodiscard]] virtual const Texture& getBoxShadowTexture() const = 0;
		virtual void flush() = 0;
	};
}
