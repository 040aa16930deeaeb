#pragma once
// A texture with a rectangle of texture coordinates and an on-screen size.
#include "Texture.hpp"

namespace zlv
{
	struct TextureRegion
	{
		Texture texture;

		// Texture coordinates: 0..1 spans the texture once; left > right mirrors, top > bottom flips.
		FloatRect uvRect{0.0f, 0.0f, 0.0f, 0.0f};

		// The drawn size in pixels.
		Float2 size{0, 0};

		// The null texture, an empty rectangle, no size.
		TextureRegion();
		TextureRegion(const Texture& _texture);
		TextureRegion(const Texture& _texture, const FloatRect& _uvRect, const Vec2& _size);
		TextureRegion(const Texture& _texture, float l, float t, float r, float b, double w, double h);

		[[nodiscard]] RectF region(double x, double y) const noexcept;
		[[nodiscard]] RectF region(Vec2 pos = Vec2{0, 0}) const noexcept;
		[[nodiscard]] RectF regionAt(double x, double y) const noexcept;
		[[nodiscard]] RectF regionAt(Vec2 pos) const noexcept;

		// Drawing through the 2D renderer; each returns the rectangle it covered.
		RectF draw(const ColorF& diffuse = Palette::White) const;
		RectF draw(const ColorF& topLeft, const ColorF& topRight, const ColorF& bottomRight,
		           const ColorF& bottomLeft) const;
		RectF draw(double x, double y, const ColorF& diffuse = Palette::White) const;
		RectF draw(double x, double y, const ColorF& topLeft, const ColorF& topRight, const ColorF& bottomRight,
		           const ColorF& bottomLeft) const;
		RectF draw(const Vec2& pos, const ColorF& diffuse = Palette::White) const;
		RectF draw(const Vec2& pos, const ColorF& topLeft, const ColorF& topRight, const ColorF& bottomRight,
		           const ColorF& bottomLeft) const;
		RectF drawAt(double x, double y, const ColorF& diffuse = Palette::White) const;
		RectF drawAt(double x, double y, const ColorF& topLeft, const ColorF& topRight, const ColorF& bottomRight,
		             const ColorF& bottomLeft) const;
		RectF drawAt(const Vec2& pos, const ColorF& diffuse = Palette::White) const;
		RectF drawAt(const Vec2& pos, const ColorF& topLeft, const ColorF& topRight, const ColorF& bottomRight,
		             const ColorF& bottomLeft) const;
		RectF drawClipped(double x, double y, const RectF& clipRect, const ColorF& diffuse = Palette::White) const;
		RectF drawClipped(const Vec2& pos, const RectF& clipRect, const ColorF& diffuse = Palette::White) const;
		RectF drawAtClipped(double x, double y, const RectF& clipRect, const ColorF& diffuse = Palette::White) const;
		RectF drawAtClipped(const Vec2& pos, const RectF& clipRect, const ColorF& diffuse = Palette::White) const;

		[[nodiscard]] TextureRegion mirrored() const;
		[[nodiscard]] TextureRegion mirrored(bool doMirror) const;
		[[nodiscard]] TextureRegion flipped() const;
		[[nodiscard]] TextureRegion flipped(bool doFlip) const;
		[[nodiscard]] TextureRegion scaled(double s) const;
		[[nodiscard]] TextureRegion scaled(double sx, double sy) const;
		[[nodiscard]] TextureRegion scaled(Vec2 s) const;
		// A square of that side (not the longer-side rule of Texture::resized).
		[[nodiscard]] TextureRegion resized(double _size) const;
		[[nodiscard]] TextureRegion resized(double width, double height) const;
		[[nodiscard]] TextureRegion resized(Vec2 _size) const;
		[[nodiscard]] TextureRegion fitted(double width, double height, AllowScaleUp allowScaleUp = AllowScaleUp::Yes) const;
		[[nodiscard]] TextureRegion fitted(const Vec2& _size, AllowScaleUp allowScaleUp = AllowScaleUp::Yes) const;
		// Grows by dx texture pixels left and right and dy top and bottom (negative values shrink).
		[[nodiscard]] TextureRegion stretched(double x, double y) const;
		[[nodiscard]] TextureRegion stretched(Vec2 _size) const;
		[[nodiscard]] TexturedQuad rotated(double angle) const;
		[[nodiscard]] TexturedQuad rotatedAt(double x, double y, double angle) const;
		[[nodiscard]] TexturedQuad rotatedAt(const Vec2& pos, double angle) const;
		[[nodiscard]] TexturedRoundRect rounded(double r) const;
	};

	namespace detail
	{
		// The clipped form of a region draw: the rectangle (left, top, right, bottom) and uv actually drawn, or none
		// when nothing of it is visible (the covered rectangle is then a zero-size one at (left, top)).
		struct ClippedRegion
		{
			bool visible = false;
			RectF covered{0, 0, 0, 0};
			FloatRect rect;
			FloatRect uv;
		};

		[[nodiscard]] ClippedRegion ClipRegion(double x, double y, double w, double h, const FloatRect& uvRect,
		                                       const RectF& clip) noexcept;

		// The fitted size of a source size into a target size.
		[[nodiscard]] Vec2 FitSize(double sw, double sh, double w, double h, bool allowScaleUp) noexcept;
	}
}
