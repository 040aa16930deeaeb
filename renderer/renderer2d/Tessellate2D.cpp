/*
 * Turns 2D shapes into indexed triangle lists. Each builder settles its vertex and index counts
 * first, asks the caller's source for exactly that much room, then writes positions and colours,
 * and texture coordinates for the textured shapes. When the source returns a null vertex pointer,
 * nothing is written for that request and it adds nothing to the result, which is the number of
 * indices written. Curved shapes take their point count from the on-screen radius (radius times
 * scale), so counts, buffer requests and index loops must stay in step. The rounded rectangles
 * also share a caller-owned scratch array of corner points, overwritten on every call.
 */
#include "renderer/renderer2d/Tessellate2D.hpp"
#include <algorithm>
#include <cmath>
#include "core/tables/StaticTables.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Color.hpp"
#include "zlv/Error.hpp"
#include "zlv/MathConstants.hpp"
#include "zlv/RoundRect.hpp"

namespace zlv::Tessellate2D
{
	namespace
	{
		using IndexType = Vertex2D::IndexType;

		// Expects vertices in row order: top-left, top-right, bottom-left, bottom-right. The
		// triangles (0, 1, 2) and (2, 1, 3) share the edge 1-2 and both wind clockwise when y
		// points down.
		constexpr IndexType QuadPattern[6] = {0, 1, 2, 2, 1, 3};
		// Four sides of two triangles each: left, top, right, bottom. Even numbers are outer
		// corners and odd ones inner, in the order WriteRectFramePositions lays them out; both
		// must change together.
		constexpr IndexType RectFramePattern[24] = {0, 1, 2, 3, 2, 1, 0, 4, 1, 5, 1, 4,
		                                            5, 4, 7, 6, 7, 4, 3, 7, 2, 6, 2, 7};
		constexpr uint32 MaxVertices = 0xFFFF;
		constexpr uint32 MaxIndices = 0xFFFF;

		[[nodiscard]] constexpr bool Fits(const size_t vertexCount, const size_t indexCount) noexcept
		{
			return (vertexCount <= MaxVertices) && (indexCount <= MaxIndices);
		}

		// Writes six indices, with base added so that the pattern refers to this shape's own
		// vertices within the buffer.
		void WriteQuadIndices(IndexType* indices, const IndexType base) noexcept
		{
			for (const IndexType i : QuadPattern)
			{
				*indices++ = static_cast<IndexType>(base + i);
			}
		}

		// The local quad pattern on 2j, 2j+1, 2j+2, 2j+3, wrapped modulo the vertex count.
		void WriteBandIndices(IndexType* indices, const IndexType base, const uint32 segments,
		                      const uint32 vertexCount) noexcept
		{
			// The wrap closes a full ring: with 6 segments and 12 vertices, j = 5 gives a = 10 and
			// the indices 10, 11, 0, 0, 11, 1. An open arc passes one segment fewer than it has
			// point pairs, so its highest index is vertexCount - 1 and the modulo changes nothing.
			for (uint32 j = 0; j < segments; ++j)
			{
				const uint32 a = 2 * j;
				for (const IndexType i : QuadPattern)
				{
					*indices++ = static_cast<IndexType>(base + (a + i) % vertexCount);
				}
			}
		}

		// Fan around vertex 0: (1 + i, 0, 2 + i) for i < n - 1, then the closing (n, 0, 1).
		void WriteClosedFanIndices(IndexType* indices, const IndexType base, const uint32 n) noexcept
		{
			// Together with the closing triangle this makes n triangles, or 3n indices, the amount
			// callers must reserve. Writing the test as i + 1 < n avoids the unsigned wrap that n
			// - 1 would have at n = 0.
			for (uint32 i = 0; i + 1 < n; ++i)
			{
				*indices++ = static_cast<IndexType>(base + 1 + i);
				*indices++ = base;
				*indices++ = static_cast<IndexType>(base + 2 + i);
			}
			*indices++ = static_cast<IndexType>(base + n);
			*indices++ = base;
			*indices++ = static_cast<IndexType>(base + 1);
		}

		// The factor is not clamped: values below 0 or above 1 extrapolate past the two colours,
		// which RectFrameTB uses for the outer corners of its frame.
		[[nodiscard]] Float4 Lerp(const Float4& a, const Float4& b, const float f) noexcept
		{
			return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f, a.w + (b.w - a.w) * f};
		}

		// Drops the fraction toward zero. A float outside the int32 range would be undefined
		// behaviour here, so the segment counts cap their value before calling it.
		[[nodiscard]] int32 TruncToInt(const float x) noexcept
		{
			return static_cast<int32>(x);
		}

		// The n unit rim points of a full circle: (cos θ, -sin θ) with θ = 2π i / n, from the table up to 40.
		template <class Write>
		void ForEachRimPoint(const uint32 n, Write&& write)
		{
			// Calls write(i, point) for i = 0 to n - 1 in order. The first point is not repeated
			// at the end, so callers have to close the shape through their indices.
			if (n <= detail::UnitCircleMaxVertices)
			{
				// The points for a given n lie next to each other in the table, starting at the
				// offset for that n.
				const auto* points = detail::UnitCirclePoints().data() + detail::UnitCircleOffset(n);
				for (uint32 i = 0; i < n; ++i)
				{
					write(i, Float2{points[i].x, points[i].y});
				}
				return;
			}
			const float step = Math::TwoPiF / static_cast<float>(n);
			for (uint32 i = 0; i < n; ++i)
			{
				// Each angle is computed from i instead of being accumulated, so rounding errors
				// do not build up around the rim. The negated sine makes the points run
				// counter-clockwise on screen when y points down, starting at the right.
				const float theta = static_cast<float>(i) * step;
				write(i, Float2{std::cos(theta), -std::sin(theta)});
			}
		}

		// The point at clock angle a (0 up, clockwise) on radius r around c.
		[[nodiscard]] Float2 ClockPoint(const Float2& c, const float r, const float a) noexcept
		{
			return {c.x + r * std::sin(a), c.y - r * std::cos(a)};
		}

		// Limits a sweep to one full turn in either direction; a longer one would only lay the
		// shape over itself.
		[[nodiscard]] float ClampAngle(const float angle) noexcept
		{
			return std::clamp(angle, -Math::TwoPiF, Math::TwoPiF);
		}

		// The segment count is used as a number of points, so an arc of n points has n - 1 pieces.
		// Callers divide by n - 1 and therefore need n to be at least 2.
		[[nodiscard]] uint32 ArcPointCount(const float scaledRadius, const float angle) noexcept
		{
			return static_cast<uint32>(ArcSegmentCount(scaledRadius, angle));
		}
	}

	// Small circles get an even count: a scaled radius of 0 gives 6 and 4.5 gives 2 * 7 = 14.
	// Above 5 growth slows, so 30 gives 25 / 2.2 + 18 = 29.36, cut to 29.
	int32 CircleSegmentCount(const float radius, const float scale) noexcept
	{
		const float x = std::abs(radius) * scale;
		if (x <= 5.0f)
		{
			// Also covers a negative scale; NaN falls through to the cap below.
			return 2 * TruncToInt(std::max(x, 0.0f) + 3.0f);
		}
		// The argument order matters: std::min returns its first argument when the comparison with
		// NaN is false, so NaN ends up as 255 and never reaches the integer conversion.
		return TruncToInt(std::min(255.0f, (x - 5.0f) / 2.2f + 18.0f));
	}

	// Takes a radius already multiplied by the scale, unlike CircleSegmentCount. A value of 1.5 is
	// raised to the minimum of 8, 6.5 gives 13, and 20 gives 12 / 2.2 + 16 = 21.45, cut to 21. The
	// two formulas meet at 16 when x is 8.
	int32 FrameSegmentCount(const float x) noexcept
	{
		if (x <= 1.0f)
		{
			return 6;
		}
		if (x <= 8.0f)
		{
			return std::max(8, static_cast<int32>(2.0 * static_cast<double>(x)));
		}
		return TruncToInt(std::min(255.0f, (x - 8.0f) / 2.2f + 16.0f));
	}

	// The longer half-axis decides the count for the whole rim. Half-axes of 20 and 10 at scale 1
	// give 20 * 0.225 + 18 = 22.5, cut to 22. The lower limit of 6 only comes into play for a
	// negative scale.
	int32 EllipseSegmentCount(const float a, const float b, const float scale) noexcept
	{
		const float x = std::max(std::abs(a), std::abs(b)) * scale * 0.225f + 18.0f;
		return TruncToInt(std::min(255.0f, std::max(6.0f, x)));
	}

	// Counts the points of one quarter circle, both ends included. The minimum of 3 keeps the
	// division by k - 1 in FillCorner valid. A scaled radius of 20 gives 20 * 0.2 + 6 = 10, and
	// the cap of 64 also catches NaN.
	int32 CornerSegmentCount(const float x) noexcept
	{
		if (x <= 1.0f)
		{
			return 3;
		}
		if (x <= 6.0f)
		{
			return 5;
		}
		if (x <= 12.0f)
		{
			return 8;
		}
		return TruncToInt(std::min(64.0f, x * 0.2f + 6.0f));
	}

	// Triangles, rectangles, quads

	uint16 Triangle(const Vertex2DBufferSource& source, const FloatTriangle& triangle, const Float4 (&colors)[3])
	{
		// The source hands back the vertex pointer, the index pointer and the base that must be
		// added to each index. The null check has to come before the first write.
		const auto [v, i, base] = source(3, 3);
		if (not v)
		{
			return 0;
		}
		v[0].pos = triangle.p0;
		v[0].color = colors[0];
		v[1].pos = triangle.p1;
		v[1].color = colors[1];
		v[2].pos = triangle.p2;
		v[2].color = colors[2];
		i[0] = base;
		i[1] = static_cast<IndexType>(base + 1);
		i[2] = static_cast<IndexType>(base + 2);
		return 3;
	}

	uint16 Triangle(const Vertex2DBufferSource& source, const FloatTriangle& triangle, const Float4& color)
	{
		const Float4 colors[3] = {color, color, color};
		return Triangle(source, triangle, colors);
	}

	// Colours are given clockwise from the top-left corner, while vertices are stored row by row.
	// That is why colors[3] goes to vertex 2 (bottom-left) and colors[2] to vertex 3
	// (bottom-right).
	uint16 Rect(const Vertex2DBufferSource& source, const FloatRect& rect, const Float4 (&colors)[4])
	{
		const auto [v, i, base] = source(4, 6);
		if (not v)
		{
			return 0;
		}
		v[0].pos = {rect.left, rect.top};
		v[0].color = colors[0];
		v[1].pos = {rect.right, rect.top};
		v[1].color = colors[1];
		v[2].pos = {rect.left, rect.bottom};
		v[2].color = colors[3];
		v[3].pos = {rect.right, rect.bottom};
		v[3].color = colors[2];
		WriteQuadIndices(i, base);
		return 6;
	}

	uint16 Rect(const Vertex2DBufferSource& source, const FloatRect& rect, const Float4& color)
	{
		const Float4 colors[4] = {color, color, color, color};
		return Rect(source, rect, colors);
	}

	namespace
	{
		// The given rectangle is the inner edge and a positive t grows the frame outward. In the
		// vertex number, bit 0 marks an inner corner, bit 1 the bottom row and bit 2 the right
		// side; the colour loops of both callers depend on this numbering. The caller must have
		// checked the pointer already.
		[[nodiscard]] Vertex2D* WriteRectFramePositions(const Vertex2DBufferPointer& p, const FloatRect& rect,
		                                                const float t) noexcept
		{
			Vertex2D* v = p.vertexPointer;
			v[0].pos = {rect.left - t, rect.top - t};
			v[1].pos = {rect.left, rect.top};
			v[2].pos = {rect.left - t, rect.bottom + t};
			v[3].pos = {rect.left, rect.bottom};
			v[4].pos = {rect.right + t, rect.top - t};
			v[5].pos = {rect.right, rect.top};
			v[6].pos = {rect.right + t, rect.bottom + t};
			v[7].pos = {rect.right, rect.bottom};
			for (size_t k = 0; k < 24; ++k)
			{
				p.indexPointer[k] = static_cast<IndexType>(p.baseIndex + RectFramePattern[k]);
			}
			return v;
		}
	}

	uint16 RectFrame(const Vertex2DBufferSource& source, const FloatRect& rect, const float thickness,
	                 const Float4& innerColor, const Float4& outerColor)
	{
		const Vertex2DBufferPointer p = source(8, 24);
		if (not p.vertexPointer)
		{
			return 0;
		}
		Vertex2D* v = WriteRectFramePositions(p, rect, thickness);
		for (size_t k = 0; k < 8; ++k)
		{
			v[k].color = (k % 2 == 0) ? outerColor : innerColor;
		}
		return 24;
	}

	// The gradient is defined over the inner rectangle and carried on into the frame. With a
	// height of 20 and a thickness of 2, the factors from top to bottom are -0.1, 0, 1 and 1.1, so
	// the inner corners have exactly the two given colours.
	uint16 RectFrameTB(const Vertex2DBufferSource& source, const FloatRect& rect, const float thickness,
	                   const Float4& topColor, const Float4& bottomColor)
	{
		const Vertex2DBufferPointer p = source(8, 24);
		if (not p.vertexPointer)
		{
			return 0;
		}
		Vertex2D* v = WriteRectFramePositions(p, rect, thickness);
		const float h = rect.bottom - rect.top;
		for (size_t k = 0; k < 8; ++k)
		{
			// Vertices 0, 1, 4, 5 are the top row. A rectangle of no height has no gradient to extend: its top row
			// takes the top colour and its bottom row the bottom colour.
			const bool topRow = ((k & 2) == 0);
			const float f = (h != 0.0f) ? (v[k].pos.y - rect.top) / h : (topRow ? 0.0f : 1.0f);
			v[k].color = Lerp(topColor, bottomColor, f);
		}
		return 24;
	}

	// The corners go around the quad, so p3 and p2 swap places to fit the row order of the index
	// pattern. The quad is split along the diagonal from p1 to p3, which shows in how four
	// different colours blend.
	uint16 Quad(const Vertex2DBufferSource& source, const FloatQuad& quad, const Float4 (&colors)[4])
	{
		const auto [v, i, base] = source(4, 6);
		if (not v)
		{
			return 0;
		}
		v[0].pos = quad.p0;
		v[0].color = colors[0];
		v[1].pos = quad.p1;
		v[1].color = colors[1];
		v[2].pos = quad.p3;
		v[2].color = colors[3];
		v[3].pos = quad.p2;
		v[3].color = colors[2];
		WriteQuadIndices(i, base);
		return 6;
	}

	uint16 Quad(const Vertex2DBufferSource& source, const FloatQuad& quad, const Float4& color)
	{
		const Float4 colors[4] = {color, color, color, color};
		return Quad(source, quad, colors);
	}

	uint16 TextureRegion(const Vertex2DBufferSource& source, const FloatRect& rect, const FloatRect& uv,
	                     const Float4 (&colors)[4])
	{
		const auto [v, i, base] = source(4, 6);
		if (not v)
		{
			return 0;
		}
		v[0] = {{rect.left, rect.top}, {uv.left, uv.top}, colors[0]};
		v[1] = {{rect.right, rect.top}, {uv.right, uv.top}, colors[1]};
		v[2] = {{rect.left, rect.bottom}, {uv.left, uv.bottom}, colors[3]};
		v[3] = {{rect.right, rect.bottom}, {uv.right, uv.bottom}, colors[2]};
		WriteQuadIndices(i, base);
		return 6;
	}

	uint16 TextureRegion(const Vertex2DBufferSource& source, const FloatRect& rect, const FloatRect& uv,
	                     const Float4& color)
	{
		const auto [v, i, base] = source(4, 6);
		if (not v)
		{
			return 0;
		}
		v[0] = {{rect.left, rect.top}, {uv.left, uv.top}, color};
		v[1] = {{rect.right, rect.top}, {uv.right, uv.top}, color};
		v[2] = {{rect.left, rect.bottom}, {uv.left, uv.bottom}, color};
		v[3] = {{rect.right, rect.bottom}, {uv.right, uv.bottom}, color};
		WriteQuadIndices(i, base);
		return 6;
	}

	// The texture's corners follow the quad's point order: p0 takes top-left, p1 top-right, p2
	// bottom-right and p3 bottom-left, however the quad is turned on screen.
	uint16 TexturedQuad(const Vertex2DBufferSource& source, const FloatQuad& quad, const FloatRect& uv,
	                    const Float4& color)
	{
		const auto [v, i, base] = source(4, 6);
		if (not v)
		{
			return 0;
		}
		v[0] = {quad.p0, {uv.left, uv.top}, color};
		v[1] = {quad.p1, {uv.right, uv.top}, color};
		v[2] = {quad.p3, {uv.left, uv.bottom}, color};
		v[3] = {quad.p2, {uv.right, uv.bottom}, color};
		WriteQuadIndices(i, base);
		return 6;
	}

	// Circles, ellipses, pies, arcs

	namespace
	{
		// A disc or an ellipse of n rim points as a fan around its centre.
		uint16 FilledFan(const Vertex2DBufferSource& source, const uint32 n, const Float2& center, const float rx,
		                 const float ry, const Float4& innerColor, const Float4& outerColor)
		{
			// One centre vertex plus n rim vertices, and three indices per triangle. The segment
			// counts stop at 255, so at most 256 vertices and 765 indices are requested and the
			// casts to uint16 lose nothing.
			const auto [v, i, base] = source(static_cast<uint16>(n + 1), static_cast<uint16>(3 * n));
			if (not v)
			{
				return 0;
			}
			v[0].pos = center;
			v[0].color = innerColor;
			// The init-capture v = v is needed because C++17 does not let a lambda capture a
			// structured binding by name.
			ForEachRimPoint(n,
			                [&, v = v](const uint32 k, const Float2 unit)
			                {
				                v[1 + k].pos = {center.x + rx * unit.x, center.y + ry * unit.y};
				                v[1 + k].color = outerColor;
			                });
			WriteClosedFanIndices(i, base, n);
			return static_cast<uint16>(3 * n);
		}
	}

	uint16 Circle(const Vertex2DBufferSource& source, const Float2& center, const float r, const Float4& innerColor,
	              const Float4& outerColor, const float scale)
	{
		return FilledFan(source, static_cast<uint32>(CircleSegmentCount(r, scale)), center, r, r, innerColor, outerColor);
	}

	uint16 CircleFrame(const Vertex2DBufferSource& source, const Float2& center, const float innerRadius,
	                   const float thickness, const Float4& innerColor, const Float4& outerColor, const float scale)
	{
		// The frame grows outward from innerRadius. The outer edge, where corners would show most,
		// sets the number of points for both edges.
		const float R = innerRadius + thickness;
		const uint32 n = static_cast<uint32>(FrameSegmentCount(R * scale));
		const auto [v, i, base] = source(static_cast<uint16>(2 * n), static_cast<uint16>(6 * n));
		if (not v)
		{
			return 0;
		}
		ForEachRimPoint(n,
		                [&, v = v](const uint32 k, const Float2 unit)
		                {
			                // Outer points take the even slots and inner points the odd ones, the
			                // alternation WriteBandIndices relies on to join neighbouring pairs.
			                v[2 * k].pos = {center.x + R * unit.x, center.y + R * unit.y};
			                v[2 * k].color = outerColor;
			                v[2 * k + 1].pos = {center.x + innerRadius * unit.x, center.y + innerRadius * unit.y};
			                v[2 * k + 1].color = innerColor;
		                });
		WriteBandIndices(i, base, n, 2 * n);
		return static_cast<uint16>(6 * n);
	}

	uint16 CirclePie(const Vertex2DBufferSource& source, const Float2& center, const float r, const float startAngle,
	                 const float angle, const Float4& innerColor, const Float4& outerColor, const float scale)
	{
		// An empty sweep returns before any buffer room is requested.
		if (angle == 0.0f)
		{
			return 0;
		}
		const float A = ClampAngle(angle);
		const uint32 n = ArcPointCount(r * scale, A);
		const auto [v, i, base] = source(static_cast<uint16>(n + 1), static_cast<uint16>(3 * n - 3));
		if (not v)
		{
			return 0;
		}
		v[0].pos = center;
		v[0].color = innerColor;
		// The division below needs n - 1 to be non-zero. Both end points are real vertices, so n
		// points make n - 1 triangles and 3n - 3 indices, with no closing triangle even for a full
		// turn.
		const float last = static_cast<float>(n - 1);
		for (uint32 k = 0; k < n; ++k)
		{
			// Walks from the end of the sweep back to its start, so that a positive sweep runs
			// counter-clockwise like the rim of a full circle and its triangles wind the same way.
			// With a start of 0, a sweep of π/2 and n = 3, the angles are π/2, π/4 and 0.
			const float a = startAngle + A * (1.0f - static_cast<float>(k) / last);
			v[1 + k].pos = ClockPoint(center, r, a);
			v[1 + k].color = outerColor;
		}
		IndexType* out = i;
		for (uint32 k = 0; k + 1 < n; ++k)
		{
			*out++ = static_cast<IndexType>(base + 1 + k);
			*out++ = base;
			*out++ = static_cast<IndexType>(base + 2 + k);
		}
		return static_cast<uint16>(3 * n - 3);
	}

	// Makes up to three separate requests to the source: one for the band and one for each round
	// cap. They succeed or fail independently, and total adds up only the indices really written.
	// With an angle of 0 the band is skipped, but round caps still draw two half discs that
	// together form a dot as wide as the thickness.
	uint16 CircleArc(const Vertex2DBufferSource& source, const LineStyle& style, const Float2& center,
	                 const float innerRadius, const float startAngle, const float angle, const float thickness,
	                 const Float4& innerColor, const Float4& outerColor, const float scale)
	{
		uint32 total = 0;
		if (angle != 0.0f)
		{
			const float A = ClampAngle(angle);
			const float R = innerRadius + thickness;
			const uint32 n = ArcPointCount(R * scale, A);
			const auto [v, i, base] = source(static_cast<uint16>(2 * n), static_cast<uint16>(6 * n - 6));
			if (v)
			{
				const float last = static_cast<float>(n - 1);
				for (uint32 k = 0; k < n; ++k)
				{
					const float a = startAngle + A * (1.0f - static_cast<float>(k) / last);
					const float s = std::sin(a);
					const float c = std::cos(a);
					v[2 * k].pos = {center.x + R * s, center.y - R * c};
					v[2 * k].color = outerColor;
					v[2 * k + 1].pos = {center.x + innerRadius * s, center.y - innerRadius * c};
					v[2 * k + 1].color = innerColor;
				}
				// The band is open, so n point pairs are joined by n - 1 segments, matching the 6n
				// - 6 indices requested.
				WriteBandIndices(i, base, n - 1, 2 * n);
				total += 6 * n - 6;
			}
		}
		if (style.hasRoundCap())
		{
			// Each cap is a half disc of radius h centred on the middle line of the band. For a
			// positive sweep the first covers the side before the start and the second the side
			// past the end. They use the outer colour throughout.
			const float h = thickness * 0.5f;
			const float m = innerRadius + h;
			const float e = startAngle + angle;
			total += CirclePie(source, ClockPoint(center, m, startAngle), h, startAngle + Math::PiF, Math::PiF,
			                   outerColor, outerColor, scale);
			total += CirclePie(source, ClockPoint(center, m, e), h, e, Math::PiF, outerColor, outerColor, scale);
		}
		return static_cast<uint16>(total);
	}

	uint16 Ellipse(const Vertex2DBufferSource& source, const Float2& center, const float a, const float b,
	               const Float4& innerColor, const Float4& outerColor, const float scale)
	{
		return FilledFan(source, static_cast<uint32>(EllipseSegmentCount(a, b, scale)), center, a, b, innerColor, outerColor);
	}

	// The thickness is added to both half-axes: 30 and 10 with a thickness of 2 give an outer
	// ellipse of 32 and 12. Inner and outer points share the same unit point, which keeps the
	// pairs aligned for the band indices.
	uint16 EllipseFrame(const Vertex2DBufferSource& source, const Float2& center, const float a, const float b,
	                    const float thickness, const Float4& innerColor, const Float4& outerColor, const float scale)
	{
		const float A = a + thickness;
		const float B = b + thickness;
		const uint32 n = static_cast<uint32>(FrameSegmentCount(std::max(std::abs(A), std::abs(B)) * scale));
		const auto [v, i, base] = source(static_cast<uint16>(2 * n), static_cast<uint16>(6 * n));
		if (not v)
		{
			return 0;
		}
		ForEachRimPoint(n,
		                [&, v = v](const uint32 k, const Float2 unit)
		                {
			                v[2 * k].pos = {center.x + A * unit.x, center.y + B * unit.y};
			                v[2 * k].color = outerColor;
			                v[2 * k + 1].pos = {center.x + a * unit.x, center.y + b * unit.y};
			                v[2 * k + 1].color = innerColor;
		                });
		WriteBandIndices(i, base, n, 2 * n);
		return static_cast<uint16>(6 * n);
	}

	uint16 TexturedCircle(const Vertex2DBufferSource& source, const zlv::Circle& circle, const FloatRect& uv,
	                      const Float4& color, const float scale)
	{
		const Float2 center{static_cast<float>(circle.x), static_cast<float>(circle.y)};
		const float r = static_cast<float>(circle.r);
		const uint32 n = static_cast<uint32>(CircleSegmentCount(r, scale));
		const auto [v, i, base] = source(static_cast<uint16>(n + 1), static_cast<uint16>(3 * n));
		if (not v)
		{
			return 0;
		}
		// The centre and half-size of the uv rectangle play the part of centre and radius in
		// texture space, so the circle shows the ellipse inscribed in that rectangle. For a range
		// of 0 to 1, the first rim point gets (1, 0.5).
		const float uc = (uv.left + uv.right) * 0.5f;
		const float vc = (uv.top + uv.bottom) * 0.5f;
		const float w = (uv.right - uv.left) * 0.5f;
		const float h = (uv.bottom - uv.top) * 0.5f;
		v[0] = {center, {uc, vc}, color};
		const float step = Math::TwoPiF / static_cast<float>(n);
		for (uint32 k = 0; k < n; ++k)
		{
			const float theta = static_cast<float>(k) * step;
			const float c = std::cos(theta);
			const float s = std::sin(theta);
			// The sine is subtracted in both position and texture coordinate; changing only one of
			// them would flip the image vertically.
			v[1 + k] = {{center.x + r * c, center.y - r * s}, {uc + w * c, vc - h * s}, color};
		}
		WriteClosedFanIndices(i, base, n);
		return static_cast<uint16>(3 * n);
	}

	// Rounded rectangles

	namespace
	{
		// k points of the top-right quarter of radius e, from (0, -e) to (e, 0).
		void FillCorner(Array<Float2>& scratch, const uint32 k, const float e)
		{
			scratch.resize(k);
			const float last = static_cast<float>(k - 1);
			for (uint32 j = 0; j < k; ++j)
			{
				const float phi = Math::HalfPiF * static_cast<float>(j) / last;
				scratch[j] = {e * std::sin(phi), -e * std::cos(phi)};
			}
		}

		// Writes the clockwise outline starting at the right end of the top edge; returns the points written.
		// omitV drops the last point of the top-right and bottom-left corners, omitH that of the other two.
		uint32 WriteOutline(Vertex2D* v, const Array<Float2>& s, const uint32 k, const float left, const float top,
		                    const float right, const float bottom, const float e, const bool omitV,
		                    const bool omitH) noexcept
		{
			// L, R, T and B are the centre lines of the corner circles. The other three corners
			// mirror the top-right quarter, and two of them read it backwards so the outline keeps
			// running clockwise.
			const float L = left + e;
			const float R = right - e;
			const float T = top + e;
			const float B = bottom - e;
			// When the straight side between two corners has no length, the last point of one
			// corner equals the first of the next. Dropping it avoids a duplicate vertex.
			const uint32 kv = omitV ? k - 1 : k;
			const uint32 kh = omitH ? k - 1 : k;
			uint32 n = 0;
			for (uint32 j = 0; j < kv; ++j)
			{
				v[n++].pos = {R + s[j].x, T + s[j].y};
			}
			for (uint32 j = 0; j < kh; ++j)
			{
				const Float2 p = s[k - 1 - j];
				v[n++].pos = {R + p.x, B - p.y};
			}
			for (uint32 j = 0; j < kv; ++j)
			{
				v[n++].pos = {L - s[j].x, B - s[j].y};
			}
			for (uint32 j = 0; j < kh; ++j)
			{
				const Float2 p = s[k - 1 - j];
				v[n++].pos = {L - p.x, T + p.y};
			}
			return n;
		}

		// Selects how RoundRectImpl fills each vertex. Only Textured reads the uv pointer, so the
		// other two may pass null.
		enum class RoundRectFill
		{
			OneColor,
			Gradient,
			Textured,
		};

		// The outline is placed from rect, while radius limit, gradient and texture mapping use w
		// and h, so these must be the width and height of that same rectangle.
		uint16 RoundRectImpl(const Vertex2DBufferSource& source, Array<Float2>& scratch, const FloatRect& rect,
		                     const float w, const float h, const float r, const Float4& topColor,
		                     const Float4& bottomColor, const FloatRect* uv, const RoundRectFill fill,
		                     const float scale)
		{
			// Limits the radius to half of the shorter side, so opposite corners cannot overlap; a
			// negative radius counts as 0. With r = 0 the points of each corner fall together on
			// the rectangle's corner.
			const float e = std::min({w * 0.5f, h * 0.5f, std::max(r, 0.0f)});
			const uint32 k = static_cast<uint32>(CornerSegmentCount(e * scale));
			FillCorner(scratch, k, e);
			// Exact float comparison works here because e was picked from these very expressions.
			// Two points go for each shared direction: a full circle with k = 5 has 20 - 4 = 16
			// vertices. The same flags must reach WriteOutline, or it would write a different
			// number of points than requested.
			const bool sharedV = ((h * 0.5f) == e);
			const bool sharedH = ((w * 0.5f) == e);
			const uint32 V = 4 * k - 2 * sharedV - 2 * sharedH;
			const auto [v, i, base] = source(static_cast<uint16>(V), static_cast<uint16>(3 * V - 6));
			if (not v)
			{
				return 0;
			}
			WriteOutline(v, scratch, k, rect.left, rect.top, rect.right, rect.bottom, e, sharedV, sharedH);
			// A rectangle of no height (or width) has no gradient across it: its factor stays 0.
			const float invH = (h != 0.0f) ? 1.0f / h : 0.0f;
			const float invW = (w != 0.0f) ? 1.0f / w : 0.0f;
			for (uint32 m = 0; m < V; ++m)
			{
				Vertex2D& vertex = v[m];
				switch (fill)
				{
					case RoundRectFill::OneColor:
						vertex.color = topColor;
						break;
					case RoundRectFill::Gradient:
						vertex.color = Lerp(topColor, bottomColor, (vertex.pos.y - rect.top) * invH);
						break;
					case RoundRectFill::Textured:
						vertex.color = topColor;
						vertex.tex = {uv->left + (vertex.pos.x - rect.left) * (uv->right - uv->left) * invW,
						              uv->top + (vertex.pos.y - rect.top) * (uv->bottom - uv->top) * invH};
						break;
				}
			}
			// The outline is convex, so a fan from its first vertex covers it without a centre
			// point. V vertices make V - 2 triangles, hence 3V - 6 indices.
			IndexType* out = i;
			for (uint32 m = 0; m + 2 < V; ++m)
			{
				*out++ = base;
				*out++ = static_cast<IndexType>(base + m + 1);
				*out++ = static_cast<IndexType>(base + m + 2);
			}
			return static_cast<uint16>(3 * V - 6);
		}

		uint16 RoundRectFrameImpl(const Vertex2DBufferSource& source, Array<Float2>& scratch,
		                          const zlv::RoundRect& outer, const zlv::RoundRect& inner, const Float4& topColor,
		                          const Float4& bottomColor, const bool gradient, const float scale)
		{
			const float outerR = static_cast<float>(outer.r);
			const float innerR = static_cast<float>(inner.r);
			// The outer radius sets the point count for both outlines. Each keeps all 4k points,
			// duplicates included, so that outer point m always has inner point ring + m as its
			// partner.
			const uint32 k = static_cast<uint32>(CornerSegmentCount(outerR * scale));
			const uint32 ring = 4 * k;
			const auto [v, i, base] = source(static_cast<uint16>(2 * ring), static_cast<uint16>(6 * ring));
			if (not v)
			{
				return 0;
			}
			FillCorner(scratch, k, outerR);
			WriteOutline(v, scratch, k, static_cast<float>(outer.x), static_cast<float>(outer.y),
			             static_cast<float>(outer.x + outer.w), static_cast<float>(outer.y + outer.h), outerR, false,
			             false);
			if (outerR != 0.0f)
			{
				// Shrinks the stored corner instead of computing the sines again, for example by
				// 0.75 for radii 8 and 6. The outer outline must already be written, since this
				// overwrites the scratch points it was built from.
				const float f = innerR / outerR;
				for (Float2& p : scratch)
				{
					p *= f;
				}
			}
			else
			{
				// No outer curve to scale from: the inner corners are drawn on their own radius.
				FillCorner(scratch, k, innerR);
			}
			WriteOutline(v + ring, scratch, k, static_cast<float>(inner.x), static_cast<float>(inner.y),
			             static_cast<float>(inner.x + inner.w), static_cast<float>(inner.y + inner.h), innerR, false,
			             false);
			// Both outlines take their gradient from the outer rectangle, so the colour depends
			// only on height. With an outer top of 10 and a height of 40, a vertex at y = 14 gets
			// the factor 0.1 on either edge.
			const float outerY = static_cast<float>(outer.y);
			const float invH = (outer.h != 0.0) ? static_cast<float>(1.0 / outer.h) : 0.0f;
			for (uint32 m = 0; m < 2 * ring; ++m)
			{
				v[m].color = gradient ? Lerp(topColor, bottomColor, (v[m].pos.y - outerY) * invH) : topColor;
			}
			IndexType* out = i;
			for (uint32 m = 0; m < ring; ++m)
			{
				// The wrap joins the last point pair to the first and closes the ring; each step
				// adds two triangles between the outer and inner outline.
				const uint32 next = (m + 1) % ring;
				*out++ = static_cast<IndexType>(base + m);
				*out++ = static_cast<IndexType>(base + next);
				*out++ = static_cast<IndexType>(base + ring + m);
				*out++ = static_cast<IndexType>(base + ring + m);
				*out++ = static_cast<IndexType>(base + next);
				*out++ = static_cast<IndexType>(base + ring + next);
			}
			return static_cast<uint16>(6 * ring);
		}
	}

	uint16 RoundRect(const Vertex2DBufferSource& source, Array<Float2>& scratch, const FloatRect& rect, const float w,
	                 const float h, const float r, const Float4& topColor, const Float4& bottomColor, const float scale)
	{
		return RoundRectImpl(source, scratch, rect, w, h, r, topColor, bottomColor, nullptr, RoundRectFill::Gradient,
		                     scale);
	}

	uint16 RoundRect(const Vertex2DBufferSource& source, Array<Float2>& scratch, const FloatRect& rect, const float w,
	                 const float h, const float r, const Float4& color, const float scale)
	{
		// OneColor reads only the top colour, so the second colour argument has no effect here.
		return RoundRectImpl(source, scratch, rect, w, h, r, color, color, nullptr, RoundRectFill::OneColor, scale);
	}

	uint16 RoundRectFrame(const Vertex2DBufferSource& source, Array<Float2>& scratch, const zlv::RoundRect& outer,
	                      const zlv::RoundRect& inner, const Float4& topColor, const Float4& bottomColor,
	                      const float scale)
	{
		return RoundRectFrameImpl(source, scratch, outer, inner, topColor, bottomColor, true, scale);
	}

	uint16 RoundRectFrame(const Vertex2DBufferSource& source, Array<Float2>& scratch, const zlv::RoundRect& outer,
	                      const zlv::RoundRect& inner, const Float4& color, const float scale)
	{
		return RoundRectFrameImpl(source, scratch, outer, inner, color, color, false, scale);
	}

	uint16 TexturedRoundRect(const Vertex2DBufferSource& source, Array<Float2>& scratch, const FloatRect& rect,
	                         const float w, const float h, const float r, const FloatRect& uv, const Float4& color,
	                         const float scale)
	{
		return RoundRectImpl(source, scratch, rect, w, h, r, color, color, &uv, RoundRectFill::Textured, scale);
	}
}
