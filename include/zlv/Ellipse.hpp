/*
 * Holds an ellipse as four doubles and offers editing, measuring, drawing, mouse and shape-pair
 * operations on it. Setters and moveBy change the object and return it for chaining, while
 * movedBy, stretched, scaled and lerp return a changed copy. Small arithmetic is inline; work that
 * needs other shapes, images or the renderer is only declared here. The other shape headers are
 * included after the struct, so inside it those types are known by name alone.
 */
#pragma once
// Ellipse: axis-aligned, centre (x, y), half-axis a along x and b along y (not required to be positive).
#include <algorithm>
#include <cmath>
#include <type_traits>
#include "Antialiased.hpp"
#include "Common.hpp"
#include "MathConstants.hpp"
#include "Palette.hpp"
#include "PointVector.hpp"
#include "TextCodec.hpp"

namespace zlv
{
	// Declarations are enough for references and for return types of functions that are not
	// defined here; an inline body using these types by value would need the full headers.
	struct FormatState;
	class Image;
	struct Color;
	struct Line;
	struct RectF;
	struct Circle;
	class Polygon;

	struct Ellipse
	{
		using position_type = Vec2;
		using size_type = double;
		using value_type = double;

		// center is a view over (x, y).
		union
		{
			// The constructors initialise x and y, making this the active union member. Constant
			// evaluation may not read center then, which is why the constexpr members below use x
			// and y.
			struct
			{
				value_type x, y;
			};
			Vec2 center;
		};
		// Half lengths: a = 5 spans 10 along x. Signs are kept as given.
		value_type a;
		value_type b;

		constexpr Ellipse() noexcept : x{0}, y{0}, a{0}, b{0} {}
		constexpr explicit Ellipse(double r) noexcept : x{0}, y{0}, a{r}, b{r} {}
		// Two plain numbers are half-axes about the origin, not a centre.
		constexpr Ellipse(double _a, double _b) noexcept : x{0}, y{0}, a{_a}, b{_b} {}
		constexpr Ellipse(double _x, double _y, double r) noexcept : x{_x}, y{_y}, a{r}, b{r} {}
		constexpr Ellipse(double _x, double _y, double _a, double _b) noexcept : x{_x}, y{_y}, a{_a}, b{_b} {}
		// A lone vector is the centre and leaves both axes 0; only as a last argument after a
		// centre does a vector mean the axes.
		constexpr explicit Ellipse(Vec2 _center) noexcept : x{_center.x}, y{_center.y}, a{0}, b{0} {}
		constexpr Ellipse(Vec2 _center, double r) noexcept : x{_center.x}, y{_center.y}, a{r}, b{r} {}
		constexpr Ellipse(Vec2 _center, double _a, double _b) noexcept : x{_center.x}, y{_center.y}, a{_a}, b{_b} {}
		constexpr Ellipse(double _x, double _y, Vec2 _axes) noexcept : x{_x}, y{_y}, a{_axes.x}, b{_axes.y} {}
		constexpr Ellipse(Vec2 _center, Vec2 _axes) noexcept : x{_center.x}, y{_center.y}, a{_axes.x}, b{_axes.y} {}
		// Not explicit, so a Circle can be passed where an Ellipse is expected; a RectF must be
		// converted by name.
		Ellipse(const Circle& circle) noexcept;
		explicit Ellipse(const RectF& rect) noexcept;

		// Exact comparison with no tolerance; a NaN in any field makes the two unequal, and axes
		// of opposite sign differ too.
		[[nodiscard]] friend constexpr bool operator==(const Ellipse& l, const Ellipse& r) noexcept
		{
			return l.x == r.x && l.y == r.y && l.a == r.a && l.b == r.b;
		}

		// Accepts whatever a constructor accepts and replaces all four values, so set(3, 4) also
		// moves the centre back to the origin. Use setAxes to keep the centre.
		template <class... Args>
		requires std::is_constructible_v<Ellipse, const Args&...> Ellipse& set(const Args&... args) noexcept
		{
			return *this = Ellipse(args...);
		}

		constexpr Ellipse& setCenter(double _x, double _y) noexcept
		{
			x = _x;
			y = _y;
			return *this;
		}
		constexpr Ellipse& setCenter(Vec2 c) noexcept { return setCenter(c.x, c.y); }
		constexpr Ellipse& setPos(double _x, double _y) noexcept { return setCenter(_x, _y); }
		constexpr Ellipse& setPos(Vec2 c) noexcept { return setCenter(c.x, c.y); }
		constexpr Ellipse& setAxes(double r) noexcept { return setAxes(r, r); }
		constexpr Ellipse& setAxes(double _a, double _b) noexcept
		{
			a = _a;
			b = _b;
			return *this;
		}
		constexpr Ellipse& setAxes(Vec2 _axes) noexcept { return setAxes(_axes.x, _axes.y); }

		[[nodiscard]] constexpr Ellipse movedBy(double dx, double dy) const noexcept { return {x + dx, y + dy, a, b}; }
		[[nodiscard]] constexpr Ellipse movedBy(Vec2 v) const noexcept { return movedBy(v.x, v.y); }
		constexpr Ellipse& moveBy(double dx, double dy) noexcept { return *this = movedBy(dx, dy); }
		constexpr Ellipse& moveBy(Vec2 v) noexcept { return *this = movedBy(v); }

		[[nodiscard]] constexpr Ellipse stretched(double size) const noexcept { return stretched(size, size); }
		// Adds to the half-axes, so the full width grows by twice dx: a = 10 with dx = 2 gives a
		// width of 24. A large negative amount can push an axis below 0.
		[[nodiscard]] constexpr Ellipse stretched(double dx, double dy) const noexcept
		{
			return {x, y, a + dx, b + dy};
		}
		[[nodiscard]] constexpr Ellipse scaled(double s) const noexcept { return scaled(s, s); }
		// Scales about the centre, which stays put.
		[[nodiscard]] constexpr Ellipse scaled(double sx, double sy) const noexcept { return {x, y, a * sx, b * sy}; }

		// Smaller y is up. With a negative b, top and bottom trade places, as left and right do
		// with a negative a.
		[[nodiscard]] constexpr Vec2 top() const noexcept { return {x, y - b}; }
		[[nodiscard]] constexpr Vec2 right() const noexcept { return {x + a, y}; }
		[[nodiscard]] constexpr Vec2 bottom() const noexcept { return {x, y + b}; }
		[[nodiscard]] constexpr Vec2 left() const noexcept { return {x - a, y}; }
		[[nodiscard]] Line horizontalDiameter() const noexcept;
		[[nodiscard]] Line verticalDiameter() const noexcept;

		// Comes out negative when just one axis is negative.
		[[nodiscard]] constexpr double area() const noexcept { return a * b * Math::Pi; }
		[[nodiscard]] Circle boundingCircle() const noexcept;
		[[nodiscard]] RectF boundingRect() const noexcept;

		// A fan-triangulated polygon of quality points (at least 3) from the rightmost point; empty when a or b
		// is 0.
		[[nodiscard]] Polygon asPolygon(uint32 quality = 24) const;

		// Drawing through the engine's 2D renderer; every draw returns the ellipse itself.
		const Ellipse& draw(const ColorF& color = Palette::White) const;
		const Ellipse& draw(const ColorF& innerColor, const ColorF& outerColor) const;
		const Ellipse& drawFrame(double innerThickness, double outerThickness,
		                         const ColorF& color = Palette::White) const;

		// Mouse queries against the cursor in scene coordinates; the button is asked first.
		[[nodiscard]] bool mouseOver() const;
		[[nodiscard]] bool leftClicked() const;
		[[nodiscard]] bool leftPressed() const;
		[[nodiscard]] bool leftReleased() const;
		[[nodiscard]] bool rightClicked() const;
		[[nodiscard]] bool rightPressed() const;
		[[nodiscard]] bool rightReleased() const;

		// Painting into an Image by the ellipse test (no antialiasing; clipped to the image).
		const Ellipse& overwrite(Image& image, const Color& color) const;
		const Ellipse& paint(Image& image, const Color& color) const;

		// t is not clamped: with x going from 10 to 20, t = 0.25 gives 12.5 and t = 1.5
		// extrapolates to 25. Centre and axes are blended separately.
		[[nodiscard]] constexpr Ellipse lerp(const Ellipse& other, double t) const noexcept
		{
			return {(other.x - x) * t + x, (other.y - y) * t + y, (other.a - a) * t + a, (other.b - b) * t + b};
		}

		// Shape-pair queries: ShapeQuery (Geometry2D.hpp) through the forwarders found by argument lookup.
		template <class Shape>
		[[nodiscard]] bool intersects(const Shape& other) const
		{
			// The call depends on the template argument, so it is resolved when a caller
			// instantiates it; this lets the forwarders be declared after the struct.
			return ShapeQueryIntersect(*this, other);
		}
		// This ellipse is passed first, as the container; swapping the arguments asks a different
		// question.
		template <class Shape>
		[[nodiscard]] bool contains(const Shape& other) const
		{
			return ShapeQueryContains(*this, other);
		}
		// The return type is deduced because it follows from the query chosen for the two shapes.
		template <class Shape>
		[[nodiscard]] auto intersectsAt(const Shape& other) const
		{
			return ShapeQueryIntersectAt(*this, other);
		}

		// Hashes the raw bytes of the object, so a new field or padding would change the result.
		[[nodiscard]] uint64 hash() const noexcept { return HashFNV1a64(this, sizeof(*this)); }
	};
	// Four doubles and no padding: this also catches a Vec2 larger than the x and y it overlays.
	static_assert(sizeof(Ellipse) == 32);
	// Keeps copying a plain byte copy; a member with its own copy logic would stop the build here.
	static_assert(std::is_trivially_copyable_v<Ellipse>);

	void FormatTo(FormatState& state, const Ellipse& value);
}

#include "Circle.hpp"
#include "Line.hpp"
#include "Rect.hpp"
#include "Geometry2D.hpp"
