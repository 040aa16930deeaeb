#pragma once
// One glyph of a face at its current pixel size made into metrics, outline rings, a bitmap or a distance field.
#include "font/font/FaceMetrics.hpp"
#include "font/font/FontFace.hpp"
#include "zlv/Glyph.hpp"

namespace zlv
{
	[[nodiscard]] GlyphMetrics GetGlyphMetrics(FreeTypeFace face, GlyphIndex glyphIndex, const FaceMetrics& metrics,
	                                           FontMethod method);

	// The outline load (no bitmap, no hinting) with synthetic bold and oblique.
	[[nodiscard]] bool LoadGlyphOutline(FreeTypeFace face, GlyphIndex glyphIndex, FontStyle style);

	[[nodiscard]] BitmapGlyph RenderBitmapGlyph(FreeTypeFace face, GlyphIndex glyphIndex, const FaceMetrics& metrics);

	[[nodiscard]] OutlineGlyph RenderOutlineGlyph(FreeTypeFace face, GlyphIndex glyphIndex, CloseRing closeRing,
	                                              const FaceMetrics& metrics);

	[[nodiscard]] SDFGlyph RenderSDFGlyph(FreeTypeFace face, GlyphIndex glyphIndex, int32 buffer,
	                                      const FaceMetrics& metrics);

	[[nodiscard]] MSDFGlyph RenderMSDFGlyph(FreeTypeFace face, GlyphIndex glyphIndex, int32 buffer,
	                                        const FaceMetrics& metrics);

	// Size metrics of the face's current size: ascender in whole pixels, descender positive below the baseline.
	void ReadSizeMetrics(FreeTypeFace face, FaceMetrics& metrics);
}
