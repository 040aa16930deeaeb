#pragma once
// Quad: four corners in order; what rotating or shearing a rectangle gives. Its two triangles are
// (p0, p1, p3) and (p3, p1, p2).
#include <cmath>
#include <stdexcept>
#include <type_traits>
#include "Antialiased.hpp"
#include "Common.hpp"
#include "Palette.hpp"
#include "PointVector.hpp"
#include "TextCodec.hpp"

namespace zlv
{
	struct FormatState;
	class Image;
	struct Color;
	class Polygon;
	class Texture;
	struct TextureRegion;
	struct TexturedQuad;
	struct Line;
	struct Rect;
	struct RectF;
	struct Triangle;
	class LineString;
	enum class CloseRing : bool;

	struct Quad
	{
		using position_type = Vec2;
		using value_type = double;

		Vec2 p0;
		Vec2 p1;
		Vec2 p2;
		Vec2 p3;

		Quad() = default;
		constexpr Quad(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) noexcept
		    : p0{x0, y0}, p1{x1, y1}, p2{x2, y2}, p3{x3, y3}
		{
		}
		constexpr Quad(Vec2 _p0, Vec2 _p1, Vec2 _p2, Vec2 _p3) noexcept : p0{_p0}, p1{_p1}, p2{_p2}, p3{_p3} {}
		// Corners top-left, top-right, bottom-right, bottom-left.
		explicit Quad(const Rect& rect) noexcept;
		explicit Quad(const RectF& rect) noexcept;

		[[nodiscard]] friend constexpr bool operator==(const Quad&, const Quad&) noexcept = default;

		template <class... Args>
		requires std::is_constructible_v<Quad, const Args&...> Quad& set(const Args&... args) noexcept
		{
			return *this = Quad(args...);
		}

		[[nodiscard]] constexpr Quad movedBy(double dx, double dy) const noexcept
		{
			return {p0.movedBy(dx, dy), p1.movedBy(dx, dy), p2.movedBy(dx, dy), p3.movedBy(dx, dy)};
		}
		[[nodiscard]] constexpr Quad movedBy(Vec2 v) const noexcept { return movedBy(v.x, v.y); }
		constexpr Quad& moveBy(double dx, double dy) noexcept { return *this = movedBy(dx, dy); }
		constexpr Quad& moveBy(Vec2 v) noexcept { return *this = movedBy(v); }

		[[nodiscard]] Quad rotatedAt(double x, double y, double angle) const noexcept
		{
			return rotatedAt(Vec2{x, y}, angle);
		}
		[[nodiscard]] Quad rotatedAt(Vec2 pos, double angle) const noexcept;

		[[nodiscard]] constexpr Quad scaled(double s) const noexcept { return scaled(s, s); }
		[[nodiscard]] constexpr Quad scaled(double sx, double sy) const noexcept
		{
			const Vec2 s{sx, sy};
			return {p0 * s, p1 * s, p2 * s, p3 * s};
		}
		[[nodiscard]] constexpr Quad scaled(Vec2 s) const noexcept { return scaled(s.x, s.y); }
		constexpr Quad& scale(double s) noexcept { return *this = scaled(s); }
		constexpr Quad& scale(double sx, double sy) noexcept { return *this = scaled(sx, sy); }
		constexpr Quad& scale(Vec2 s) noexcept { return *this = scaled(s); }
		[[nodiscard]] constexpr Quad scaledAt(Vec2 pos, double s) const noexcept { return scaledAt(pos, s, s); }
		[[nodiscard]] constexpr Quad scaledAt(Vec2 pos, double sx, double sy) const noexcept
		{
			const Vec2 s{sx, sy};
			return {pos + (p0 - pos) * s, pos + (p1 - pos) * s, pos + (p2 - pos) * s, pos + (p3 - pos) * s};
		}
		[[nodiscard]] constexpr Quad scaledAt(Vec2 pos, Vec2 s) const noexcept { return scaledAt(pos, s.x, s.y); }
		constexpr Quad& scaleAt(Vec2 pos, double s) noexcept { return *this = scaledAt(pos, s); }
		constexpr Quad& scaleAt(Vec2 pos, double sx, double sy) noexcept { return *this = scaledAt(pos, sx, sy); }
		constexpr Quad& scaleAt(Vec2 pos, Vec2 s) noexcept { return *this = scaledAt(pos, s); }

		// Point i; the index is not checked.
		[[nodiscard]] constexpr Vec2& p(size_t index) noexcept
		{
			return (index == 0) ? p0 : (index == 1) ? p1 : (index == 2) ? p2 : p3;
		}
		[[nodiscard]] constexpr const Vec2& p(size_t index) const noexcept
		{
			return (index == 0) ? p0 : (index == 1) ? p1 : (index == 2) ? p2 : p3;
		}
		[[nodiscard]] Vec2 point(size_t index) const
		{
			switch (index)
			{
				case 0:
					return p0;
				case 1:
					return p1;
				case 2:
					return p2;
				case 3:
					return p3;
				default:
					throw std::out_of_range("Quad::point() index out of range");
			}
		}
		[[nodiscard]] Line side(size_t index) const;
		[[nodiscard]] Triangle triangle(size_t index) const;

		[[nodiscard]] double area() const noexcept
		{
			const auto cross = [](Vec2 a, Vec2 b, Vec2 c)
			{ return (b.y - a.y) * (a.x - c.x) - (a.x - b.x) * (c.y - a.y); };
			// The two halves are added with their signs so that a concave quad, whose second half lies inside
			// the first, does not count that part twice.
			return std::abs(cross(p0, p1, p2) + cross(p2, p3, p0)) * 0.5;
		}
		[[nodiscard]] double perimeter() const noexcept
		{
			return p0.distanceFrom(p1) + p1.distanceFrom(p2) + p2.distanceFrom(p3) + p3.distanceFrom(p0);
		}
		[[nodiscard]] RectF boundingRect() const noexcept;
		// Every side moved outwards by size (inwards when negative) and the corners re-intersected.
		[[nodiscard]] Quad stretched(double size) const noexcept;

		[[nodiscard]] LineString outline(CloseRing closeRing) const;
		[[nodiscard]] LineString outline() const;
		[[nodiscard]] LineString outline(double distanceFromOrigin, double length) const;

		// The points with their precomputed triangles, unvalidated.
		[[nodiscard]] Polygon asPolygon() const;
		// The quad with a texture, centred on the average of its corners.
		[[nodiscard]] TexturedQuad operator()(const Texture& texture) const;
		[[nodiscard]] TexturedQuad operator()(const TextureRegion& region) const;

		// Drawing through the engine's 2D renderer; every draw returns the shape itself. The frames are the
		// closed outline with square caps; the two-thickness form moves the outline outwards by
		// (outer - inner) / 2 first (clockwise corners assumed).
		const Quad& draw(const ColorF& color = Palette::White) const;
		// One colour per corner.
		const Quad& draw(const ColorF& c0, const ColorF& c1, const ColorF& c2, const ColorF& c3) const;
		const Quad& drawFrame(double thickness = 1.0, const ColorF& color = Palette::White) const;
		const Quad& drawFrame(double innerThickness, double outerThickness,
		                         const ColorF& color = Palette::White) const;

		// Mouse queries against the cursor in scene coordinates; the button is asked first.
		[[nodiscard]] bool mouseOver() const;
		[[nodiscard]] bool leftClicked() const;
		[[nodiscard]] bool leftPressed() const;
		[[nodiscard]] bool leftReleased() const;
		[[nodiscard]] bool rightClicked() const;
		[[nodiscard]] bool rightPressed() const;
		[[nodiscard]] bool rightReleased() const;

		// Painting into an Image: fills through the image library (overwrite) or the pixel-set rasteriser (paint);
		// frames as the closed line string of the corners.
		const Quad& overwrite(Image& image, const Color& color, bool antialiased = Antialiased::Yes) const;
		const Quad& paint(Image& image, const Color& color) const;
		const Quad& overwriteFrame(Image& image, int32 thickness, const Color& color,
		                           bool antialiased = Antialiased::Yes) const;
		const Quad& paintFrame(Image& image, int32 thickness, const Color& color) const;

		[[nodiscard]] constexpr Quad lerp(const Quad& other, double t) const noexcept
		{
			return {p0 + (other.p0 - p0) * t, p1 + (other.p1 - p1) * t, p2 + (other.p2 - p2) * t,
			        p3 + (other.p3 - p3) * t};
		}

		// Shape-pair queries: ShapeQuery (Geometry2D.hpp) through the forwarders found by argument lookup.
		template <class Shape>
		[[nodiscard]] bool intersects(const Shape& other) const
		{
			return ShapeQueryIntersect(*this, other);
		}
		template <class Shape>
		[[nodiscard]] bool contains(const Shape& other) const
		{
			return ShapeQueryContains(*this, other);
		}
		[[nodiscard]] Polygon calculateBuffer(double distance) const;
		[[nodiscard]] Polygon calculateRoundBuffer(double distance) const;

		[[nodiscard]] uint64 hash() const noexcept { return HashFNV1a64(this, sizeof(*this)); }
	};
	static_assert(sizeof(Quad) == 64);

	void FormatTo(FormatState& state, const Quad& value);
}

#include "Line.hpp"
#include "LineString.hpp"
#include "Rect.hpp"
#include "Triangle.hpp"
#include "Geometry2D.hpp"
