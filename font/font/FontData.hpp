#pragma once
// One font of the font component: its face, fallback fonts, rendering method and glyph cache.
#include <memory>
#include "font/font/FontFace.hpp"
#include "font/font/GlyphCache.hpp"
#include "font/font/GlyphRenderer.hpp"
#include "zlv/Font.hpp"

namespace zlv
{
	using FontIDWrapper = AssetIDWrapper<AssetHandle<Font>>;

	class FontData
	{
	public:
		// The null font: an empty face that is always usable.
		FontData();

		FontData(FreeTypeLibrary library, FilePathView path, size_t faceIndex, FontMethod method, int32 fontSize,
		         FontStyle style);

		~FontData();

		FontData(const FontData&) = delete;
		FontData& operator=(const FontData&) = delete;

		[[nodiscard]] bool isLoaded() const noexcept { return m_loaded; }
		// Why the face could not be opened (empty when it was).
		[[nodiscard]] StringView loadFailure() const noexcept { return m_face.openFailure(); }

		[[nodiscard]] const FaceMetrics& getProperty() const noexcept { return m_face.metrics(); }

		void setIndentSize(int32 indentSize) noexcept { m_face.metrics().indentSize = indentSize; }

		[[nodiscard]] FontMethod getMethod() const noexcept { return m_method; }

		[[nodiscard]] IGlyphCache& getGlyphCache() const noexcept { return *m_glyphCache; }

		bool addFallbackFont(const std::weak_ptr<FontIDWrapper>& font);

		// The id of the k-th fallback font (1-based); none when it has been released.
		[[nodiscard]] Optional<FontID> fallbackID(uint32 k) const;

		// Shaping and glyph look-ups touch the face's one buffer: a font is used from one thread at a time.
		[[nodiscard]] Array<ShapedGlyph> getGlyphClusters(StringView text, bool useFallback, Ligature ligature) const;
		[[nodiscard]] GlyphIndex getGlyphIndex(StringView ch) const;
		[[nodiscard]] bool hasGlyph(StringView ch) const;
		[[nodiscard]] GlyphMetrics getGlyphInfo(GlyphIndex glyphIndex) const;

		[[nodiscard]] BitmapGlyph renderBitmap(GlyphIndex glyphIndex) const;
		[[nodiscard]] SDFGlyph renderSDF(GlyphIndex glyphIndex, int32 buffer) const;
		[[nodiscard]] MSDFGlyph renderMSDF(GlyphIndex glyphIndex, int32 buffer) const;
		// The outline of a distance-field glyph; GenerateFieldImage makes its image on any thread.
		[[nodiscard]] FieldOutline prepareField(GlyphIndex glyphIndex, int32 buffer, bool multiChannel) const;
		[[nodiscard]] OutlineGlyph renderOutline(GlyphIndex glyphIndex, CloseRing closeRing) const;
		[[nodiscard]] Array<OutlineGlyph> renderOutlines(StringView text, CloseRing closeRing, Ligature ligature) const;
		[[nodiscard]] PolygonGlyph renderPolygon(GlyphIndex glyphIndex) const;
		[[nodiscard]] Array<PolygonGlyph> renderPolygons(StringView text, Ligature ligature) const;

	private:
		const uint8* m_resourceData = nullptr;
		int64 m_resourceSize = 0;
		mutable FontFace m_face;
		Array<std::weak_ptr<FontIDWrapper>> m_fallbacks;
		FontMethod m_method = FontMethod::Bitmap;
		std::unique_ptr<IGlyphCache> m_glyphCache;
		bool m_loaded = false;
	};
}
