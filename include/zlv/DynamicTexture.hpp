#pragma once
// A texture whose pixels can be replaced after creation (glyph atlases, generated images).
#include "Texture.hpp"

namespace zlv
{
	class DynamicTexture : public Texture
	{
	public:
		// The empty handle (id 0).
		DynamicTexture();
		DynamicTexture(const Point& size, const ColorF& color, const TextureFormat& format = TextureFormat::R8G8B8A8_Unorm,
		               TextureDesc desc = TextureDesc::Unmipped);
		DynamicTexture(uint32 width, uint32 height, const ColorF& color,
		               const TextureFormat& format = TextureFormat::R8G8B8A8_Unorm,
		               TextureDesc desc = TextureDesc::Unmipped);
		explicit DynamicTexture(const Point& size, const TextureFormat& format = TextureFormat::R8G8B8A8_Unorm,
		                        TextureDesc desc = TextureDesc::Unmipped);
		DynamicTexture(uint32 width, uint32 height, const TextureFormat& format = TextureFormat::R8G8B8A8_Unorm,
		               TextureDesc desc = TextureDesc::Unmipped);
		explicit DynamicTexture(const Image& image, const TextureFormat& format = TextureFormat::R8G8B8A8_Unorm,
		                        TextureDesc desc = TextureDesc::Unmipped);
		DynamicTexture(const Image& image, TextureDesc desc);

		DynamicTexture(const DynamicTexture&) = default;
		DynamicTexture& operator=(const DynamicTexture&) = default;
		~DynamicTexture() override;

		// The empty handle becomes a texture of the image; otherwise the image must have the texture's size.
		bool fill(const Image& image);
		// As fill, but gives up (false) while the GPU still uses the texture.
		bool fillIfNotBusy(const Image& image);
		bool fill(const ColorF& color);
		bool fillRegion(const ColorF& color, const Rect& rect);
		// The part of a texture-sized image inside the rectangle, written to the same place.
		bool fillRegion(const Image& image, const Rect& rect);
		bool fillRegionIfNotBusy(const Image& image, const Rect& rect);
	};
}
