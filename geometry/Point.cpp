/*
 * Tests the mouse against a single point and writes single pixels of an image. The button queries
 * combine one button's state with mouseOver(), while paint() and overwrite() skip points outside
 * the image and return the point for chaining.
 */
#include "zlv/Cursor.hpp"
#include "zlv/Image.hpp"
#include "zlv/Mouse.hpp"
#include "zlv/PointVector.hpp"

namespace zlv
{
	namespace
	{
		[[nodiscard]] bool Contains(const Image& image, const Point& p) noexcept
		{
			return (0 <= p.x) && (p.x < image.width()) && (0 <= p.y) && (p.y < image.height());
		}

		// Alpha 255 gives src, 0 gives dst, and the division rounds down: src 200, dst 100 and
		// alpha 128 give 38300 / 255 = 150.
		[[nodiscard]] uint8 Blend(const uint32 src, const uint32 dst, const uint32 alpha) noexcept
		{
			return static_cast<uint8>((src * alpha + dst * (255 - alpha)) / 255);
		}
	}

	bool Point::mouseOver() const
	{
		return Cursor::PosF().distanceFromSq(Vec2{*this}) < 1.0;
	}

	bool Point::leftClicked() const
	{
		return MouseL.down() && mouseOver();
	}

	bool Point::leftPressed() const
	{
		return MouseL.pressed() && mouseOver();
	}

	bool Point::leftReleased() const
	{
		return MouseL.up() && mouseOver();
	}

	bool Point::rightClicked() const
	{
		return MouseR.down() && mouseOver();
	}

	bool Point::rightPressed() const
	{
		return MouseR.pressed() && mouseOver();
	}

	bool Point::rightReleased() const
	{
		return MouseR.up() && mouseOver();
	}

	const Point& Point::paint(Image& image, const Color& color) const
	{
		// The bounds test must come before the casts: a negative coordinate would turn into a huge
		// size_t.
		if (Contains(image, *this))
		{
			Color& dst = image[static_cast<size_t>(y)][static_cast<size_t>(x)];
			// The pixel's own alpha stays as it was.
			dst.r = Blend(color.r, dst.r, color.a);
			dst.g = Blend(color.g, dst.g, color.a);
			dst.b = Blend(color.b, dst.b, color.a);
		}
		return *this;
	}

	const Point& Point::overwrite(Image& image, const Color& color) const
	{
		if (Contains(image, *this))
		{
			image[static_cast<size_t>(y)][static_cast<size_t>(x)] = color;
		}
		return *this;
	}
}
