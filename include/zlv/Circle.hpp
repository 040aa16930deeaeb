#pragma once
// Circle: centre (x, y) and radius r. The point at clock angle a (0 up, clockwise) is (x + r sin a, y - r cos a).
// No invariant: r may be 0, negative or NaN.
#include <cmath>
#include <type_traits>
#include "Antialiased.hpp"
#include "Common.hpp"
#include "LineStyle.hpp"
#include "MathConstants.hpp"
#include "Palette.hpp"
#include "PointVector.hpp"
#include "TextCodec.hpp"

namespace zlv
{
	struct FormatState;
	class Image;
	struct Color;
	struct Line;
	struct RectF;
	struct Ellipse;
	class Polygon;
	class Texture;
	struct TextureRegion;
	struct TexturedCircle;

	struct Circle
	{
		using position_type = Vec2;
		using size_type = double;
		using value_type = double;

		// center is a view over (x, y).
		union
		{
			struct
			{
				value_type x, y;
			};
			Vec2 center;
		};
		value_type r;

		constexpr Circle() noexcept : x{0}, y{0}, r{0} {}
		constexpr explicit Circle(double _r) noexcept : x{0}, y{0}, r{_r} {}
		constexpr Circle(double _x, double _y, double _r) noexcept : x{_x}, y{_y}, r{_r} {}
		constexpr Circle(Vec2 _center, double _r) noexcept : x{_center.x}, y{_center.y}, r{_r} {}

		[[nodiscard]] friend constexpr bool operator==(const Circle& a, const Circle& b) noexcept
		{
			return a.x == b.x && a.y == b.y && a.r == b.r;
		}

		template <class... Args>
		requires std::is_constructible_v<Circle, const Args&...>
		constexpr Circle& set(const Args&... args) noexcept { return *this = Circle(args...); }

		constexpr Circle& setCenter(double _x, double _y) noexcept
		{
			x = _x;
			y = _y;
			return *this;
		}
		constexpr Circle& setCenter(Vec2 c) noexcept { return setCenter(c.x, c.y); }
		constexpr Circle& setPos(double _x, double _y) noexcept { return setCenter(_x, _y); }
		constexpr Circle& setPos(Vec2 c) noexcept { return setCenter(c.x, c.y); }
		constexpr Circle& setR(double _r) noexcept
		{
			r = _r;
			return *this;
		}

		[[nodiscard]] constexpr Circle movedBy(double dx, double dy) const noexcept { return {x + dx, y + dy, r}; }
		[[nodiscard]] constexpr Circle movedBy(Vec2 v) const noexcept { return movedBy(v.x, v.y); }
		constexpr Circle& moveBy(double dx, double dy) noexcept { return *this = movedBy(dx, dy); }
		constexpr Circle& moveBy(Vec2 v) noexcept { return *this = movedBy(v); }

		[[nodiscard]] constexpr Circle stretched(double d) const noexcept { return {x, y, r + d}; }
		[[nodiscard]] Ellipse stretched(double dx, double dy) const noexcept;
		[[nodiscard]] constexpr Circle scaled(double s) const noexcept { return {x, y, r * s}; }
		[[nodiscard]] Ellipse scaled(double sx, double sy) const noexcept;

		[[nodiscard]] constexpr Vec2 top() const noexcept { return {x, y - r}; }
		[[nodiscard]] constexpr Vec2 right() const noexcept { return {x + r, y}; }
		[[nodiscard]] constexpr Vec2 bottom() const noexcept { return {x, y + r}; }
		[[nodiscard]] constexpr Vec2 left() const noexcept { return {x - r, y}; }
		[[nodiscard]] Line horizontalDiameter() const noexcept;
		[[nodiscard]] Line verticalDiameter() const noexcept;

		[[nodiscard]] constexpr double area() const noexcept { return Math::Pi * r * r; }
		[[nodiscard]] constexpr double perimeter() const noexcept { return 2 * Math::Pi * r; }
		[[nodiscard]] RectF boundingRect() const noexcept;

		[[nodiscard]] Vec2 getPointByAngle(double angle) const noexcept
		{
			return {x + std::sin(angle) * r, y - std::cos(angle) * r};
		}

		// Polygons: the disc (quality points from 12 o'clock), the ring sector between r - innerThickness and
		// r + outerThickness, and the pie. Angles are clock angles; each is empty for r == 0 (and angle == 0).
		[[nodiscard]] Polygon asPolygon(uint32 quality = 24) const;
		[[nodiscard]] Polygon arcAsPolygon(double startAngle, double angle, double innerThickness,
		                                   double outerThickness, uint32 quality = 24) const;
		[[nodiscard]] Polygon pieAsPolygon(double startAngle, double angle, uint32 quality = 24) const;
		[[nodiscard]] TexturedCircle operator()(const Texture& texture) const;
		[[nodiscard]] TexturedCircle operator()(const TextureRegion& region) const;

		// Drawing through the engine's 2D renderer; every draw returns the circle itself. Arcs run from
		// startAngle for angle radians with square caps unless a LineStyle is given.
		const Circle& draw(const ColorF& color = Palette::White) const;
		const Circle& draw(const ColorF& innerColor, const ColorF& outerColor) const;
		const Circle& drawFrame(double thickness = 1.0, const ColorF& color = Palette::White) const;
		const Circle& drawFrame(double thickness, const ColorF& innerColor, const ColorF& outerColor) const;
		const Circle& drawFrame(double innerThickness, double outerThickness,
		                        const ColorF& color = Palette::White) const;
		const Circle& drawFrame(double innerThickness, double outerThickness, const ColorF& innerColor,
		                        const ColorF& outerColor) const;
		const Circle& drawPie(double startAngle, double angle, const ColorF& color = Palette::White) const;
		const Circle& drawPie(double startAngle, double angle, const ColorF& innerColor,
		                      const ColorF& outerColor) const;
		const Circle& drawArc(double startAngle, double angle, double innerThickness = 1.0,
		                      double outerThickness = 0.0, const ColorF& color = Palette::White) const;
		const Circle& drawArc(double startAngle, double angle, double innerThickness, double outerThickness,
		                      const ColorF& innerColor, const ColorF& outerColor) const;
		const Circle& drawArc(const LineStyle& style, double startAngle, double angle, double innerThickness = 1.0,
		                      double outerThickness = 0.0, const ColorF& color = Palette::White) const;
		const Circle& drawArc(const LineStyle& style, double startAngle, double angle, double innerThickness,
		                      double outerThickness, const ColorF& innerColor, const ColorF& outerColor) const;
		// A soft shadow ring over the renderer's box-shadow texture; nothing for a negative blur radius.
		const Circle& drawShadow(const Vec2& offset, double blurRadius, double spread = 0.0,
		                         const ColorF& color = ColorF{0.0, 0.5}) const;

		// Mouse queries against the cursor in scene coordinates; the button is asked first.
		[[nodiscard]] bool mouseOver() const;
		[[nodiscard]] bool leftClicked() const;
		[[nodiscard]] bool leftPressed() const;
		[[nodiscard]] bool leftReleased() const;
		[[nodiscard]] bool rightClicked() const;
		[[nodiscard]] bool rightPressed() const;
		[[nodiscard]] bool rightReleased() const;

		// Painting into an Image by per-pixel distance tests (clipped to it). overwrite writes all four channels
		// (antialiased: the rim mixes all four towards the colour); paint blends r, g, b and keeps the alpha.
		const Circle& overwrite(Image& image, const Color& color, bool antialiased = Antialiased::Yes) const;
		const Circle& paint(Image& image, const Color& color, bool antialiased = Antialiased::Yes) const;
		const Circle& overwriteFrame(Image& image, double innerThickness, double outerThickness, const Color& color,
		                             bool antialiased = Antialiased::Yes) const;
		const Circle& paintFrame(Image& image, double innerThickness, double outerThickness, const Color& color,
		                         bool antialiased = Antialiased::Yes) const;

		[[nodiscard]] constexpr Circle lerp(const Circle& other, double t) const noexcept
		{
			return {x + (other.x - x) * t, y + (other.y - y) * t, r + (other.r - r) * t};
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

		[[nodiscard]] uint64 hash() const noexcept { return HashFNV1a64(this, sizeof(*this)); }
	};
	static_assert(sizeof(Circle) == 24);
	static_assert(std::is_trivially_copyable_v<Circle>);

	// The number of points on an arc of the given on-screen radius and angle (single precision).
	[[nodiscard]] int32 ArcSegmentCount(double radius, double angle) noexcept;

	void FormatTo(FormatState& state, const Circle& value);
}

#include "Ellipse.hpp"
#include "Line.hpp"
#include "Rect.hpp"
#include "Geometry2D.hpp"
