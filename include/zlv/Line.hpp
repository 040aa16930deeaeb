#pragma once
// Line: a directed segment from begin to end (begin may equal end).
#include <cmath>
#include <stdexcept>
#include "Antialiased.hpp"
#include "Common.hpp"
#include "LineStyle.hpp"
#include "Palette.hpp"
#include "PointVector.hpp"
#include "TextCodec.hpp"

namespace zlv
{
	struct FormatState;
	class Image;
	struct Color;
	struct RectF;

	struct Line
	{
		using position_type = Vec2;
		using value_type = double;

		Vec2 begin;
		Vec2 end;

		Line() = default;
		constexpr Line(double x0, double y0, double x1, double y1) noexcept : begin{x0, y0}, end{x1, y1} {}
		constexpr Line(Vec2 _begin, double x1, double y1) noexcept : begin{_begin}, end{x1, y1} {}
		constexpr Line(double x0, double y0, Vec2 _end) noexcept : begin{x0, y0}, end{_end} {}
		constexpr Line(Vec2 _begin, Vec2 _end) noexcept : begin{_begin}, end{_end} {}

		[[nodiscard]] friend constexpr bool operator==(const Line&, const Line&) noexcept = default;

		template <class... Args>
		requires std::is_constructible_v<Line, const Args&...>
		constexpr Line& set(const Args&... args) noexcept { return *this = Line(args...); }

		[[nodiscard]] constexpr Line movedBy(double dx, double dy) const noexcept
		{
			return {begin.movedBy(dx, dy), end.movedBy(dx, dy)};
		}
		[[nodiscard]] constexpr Line movedBy(Vec2 v) const noexcept { return movedBy(v.x, v.y); }
		constexpr Line& moveBy(double dx, double dy) noexcept { return *this = movedBy(dx, dy); }
		constexpr Line& moveBy(Vec2 v) noexcept { return *this = movedBy(v); }

		// begin moved back by length and end forward by length along the direction (a negative length shortens
		// the line from both ends); a zero-length line is returned unchanged.
		[[nodiscard]] Line stretched(double length) const noexcept { return stretched(length, length); }

		// begin moved back by a and end forward by b along the direction; a zero-length line is returned
		// unchanged, as it has no direction.
		[[nodiscard]] Line stretched(double a, double b) const noexcept
		{
			if (!hasLength())
			{
				return *this;
			}
			const Vec2 d = end - begin;
			const Vec2 u = d / d.length();
			return {begin - u * a, end + u * b};
		}

		[[nodiscard]] constexpr Vec2 vector() const noexcept { return end - begin; }
		[[nodiscard]] Vec2 normal() const noexcept
		{
			const double l = length();
			return {(end.y - begin.y) / l, (begin.x - end.x) / l};
		}
		[[nodiscard]] constexpr Line reversed() const noexcept { return {end, begin}; }
		constexpr Line& reverse() noexcept { return *this = reversed(); }

		// NaN compares unequal, so a NaN line counts as having length.
		[[nodiscard]] constexpr bool hasLength() const noexcept { return begin.x != end.x || begin.y != end.y; }
		[[nodiscard]] double length() const noexcept { return (end - begin).length(); }
		[[nodiscard]] constexpr double lengthSq() const noexcept { return (end - begin).lengthSq(); }

		// 0 is begin, anything else end; the index is not checked.
		[[nodiscard]] constexpr Vec2& p(size_t index) noexcept { return (index == 0) ? begin : end; }
		[[nodiscard]] constexpr const Vec2& p(size_t index) const noexcept { return (index == 0) ? begin : end; }
		[[nodiscard]] Vec2 point(size_t index) const
		{
			if (index == 0)
			{
				return begin;
			}
			if (index == 1)
			{
				return end;
			}
			throw std::out_of_range("Line::point() index out of range");
		}
		[[nodiscard]] constexpr Vec2 position(double t) const noexcept { return begin + (end - begin) * t; }
		[[nodiscard]] constexpr Vec2 center() const noexcept { return (begin + end) * 0.5; }

		[[nodiscard]] Vec2 closest(Vec2 pos) const noexcept;
		[[nodiscard]] RectF boundingRect() const noexcept;
		// The piece [from, from + length] in fractions of the segment, clamped to it; a negative length takes
		// the piece that ends at from, still directed from begin towards end.
		[[nodiscard]] Line extractLine(double from, double length) const noexcept;

		// Painting into an Image: overwrite draws through the image library (antialiased or 8-connected),
		// paint blends every covered pixel once; a thickness of 0 or less paints nothing.
		const Line& overwrite(Image& image, const Color& color, bool antialiased = Antialiased::Yes) const;
		const Line& overwrite(Image& image, int32 thickness, const Color& color,
		                      bool antialiased = Antialiased::Yes) const;
		const Line& paint(Image& image, const Color& color) const;
		const Line& paint(Image& image, int32 thickness, const Color& color) const;
		// Arrows painted into an Image: the polygon of the Shape2D arrow, overwritten antialiased or painted.
		const Line& overwriteArrow(Image& image, double width, const Vec2& headSize, const Color& color) const;
		const Line& overwriteDoubleHeadedArrow(Image& image, double width, const Vec2& headSize,
		                                       const Color& color) const;
		const Line& paintArrow(Image& image, double width, const Vec2& headSize, const Color& color) const;
		const Line& paintDoubleHeadedArrow(Image& image, double width, const Vec2& headSize,
		                                   const Color& color) const;

		// Drawing through the engine's 2D renderer as a stroke of the given thickness (1 when none is given)
		// with square caps unless a LineStyle is given; the two-colour forms shade from begin to end.
		const Line& draw(const ColorF& color = Palette::White) const;
		const Line& draw(const ColorF& colorBegin, const ColorF& colorEnd) const;
		const Line& draw(double thickness, const ColorF& color = Palette::White) const;
		const Line& draw(double thickness, const ColorF& colorBegin, const ColorF& colorEnd) const;
		const Line& draw(const LineStyle& style, double thickness, const ColorF& color = Palette::White) const;
		const Line& draw(const LineStyle& style, double thickness, const ColorF& colorBegin,
		                 const ColorF& colorEnd) const;
		// Arrows from begin to end (and back) as Shape2D arrows: shaft width and head size.
		const Line& drawArrow(double width = 1.0, const Vec2& headSize = Vec2{5.0, 5.0},
		                      const ColorF& color = Palette::White) const;
		const Line& drawDoubleHeadedArrow(double width = 1.0, const Vec2& headSize = Vec2{5.0, 5.0},
		                                  const ColorF& color = Palette::White) const;

		[[nodiscard]] constexpr Line lerp(const Line& other, double t) const noexcept
		{
			return {begin + (other.begin - begin) * t, end + (other.end - end) * t};
		}

		// The point where the two segments meet. Overlapping collinear segments have no single point: the
		// result then holds (NaN, NaN).
		[[nodiscard]] Optional<Vec2> intersectsAt(const Line& other) const noexcept;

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
	static_assert(sizeof(Line) == 32);

	void FormatTo(FormatState& state, const Line& value);
}

#include "Rect.hpp"
#include "Geometry2D.hpp"
