// Lines, line strings, polygon frames, polygons, raw vertices and particles.
#include <algorithm>
#include <cmath>
#include "renderer/renderer2d/Tessellate2D.hpp"
#include "zlv/Color.hpp"
#include "zlv/Error.hpp"
#include "zlv/MathConstants.hpp"

namespace zlv::Tessellate2D
{
	namespace
	{
		using IndexType = Vertex2D::IndexType;

		// Two triangles sharing the edge 1-2 of a quad whose vertices come in pairs: 0 and 1 at
		// the start, 2 and 3 at the end. With base 8 the indices are 8, 9, 10, 10, 9, 11.
		constexpr IndexType LineQuadPattern[6] = {0, 1, 2, 2, 1, 3};
		// Requests are made with uint16 counts, so larger sizes must be refused before the cast or
		// they would wrap to a smaller request.
		constexpr size_t MaxLineVertices = 0xFFFF;
		constexpr size_t MaxLineIndices = 0xFFFF;

		// A zero or NaN length gives the zero vector instead of a division by zero, so callers
		// must cope with a direction that is not of length one.
		[[nodiscard]] Float2 Unit(const Float2 v) noexcept
		{
			const float l = v.length();
			return (l > 0.0f) ? Float2{v.x / l, v.y / l} : Float2{0.0f, 0.0f};
		}

		// The two overloads let PreparePolyline take Vec2 and Float2 input through the same code.
		[[nodiscard]] Float2 ToLineFloat2(const Vec2& p) noexcept
		{
			return {static_cast<float>(p.x), static_cast<float>(p.y)};
		}

		[[nodiscard]] Float2 ToLineFloat2(const Float2& p) noexcept
		{
			return p;
		}

		// Differences are taken in double so that close points far from the origin are compared
		// with the small threshold without extra float rounding.
		[[nodiscard]] double DistanceSq(const Float2& a, const Float2& b) noexcept
		{
			const double dx = static_cast<double>(a.x) - static_cast<double>(b.x);
			const double dy = static_cast<double>(a.y) - static_cast<double>(b.y);
			return dx * dx + dy * dy;
		}

		[[nodiscard]] double DistanceSq(const Vec2& a, const Vec2& b) noexcept
		{
			const double dx = a.x - b.x;
			const double dy = a.y - b.y;
			return dx * dx + dy * dy;
		}

		void WriteLineQuadIndices(IndexType* indices, const IndexType base) noexcept
		{
			for (const IndexType i : LineQuadPattern)
			{
				*indices++ = static_cast<IndexType>(base + i);
			}
		}
	}

	// Lines

	uint16 Line(const Vertex2DBufferSource& source, const LineStyle& style, const Float2& begin, const Float2& end,
	            const float thickness, const Float4 (&colors)[2], const float scale)
	{
		// Written as a negated comparison so that a NaN thickness is rejected too.
		if (not(thickness > 0.0f))
		{
			return 0;
		}
		const bool squareCap = style.hasSquareCap();
		const bool noCap = style.hasNoCap();
		const bool roundCap = style.hasRoundCap();
		const bool squareDot = style.hasSquareDot();
		const bool roundDot = style.hasRoundDot();
		if (not(squareCap || noCap || roundCap || squareDot || roundDot))
		{
			return 0;
		}
		const Float2 d = end - begin;
		const float L = d.length();
		if (not(L > 0.0f))
		{
			// A line without length has no direction to draw along.
			return 0;
		}
		const Float2 u{d.x / L, d.y / L};
		// n is the line direction turned by a quarter and scaled to half the thickness. From (0,
		// 0) to (10, 0) with thickness 4, h is 2, n is (0, 2) and a square cap pushes by (2, 0),
		// giving corners at x = -2 and 12, y = 2 and -2. Dotted styles are pushed like square
		// caps.
		const float h = thickness * 0.5f;
		const Float2 n{-u.y * h, u.x * h};
		const Float2 push = (noCap || roundCap) ? Float2{0, 0} : u * h;

		// A refused request skips just the quad; the round caps below make their own requests and
		// may still be drawn.
		const auto [v, i, base] = source(4, 6);
		uint32 total = 0;
		if (v)
		{
			const Float2 b = begin - push;
			const Float2 e = end + push;
			v[0].pos = b + n;
			v[1].pos = b - n;
			v[2].pos = e + n;
			v[3].pos = e - n;
			v[0].color = v[1].color = colors[0];
			v[2].color = v[3].color = colors[1];
			if (squareDot)
			{
				// The square dot pattern repeats every three thicknesses, and the fraction of q is
				// how far the phase has moved into it. With thickness 2 and dotPhase 3, q is 0.5
				// and s is 1.5, half a period. k is one over the on-screen thickness, capped at 1:
				// thickness 4 at scale 2 gives 0.125.
				const float q = static_cast<float>(style.dotPhase / 3.0) / thickness;
				const float s = 3.0f * (1.0f - (q - std::floor(q)));
				const float k = std::min(1.0f, 1.0f / (thickness * scale));
				const float span = L / thickness;
				v[0].tex = v[1].tex = {s, k};
				v[2].tex = v[3].tex = {s + span, k};
			}
			else if (roundDot)
			{
				// Round dots repeat every two thicknesses. The second coordinate runs from 1 to -1
				// across the line, so 0 lies on its centre.
				const float q = static_cast<float>(style.dotPhase * 0.5) / thickness;
				float s = 2.0f * (1.0f - (q - std::floor(q)));
				float span = L / thickness;
				if (style.alignedDots)
				{
					// Aligned dots ignore dotPhase. The span is cut down to an odd number and
					// raised by 2, so the pattern ends at the same place in its period for varying
					// lengths: L = 12 with thickness 2 gives 6 + 2 - 1 = 7, and L = 10 gives 5 + 2
					// - 0 = 7.
					s = 0.5f;
					span = span + 2.0f - std::fmod(span - 1.0f, 2.0f);
				}
				v[0].tex = {s, 1.0f};
				v[1].tex = {s, -1.0f};
				v[2].tex = {s + span, 1.0f};
				v[3].tex = {s + span, -1.0f};
			}
			WriteLineQuadIndices(i, base);
			total = 6;
		}
		if (roundCap)
		{
			// Both half discs sweep half a turn, and the second starts half a turn after the
			// first, so they face opposite ways. Each takes the colour of its own end, which keeps
			// the join with the quad even.
			const float theta = std::atan2(-u.y, -u.x);
			total += CirclePie(source, begin, h, theta, Math::PiF, colors[0], colors[0], scale);
			total += CirclePie(source, end, h, theta + Math::PiF, Math::PiF, colors[1], colors[1], scale);
		}
		return static_cast<uint16>(total);
	}

	// Line strings

	namespace
	{
		// Decides whether a last point very near its predecessor survives. The open single-colour
		// LineString uses Exact so that it still reaches its true end; the other callers use Near.
		enum class EndRule
		{
			// The last input point is kept unless it equals the one before it exactly.
			Exact,
			// ... unless it lies within the thinning threshold of the one before it.
			Near,
		};

		// Square lengthens both ends by half the thickness, Flat stops at the end points, and
		// Closed joins the last vertex pair to the first.
		enum class Ends
		{
			Square,
			Flat,
			Closed,
		};

		// The prepared points of a polyline, each with an optional colour.
		struct PreparedPoints
		{
			Array<Float2>& points;
			Array<Float4>* colors;

			[[nodiscard]] size_t size() const noexcept { return points.size(); }
		};

		// Appends c's split point when the corner a-c-b is sharp. side is +1 (after c) or -1 (before c).
		[[nodiscard]] bool SplitPoint(const Float2& a, const Float2& c, const Float2& b, const float epsilon,
		                              const float side, Float2& out) noexcept
		{
			// Both directions lead away from the corner, so a straight run gives a dot product of
			// -1, a right angle 0 and a hairpin 1. Above 0.55 the legs are less than about 57
			// degrees apart.
			const Float2 da = Unit(a - c);
			const Float2 db = Unit(b - c);
			if (not(da.dot(db) > 0.55f))
			{
				return false;
			}
			const Float2 uIn = Unit(c - a);
			const Float2 uOut = Unit(b - c);
			// The sum points along the middle of the turn. Walking a tiny step that way shares the
			// turn between two joins and keeps the miters short: a turn of 160 degrees would need
			// 1 / cos(80) = 5.8 times h in one join, but about 1.3 times h in each of two.
			const Float2 sum = uIn + uOut;
			const float length = sum.length();
			if (length > 0.0f)
			{
				Float2 g{sum.x / length, sum.y / length};
				if (g.dot(b - c) < 0.0f)
				{
					g = -g;
				}
				out = c + g * (epsilon * side);
			}
			else
			{
				// An exact reversal has no middle direction, so the step goes along the incoming
				// line's normal by a fixed small distance.
				out = c + Float2{-uIn.y, uIn.x} * (0.001f * side);
			}
			return true;
		}

		// Thins and splits the input into the output arrays; colors may be null.
		// Returns false when fewer than two points survive.
		template <class GetPoint, class GetColor>
		bool PreparePolyline(const size_t count, GetPoint&& point, GetColor&& color, const bool hasColors,
		                     const bool closed, const EndRule endRule, const bool noSplit, const double epsilon,
		                     Array<Float2>& kept, Array<Float4>* keptColors, Array<Float2>& out,
		                     Array<Float4>* outColors)
		{
			// kept and out must be different arrays, because out is filled while kept is being
			// read. The caller must pass at least two points, as the last two are read directly.
			kept.clear();
			if (hasColors)
			{
				keptColors->clear();
			}
			auto keep = [&](const size_t index)
			{
				kept.push_back(ToLineFloat2(point(index)));
				if (hasColors)
				{
					keptColors->push_back(color(index));
				}
			};
			keep(0);
			// Interior points are compared with their input predecessor, whether or not that one
			// was kept. The test is on squared distance: at scale 1 epsilon is 0.01, so x = 0,
			// 0.05, 5, 10 loses 0.05, as 0.0025 is below it. Writing i + 2 < count avoids an
			// unsigned underflow.
			for (size_t i = 0; i + 2 < count; ++i)
			{
				if (not(DistanceSq(point(i), point(i + 1)) < epsilon))
				{
					keep(i + 1);
				}
			}
			{
				const auto& last = point(count - 1);
				const auto& previous = point(count - 2);
				const bool drop = (endRule == EndRule::Exact) ? (last.x == previous.x && last.y == previous.y)
				                                              : (DistanceSq(last, previous) < epsilon);
				if (not drop)
				{
					keep(count - 1);
				}
			}
			// A ring whose last point repeats its first would otherwise get a closing segment of
			// almost no length and no usable direction. The colour list must shrink along with the
			// points.
			if (closed && (kept.size() >= 2) && (DistanceSq(kept.back(), kept.front()) <= epsilon))
			{
				kept.pop_back();
				if (hasColors)
				{
					keptColors->pop_back();
				}
			}
			const size_t m = kept.size();
			if (m < 2)
			{
				return false;
			}

			const float eps = static_cast<float>(epsilon);
			out.clear();
			if (hasColors)
			{
				outColors->clear();
			}
			// A split point takes the colour of the corner it came from, so points and colours
			// stay parallel.
			auto append = [&](const Float2& p, const size_t from)
			{
				out.push_back(p);
				if (hasColors)
				{
					outColors->push_back((*keptColors)[from]);
				}
			};
			append(kept[0], 0);
			// In a ring the last kept point is a corner too, with kept[0] as its next point. An
			// open string stops before its last point, which has no corner and is appended after
			// the loop.
			const size_t walkEnd = closed ? m : (m - 1);
			for (size_t j = 1; j < walkEnd; ++j)
			{
				const Float2& a = kept[j - 1];
				const Float2& c = kept[j];
				const Float2& b = kept[(j + 1) % m];
				append(c, j);
				Float2 e;
				if ((not noSplit) && SplitPoint(a, c, b, eps, 1.0f, e))
				{
					append(e, j);
				}
			}
			// The corner at kept[0] needs both neighbours and is already first in out, so its
			// split point goes at the very end, just before it in ring order. That is why side is
			// -1: three kept points with a sharp first corner add e after the corner at kept[2]
			// and its possible split.
			if (closed)
			{
				Float2 e;
				if ((not noSplit) && SplitPoint(kept[m - 1], kept[0], kept[1], eps, -1.0f, e))
				{
					append(e, 0);
				}
			}
			else
			{
				append(kept[m - 1], m - 1);
			}
			return true;
		}

		// Writes the vertex pairs and the indices of a prepared polyline; returns the index count or 0.
		uint32 WritePolyline(const Vertex2DBufferSource& source, const Array<Float2>& p, const Array<Float4>* colors,
		                     const Float4& color, const Optional<Float2>& offset, const float thickness,
		                     const Ends ends)
		{
			const size_t m = p.size();
			const bool closed = (ends == Ends::Closed);
			// Each point becomes a pair of vertices and each segment six indices. Four points give
			// 8 vertices and 18 indices when open, 24 when closed.
			const size_t vertexCount = 2 * m;
			const size_t indexCount = closed ? 6 * m : 6 * (m - 1);
			if ((vertexCount > MaxLineVertices) || (indexCount > MaxLineIndices))
			{
				// More than 16-bit counts can describe: refused rather than written past the request.
				return 0;
			}
			const auto [v, i, base] = source(static_cast<uint16>(vertexCount), static_cast<uint16>(indexCount));
			if (not v)
			{
				return 0;
			}
			const float h = thickness * 0.5f;
			for (size_t j = 0; j < m; ++j)
			{
				Float2 plus;
				Float2 minus;
				const bool isFirst = (j == 0);
				const bool isLast = (j + 1 == m);
				// End points of an open string have one neighbour, so they take that segment's
				// direction and need no miter.
				if ((not closed) && (isFirst || isLast))
				{
					const Float2 u = isFirst ? Unit(p[1] - p[0]) : Unit(p[m - 1] - p[m - 2]);
					const Float2 n{-u.y * h, u.x * h};
					Float2 c = p[j];
					if (ends == Ends::Square)
					{
						c = isFirst ? (c - u * h) : (c + u * h);
					}
					plus = c + n;
					minus = c - n;
				}
				else
				{
					// Adding m before the modulo keeps the unsigned index from going below zero.
					// In a ring this wraps point 0 back to the last one.
					const Float2& previous = p[(j + m - 1) % m];
					const Float2& next = p[(j + 1) % m];
					const Float2 uIn = Unit(p[j] - previous);
					const Float2 uOut = Unit(next - p[j]);
					// When the two directions nearly cancel, their sum is too short to trust and
					// the chord between the neighbours is used.
					const Float2 sum = uIn + uOut;
					const Float2 w = (sum.lengthSq() > 0.001f) ? Unit(sum) : Unit(next - previous);
					// along is the cosine of half the turn, and dividing h by it keeps the outline
					// h away from both segments. Turning from (1, 0) to (0, 1) with h = 2 gives
					// along 0.707, length 2.83 and n = (-2, 2).
					const float along = w.dot(uIn);
					// A miter that cannot be measured (no direction in or out) falls back to the plain offset.
					const float length = (along > 1e-6f) ? (h / along) : h;
					const Float2 n{-w.y * length, w.x * length};
					plus = p[j] + n;
					minus = p[j] - n;
				}
				if (offset)
				{
					plus += *offset;
					minus += *offset;
				}
				const Float4& c = colors ? (*colors)[j] : color;
				v[2 * j] = {plus, {0, 0}, c};
				v[2 * j + 1] = {minus, {0, 0}, c};
			}
			const size_t segments = closed ? m : (m - 1);
			IndexType* out = i;
			// The modulo is taken before base is added, so the closing segment returns to the
			// first pair of this shape. With three points and a = 4 the offsets are 4, 5, 0, 0, 5,
			// 1.
			for (size_t j = 0; j < segments; ++j)
			{
				const size_t a = 2 * j;
				for (const IndexType q : LineQuadPattern)
				{
					*out++ = static_cast<IndexType>(base + (a + q) % vertexCount);
				}
			}
			return static_cast<uint32>(indexCount);
		}

		// The upper limit applies before thinning. A string that still has more than 10923
		// prepared points when open, or 10922 when closed, is refused later by WritePolyline.
		[[nodiscard]] bool AcceptLineString(const void* points, const size_t count, const size_t minimum,
		                                    const float thickness) noexcept
		{
			return points && (count >= minimum) && (count <= MaxLineStringPoints) && (thickness > 0.0f);
		}
	}

	uint16 LineString(const Vertex2DBufferSource& source, Array<Float2>& scratch, const LineStyle& style,
	                  const Vec2* points, const size_t count, const Optional<Float2>& offset, const float thickness,
	                  const bool noSplit, const Float4& color, const bool closed, const float scale)
	{
		if (not AcceptLineString(points, count, 2, thickness))
		{
			return 0;
		}
		// A closed string has no ends, so its style is not looked at.
		Ends ends = Ends::Closed;
		bool roundCaps = false;
		if (not closed)
		{
			if (style.hasSquareCap())
			{
				ends = Ends::Square;
			}
			else if (style.hasNoCap())
			{
				ends = Ends::Flat;
			}
			else if (style.hasRoundCap())
			{
				// The body stops flat at the end points because the half discs added below supply
				// the rounding.
				ends = Ends::Flat;
				roundCaps = true;
			}
			else
			{
				throw NotImplementedError{U"LineString does not support dotted line style yet"};
			}
		}
		// One value serves two measures: thinning compares it with squared distances, so at scale
		// 1 points under 0.1 apart merge, while a split point lies 0.01 from its corner. A larger
		// scale shrinks both, so zoomed-in lines keep more detail.
		const double epsilon = 0.01 / static_cast<double>(scale);
		// The thinned points and, behind them, the split points share the renderer's scratch array.
		thread_local Array<Float2> split;
		// scratch receives the thinned points and split the points that are drawn; no colours are
		// collected, so the colour arrays may be null.
		const bool ok = PreparePolyline(
		    count, [&](const size_t k) -> const Vec2& { return points[k]; }, [](size_t) { return Float4{}; }, false,
		    closed, closed ? EndRule::Near : EndRule::Exact, noSplit, epsilon, scratch, nullptr, split, nullptr);
		if (not ok)
		{
			return 0;
		}
		const uint32 body = WritePolyline(source, split, nullptr, color, offset, thickness, ends);
		// Without a body the caps are left out as well, so no loose half discs appear.
		if ((body == 0) || (not roundCaps))
		{
			return static_cast<uint16>(body);
		}
		const float h = thickness * 0.5f;
		const size_t m = split.size();
		// Directions come from the prepared points, since neighbouring input points may coincide
		// and have no direction. Success above guarantees at least two of them.
		const Float2 uFirst = Unit(split[1] - split[0]);
		const Float2 uLast = Unit(split[m - 1] - split[m - 2]);
		uint32 total = body;
		total += CirclePie(source, ToLineFloat2(points[0]), h, std::atan2(-uFirst.y, -uFirst.x), Math::PiF, color,
		                   color, scale);
		total += CirclePie(source, ToLineFloat2(points[count - 1]), h, std::atan2(-uLast.y, -uLast.x) + Math::PiF,
		                   Math::PiF, color, color, scale);
		return static_cast<uint16>(total);
	}

	uint16 LineString(const Vertex2DBufferSource& source, const Vec2* points, const ColorF* colors, const size_t count,
	                  const Optional<Float2>& offset, const float thickness, const bool noSplit, const bool closed,
	                  const float scale)
	{
		if ((not colors) || (not AcceptLineString(points, count, 2, thickness)))
		{
			return 0;
		}
		const double epsilon = 0.01 / static_cast<double>(scale);
		// Kept per thread so that their capacity is reused from call to call without sharing
		// between threads. PreparePolyline clears them before filling.
		thread_local Array<Float2> kept;
		thread_local Array<Float4> keptColors;
		thread_local Array<Float2> split;
		thread_local Array<Float4> splitColors;
		const bool ok = PreparePolyline(
		    count, [&](const size_t k) -> const Vec2& { return points[k]; },
		    [&](const size_t k) { return colors[k].toFloat4(); }, true, closed, EndRule::Near, noSplit, epsilon, kept,
		    &keptColors, split, &splitColors);
		if (not ok)
		{
			return 0;
		}
		// The Float4{} is a placeholder that is not read, as WritePolyline prefers the colour
		// array when it is given one.
		return static_cast<uint16>(WritePolyline(source, split, &splitColors, Float4{}, offset, thickness,
		                                         closed ? Ends::Closed : Ends::Square));
	}

	uint16 PolygonFrame(const Vertex2DBufferSource& source, Array<Float2>& scratch, const Float2* points,
	                    const size_t count, const float thickness, const Float4& color, const float scale)
	{
		if (not AcceptLineString(points, count, 3, thickness))
		{
			return 0;
		}
		const double epsilon = 0.01 / static_cast<double>(scale);
		thread_local Array<Float2> split;
		// Splitting is on, so sharp polygon corners do not grow long spikes. Two surviving points
		// are enough to draw, even though three are required as input.
		const bool ok = PreparePolyline(
		    count, [&](const size_t k) -> const Float2& { return points[k]; }, [](size_t) { return Float4{}; }, false,
		    true, EndRule::Near, false, epsilon, scratch, nullptr, split, nullptr);
		if (not ok)
		{
			return 0;
		}
		return static_cast<uint16>(WritePolyline(source, split, nullptr, color, none, thickness, Ends::Closed));
	}

	// Polygons, raw vertices, particles

	uint16 Polygon(const Vertex2DBufferSource& source, const Vertex2D* vertices, const size_t vertexCount,
	               const TriangleIndex* triangles, const size_t triangleCount)
	{
		if ((not vertices) || (vertexCount == 0) || (not triangles) || (triangleCount == 0))
		{
			return 0;
		}
		if ((vertexCount > MaxLineVertices) || (triangleCount * 3 > MaxLineIndices))
		{
			return 0;
		}
		const auto [v, i, base] = source(static_cast<uint16>(vertexCount), static_cast<uint16>(triangleCount * 3));
		if (not v)
		{
			return 0;
		}
		// Triangle indices count from the first vertex passed in and must stay below vertexCount;
		// base then moves them to where the source placed the copy.
		std::copy_n(vertices, vertexCount, v);
		IndexType* out = i;
		for (size_t t = 0; t < triangleCount; ++t)
		{
			*out++ = static_cast<IndexType>(base + triangles[t].i0);
			*out++ = static_cast<IndexType>(base + triangles[t].i1);
			*out++ = static_cast<IndexType>(base + triangles[t].i2);
		}
		return static_cast<uint16>(triangleCount * 3);
	}

	namespace
	{
		// Shared by the offset and rotated forms. transform runs once per vertex on the way into
		// the buffer, so the stored polygon is not modified or copied.
		template <class Transform>
		uint16 PolygonImpl(const Vertex2DBufferSource& source, const Array<Float2>& vertices,
		                   const Array<TriangleIndex>& triangles, const Float4& color, Transform&& transform)
		{
			if (vertices.empty() || triangles.empty())
			{
				return 0;
			}
			if ((vertices.size() > MaxLineVertices) || (triangles.size() * 3 > MaxLineIndices))
			{
				return 0;
			}
			const auto [v, i, base] =
			    source(static_cast<uint16>(vertices.size()), static_cast<uint16>(triangles.size() * 3));
			if (not v)
			{
				return 0;
			}
			for (size_t k = 0; k < vertices.size(); ++k)
			{
				v[k].pos = transform(vertices[k]);
				v[k].color = color;
			}
			IndexType* out = i;
			for (const TriangleIndex& t : triangles)
			{
				*out++ = static_cast<IndexType>(base + t.i0);
				*out++ = static_cast<IndexType>(base + t.i1);
				*out++ = static_cast<IndexType>(base + t.i2);
			}
			return static_cast<uint16>(triangles.size() * 3);
		}
	}

	uint16 Polygon(const Vertex2DBufferSource& source, const Array<Float2>& vertices,
	               const Array<TriangleIndex>& triangles, const Optional<Float2>& offset, const Float4& color)
	{
		if (offset)
		{
			const Float2 o = *offset;
			return PolygonImpl(source, vertices, triangles, color, [o](const Float2& p) { return p + o; });
		}
		return PolygonImpl(source, vertices, triangles, color, [](const Float2& p) { return p; });
	}

	uint16 PolygonTransformed(const Vertex2DBufferSource& source, const Array<Float2>& vertices,
	                          const Array<TriangleIndex>& triangles, const float s, const float c, const Float2& offset,
	                          const Float4& color)
	{
		// With s = 1 and c = 0 the point (3, 0) lands on (0, 3) plus offset, a quarter turn
		// clockwise when y points down.
		return PolygonImpl(source, vertices, triangles, color,
		                   [&](const Float2& p) {
			                   return Float2{p.x * c - p.y * s + offset.x, p.x * s + p.y * c + offset.y};
		                   });
	}

	uint16 TexturedVertices(const Vertex2DBufferSource& source, const Vertex2D* vertices, const size_t vertexCount,
	                        const TriangleIndex* triangles, const size_t triangleCount)
	{
		return Polygon(source, vertices, vertexCount, triangles, triangleCount);
	}

	uint16 TexturedParticles(const Vertex2DBufferSource& source, const Array<Particle2D>& particles,
	                         const std::function<float(float, float, float)>& sizeOverLifeTimeFunc,
	                         const std::function<Float4(Float4, float, float)>& colorOverLifeTimeFunc)
	{
		const size_t N = particles.size();
		// The index count is the tighter limit: 10922 particles need 65532 indices, and one more
		// makes the whole batch draw nothing.
		if ((4 * N > MaxLineVertices) || (6 * N > MaxLineIndices))
		{
			return 0;
		}
		const auto [v, i, base] = source(static_cast<uint16>(4 * N), static_cast<uint16>(6 * N));
		if ((not v) || (N == 0))
		{
			return 0;
		}
		for (size_t k = 0; k < N; ++k)
		{
			const Particle2D& particle = particles[k];
			// Both functions run once per particle and must hold a target, since calling an empty
			// std::function throws.
			const float size = sizeOverLifeTimeFunc(particle.startSize, particle.lifeTime, particle.startLifeTime);
			const Float4 color = colorOverLifeTimeFunc(particle.startColor, particle.lifeTime, particle.startLifeTime);
			const float S = size * 0.5f;
			// l and q are the sine and cosine parts of half the size. Size 4 without rotation at
			// (10, 10) gives l = 0 and q = 2, so the corners are (8, 8), (12, 8), (8, 12) and (12,
			// 12). A positive rotation turns them clockwise when y points down.
			const float l = S * std::sin(particle.rotation);
			const float q = S * std::cos(particle.rotation);
			const Float2 c = particle.pos;
			Vertex2D* out = v + 4 * k;
			out[0] = {{c.x + l - q, c.y - l - q}, {0, 0}, color};
			out[1] = {{c.x + l + q, c.y + l - q}, {1, 0}, color};
			out[2] = {{c.x - l - q, c.y + q - l}, {0, 1}, color};
			out[3] = {{c.x + q - l, c.y + l + q}, {1, 1}, color};
			WriteLineQuadIndices(i + 6 * k, static_cast<IndexType>(base + 4 * k));
		}
		return static_cast<uint16>(6 * N);
	}
}
