/*
 * Declares the abstract interface through which fonts are made, measured and drawn by FontID
 * handle. The create calls yield a handle, and the calls about one font take it as their first
 * argument. Text goes through in two steps: getGlyphClusters shapes a string into clusters, and
 * the measuring and drawing calls then take that array beside the text. Emoji and icon queries
 * take no handle, as they work from a string, a glyph index or an icon type with a code point.
 */
#pragma once
// Fonts and glyph caches: the component that owns every font, its face and its atlas.
#include <memory>
#include "font/font/FaceMetrics.hpp"
#include "zlv/Array.hpp"
#include "zlv/Color.hpp"
#include "zlv/Common.hpp"
#include "zlv/FilePath.hpp"
#include "zlv/Font.hpp"
#include "zlv/Glyph.hpp"
#include "zlv/Icon.hpp"
#include "zlv/Image.hpp"
#include "zlv/Rect.hpp"
#include "zlv/TextStyle.hpp"
#include "zlv/Texture.hpp"
#include "zlv/Typeface.hpp"

namespace zlv
{
	// A forward declaration is enough here, since getFontShader hands out a reference and needs no
	// complete type.
	class PixelShader;

	using FontIDWrapper = AssetIDWrapper<AssetHandle<Font>>;

	class IZelvoFont
	{
	public:
		// Virtual so that deleting an implementation through this interface runs the
		// implementation's own destructor.
		virtual ~IZelvoFont() = default;

		virtual void init() = 0;

		[[nodiscard]] virtual size_t getFontCount() const = 0;

		[[nodiscard]] virtual FontID create(Typeface typeface, FontMethod method, int32 fontSize, FontStyle style) = 0;

		// The face index is needed with a path because one font file, such as a TrueType
		// collection, can hold several faces.
		[[nodiscard]] virtual FontID create(FilePathView path, size_t faceIndex, FontMethod method, int32 fontSize,
		                                    FontStyle style) = 0;

		virtual void release(FontID handleID) = 0;

		// Takes a weak reference, so registering a fallback does not keep that font alive. Whoever
		// adds it must hold the font for as long as the fallback is wanted.
		virtual bool addFallbackFont(FontID handleID, const std::weak_ptr<FontIDWrapper>& font) = 0;

		virtual void setIndentSize(FontID handleID, int32 indentSize) = 0;

		[[nodiscard]] virtual const FaceMetrics& getProperty(FontID handleID) = 0;

		[[nodiscard]] virtual FontMethod getMethod(FontID handleID) = 0;

		virtual void setBufferThickness(FontID handleID, int32 thickness) = 0;

		[[nodiscard]] virtual int32 getBufferThickness(FontID handleID) = 0;

		// The character comes as a string view and not as a single code point, so a sequence of
		// several code points can be passed as one unit.
		[[nodiscard]] virtual bool hasGlyph(FontID handleID, StringView ch) = 0;

		[[nodiscard]] virtual GlyphIndex getGlyphIndex(FontID handleID, StringView ch) = 0;

		// Shape once and hand the result to getXAdvances, region and draw together with the same
		// text. Clusters from another string would not match the text they are passed with.
		[[nodiscard]] virtual Array<ShapedGlyph> getGlyphClusters(FontID handleID, StringView text, bool useFallback,
		                                                          Ligature ligature) = 0;

		[[nodiscard]] virtual GlyphMetrics getGlyphInfo(FontID handleID, StringView ch) = 0;

		// The glyph index forms start from an index already at hand, such as one from shaping. A
		// ligature glyph stands for several characters, so no single character would lead to it.
		[[nodiscard]] virtual GlyphMetrics getGlyphInfoByGlyphIndex(FontID handleID, GlyphIndex glyphIndex) = 0;

		[[nodiscard]] virtual OutlineGlyph renderOutline(FontID handleID, StringView ch, CloseRing closeRing) = 0;

		[[nodiscard]] virtual OutlineGlyph renderOutlineByGlyphIndex(FontID handleID, GlyphIndex glyphIndex,
		                                                             CloseRing closeRing) = 0;

		// The result is an array of glyphs, not of characters: with ligatures on, several
		// characters can merge into one glyph, so do not index it by text position.
		[[nodiscard]] virtual Array<OutlineGlyph> renderOutlines(FontID handleID, StringView text, CloseRing closeRing,
		                                                         Ligature ligature) = 0;

		[[nodiscard]] virtual PolygonGlyph renderPolygon(FontID handleID, StringView ch) = 0;

		[[nodiscard]] virtual PolygonGlyph renderPolygonByGlyphIndex(FontID handleID, GlyphIndex glyphIndex) = 0;

		[[nodiscard]] virtual Array<PolygonGlyph> renderPolygons(FontID handleID, StringView text,
		                                                         Ligature ligature) = 0;

		[[nodiscard]] virtual BitmapGlyph renderBitmap(FontID handleID, StringView ch) = 0;

		[[nodiscard]] virtual BitmapGlyph renderBitmapByGlyphIndex(FontID handleID, GlyphIndex glyphIndex) = 0;

		// The buffer is an argument of the call here, apart from the thickness that
		// setBufferThickness records for a font.
		[[nodiscard]] virtual SDFGlyph renderSDF(FontID handleID, StringView ch, int32 buffer) = 0;

		[[nodiscard]] virtual SDFGlyph renderSDFByGlyphIndex(FontID handleID, GlyphIndex glyphIndex, int32 buffer) = 0;

		[[nodiscard]] virtual MSDFGlyph renderMSDF(FontID handleID, StringView ch, int32 buffer) = 0;

		[[nodiscard]] virtual MSDFGlyph renderMSDFByGlyphIndex(FontID handleID, GlyphIndex glyphIndex,
		                                                       int32 buffer) = 0;

		virtual bool preload(FontID handleID, StringView chars) = 0;

		[[nodiscard]] virtual const Texture& getTexture(FontID handleID) = 0;

		[[nodiscard]] virtual Glyph getGlyph(FontID handleID, StringView ch) = 0;

		[[nodiscard]] virtual Array<Glyph> getGlyphs(FontID handleID, StringView text, Ligature ligature) = 0;

		// The size is a double given per call, separate from the int32 size passed to create. Use
		// the same value for measuring and drawing, or the advances will not fit the drawn text.
		[[nodiscard]] virtual Array<double> getXAdvances(FontID handleID, StringView text,
		                                                 const Array<ShapedGlyph>& clusters, double fontSize) = 0;

		// Takes the arguments of the position form of draw without style and colour, so a caller
		// can ask for the rectangle before it draws anything.
		[[nodiscard]] virtual RectF region(FontID handleID, StringView text, const Array<ShapedGlyph>& clusters,
		                                   const Vec2& pos, double fontSize, double lineHeightScale) = 0;

		[[nodiscard]] virtual RectF regionBase(FontID handleID, StringView text, const Array<ShapedGlyph>& clusters,
		                                       const Vec2& pos, double fontSize, double lineHeightScale) = 0;

		// The bounds come from the caller in this form, so the result is a bool and not the
		// rectangle that the position form returns.
		virtual bool draw(FontID handleID, StringView text, const Array<ShapedGlyph>& clusters, const RectF& area,
		                  double fontSize, const TextStyle& textStyle, const ColorF& color,
		                  double lineHeightScale) = 0;

		virtual RectF draw(FontID handleID, StringView text, const Array<ShapedGlyph>& clusters, const Vec2& pos,
		                   double fontSize, const TextStyle& textStyle, const ColorF& color,
		                   double lineHeightScale) = 0;

		// Pairs with regionBase as draw pairs with region; mixing the two families would measure
		// from a different reference than the one drawn from.
		virtual RectF drawBase(FontID handleID, StringView text, const Array<ShapedGlyph>& clusters, const Vec2& pos,
		                       double fontSize, const TextStyle& textStyle, const ColorF& color,
		                       double lineHeightScale) = 0;

		// Works on one cluster and takes no text, so the caller walks the clusters itself and
		// moves the position on between calls, with xAdvanceFallback for the step.
		virtual RectF drawFallback(FontID handleID, const ShapedGlyph& cluster, const Vec2& pos, double fontSize,
		                           const TextStyle& textStyle, const ColorF& color, double lineHeightScale) = 0;

		virtual RectF drawBaseFallback(FontID handleID, const ShapedGlyph& cluster, const Vec2& pos, double fontSize,
		                               const TextStyle& textStyle, const ColorF& color, double lineHeightScale) = 0;

		[[nodiscard]] virtual RectF regionFallback(FontID handleID, const ShapedGlyph& cluster, const Vec2& pos,
		                                           double fontSize, double lineHeightScale) = 0;

		[[nodiscard]] virtual RectF regionBaseFallback(FontID handleID, const ShapedGlyph& cluster, const Vec2& pos,
		                                               double fontSize, double lineHeightScale) = 0;

		[[nodiscard]] virtual double xAdvanceFallback(FontID handleID, const ShapedGlyph& cluster, double fontSize) = 0;

		[[nodiscard]] virtual bool hasEmoji(StringView emoji) = 0;

		// The index found here is what renderEmojiBitmap takes, since that call accepts no string.
		[[nodiscard]] virtual GlyphIndex getEmojiGlyphIndex(StringView emoji) = 0;

		[[nodiscard]] virtual Image renderEmojiBitmap(GlyphIndex glyphIndex) = 0;

		[[nodiscard]] virtual bool hasIcon(Icon::Type iconType, char32 codePoint) = 0;

		[[nodiscard]] virtual GlyphIndex getIconGlyphIndex(Icon::Type iconType, char32 codePoint) = 0;

		[[nodiscard]] virtual Image renderIconBitmap(Icon::Type iconType, char32 codePoint, int32 fontPixelSize) = 0;

		[[nodiscard]] virtual Image renderIconSDF(Icon::Type iconType, char32 codePoint, int32 fontPixelSize,
		                                          int32 buffer) = 0;

		[[nodiscard]] virtual Image renderIconMSDF(Icon::Type iconType, char32 codePoint, int32 fontPixelSize,
		                                           int32 buffer) = 0;

		// The shader is chosen by three keys together: the font method, the text style type and
		// whether the glyph has its own colour.
		[[nodiscard]] virtual const PixelShader& getFontShader(FontMethod method, TextStyle::Type type,
		                                                       bool hasColor) const = 0;

		// Takes a typeface and no handle, so it can be asked before a font is created from it.
		[[nodiscard]] virtual bool typefaceFileExists(Typeface typeface) const = 0;
	};
}
