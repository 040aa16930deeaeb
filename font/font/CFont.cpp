/*
 * Draws text and hands out glyphs by pairing a font's glyph cache with one of ten pixel shaders.
 * init() fills the shader table in the order of ShaderNames, and ShaderIndex() computes positions
 * in it, so the two must change together. The draw methods look up the font and pass a callback to
 * drawWithStyle(), which sets style parameters, tint and shader before the cache draws. getGlyph()
 * and getGlyphs() skip the shader step and return metrics with a texture region.
 */
#include "font/font/CFont.hpp"

#include "core/engine/EngineCore.hpp"
#include "renderer/renderer2d/IZelvoRenderer2D.hpp"
#include "zlv/Error.hpp"
#include "zlv/Resource.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		// The order is fixed by ShaderIndex(): 0 serves bitmap fonts, 1 colour glyphs, 2 to 5 SDF
		// and 6 to 9 MSDF, each group of four running plain, outline, shadow, outline with shadow.
		constexpr StringView ShaderNames[10] = {
		    U"bitmapfont",      U"texture",          U"sdffont",          U"sdffont_outline",
		    U"sdffont_shadow",  U"sdffont_outlineshadow", U"msdffont",    U"msdffont_outline",
		    U"msdffont_shadow", U"msdffont_outlineshadow",
		};

		[[nodiscard]] PixelShader LoadFontShader(const StringView name)
		{
			const Array<ConstantBufferBinding> bindings{{U"PSConstants2D", 0}};
			ShaderGroup group;
			group.hlsl = HLSL{Resource(String{U"engine/shader/d3d11/"} + name + U".ps")};
			group.glsl = GLSL{Resource(String{U"engine/shader/glsl/"} + name + U".frag"), bindings};
			group.essl = ESSL{Resource(String{U"engine/shader/essl/"} + name + U".frag"), bindings};
			group.wgsl = WGSL{Resource(String{U"engine/shader/wgsl/"} + name + U".frag.wgsl"), bindings};
			group.msl = MSL{U"PS_Shape"};
			return group.ps();
		}
	}

	CFont::CFont() = default;

	CFont::~CFont() = default;

	void CFont::init()
	{
		initLibraryAndNullFont();

		// A repeated init() that appended would leave the old shaders at the indices in use.
		m_shaders.clear();
		for (const StringView name : ShaderNames)
		{
			m_shaders.push_back(LoadFontShader(name));
		}
		for (const PixelShader& shader : m_shaders)
		{
			// One empty shader stops start-up here instead of surfacing at the first draw that
			// needs it.
			if (shader.isEmpty())
			{
				throw EngineError{U"CFont::init(): Failed to load font shaders"};
			}
		}

		initEngineFaces(U"CFont");
	}

	// Colour wins over method and style, and Bitmap ignores the style. The formula fits
	// ShaderNames with SDF as 1 and MSDF as 2: MSDF with type 2 gives 4 * 2 + 2 - 2 = 8,
	// msdffont_shadow. Clamping the type to 3 keeps the index inside the method's group of four.
	size_t CFont::ShaderIndex(const FontMethod method, const TextStyle::Type type, const bool hasColor) noexcept
	{
		if (hasColor)
		{
			return 1;
		}
		if (method == FontMethod::Bitmap)
		{
			return 0;
		}
		const size_t t = std::min<size_t>(static_cast<size_t>(type), 3);
		return (4 * static_cast<size_t>(method) + t - 2);
	}

	std::array<Float4, 3> CFont::SDFParameters(const FontMethod method, const TextStyle& textStyle) noexcept
	{
		Float4 param = textStyle.param;
		// The midpoint stays put (0.5 maps to 0.5) while 0.7 becomes 0.6; z and w pass through
		// unchanged.
		if (method == FontMethod::SDF)
		{
			// The SDF field spans twice the MSDF range: thresholds given in MSDF values map onto it.
			param.x = 0.5f * param.x + 0.25f;
			param.y = 0.5f * param.y + 0.25f;
		}
		return {param, textStyle.outlineColor, textStyle.shadowColor};
	}

	const PixelShader& CFont::getFontShader(const FontMethod method, const TextStyle::Type type,
	                                        const bool hasColor) const
	{
		return m_shaders[ShaderIndex(method, type, hasColor)];
	}

	// The return type is deduced, so this definition must stand above the draw methods, and both
	// returns must agree: bool for the area overload, RectF for the others.
	template <class Draw>
	auto CFont::drawWithStyle(FontData& font, const TextStyle& textStyle, const ColorF& color, Draw&& draw)
	{
		const bool hasColor = font.getProperty().hasColor;
		// Colour fonts use the plain texture shader, so they need no style parameters. A custom
		// shader on other fonts does receive them.
		if ((textStyle.type != TextStyle::Type::Default) && !hasColor)
		{
			const std::array<Float4, 3> parameters = SDFParameters(font.getMethod(), textStyle);
			const Float4 values[3] = {parameters[0], parameters[1], parameters[2]};
			ZELVO_ENGINE(Renderer2D)->setSDFParameters(values);
		}

		// Colour glyphs keep their own colours: the tint becomes white and only the requested
		// alpha applies, so red at alpha 0.5 turns into white at 0.5.
		const ColorF drawColor = hasColor ? ColorF{1.0, 1.0, 1.0, color.a} : color;
		// Returns before a font shader is set, leaving the caller's own shader in effect.
		if (textStyle.type == TextStyle::Type::CustomShader)
		{
			return draw(drawColor);
		}

		const ScopedCustomShader2D shader{getFontShader(font.getMethod(), textStyle.type, hasColor)};
		return draw(drawColor);
	}

	Glyph CFont::getGlyph(const FontID handleID, const StringView ch)
	{
		Glyph glyph;
		// Empty input gives a default glyph without looking up the handle.
		if (ch.empty())
		{
			return glyph;
		}
		FontData& font = lookup(handleID);
		const GlyphIndex glyphIndex = font.getGlyphIndex(ch);
		static_cast<GlyphMetrics&>(glyph) = font.getGlyphInfo(glyphIndex);
		glyph.textureRegion = font.getGlyphCache().getTextureRegion(font, glyphIndex);
		glyph.buffer = font.getGlyphCache().getGlyphBufferThickness(glyphIndex);
		glyph.codePoint = ch.front();
		return glyph;
	}

	Array<Glyph> CFont::getGlyphs(const FontID handleID, const StringView text, const Ligature ligature)
	{
		FontData& font = lookup(handleID);
		IGlyphCache& cache = font.getGlyphCache();
		Array<Glyph> result;
		for (const ShapedGlyph& cluster : font.getGlyphClusters(text, false, ligature))
		{
			Glyph glyph;
			static_cast<GlyphMetrics&>(glyph) = font.getGlyphInfo(cluster.glyphIndex);
			glyph.textureRegion = cache.getTextureRegion(font, cluster.glyphIndex);
			glyph.buffer = cache.getGlyphBufferThickness(cluster.glyphIndex);
			// The cluster value is an index into text; one past its end gives a null code point
			// instead of an out-of-range read.
			glyph.codePoint = (cluster.cluster < text.size()) ? text[cluster.cluster] : U'\0';
			result.push_back(std::move(glyph));
		}
		return result;
	}

	bool CFont::draw(const FontID handleID, const StringView text, const Array<ShapedGlyph>& clusters,
	                 const RectF& area, const double fontSize, const TextStyle& textStyle, const ColorF& color,
	                 const double lineHeightScale)
	{
		FontData& font = lookup(handleID);
		return drawWithStyle(font, textStyle, color, [&](const ColorF& c) {
			return font.getGlyphCache().draw(font, text, clusters, area, fontSize, textStyle, c, lineHeightScale);
		});
	}

	RectF CFont::draw(const FontID handleID, const StringView text, const Array<ShapedGlyph>& clusters,
	                  const Vec2& pos, const double fontSize, const TextStyle& textStyle, const ColorF& color,
	                  const double lineHeightScale)
	{
		FontData& font = lookup(handleID);
		return drawWithStyle(font, textStyle, color, [&](const ColorF& c) {
			return font.getGlyphCache().draw(font, text, clusters, false, pos, fontSize, textStyle, c, lineHeightScale);
		});
	}

	RectF CFont::drawBase(const FontID handleID, const StringView text, const Array<ShapedGlyph>& clusters,
	                      const Vec2& pos, const double fontSize, const TextStyle& textStyle, const ColorF& color,
	                      const double lineHeightScale)
	{
		FontData& font = lookup(handleID);
		return drawWithStyle(font, textStyle, color, [&](const ColorF& c) {
			return font.getGlyphCache().draw(font, text, clusters, true, pos, fontSize, textStyle, c, lineHeightScale);
		});
	}

	// The cache call takes no TextStyle here, so the style acts only through the shader and
	// parameters set by drawWithStyle().
	RectF CFont::drawFallback(const FontID handleID, const ShapedGlyph& cluster, const Vec2& pos,
	                          const double fontSize, const TextStyle& textStyle, const ColorF& color,
	                          const double lineHeightScale)
	{
		FontData& font = lookup(handleID);
		return drawWithStyle(font, textStyle, color, [&](const ColorF& c) {
			return font.getGlyphCache().drawFallback(font, cluster, false, pos, fontSize, c, lineHeightScale);
		});
	}

	RectF CFont::drawBaseFallback(const FontID handleID, const ShapedGlyph& cluster, const Vec2& pos,
	                              const double fontSize, const TextStyle& textStyle, const ColorF& color,
	                              const double lineHeightScale)
	{
		FontData& font = lookup(handleID);
		return drawWithStyle(font, textStyle, color, [&](const ColorF& c) {
			return font.getGlyphCache().drawFallback(font, cluster, true, pos, fontSize, c, lineHeightScale);
		});
	}
}

ZELVO_COMPONENT_CLASS(Font, CFont)
