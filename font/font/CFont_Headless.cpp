/*
 * Answers glyph and layout requests with real measurements while drawing nothing. Glyph requests
 * find their font through lookup() and copy its metrics, and the drawing calls that take a
 * position return the rectangle of the matching region call. init() has to run before the rest,
 * since it creates the FreeType library, the null font that lookup() falls back on and the shader
 * that getFontShader() hands out.
 */
#include "font/font/CFont_Headless.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	CFont_Headless::CFont_Headless() = default;

	CFont_Headless::~CFont_Headless() = default;

	// The library comes first because the engine faces are opened with it. The name passed on only
	// labels messages.
	void CFont_Headless::init()
	{
		initLibraryAndNullFont();
		initEngineFaces(U"CFont_Headless");
		m_nullShader = std::make_unique<PixelShader>();
	}

	Glyph CFont_Headless::getGlyph(const FontID handleID, const StringView ch)
	{
		Glyph glyph;
		// Must come before ch.front() below, which needs at least one character; an empty request
		// gets a default glyph.
		if (ch.empty())
		{
			return glyph;
		}
		FontData& font = lookup(handleID);
		// The cast assigns the GlyphMetrics part only and leaves the rest of the glyph at its
		// defaults.
		static_cast<GlyphMetrics&>(glyph) = font.getGlyphInfo(font.getGlyphIndex(ch));
		glyph.buffer = 0;
		glyph.codePoint = ch.front();
		return glyph;
	}

	Array<Glyph> CFont_Headless::getGlyphs(const FontID handleID, const StringView text, const Ligature ligature)
	{
		FontData& font = lookup(handleID);
		Array<Glyph> result;
		// Fallback fonts stay off: the glyph indices are looked up in this same font, where an
		// index from another font would mean a different glyph.
		for (const ShapedGlyph& cluster : font.getGlyphClusters(text, false, ligature))
		{
			Glyph glyph;
			static_cast<GlyphMetrics&>(glyph) = font.getGlyphInfo(cluster.glyphIndex);
			glyph.buffer = 0;
			// The cluster number is an index into the text. With text "ab", cluster 1 gives 'b',
			// while cluster 2 is out of range and gives U'\0'.
			glyph.codePoint = (cluster.cluster < text.size()) ? text[cluster.cluster] : U'\0';
			result.push_back(std::move(glyph));
		}
		return result;
	}

	bool CFont_Headless::draw(FontID, StringView, const Array<ShapedGlyph>&, const RectF&, double, const TextStyle&,
	                          const ColorF&, double)
	{
		return false;
	}

	// Layout code that advances by the returned rectangle works as usual, because the size comes
	// from region().
	RectF CFont_Headless::draw(const FontID handleID, const StringView text, const Array<ShapedGlyph>& clusters,
	                           const Vec2& pos, const double fontSize, const TextStyle&, const ColorF&,
	                           const double lineHeightScale)
	{
		return region(handleID, text, clusters, pos, fontSize, lineHeightScale);
	}

	RectF CFont_Headless::drawBase(const FontID handleID, const StringView text, const Array<ShapedGlyph>& clusters,
	                               const Vec2& pos, const double fontSize, const TextStyle&, const ColorF&,
	                               const double lineHeightScale)
	{
		return regionBase(handleID, text, clusters, pos, fontSize, lineHeightScale);
	}

	RectF CFont_Headless::drawFallback(const FontID handleID, const ShapedGlyph& cluster, const Vec2& pos,
	                                   const double fontSize, const TextStyle&, const ColorF&,
	                                   const double lineHeightScale)
	{
		return regionFallback(handleID, cluster, pos, fontSize, lineHeightScale);
	}

	RectF CFont_Headless::drawBaseFallback(const FontID handleID, const ShapedGlyph& cluster, const Vec2& pos,
	                                       const double fontSize, const TextStyle&, const ColorF&,
	                                       const double lineHeightScale)
	{
		return regionBaseFallback(handleID, cluster, pos, fontSize, lineHeightScale);
	}

	const PixelShader& CFont_Headless::getFontShader(FontMethod, TextStyle::Type, bool) const
	{
		return *m_nullShader;
	}
}

ZELVO_COMPONENT_CLASS(Font, CFont_Headless)
