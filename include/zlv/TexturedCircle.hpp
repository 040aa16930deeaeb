#pragma once
// A circle with a texture and its uv rectangle.
#include "Circle.hpp"
#include "Texture.hpp"

namespace zlv
{
	struct TexturedCircle
	{
		Circle circle;
		Texture texture;
		FloatRect uvRect;

		TexturedCircle();
		TexturedCircle(const Texture& _texture, const FloatRect& _uvRect, const Circle& _circle);
		TexturedCircle(const Texture& _texture, float l, float t, float r, float b, const Circle& _circle);

		// Drawing through the 2D renderer; each returns the circle it drew (the positioned forms centre it at
		// the given point).
		const Circle& draw(const ColorF& diffuse = Palette::White) const;
		Circle draw(double x, double y, const ColorF& diffuse = Palette::White) const;
		Circle draw(const Vec2& pos, const ColorF& diffuse = Palette::White) const;
	};
}
