// Shapes with a texture: built from a shape and a texture or region. The textured circle draws here; the
// textured quad and rounded rectangle draw with the other texture draws.
#include "renderer/renderer2d/DrawSupport.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/TextureRegion.hpp"
#include "zlv/TexturedCircle.hpp"
#include "zlv/TexturedQuad.hpp"
#include "zlv/TexturedRoundRect.hpp"

namespace zlv
{
	using detail::Renderer2D;
	using detail::ToFloat2;

	namespace
	{
		// The edges run left, top, right, bottom, so this covers the full texture. The Texture
		// overloads below pass it, while the TextureRegion overloads pass the region's own uvRect.
		constexpr FloatRect WholeTextureUV{0.0f, 0.0f, 1.0f, 1.0f};

		// The last argument is the rectangle's centre: x 10, y 20, w 100, h 50 gives (60, 45).
		// Rect callers are converted to RectF on the way in, so both rectangle types share this
		// path.
		[[nodiscard]] TexturedQuad RectQuad(const Texture& texture, const FloatRect& uv, const RectF& r)
		{
			return TexturedQuad{texture, uv, Quad{r}, ToFloat2(r.x + r.w / 2, r.y + r.h / 2)};
		}

		// The mean of the four corners, which is not in general where the diagonals cross. Corners
		// (0,0), (4,0), (4,2), (0,2) give (2,1), the same centre RectQuad finds for that
		// rectangle.
		[[nodiscard]] Float2 Average(const Quad& q) noexcept
		{
			return ToFloat2((q.p0 + q.p1 + q.p2 + q.p3) / 4.0);
		}
	}

	TexturedQuad Rect::operator()(const Texture& texture) const
	{
		return RectQuad(texture, WholeTextureUV, *this);
	}
	TexturedQuad Rect::operator()(const TextureRegion& region) const
	{
		return RectQuad(region.texture, region.uvRect, *this);
	}
	TexturedQuad RectF::operator()(const Texture& texture) const
	{
		return RectQuad(texture, WholeTextureUV, *this);
	}
	TexturedQuad RectF::operator()(const TextureRegion& region) const
	{
		return RectQuad(region.texture, region.uvRect, *this);
	}
	TexturedQuad Quad::operator()(const Texture& texture) const
	{
		return TexturedQuad{texture, WholeTextureUV, *this, Average(*this)};
	}
	TexturedQuad Quad::operator()(const TextureRegion& region) const
	{
		return TexturedQuad{region.texture, region.uvRect, *this, Average(*this)};
	}
	// Unlike the quads, the rounded rectangle is handed over without a separately computed centre.
	TexturedRoundRect RoundRect::operator()(const Texture& texture) const
	{
		return TexturedRoundRect{texture, WholeTextureUV, *this};
	}
	TexturedRoundRect RoundRect::operator()(const TextureRegion& region) const
	{
		return TexturedRoundRect{region.texture, region.uvRect, *this};
	}
	TexturedCircle Circle::operator()(const Texture& texture) const
	{
		return TexturedCircle{texture, WholeTextureUV, *this};
	}
	TexturedCircle Circle::operator()(const TextureRegion& region) const
	{
		return TexturedCircle{region.texture, region.uvRect, *this};
	}

	// TexturedCircle

	TexturedCircle::TexturedCircle() = default;
	TexturedCircle::TexturedCircle(const Texture& _texture, const FloatRect& _uvRect, const Circle& _circle)
	    : circle{_circle}, texture{_texture}, uvRect{_uvRect}
	{
	}
	TexturedCircle::TexturedCircle(const Texture& _texture, const float l, const float t, const float r,
	                               const float b, const Circle& _circle)
	    : circle{_circle}, texture{_texture}, uvRect{l, t, r, b}
	{
	}

	// The returned reference is to this object's own circle, so it must not be kept after a
	// temporary TexturedCircle is gone.
	const Circle& TexturedCircle::draw(const ColorF& diffuse) const
	{
		Renderer2D().addTexturedCircle(texture, circle, uvRect, diffuse.toFloat4());
		return circle;
	}
	Circle TexturedCircle::draw(const double x, const double y, const ColorF& diffuse) const
	{
		return draw(Vec2{x, y}, diffuse);
	}
	// Draws a copy placed at pos that keeps the radius, texture and UV rectangle; this object
	// stays unchanged. The circle comes back by value because the copy ends with the call.
	Circle TexturedCircle::draw(const Vec2& pos, const ColorF& diffuse) const
	{
		const TexturedCircle placed{texture, uvRect, Circle{pos, circle.r}};
		placed.draw(diffuse);
		return placed.circle;
	}
}
