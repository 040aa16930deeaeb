/*
 * Creates textures through the texture component and describes parts of them for drawing. A
 * constructor turns its input into an id, reports the new asset and stores the id in the asset
 * handle, which gives it back through ReleaseID. The query methods ask the component by id. The
 * shaping methods change no pixels: they combine the handle with a uv rectangle and a size, a quad
 * or a rounded rectangle. Most of them read the size once and do their arithmetic in doubles.
 */
#include "zlv/Texture.hpp"

#include "core/asset/AssetTable.hpp"
#include "core/engine/EngineCore.hpp"
#include "graphics/texture/IZelvoTexture.hpp"
#include "zlv/Image.hpp"
#include "zlv/TextureRegion.hpp"
#include "zlv/TexturedQuad.hpp"
#include "zlv/TexturedRoundRect.hpp"

namespace zlv
{
	// The component pointer is tested here because a handle may be released when there is no
	// component; the id is then simply dropped.
	void AssetTraits<Texture>::ReleaseID(const AssetID<AssetHandle<Texture>> id) noexcept
	{
		if (IZelvoTexture* const texture = ZELVO_ENGINE(Texture))
		{
			texture->release(id);
		}
	}

	namespace
	{
		// The mip chain is built from the image when the description asks for one; otherwise the
		// image is uploaded alone. Callers with their own mip images use the constructor that
		// takes them.
		[[nodiscard]] TextureID CreateFromImage(const Image& image, const TextureDesc desc)
		{
			if (IsMipped(desc))
			{
				return ZELVO_ENGINE(Texture)->create(image, ImageProcessing::GenerateMips(image), desc);
			}
			return ZELVO_ENGINE(Texture)->create(image, desc);
		}

		// Texture coordinates of a pixel position; a texture without pixels (the headless back end) maps to 0
		// instead of a NaN.
		[[nodiscard]] double ToUV(const double v, const double extent) noexcept
		{
			return (extent != 0.0) ? (v / extent) : 0.0;
		}

		// Passes the id through so that the report fits into a member initialiser. It also runs
		// for id 0, so a failed creation is reported like any other. Delegating constructors reach
		// it once, through their target.
		[[nodiscard]] TextureID Reported(const TextureID id) noexcept
		{
			detail::ReportAssetCreated();
			return id;
		}
	}

	Texture::Texture() = default;

	Texture::Texture(const Image& image, const TextureDesc desc) : AssetHandle{Reported(CreateFromImage(image, desc))}
	{
	}

	// The given mip images and the description go to the component as they are; nothing is
	// generated here.
	Texture::Texture(const Image& image, const Array<Image>& mipmaps, const TextureDesc desc)
	    : AssetHandle{Reported(ZELVO_ENGINE(Texture)->create(image, mipmaps, desc))}
	{
	}

	Texture::Texture(const FilePathView path, const TextureDesc desc) : Texture{Image{path}, desc} {}

	Texture::Texture(const FilePathView rgb, const FilePathView alpha, const TextureDesc desc)
	    : Texture{Image{rgb, alpha}, desc}
	{
	}

	// The colour is the same for the whole texture, and the red channel of the file becomes its
	// alpha.
	Texture::Texture(const Color& rgb, const FilePathView alpha, const TextureDesc desc)
	    : Texture{Image{rgb, alpha}, desc}
	{
	}

	Texture::Texture(Dynamic, const Point& size, const ColorF& color, const TextureFormat& format,
	                 const TextureDesc desc)
	    : AssetHandle{Reported(ZELVO_ENGINE(Texture)->createDynamic(size, color, format, desc))}
	{
	}

	Texture::Texture(Dynamic, const Point& size, const void* pixels, const uint32 stride, const TextureFormat& format,
	                 const TextureDesc desc)
	    : AssetHandle{Reported(ZELVO_ENGINE(Texture)->createDynamic(size, pixels, stride, format, desc))}
	{
	}

	// For ids that the render texture classes have already created; this constructor only reports
	// and stores them.
	Texture::Texture(Render, const TextureID id) : AssetHandle{Reported(id)} {}

	Texture::~Texture() = default;

	int32 Texture::width() const
	{
		return size().x;
	}

	int32 Texture::height() const
	{
		return size().y;
	}

	// Asks the component on each call, and width() and height() each go through here. Code that
	// needs both sides should therefore keep the returned Point.
	Point Texture::size() const
	{
		return ZELVO_ENGINE(Texture)->getSize(id());
	}

	bool Texture::isMipped() const
	{
		return IsMipped(ZELVO_ENGINE(Texture)->getDesc(id()));
	}

	bool Texture::isSDF() const
	{
		return IsSDF(ZELVO_ENGINE(Texture)->getDesc(id()));
	}

	bool Texture::srgbSampling() const
	{
		return ZELVO_ENGINE(Texture)->getFormat(id()).isSRGB();
	}

	bool Texture::hasDepth() const
	{
		return ZELVO_ENGINE(Texture)->hasDepth(id());
	}

	Rect Texture::region(const int32 x, const int32 y) const
	{
		return Rect{Point{x, y}, size()};
	}

	Rect Texture::region(const Point pos) const
	{
		return Rect{pos, size()};
	}

	RectF Texture::region(const double x, const double y) const
	{
		const Point s = size();
		return RectF{x, y, static_cast<double>(s.x), static_cast<double>(s.y)};
	}

	RectF Texture::region(const Vec2 pos) const
	{
		return region(pos.x, pos.y);
	}

	// The position is the centre: a 100x50 texture at (200, 100) gives a rectangle whose corner is
	// (150, 75).
	RectF Texture::regionAt(const double x, const double y) const
	{
		const Point s = size();
		const double w = s.x;
		const double h = s.y;
		return RectF{x - w * 0.5, y - h * 0.5, w, h};
	}

	RectF Texture::regionAt(const Vec2 pos) const
	{
		return regionAt(pos.x, pos.y);
	}

	// Takes a rectangle in pixels and stores it as uv edges, with the pixel size as the drawn
	// size. On a 200x100 texture, (50, 25, 100, 50) gives uv 0.25, 0.25, 0.75, 0.75 and a size of
	// 100x50. Nothing is clamped, so a rectangle that leaves the texture gives uv outside 0 to 1.
	TextureRegion Texture::operator()(const double x, const double y, const double w, const double h) const
	{
		const Point s = size();
		const double W = s.x;
		const double H = s.y;
		return TextureRegion{*this, FloatRect{ToUV(x, W), ToUV(y, H), ToUV(x + w, W), ToUV(y + h, H)}, Vec2{w, h}};
	}

	TextureRegion Texture::operator()(const Vec2& pos, const double w, const double h) const
	{
		return (*this)(pos.x, pos.y, w, h);
	}

	TextureRegion Texture::operator()(const double x, const double y, const Vec2& _size) const
	{
		return (*this)(x, y, _size.x, _size.y);
	}

	TextureRegion Texture::operator()(const Vec2& pos, const Vec2& _size) const
	{
		return (*this)(pos.x, pos.y, _size.x, _size.y);
	}

	TextureRegion Texture::operator()(const double x, const double y, const double _size) const
	{
		return (*this)(x, y, _size, _size);
	}

	TextureRegion Texture::operator()(const RectF& rect) const
	{
		return (*this)(rect.x, rect.y, rect.w, rect.h);
	}

	// The reverse direction of operator(): the input is in uv and the drawn size is derived from
	// it. On a 200x100 texture, uv(0.5, 0, 0.5, 1) covers the right half and is drawn 100x100.
	TextureRegion Texture::uv(const double u, const double v, const double w, const double h) const
	{
		const Point s = size();
		return TextureRegion{*this, FloatRect{u, v, u + w, v + h}, Vec2{s.x * w, s.y * h}};
	}

	TextureRegion Texture::uv(const RectF& rect) const
	{
		return uv(rect.x, rect.y, rect.w, rect.h);
	}

	// Swapping the left and right uv edges reverses the image while the drawn size stays positive.
	TextureRegion Texture::mirrored() const
	{
		return TextureRegion{*this, FloatRect{1.0f, 0.0f, 0.0f, 1.0f}, Vec2{size()}};
	}

	TextureRegion Texture::mirrored(const bool doMirror) const
	{
		return doMirror ? mirrored() : TextureRegion{*this};
	}

	// As mirrored(), but with the top and bottom uv edges swapped.
	TextureRegion Texture::flipped() const
	{
		return TextureRegion{*this, FloatRect{0.0f, 1.0f, 1.0f, 0.0f}, Vec2{size()}};
	}

	TextureRegion Texture::flipped(const bool doFlip) const
	{
		return doFlip ? flipped() : TextureRegion{*this};
	}

	TextureRegion Texture::scaled(const double s) const
	{
		return scaled(s, s);
	}

	TextureRegion Texture::scaled(const double sx, const double sy) const
	{
		const Point s = size();
		return TextureRegion{*this, FloatRect{0.0f, 0.0f, 1.0f, 1.0f}, Vec2{s.x * sx, s.y * sy}};
	}

	TextureRegion Texture::scaled(const Vec2 s) const
	{
		return scaled(s.x, s.y);
	}

	// Scales the longer side to _size and keeps the aspect ratio: 400x200 resized to 100 gives k =
	// 0.25 and 100x50. TextureRegion::resized with one number gives a square instead.
	TextureRegion Texture::resized(const double _size) const
	{
		const Point s = size();
		const double longer = static_cast<double>((s.x < s.y) ? s.y : s.x);
		// A texture without pixels has no longer side to scale; give it no size rather than a NaN.
		const double k = (longer > 0.0) ? (_size / longer) : 0.0;
		return TextureRegion{*this, FloatRect{0.0f, 0.0f, 1.0f, 1.0f}, Vec2{s.x * k, s.y * k}};
	}

	// Sets both sides freely, so the aspect ratio may change.
	TextureRegion Texture::resized(const double width, const double height) const
	{
		return TextureRegion{*this, FloatRect{0.0f, 0.0f, 1.0f, 1.0f}, Vec2{width, height}};
	}

	TextureRegion Texture::resized(const Vec2 _size) const
	{
		return resized(_size.x, _size.y);
	}

	// Counts in copies: a 64x64 texture repeated (2.5, 1) gets a right uv edge of 2.5 and a size
	// of 160x64. Tiles appear only if the sampler repeats beyond 1.
	TextureRegion Texture::repeated(const double xRepeat, const double yRepeat) const
	{
		const Point s = size();
		return TextureRegion{*this, FloatRect{0.0, 0.0, xRepeat, yRepeat}, Vec2{s.x * xRepeat, s.y * yRepeat}};
	}

	TextureRegion Texture::repeated(const Vec2 _repeat) const
	{
		return repeated(_repeat.x, _repeat.y);
	}

	// Counts in pixels where repeated() counts in copies: a width of 160 over a 64 pixel texture
	// gives a uv edge of 2.5, so the texels keep their natural size.
	TextureRegion Texture::mapped(const double width, const double height) const
	{
		const Point s = size();
		return TextureRegion{*this, FloatRect{0.0, 0.0, ToUV(width, s.x), ToUV(height, s.y)}, Vec2{width, height}};
	}

	TextureRegion Texture::mapped(const Vec2 _size) const
	{
		return mapped(_size.x, _size.y);
	}

	TextureRegion Texture::fitted(const double width, const double height, const AllowScaleUp allowScaleUp) const
	{
		const Point s = size();
		return TextureRegion{*this, FloatRect{0.0f, 0.0f, 1.0f, 1.0f},
		                     detail::FitSize(s.x, s.y, width, height, static_cast<bool>(allowScaleUp))};
	}

	TextureRegion Texture::fitted(const Vec2& _size, const AllowScaleUp allowScaleUp) const
	{
		return fitted(_size.x, _size.y, allowScaleUp);
	}

	// The quad is built around a rectangle at the origin, and half the size is passed along as its
	// centre in those same coordinates.
	TexturedQuad Texture::rotated(const double angle) const
	{
		const Point s = size();
		return TexturedQuad{*this, FloatRect{0.0f, 0.0f, 1.0f, 1.0f}, Rect{0, 0, s.x, s.y}.rotated(angle),
		                    Float2{s.x * 0.5f, s.y * 0.5f}};
	}

	// The pivot is measured from the top left corner of the unrotated texture and is passed on as
	// the centre of the quad.
	TexturedQuad Texture::rotatedAt(const double x, const double y, const double angle) const
	{
		const Point s = size();
		return TexturedQuad{*this, FloatRect{0.0f, 0.0f, 1.0f, 1.0f}, Rect{0, 0, s.x, s.y}.rotatedAt(x, y, angle),
		                    Float2{static_cast<float>(x), static_cast<float>(y)}};
	}

	TexturedQuad Texture::rotatedAt(const Vec2& pos, const double angle) const
	{
		return rotatedAt(pos.x, pos.y, angle);
	}

	TexturedRoundRect Texture::rounded(const double r) const
	{
		const Point s = size();
		return TexturedRoundRect{*this, FloatRect{0.0f, 0.0f, 1.0f, 1.0f}, RoundRect{0, 0, double(s.x), double(s.y), r}};
	}

	// x and y only choose the part of the texture to show. The rounded rectangle itself starts at
	// the origin, with w and h as its size.
	TexturedRoundRect Texture::rounded(const double x, const double y, const double w, const double h,
	                                   const double r) const
	{
		const Point s = size();
		const double W = s.x;
		const double H = s.y;
		return TexturedRoundRect{*this, FloatRect{ToUV(x, W), ToUV(y, H), ToUV(x + w, W), ToUV(y + h, H)}, RoundRect{0, 0, w, h, r}};
	}
}
