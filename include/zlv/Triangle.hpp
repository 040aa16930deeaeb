#pragma once
// Triangle: three corners. Nothing is enforced; members that move "outwards" assume a clockwise ring on screen.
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
	struct Line;
	struct RectF;
	struct Circle;
	class LineString;
	enum class CloseRing : bool;

	struct Triangle
	{
		using position_type = Vec2;
		using value_type = double;

		Vec2 p0;
		Vec2 p1;
		Vec2 p2;

		Triangle() = default;
		constexpr Triangle(double x0, double y0, double x1, double y1, double x2, double y2) noexcept
		    : p0{x0, y0}, p1{x1, y1}, p2{x2, y2}
		{
		}
		constexpr Triangle(Vec2 _p0, Vec2 _p1, Vec2 _p2) noexcept : p0{_p0}, p1{_p1}, p2{_p2} {}
		// Equilateral with the given side length, centred at the origin, one corner straight up.
		explicit Triangle(double sides) noexcept;
		Triangle(double x, double y, double sides) noexcept;
		Triangle(Vec2 pos, double sides) noexcept;
		// Equilateral, centred at the origin, turned clockwise by angle.
		Triangle(double sides, double angle) noexcept;
		Triangle(double x, double y, double sides, double angle) noexcept;
		Triangle(Vec2 pos, double sides, double angle) noexcept;

		[[nodiscard]] friend constexpr bool operator==(const Triangle&, const Triangle&) noexcept = default;

		template <class... Args>
		requires std::is_constructible_v<Triangle, const Args&...> Triangle& set(const Args&... args) noexcept
		{
			return *this = Triangle(args...);
		}

		[[nodiscard]] constexpr Triangle movedBy(double dx, double dy) const noexcept
		{
			return {p0.movedBy(dx, dy), p1.movedBy(dx, dy), p2.movedBy(dx, dy)};
		}
		[[nodiscard]] constexpr Triangle movedBy(Vec2 v) const noexcept { return movedBy(v.x, v.y); }
		constexpr Triangle& moveBy(double dx, double dy) noexcept { return *this = movedBy(dx, dy); }
		constexpr Triangle& moveBy(Vec2 v) noexcept { return *this = movedBy(v); }

		[[nodiscard]] constexpr Vec2 centroid() const noexcept
		{
			return {(p0.x + p1.x + p2.x) / 3.0, (p0.y + p1.y + p2.y) / 3.0};
		}
		constexpr Triangle& setCentroid(double x, double y) noexcept
		{
			const Vec2 c = centroid();
			return moveBy(x - c.x, y - c.y);
		}
		constexpr Triangle& setCentroid(Vec2 v) noexcept { return setCentroid(v.x, v.y); }

		[[nodiscard]] Triangle rotated(double angle) const noexcept { return rotatedAt(centroid(), angle); }
		[[nodiscard]] Triangle rotatedAt(double x, double y, double angle) const noexcept
		{
			return rotatedAt(Vec2{x, y}, angle);
		}
		[[nodiscard]] Triangle rotatedAt(Vec2 pos, double angle) const noexcept;

		[[nodiscard]] constexpr Triangle scaled(double s) const noexcept { return scaled(s, s); }
		[[nodiscard]] constexpr Triangle scaled(double sx, double sy) const noexcept
		{
			const Vec2 s{sx, sy};
			return {p0 * s, p1 * s, p2 * s};
		}
		[[nodiscard]] constexpr Triangle scaled(Vec2 s) const noexcept { return scaled(s.x, s.y); }
		constexpr Triangle& scale(double s) noexcept { return *this = scaled(s); }
		constexpr Triangle& scale(double sx, double sy) noexcept { return *this = scaled(sx, sy); }
		constexpr Triangle& scale(Vec2 s) noexcept { return *this = scaled(s); }
		[[nodiscard]] constexpr Triangle scaledAt(Vec2 pos, double s) const noexcept { return scaledAt(pos, s, s); }
		[[nodiscard]] constexpr Triangle scaledAt(Vec2 pos, double sx, double sy) const noexcept
		{
			const Vec2 s{sx, sy};
			return {pos + (p0 - pos) * s, pos + (p1 - pos) * s, pos + (p2 - pos) * s};
		}
		[[nodiscard]] constexpr Triangle scaledAt(Vec2 pos, Vec2 s) const noexcept { return scaledAt(pos, s.x, s.y); }
		constexpr Triangle& scaleAt(Vec2 pos, double s) noexcept { return *this = scaledAt(pos, s); }
		constexpr Triangle& scaleAt(Vec2 pos, double sx, double sy) noexcept { return *this = scaledAt(pos, sx, sy); }
		constexpr Triangle& scaleAt(Vec2 pos, Vec2 s) noexcept { return *this = scaledAt(pos, s); }

		// Point i; the index is not checked.
		[[nodiscard]] constexpr Vec2& p(size_t index) noexcept { return (index == 0) ? p0 : (index == 1) ? p1 : p2; }
		[[nodiscard]] constexpr const Vec2& p(size_t index) const noexcept
		{
			return (index == 0) ? p0 : (index == 1) ? p1 : p2;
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
				default:
					throw std::out_of_range("Triangle::point() index out of range");
			}
		}
		[[nodiscard]] Line side(size_t index) const;

		[[nodiscard]] double area() const noexcept
		{
			return std::abs((p1.y - p0.y) * (p0.x - p2.x) - (p0.x - p1.x) * (p2.y - p0.y)) * 0.5;
		}
		[[nodiscard]] double perimeter() const noexcept
		{
			return p0.distanceFrom(p1) + p1.distanceFrom(p2) + p2.distanceFrom(p0);
		}
		[[nodiscard]] RectF boundingRect() const noexcept;
		[[nodiscard]] Circle getInscribedCircle() const noexcept;
		// Every side moved outwards by size (inwards when negative) and the corners re-intersected.
		[[nodiscard]] Triangle stretched(double size) const noexcept;

		[[nodiscard]] LineString outline(CloseRing closeRing) const;
		[[nodiscard]] LineString outline() const;
		[[nodiscard]] LineString outline(double distanceFromOrigin, double length) const;

		// The points with their precomputed triangles, unvalidated.
		[[nodiscard]] Polygon asPolygon() const;

		// Drawing through the engine's 2D renderer; every draw returns the shape itself. The frames are the
		// closed outline with square caps; the two-thickness form moves the outline outwards by
		// (outer - inner) / 2 first (clockwise corners assumed).
		const Triangle& draw(const ColorF& color = Palette::White) const;
		// One colour per corner.
		const Triangle& draw(const ColorF& c0, const ColorF& c1, const ColorF& c2) const;
		const Triangle& drawFrame(double thickness = 1.0, const ColorF& color = Palette::White) const;
		const Triangle& drawFrame(double innerThickness, double outerThickness,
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
		const Triangle& overwrite(Image& image, const Color& color, bool antialiased = Antialiased::Yes) const;
		const Triangle& paint(Image& image, const Color& color) const;
		const Triangle& overwriteFrame(Image& image, int32 thickness, const Color& color,
		                               bool antialiased = Antialiased::Yes) const;
		const Triangle& paintFrame(Image& image, int32 thickness, const Color& color) const;

		[[nodiscard]] constexpr Triangle lerp(const Triangle& other, double t) const noexcept
		{
			return {p0 + (other.p0 - p0) * t, p1 + (other.p1 - p1) * t, p2 + (other.p2 - p2) * t};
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
	static_assert(sizeof(Triangle) == 48);

	void FormatTo(FormatState& state, const Triangle& value);
}

#include "Circle.hpp"
#include "Line.hpp"
#include "LineString.hpp"
#include "Rect.hpp"
#include "Geometry2D.hpp"
