#pragma once
// Rect (integer) and RectF (double): axis-aligned rectangles with public fields.
// (x, y) is the top-left corner. Corners are numbered 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left;
// sides 0 top (0 -> 1), 1 right (1 -> 2), 2 bottom (2 -> 3), 3 left (3 -> 0).
// Nothing is enforced: negative, zero and NaN sizes flow through every member.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <type_traits>
#include "Common.hpp"
#include "Palette.hpp"
#include "PointVector.hpp"
#include "TextCodec.hpp"

namespace zlv
{
	struct FormatState;
	class Image;
	struct Color;
	struct Line;
	struct Triangle;
	struct Quad;
	struct RoundRect;
	class LineString;
	class Polygon;
	class Texture;
	struct TextureRegion;
	struct TexturedQuad;
	enum class CloseRing : bool;
	struct RectF;

	// Integer rectangle. Sums such as x + w are formed in int32 (wrapping instead of overflowing) and
	// converted to double afterwards.
	struct Rect
	{
		using value_type = int32;
		using position_type = Point;
		using size_type = Point;

		// pos and size are views over (x, y) and (w, h).
		union
		{
			struct
			{
				value_type x, y;
			};
			Point pos;
		};
		union
		{
			struct
			{
				value_type w, h;
			};
			Point size;
		};

		constexpr Rect() noexcept : x{0}, y{0}, w{0}, h{0} {}
		constexpr explicit Rect(value_type _size) noexcept : x{0}, y{0}, w{_size}, h{_size} {}
		constexpr Rect(value_type _w, value_type _h) noexcept : x{0}, y{0}, w{_w}, h{_h} {}
		constexpr explicit Rect(Point _size) noexcept : x{0}, y{0}, w{_size.x}, h{_size.y} {}
		constexpr Rect(value_type _x, value_type _y, value_type _size) noexcept : x{_x}, y{_y}, w{_size}, h{_size} {}
		constexpr Rect(value_type _x, value_type _y, value_type _w, value_type _h) noexcept : x{_x}, y{_y}, w{_w}, h{_h}
		{
		}
		constexpr Rect(value_type _x, value_type _y, Point _size) noexcept : x{_x}, y{_y}, w{_size.x}, h{_size.y} {}
		constexpr Rect(Point _pos, value_type _size) noexcept : x{_pos.x}, y{_pos.y}, w{_size}, h{_size} {}
		constexpr Rect(Point _pos, value_type _w, value_type _h) noexcept : x{_pos.x}, y{_pos.y}, w{_w}, h{_h} {}
		constexpr Rect(Point _pos, Point _size) noexcept : x{_pos.x}, y{_pos.y}, w{_size.x}, h{_size.y} {}

		[[nodiscard]] static constexpr Rect Empty() noexcept { return Rect{}; }

		// The rectangle spanned by two opposite corners, in either order.
		[[nodiscard]] static constexpr Rect FromPoints(Point a, Point b) noexcept
		{
			const int32 minX = std::min(a.x, b.x), minY = std::min(a.y, b.y);
			return {minX, minY, detail::WrapSub(std::max(a.x, b.x), minX), detail::WrapSub(std::max(a.y, b.y), minY)};
		}

		[[nodiscard]] friend constexpr bool operator==(const Rect& a, const Rect& b) noexcept
		{
			return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
		}

		template <class... Args>
		requires std::is_constructible_v<Rect, const Args&...>
		constexpr Rect& set(const Args&... args) noexcept { return *this = Rect(args...); }

		constexpr Rect& setPos(value_type _x, value_type _y) noexcept
		{
			x = _x;
			y = _y;
			return *this;
		}
		constexpr Rect& setPos(Point _pos) noexcept { return setPos(_pos.x, _pos.y); }
		constexpr Rect& setCenter(value_type cx, value_type cy) noexcept
		{
			x = detail::WrapSub(cx, w / 2);
			y = detail::WrapSub(cy, h / 2);
			return *this;
		}
		constexpr Rect& setCenter(Point c) noexcept { return setCenter(c.x, c.y); }
		constexpr Rect& setSize(value_type _w, value_type _h) noexcept
		{
			w = _w;
			h = _h;
			return *this;
		}
		constexpr Rect& setSize(Point _size) noexcept { return setSize(_size.x, _size.y); }

		[[nodiscard]] constexpr Rect movedBy(value_type dx, value_type dy) const noexcept
		{
			return {detail::WrapAdd(x, dx), detail::WrapAdd(y, dy), w, h};
		}
		[[nodiscard]] constexpr Rect movedBy(Point v) const noexcept { return movedBy(v.x, v.y); }
		constexpr Rect& moveBy(value_type dx, value_type dy) noexcept { return *this = movedBy(dx, dy); }
		constexpr Rect& moveBy(Point v) noexcept { return *this = movedBy(v); }

		[[nodiscard]] constexpr Rect stretched(value_type s) const noexcept { return stretched(s, s); }
		[[nodiscard]] constexpr Rect stretched(value_type sx, value_type sy) const noexcept
		{
			using namespace detail;
			return {WrapSub(x, sx), WrapSub(y, sy), WrapAdd(w, WrapMul(2, sx)), WrapAdd(h, WrapMul(2, sy))};
		}
		[[nodiscard]] constexpr Rect stretched(Point s) const noexcept { return stretched(s.x, s.y); }
		[[nodiscard]] constexpr Rect stretched(value_type top, value_type right, value_type bottom,
		                                       value_type left) const noexcept
		{
			using namespace detail;
			return {WrapSub(x, left), WrapSub(y, top), WrapAdd(w, WrapAdd(left, right)),
			        WrapAdd(h, WrapAdd(top, bottom))};
		}

		[[nodiscard]] constexpr RectF scaled(double s) const noexcept;
		[[nodiscard]] constexpr RectF scaled(double sx, double sy) const noexcept;
		[[nodiscard]] constexpr RectF scaled(Vec2 s) const noexcept;
		[[nodiscard]] constexpr RectF scaledAt(Vec2 p, double s) const noexcept;
		[[nodiscard]] constexpr RectF scaledAt(Vec2 p, double sx, double sy) const noexcept;
		[[nodiscard]] constexpr RectF scaledAt(Vec2 p, Vec2 s) const noexcept;

		[[nodiscard]] constexpr bool isEmpty() const noexcept { return w == 0 || h == 0; }
		// Contextual only (if, !, &&): an implicit bool would let rectangles slip into arithmetic.
		[[nodiscard]] constexpr explicit operator bool() const noexcept { return w != 0 && h != 0; }

		[[nodiscard]] constexpr value_type leftX() const noexcept { return x; }
		[[nodiscard]] constexpr value_type rightX() const noexcept { return detail::WrapAdd(x, w); }
		[[nodiscard]] constexpr value_type topY() const noexcept { return y; }
		[[nodiscard]] constexpr value_type bottomY() const noexcept { return detail::WrapAdd(y, h); }
		[[nodiscard]] constexpr double centerX() const noexcept { return x + w * 0.5; }
		[[nodiscard]] constexpr double centerY() const noexcept { return y + h * 0.5; }

		[[nodiscard]] constexpr Point tl() const noexcept { return {x, y}; }
		[[nodiscard]] constexpr Point tr() const noexcept { return {rightX(), y}; }
		[[nodiscard]] constexpr Point br() const noexcept { return {rightX(), bottomY()}; }
		[[nodiscard]] constexpr Point bl() const noexcept { return {x, bottomY()}; }

		[[nodiscard]] constexpr Vec2 topCenter() const noexcept { return {centerX(), static_cast<double>(y)}; }
		[[nodiscard]] constexpr Vec2 rightCenter() const noexcept { return {static_cast<double>(rightX()), centerY()}; }
		[[nodiscard]] constexpr Vec2 bottomCenter() const noexcept
		{
			return {centerX(), static_cast<double>(bottomY())};
		}
		[[nodiscard]] constexpr Vec2 leftCenter() const noexcept { return {static_cast<double>(x), centerY()}; }
		[[nodiscard]] constexpr Vec2 center() const noexcept { return {centerX(), centerY()}; }

		[[nodiscard]] Line top() const noexcept;
		[[nodiscard]] Line right() const noexcept;
		[[nodiscard]] Line bottom() const noexcept;
		[[nodiscard]] Line left() const noexcept;

		[[nodiscard]] Point point(size_t index) const
		{
			switch (index)
			{
				case 0:
					return tl();
				case 1:
					return tr();
				case 2:
					return br();
				case 3:
					return bl();
				default:
					throw std::out_of_range("Rect::point() index out of range");
			}
		}
		[[nodiscard]] Line side(size_t index) const;
		[[nodiscard]] Triangle triangle(size_t index) const;

		[[nodiscard]] constexpr value_type area() const noexcept { return detail::WrapMul(w, h); }
		[[nodiscard]] constexpr value_type perimeter() const noexcept
		{
			return detail::WrapMul(2, detail::WrapAdd(w, h));
		}

		[[nodiscard]] Quad shearedX(double s) const noexcept;
		[[nodiscard]] Quad shearedY(double s) const noexcept;
		[[nodiscard]] RoundRect rounded(double r) const noexcept;
		[[nodiscard]] Quad asQuad() const noexcept;

		[[nodiscard]] constexpr RectF lerp(const Rect& other, double t) const noexcept;
		[[nodiscard]] constexpr RectF lerp(const RectF& other, double t) const noexcept;

		// The shared area; touching rectangles give a zero width or height, disjoint ones all zeros.
		[[nodiscard]] constexpr Rect getOverlap(const Rect& other) const noexcept
		{
			const int32 ox = std::max(x, other.x);
			const int32 oy = std::max(y, other.y);
			const int32 ow = detail::WrapSub(std::min(rightX(), other.rightX()), ox);
			const int32 oh = detail::WrapSub(std::min(bottomY(), other.bottomY()), oy);
			if (ow < 0 || oh < 0)
			{
				return Rect{};
			}
			return {ox, oy, ow, oh};
		}

		[[nodiscard]] LineString outline(CloseRing closeRing) const;
		[[nodiscard]] LineString outline() const;
		[[nodiscard]] LineString outline(double distanceFromOrigin, double length) const;

		// Mouse queries against the cursor in scene coordinates; the button is asked first.
		[[nodiscard]] bool mouseOver() const;
		[[nodiscard]] bool leftClicked() const;
		[[nodiscard]] bool leftPressed() const;
		[[nodiscard]] bool leftReleased() const;
		[[nodiscard]] bool rightClicked() const;
		[[nodiscard]] bool rightPressed() const;
		[[nodiscard]] bool rightReleased() const;

		// Painting into an Image (clipped to it): overwrite replaces all four channels, paint blends r, g, b by
		// the colour's alpha and keeps the stored alpha. Frames are four bands from inner pixels inside the edge
		// to outer pixels outside it.
		const Rect& overwrite(Image& image, const Color& color) const;
		const Rect& paint(Image& image, const Color& color) const;
		const Rect& overwriteFrame(Image& image, int32 innerThickness, int32 outerThickness, const Color& color) const;
		const Rect& paintFrame(Image& image, int32 innerThickness, int32 outerThickness, const Color& color) const;

		[[nodiscard]] Quad rotated(double angle) const noexcept;
		[[nodiscard]] Quad rotatedAt(double px, double py, double angle) const noexcept;
		[[nodiscard]] Quad rotatedAt(Vec2 pos, double angle) const noexcept;

		// The filled rectangle as a polygon of two triangles; empty when w or h is not positive.
		[[nodiscard]] Polygon asPolygon() const;
		// The rectangle with four independent corner radii, scaled down together until neighbours fit.
		[[nodiscard]] Polygon rounded(double tl, double tr, double br, double bl) const;
		// The rectangle as a textured quad (corners 0 to 3, centred on the rectangle's centre): the whole
		// texture, or the region's texture and uv rectangle.
		[[nodiscard]] TexturedQuad operator()(const Texture& texture) const;
		[[nodiscard]] TexturedQuad operator()(const TextureRegion& region) const;

		// Drawing through the engine's 2D renderer; every draw returns the rectangle itself. The single-colour
		// frames draw nothing for a rectangle without area or a frame without thickness, and fill the outer
		// rectangle when the hole would vanish; the two-colour frames pass everything on.
		const Rect& draw(const ColorF& color = Palette::White) const;
		const Rect& drawFrame(double thickness = 1.0, const ColorF& color = Palette::White) const;
		const Rect& drawFrame(double thickness, const ColorF& innerColor, const ColorF& outerColor) const;
		const Rect& drawFrame(double innerThickness, double outerThickness, const ColorF& color = Palette::White) const;
		const Rect& drawFrame(double innerThickness, double outerThickness, const ColorF& innerColor,
		                      const ColorF& outerColor) const;
		// A soft shadow: a nine-patch of the renderer's box-shadow texture; nothing for a negative blur radius.
		const Rect& drawShadow(const Vec2& offset, double blurRadius, double spread = 0.0,
		                       const ColorF& color = ColorF{0.0, 0.5}) const;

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
	static_assert(sizeof(Rect) == 16);
	static_assert(std::is_trivially_copyable_v<Rect>);

	// Double-precision rectangle; every sum is formed in double.
	struct RectF
	{
		using value_type = double;
		using position_type = Vec2;
		using size_type = Vec2;

		union
		{
			struct
			{
				value_type x, y;
			};
			Vec2 pos;
		};
		union
		{
			struct
			{
				value_type w, h;
			};
			Vec2 size;
		};

		constexpr RectF() noexcept : x{0}, y{0}, w{0}, h{0} {}
		constexpr explicit RectF(value_type _size) noexcept : x{0}, y{0}, w{_size}, h{_size} {}
		constexpr RectF(value_type _w, value_type _h) noexcept : x{0}, y{0}, w{_w}, h{_h} {}
		constexpr explicit RectF(Vec2 _size) noexcept : x{0}, y{0}, w{_size.x}, h{_size.y} {}
		constexpr RectF(value_type _x, value_type _y, value_type _size) noexcept : x{_x}, y{_y}, w{_size}, h{_size} {}
		constexpr RectF(value_type _x, value_type _y, value_type _w, value_type _h) noexcept
		    : x{_x}, y{_y}, w{_w}, h{_h}
		{
		}
		constexpr RectF(value_type _x, value_type _y, Vec2 _size) noexcept : x{_x}, y{_y}, w{_size.x}, h{_size.y} {}
		constexpr RectF(Vec2 _pos, value_type _size) noexcept : x{_pos.x}, y{_pos.y}, w{_size}, h{_size} {}
		constexpr RectF(Vec2 _pos, value_type _w, value_type _h) noexcept : x{_pos.x}, y{_pos.y}, w{_w}, h{_h} {}
		constexpr RectF(Vec2 _pos, Vec2 _size) noexcept : x{_pos.x}, y{_pos.y}, w{_size.x}, h{_size.y} {}
		constexpr RectF(const Rect& r) noexcept
		    : x{static_cast<double>(r.x)}, y{static_cast<double>(r.y)}, w{static_cast<double>(r.w)},
		      h{static_cast<double>(r.h)}
		{
		}

		[[nodiscard]] static constexpr RectF Empty() noexcept { return RectF{}; }

		[[nodiscard]] static constexpr RectF FromPoints(Vec2 a, Vec2 b) noexcept
		{
			const double minX = std::min(a.x, b.x), minY = std::min(a.y, b.y);
			return {minX, minY, std::max(a.x, b.x) - minX, std::max(a.y, b.y) - minY};
		}

		[[nodiscard]] friend constexpr bool operator==(const RectF& a, const RectF& b) noexcept
		{
			return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
		}

		template <class... Args>
		requires std::is_constructible_v<RectF, const Args&...>
		constexpr RectF& set(const Args&... args) noexcept { return *this = RectF(args...); }

		constexpr RectF& setPos(value_type _x, value_type _y) noexcept
		{
			x = _x;
			y = _y;
			return *this;
		}
		constexpr RectF& setPos(Vec2 _pos) noexcept { return setPos(_pos.x, _pos.y); }
		constexpr RectF& setCenter(value_type cx, value_type cy) noexcept
		{
			x = cx - w / 2;
			y = cy - h / 2;
			return *this;
		}
		constexpr RectF& setCenter(Vec2 c) noexcept { return setCenter(c.x, c.y); }
		constexpr RectF& setSize(value_type _w, value_type _h) noexcept
		{
			w = _w;
			h = _h;
			return *this;
		}
		constexpr RectF& setSize(Vec2 _size) noexcept { return setSize(_size.x, _size.y); }

		[[nodiscard]] constexpr RectF movedBy(value_type dx, value_type dy) const noexcept
		{
			return {x + dx, y + dy, w, h};
		}
		[[nodiscard]] constexpr RectF movedBy(Vec2 v) const noexcept { return movedBy(v.x, v.y); }
		constexpr RectF& moveBy(value_type dx, value_type dy) noexcept { return *this = movedBy(dx, dy); }
		constexpr RectF& moveBy(Vec2 v) noexcept { return *this = movedBy(v); }

		[[nodiscard]] constexpr RectF stretched(value_type s) const noexcept { return stretched(s, s); }
		[[nodiscard]] constexpr RectF stretched(value_type sx, value_type sy) const noexcept
		{
			return {x - sx, y - sy, w + 2 * sx, h + 2 * sy};
		}
		[[nodiscard]] constexpr RectF stretched(Vec2 s) const noexcept { return stretched(s.x, s.y); }
		[[nodiscard]] constexpr RectF stretched(value_type top, value_type right, value_type bottom,
		                                        value_type left) const noexcept
		{
			return {x - left, y - top, w + left + right, h + top + bottom};
		}

		[[nodiscard]] constexpr RectF scaled(double s) const noexcept { return scaled(s, s); }
		[[nodiscard]] constexpr RectF scaled(double sx, double sy) const noexcept
		{
			return {x + w / 2 - w * sx / 2, y + h / 2 - h * sy / 2, w * sx, h * sy};
		}
		[[nodiscard]] constexpr RectF scaled(Vec2 s) const noexcept { return scaled(s.x, s.y); }
		[[nodiscard]] constexpr RectF scaledAt(Vec2 p, double s) const noexcept { return scaledAt(p, s, s); }
		[[nodiscard]] constexpr RectF scaledAt(Vec2 p, double sx, double sy) const noexcept
		{
			return {(x - p.x) * sx + p.x, (y - p.y) * sy + p.y, w * sx, h * sy};
		}
		[[nodiscard]] constexpr RectF scaledAt(Vec2 p, Vec2 s) const noexcept { return scaledAt(p, s.x, s.y); }

		// A NaN size compares unequal to 0, so it counts as non-empty.
		[[nodiscard]] constexpr bool isEmpty() const noexcept { return w == 0 || h == 0; }
		[[nodiscard]] constexpr explicit operator bool() const noexcept { return w != 0 && h != 0; }

		[[nodiscard]] constexpr value_type leftX() const noexcept { return x; }
		[[nodiscard]] constexpr value_type rightX() const noexcept { return x + w; }
		[[nodiscard]] constexpr value_type topY() const noexcept { return y; }
		[[nodiscard]] constexpr value_type bottomY() const noexcept { return y + h; }
		[[nodiscard]] constexpr double centerX() const noexcept { return x + w * 0.5; }
		[[nodiscard]] constexpr double centerY() const noexcept { return y + h * 0.5; }

		[[nodiscard]] constexpr Vec2 tl() const noexcept { return {x, y}; }
		[[nodiscard]] constexpr Vec2 tr() const noexcept { return {x + w, y}; }
		[[nodiscard]] constexpr Vec2 br() const noexcept { return {x + w, y + h}; }
		[[nodiscard]] constexpr Vec2 bl() const noexcept { return {x, y + h}; }

		[[nodiscard]] constexpr Vec2 topCenter() const noexcept { return {centerX(), y}; }
		[[nodiscard]] constexpr Vec2 rightCenter() const noexcept { return {x + w, centerY()}; }
		[[nodiscard]] constexpr Vec2 bottomCenter() const noexcept { return {centerX(), y + h}; }
		[[nodiscard]] constexpr Vec2 leftCenter() const noexcept { return {x, centerY()}; }
		[[nodiscard]] constexpr Vec2 center() const noexcept { return {centerX(), centerY()}; }

		[[nodiscard]] Line top() const noexcept;
		[[nodiscard]] Line right() const noexcept;
		[[nodiscard]] Line bottom() const noexcept;
		[[nodiscard]] Line left() const noexcept;

		[[nodiscard]] Vec2 point(size_t index) const
		{
			switch (index)
			{
				case 0:
					return tl();
				case 1:
					return tr();
				case 2:
					return br();
				case 3:
					return bl();
				default:
					throw std::out_of_range("RectF::point() index out of range");
			}
		}
		[[nodiscard]] Line side(size_t index) const;
		[[nodiscard]] Triangle triangle(size_t index) const;

		[[nodiscard]] constexpr value_type area() const noexcept { return w * h; }
		[[nodiscard]] constexpr value_type perimeter() const noexcept { return 2 * (w + h); }

		[[nodiscard]] Quad shearedX(double s) const noexcept;
		[[nodiscard]] Quad shearedY(double s) const noexcept;
		[[nodiscard]] RoundRect rounded(double r) const noexcept;
		[[nodiscard]] Quad asQuad() const noexcept;

		// Each field truncated towards zero (saturating; NaN gives 0).
		[[nodiscard]] constexpr Rect asRect() const noexcept
		{
			using detail::TruncToInt32;
			return {TruncToInt32(x), TruncToInt32(y), TruncToInt32(w), TruncToInt32(h)};
		}

		[[nodiscard]] constexpr RectF lerp(const RectF& other, double t) const noexcept
		{
			return {x + (other.x - x) * t, y + (other.y - y) * t, w + (other.w - w) * t, h + (other.h - h) * t};
		}

		[[nodiscard]] constexpr RectF getOverlap(const RectF& other) const noexcept
		{
			const double ox = std::max(x, other.x);
			const double oy = std::max(y, other.y);
			const double ow = std::min(x + w, other.x + other.w) - ox;
			const double oh = std::min(y + h, other.y + other.h) - oy;
			if (ow < 0 || oh < 0)
			{
				return RectF{};
			}
			return {ox, oy, ow, oh};
		}

		[[nodiscard]] LineString outline(CloseRing closeRing) const;
		[[nodiscard]] LineString outline() const;
		[[nodiscard]] LineString outline(double distanceFromOrigin, double length) const;

		// Mouse queries against the cursor in scene coordinates; the button is asked first.
		[[nodiscard]] bool mouseOver() const;
		[[nodiscard]] bool leftClicked() const;
		[[nodiscard]] bool leftPressed() const;
		[[nodiscard]] bool leftReleased() const;
		[[nodiscard]] bool rightClicked() const;
		[[nodiscard]] bool rightPressed() const;
		[[nodiscard]] bool rightReleased() const;

		// Painting into an Image (clipped to it): overwrite replaces all four channels, paint blends r, g, b by
		// the colour's alpha and keeps the stored alpha. Frames are four bands from inner pixels inside the edge
		// to outer pixels outside it.
		const RectF& overwrite(Image& image, const Color& color) const;
		const RectF& paint(Image& image, const Color& color) const;
		const RectF& overwriteFrame(Image& image, int32 innerThickness, int32 outerThickness, const Color& color) const;
		const RectF& paintFrame(Image& image, int32 innerThickness, int32 outerThickness, const Color& color) const;

		[[nodiscard]] Quad rotated(double angle) const noexcept;
		[[nodiscard]] Quad rotatedAt(double px, double py, double angle) const noexcept;
		[[nodiscard]] Quad rotatedAt(Vec2 pos, double angle) const noexcept;

		// The filled rectangle as a polygon of two triangles; empty when w or h is not positive.
		[[nodiscard]] Polygon asPolygon() const;
		// The rectangle with four independent corner radii, scaled down together until neighbours fit.
		[[nodiscard]] Polygon rounded(double tl, double tr, double br, double bl) const;
		// The rectangle as a textured quad (corners 0 to 3, centred on the rectangle's centre): the whole
		// texture, or the region's texture and uv rectangle.
		[[nodiscard]] TexturedQuad operator()(const Texture& texture) const;
		[[nodiscard]] TexturedQuad operator()(const TextureRegion& region) const;

		// Drawing through the engine's 2D renderer; every draw returns the rectangle itself. The single-colour
		// frames draw nothing for a rectangle without area or a frame without thickness, and fill the outer
		// rectangle when the hole would vanish; the two-colour frames pass everything on.
		const RectF& draw(const ColorF& color = Palette::White) const;
		// A vertical two-colour fill: topColor along the top edge, bottomColor along the bottom edge.
		const RectF& draw(const ColorF& topColor, const ColorF& bottomColor) const;
		const RectF& drawFrame(double thickness = 1.0, const ColorF& color = Palette::White) const;
		const RectF& drawFrame(double thickness, const ColorF& innerColor, const ColorF& outerColor) const;
		const RectF& drawFrame(double innerThickness, double outerThickness, const ColorF& color = Palette::White) const;
		const RectF& drawFrame(double innerThickness, double outerThickness, const ColorF& innerColor,
		                      const ColorF& outerColor) const;
		// A soft shadow: a nine-patch of the renderer's box-shadow texture; nothing for a negative blur radius.
		const RectF& drawShadow(const Vec2& offset, double blurRadius, double spread = 0.0,
		                       const ColorF& color = ColorF{0.0, 0.5}) const;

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
	static_assert(sizeof(RectF) == 32);
	static_assert(std::is_trivially_copyable_v<RectF>);

	constexpr RectF Rect::scaled(double s) const noexcept
	{
		return RectF{*this}.scaled(s);
	}
	constexpr RectF Rect::scaled(double sx, double sy) const noexcept
	{
		return RectF{*this}.scaled(sx, sy);
	}
	constexpr RectF Rect::scaled(Vec2 s) const noexcept
	{
		return RectF{*this}.scaled(s);
	}
	constexpr RectF Rect::scaledAt(Vec2 p, double s) const noexcept
	{
		return RectF{*this}.scaledAt(p, s);
	}
	constexpr RectF Rect::scaledAt(Vec2 p, double sx, double sy) const noexcept
	{
		return RectF{*this}.scaledAt(p, sx, sy);
	}
	constexpr RectF Rect::scaledAt(Vec2 p, Vec2 s) const noexcept
	{
		return RectF{*this}.scaledAt(p, s);
	}
	constexpr RectF Rect::lerp(const Rect& other, double t) const noexcept
	{
		return RectF{*this}.lerp(RectF{other}, t);
	}
	constexpr RectF Rect::lerp(const RectF& other, double t) const noexcept
	{
		return RectF{*this}.lerp(other, t);
	}

	// The number of points on a quarter circle whose on-screen radius is radius (radius times scaling):
	// always between 3 and 64; NaN gives 64.
	[[nodiscard]] int32 CornerSegmentCount(double radius) noexcept;

	void FormatTo(FormatState& state, const Rect& value);
	void FormatTo(FormatState& state, const RectF& value);
}

// The shapes that the members above return.
#include "Line.hpp"
#include "LineString.hpp"
#include "Quad.hpp"
#include "RoundRect.hpp"
#include "Triangle.hpp"
#include "Geometry2D.hpp"
