/*
 * Declares a base class that owns the fonts and leaves drawing and init() to the component derived
 * from it. A derived init() calls initLibraryAndNullFont() and then initEngineFaces(), since the
 * second needs the library made by the first. The public calls take a font id, resolve it with
 * lookup() and pass the work on to that FontData or its glyph cache.
 */
#pragma once
// What the OpenGL and headless font components share: the FreeType library, the font table, the emoji and icon
// faces, and every slot that does not draw.
#include <array>
#include <memory>
#include "core/asset/AssetTable.hpp"
#include "font/font/EngineFonts.hpp"
#include "font/font/FontData.hpp"
#include "font/font/IZelvoFont.hpp"

namespace zlv
{
	// Does not override the drawing calls, so a renderer's component derives from it and adds
	// them.
	class FontComponentBase : public IZelvoFont
	{
	public:
		FontComponentBase();
		~FontComponentBase() override;

		size_t getFontCount() const override;
		// Both overloads return id 0, the null font, on failure and log the reason; a size below 1
		// counts as failure.
		FontID create(Typeface typeface, FontMethod method, int32 fontSize, FontStyle style) override;
		FontID create(FilePathView path, size_t faceIndex, FontMethod method, int32 fontSize, FontStyle style) override;
		void release(FontID handleID) override;
		// Holds the fallback weakly, so the caller must keep the wrapper alive for as long as the
		// fallback is to be used.
		bool addFallbackFont(FontID handleID, const std::weak_ptr<FontIDWrapper>& font) override;
		void setIndentSize(FontID handleID, int32 indentSize) override;
		// Returns a reference passed on from the font, not a copy.
		const FaceMetrics& getProperty(FontID handleID) override;
		FontMethod getMethod(FontID handleID) override;
		void setBufferThickness(FontID handleID, int32 thickness) override;
		int32 getBufferThickness(FontID handleID) override;
		bool hasGlyph(FontID handleID, StringView ch) override;
		// Returns 0 when the font lacks the character; fallback fonts are not searched.
		GlyphIndex getGlyphIndex(FontID handleID, StringView ch) override;
		// With useFallback, glyph indices in the result may belong to fallback fonts; every
		// ShapedGlyph records which one.
		Array<ShapedGlyph> getGlyphClusters(FontID handleID, StringView text, bool useFallback,
		                                    Ligature ligature) override;
		GlyphMetrics getGlyphInfo(FontID handleID, StringView ch) override;
		GlyphMetrics getGlyphInfoByGlyphIndex(FontID handleID, GlyphIndex glyphIndex) override;
		OutlineGlyph renderOutline(FontID handleID, StringView ch, CloseRing closeRing) override;
		OutlineGlyph renderOutlineByGlyphIndex(FontID handleID, GlyphIndex glyphIndex, CloseRing closeRing) override;
		Array<OutlineGlyph> renderOutlines(FontID handleID, StringView text, CloseRing closeRing,
		                                   Ligature ligature) override;
		PolygonGlyph renderPolygon(FontID handleID, StringView ch) override;
		PolygonGlyph renderPolygonByGlyphIndex(FontID handleID, GlyphIndex glyphIndex) override;
		Array<PolygonGlyph> renderPolygons(FontID handleID, StringView text, Ligature ligature) override;
		BitmapGlyph renderBitmap(FontID handleID, StringView ch) override;
		BitmapGlyph renderBitmapByGlyphIndex(FontID handleID, GlyphIndex glyphIndex) override;
		SDFGlyph renderSDF(FontID handleID, StringView ch, int32 buffer) override;
		SDFGlyph renderSDFByGlyphIndex(FontID handleID, GlyphIndex glyphIndex, int32 buffer) override;
		MSDFGlyph renderMSDF(FontID handleID, StringView ch, int32 buffer) override;
		MSDFGlyph renderMSDFByGlyphIndex(FontID handleID, GlyphIndex glyphIndex, int32 buffer) override;
		bool preload(FontID handleID, StringView chars) override;
		const Texture& getTexture(FontID handleID) override;
		// One call measures a whole text from its shaped clusters, in contrast to
		// xAdvanceFallback(), which takes one cluster.
		Array<double> getXAdvances(FontID handleID, StringView text, const Array<ShapedGlyph>& clusters,
		                           double fontSize) override;
		RectF region(FontID handleID, StringView text, const Array<ShapedGlyph>& clusters, const Vec2& pos,
		             double fontSize, double lineHeightScale) override;
		RectF regionBase(FontID handleID, StringView text, const Array<ShapedGlyph>& clusters, const Vec2& pos,
		                 double fontSize, double lineHeightScale) override;
		RectF regionFallback(FontID handleID, const ShapedGlyph& cluster, const Vec2& pos, double fontSize,
		                     double lineHeightScale) override;
		RectF regionBaseFallback(FontID handleID, const ShapedGlyph& cluster, const Vec2& pos, double fontSize,
		                         double lineHeightScale) override;
		double xAdvanceFallback(FontID handleID, const ShapedGlyph& cluster, double fontSize) override;
		bool hasEmoji(StringView emoji) override;
		// Returns 0 if the emoji face is not loaded; renderEmojiBitmap() then gives an empty
		// image.
		GlyphIndex getEmojiGlyphIndex(StringView emoji) override;
		Image renderEmojiBitmap(GlyphIndex glyphIndex) override;
		// Material Design icons are looked up in their own face, and other types in the two
		// Awesome faces.
		bool hasIcon(Icon::Type iconType, char32 codePoint) override;
		GlyphIndex getIconGlyphIndex(Icon::Type iconType, char32 codePoint) override;
		Image renderIconBitmap(Icon::Type iconType, char32 codePoint, int32 fontPixelSize) override;
		Image renderIconSDF(Icon::Type iconType, char32 codePoint, int32 fontPixelSize, int32 buffer) override;
		Image renderIconMSDF(Icon::Type iconType, char32 codePoint, int32 fontPixelSize, int32 buffer) override;
		bool typefaceFileExists(Typeface typeface) const override;

		// (Re)loads the emoji face and the three icon faces (Awesome solid, Awesome brands, Material Design) from
		// these files; start-up passes the engine typefaces' files.
		void loadEmojiAndIconFaces(const TypefaceFile& emoji, const std::array<TypefaceFile, 3>& icons,
		                           StringView owner);

	protected:
		// Steps shared by both initialisations; `owner` names the component in its messages.
		void initLibraryAndNullFont();
		void initEngineFaces(StringView owner);

		// The font of the id; the null font for an id the table does not hold.
		[[nodiscard]] FontData& lookup(FontID handleID);

		// The icon face that has the code, or null.
		[[nodiscard]] IconFont* iconFaceFor(Icon::Type iconType, char32 codePoint);

		// Null until initLibraryAndNullFont() succeeds. Fonts, emoji and icon faces are opened
		// with it, so the destructor frees it after them.
		FreeTypeLibrary m_library = nullptr;
		// Owns the fonts. Id 0 is the null font that lookup() returns for ids not found here.
		AssetTable<FontData> m_fonts{U"Font"};
		// Null before loading. It may also exist without being loaded, because a failed open is
		// logged and not thrown.
		std::unique_ptr<EmojiFont> m_emojiFont;
		// Empty before loading, then three entries whose order is fixed: Awesome solid, Awesome
		// brands, Material Design. iconFaceFor() selects by position.
		Array<std::unique_ptr<IconFont>> m_iconFonts;
	};
}
