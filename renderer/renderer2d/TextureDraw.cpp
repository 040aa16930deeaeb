// Drawing textures, texture regions, textured quads and textured rounded rectangles: each draw is one call of a
// 2D renderer slot (nothing is drawn at once) and returns what it covered.
#include "core/engine/EngineCore.hpp"
#include "renderer/renderer2d/IZelvoRenderer2D.hpp"
#include "zlv/Color.hpp"
#include "zlv/Texture.hpp"
#include "zlv/TextureRegion.hpp"
#include "zlv/TexturedQuad.hpp"
#include "zlv/TexturedRoundRect.hpp"

namespace zlv
{
	namespace
	{
		// The renderer takes float colours, so the components are narrowed here, at the last step
		// before each call.
		[[nodiscard]] Float4 ToFloat4(const ColorF& c) noexcept
		{
			return Float4{static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b),
			              static_cast<float>(c.a)};
		}

		// Texture coordinates are fractions of the texture, so this rectangle covers it whatever
		// its pixel size.
		const FloatRect WholeTexture{0.0, 0.0, 1.0, 1.0};

		// The renderer wants left, top, right and bottom edges while callers think in position and
		// size, so the edges are built here: x = 10 and w = 64 give a right edge of 74. The
		// returned rectangle is made from the arguments and does not tell whether the renderer
		// accepted the draw.
		RectF DrawRegion(const Texture& texture, const FloatRect& uv, const double x, const double y, const double w,
		                 const double h, const ColorF& color)
		{
			ZELVO_ENGINE(Renderer2D)->addTextureRegion(texture, FloatRect{x, y, x + w, y + h}, uv, ToFloat4(color));
			return RectF{x, y, w, h};
		}

		RectF DrawRegion(const Texture& texture, const FloatRect& uv, const double x, const double y, const double w,
		                 const double h, const ColorF& c0, const ColorF& c1, const ColorF& c2, const ColorF& c3)
		{
			// The order is the callers' order, clockwise from the top-left corner; swapping two
			// entries would put colours on the wrong corners.
			const Float4 colors[4]{ToFloat4(c0), ToFloat4(c1), ToFloat4(c2), ToFloat4(c3)};
			ZELVO_ENGINE(Renderer2D)->addTextureRegion(texture, FloatRect{x, y, x + w, y + h}, uv, colors);
			return RectF{x, y, w, h};
		}

		// ClipRegion supplies the rectangle and the texture coordinates together, so both must be
		// passed on from its result; using the original uv with the cut rectangle would squeeze
		// the image. When nothing is visible the renderer is not called, but covered is still
		// returned.
		RectF DrawClipped(const Texture& texture, const FloatRect& uv, const double x, const double y, const double w,
		                  const double h, const RectF& clip, const ColorF& color)
		{
			const detail::ClippedRegion clipped = detail::ClipRegion(x, y, w, h, uv, clip);
			if (clipped.visible)
			{
				ZELVO_ENGINE(Renderer2D)->addTextureRegion(texture, clipped.rect, clipped.uv, ToFloat4(color));
			}
			return clipped.covered;
		}

		// Converting the integer size to double lets the centring code halve odd sizes exactly: a
		// width of 5 gives 2.5, not 2.
		[[nodiscard]] Vec2 SizeOf(const Texture& texture)
		{
			const Point size = texture.size();
			return Vec2{static_cast<double>(size.x), static_cast<double>(size.y)};
		}
	}

	// Forms without a position draw at the origin. The overloads narrow down to those taking x and
	// y, so a change to placement belongs there.
	RectF Texture::draw(const ColorF& diffuse) const
	{
		return draw(0.0, 0.0, diffuse);
	}

	RectF Texture::draw(const ColorF& topLeft, const ColorF& topRight, const ColorF& bottomRight,
	                    const ColorF& bottomLeft) const
	{
		return draw(0.0, 0.0, topLeft, topRight, bottomRight, bottomLeft);
	}

	RectF Texture::draw(const double x, const double y, const ColorF& diffuse) const
	{
		// The size is read from the texture at each draw, so one texture pixel covers one unit of
		// the drawing coordinates.
		const Vec2 s = SizeOf(*this);
		return DrawRegion(*this, WholeTexture, x, y, s.x, s.y, diffuse);
	}

	RectF Texture::draw(const double x, const double y, const ColorF& topLeft, const ColorF& topRight,
	                    const ColorF& bottomRight, const ColorF& bottomLeft) const
	{
		const Vec2 s = SizeOf(*this);
		return DrawRegion(*this, WholeTexture, x, y, s.x, s.y, topLeft, topRight, bottomRight, bottomLeft);
	}

	RectF Texture::draw(const Vec2& pos, const ColorF& diffuse) const
	{
		return draw(pos.x, pos.y, diffuse);
	}

	RectF Texture::draw(const Vec2& pos, const ColorF& topLeft, const ColorF& topRight, const ColorF& bottomRight,
	                    const ColorF& bottomLeft) const
	{
		return draw(pos.x, pos.y, topLeft, topRight, bottomRight, bottomLeft);
	}

	// Places the texture's centre on the given point. A 64 by 32 texture at (100, 50) starts at
	// (68, 34), and the returned rectangle has that top-left corner, not the centre.
	RectF Texture::drawAt(const double x, const double y, const ColorF& diffuse) const
	{
		const Vec2 s = SizeOf(*this);
		return DrawRegion(*this, WholeTexture, x - s.x * 0.5, y - s.y * 0.5, s.x, s.y, diffuse);
	}

	RectF Texture::drawAt(const double x, const double y, const ColorF& topLeft, const ColorF& topRight,
	                      const ColorF& bottomRight, const ColorF& bottomLeft) const
	{
		const Vec2 s = SizeOf(*this);
		return DrawRegion(*this, WholeTexture, x - s.x * 0.5, y - s.y * 0.5, s.x, s.y, topLeft, topRight,
		                  bottomRight, bottomLeft);
	}

	RectF Texture::drawAt(const Vec2& pos, const ColorF& diffuse) const
	{
		return drawAt(pos.x, pos.y, diffuse);
	}

	RectF Texture::drawAt(const Vec2& pos, const ColorF& topLeft, const ColorF& topRight, const ColorF& bottomRight,
	                      const ColorF& bottomLeft) const
	{
		return drawAt(pos.x, pos.y, topLeft, topRight, bottomRight, bottomLeft);
	}

	// The position and the clip rectangle go to the same clipping step, so they must be given in
	// the same coordinates.
	RectF Texture::drawClipped(const double x, const double y, const RectF& clipRect, const ColorF& diffuse) const
	{
		const Vec2 s = SizeOf(*this);
		return DrawClipped(*this, WholeTexture, x, y, s.x, s.y, clipRect, diffuse);
	}

	RectF Texture::drawClipped(const Vec2& pos, const RectF& clipRect, const ColorF& diffuse) const
	{
		return drawClipped(pos.x, pos.y, clipRect, diffuse);
	}

	RectF Texture::drawAtClipped(const double x, const double y, const RectF& clipRect, const ColorF& diffuse) const
	{
		const Vec2 s = SizeOf(*this);
		// Moves to the top-left corner first and then clips as usual; clipRect itself is not
		// centred or shifted.
		return drawClipped(x - s.x * 0.5, y - s.y * 0.5, clipRect, diffuse);
	}

	RectF Texture::drawAtClipped(const Vec2& pos, const RectF& clipRect, const ColorF& diffuse) const
	{
		return drawAtClipped(pos.x, pos.y, clipRect, diffuse);
	}

	RectF TextureRegion::draw(const ColorF& diffuse) const
	{
		return draw(0.0, 0.0, diffuse);
	}

	RectF TextureRegion::draw(const ColorF& topLeft, const ColorF& topRight, const ColorF& bottomRight,
	                          const ColorF& bottomLeft) const
	{
		return draw(0.0, 0.0, topLeft, topRight, bottomRight, bottomLeft);
	}

	// Uses the region's own size, not the texture's, so uvRect chooses what is shown and size how
	// large it appears. A region may therefore be drawn stretched.
	RectF TextureRegion::draw(const double x, const double y, const ColorF& diffuse) const
	{
		return DrawRegion(texture, uvRect, x, y, size.x, size.y, diffuse);
	}

	RectF TextureRegion::draw(const double x, const double y, const ColorF& topLeft, const ColorF& topRight,
	                          const ColorF& bottomRight, const ColorF& bottomLeft) const
	{
		return DrawRegion(texture, uvRect, x, y, size.x, size.y, topLeft, topRight, bottomRight, bottomLeft);
	}

	RectF TextureRegion::draw(const Vec2& pos, const ColorF& diffuse) const
	{
		return draw(pos.x, pos.y, diffuse);
	}

	RectF TextureRegion::draw(const Vec2& pos, const ColorF& topLeft, const ColorF& topRight,
	                          const ColorF& bottomRight, const ColorF& bottomLeft) const
	{
		return draw(pos.x, pos.y, topLeft, topRight, bottomRight, bottomLeft);
	}

	RectF TextureRegion::drawAt(const double x, const double y, const ColorF& diffuse) const
	{
		// Copied to locals because both the corner and the extent depend on them; half of each is
		// taken off the position and the full value is drawn.
		const double w = size.x;
		const double h = size.y;
		return DrawRegion(texture, uvRect, x - w * 0.5, y - h * 0.5, w, h, diffuse);
	}

	RectF TextureRegion::drawAt(const double x, const double y, const ColorF& topLeft, const ColorF& topRight,
	                            const ColorF& bottomRight, const ColorF& bottomLeft) const
	{
		const double w = size.x;
		const double h = size.y;
		return DrawRegion(texture, uvRect, x - w * 0.5, y - h * 0.5, w, h, topLeft, topRight, bottomRight,
		                  bottomLeft);
	}

	RectF TextureRegion::drawAt(const Vec2& pos, const ColorF& diffuse) const
	{
		return drawAt(pos.x, pos.y, diffuse);
	}

	RectF TextureRegion::drawAt(const Vec2& pos, const ColorF& topLeft, const ColorF& topRight,
	                            const ColorF& bottomRight, const ColorF& bottomLeft) const
	{
		return drawAt(pos.x, pos.y, topLeft, topRight, bottomRight, bottomLeft);
	}

	RectF TextureRegion::drawClipped(const double x, const double y, const RectF& clipRect,
	                                 const ColorF& diffuse) const
	{
		// Clipping starts from the region's own uvRect, so the cut stays relative to the part of
		// the texture the region shows.
		return DrawClipped(texture, uvRect, x, y, size.x, size.y, clipRect, diffuse);
	}

	RectF TextureRegion::drawClipped(const Vec2& pos, const RectF& clipRect, const ColorF& diffuse) const
	{
		return drawClipped(pos.x, pos.y, clipRect, diffuse);
	}

	RectF TextureRegion::drawAtClipped(const double x, const double y, const RectF& clipRect,
	                                   const ColorF& diffuse) const
	{
		// Unary centring happens in double, so a region with an odd size may start on a half unit.
		return drawClipped(x - size.x * 0.5, y - size.y * 0.5, clipRect, diffuse);
	}

	RectF TextureRegion::drawAtClipped(const Vec2& pos, const RectF& clipRect, const ColorF& diffuse) const
	{
		return drawAtClipped(pos.x, pos.y, clipRect, diffuse);
	}

	// Returns a reference to the member, which is valid as long as this object lives; copy the
	// result when drawing from a temporary.
	const Quad& TexturedQuad::draw(const ColorF& diffuse) const
	{
		const FloatQuad points{Float2{quad.p0}, Float2{quad.p1}, Float2{quad.p2}, Float2{quad.p3}};
		ZELVO_ENGINE(Renderer2D)->addTexturedQuad(texture, points, uvRect, ToFloat4(diffuse));
		return quad;
	}

	Quad TexturedQuad::draw(const double x, const double y, const ColorF& diffuse) const
	{
		return draw(Vec2{x, y}, diffuse);
	}

	Quad TexturedQuad::draw(const Vec2& pos, const ColorF& diffuse) const
	{
		// The shift is made on a copy, leaving this object where it was. The result is returned by
		// value because moved ends with the function.
		const TexturedQuad moved{texture, uvRect, quad.movedBy(pos), center};
		moved.draw(diffuse);
		return moved.quad;
	}

	Quad TexturedQuad::drawAt(const double x, const double y, const ColorF& diffuse) const
	{
		return drawAt(Vec2{x, y}, diffuse);
	}

	// center is the point of the quad that should land on pos, so the quad moves by the
	// difference. With center (20, 10) and pos (100, 50) it moves by (80, 40), which also works
	// for a quad that does not start at the origin.
	Quad TexturedQuad::drawAt(const Vec2& pos, const ColorF& diffuse) const
	{
		return draw(pos - Vec2{center.x, center.y}, diffuse);
	}

	// The size is passed twice, inside the edges and as separate floats, and both must come from
	// the same rect to agree. The returned reference is to the member and lasts as long as this
	// object.
	const RoundRect& TexturedRoundRect::draw(const ColorF& diffuse) const
	{
		ZELVO_ENGINE(Renderer2D)->addTexturedRoundRect(
		    texture, FloatRect{rect.x, rect.y, rect.x + rect.w, rect.y + rect.h}, static_cast<float>(rect.w),
		    static_cast<float>(rect.h), static_cast<float>(rect.r), uvRect, ToFloat4(diffuse));
		return rect;
	}

	RoundRect TexturedRoundRect::draw(const double x, const double y, const ColorF& diffuse) const
	{
		// movedBy adds to the stored position, so x and y are a shift and not a new corner: a rect
		// at (5, 5) drawn with (10, 0) appears at (15, 5).
		const TexturedRoundRect moved{texture, uvRect, rect.movedBy(x, y)};
		moved.draw(diffuse);
		return moved.rect;
	}

	RoundRect TexturedRoundRect::draw(const Vec2& pos, const ColorF& diffuse) const
	{
		return draw(pos.x, pos.y, diffuse);
	}

	RoundRect TexturedRoundRect::drawAt(const double x, const double y, const ColorF& diffuse) const
	{
		// Unlike draw, this ignores the stored position and keeps just size and radius. A 40 by 20
		// rect centred on (100, 50) starts at (80, 40).
		const TexturedRoundRect placed{texture, uvRect, RoundRect{x - rect.w * 0.5, y - rect.h * 0.5, rect.w, rect.h,
		                                                          rect.r}};
		placed.draw(diffuse);
		return placed.rect;
	}

	RoundRect TexturedRoundRect::drawAt(const Vec2& pos, const ColorF& diffuse) const
	{
		return drawAt(pos.x, pos.y, diffuse);
	}
}
