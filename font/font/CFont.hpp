#pragma once
#include <array>
#include "font/font/FontComponentBase.hpp"
#include "zlv/Shader.hpp"

namespace zlv
{
	// The font component of the drawing renderers: glyphs go into atlas textures and are drawn through the 2D
	// renderer with the font pixel shaders.
	class CFont final : public FontComponentBase
	{
	public:
		CFont();
		~CFont() override;

		void init() override;

		Glyph getGlyph(FontID handleID, StringView ch) override;
		Array<Glyph> getGlyphs(FontID handleID, StringView text, Ligature ligature) override;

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

		const PixelShader& getFontShader(FontMethod method, TextStyle::Type type, bool hasColor) const override;

		// The shader-table index the rule picks (for types Default to OutlineShadow).
		[[nodiscard]] static size_t ShaderIndex(FontMethod method, TextStyle::Type type, bool hasColor) noexcept;

		// The renderer's SDF parameters for a style on a font of that method.
		[[nodiscard]] static std::array<Float4, 3> SDFParameters(FontMethod method, const TextStyle& textStyle) noexcept;

	private:
		template <class Draw>
		auto drawWithStyle(FontData& font, const TextStyle& textStyle, const ColorF& color, Draw&& draw);

		Array<PixelShader> m_shaders;
	};
}
