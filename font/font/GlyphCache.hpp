#pragma once
// Glyph caches: a font's glyphs rendered on demand into one growing atlas, drawn and measured as atlas regions.
#include <absl/container/node_hash_map.h>
#include "font/font/FaceMetrics.hpp"
#include "zlv/Array.hpp"
#include "zlv/Color.hpp"
#include "zlv/DynamicTexture.hpp"
#include "zlv/Glyph.hpp"
#include "zlv/Image.hpp"
#include "zlv/Rect.hpp"
#include "zlv/TextStyle.hpp"

namespace zlv
{
	class FontData;

	struct GlyphCacheEntry
	{
		GlyphMetrics metrics;

		// Where the glyph's image lies in the atlas, margins included.
		int16 x = 0, y = 0, w = 0, h = 0;
	};

	class IGlyphCache
	{
	public:
		virtual ~IGlyphCache() = default;

		virtual bool draw(const FontData& font, StringView text, const Array<ShapedGlyph>& clusters, const RectF& area,
		                  double fontSize, const TextStyle& textStyle, const ColorF& color, double lineHeightScale) = 0;

		virtual RectF draw(const FontData& font, StringView text, const Array<ShapedGlyph>& clusters, bool usingBasePos,
		                   const Vec2& pos, double fontSize, const TextStyle& textStyle, const ColorF& color,
		                   double lineHeightScale) = 0;

		virtual RectF drawFallback(const FontData& font, const ShapedGlyph& cluster, bool usingBasePos, const Vec2& pos,
		                           double fontSize, const ColorF& color, double lineHeightScale) = 0;

		[[nodiscard]] virtual Array<double> getXAdvances(const FontData& font, StringView text,
		                                                 const Array<ShapedGlyph>& clusters, double fontSize) = 0;

		[[nodiscard]] virtual double xAdvanceFallback(const FontData& font, const ShapedGlyph& cluster,
		                                              double fontSize) = 0;

		[[nodiscard]] virtual RectF region(const FontData& font, StringView text, const Array<ShapedGlyph>& clusters,
		                                   bool usingBasePos, const Vec2& pos, double fontSize,
		                                   double lineHeightScale) = 0;

		[[nodiscard]] virtual RectF regionFallback(const FontData& font, const ShapedGlyph& cluster, bool usingBasePos,
		                                           const Vec2& pos, double fontSize, double lineHeightScale) = 0;

		virtual void setBufferThickness(int32 thickness) = 0;

		[[nodiscard]] virtual int32 getBufferThickness() const = 0;

		virtual bool preload(const FontData& font, StringView chars) = 0;

		[[nodiscard]] virtual const Texture& getTexture() = 0;

		[[nodiscard]] virtual TextureRegion getTextureRegion(const FontData& font, GlyphIndex glyphIndex) = 0;

		[[nodiscard]] virtual int32 getGlyphBufferThickness(GlyphIndex glyphIndex) const = 0;
	};

	enum class GlyphKind : uint8
	{
		Bitmap,
		SDF,
		MSDF,
	};

	// The layout, packing and upload every cache kind shares; the kinds differ in the glyph image they render and
	// in whether glyphs drawn at the font's own size snap to whole pixels.
	class GlyphCache : public IGlyphCache
	{
	public:
		explicit GlyphCache(GlyphKind kind);

		bool draw(const FontData& font, StringView text, const Array<ShapedGlyph>& clusters, const RectF& area,
		          double fontSize, const TextStyle& textStyle, const ColorF& color, double lineHeightScale) override;

		RectF draw(const FontData& font, StringView text, const Array<ShapedGlyph>& clusters, bool usingBasePos,
		           const Vec2& pos, double fontSize, const TextStyle& textStyle, const ColorF& color,
		           double lineHeightScale) override;

		RectF drawFallback(const FontData& font, const ShapedGlyph& cluster, bool usingBasePos, const Vec2& pos,
		                   double fontSize, const ColorF& color, double lineHeightScale) override;

		Array<double> getXAdvances(const FontData& font, StringView text, const Array<ShapedGlyph>& clusters,
		                           double fontSize) override;

		double xAdvanceFallback(const FontData& font, const ShapedGlyph& cluster, double fontSize) override;

		RectF region(const FontData& font, StringView text, const Array<ShapedGlyph>& clusters, bool usingBasePos,
		             const Vec2& pos, double fontSize, double lineHeightScale) override;

		RectF regionFallback(const FontData& font, const ShapedGlyph& cluster, bool usingBasePos, const Vec2& pos,
		                     double fontSize, double lineHeightScale) override;

		void setBufferThickness(int32 thickness) override;

		int32 getBufferThickness() const override;

		bool preload(const FontData& font, StringView chars) override;

		const Texture& getTexture() override;

		TextureRegion getTextureRegion(const FontData& font, GlyphIndex glyphIndex) override;

		int32 getGlyphBufferThickness(GlyphIndex glyphIndex) const override;

		// For tests and statistics.
		[[nodiscard]] const Image& atlas() const noexcept { return m_atlas; }
		[[nodiscard]] const GlyphCacheEntry* find(GlyphIndex glyphIndex) const;

		bool renderMissingGlyphs(const FontData& font, const Array<ShapedGlyph>& clusters, bool skipFallback);

		void updateTexture();

	private:
		struct Rendered
		{
			GlyphMetrics metrics;
			Image image;
		};

		[[nodiscard]] Rendered renderGlyph(const FontData& font, GlyphIndex glyphIndex) const;

		bool packGlyph(const FaceMetrics& metrics, const Image& image, const GlyphMetrics& glyph);

		RectF layout(const FontData& font, StringView text, const Array<ShapedGlyph>& clusters, bool usingBasePos,
		             const Vec2& pos, double fontSize, const TextStyle* textStyle, const ColorF& color,
		             double lineHeightScale, bool drawing);

		void drawEntry(const FaceMetrics& metrics, const GlyphCacheEntry& entry, bool usingBasePos, const Vec2& pen,
		               double scale, bool sameSize, const Float4& color) const;

		// The atlas filled up: one warning per font, then silence.
		void reportFull(const FontData& font);

		GlyphKind m_kind;
		absl::node_hash_map<GlyphIndex, GlyphCacheEntry> m_glyphTable;
		DynamicTexture m_texture;
		bool m_hasPendingUpload = false;
		Image m_atlas;
		Color m_background;
		int32 m_bufferThickness = 2;
		int32 m_padding = 1;
		int32 m_penX = 0;
		int32 m_penY = 1;
		int32 m_rowHeight = 0;
		bool m_reportedFull = false;
	};

	struct FieldOutline;

	// The images of the outlines' fields, in their order, made on the calling thread and a few helper threads.
	[[nodiscard]] Array<Image> GenerateFieldImages(const Array<FieldOutline>& outlines);

	namespace GlyphLayout
	{
		// True when ch is a control character; it has then been applied to the pen.
		bool ProcessControlCharacter(char32 ch, Vec2& pen, int32& lineCount, const Vec2& lineStart, double scale,
		                             double lineHeightScale, const FaceMetrics& metrics);

		// The advance from penX to the next tab stop.
		[[nodiscard]] double ProcessTab(double spaceWidth, double scale, double lineStartX, double penX,
		                                int32 indentSize);

		[[nodiscard]] bool IsControl(char32 ch) noexcept;

		// Width and height of a new atlas for the pixel size.
		[[nodiscard]] Point AtlasSize(int32 fontPixelSize) noexcept;
	}
}
