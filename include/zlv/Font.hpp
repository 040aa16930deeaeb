#pragma once
// Font: a shared handle to one font of the font component (an engine typeface or a font file at one pixel size,
// with one rendering method and style).
#include "Array.hpp"
#include "AssetHandle.hpp"
#include "FilePath.hpp"
#include "FontMethod.hpp"
#include "Glyph.hpp"
#include "String.hpp"
#include "TextStyle.hpp"
#include "Texture.hpp"
#include "Typeface.hpp"

namespace zlv
{
	class Font;
	class DrawableText;
	class PixelShader;

	template <>
	struct AssetTraits<Font>
	{
		static constexpr StringView Name = U"Font";
		static void ReleaseID(AssetID<AssetHandle<Font>> id) noexcept;
	};

	using FontID = AssetID<AssetHandle<Font>>;

	class Font : public AssetHandle<Font>
	{
	public:
		// The null font.
		Font();

		explicit Font(int32 fontSize, Typeface typeface = Typeface::Regular, FontStyle style = FontStyle::Default);

		Font(FontMethod fontMethod, int32 fontSize, Typeface typeface = Typeface::Regular,
		     FontStyle style = FontStyle::Default);

		Font(int32 fontSize, FilePathView path, FontStyle style = FontStyle::Default);

		Font(int32 fontSize, FilePathView path, size_t faceIndex, FontStyle style = FontStyle::Default);

		Font(FontMethod fontMethod, int32 fontSize, FilePathView path, FontStyle style = FontStyle::Default);

		Font(FontMethod fontMethod, int32 fontSize, FilePathView path, size_t faceIndex,
		     FontStyle style = FontStyle::Default);

		Font(const Font&) = default;
		Font& operator=(const Font&) = default;

		~Font() override;

		[[nodiscard]] DrawableText operator()(const String& text) const;
		[[nodiscard]] DrawableText operator()(String&& text) const;

		// The text of the values, formatted as by Format.
		template <class... Args>
		[[nodiscard]] DrawableText operator()(const Args&... args) const
		    requires(sizeof...(Args) >= 2 || (sizeof...(Args) == 1 && !(std::is_convertible_v<const Args&, String> && ...)));

		[[nodiscard]] const String& familyName() const;
		[[nodiscard]] const String& styleName() const;
		[[nodiscard]] uint32 num_glyphs() const;
		[[nodiscard]] bool hasColor() const;

		// The pixel size the font was created with.
		[[nodiscard]] int32 fontSize() const;
		[[nodiscard]] int32 ascender() const;
		[[nodiscard]] int32 descender() const;
		// ascender() + descender().
		[[nodiscard]] int32 height() const;
		[[nodiscard]] double spaceWidth() const;
		[[nodiscard]] int32 indentSize() const;
		[[nodiscard]] FontMethod method() const;

		const Font& setIndentSize(int32 indentSize) const;
		const Font& setBufferThickness(int32 thickness) const;
		[[nodiscard]] int32 getBufferThickness() const;

		[[nodiscard]] bool hasGlyph(char32 ch) const;
		[[nodiscard]] bool hasGlyph(StringView ch) const;
		[[nodiscard]] GlyphIndex getGlyphIndex(char32 ch) const;
		[[nodiscard]] GlyphIndex getGlyphIndex(StringView ch) const;

		[[nodiscard]] Array<ShapedGlyph> getGlyphClusters(StringView text, bool useFallback = true,
		                                                  Ligature ligature = Ligature::Yes) const;

		[[nodiscard]] Glyph getGlyph(char32 ch) const;
		[[nodiscard]] Glyph getGlyph(StringView ch) const;
		[[nodiscard]] Array<Glyph> getGlyphs(StringView text, Ligature ligature = Ligature::Yes) const;

		[[nodiscard]] OutlineGlyph renderOutline(char32 ch, CloseRing closeRing = CloseRing::No) const;
		[[nodiscard]] OutlineGlyph renderOutlineByGlyphIndex(GlyphIndex glyphIndex,
		                                                     CloseRing closeRing = CloseRing::No) const;
		[[nodiscard]] Array<OutlineGlyph> renderOutlines(StringView text, CloseRing closeRing = CloseRing::No,
		                                                 Ligature ligature = Ligature::Yes) const;
		[[nodiscard]] PolygonGlyph renderPolygon(char32 ch) const;
		[[nodiscard]] PolygonGlyph renderPolygonByGlyphIndex(GlyphIndex glyphIndex) const;
		[[nodiscard]] Array<PolygonGlyph> renderPolygons(StringView text, Ligature ligature = Ligature::Yes) const;
		[[nodiscard]] BitmapGlyph renderBitmap(char32 ch) const;
		[[nodiscard]] BitmapGlyph renderBitmapByGlyphIndex(GlyphIndex glyphIndex) const;
		[[nodiscard]] SDFGlyph renderSDF(char32 ch, int32 buffer = 3) const;
		[[nodiscard]] SDFGlyph renderSDFByGlyphIndex(GlyphIndex glyphIndex, int32 buffer = 3) const;
		[[nodiscard]] MSDFGlyph renderMSDF(char32 ch, int32 buffer = 3) const;
		[[nodiscard]] MSDFGlyph renderMSDFByGlyphIndex(GlyphIndex glyphIndex, int32 buffer = 3) const;

		// Renders the glyphs of chars that are not in the atlas yet.
		bool preload(StringView chars) const;

		// The font's glyph atlas.
		[[nodiscard]] const Texture& getTexture() const;

		// Glyphs this font lacks are taken from `font` while it lives; the font is not kept alive by this.
		bool addFallback(const Font& font) const;

		// The pixel shader a text of that method, style type and colour flag is drawn with.
		[[nodiscard]] static const PixelShader& GetPixelShader(FontMethod method,
		                                                       TextStyle::Type type = TextStyle::Type::Default,
		                                                       bool hasColor = false);

		// Whether the font file of an engine typeface is present.
		[[nodiscard]] static bool IsAvailable(Typeface typeface);
	};
}

// DrawableText completes Font::operator().
#include "DrawableText.hpp"
