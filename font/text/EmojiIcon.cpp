/*
 * Passes emoji and icon requests to the engine's font component and turns the results into images
 * and textures. Emoji text is first resolved to a glyph index, and the image is rendered from that
 * index. The silhouette calls take the same path and then repaint the pixels. The constructors at
 * the end chain in the same way: a texture builds an image, which calls the matching CreateImage.
 */
#include "core/engine/EngineCore.hpp"
#include "font/font/IZelvoFont.hpp"
#include "zlv/Emoji.hpp"
#include "zlv/Icon.hpp"
#include "zlv/Texture.hpp"

namespace zlv
{
	namespace
	{
		[[nodiscard]] IZelvoFont& EmojiComponent()
		{
			// Dereferenced without a check, so the font component must exist before a call in this
			// file.
			return *ZELVO_ENGINE(Font);
		}

		// White in every colour byte, so that a draw colour tints the emoji's own opacity.
		[[nodiscard]] Image Silhouette(Image image)
		{
			for (Color& pixel : image)
			{
				// Alpha is left alone because it alone carries the shape: (200, 30, 10, 128)
				// becomes (255, 255, 255, 128).
				pixel.r = pixel.g = pixel.b = 255;
			}
			return image;
		}
	}

	bool Emoji::HasGlyph(const StringView emoji)
	{
		return EmojiComponent().hasEmoji(emoji);
	}

	GlyphIndex Emoji::GetGlyphIndex(const StringView emoji)
	{
		return EmojiComponent().getEmojiGlyphIndex(emoji);
	}

	Image Emoji::CreateImage(const StringView emoji)
	{
		return CreateImageByGlyphIndex(GetGlyphIndex(emoji));
	}

	Image Emoji::CreateImageByGlyphIndex(const GlyphIndex glyphIndex)
	{
		// Index 0 gives an empty image without reaching the component; Silhouette then has no
		// pixels to visit and returns it still empty.
		return (glyphIndex == 0) ? Image{} : EmojiComponent().renderEmojiBitmap(glyphIndex);
	}

	Image Emoji::CreateSilhouetteImage(const StringView emoji)
	{
		return Silhouette(CreateImage(emoji));
	}

	Image Emoji::CreateSilhouetteImageByGlyphIndex(const GlyphIndex glyphIndex)
	{
		return Silhouette(CreateImageByGlyphIndex(glyphIndex));
	}

	bool Icon::HasGlyph(const uint32 code)
	{
		return EmojiComponent().hasIcon(TypeOf(code), static_cast<char32>(code));
	}

	Image Icon::CreateImage(const uint32 code, const int32 size)
	{
		return EmojiComponent().renderIconBitmap(TypeOf(code), static_cast<char32>(code), size);
	}

	Image Icon::CreateImage(const Type type, const char32 code, const int32 size)
	{
		// The caller names the type here, so nothing is derived from the code as in the overload
		// above.
		return EmojiComponent().renderIconBitmap(type, code, size);
	}

	Image Icon::CreateSDFImage(const uint32 code, const int32 size, const int32 buffer)
	{
		return EmojiComponent().renderIconSDF(TypeOf(code), static_cast<char32>(code), size, buffer);
	}

	Image Icon::CreateMSDFImage(const uint32 code, const int32 size, const int32 buffer)
	{
		return EmojiComponent().renderIconMSDF(TypeOf(code), static_cast<char32>(code), size, buffer);
	}

	Image::Image(const Emoji& emoji) : Image{Emoji::CreateImage(emoji.codePoints)} {}

	Image::Image(const Icon& icon, const int32 size) : Image{Icon::CreateImage(icon.type, icon.code, size)} {}

	Texture::Texture(const Emoji& emoji, const TextureDesc desc) : Texture{Image{emoji}, desc} {}

	Texture::Texture(const Icon& icon, const int32 size, const TextureDesc desc) : Texture{Image{icon, size}, desc} {}
}
