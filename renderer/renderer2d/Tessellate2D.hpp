/*
 * Turns shapes into indexed triangle lists without knowing which back end owns the memory. A
 * builder works out its vertex and index counts, calls the source with them, as in source(4, 6),
 * and gets back a vertex pointer, an index pointer and a base that must be added to the indices it
 * writes. A null vertex pointer means that part gets no geometry. Shapes made of several parts,
 * such as a line with round caps, return the sum over their requests. LineString and PolygonFrame
 * clear the caller's scratch array and refill it, so nothing kept there survives a call.
 */
#pragma once
// The shape builders shared by every 2D renderer back end. Each builder asks the buffer source once per part of
// its shape for room, writes vertices and 16-bit indices straight into it and returns the number of indices
// written (0: nothing drawn). Triangles are clockwise on screen for shapes in their usual orientation;
// untextured builders leave texture coordinates unwritten.
#include <functional>
#include "renderer/renderer2d/Vertex2DBufferSource.hpp"
#include "zlv/Array.hpp"
#include "zlv/FloatQuad.hpp"
#include "zlv/FloatRect.hpp"
#include "zlv/LineStyle.hpp"
#include "zlv/Mat3x2.hpp"
#include "zlv/PointVector.hpp"

namespace zlv
{
	// Declarations are enough here because these types appear just as references and pointers.
	// Inside Tessellate2D the functions Circle and RoundRect hide the types of the same name, so
	// parameters there must be spelled zlv::Circle and zlv::RoundRect.
	struct Circle;
	struct ColorF;
	struct RoundRect;

	namespace Tessellate2D
	{
		// Longest line strings accepted (points before thinning).
		inline constexpr size_t MaxLineStringPoints = 32759;

		// Segment counts of round shapes from the on-screen radius (radius times scale).
		[[nodiscard]] int32 CircleSegmentCount(float radius, float scale) noexcept;
		// Takes a radius already multiplied by the scale, where CircleSegmentCount takes the two
		// apart; mixing them up would apply the scale twice or not at all.
		[[nodiscard]] int32 FrameSegmentCount(float scaledRadius) noexcept;
		[[nodiscard]] int32 EllipseSegmentCount(float a, float b, float scale) noexcept;
		[[nodiscard]] int32 CornerSegmentCount(float scaledRadius) noexcept;

		// The array reference fixes the colour count at compile time, so an array of another
		// length does not compile.
		uint16 Triangle(const Vertex2DBufferSource& source, const FloatTriangle& triangle, const Float4 (&colors)[3]);
		uint16 Triangle(const Vertex2DBufferSource& source, const FloatTriangle& triangle, const Float4& color);
		uint16 Rect(const Vertex2DBufferSource& source, const FloatRect& rect, const Float4 (&colors)[4]);
		uint16 Rect(const Vertex2DBufferSource& source, const FloatRect& rect, const Float4& color);
		uint16 RectFrame(const Vertex2DBufferSource& source, const FloatRect& rect, float thickness,
		                 const Float4& innerColor, const Float4& outerColor);
		uint16 RectFrameTB(const Vertex2DBufferSource& source, const FloatRect& rect, float thickness,
		                   const Float4& topColor, const Float4& bottomColor);
		uint16 Quad(const Vertex2DBufferSource& source, const FloatQuad& quad, const Float4 (&colors)[4]);
		uint16 Quad(const Vertex2DBufferSource& source, const FloatQuad& quad, const Float4& color);
		uint16 TextureRegion(const Vertex2DBufferSource& source, const FloatRect& rect, const FloatRect& uv,
		                     const Float4 (&colors)[4]);
		uint16 TextureRegion(const Vertex2DBufferSource& source, const FloatRect& rect, const FloatRect& uv,
		                     const Float4& color);
		uint16 TexturedQuad(const Vertex2DBufferSource& source, const FloatQuad& quad, const FloatRect& uv,
		                    const Float4& color);

		uint16 Circle(const Vertex2DBufferSource& source, const Float2& center, float r, const Float4& innerColor,
		              const Float4& outerColor, float scale);
		uint16 CircleFrame(const Vertex2DBufferSource& source, const Float2& center, float innerRadius, float thickness,
		                   const Float4& innerColor, const Float4& outerColor, float scale);
		// Angles are in radians: Line asks for a half disc by passing Math::PiF as angle and a
		// start taken from atan2.
		uint16 CirclePie(const Vertex2DBufferSource& source, const Float2& center, float r, float startAngle,
		                 float angle, const Float4& innerColor, const Float4& outerColor, float scale);
		uint16 CircleArc(const Vertex2DBufferSource& source, const LineStyle& style, const Float2& center,
		                 float innerRadius, float startAngle, float angle, float thickness, const Float4& innerColor,
		                 const Float4& outerColor, float scale);
		uint16 Ellipse(const Vertex2DBufferSource& source, const Float2& center, float a, float b,
		               const Float4& innerColor, const Float4& outerColor, float scale);
		uint16 EllipseFrame(const Vertex2DBufferSource& source, const Float2& center, float a, float b, float thickness,
		                    const Float4& innerColor, const Float4& outerColor, float scale);
		uint16 TexturedCircle(const Vertex2DBufferSource& source, const zlv::Circle& circle, const FloatRect& uv,
		                      const Float4& color, float scale);

		uint16 RoundRect(const Vertex2DBufferSource& source, Array<Float2>& scratch, const FloatRect& rect, float w,
		                 float h, float r, const Float4& topColor, const Float4& bottomColor, float scale);
		uint16 RoundRect(const Vertex2DBufferSource& source, Array<Float2>& scratch, const FloatRect& rect, float w,
		                 float h, float r, const Float4& color, float scale);
		uint16 RoundRectFrame(const Vertex2DBufferSource& source, Array<Float2>& scratch, const zlv::RoundRect& outer,
		                      const zlv::RoundRect& inner, const Float4& topColor, const Float4& bottomColor,
		                      float scale);
		uint16 RoundRectFrame(const Vertex2DBufferSource& source, Array<Float2>& scratch, const zlv::RoundRect& outer,
		                      const zlv::RoundRect& inner, const Float4& color, float scale);
		uint16 TexturedRoundRect(const Vertex2DBufferSource& source, Array<Float2>& scratch, const FloatRect& rect,
		                         float w, float h, float r, const FloatRect& uv, const Float4& color, float scale);

		// Blends from colors[0] at begin to colors[1] at end. A zero length, a thickness that is
		// not above zero or a style with no known cap or dot gives 0 without a request.
		uint16 Line(const Vertex2DBufferSource& source, const LineStyle& style, const Float2& begin, const Float2& end,
		            float thickness, const Float4 (&colors)[2], float scale);
		// Throws NotImplementedError for an open string with a dotted style, before any request.
		uint16 LineString(const Vertex2DBufferSource& source, Array<Float2>& scratch, const LineStyle& style,
		                  const Vec2* points, size_t count, const Optional<Float2>& offset, float thickness,
		                  bool noSplit, const Float4& color, bool closed, float scale);
		// colors must hold count entries, one per point. There is no style here: an open string
		// gets square ends, which reach half the thickness past its end points.
		uint16 LineString(const Vertex2DBufferSource& source, const Vec2* points, const ColorF* colors, size_t count,
		                  const Optional<Float2>& offset, float thickness, bool noSplit, bool closed, float scale);
		// Needs at least three points and joins the last to the first. The frame is centred on the
		// polygon's edges, so along them it reaches half the thickness to either side.
		uint16 PolygonFrame(const Vertex2DBufferSource& source, Array<Float2>& scratch, const Float2* points,
		                    size_t count, float thickness, const Float4& color, float scale);

		// Copies the vertices as they are, texture coordinates included, and refuses more than
		// 65535 vertices or 21845 triangles, since 21845 * 3 = 65535 is the largest index count 16
		// bits hold.
		uint16 Polygon(const Vertex2DBufferSource& source, const Vertex2D* vertices, size_t vertexCount,
		               const TriangleIndex* triangles, size_t triangleCount);
		uint16 Polygon(const Vertex2DBufferSource& source, const Array<Float2>& vertices,
		               const Array<TriangleIndex>& triangles, const Optional<Float2>& offset, const Float4& color);
		// Rotates about the origin with sine s and cosine c, then adds offset; s and c are used as
		// given and not normalised.
		uint16 PolygonTransformed(const Vertex2DBufferSource& source, const Array<Float2>& vertices,
		                          const Array<TriangleIndex>& triangles, float s, float c, const Float2& offset,
		                          const Float4& color);
		uint16 TexturedVertices(const Vertex2DBufferSource& source, const Vertex2D* vertices, size_t vertexCount,
		                        const TriangleIndex* triangles, size_t triangleCount);
		uint16 TexturedParticles(const Vertex2DBufferSource& source, const Array<Particle2D>& particles,
		                         const std::function<float(float, float, float)>& sizeOverLifeTimeFunc,
		                         const std::function<Float4(Float4, float, float)>& colorOverLifeTimeFunc);
	}
}
