#pragma once
// Glyphs as the font component hands them out: metrics, shaped glyph lists, and the rendered kinds (outline rings,
// polygons, bitmap, signed distance fields).
#include "Array.hpp"
#include "Common.hpp"
#include "Image.hpp"
#include "LineString.hpp"
#include "Polygon.hpp"
#include "TextureRegion.hpp"

namespace zlv
{
	// A glyph's index in its face; 0 is the face's missing glyph.
	using GlyphIndex = uint32;

	// Whether shaping may form ligatures and contextual alternates.
	struct Ligature
	{
		bool value = true;
		constexpr explicit Ligature(bool v) noexcept : value(v) {}
		constexpr explicit operator bool() const noexcept { return value; }
		friend constexpr bool operator==(Ligature, Ligature) noexcept = default;
		static const Ligature Yes;
		static const Ligature No;
	};
	inline constexpr Ligature Ligature::Yes{true};
	inline constexpr Ligature Ligature::No{false};

	// CloseRing (whether an outline ring repeats its first point at its end) comes with the splines.

	// One glyph of a shaped text.
	struct ShapedGlyph
	{
		GlyphIndex glyphIndex = 0;

		// 0: the shaping font itself; k: the k-th fallback font of the shaping font.
		uint32 fontIndex = 0;

		// Index in the text of the first character of the glyph's cluster.
		uint64 cluster = 0;

		friend constexpr bool operator==(const ShapedGlyph&, const ShapedGlyph&) noexcept = default;
	};

	// Pixels at the font's pixel size; y of `top` grows upwards from the baseline.
	struct GlyphMetrics
	{
		GlyphIndex glyphIndex = 0;

		// Distance-field margin on every side of the glyph's image.
		int32 buffer = 0;

		int16 left = 0;
		int16 top = 0;
		int16 width = 0;
		int16 height = 0;

		// The face's, copied into every glyph.
		int16 ascender = 0;
		int16 descender = 0;

		double xAdvance = 0.0;
		double yAdvance = 0.0;
	};

	// Rings relative to the top-left corner of the outline's box, y downwards.
	struct OutlineGlyph : GlyphMetrics
	{
		Array<LineString> rings;
	};

	struct PolygonGlyph : GlyphMetrics
	{
		Array<Polygon> polygons;
	};

	// Coverage in alpha on white, or colour.
	struct BitmapGlyph : GlyphMetrics
	{
		Image image;
	};

	// White, the distance in alpha.
	struct SDFGlyph : GlyphMetrics
	{
		Image image;
	};

	// The three distance channels in red, green and blue; alpha 255.
	struct MSDFGlyph : GlyphMetrics
	{
		Image image;
	};

	// A glyph with its place in the font's atlas.
	struct Glyph : GlyphMetrics
	{
		TextureRegion textureRegion;

		char32 codePoint = 0;
	};
}
