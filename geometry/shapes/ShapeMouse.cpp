// Mouse queries of the plain shapes: the button state of this frame first, then whether the shape contains the
// cursor in scene coordinates. There is no capture: a press outside and a release inside counts as released.
#include "zlv/Circle.hpp"
#include "zlv/Cursor.hpp"
#include "zlv/Ellipse.hpp"
#include "zlv/Mouse.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Triangle.hpp"

namespace zlv
{
	namespace
	{
		[[nodiscard]] constexpr double Cross(const Vec2 u, const Vec2 v) noexcept
		{
			return u.x * v.y - u.y * v.x;
		}

		// The engine's single point-in-triangle rule: inside when the three signs agree, so an edge point is
		// inside for a clockwise (on screen) triangle and outside for the opposite order.
		[[nodiscard]] bool InTriangle(const Vec2 p, const Vec2 p0, const Vec2 p1, const Vec2 p2) noexcept
		{
			const bool d1 = Cross(p - p2, p1 - p2) < 0.0;
			const bool d2 = Cross(p - p1, p0 - p1) < 0.0;
			const bool d3 = Cross(p - p0, p2 - p0) < 0.0;
			return (d1 == d2) && (d2 == d3);
		}

		[[nodiscard]] bool InHalfOpen(const Vec2 p, const double x, const double y, const double w,
		                              const double h) noexcept
		{
			return (x <= p.x) && (p.x < x + w) && (y <= p.y) && (p.y < y + h);
		}

		[[nodiscard]] bool InDisc(const Vec2 p, const double cx, const double cy, const double r) noexcept
		{
			return (p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy) <= r * r;
		}

		[[nodiscard]] bool InRoundRect(const Vec2 p, const RoundRect& s) noexcept
		{
			if (not InHalfOpen(p, s.x, s.y, s.w, s.h))
			{
				return false;
			}
			const double r = std::min({s.w / 2, s.h / 2, s.r});
			return InHalfOpen(p, s.x, s.y + r, s.w, s.h - 2 * r) || InHalfOpen(p, s.x + r, s.y, s.w - 2 * r, s.h) ||
			       InDisc(p, s.x + r, s.y + r, r) || InDisc(p, s.x + s.w - r, s.y + r, r) ||
			       InDisc(p, s.x + s.w - r, s.y + s.h - r, r) || InDisc(p, s.x + r, s.y + s.h - r, r);
		}
	}

	bool Rect::mouseOver() const
	{
		// The int32 sums are formed in 64 bits, so a rectangle at the edge of the range does not wrap around.
		const Vec2 c = Cursor::PosF();
		return (x <= c.x) && (c.x < static_cast<double>(int64{x} + w)) && (y <= c.y) &&
		       (c.y < static_cast<double>(int64{y} + h));
	}

	bool RectF::mouseOver() const
	{
		return InHalfOpen(Cursor::PosF(), x, y, w, h);
	}

	bool Circle::mouseOver() const
	{
		return InDisc(Cursor::PosF(), x, y, r);
	}

	bool Ellipse::mouseOver() const
	{
		if (a == 0.0 || b == 0.0)
		{
			return false;
		}
		const Vec2 p = Cursor::PosF();
		return (x - p.x) * (x - p.x) / (a * a) + (y - p.y) * (y - p.y) / (b * b) <= 1.0;
	}

	bool Triangle::mouseOver() const
	{
		return InTriangle(Cursor::PosF(), p0, p1, p2);
	}

	bool Quad::mouseOver() const
	{
		const Vec2 c = Cursor::PosF();
		return InTriangle(c, p0, p1, p3) || InTriangle(c, p3, p1, p2);
	}

	bool RoundRect::mouseOver() const
	{
		return InRoundRect(Cursor::PosF(), *this);
	}

#define ZLV_SHAPE_BUTTON_QUERIES(Shape)                                          \
	bool Shape::leftClicked() const { return MouseL.down() && mouseOver(); }     \
	bool Shape::leftPressed() const { return MouseL.pressed() && mouseOver(); }  \
	bool Shape::leftReleased() const { return MouseL.up() && mouseOver(); }      \
	bool Shape::rightClicked() const { return MouseR.down() && mouseOver(); }    \
	bool Shape::rightPressed() const { return MouseR.pressed() && mouseOver(); } \
	bool Shape::rightReleased() const { return MouseR.up() && mouseOver(); }

	ZLV_SHAPE_BUTTON_QUERIES(Rect)
	ZLV_SHAPE_BUTTON_QUERIES(RectF)
	ZLV_SHAPE_BUTTON_QUERIES(Circle)
	ZLV_SHAPE_BUTTON_QUERIES(Ellipse)
	ZLV_SHAPE_BUTTON_QUERIES(Triangle)
	ZLV_SHAPE_BUTTON_QUERIES(Quad)
	ZLV_SHAPE_BUTTON_QUERIES(RoundRect)

#undef ZLV_SHAPE_BUTTON_QUERIES
}
