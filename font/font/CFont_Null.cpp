/*
 * Implements the drawing side of a font component without output, on top of the font table,
 * shaping and measuring of FontComponentBase. Positioned draw calls are turned into region calls
 * with the same arguments, minus style and colour, so callers still get a usable rectangle. init()
 * prepares the base class and then the one shader, which getFontShader() dereferences unchecked,
 * so it must succeed before other calls.
 */
#include "font/font/CFont_Null.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	CFont_Null::CFont_Null() = default;

	CFont_Null::~CFont_Null() = default;

	// Either base step throws EngineError on failure, and m_nullShader then stays null.
	void CFont_Null::init()
	{
		initLibraryAndNullFont();
		initEngineFaces(U"CFont_Null");
		m_nullShader = std::make_unique<PixelShader>();
	}

	// The glyph index is found from the whole of ch, but codePoint records its first character
	// only. An id that is not in the table measures with the null font.
	Glyph CFont_Null::getGlyph(const FontID handleID, const StringView ch)
	{
		Glyph glyph;
		if (ch.empty())
		{
			return glyph;
		}
		FontData& font = lookup(handleID);
		static_cast<GlyphMetrics&>(glyph) = font.getGlyphInfo(font.getGlyphIndex(ch));
		glyph.buffer = 0;
		glyph.codePoint = ch.front();
		return glyph;
	}

	// Returns one glyph per shaped cluster entry, in shaping order, so the count can differ from
	// text.size(), for instance where a ligature joins two characters.
	Array<Glyph> CFont_Null::getGlyphs(const FontID handleID, const StringView text, const Ligature ligature)
	{
		FontData& font = lookup(handleID);
		Array<Glyph> result;
		for (const ShapedGlyph& cluster : font.getGlyphClusters(text, false, ligature))
		{
			Glyph glyph;
			static_cast<GlyphMetrics&>(glyph) = font.getGlyphInfo(cluster.glyphIndex);
			glyph.buffer = 0;
			// Guards the text access: a cluster number at or past the end yields U'\0' instead of
			// reading outside the view.
			glyph.codePoint = (cluster.cluster < text.size()) ? text[cluster.cluster] : U'\0';
			result.push_back(std::move(glyph));
		}
		return result;
	}

	// Reports false whatever the text or area, without measuring whether the text would fit.
	bool CFont_Null::draw(FontID, StringView, const Array<ShapedGlyph>&, const RectF&, double, const TextStyle&,
	                          const ColorF&, double)
	{
		return false;
	}

	RectF CFont_Null::draw(const FontID handleID, const StringView text, const Array<ShapedGlyph>& clusters,
	                           const Vec2& pos, const double fontSize, const TextStyle&, const ColorF&,
	                           const double lineHeightScale)
	{
		return region(handleID, text, clusters, pos, fontSize, lineHeightScale);
	}

	RectF CFont_Null::drawBase(const FontID handleID, const StringView text, const Array<ShapedGlyph>& clusters,
	                               const Vec2& pos, const double fontSize, const TextStyle&, const ColorF&,
	                               const double lineHeightScale)
	{
		return regionBase(handleID, text, clusters, pos, fontSize, lineHeightScale);
	}

	RectF CFont_Null::drawFallback(const FontID handleID, const ShapedGlyph& cluster, const Vec2& pos,
	                                   const double fontSize, const TextStyle&, const ColorF&,
	                                   const double lineHeightScale)
	{
		return regionFallback(handleID, cluster, pos, fontSize, lineHeightScale);
	}

	RectF CFont_Null::drawBaseFallback(const FontID handleID, const ShapedGlyph& cluster, const Vec2& pos,
	                                       const double fontSize, const TextStyle&, const ColorF&,
	                                       const double lineHeightScale)
	{
		return regionBaseFallback(handleID, cluster, pos, fontSize, lineHeightScale);
	}

	// Method, style type and colour flag make no difference here: one shader stands for every
	// combination.
	const PixelShader& CFont_Null::getFontShader(FontMethod, TextStyle::Type, bool) const
	{
		return *m_nullShader;
	}
}

ZELVO_COMPONENT_CLASS(Font, CFont_Null)
