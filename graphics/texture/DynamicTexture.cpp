/*
 * Creates textures whose pixels can be rewritten and routes each rewrite to the texture component.
 * The constructors reduce an image, or a width and height, to what the Texture base takes. The
 * fill functions first check for an empty texture and, for images, a matching size. The plain
 * forms ask the component to wait and the IfNotBusy forms do not; only the colour form of
 * fillRegion passes no such flag.
 */
#include "zlv/DynamicTexture.hpp"

#include "core/engine/EngineCore.hpp"
#include "graphics/texture/IZelvoTexture.hpp"
#include "zlv/Image.hpp"

namespace zlv
{
	namespace
	{
		[[nodiscard]] Point ImageSize(const Image& image) noexcept
		{
			return Point{static_cast<int32>(image.width()), static_cast<int32>(image.height())};
		}

		// Bytes from one row to the next, counting the rows as packed Color values with no
		// padding.
		[[nodiscard]] uint32 ImageStride(const Image& image) noexcept
		{
			return static_cast<uint32>(image.width() * sizeof(Color));
		}

		// A size beyond the signed 32-bit range is no valid size; passing it through as negative makes the
		// component refuse it.
		[[nodiscard]] Point ToSize(const uint32 width, const uint32 height) noexcept
		{
			// For example, a width of 3000000000 becomes -1294967296.
			return Point{static_cast<int32>(width), static_cast<int32>(height)};
		}
	}

	DynamicTexture::DynamicTexture() = default;

	DynamicTexture::DynamicTexture(const Point& size, const ColorF& color, const TextureFormat& format,
	                               const TextureDesc desc)
	    : Texture{Dynamic{}, size, color, format, desc}
	{
	}

	DynamicTexture::DynamicTexture(const uint32 width, const uint32 height, const ColorF& color,
	                               const TextureFormat& format, const TextureDesc desc)
	    : DynamicTexture{ToSize(width, height), color, format, desc}
	{
	}

	// The null pointer and stride 0 mean that no initial pixels are supplied.
	DynamicTexture::DynamicTexture(const Point& size, const TextureFormat& format, const TextureDesc desc)
	    : Texture{Dynamic{}, size, nullptr, 0, format, desc}
	{
	}

	DynamicTexture::DynamicTexture(const uint32 width, const uint32 height, const TextureFormat& format,
	                               const TextureDesc desc)
	    : DynamicTexture{ToSize(width, height), format, desc}
	{
	}

	DynamicTexture::DynamicTexture(const Image& image, const TextureFormat& format, const TextureDesc desc)
	    : Texture{Dynamic{}, ImageSize(image), image.data(), ImageStride(image), format, desc}
	{
	}

	DynamicTexture::DynamicTexture(const Image& image, const TextureDesc desc)
	    : DynamicTexture{image, TextureFormat::R8G8B8A8_Unorm, desc}
	{
	}

	DynamicTexture::~DynamicTexture() = default;

	namespace
	{
		// The first fill of an empty texture builds it from the image and so fixes its size; later
		// fills must match that size.
		bool FillImage(DynamicTexture& texture, const Image& image, const bool wait)
		{
			if (texture.isEmpty())
			{
				// Assigns through the reference, so the caller's own object becomes the new
				// texture; wait plays no part on this path.
				texture = DynamicTexture{image, TextureFormat::R8G8B8A8_Unorm, TextureDesc::Unmipped};
				return true;
			}

			// A 64x64 image offered to a 128x128 texture is refused and the texture keeps its
			// pixels.
			if (ImageSize(image) != texture.size())
			{
				return false;
			}

			return ZELVO_ENGINE(Texture)->fill(texture.id(), image.data(), ImageStride(image), wait);
		}

		// Does not create a texture, unlike FillImage. The image must have the size of the whole
		// texture, not of rect: to update a 32x32 part of a 256x256 texture, the image is still
		// 256x256.
		bool FillImageRegion(const DynamicTexture& texture, const Image& image, const Rect& rect, const bool wait)
		{
			if (texture.isEmpty() || (ImageSize(image) != texture.size()))
			{
				return false;
			}

			return ZELVO_ENGINE(Texture)->fillRegion(texture.id(), image.data(), ImageStride(image), rect, wait);
		}
	}

	bool DynamicTexture::fill(const Image& image)
	{
		return FillImage(*this, image, true);
	}

	bool DynamicTexture::fillIfNotBusy(const Image& image)
	{
		return FillImage(*this, image, false);
	}

	bool DynamicTexture::fill(const ColorF& color)
	{
		// A colour carries no size, so an empty texture cannot be built from it as it can from an
		// image.
		if (isEmpty())
		{
			return false;
		}
		return ZELVO_ENGINE(Texture)->fill(id(), color, true);
	}

	bool DynamicTexture::fillRegion(const ColorF& color, const Rect& rect)
	{
		if (isEmpty())
		{
			return false;
		}
		return ZELVO_ENGINE(Texture)->fillRegion(id(), color, rect);
	}

	bool DynamicTexture::fillRegion(const Image& image, const Rect& rect)
	{
		return FillImageRegion(*this, image, rect, true);
	}

	bool DynamicTexture::fillRegionIfNotBusy(const Image& image, const Rect& rect)
	{
		return FillImageRegion(*this, image, rect, false);
	}
}
