#pragma once
// RoundRect: an axis-aligned rectangle with one corner radius. Nothing is enforced; the corners are drawn
// with the effective radius min(w/2, h/2, max(r, 0)).
#include <type_traits>
#include "Antialiased.hpp"
#include "Array.hpp"
#include "Common.hpp"
#include "MathConstants.hpp"
#include "PointVector.hpp"
#include "Rect.hpp"
#include "TextCodec.hpp"

namespace zlv
{
	struct FormatState;
	class Polygon;
	class Texture;
	struct TextureRegion;
	struct TexturedRoundRect;

	struct RoundRect
	{
		using position_type = Vec2;
		using size_type = Vec2;
		using value_type = double;

		// rect is a view over (x, y, w, h).
		union
		{
			struct
			{
				value_type x, y, w, h;
			};
			RectF rect;
		};
		value_type r;

		constexpr RoundRect() noexcept : x{0}, y{0}, w{0}, h{0}, r{0} {}
		constexpr RoundRect(double _x, double _y, double _w, double _h, double _r) noexcept
		    : x{_x}, y{_y}, w{_w}, h{_h}, r{_r}
		{
		}
		constexpr RoundRect(Vec2 pos, double _w, double _h, double _r) noexcept
		    : x{pos.x}, y{pos.y}, w{_w}, h{_h}, r{_r}
		{
		}
		constexpr RoundRect(double _x, double _y, Vec2 size, double _r) noexcept
		    : x{_x}, y{_y}, w{size.x}, h{size.y}, r{_r}
		{
		}
		constexpr RoundRect(Vec2 pos, double size, double _r) noexcept : x{pos.x}, y{pos.y}, w{size}, h{size}, r{_r} {}
		constexpr RoundRect(Vec2 pos, Vec2 size, double _r) noexcept : x{pos.x}, y{pos.y}, w{size.x}, h{size.y}, r{_r}
		{
		}
		constexpr RoundRect(const RectF& _rect, double _r) noexcept
		    : x{_rect.x}, y{_rect.y}, w{_rect.w}, h{_rect.h}, r{_r}
		{
		}

		[[nodiscard]] friend constexpr bool operator==(const RoundRect& a, const RoundRect& b) noexcept
		{
			return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h && a.r == b.r;
		}

		template <class... Args>
		requires std::is_constructible_v<RoundRect, const Args&...>
		constexpr RoundRect& set(const Args&... args) noexcept { return *this = RoundRect(args...); }

		constexpr RoundRect& setPos(double _x, double _y) noexcept
		{
			x = _x;
			y = _y;
			return *this;
		}
		constexpr RoundRect& setPos(Vec2 pos) noexcept { return setPos(pos.x, pos.y); }
		constexpr RoundRect& setCenter(double cx, double cy) noexcept
		{
			x = cx - w / 2;
			y = cy - h / 2;
			return *this;
		}
		constexpr RoundRect& setCenter(Vec2 c) noexcept { return setCenter(c.x, c.y); }
		constexpr RoundRect& setSize(double _w, double _h) noexcept
		{
			w = _w;
			h = _h;
			return *this;
		}
		constexpr RoundRect& setSize(Vec2 size) noexcept { return setSize(size.x, size.y); }

		[[nodiscard]] constexpr RoundRect movedBy(double dx, double dy) const noexcept
		{
			return {x + dx, y + dy, w, h, r};
		}
		[[nodiscard]] constexpr RoundRect movedBy(Vec2 v) const noexcept { return movedBy(v.x, v.y); }
		constexpr RoundRect& moveBy(double dx, double dy) noexcept { return *this = movedBy(dx, dy); }
		constexpr RoundRect& moveBy(Vec2 v) noexcept { return *this = movedBy(v); }

		[[nodiscard]] constexpr RoundRect stretched(double s) const noexcept
		{
			return {RectF{x, y, w, h}.stretched(s), r};
		}
		[[nodiscard]] constexpr RoundRect stretched(double sx, double sy) const noexcept
		{
			return {RectF{x, y, w, h}.stretched(sx, sy), r};
		}
		[[nodiscard]] constexpr RoundRect stretched(Vec2 s) const noexcept
		{
			return {RectF{x, y, w, h}.stretched(s), r};
		}
		[[nodiscard]] constexpr RoundRect stretched(double top, double right, double bottom, double left) const noexcept
		{
			return {RectF{x, y, w, h}.stretched(top, right, bottom, left), r};
		}

		[[nodiscard]] constexpr Vec2 topCenter() const noexcept { return RectF{x, y, w, h}.topCenter(); }
		[[nodiscard]] constexpr Vec2 rightCenter() const noexcept { return RectF{x, y, w, h}.rightCenter(); }
		[[nodiscard]] constexpr Vec2 bottomCenter() const noexcept { return RectF{x, y, w, h}.bottomCenter(); }
		[[nodiscard]] constexpr Vec2 leftCenter() const noexcept { return RectF{x, y, w, h}.leftCenter(); }
		[[nodiscard]] constexpr Vec2 center() const noexcept { return RectF{x, y, w, h}.center(); }

		[[nodiscard]] constexpr double area() const noexcept { return w * h - r * r * (4 - Math::Pi); }
		[[nodiscard]] constexpr double perimeter() const noexcept { return 2 * (w + h) - r * (8 - 2 * Math::Pi); }

		// Mouse queries against the cursor in scene coordinates; the button is asked first.
		[[nodiscard]] bool mouseOver() const;
		[[nodiscard]] bool leftClicked() const;
		[[nodiscard]] bool leftPressed() const;
		[[nodiscard]] bool leftReleased() const;
		[[nodiscard]] bool rightClicked() const;
		[[nodiscard]] bool rightPressed() const;
		[[nodiscard]] bool rightReleased() const;

		[[nodiscard]] constexpr RoundRect lerp(const RoundRect& other, double t) const noexcept
		{
			return {x + (other.x - x) * t, y + (other.y - y) * t, w + (other.w - w) * t, h + (other.h - h) * t,
			        r + (other.r - r) * t};
		}

		// The clockwise ring of the shape at the given quality (24 is one point per on-screen pixel scale),
		// empty when the effective radius is not positive.
		[[nodiscard]] Array<Vec2> outlinePoints(uint32 quality = 24) const;
		// The fan-triangulated ring of outlinePoints; empty when the effective radius is not positive.
		[[nodiscard]] Polygon asPolygon(uint32 quality = 24) const;
		// Painting into an Image through the polygon of asPolygon() (overwrite, paint) or a closed line string
		// along the middle of the frame band (the frames, whose corner quality follows the 2D renderer's
		// current scaling).
		const RoundRect& overwrite(Image& image, const Color& color, bool antialiased = Antialiased::Yes) const;
		const RoundRect& paint(Image& image, const Color& color) const;
		const RoundRect& overwriteFrame(Image& image, int32 innerThickness, int32 outerThickness, const Color& color,
		                                bool antialiased = Antialiased::Yes) const;
		const RoundRect& paintFrame(Image& image, int32 innerThickness, int32 outerThickness,
		                            const Color& color) const;
		[[nodiscard]] TexturedRoundRect operator()(const Texture& texture) const;
		[[nodiscard]] TexturedRoundRect operator()(const TextureRegion& region) const;

		// Drawing through the engine's 2D renderer; every draw returns the shape itself. A frame with no area
		// or no thickness draws nothing; a frame whose hole vanishes draws the filled outer shape.
		const RoundRect& draw(const ColorF& color = Palette::White) const;
		const RoundRect& drawFrame(double thickness = 1.0, const ColorF& color = Palette::White) const;
		const RoundRect& drawFrame(double innerThickness, double outerThickness,
		                           const ColorF& color = Palette::White) const;
		// A soft shadow mesh (plateau, full-strength ring, fading ring) over the renderer's box-shadow texture;
		// nothing for a negative blur radius.
		const RoundRect& drawShadow(const Vec2& offset, double blurRadius, double spread = 0.0,
		                            const ColorF& color = ColorF{0.0, 0.5}) const;

		// Shape-pair queries: ShapeQuery (Geometry2D.hpp) through the forwarders found by argument lookup.
		template <class Shape>
		[[nodiscard]] bool intersects(const Shape& other) const
		{
			return ShapeQueryIntersect(*this, other);
		}
		template <class Shape>
		[[nodiscard]] auto intersectsAt(const Shape& other) const
		{
			return ShapeQueryIntersectAt(*this, other);
		}

		[[nodiscard]] uint64 hash() const noexcept { return HashFNV1a64(this, sizeof(*this)); }
	};
	static_assert(sizeof(RoundRect) == 40);
	static_assert(std::is_trivially_copyable_v<RoundRect>);

	// The closed clockwise ring of rect whose corner circles keep their centres and grow by distance, starting
	// at the top end of the top-right corner; scaling is the on-screen scale that sets the corner point count.
	[[nodiscard]] Array<Vec2> RoundRectOutline(const RoundRect& rect, double distance, double scaling);

	void FormatTo(FormatState& state, const RoundRect& value);
}
#include "Geometry2D.hpp"
