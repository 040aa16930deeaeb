/*
 * Holds the arithmetic of texture parts: a uv rectangle says what is sampled, and a separate size
 * says how large it is drawn. The shaping methods return new regions built from the current ones,
 * so calls can be chained and work on the result of the previous step. Rotating or rounding ends
 * the chain with a quad or a rounded rectangle that carries the same uv. The two helpers at the
 * top cut a region to a clip rectangle and fit a size into a box.
 */
#include "zlv/TextureRegion.hpp"

#include <algorithm>
#include "zlv/TexturedQuad.hpp"
#include "zlv/TexturedRoundRect.hpp"

namespace zlv
{
	namespace detail
	{
		// Intersects the drawn rectangle with the clip, then cuts the uv by the same fractions.
		// With x 0, w 100, uv 0 to 1 and a clip from 25 to 75, the uv becomes 0.25 to 0.75.
		ClippedRegion ClipRegion(const double x, const double y, const double w, const double h,
		                         const FloatRect& uvRect, const RectF& clip) noexcept
		{
			const double left = std::max(clip.x, x);
			const double top = std::max(clip.y, y);
			const double right = std::min(clip.x + clip.w, x + w);
			const double bottom = std::min(clip.y + clip.h, y + h);

			ClippedRegion result;
			// A region without size is never visible either: its uv could only be cut by dividing by zero.
			if ((left >= (clip.x + clip.w)) || (clip.x >= right) || (top >= (clip.y + clip.h)) || (clip.y >= bottom) ||
			    (w <= 0.0) || (h <= 0.0))
			{
				// The covered rectangle keeps its position but has no size, and the result is
				// returned before visible is set.
				result.covered = RectF{left, top, 0, 0};
				return result;
			}

			const double L = uvRect.left;
			const double T = uvRect.top;
			const double R = uvRect.right;
			const double B = uvRect.bottom;
			// The signed difference R - L makes this work for mirrored uv as well: with L 1, R 0
			// and a quarter cut from the left, uvLeft is 0.75.
			const double uvLeft = L + (left - x) / w * (R - L);
			const double uvTop = T + (top - y) / h * (B - T);
			// Measured back from the right edge, so an uncut edge yields exactly R without
			// rounding error.
			const double uvRight = R - ((x + w) - right) / w * (R - L);
			const double uvBottom = B - ((y + h) - bottom) / h * (B - T);

			result.visible = true;
			result.covered = RectF{left, top, right - left, bottom - top};
			result.rect = FloatRect{left, top, right, bottom};
			result.uv = FloatRect{uvLeft, uvTop, uvRight, uvBottom};
			return result;
		}

		// Keeps the aspect ratio by using the smaller of the two scale factors. A 400x200 source
		// in a 100x100 box has kx 0.25 and ky 0.5, so the result is 100x50.
		Vec2 FitSize(const double sw, const double sh, double w, double h, const bool allowScaleUp) noexcept
		{
			if (!allowScaleUp)
			{
				// Shrinking the box to the source limits both factors to 1. A 50x50 source in a
				// 200x30 box sees a 50x30 box and becomes 30x30.
				w = std::min(sw, w);
				h = std::min(sh, h);
			}

			// Must come before the divisions: a source without area has no ratio.
			if ((sw <= 0.0) || (sh <= 0.0))
			{
				return Vec2{0, 0};
			}

			const double kx = (w / sw);
			const double ky = (h / sh);
			if (ky > kx)
			{
				return Vec2{w, kx * sh};
			}
			return Vec2{ky * sw, h};
		}
	}

	TextureRegion::TextureRegion() = default;

	// The size is read once and stored as the drawn size; later steps change this copy.
	TextureRegion::TextureRegion(const Texture& _texture)
	    : texture{_texture}, uvRect{0.0f, 0.0f, 1.0f, 1.0f}, size{Float2{_texture.size()}}
	{
	}

	TextureRegion::TextureRegion(const Texture& _texture, const FloatRect& _uvRect, const Vec2& _size)
	    : texture{_texture}, uvRect{_uvRect}, size{static_cast<float>(_size.x), static_cast<float>(_size.y)}
	{
	}

	TextureRegion::TextureRegion(const Texture& _texture, const float l, const float t, const float r, const float b,
	                             const double w, const double h)
	    : texture{_texture}, uvRect{l, t, r, b}, size{static_cast<float>(w), static_cast<float>(h)}
	{
	}

	// Uses the drawn size, which may differ from the pixel size of the texture after scaling.
	RectF TextureRegion::region(const double x, const double y) const noexcept
	{
		return RectF{x, y, static_cast<double>(size.x), static_cast<double>(size.y)};
	}

	RectF TextureRegion::region(const Vec2 pos) const noexcept
	{
		return region(pos.x, pos.y);
	}

	RectF TextureRegion::regionAt(const double x, const double y) const noexcept
	{
		const double w = size.x;
		const double h = size.y;
		return RectF{x - w * 0.5, y - h * 0.5, w, h};
	}

	RectF TextureRegion::regionAt(const Vec2 pos) const noexcept
	{
		return regionAt(pos.x, pos.y);
	}

	// Swaps the current edges instead of setting fixed ones, so a cut-out stays the same part of
	// the texture and a second call restores it.
	TextureRegion TextureRegion::mirrored() const
	{
		return TextureRegion{texture, FloatRect{uvRect.right, uvRect.top, uvRect.left, uvRect.bottom},
		                     Vec2{size.x, size.y}};
	}

	TextureRegion TextureRegion::mirrored(const bool doMirror) const
	{
		return doMirror ? mirrored() : *this;
	}

	TextureRegion TextureRegion::flipped() const
	{
		return TextureRegion{texture, FloatRect{uvRect.left, uvRect.bottom, uvRect.right, uvRect.top},
		                     Vec2{size.x, size.y}};
	}

	TextureRegion TextureRegion::flipped(const bool doFlip) const
	{
		return doFlip ? flipped() : *this;
	}

	TextureRegion TextureRegion::scaled(const double s) const
	{
		return scaled(s, s);
	}

	// Relative to the current drawn size: scaling by 2 twice gives four times the size, with the
	// uv unchanged.
	TextureRegion TextureRegion::scaled(const double sx, const double sy) const
	{
		return TextureRegion{texture, uvRect, Vec2{size.x * sx, size.y * sy}};
	}

	TextureRegion TextureRegion::scaled(const Vec2 s) const
	{
		return scaled(s.x, s.y);
	}

	// Makes both sides equal and ignores the aspect ratio, unlike Texture::resized with one
	// number, which sets the longer side.
	TextureRegion TextureRegion::resized(const double _size) const
	{
		return resized(_size, _size);
	}

	TextureRegion TextureRegion::resized(const double width, const double height) const
	{
		return TextureRegion{texture, uvRect, Vec2{width, height}};
	}

	TextureRegion TextureRegion::resized(const Vec2 _size) const
	{
		return resized(_size.x, _size.y);
	}

	// Fits the current drawn size, not that of the texture. After an earlier scaled(0.5), the
	// limit against scaling up is therefore the halved size.
	TextureRegion TextureRegion::fitted(const double width, const double height, const AllowScaleUp allowScaleUp) const
	{
		return TextureRegion{texture, uvRect, detail::FitSize(size.x, size.y, width, height, static_cast<bool>(allowScaleUp))};
	}

	TextureRegion TextureRegion::fitted(const Vec2& _size, const AllowScaleUp allowScaleUp) const
	{
		return fitted(_size.x, _size.y, allowScaleUp);
	}

	// Adds x pixels on the left and right and y pixels at the top and bottom. For a whole texture
	// 100 pixels wide, x = 10 gives uv -0.1 to 1.1 and a width of 120.
	TextureRegion TextureRegion::stretched(const double x, const double y) const
	{
		const Point textureSize = texture.size();
		// The offset is a fraction of the whole texture, because uv counts in whole textures. A
		// texture without pixels gets no offset, which avoids a division by zero.
		const double du = (textureSize.x != 0) ? (x / textureSize.x) : 0.0;
		const double dv = (textureSize.y != 0) ? (y / textureSize.y) : 0.0;
		return TextureRegion{texture,
		                     FloatRect{uvRect.left - du, uvRect.top - dv, uvRect.right + du, uvRect.bottom + dv},
		                     Vec2{size.x + 2.0 * x, size.y + 2.0 * y}};
	}

	TextureRegion TextureRegion::stretched(const Vec2 _size) const
	{
		return stretched(_size.x, _size.y);
	}

	TexturedQuad TextureRegion::rotated(const double angle) const
	{
		return TexturedQuad{texture, uvRect, RectF{0, 0, double(size.x), double(size.y)}.rotated(angle),
		                    Float2{size.x * 0.5f, size.y * 0.5f}};
	}

	// The pivot is relative to the top left corner of the drawn region, because the rectangle
	// starts at the origin.
	TexturedQuad TextureRegion::rotatedAt(const double x, const double y, const double angle) const
	{
		return TexturedQuad{texture, uvRect, RectF{0, 0, double(size.x), double(size.y)}.rotatedAt(x, y, angle),
		                    Float2{static_cast<float>(x), static_cast<float>(y)}};
	}

	TexturedQuad TextureRegion::rotatedAt(const Vec2& pos, const double angle) const
	{
		return rotatedAt(pos.x, pos.y, angle);
	}

	TexturedRoundRect TextureRegion::rounded(const double r) const
	{
		return TexturedRoundRect{texture, uvRect, RoundRect{0, 0, double(size.x), double(size.y), r}};
	}

	TexturedQuad::TexturedQuad() = default;

	// Stores the centre as given and does not derive it from the quad, so the two must use the
	// same coordinates.
	TexturedQuad::TexturedQuad(const Texture& _texture, const FloatRect& _uvRect, const Quad& _quad,
	                           const Float2& _center)
	    : quad{_quad}, texture{_texture}, uvRect{_uvRect}, center{_center}
	{
	}

	TexturedQuad::TexturedQuad(const Texture& _texture, const float l, const float t, const float r, const float b,
	                           const Quad& _quad, const Float2& _center)
	    : quad{_quad}, texture{_texture}, uvRect{l, t, r, b}, center{_center}
	{
	}

	TexturedRoundRect::TexturedRoundRect() = default;

	// The rounded rectangle alone sets the drawn size here; no separate size is stored.
	TexturedRoundRect::TexturedRoundRect(const Texture& _texture, const FloatRect& _uvRect, const RoundRect& _rect)
	    : rect{_rect}, texture{_texture}, uvRect{_uvRect}
	{
	}

	TexturedRoundRect::TexturedRoundRect(const Texture& _texture, const float l, const float t, const float r,
	                                     const float b, const RoundRect& _rect)
	    : rect{_rect}, texture{_texture}, uvRect{l, t, r, b}
	{
	}
}
