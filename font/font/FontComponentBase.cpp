/*
 * Keeps the fonts of a component in a table and routes calls by id to them. Start-up runs in a
 * fixed order: initLibraryAndNullFont() creates the library and the null font, then
 * initEngineFaces() unpacks the engine fonts and opens the emoji and icon faces. After that,
 * create() adds fonts to the table, and most other calls go through lookup() to a FontData or its
 * glyph cache. An unknown id or a failed load ends at the null font, so callers need no error path
 * of their own.
 */
#include "font/font/FontComponentBase.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include "font/font/EngineFonts.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/Error.hpp"
#include "zlv/Format.hpp"

namespace zlv
{
	FontComponentBase::FontComponentBase() = default;

	// The order matters: FT_Done_FreeType() also destroys the faces still open in the library, so
	// faces and fonts must be gone before it or they would release freed memory. The test on
	// m_library covers a component whose start-up never ran or failed at the first step.
	FontComponentBase::~FontComponentBase()
	{
		m_iconFonts.clear();
		m_emojiFont.reset();
		m_fonts.destroy();
		if (m_library)
		{
			FT_Done_FreeType(m_library);
			m_library = nullptr;
		}
	}

	void FontComponentBase::initLibraryAndNullFont()
	{
		if (FT_Init_FreeType(&m_library) != 0)
		{
			// Keeps the destructor from passing an uninitialised library to FT_Done_FreeType()
			// after the throw.
			m_library = nullptr;
			throw EngineError{U"FT_Init_FreeType() failed"};
		}

		auto nullFont = std::make_unique<FontData>();
		if (!nullFont->isLoaded())
		{
			throw EngineError{U"Null Font initialization failed"};
		}
		// From here on lookup() has a font to return for unknown ids, so this must happen before
		// the first call that takes an id.
		m_fonts.setNullData(std::move(nullFont));
	}

	// Extraction must precede the GetTypefaceFile() calls, which choose a path by checking which
	// files exist. Failed extraction throws, whereas a face that cannot be opened is only logged
	// in the next step.
	void FontComponentBase::initEngineFaces(const StringView owner)
	{
		if (!ExtractEngineFonts())
		{
			throw EngineError{Fmt(U"{}::init(): Failed to extract font files", owner)};
		}

		loadEmojiAndIconFaces(GetTypefaceFile(Typeface::ColorEmoji),
		                      {GetTypefaceFile(Typeface::Icon_Awesome_Solid), GetTypefaceFile(Typeface::Icon_Awesome_Brand),
		                       GetTypefaceFile(Typeface::Icon_MaterialDesign)},
		                      owner);
	}

	void FontComponentBase::loadEmojiAndIconFaces(const TypefaceFile& emoji, const std::array<TypefaceFile, 3>& icons,
	                                              const StringView owner)
	{
		// Assigning the new object frees the previous emoji face, so the function can be called
		// again to switch files.
		m_emojiFont = std::make_unique<EmojiFont>(m_library, emoji.path, static_cast<int32>(emoji.faceIndex));
		if (!m_emojiFont->isLoaded())
		{
			ZLV_LOG_INFO(Fmt(U"{}::init(): Failed to create default emojis", owner));
		}

		m_iconFonts.clear();
		bool iconsLoaded = true;
		for (const TypefaceFile& file : icons)
		{
			// A face that failed to load is still added. This keeps the positions fixed at 0 and 1
			// for the two Awesome faces and 2 for Material Design, which iconFaceFor() depends on.
			m_iconFonts.push_back(std::make_unique<IconFont>(m_library, file.path, static_cast<int32>(file.faceIndex)));
			iconsLoaded = iconsLoaded && m_iconFonts.back()->isLoaded();
		}
		if (!iconsLoaded)
		{
			ZLV_LOG_INFO(Fmt(U"{}::init(): Failed to create default icons", owner));
		}
	}

	// Slot 0 holds the null font and is dereferenced without a check, so initLibraryAndNullFont()
	// must have succeeded. The reference is to the font in the table and is not to be kept across
	// release().
	FontData& FontComponentBase::lookup(const FontID handleID)
	{
		if (FontData* const data = m_fonts[handleID])
		{
			return *data;
		}
		return *m_fonts[0];
	}

	size_t FontComponentBase::getFontCount() const
	{
		return m_fonts.size();
	}

	// If no file of the typeface exists, the path is that of its last candidate, and the overload
	// below logs the failure and returns id 0.
	FontID FontComponentBase::create(const Typeface typeface, const FontMethod method, const int32 fontSize,
	                                 const FontStyle style)
	{
		const TypefaceFile file = GetTypefaceFile(typeface);
		return create(file.path, file.faceIndex, method, fontSize, style);
	}

	FontID FontComponentBase::create(const FilePathView path, const size_t faceIndex, const FontMethod method,
	                                 const int32 fontSize, const FontStyle style)
	{
		// A size below one pixel has no glyphs to draw (FreeType would quietly make it one pixel while the font
		// reported the size asked for): the null font, and a line that says why.
		if (fontSize < 1)
		{
			ZLV_LOG_FAIL(Fmt(U"❌ Font: Font size {} is not supported; a font is at least 1 pixel high (`{}`)", fontSize,
			                 path));
			return FontID{0};
		}
		// The font joins the table only after it has loaded. On failure the unique_ptr frees it
		// and the caller gets id 0, the null font, rather than an exception.
		auto data = std::make_unique<FontData>(m_library, path, faceIndex, method, fontSize, style);
		if (!data->isLoaded())
		{
			ZLV_LOG_FAIL(Fmt(U"❌ Font: Failed to load `{}` (face {}): {}", path, faceIndex,
			                 data->loadFailure().empty() ? StringView{U"the face cannot be opened"} : data->loadFailure()));
			return FontID{0};
		}
		return FontID{m_fonts.add(std::move(data))};
	}

	// Goes to the table directly and not through lookup(), so an unknown id is not redirected to
	// the null font.
	void FontComponentBase::release(const FontID handleID)
	{
		m_fonts.erase(handleID);
	}

	// The link is weak: it does not keep the fallback font alive, and FontData skips it once its
	// owner is gone.
	bool FontComponentBase::addFallbackFont(const FontID handleID, const std::weak_ptr<FontIDWrapper>& font)
	{
		return lookup(handleID).addFallbackFont(font);
	}

	// With an unknown id the setting is applied to the null font, as with the other setters that
	// use lookup().
	void FontComponentBase::setIndentSize(const FontID handleID, const int32 indentSize)
	{
		lookup(handleID).setIndentSize(indentSize);
	}

	const FaceMetrics& FontComponentBase::getProperty(const FontID handleID)
	{
		return lookup(handleID).getProperty();
	}

	FontMethod FontComponentBase::getMethod(const FontID handleID)
	{
		return lookup(handleID).getMethod();
	}

	// The thickness is held by the font's glyph cache and not by its face, so it belongs to one
	// font id even if two fonts were opened from the same file.
	void FontComponentBase::setBufferThickness(const FontID handleID, const int32 thickness)
	{
		lookup(handleID).getGlyphCache().setBufferThickness(thickness);
	}

	int32 FontComponentBase::getBufferThickness(const FontID handleID)
	{
		return lookup(handleID).getGlyphCache().getBufferThickness();
	}

	bool FontComponentBase::hasGlyph(const FontID handleID, const StringView ch)
	{
		return lookup(handleID).hasGlyph(ch);
	}

	GlyphIndex FontComponentBase::getGlyphIndex(const FontID handleID, const StringView ch)
	{
		return lookup(handleID).getGlyphIndex(ch);
	}

	Array<ShapedGlyph> FontComponentBase::getGlyphClusters(const FontID handleID, const StringView text,
	                                                       const bool useFallback, const Ligature ligature)
	{
		return lookup(handleID).getGlyphClusters(text, useFallback, ligature);
	}

	// Calls that take a character first turn it into a glyph index of the same font, and the
	// ByGlyphIndex forms skip that step. A missing character has index 0, so the result then
	// describes glyph 0 of the face. Use hasGlyph() to tell the cases apart.
	GlyphMetrics FontComponentBase::getGlyphInfo(const FontID handleID, const StringView ch)
	{
		FontData& font = lookup(handleID);
		return font.getGlyphInfo(font.getGlyphIndex(ch));
	}

	GlyphMetrics FontComponentBase::getGlyphInfoByGlyphIndex(const FontID handleID, const GlyphIndex glyphIndex)
	{
		return lookup(handleID).getGlyphInfo(glyphIndex);
	}

	OutlineGlyph FontComponentBase::renderOutline(const FontID handleID, const StringView ch, const CloseRing closeRing)
	{
		FontData& font = lookup(handleID);
		return font.renderOutline(font.getGlyphIndex(ch), closeRing);
	}

	// The index is meaningful only for the font it came from. For a shaped glyph that a fallback
	// font supplied, the id of that fallback must be passed.
	OutlineGlyph FontComponentBase::renderOutlineByGlyphIndex(const FontID handleID, const GlyphIndex glyphIndex,
	                                                          const CloseRing closeRing)
	{
		return lookup(handleID).renderOutline(glyphIndex, closeRing);
	}

	// Shapes the text as a whole, so ligatures can apply, which rendering character by character
	// would miss.
	Array<OutlineGlyph> FontComponentBase::renderOutlines(const FontID handleID, const StringView text,
	                                                      const CloseRing closeRing, const Ligature ligature)
	{
		return lookup(handleID).renderOutlines(text, closeRing, ligature);
	}

	PolygonGlyph FontComponentBase::renderPolygon(const FontID handleID, const StringView ch)
	{
		FontData& font = lookup(handleID);
		return font.renderPolygon(font.getGlyphIndex(ch));
	}

	PolygonGlyph FontComponentBase::renderPolygonByGlyphIndex(const FontID handleID, const GlyphIndex glyphIndex)
	{
		return lookup(handleID).renderPolygon(glyphIndex);
	}

	Array<PolygonGlyph> FontComponentBase::renderPolygons(const FontID handleID, const StringView text,
	                                                      const Ligature ligature)
	{
		return lookup(handleID).renderPolygons(text, ligature);
	}

	BitmapGlyph FontComponentBase::renderBitmap(const FontID handleID, const StringView ch)
	{
		FontData& font = lookup(handleID);
		return font.renderBitmap(font.getGlyphIndex(ch));
	}

	BitmapGlyph FontComponentBase::renderBitmapByGlyphIndex(const FontID handleID, const GlyphIndex glyphIndex)
	{
		return lookup(handleID).renderBitmap(glyphIndex);
	}

	SDFGlyph FontComponentBase::renderSDF(const FontID handleID, const StringView ch, const int32 buffer)
	{
		FontData& font = lookup(handleID);
		return font.renderSDF(font.getGlyphIndex(ch), buffer);
	}

	SDFGlyph FontComponentBase::renderSDFByGlyphIndex(const FontID handleID, const GlyphIndex glyphIndex,
	                                                  const int32 buffer)
	{
		return lookup(handleID).renderSDF(glyphIndex, buffer);
	}

	MSDFGlyph FontComponentBase::renderMSDF(const FontID handleID, const StringView ch, const int32 buffer)
	{
		FontData& font = lookup(handleID);
		return font.renderMSDF(font.getGlyphIndex(ch), buffer);
	}

	MSDFGlyph FontComponentBase::renderMSDFByGlyphIndex(const FontID handleID, const GlyphIndex glyphIndex,
	                                                    const int32 buffer)
	{
		return lookup(handleID).renderMSDF(glyphIndex, buffer);
	}

	// The cache is handed the font it belongs to as an argument, so font and cache must come from
	// the same lookup, as in the measuring calls below.
	bool FontComponentBase::preload(const FontID handleID, const StringView chars)
	{
		FontData& font = lookup(handleID);
		return font.getGlyphCache().preload(font, chars);
	}

	const Texture& FontComponentBase::getTexture(const FontID handleID)
	{
		return lookup(handleID).getGlyphCache().getTexture();
	}

	// The clusters are expected to be the shaping result of this same text and font; they are
	// passed in so that the text need not be shaped again here.
	Array<double> FontComponentBase::getXAdvances(const FontID handleID, const StringView text,
	                                              const Array<ShapedGlyph>& clusters, const double fontSize)
	{
		FontData& font = lookup(handleID);
		return font.getGlyphCache().getXAdvances(font, text, clusters, fontSize);
	}

	// Differs from regionBase() only in the flag passed to the cache, false here and true there.
	// The Fallback pair uses the same two values for a single cluster.
	RectF FontComponentBase::region(const FontID handleID, const StringView text, const Array<ShapedGlyph>& clusters,
	                                const Vec2& pos, const double fontSize, const double lineHeightScale)
	{
		FontData& font = lookup(handleID);
		return font.getGlyphCache().region(font, text, clusters, false, pos, fontSize, lineHeightScale);
	}

	RectF FontComponentBase::regionBase(const FontID handleID, const StringView text,
	                                    const Array<ShapedGlyph>& clusters, const Vec2& pos, const double fontSize,
	                                    const double lineHeightScale)
	{
		FontData& font = lookup(handleID);
		return font.getGlyphCache().region(font, text, clusters, true, pos, fontSize, lineHeightScale);
	}

	RectF FontComponentBase::regionFallback(const FontID handleID, const ShapedGlyph& cluster, const Vec2& pos,
	                                        const double fontSize, const double lineHeightScale)
	{
		FontData& font = lookup(handleID);
		return font.getGlyphCache().regionFallback(font, cluster, false, pos, fontSize, lineHeightScale);
	}

	RectF FontComponentBase::regionBaseFallback(const FontID handleID, const ShapedGlyph& cluster, const Vec2& pos,
	                                            const double fontSize, const double lineHeightScale)
	{
		FontData& font = lookup(handleID);
		return font.getGlyphCache().regionFallback(font, cluster, true, pos, fontSize, lineHeightScale);
	}

	double FontComponentBase::xAdvanceFallback(const FontID handleID, const ShapedGlyph& cluster,
	                                           const double fontSize)
	{
		FontData& font = lookup(handleID);
		return font.getGlyphCache().xAdvanceFallback(font, cluster, fontSize);
	}

	// The pointer is null before start-up, and a face that failed to open exists but is not
	// loaded, so both are tested before the glyph lookup.
	bool FontComponentBase::hasEmoji(const StringView emoji)
	{
		return m_emojiFont && m_emojiFont->isLoaded() && m_emojiFont->hasGlyph(emoji);
	}

	GlyphIndex FontComponentBase::getEmojiGlyphIndex(const StringView emoji)
	{
		return (m_emojiFont && m_emojiFont->isLoaded()) ? m_emojiFont->getGlyphIndex(emoji) : 0;
	}

	// Gives an empty image when there is no usable emoji face, so callers can test the image
	// instead of the component's state.
	Image FontComponentBase::renderEmojiBitmap(const GlyphIndex glyphIndex)
	{
		if (!m_emojiFont || !m_emojiFont->isLoaded())
		{
			return Image{};
		}
		return m_emojiFont->renderBitmap(glyphIndex).image;
	}

	IconFont* FontComponentBase::iconFaceFor(const Icon::Type iconType, const char32 codePoint)
	{
		// Before the faces are loaded the array is empty, and this returns null instead of
		// indexing past its end.
		if (m_iconFonts.size() < 3)
		{
			return nullptr;
		}
		if (iconType == Icon::Type::MaterialDesign)
		{
			return m_iconFonts[2]->hasGlyph(codePoint) ? m_iconFonts[2].get() : nullptr;
		}
		// Icon types other than Material Design search the solid face first and then the brands
		// face. A code present in both therefore comes from the solid face, and one found only in
		// brands comes from index 1.
		for (size_t i = 0; i < 2; ++i)
		{
			if (m_iconFonts[i]->hasGlyph(codePoint))
			{
				return m_iconFonts[i].get();
			}
		}
		return nullptr;
	}

	bool FontComponentBase::hasIcon(const Icon::Type iconType, const char32 codePoint)
	{
		return (getIconGlyphIndex(iconType, codePoint) != 0);
	}

	// Index 0 means that no face has the code, which is what hasIcon() tests. The index alone does
	// not tell which face it belongs to, so the render calls take the code point and choose the
	// face again.
	GlyphIndex FontComponentBase::getIconGlyphIndex(const Icon::Type iconType, const char32 codePoint)
	{
		IconFont* const face = iconFaceFor(iconType, codePoint);
		return face ? face->getGlyphIndex(codePoint) : 0;
	}

	// The pixel size is given per call, so one icon face serves icons of different sizes. A code
	// that no face has gives an empty image, as in the SDF and MSDF forms.
	Image FontComponentBase::renderIconBitmap(const Icon::Type iconType, const char32 codePoint,
	                                          const int32 fontPixelSize)
	{
		IconFont* const face = iconFaceFor(iconType, codePoint);
		return face ? face->renderBitmap(face->getGlyphIndex(codePoint), fontPixelSize).image : Image{};
	}

	Image FontComponentBase::renderIconSDF(const Icon::Type iconType, const char32 codePoint,
	                                       const int32 fontPixelSize, const int32 buffer)
	{
		IconFont* const face = iconFaceFor(iconType, codePoint);
		return face ? face->renderSDF(face->getGlyphIndex(codePoint), fontPixelSize, buffer).image : Image{};
	}

	Image FontComponentBase::renderIconMSDF(const Icon::Type iconType, const char32 codePoint,
	                                        const int32 fontPixelSize, const int32 buffer)
	{
		IconFont* const face = iconFaceFor(iconType, codePoint);
		return face ? face->renderMSDF(face->getGlyphIndex(codePoint), fontPixelSize, buffer).image : Image{};
	}

	bool FontComponentBase::typefaceFileExists(const Typeface typeface) const
	{
		return TypefaceFileExists(typeface);
	}
}
