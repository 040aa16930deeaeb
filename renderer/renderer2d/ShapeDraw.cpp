// Draws of the plain shapes: each hands its float geometry to one 2D renderer operation. Nothing here clips,
// sorts or caches; the renderer decides what a degenerate shape looks like.
#include <algorithm>
#include <cmath>
#include "renderer/renderer2d/DrawSupport.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Ellipse.hpp"
#include "zlv/Line.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Math.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Shape2D.hpp"
#include "zlv/Triangle.hpp"

namespace zlv
{
	using detail::Renderer2D;
	using detail::ToFloat2;

	namespace
	{
		// Turns position and size into two opposite corners: {10, 20, 30, 40} becomes {10, 20, 40,
		// 60}. The sums are formed in double, before the values end up as floats.
		[[nodiscard]] FloatRect ToFloatRect(const RectF& r) noexcept { return {r.x, r.y, r.x + r.w, r.y + r.h}; }
	}

	// Rect: every draw goes through RectF, so x + w is formed in double and a rectangle near the int32 limit
	// keeps its far edge where it is instead of wrapping round to the other side of the screen.

	const Rect& Rect::draw(const ColorF& color) const
	{
		RectF{*this}.draw(color);
		return *this;
	}
	const Rect& Rect::drawFrame(const double thickness, const ColorF& color) const
	{
		RectF{*this}.drawFrame(thickness, color);
		return *this;
	}
	const Rect& Rect::drawFrame(const double thickness, const ColorF& innerColor, const ColorF& outerColor) const
	{
		RectF{*this}.drawFrame(thickness, innerColor, outerColor);
		return *this;
	}
	const Rect& Rect::drawFrame(const double innerThickness, const double outerThickness, const ColorF& color) const
	{
		RectF{*this}.drawFrame(innerThickness, outerThickness, color);
		return *this;
	}
	const Rect& Rect::drawFrame(const double innerThickness, const double outerThickness, const ColorF& innerColor,
	                            const ColorF& outerColor) const
	{
		RectF{*this}.drawFrame(innerThickness, outerThickness, innerColor, outerColor);
		return *this;
	}
	const Rect& Rect::drawShadow(const Vec2& offset, const double blurRadius, const double spread,
	                             const ColorF& color) const
	{
		RectF{*this}.drawShadow(offset, blurRadius, spread, color);
		return *this;
	}

	// RectF

	const RectF& RectF::draw(const ColorF& color) const
	{
		Renderer2D().addRect(ToFloatRect(*this), color.toFloat4());
		return *this;
	}
	const RectF& RectF::draw(const ColorF& topColor, const ColorF& bottomColor) const
	{
		const Float4 top = topColor.toFloat4();
		const Float4 bottom = bottomColor.toFloat4();
		// The first two entries belong to the top corners and the last two to the bottom ones,
		// which gives a vertical gradient. Another order would tilt or twist it.
		const Float4 colors[4] = {top, top, bottom, bottom};
		Renderer2D().addRect(ToFloatRect(*this), colors);
		return *this;
	}
	const RectF& RectF::drawFrame(const double thickness, const ColorF& color) const
	{
		// Half the thickness goes to each side of the edge, so this form shares the checks and the
		// filled fallback of the inner/outer overload below.
		return drawFrame(thickness / 2, thickness / 2, color);
	}
	const RectF& RectF::drawFrame(const double thickness, const ColorF& innerColor, const ColorF& outerColor) const
	{
		// The renderer's frame grows outwards from its inner rectangle: shrinking by half the thickness centres
		// the band on the edge.
		const double t = thickness / 2;
		// With x = 0, w = 100 and a thickness of 10, the inner rectangle runs from 5 to 95 and the
		// band grows 10 outwards, to -5 and 105, centred on the edges at 0 and 100.
		Renderer2D().addRectFrame(FloatRect{x + t, y + t, x + w - t, y + h - t}, static_cast<float>(thickness),
		                          innerColor.toFloat4(), outerColor.toFloat4());
		return *this;
	}
	const RectF& RectF::drawFrame(const double innerThickness, const double outerThickness,
	                              const ColorF& color) const
	{
		// This test has to come first: the filled fallback below would otherwise paint a rectangle
		// for a frame that must not be drawn at all.
		if (not detail::FrameIsDrawable(w, h, innerThickness, outerThickness))
		{
			return *this;
		}
		// One exhausted dimension is enough, as a hole without height is no hole. For w = 100, h =
		// 20 and an inner thickness of 10, the hole would run from y + 10 to y + 10; anything
		// thicker would turn the inner rectangle inside out.
		if (innerThickness >= w / 2 || innerThickness >= h / 2)
		{
			// The hole would vanish: the whole outer rectangle is covered.
			const double o = outerThickness;
			Renderer2D().addRect(FloatRect{x - o, y - o, x + w + o, y + h + o}, color.toFloat4());
			return *this;
		}
		return drawFrame(innerThickness, outerThickness, color, color);
	}
	const RectF& RectF::drawFrame(const double innerThickness, const double outerThickness, const ColorF& innerColor,
	                              const ColorF& outerColor) const
	{
		const double i = innerThickness;
		// The inner rectangle is inset by the inner thickness alone, while the band width is the
		// sum of both. Inner 3 and outer 2 give an inset of 3 and a band of 5, which ends 2
		// outside the edge.
		Renderer2D().addRectFrame(FloatRect{x + i, y + i, x + w - i, y + h - i},
		                          static_cast<float>(innerThickness + outerThickness), innerColor.toFloat4(),
		                          outerColor.toFloat4());
		return *this;
	}

	// Draws the shadow as a grid of nine patches over the box shadow texture. The corner patches
	// show the texture's corners, the edge patches stretch its middle line and the centre patch
	// repeats its middle point, so the width of the soft border does not depend on the size of the
	// rectangle.
	const RectF& RectF::drawShadow(const Vec2& offset, const double blurRadius, const double spread,
	                               const ColorF& color) const
	{
		// A NaN blur radius would put NaN into every vertex: it draws nothing, like a negative one.
		if (not(blurRadius >= 0))
		{
			return *this;
		}
		// The soft border straddles the edge of the spread rectangle, so just half the blur lies
		// outside it. With w = 100, blur 20 and spread 5, b is 15 and the grid runs from x - 15 to
		// x + 115.
		const double b = blurRadius / 2 + spread;
		const double left = x + offset.x - b;
		const double top = y + offset.y - b;
		const double width = w + 2 * b;
		const double height = h + 2 * b;
		// The border patches are as wide as the blur, but at most half the grid, or the inner grid
		// lines would cross. For a 10 by 10 rectangle with blur 40 and no spread the grid is 50
		// wide and m is 25, so both inner lines meet in the middle and the centre patch has no
		// area.
		const double m = std::min({width / 2, height / 2, blurRadius});

		// Continuing with w = 100, blur 20 and spread 5, and with h = 60, x = 0 and no offset, the
		// columns are -15, 5, 95 and 115. The spread edge at -5 lies midway between the first two.
		const double xs[4] = {left, left + m, left + width - m, left + width};
		const double ys[4] = {top, top + m, top + height - m, top + height};
		// The two middle entries are equal on purpose: between the inner grid lines the texture
		// coordinate stands still, so the middle is stretched and the falloff near the border is
		// not.
		constexpr float uv[4] = {0.0f, 0.5f, 0.5f, 1.0f};
		const Float4 c = color.toFloat4();

		Vertex2D vertices[16];
		for (int32 row = 0; row < 4; ++row)
		{
			for (int32 column = 0; column < 4; ++column)
			{
				vertices[row * 4 + column] = Vertex2D{ToFloat2(xs[column], ys[row]), Float2{uv[column], uv[row]}, c};
			}
		}

		// Nine cells with two triangles each.
		TriangleIndex triangles[18];
		size_t t = 0;
		for (uint16 row = 0; row < 3; ++row)
		{
			for (uint16 column = 0; column < 3; ++column)
			{
				// k is the top-left vertex of the cell, k + 1 its right neighbour and k + 4 the
				// one below, given four vertices per row. The centre cell has k = 5 and yields (5,
				// 6, 9) and (9, 6, 10); the last has k = 10 and reaches vertex 15. Both triangles
				// run in the same direction.
				const uint16 k = static_cast<uint16>(row * 4 + column);
				triangles[t++] = {k, static_cast<uint16>(k + 1), static_cast<uint16>(k + 4)};
				triangles[t++] = {static_cast<uint16>(k + 4), static_cast<uint16>(k + 1), static_cast<uint16>(k + 5)};
			}
		}

		IZelvoRenderer2D& renderer = Renderer2D();
		renderer.addTexturedVertices(renderer.getBoxShadowTexture(), vertices, 16, triangles, 18);
		return *this;
	}

	// RoundRect

	const RoundRect& RoundRect::draw(const ColorF& color) const
	{
		Renderer2D().addRoundRect(ToFloatRect(rect), static_cast<float>(w), static_cast<float>(h),
		                          static_cast<float>(r), color.toFloat4());
		return *this;
	}
	const RoundRect& RoundRect::drawFrame(const double thickness, const ColorF& color) const
	{
		return drawFrame(thickness / 2, thickness / 2, color);
	}
	const RoundRect& RoundRect::drawFrame(const double innerThickness, const double outerThickness,
	                                      const ColorF& color) const
	{
		if (not detail::FrameIsDrawable(w, h, innerThickness, outerThickness))
		{
			return *this;
		}
		// Without rounding the plain rectangle does the work, including its own fallback for a
		// vanished hole.
		if (r <= 0)
		{
			rect.drawFrame(innerThickness, outerThickness, color);
			return *this;
		}

		const double o = outerThickness;
		const double i = innerThickness;
		// The outer radius grows by the outer thickness so that the band keeps its width round the
		// corner, capped at half the shorter outer side. For w = 100, h = 40, r = 10 and o = 5 the
		// outer shape is 110 by 50 with radius 15; with r = 30 the sum of 35 is cut to 25.
		const RoundRect outer{x - o, y - o, w + 2 * o, h + 2 * o, std::min(std::min(w + 2 * o, h + 2 * o) / 2, r + o)};
		const double innerW = w - 2 * i;
		const double innerH = h - 2 * i;
		// No hole is left, so the filled outer shape stands for the frame. Leaving here also keeps
		// negative sizes out of the inner shape below.
		if (innerW <= 0 || innerH <= 0)
		{
			outer.draw(color);
			return *this;
		}
		const double halfMin = std::min(innerW, innerH) / 2;
		// The inner radius shrinks by the inner thickness and stops at 0: r = 10 with i = 12 gives
		// -2 and therefore sharp inner corners. The cap at half the shorter inner side mirrors the
		// one on the outer shape.
		const double innerR = std::max(std::min(r - i, halfMin), 0.0);
		const RoundRect inner{x + i, y + i, innerW, innerH, innerR};
		Renderer2D().addRoundRectFrame(outer, inner, color.toFloat4());
		return *this;
	}

	// Builds one mesh from a core rectangle, an inner ring at full strength and an outer ring
	// where the shadow has faded out. Both rings are quarter arcs round the core's corners, joined
	// by straight stretches. The core and the area up to the inner ring are uniform, and the fade
	// happens between the two rings.
	const RoundRect& RoundRect::drawShadow(const Vec2& offset, double blurRadius, const double spread,
	                                       const ColorF& color) const
	{
		if (not(blurRadius >= 0))
		{
			return *this;
		}
		const double halfMinSide = std::min(w / 2, h / 2);
		// Half the blur may not exceed half the shorter side of the spread shape, or the core
		// rectangle would get a negative size. For w = 100, h = 40 and no spread, a blur of 60 is
		// cut to 40.
		if (blurRadius / 2 > spread + halfMinSide)
		{
			blurRadius = 2 * (spread + halfMinSide);
		}
		const double hb = blurRadius / 2;

		// The core rectangle's corners are the centres of the corner arcs.
		const double b = spread - std::max(hb, r);
		const double left = x + offset.x - b;
		const double top = y + offset.y - b;
		const double width = w + 2 * b;
		const double height = h + 2 * b;
		const Vec2 corners[4] = {{left + width, top}, {left + width, top + height}, {left, top + height}, {left, top}};

		// In the same example, with sides long enough for the radius, ri is 10 - 6 = 4 and ro is 6
		// + 10 = 16, centred on the radius 10. If half the blur exceeds r, ri stays at 0 and ro
		// takes up the rest: r = 10 with a half blur of 15 gives 15 + 10 + 5 = 30.
		const double rEff = std::min({w / 2, h / 2, r});
		const double ri = std::max(0.0, rEff - hb);
		const double ro = hb + rEff + std::max(0.0, hb - r);

		IZelvoRenderer2D& renderer = Renderer2D();
		// The outer radius is multiplied by the current scaling, so the point count follows the
		// size on screen. n counts points per quarter, and it has to be at least 2 because the
		// angle step below divides by n - 1.
		const int32 n = CornerSegmentCount(renderer.getMaxScaling() * ro);
		Array<Vec2> units(static_cast<size_t>(n));
		for (int32 k = 0; k < n; ++k)
		{
			const auto [s, c] = QuickTrig::SinCos(k * (Math::HalfPi / (n - 1)));
			// Unit directions for the top-right quarter, with y pointing down: k = 0 is (0, -1),
			// straight up, and k = n - 1 is (1, 0), to the right. Both ends are included, so the
			// arcs meet the straight stretches exactly.
			units[static_cast<size_t>(k)] = Vec2{s, -c};
		}

		const Float4 c = color.toFloat4();
		// Vertex layout: 0 to 3 are the core corners, then 4n inner ring points, then 4n outer
		// ring points. With n = 5 the inner ring is 4 to 23 and the outer ring 24 to 43. The index
		// arithmetic below depends on this order.
		const size_t ringSize = static_cast<size_t>(4 * n);
		Array<Vertex2D> vertices;
		vertices.reserve(4 + 2 * ringSize);
		for (const Vec2& corner : corners)
		{
			vertices.push_back(Vertex2D{ToFloat2(corner), Float2{0.5f, 0.5f}, c});
		}
		// Each corner walks its quarter clockwise: the sign pattern mirrors the top-right quarter into the others.
		const auto addRing = [&](const double radius, const float v) {
			const Float2 tex{0.5f, v};
			for (int32 k = 0; k < n; ++k)
			{
				const Vec2 u = units[static_cast<size_t>(k)];
				vertices.push_back(Vertex2D{ToFloat2(corners[0].x + radius * u.x, corners[0].y + radius * u.y), tex, c});
			}
			// Mirroring one axis reverses the direction of the walk, so this quarter and the last
			// one read the units backwards. The ring then goes on clockwise, here from right to
			// bottom, and neighbours in the array are neighbours on the outline.
			for (int32 k = n - 1; k >= 0; --k)
			{
				const Vec2 u = units[static_cast<size_t>(k)];
				vertices.push_back(Vertex2D{ToFloat2(corners[1].x + radius * u.x, corners[1].y - radius * u.y), tex, c});
			}
			for (int32 k = 0; k < n; ++k)
			{
				const Vec2 u = units[static_cast<size_t>(k)];
				vertices.push_back(Vertex2D{ToFloat2(corners[2].x - radius * u.x, corners[2].y - radius * u.y), tex, c});
			}
			for (int32 k = n - 1; k >= 0; --k)
			{
				const Vec2 u = units[static_cast<size_t>(k)];
				vertices.push_back(Vertex2D{ToFloat2(corners[3].x - radius * u.x, corners[3].y + radius * u.y), tex, c});
			}
		};
		// The inner ring must be added first. Both rings use the same directions, so point i of
		// one faces point i of the other.
		addRing(ri, 0.5f);
		addRing(ro, 0.0f);

		// Indices are 16-bit, so the mesh relies on its 4 + 8n vertices staying within 65536.
		const auto index = [](const size_t i) { return static_cast<uint16>(i); };
		Array<TriangleIndex> triangles;
		// 2 triangles for the core, n + 1 for each of the four corners and 8n for the band between
		// the rings: 12n + 6, or 66 for n = 5.
		triangles.reserve(12 * static_cast<size_t>(n) + 6);
		triangles.push_back({3, 0, 2});
		triangles.push_back({2, 0, 1});
		const size_t un = static_cast<size_t>(n);
		for (size_t corner = 0; corner < 4; ++corner)
		{
			const size_t first = 4 + corner * un;
			for (size_t k = 1; k < un; ++k)
			{
				// A fan from the core corner to its quarter of the inner ring. If ri is 0 the ring
				// points coincide with the corner and the fan has no area.
				triangles.push_back({index(corner), index(first + k - 1), index(first + k)});
			}
			// q is the first ring point of the next corner, and the modulo leads the fourth corner
			// back to vertex 4. The two triangles fill the straight stretch between the core's
			// side and the ring; with n = 5, corner 0 uses points 8 and 9.
			const size_t q = 4 + ((corner + 1) * un) % ringSize;
			triangles.push_back({index(corner), index(first + un - 1), index(q)});
			triangles.push_back({index(corner), index(q), index((corner + 1) % 4)});
		}
		const size_t outerFirst = 4 + ringSize;
		for (size_t i = 0; i < ringSize; ++i)
		{
			// The wrap joins the last point to the first and closes the band: with n = 5, i = 19
			// gives j = 0.
			const size_t j = (i + 1) % ringSize;
			triangles.push_back({index(outerFirst + i), index(outerFirst + j), index(4 + i)});
			triangles.push_back({index(4 + i), index(outerFirst + j), index(4 + j)});
		}

		renderer.addTexturedVertices(renderer.getBoxShadowTexture(), vertices.data(), vertices.size(),
		                             triangles.data(), triangles.size());
		return *this;
	}

	// Circle

	const Circle& Circle::draw(const ColorF& color) const { return draw(color, color); }
	const Circle& Circle::draw(const ColorF& innerColor, const ColorF& outerColor) const
	{
		Renderer2D().addCircle(ToFloat2(center), static_cast<float>(r), innerColor.toFloat4(), outerColor.toFloat4());
		return *this;
	}
	const Circle& Circle::drawFrame(const double thickness, const ColorF& color) const
	{
		return drawFrame(thickness, color, color);
	}
	const Circle& Circle::drawFrame(const double thickness, const ColorF& innerColor, const ColorF& outerColor) const
	{
		// The renderer takes the inner radius and a width that grows outwards. r = 50 with
		// thickness 10 is passed as 45 and 10, so the band ends at 55.
		Renderer2D().addCircleFrame(ToFloat2(center), static_cast<float>(r - thickness / 2),
		                            static_cast<float>(thickness), innerColor.toFloat4(), outerColor.toFloat4());
		return *this;
	}
	const Circle& Circle::drawFrame(const double innerThickness, const double outerThickness,
	                                const ColorF& color) const
	{
		return drawFrame(innerThickness, outerThickness, color, color);
	}
	const Circle& Circle::drawFrame(const double innerThickness, const double outerThickness,
	                                const ColorF& innerColor, const ColorF& outerColor) const
	{
		// Inner 4 and outer 6 on r = 50 give an inner radius of 46 and a width of 10, ending at
		// 56.
		Renderer2D().addCircleFrame(ToFloat2(center), static_cast<float>(r - innerThickness),
		                            static_cast<float>(innerThickness + outerThickness), innerColor.toFloat4(),
		                            outerColor.toFloat4());
		return *this;
	}
	const Circle& Circle::drawPie(const double startAngle, const double angle, const ColorF& color) const
	{
		return drawPie(startAngle, angle, color, color);
	}
	const Circle& Circle::drawPie(const double startAngle, const double angle, const ColorF& innerColor,
	                              const ColorF& outerColor) const
	{
		Renderer2D().addCirclePie(ToFloat2(center), static_cast<float>(r), static_cast<float>(startAngle),
		                          static_cast<float>(angle), innerColor.toFloat4(), outerColor.toFloat4());
		return *this;
	}
	const Circle& Circle::drawArc(const double startAngle, const double angle, const double innerThickness,
	                              const double outerThickness, const ColorF& color) const
	{
		return drawArc(LineStyle::SquareCap, startAngle, angle, innerThickness, outerThickness, color, color);
	}
	const Circle& Circle::drawArc(const double startAngle, const double angle, const double innerThickness,
	                              const double outerThickness, const ColorF& innerColor,
	                              const ColorF& outerColor) const
	{
		return drawArc(LineStyle::SquareCap, startAngle, angle, innerThickness, outerThickness, innerColor,
		               outerColor);
	}
	const Circle& Circle::drawArc(const LineStyle& style, const double startAngle, const double angle,
	                              const double innerThickness, const double outerThickness,
	                              const ColorF& color) const
	{
		return drawArc(style, startAngle, angle, innerThickness, outerThickness, color, color);
	}
	const Circle& Circle::drawArc(const LineStyle& style, const double startAngle, const double angle,
	                              const double innerThickness, const double outerThickness,
	                              const ColorF& innerColor, const ColorF& outerColor) const
	{
		// The same conversion as for the full frame, from two thicknesses to inner radius and
		// width; the angles are handed on without being wrapped or ordered.
		Renderer2D().addCircleArc(style, ToFloat2(center), static_cast<float>(r - innerThickness),
		                          static_cast<float>(startAngle), static_cast<float>(angle),
		                          static_cast<float>(innerThickness + outerThickness), innerColor.toFloat4(),
		                          outerColor.toFloat4());
		return *this;
	}

	const Circle& Circle::drawShadow(const Vec2& offset, double blurRadius, const double spread,
	                                 const ColorF& color) const
	{
		if (not(blurRadius >= 0))
		{
			return *this;
		}
		const double R = r + spread;
		// Keeps the inner radius from going negative. r = 10 without spread and with blur 30 has
		// its blur cut to 20, which makes ri 0 and ro 20.
		if (blurRadius / 2 > R)
		{
			blurRadius = 2 * R;
		}
		const float h = static_cast<float>(blurRadius / 2);
		const float ri = static_cast<float>(R) - h;
		// The absolute value matters when a negative spread is larger than r. For R = -5 the cap
		// above sets the half blur to -5 as well, so ri is 0 and ro is -5 + 5 = 0: the mesh
		// shrinks to a point instead of turning inside out.
		const float ro = h + std::abs(static_cast<float>(R));
		// The point count comes from the outer radius: a NaN or infinite one has no count (converting it to an
		// integer is undefined), so such a shadow is not drawn.
		if (not std::isfinite(ro) || not std::isfinite(ri))
		{
			return *this;
		}
		const Float2 c = ToFloat2(x + offset.x, y + offset.y);
		// A radius of 100 gives 40 points, a tiny one 18, and from about 1054 on the count stays
		// at 255. The cap bounds the mesh at 511 vertices, well inside the 16-bit index range.
		const uint16 n = static_cast<uint16>(std::min(255.0f, 0.225f * ro + 18.0f));

		const Float4 rgba = color.toFloat4();
		// Vertex layout: 0 to n - 1 is the outer ring, n to 2n - 1 the inner ring, and 2n the
		// centre.
		Array<Vertex2D> vertices(2 * n + 1);
		const float step = Math::TwoPiF / n;
		for (uint16 k = 0; k < n; ++k)
		{
			const auto [s, co] = QuickTrig::SinCos(k * step);
			// The texture's v coordinate drives the fade, 0 on the outer ring and 0.5 on the inner
			// one, while u stays at 0.5. The sine is subtracted because y points down.
			vertices[k] = Vertex2D{Float2{c.x + ro * co, c.y - ro * s}, Float2{0.5f, 0.0f}, rgba};
			vertices[n + k] = Vertex2D{Float2{c.x + ri * co, c.y - ri * s}, Float2{0.5f, 0.5f}, rgba};
		}
		vertices[2 * n] = Vertex2D{c, Float2{0.5f, 0.5f}, rgba};

		Array<TriangleIndex> triangles;
		triangles.reserve(3 * n);
		for (uint16 k = 0; k < n; ++k)
		{
			// The wrap connects the last point with point 0; without it the ring would have a gap
			// and the last index would run into the inner ring.
			const uint16 next = static_cast<uint16>((k + 1) % n);
			triangles.push_back({k, next, static_cast<uint16>(n + k)});
			triangles.push_back({static_cast<uint16>(n + k), next, static_cast<uint16>(n + next)});
		}
		for (uint16 k = 0; k < n; ++k)
		{
			const uint16 next = static_cast<uint16>((k + 1) % n);
			// Fills the disc inside the inner ring with a fan round the centre. Ring and centre
			// share one texture coordinate, so this area is uniform.
			triangles.push_back({static_cast<uint16>(n + k), static_cast<uint16>(2 * n), static_cast<uint16>(n + next)});
		}

		IZelvoRenderer2D& renderer = Renderer2D();
		renderer.addTexturedVertices(renderer.getBoxShadowTexture(), vertices.data(), vertices.size(),
		                             triangles.data(), triangles.size());
		return *this;
	}

	// Ellipse

	const Ellipse& Ellipse::draw(const ColorF& color) const { return draw(color, color); }
	const Ellipse& Ellipse::draw(const ColorF& innerColor, const ColorF& outerColor) const
	{
		Renderer2D().addEllipse(ToFloat2(center), static_cast<float>(a), static_cast<float>(b), innerColor.toFloat4(),
		                        outerColor.toFloat4());
		return *this;
	}
	const Ellipse& Ellipse::drawFrame(const double innerThickness, const double outerThickness,
	                                  const ColorF& color) const
	{
		const Float4 c = color.toFloat4();
		// The inner thickness comes off both a and b: 60 and 40 with inner 5 and outer 3 are
		// passed as 55 and 35 with a width of 8. Giving the same colour twice keeps the band free
		// of a gradient.
		Renderer2D().addEllipseFrame(ToFloat2(center), static_cast<float>(a - innerThickness),
		                             static_cast<float>(b - innerThickness),
		                             static_cast<float>(innerThickness + outerThickness), c, c);
		return *this;
	}

	// Line

	const Line& Line::draw(const ColorF& color) const { return draw(LineStyle::SquareCap, 1.0, color, color); }
	const Line& Line::draw(const ColorF& colorBegin, const ColorF& colorEnd) const
	{
		return draw(LineStyle::SquareCap, 1.0, colorBegin, colorEnd);
	}
	const Line& Line::draw(const double thickness, const ColorF& color) const
	{
		return draw(LineStyle::SquareCap, thickness, color, color);
	}
	const Line& Line::draw(const double thickness, const ColorF& colorBegin, const ColorF& colorEnd) const
	{
		return draw(LineStyle::SquareCap, thickness, colorBegin, colorEnd);
	}
	const Line& Line::draw(const LineStyle& style, const double thickness, const ColorF& color) const
	{
		return draw(style, thickness, color, color);
	}
	const Line& Line::draw(const LineStyle& style, const double thickness, const ColorF& colorBegin,
	                       const ColorF& colorEnd) const
	{
		// The order follows the end points: the first colour belongs to begin, the second to end.
		const Float4 colors[2] = {colorBegin.toFloat4(), colorEnd.toFloat4()};
		Renderer2D().addLine(style, ToFloat2(begin), ToFloat2(end), static_cast<float>(thickness), colors);
		return *this;
	}
	const Line& Line::drawArrow(const double width, const Vec2& headSize, const ColorF& color) const
	{
		// The arrow is built as a new polygon on each call, so nothing is kept between frames.
		Shape2D::Arrow(begin, end, width, headSize).draw(color);
		return *this;
	}
	const Line& Line::drawDoubleHeadedArrow(const double width, const Vec2& headSize, const ColorF& color) const
	{
		Shape2D::DoubleHeadedArrow(begin, end, width, headSize).draw(color);
		return *this;
	}

	// LineString

	const LineString& LineString::draw(const ColorF& color) const { return draw(LineStyle::Default, 1.0, color); }
	const LineString& LineString::draw(const double thickness, const ColorF& color) const
	{
		return draw(LineStyle::Default, thickness, color);
	}
	const LineString& LineString::draw(const LineStyle& style, const double thickness, const ColorF& color) const
	{
		// The last argument is what separates this from drawClosed(). The size is passed on
		// without a check, so an empty or one-point string reaches the renderer as it is.
		Renderer2D().addLineString(style, data(), size(), none, static_cast<float>(thickness), false, color.toFloat4(),
		                           false);
		return *this;
	}
	const LineString& LineString::drawClosed(const ColorF& color) const
	{
		return drawClosed(LineStyle::Default, 1.0, color);
	}
	const LineString& LineString::drawClosed(const double thickness, const ColorF& color) const
	{
		return drawClosed(LineStyle::Default, thickness, color);
	}
	const LineString& LineString::drawClosed(const LineStyle& style, const double thickness,
	                                         const ColorF& color) const
	{
		// One point has no segment to close. The check also has to precede front() and back(),
		// which need a non-empty array.
		if (size() < 2)
		{
			return *this;
		}
		// A ring stored with its closing point would otherwise draw a zero-length closing segment.
		const size_t count = (front() == back()) ? size() - 1 : size();
		// The points A, B, C, A go out as three, and the closed flag supplies the segment from C
		// back to A. At most one repeated point is dropped.
		Renderer2D().addLineString(style, data(), count, none, static_cast<float>(thickness), false, color.toFloat4(),
		                           true);
		return *this;
	}

	// Triangle and Quad: the frames are closed line strings of the corners.

	namespace
	{
		// The points must not repeat the first corner at the end, since the closed flag already
		// adds the last side.
		void DrawClosedFrame(const Vec2* points, const size_t count, const double thickness, const bool noSplit,
		                     const ColorF& color)
		{
			Renderer2D().addLineString(LineStyle::SquareCap, points, count, none, static_cast<float>(thickness),
			                           noSplit, color.toFloat4(), true);
		}
	}

	const Triangle& Triangle::draw(const ColorF& color) const
	{
		Renderer2D().addTriangle(FloatTriangle{ToFloat2(p0), ToFloat2(p1), ToFloat2(p2)}, color.toFloat4());
		return *this;
	}
	const Triangle& Triangle::draw(const ColorF& c0, const ColorF& c1, const ColorF& c2) const
	{
		const Float4 colors[3] = {c0.toFloat4(), c1.toFloat4(), c2.toFloat4()};
		Renderer2D().addTriangle(FloatTriangle{ToFloat2(p0), ToFloat2(p1), ToFloat2(p2)}, colors);
		return *this;
	}
	const Triangle& Triangle::drawFrame(const double thickness, const ColorF& color) const
	{
		const Vec2 points[3] = {p0, p1, p2};
		DrawClosedFrame(points, 3, thickness, false, color);
		return *this;
	}
	const Triangle& Triangle::drawFrame(const double innerThickness, const double outerThickness,
	                                    const ColorF& color) const
	{
		// The stroke is centred on the line it follows, so that line has to move when the two
		// thicknesses differ. Inner 2 and outer 6 need it 2 outside the edge; the stroke of 8 then
		// covers 4 on either side, from 2 inside to 6 outside.
		const Triangle t = stretched((outerThickness - innerThickness) / 2);
		const Vec2 points[3] = {t.p0, t.p1, t.p2};
		// noSplit is set just for a frame that lies wholly inside the edge. The comparison is
		// exact, so an outer thickness of 0.001 already counts as having an outer part.
		DrawClosedFrame(points, 3, innerThickness + outerThickness, outerThickness == 0, color);
		return *this;
	}

	const Quad& Quad::draw(const ColorF& color) const
	{
		Renderer2D().addQuad(FloatQuad{ToFloat2(p0), ToFloat2(p1), ToFloat2(p2), ToFloat2(p3)}, color.toFloat4());
		return *this;
	}
	const Quad& Quad::draw(const ColorF& c0, const ColorF& c1, const ColorF& c2, const ColorF& c3) const
	{
		// The colours must stay in the order of the corners below, as the renderer receives them
		// as two parallel lists.
		const Float4 colors[4] = {c0.toFloat4(), c1.toFloat4(), c2.toFloat4(), c3.toFloat4()};
		Renderer2D().addQuad(FloatQuad{ToFloat2(p0), ToFloat2(p1), ToFloat2(p2), ToFloat2(p3)}, colors);
		return *this;
	}
	const Quad& Quad::drawFrame(const double thickness, const ColorF& color) const
	{
		const Vec2 points[4] = {p0, p1, p2, p3};
		DrawClosedFrame(points, 4, thickness, false, color);
		return *this;
	}
	const Quad& Quad::drawFrame(const double innerThickness, const double outerThickness, const ColorF& color) const
	{
		// The same shift as for the triangle. Inner 4 and outer 0 give -2, so the line moves 2
		// inwards and the stroke of 4 ends on the original edge.
		const Quad q = stretched((outerThickness - innerThickness) / 2);
		const Vec2 points[4] = {q.p0, q.p1, q.p2, q.p3};
		DrawClosedFrame(points, 4, innerThickness + outerThickness, outerThickness == 0, color);
		return *this;
	}
}
