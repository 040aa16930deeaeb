/*
 * Converts between circles, ellipses and their bounding shapes, and picks how many segments an arc
 * is drawn with. The conversions treat r, a and b as half-extents around the centre and do not
 * clamp them, so a negative value passes straight through.
 */
#include <algorithm>
#include <cmath>
#include "zlv/Circle.hpp"
#include "zlv/Ellipse.hpp"
#include "zlv/Line.hpp"
#include "zlv/MathConstants.hpp"
#include "zlv/Rect.hpp"

namespace zlv
{
	// Circle

	Ellipse Circle::stretched(const double dx, const double dy) const noexcept
	{
		return {x, y, r + dx, r + dy};
	}
	Ellipse Circle::scaled(const double sx, const double sy) const noexcept
	{
		return {x, y, r * sx, r * sy};
	}
	Line Circle::horizontalDiameter() const noexcept
	{
		return {x - r, y, x + r, y};
	}
	Line Circle::verticalDiameter() const noexcept
	{
		return {x, y - r, x, y + r};
	}
	RectF Circle::boundingRect() const noexcept
	{
		return {x - r, y - r, 2 * r, 2 * r};
	}

	int32 ArcSegmentCount(const double radius, const double angle) noexcept
	{
		const float r = static_cast<float>(radius);
		// Half a turn or more uses the whole base count, and smaller angles use a proportional
		// share: radius 100 gives a base of 40, so a quarter turn gets 20 segments.
		const float f = std::min(1.0f, 2.0f * std::abs(static_cast<float>(angle)) / Math::TwoPiF);
		float base;
		if (r <= 1.0f)
		{
			base = 4.0f;
		}
		else if (r <= 6.0f)
		{
			base = 7.0f;
		}
		else if (r <= 8.0f)
		{
			base = 11.0f;
		}
		else
		{
			// A NaN radius lands here and takes the upper bound.
			base = std::trunc(std::min(255.0f, 0.225f * r + 18.0f));
		}
		// max(3, NaN) keeps 3, so the conversion below always sees a number between 3 and 255.
		return static_cast<int32>(std::max(3.0f, base * f));
	}

	// Ellipse

	Ellipse::Ellipse(const Circle& circle) noexcept : x{circle.x}, y{circle.y}, a{circle.r}, b{circle.r} {}
	// Inverse of boundingRect, up to rounding: the semi-axes are half the rectangle's sides.
	Ellipse::Ellipse(const RectF& rect) noexcept
	    : x{rect.x + rect.w * 0.5}, y{rect.y + rect.h * 0.5}, a{rect.w * 0.5}, b{rect.h * 0.5}
	{
	}
	Line Ellipse::horizontalDiameter() const noexcept
	{
		return {x - a, y, x + a, y};
	}
	Line Ellipse::verticalDiameter() const noexcept
	{
		return {x, y - b, x, y + b};
	}
	Circle Ellipse::boundingCircle() const noexcept
	{
		return {x, y, std::max(a, b)};
	}
	RectF Ellipse::boundingRect() const noexcept
	{
		return {x - a, y - b, 2 * a, 2 * b};
	}
}
