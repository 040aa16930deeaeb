#pragma once
// Emoji: one emoji (a base character with its modifiers, joiners or variation selectors) made into an image from
// the engine's colour emoji face.
#include <utility>
#include "Common.hpp"
#include "Image.hpp"
#include "PointVector.hpp"
#include "String.hpp"

namespace zlv
{
	// A glyph's index in its face; 0 is the face's missing glyph.
	using GlyphIndex = uint32;

	struct Emoji
	{
		// The size of the image a colour emoji renders into.
		static constexpr Point ImageSize{136, 128};

		String codePoints;

		Emoji() = default;

		explicit Emoji(String _codePoints) noexcept : codePoints{std::move(_codePoints)} {}

		[[nodiscard]] static bool HasGlyph(StringView emoji);

		// 0 when the emoji face has no glyph for the sequence.
		[[nodiscard]] static GlyphIndex GetGlyphIndex(StringView emoji);

		// An empty image when the face has no glyph for the sequence.
		[[nodiscard]] static Image CreateImage(StringView emoji);

		// Glyph index 0 gives an empty image.
		[[nodiscard]] static Image CreateImageByGlyphIndex(GlyphIndex glyphIndex);

		// The emoji as a white shape of its own opacity, to be tinted when drawn.
		[[nodiscard]] static Image CreateSilhouetteImage(StringView emoji);

		[[nodiscard]] static Image CreateSilhouetteImageByGlyphIndex(GlyphIndex glyphIndex);
	};
}
