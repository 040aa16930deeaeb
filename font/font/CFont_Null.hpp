/*
 * Declares a font component that supplies only start-up, glyph lookup, the draw calls and the
 * shader, and inherits the rest from FontComponentBase. init() must run before fonts are created
 * or used.
 */
#pragma once
#include "font/font/FontComponentBase.hpp"
#include "zlv/Shader.hpp"

namespace zlv
{
	// The font component of the headless renderer: fonts open, shape and measure exactly as with a drawing
	// renderer, but nothing is drawn and no atlas texture is touched.
	class CFont_Null final : public FontComponentBase
	{
	public:
		CFont_Null();
		~CFont_Null() override;

		void init() override;

		// Both glyph calls return metrics with buffer set to 0; an empty ch gives a default Glyph.
		Glyph getGlyph(FontID handleID, StringView ch) override;
		Array<Glyph> getGlyphs(FontID handleID, StringView text, Ligature ligature) override;

		// The overload for an area returns false, while the four that follow return measured
		// rectangles.
		bool draw(FontID handleID, StringView text, const Array<ShapedGlyph>& clusters, const RectF& area,
		          double fontSize, const TextStyle& textStyle, const ColorF& color, double lineHeightScale) override;
		RectF draw(FontID handleID, StringView text, const Array<ShapedGlyph>& clusters, const Vec2& pos,
		           double fontSize, const TextStyle& textStyle, const ColorF& color, double lineHeightScale) override;
		RectF drawBase(FontID handleID, StringView text, const Array<ShapedGlyph>& clusters, const Vec2& pos,
		               double fontSize, const TextStyle& textStyle, const ColorF& color, double lineHeightScale) override;
		RectF drawFallback(FontID handleID, const ShapedGlyph& cluster, const Vec2& pos, double fontSize,
		                   const TextStyle& textStyle, const ColorF& color, double lineHeightScale) override;
		RectF drawBaseFallback(FontID handleID, const ShapedGlyph& cluster, const Vec2& pos, double fontSize,
		                       const TextStyle& textStyle, const ColorF& color, double lineHeightScale) override;

		// The reference points into m_nullShader and is valid only after init() and while the
		// component lives.
		const PixelShader& getFontShader(FontMethod method, TextStyle::Type type, bool hasColor) const override;

	private:
		// Owned here and null until the last step of init().
		std::unique_ptr<PixelShader> m_nullShader;
	};
}
