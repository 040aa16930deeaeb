#pragma once
// One glyph of a face at its current pixel size made into metrics, outline rings, a bitmap or a distance field.
#include "font/font/FaceMetrics.hpp"
#include "font/font/FontFace.hpp"
#include "font/sdf/DistanceField.hpp"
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

	// A distance-field glyph in two steps: the outline read from the face (FreeType, the face's thread) and the
	// field made from it (no face state: any thread). Both together are RenderSDFGlyph / RenderMSDFGlyph.
	struct FieldOutline
	{
		GlyphMetrics metrics;
		sdf::Shape shape;
		Vec2 translate{0, 0};
		int32 width = 0;
		int32 height = 0;
		bool multiChannel = false;
		// False when the glyph has no field (no outline, empty, refused as too large): its image stays empty.
		bool generate = false;
	};

	[[nodiscard]] FieldOutline PrepareFieldOutline(FreeTypeFace face, GlyphIndex glyphIndex, int32 buffer,
	                                               const FaceMetrics& metrics, bool multiChannel);

	[[nodiscard]] Image GenerateFieldImage(const FieldOutline& outline);

	// Size metrics of the face's current size: ascender in whole pixels, descender positive below the baseline.
	void ReadSizeMetrics(FreeTypeFace face, FaceMetrics& metrics);
}
