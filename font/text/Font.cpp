/*
 * Implements the font handle as a thin layer over the engine's font component. The constructors
 * obtain an ID from the component and store it in the handle base; after that the member calls
 * pass id() along, and the component holds the metrics, glyphs and settings. Creation checks that
 * the engine is running, while the other calls rely on the component being there. The static calls
 * at the end need no font at all.
 */
#include "zlv/Font.hpp"

#include "core/asset/AssetTable.hpp"
#include "core/engine/EngineCore.hpp"
#include "font/font/IZelvoFont.hpp"
#include "zlv/DrawableText.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/Shader.hpp"

namespace zlv
{
	void AssetTraits<Font>::ReleaseID(const AssetID<AssetHandle<Font>> id) noexcept
	{
		// Unlike FontComponent(), this accepts a null component and skips the release, because a
		// handle may be dropped when the component no longer exists.
		if (IZelvoFont* const font = ZELVO_ENGINE(Font))
		{
			font->release(id);
		}
	}

	namespace
	{
		[[nodiscard]] IZelvoFont& FontComponent()
		{
			// No null check: callers must be sure that the component exists, which is why the
			// creation helpers call RequireEngine() first.
			return *ZELVO_ENGINE(Font);
		}

		// A creation needs the engine before it can call the component.
		void RequireEngine()
		{
			if (!detail::AssetEngineActive())
			{
				detail::AssetUsedBeforeEngine(AssetTraits<Font>::Name);
			}
		}

		// Called from the constructors' initialiser lists, so the engine check takes place before
		// the handle base receives its ID.
		[[nodiscard]] FontID CreateByTypeface(const Typeface typeface, const FontMethod method, const int32 fontSize,
		                                      const FontStyle style)
		{
			// Must come before FontComponent(), which would otherwise dereference a pointer the
			// engine has not set up.
			RequireEngine();
			return (FontComponent().create(typeface, method, fontSize, style));
		}

		// The counterpart for font files; faceIndex selects one face when a file contains several,
		// and the constructors without that parameter pass 0.
		[[nodiscard]] FontID CreateByPath(const FilePathView path, const size_t faceIndex, const FontMethod method,
		                                  const int32 fontSize, const FontStyle style)
		{
			RequireEngine();
			return (FontComponent().create(path, faceIndex, method, fontSize, style));
		}
	}

	// Requests nothing from the component and reports no creation; FontAsset's lookup returns such
	// a font when a name is not found.
	Font::Font() = default;

	Font::Font(const int32 fontSize, const Typeface typeface, const FontStyle style)
	    : AssetHandle{CreateByTypeface(typeface, FontMethod::Bitmap, fontSize, style)}
	{
		// Runs in the body, after the base has been initialised with the new ID, so a creation
		// that throws is not reported.
		detail::ReportAssetCreated();
	}

	Font::Font(const FontMethod fontMethod, const int32 fontSize, const Typeface typeface, const FontStyle style)
	    : AssetHandle{CreateByTypeface(typeface, fontMethod, fontSize, style)}
	{
		detail::ReportAssetCreated();
	}

	Font::Font(const int32 fontSize, const FilePathView path, const FontStyle style)
	    : AssetHandle{CreateByPath(path, 0, FontMethod::Bitmap, fontSize, style)}
	{
		detail::ReportAssetCreated();
	}

	Font::Font(const int32 fontSize, const FilePathView path, const size_t faceIndex, const FontStyle style)
	    : AssetHandle{CreateByPath(path, faceIndex, FontMethod::Bitmap, fontSize, style)}
	{
		detail::ReportAssetCreated();
	}

	Font::Font(const FontMethod fontMethod, const int32 fontSize, const FilePathView path, const FontStyle style)
	    : AssetHandle{CreateByPath(path, 0, fontMethod, fontSize, style)}
	{
		detail::ReportAssetCreated();
	}

	Font::Font(const FontMethod fontMethod, const int32 fontSize, const FilePathView path, const size_t faceIndex,
	           const FontStyle style)
	    : AssetHandle{CreateByPath(path, faceIndex, fontMethod, fontSize, style)}
	{
		detail::ReportAssetCreated();
	}

	Font::~Font() = default;

	DrawableText Font::operator()(const String& text) const
	{
		return DrawableText{*this, text};
	}

	// Picked for temporaries and moved strings. The std::move is needed because the named
	// parameter is itself an lvalue and would otherwise select the copying path.
	DrawableText Font::operator()(String&& text) const
	{
		return DrawableText{*this, std::move(text)};
	}

	// Returns a reference instead of a copy; a caller that needs the name for longer than the font
	// should copy it.
	const String& Font::familyName() const
	{
		return FontComponent().getProperty(id()).familyName;
	}

	const String& Font::styleName() const
	{
		return FontComponent().getProperty(id()).styleName;
	}

	uint32 Font::num_glyphs() const
	{
		return FontComponent().getProperty(id()).numGlyphs;
	}

	bool Font::hasColor() const
	{
		return FontComponent().getProperty(id()).hasColor;
	}

	// This is the pixel size recorded in the component's properties, not a value kept in the
	// handle.
	int32 Font::fontSize() const
	{
		return FontComponent().getProperty(id()).fontPixelSize;
	}

	int32 Font::ascender() const
	{
		return FontComponent().getProperty(id()).ascender;
	}

	int32 Font::descender() const
	{
		return FontComponent().getProperty(id()).descender;
	}

	int32 Font::height() const
	{
		const FaceMetrics& metrics = FontComponent().getProperty(id());
		// The sum is the full height because descender counts as a positive distance below the
		// baseline: ascender 48 and descender 12 give 60.
		return (metrics.ascender + metrics.descender);
	}

	double Font::spaceWidth() const
	{
		return FontComponent().getProperty(id()).spaceWidth;
	}

	int32 Font::indentSize() const
	{
		return FontComponent().getProperty(id()).indentSize;
	}

	FontMethod Font::method() const
	{
		return FontComponent().getMethod(id());
	}

	// Can be const because the setting is kept by the component under this ID and no member of the
	// handle changes. Returning the font lets calls be chained.
	const Font& Font::setIndentSize(const int32 indentSize) const
	{
		FontComponent().setIndentSize(id(), indentSize);
		return *this;
	}

	// Stored under the ID like the indent size, so it belongs to the font and not to a single
	// draw.
	const Font& Font::setBufferThickness(const int32 thickness) const
	{
		FontComponent().setBufferThickness(id(), thickness);
		return *this;
	}

	int32 Font::getBufferThickness() const
	{
		return FontComponent().getBufferThickness(id());
	}

	bool Font::hasGlyph(const char32 ch) const
	{
		// The view covers just the parameter itself, one character long with no terminator, and is
		// valid only until this call returns. The other char32 overloads below do the same.
		return FontComponent().hasGlyph(id(), StringView{&ch, 1});
	}

	bool Font::hasGlyph(const StringView ch) const
	{
		return FontComponent().hasGlyph(id(), ch);
	}

	GlyphIndex Font::getGlyphIndex(const char32 ch) const
	{
		return FontComponent().getGlyphIndex(id(), StringView{&ch, 1});
	}

	GlyphIndex Font::getGlyphIndex(const StringView ch) const
	{
		return FontComponent().getGlyphIndex(id(), ch);
	}

	// Unlike getGlyphs, this lets the caller decide whether fallback fonts take part in the
	// shaping.
	Array<ShapedGlyph> Font::getGlyphClusters(const StringView text, const bool useFallback,
	                                          const Ligature ligature) const
	{
		return FontComponent().getGlyphClusters(id(), text, useFallback, ligature);
	}

	Glyph Font::getGlyph(const char32 ch) const
	{
		return FontComponent().getGlyph(id(), StringView{&ch, 1});
	}

	Glyph Font::getGlyph(const StringView ch) const
	{
		return FontComponent().getGlyph(id(), ch);
	}

	Array<Glyph> Font::getGlyphs(const StringView text, const Ligature ligature) const
	{
		return FontComponent().getGlyphs(id(), text, ligature);
	}

	OutlineGlyph Font::renderOutline(const char32 ch, const CloseRing closeRing) const
	{
		return FontComponent().renderOutline(id(), StringView{&ch, 1}, closeRing);
	}

	// The index must come from this same font, for example from getGlyphIndex(), since glyph
	// numbering differs between fonts. This holds for the other ByGlyphIndex calls too.
	OutlineGlyph Font::renderOutlineByGlyphIndex(const GlyphIndex glyphIndex, const CloseRing closeRing) const
	{
		return FontComponent().renderOutlineByGlyphIndex(id(), glyphIndex, closeRing);
	}

	Array<OutlineGlyph> Font::renderOutlines(const StringView text, const CloseRing closeRing,
	                                         const Ligature ligature) const
	{
		return FontComponent().renderOutlines(id(), text, closeRing, ligature);
	}

	PolygonGlyph Font::renderPolygon(const char32 ch) const
	{
		return FontComponent().renderPolygon(id(), StringView{&ch, 1});
	}

	PolygonGlyph Font::renderPolygonByGlyphIndex(const GlyphIndex glyphIndex) const
	{
		return FontComponent().renderPolygonByGlyphIndex(id(), glyphIndex);
	}

	Array<PolygonGlyph> Font::renderPolygons(const StringView text, const Ligature ligature) const
	{
		return FontComponent().renderPolygons(id(), text, ligature);
	}

	BitmapGlyph Font::renderBitmap(const char32 ch) const
	{
		return FontComponent().renderBitmap(id(), StringView{&ch, 1});
	}

	BitmapGlyph Font::renderBitmapByGlyphIndex(const GlyphIndex glyphIndex) const
	{
		return FontComponent().renderBitmapByGlyphIndex(id(), glyphIndex);
	}

	SDFGlyph Font::renderSDF(const char32 ch, const int32 buffer) const
	{
		return FontComponent().renderSDF(id(), StringView{&ch, 1}, buffer);
	}

	SDFGlyph Font::renderSDFByGlyphIndex(const GlyphIndex glyphIndex, const int32 buffer) const
	{
		return FontComponent().renderSDFByGlyphIndex(id(), glyphIndex, buffer);
	}

	MSDFGlyph Font::renderMSDF(const char32 ch, const int32 buffer) const
	{
		return FontComponent().renderMSDF(id(), StringView{&ch, 1}, buffer);
	}

	MSDFGlyph Font::renderMSDFByGlyphIndex(const GlyphIndex glyphIndex, const int32 buffer) const
	{
		return FontComponent().renderMSDFByGlyphIndex(id(), glyphIndex, buffer);
	}

	bool Font::preload(const StringView chars) const
	{
		return FontComponent().preload(id(), chars);
	}

	const Texture& Font::getTexture() const
	{
		return FontComponent().getTexture(id());
	}

	bool Font::addFallback(const Font& font) const
	{
		// An empty font has no usable handle to link to, so it is logged and refused before the
		// component is asked.
		if (font.isEmpty())
		{
			ZLV_LOG_FAIL(U"Font::addFallback() failed (font is empty)");
			return false;
		}
		// The weak pointer gives no ownership: the fallback must be kept alive elsewhere, and two
		// fonts naming each other do not keep each other alive.
		return FontComponent().addFallbackFont(id(), std::weak_ptr<FontIDWrapper>{font.m_handle});
	}

	// Static, with no font ID: the shader depends only on the rendering method, the style type and
	// whether the glyphs have colour.
	const PixelShader& Font::GetPixelShader(const FontMethod method, const TextStyle::Type type, const bool hasColor)
	{
		return FontComponent().getFontShader(method, type, hasColor);
	}

	// Asks whether the typeface's file exists, so a caller can test it before constructing a font.
	bool Font::IsAvailable(const Typeface typeface)
	{
		return FontComponent().typefaceFileExists(typeface);
	}
}
