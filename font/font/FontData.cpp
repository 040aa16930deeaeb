/*
 * Joins one opened face with its glyph cache and its list of fallback fonts. The constructor opens
 * the face and settles the rendering method, and later calls pass the face, its metrics and a
 * glyph index to the glyph renderer. Shaping uses the font's own face first and asks the font
 * component for other fonts only where glyphs are missing. Outlines are also turned into polygons
 * here, once their winding is made uniform.
 */
#include "font/font/FontData.hpp"

#include <algorithm>
#include <cmath>
#include <ft2build.h>
#include FT_FREETYPE_H
#include "core/engine/EngineCore.hpp"
#include "core/io/EmbeddedResource.hpp"
#include "font/font/GlyphRenderer.hpp"
#include "font/font/IZelvoFont.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/FileSystem.hpp"
#include "zlv/Format.hpp"
#include "zlv/Geometry2D.hpp"

namespace zlv
{
	namespace
	{
		// Half the sum of cross products over neighbouring points, with the last point joined to
		// the first. The square (0,0), (2,0), (2,2), (0,2) sums to 0+4+4+0 and gives 4; in reverse
		// order it gives -4. An empty ring gives 0, as the loop never reaches the modulo.
		[[nodiscard]] double SignedArea(const Array<Vec2>& ring) noexcept
		{
			double area = 0.0;
			for (size_t i = 0; i < ring.size(); ++i)
			{
				const Vec2& a = ring[i];
				const Vec2& b = ring[(i + 1) % ring.size()];
				area += (a.x * b.y - b.x * a.y);
			}
			return area * 0.5;
		}

		// A value outside the enumeration also gets a bitmap cache, so the result is not null.
		[[nodiscard]] std::unique_ptr<IGlyphCache> MakeCache(const FontMethod method)
		{
			switch (method)
			{
			case FontMethod::SDF:
				return std::make_unique<GlyphCache>(GlyphKind::SDF);
			case FontMethod::MSDF:
				return std::make_unique<GlyphCache>(GlyphKind::MSDF);
			case FontMethod::Bitmap:
			default:
				return std::make_unique<GlyphCache>(GlyphKind::Bitmap);
			}
		}
	}

	// The null font: no face is opened, yet it counts as loaded and has a cache, so calls that
	// reach it through lookup() find one.
	FontData::FontData() : m_glyphCache{MakeCache(FontMethod::Bitmap)}, m_loaded{true} {}

	FontData::FontData(const FreeTypeLibrary library, const FilePathView path, const size_t faceIndex,
	                   const FontMethod method, const int32 fontSize, const FontStyle style)
	{
		bool opened = false;
		if (FileSystem::IsResourcePath(path) && FileSystem::IsResource(path))
		{
			// The resource's bytes are used in place for the face's whole life.
			if (const detail::EmbeddedFile* const file = detail::FindEmbeddedFile(path.substr(2)))
			{
				m_resourceData = file->data;
				m_resourceSize = file->size;
			}
			opened = m_face.openFromMemory(library, m_resourceData, m_resourceSize, static_cast<int32>(faceIndex),
			                               fontSize, style, method);
		}
		else
		{
			opened = m_face.open(library, path, static_cast<int32>(faceIndex), fontSize, style, method);
		}

		if (!opened)
		{
			// Leaves before m_loaded is set, which is how create() recognises a font to discard.
			return;
		}

		// SDF and MSDF are made from outlines, which a face with only bitmap strikes lacks. Cache
		// and m_method must both take the corrected value, since getGlyphInfo() measures by
		// m_method.
		FontMethod used = method;
		if ((method != FontMethod::Bitmap) && !m_face.isScalable())
		{
			ZLV_LOG_WARNING(Fmt(U"Font `{}` doesn't have FT_FACE_FLAG_SCALABLE property, fallback to FontMethod::Bitmap",
			                    m_face.metrics().familyName));
			used = FontMethod::Bitmap;
		}

		m_glyphCache = MakeCache(used);
		m_method = used;
		m_loaded = true;
	}

	FontData::~FontData()
	{
		m_glyphCache.reset();
		m_fallbacks.clear();
		// The face has to close while its FreeType library still exists; the owning component
		// destroys its fonts first for this reason.
		m_face.reset();
	}

	bool FontData::addFallbackFont(const std::weak_ptr<FontIDWrapper>& font)
	{
		m_fallbacks.push_back(font);
		return true;
	}

	// Fallbacks are numbered from 1, and 0 stands for the font itself. With two fallbacks, 1 and 2
	// give entries 0 and 1 of the list, while 0 and 3 give none. A fallback whose owner has gone
	// also gives none.
	Optional<FontID> FontData::fallbackID(const uint32 k) const
	{
		if ((k == 0) || (m_fallbacks.size() < k))
		{
			return none;
		}
		if (const std::shared_ptr<FontIDWrapper> holder = m_fallbacks[k - 1].lock())
		{
			return holder->id();
		}
		return none;
	}

	Array<ShapedGlyph> FontData::getGlyphClusters(const StringView text, const bool useFallback,
	                                              const Ligature ligature) const
	{
		// The font's own shaping is the answer unless a fallback font may fill a missing glyph.
		Array<ShapedGlyph> result;
		m_face.shape(text, ligature, result);
		if (!useFallback || m_fallbacks.empty() ||
		    std::none_of(result.begin(), result.end(), [](const ShapedGlyph& g) { return g.glyphIndex == 0; }))
		{
			return result;
		}

		const Array<ShapedGlyph> own = std::move(result);
		result = Array<ShapedGlyph>{};
		result.reserve(own.size());
		// Fallbacks are known only by id, so they are shaped through the component that holds the
		// font table.
		IZelvoFont* const component = ZELVO_ENGINE(Font);
		for (size_t c = 0; c < own.size();)
		{
			if (own[c].glyphIndex != 0)
			{
				result.push_back(own[c]);
				++c;
				continue;
			}

			// Collects a run of missing glyphs that share a cluster, and takes as many characters
			// from the text as the run has glyphs. Two missing glyphs at cluster 3 give r = 2 and
			// the part text.substr(3, 2). Neighbours with different clusters are handled one by
			// one.
			const uint64 d = own[c].cluster;
			size_t r = 1;
			while (((c + r) < own.size()) && (own[c + r].glyphIndex == 0) && (own[c + r].cluster == d))
			{
				++r;
			}

			bool replaced = false;
			const StringView part = (d < text.size()) ? text.substr(static_cast<size_t>(d), r) : StringView{};
			for (uint32 k = 1; (k <= m_fallbacks.size()) && !replaced && !part.empty(); ++k)
			{
				const Optional<FontID> fallback = fallbackID(k);
				if (!fallback)
				{
					continue;
				}
				// Passing false stops the fallback from using its own fallbacks, so two fonts that
				// name each other cannot recurse without end.
				const Array<ShapedGlyph> glyphs = component->getGlyphClusters(*fallback, part, false, ligature);
				if (glyphs.empty() ||
				    std::any_of(glyphs.begin(), glyphs.end(), [](const ShapedGlyph& g) { return g.glyphIndex == 0; }))
				{
					// A fallback must cover the whole part; one missing glyph sends the search on
					// to the next font.
					continue;
				}
				for (const ShapedGlyph& g : glyphs)
				{
					// The fallback numbered its clusters from the start of the part, so they are
					// replaced by d, the position in the full text.
					result.push_back(ShapedGlyph{g.glyphIndex, k, d});
				}
				replaced = true;
			}

			if (!replaced)
			{
				// No fallback fits: the missing glyphs stay in, with index 0, so the text keeps
				// its place for them.
				result.insert(result.end(), own.begin() + static_cast<std::ptrdiff_t>(c),
				              own.begin() + static_cast<std::ptrdiff_t>(c + r));
			}
			c += r;
		}
		return result;
	}

	GlyphIndex FontData::getGlyphIndex(const StringView ch) const
	{
		return m_face.singleGlyph(ch);
	}

	bool FontData::hasGlyph(const StringView ch) const
	{
		return (getGlyphIndex(ch) != 0);
	}

	GlyphMetrics FontData::getGlyphInfo(const GlyphIndex glyphIndex) const
	{
		return GetGlyphMetrics(m_face.face(), glyphIndex, m_face.metrics(), m_method);
	}

	BitmapGlyph FontData::renderBitmap(const GlyphIndex glyphIndex) const
	{
		return RenderBitmapGlyph(m_face.face(), glyphIndex, m_face.metrics());
	}

	SDFGlyph FontData::renderSDF(const GlyphIndex glyphIndex, const int32 buffer) const
	{
		return RenderSDFGlyph(m_face.face(), glyphIndex, buffer, m_face.metrics());
	}

	MSDFGlyph FontData::renderMSDF(const GlyphIndex glyphIndex, const int32 buffer) const
	{
		return RenderMSDFGlyph(m_face.face(), glyphIndex, buffer, m_face.metrics());
	}

	FieldOutline FontData::prepareField(const GlyphIndex glyphIndex, const int32 buffer, const bool multiChannel) const
	{
		return PrepareFieldOutline(m_face.face(), glyphIndex, buffer, m_face.metrics(), multiChannel);
	}

	OutlineGlyph FontData::renderOutline(const GlyphIndex glyphIndex, const CloseRing closeRing) const
	{
		return RenderOutlineGlyph(m_face.face(), glyphIndex, closeRing, m_face.metrics());
	}

	Array<OutlineGlyph> FontData::renderOutlines(const StringView text, const CloseRing closeRing,
	                                             const Ligature ligature) const
	{
		Array<OutlineGlyph> result;
		for (const ShapedInfo& info : m_face.shape(text, ligature))
		{
			// After shaping, codepoint holds a glyph index and not a character, so it can be
			// passed on directly. Fallback fonts play no part here.
			result.push_back(renderOutline(info.codepoint, closeRing));
		}
		return result;
	}

	PolygonGlyph FontData::renderPolygon(const GlyphIndex glyphIndex) const
	{
		OutlineGlyph outline = renderOutline(glyphIndex, CloseRing::No);
		PolygonGlyph result;
		static_cast<GlyphMetrics&>(result) = outline;
		Array<Array<Vec2>> rings;
		rings.reserve(outline.rings.size());
		for (LineString& ring : outline.rings)
		{
			rings.emplace_back(ring.begin(), ring.end());
		}
		// Outer rings must run clockwise on screen. Fonts disagree on their direction (TrueType and CFF run their
		// outer contours opposite ways), so the largest ring, always an outer one, decides for the whole glyph.
		double largest = 0.0;
		// Stays true for a glyph without rings or with zero areas only, so nothing is reversed. If
		// an outer ring of area 100 runs anticlockwise and its hole of area 40 clockwise, the
		// outer one decides and both are reversed, which keeps them opposed.
		bool largestClockwise = true;
		for (const Array<Vec2>& ring : rings)
		{
			const double area = std::abs(SignedArea(ring));
			if (area > largest)
			{
				largest = area;
				largestClockwise = ShapeQuery::IsClockwise(ring);
			}
		}
		if (!largestClockwise)
		{
			for (Array<Vec2>& ring : rings)
			{
				std::reverse(ring.begin(), ring.end());
			}
		}
		result.polygons = ShapeQuery::ToPolygons(rings);
		return result;
	}

	Array<PolygonGlyph> FontData::renderPolygons(const StringView text, const Ligature ligature) const
	{
		Array<PolygonGlyph> result;
		for (const ShapedInfo& info : m_face.shape(text, ligature))
		{
			result.push_back(renderPolygon(info.codepoint));
		}
		return result;
	}
}
