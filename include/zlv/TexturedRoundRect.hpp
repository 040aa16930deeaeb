#pragma once
// A rounded rectangle with a texture and its uv rectangle.
#include "RoundRect.hpp"
#include "Texture.hpp"

namespace zlv
{
	struct TexturedRoundRect
	{
		RoundRect rect;
		Texture texture;
		FloatRect uvRect;

		TexturedRoundRect();
		TexturedRoundRect(const Texture& _texture, const FloatRect& _uvRect, const RoundRect& _rect);
		TexturedRoundRect(const Texture& _texture, float l, float t, float r, float b, const RoundRect& _rect);

		// Drawing through the 2D renderer; each returns the rounded rectangle it drew.
		const RoundRect& draw(const ColorF& diffuse = Palette::White) const;
		RoundRect draw(double x, double y, const ColorF& diffuse = Palette::White) const;
		RoundRect draw(const Vec2& pos, const ColorF& diffuse = Palette::White) const;
		RoundRect drawAt(double x, double y, const ColorF& diffuse = Palette::White) const;
		RoundRect drawAt(const Vec2& pos, const ColorF& diffuse = Palette::White) const;
	};
}
