#pragma once
// A quad with a texture and its uv rectangle; what rotating a texture or region gives.
#include "Quad.hpp"
#include "Texture.hpp"

namespace zlv
{
	struct TexturedQuad
	{
		Quad quad;
		Texture texture;
		FloatRect uvRect;
		// The point that drawAt places at the requested position.
		Float2 center{0, 0};

		TexturedQuad();
		TexturedQuad(const Texture& _texture, const FloatRect& _uvRect, const Quad& _quad, const Float2& _center);
		TexturedQuad(const Texture& _texture, float l, float t, float r, float b, const Quad& _quad,
		             const Float2& _center);

		// Drawing through the 2D renderer; each returns the quad it drew.
		const Quad& draw(const ColorF& diffuse = Palette::White) const;
		Quad draw(double x, double y, const ColorF& diffuse = Palette::White) const;
		Quad draw(const Vec2& pos, const ColorF& diffuse = Palette::White) const;
		Quad drawAt(double x, double y, const ColorF& diffuse = Palette::White) const;
		Quad drawAt(const Vec2& pos, const ColorF& diffuse = Palette::White) const;
	};
}
