/*
 * Keeps a font's rendered glyphs in one growing atlas image, mirrors it in a texture, and lays
 * out, measures and draws shaped text from it. The public calls that need glyphs first go through
 * renderMissingGlyphs, which renders and packs what the table lacks; then they look entries up and
 * scale their metrics from the font's pixel size to the requested size. Packing touches just the
 * CPU image and sets a pending flag, and updateTexture has to run before anything is drawn from
 * the texture. Clusters with a non-zero font index are handed to the font component, which deals
 * with the fallback font. When the atlas cannot grow further, the call gives an empty or failed
 * result.
 */
#include "font/font/GlyphCache.hpp"

#include <absl/container/flat_hash_set.h>
#include <sched.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>
#include "core/engine/EngineCore.hpp"
#include "font/font/FontData.hpp"
#include "font/font/IZelvoFont.hpp"
#include "renderer/renderer2d/IZelvoRenderer2D.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/Format.hpp"
#include "zlv/Graphics.hpp"
#include "zlv/Threading.hpp"

namespace zlv
{
	namespace
	{
		constexpr int32 MaxAtlasHeight = 4096;
		// The atlas grows by whole steps of rows, so that a few new glyphs seldom force a new
		// texture size.
		constexpr int32 AtlasRowStep = 256;

		// The descender is added, so it counts as a positive distance below the baseline: ascender
		// 30 and descender 10 at scale 0.5 and line factor 1.2 give 24.
		[[nodiscard]] double LineHeight(const FaceMetrics& m, const double scale, const double lineHeightScale) noexcept
		{
			return (m.ascender + m.descender) * scale * lineHeightScale;
		}

		// A font without a pixel size (the null font) scales nothing rather than dividing by zero.
		[[nodiscard]] double ScaleOf(const FaceMetrics& m, const double fontSize) noexcept
		{
			return (m.fontPixelSize != 0) ? (fontSize / m.fontPixelSize) : 0.0;
		}

		[[nodiscard]] double RoundAway(const double v) noexcept
		{
			// Halves go away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
			return std::round(v);
		}

		[[nodiscard]] char32 CharAt(const StringView text, const ShapedGlyph& cluster) noexcept
		{
			// A cluster outside the text reads as the null character, which the layout treats as a
			// control character and so does not draw.
			return (cluster.cluster < text.size()) ? text[cluster.cluster] : U'\0';
		}
	}

	namespace
	{
		// The CPUs this process may run on (its affinity mask), at least one.
		[[nodiscard]] size_t UsableCPUs() noexcept
		{
			cpu_set_t set;
			CPU_ZERO(&set);
			// The call can fail, for instance when the machine's CPU mask is larger than
			// cpu_set_t; the general concurrency figure is used then.
			if (sched_getaffinity(0, sizeof(set), &set) == 0)
			{
				return std::max(1, CPU_COUNT(&set));
			}
			return Threading::GetConcurrency();
		}
	}

	// Makes the image of each outline, at the same index as its outline, and returns once all
	// threads are done. If some fail, the rest are still attempted and the first exception caught
	// is rethrown to the caller.
	Array<Image> GenerateFieldImages(const Array<FieldOutline>& outlines)
	{
		Array<Image> images(outlines.size());
		size_t jobs = 0;
		for (const FieldOutline& outline : outlines)
		{
			jobs += outline.generate;
		}
		// The drawing thread works too; a helper per further CPU, a few at most: a text's new glyphs are tens.
		constexpr size_t MaxHelpers = 3;
		static const size_t cpus = UsableCPUs();
		// Fewer than two jobs start no helper, which also keeps jobs - 1 from wrapping at zero.
		// With 8 CPUs, 5 jobs give min(7, 4, 3) = 3 helpers and 2 jobs give 1; cpus - 1 relies on
		// a count of at least one.
		const size_t helpers = (jobs < 2) ? 0 : std::min({cpus - 1, jobs - 1, MaxHelpers});

		std::atomic<size_t> next{0};
		std::mutex failureMutex;
		std::exception_ptr failure;
		const auto work = [&]() noexcept {
			// The shared counter gives each index to exactly one thread. The threads therefore
			// write to different elements of an array whose size is fixed, and need no lock for
			// the images.
			for (size_t i = next.fetch_add(1); i < outlines.size(); i = next.fetch_add(1))
			{
				try
				{
					images[i] = GenerateFieldImage(outlines[i]);
				}
				catch (...)
				{
					// An exception leaving a thread's function would end the program, so it is
					// stored here; the lock is needed because several threads may fail at once.
					const std::lock_guard lock{failureMutex};
					if (!failure)
					{
						failure = std::current_exception();
					}
				}
			}
		};
		{
			// The closing brace of this block joins the helpers. Reading failure or images before
			// that would race with them.
			std::vector<std::jthread> threads;
			threads.reserve(helpers);
			try
			{
				for (size_t k = 0; k < helpers; ++k)
				{
					threads.emplace_back(work);
				}
			}
			catch (const std::system_error&)
			{
				// No thread to be had: the glyphs left are made here.
			}
			work();
		}
		if (failure)
		{
			std::rethrow_exception(failure);
		}
		return images;
	}

	namespace GlyphLayout
	{
		bool IsControl(const char32 ch) noexcept
		{
			return (ch <= 0x1F) || ((0x7F <= ch) && (ch <= 0x9F));
		}

		// Returns true when the character was consumed, which tells the caller to draw no glyph
		// for it. Control characters other than tab and line feed are consumed without moving the
		// pen.
		bool ProcessControlCharacter(const char32 ch, Vec2& pen, int32& lineCount, const Vec2& lineStart,
		                             const double scale, const double lineHeightScale, const FaceMetrics& metrics)
		{
			if (!IsControl(ch))
			{
				return false;
			}
			if (ch == U'\t')
			{
				const double t = scale * metrics.spaceWidth * metrics.indentSize;
				// A zero tab width leaves the pen where it is.
				if (t > 0.0)
				{
					// Moves to the next tab stop, counted from the line's start. With stops 40
					// apart, a pen at 50 gives trunc(90 / 40) * 40 = 80; a pen exactly on 40 also
					// goes to 80, so a tab is never empty.
					pen.x = std::trunc((t + pen.x - lineStart.x) / t) * t + lineStart.x;
				}
			}
			else if (ch == U'\n')
			{
				pen.x = lineStart.x;
				pen.y += LineHeight(metrics, scale, lineHeightScale);
				++lineCount;
			}
			return true;
		}

		// Finds the same stop as the tab case above but returns the distance to it, 30 for a pen
		// at 50 and stops of 40, because its callers keep one advance per cluster.
		double ProcessTab(const double spaceWidth, const double scale, const double lineStartX, const double penX,
		                  const int32 indentSize)
		{
			const double t = spaceWidth * scale * indentSize;
			// Written as a negation so that a NaN width is caught along with zero and negative
			// ones.
			if (!(t > 0.0))
			{
				return 0.0;
			}
			return std::trunc((t + penX - lineStartX) / t) * t + lineStartX - penX;
		}

		// Picks the first atlas size from the font's pixel size. The width is final, since
		// packGlyph adds rows but no columns; a 50-pixel font gets 1536 by 256.
		Point AtlasSize(const int32 n) noexcept
		{
			if (n <= 16)
			{
				return {512, 256};
			}
			if (n <= 32)
			{
				return {768, 256};
			}
			if (n <= 48)
			{
				return {1024, 256};
			}
			if (n <= 64)
			{
				return {1536, 256};
			}
			if (n <= 256)
			{
				return {2048, 256};
			}
			return {4096, 512};
		}
	}

	// The background fills the new atlas as well as the rows added to it later, so unused texels
	// are the same throughout.
	GlyphCache::GlyphCache(const GlyphKind kind)
	    : m_kind{kind}, m_background{(kind == GlyphKind::MSDF) ? Color{0, 0, 0, 0} : Color{255, 255, 255, 0}}
	{
	}

	// Returns the table's own entry, or null for a glyph not packed yet; callers run
	// renderMissingGlyphs beforehand.
	const GlyphCacheEntry* GlyphCache::find(const GlyphIndex glyphIndex) const
	{
		const auto it = m_glyphTable.find(glyphIndex);
		return (it != m_glyphTable.end()) ? &it->second : nullptr;
	}

	GlyphCache::Rendered GlyphCache::renderGlyph(const FontData& font, const GlyphIndex glyphIndex) const
	{
		switch (m_kind)
		{
		case GlyphKind::SDF:
		{
			SDFGlyph glyph = font.renderSDF(glyphIndex, m_bufferThickness);
			// Members in braces are initialised from left to right, so the metrics are copied
			// before the image is moved out of the glyph.
			return Rendered{glyph, std::move(glyph.image)};
		}
		case GlyphKind::MSDF:
		{
			MSDFGlyph glyph = font.renderMSDF(glyphIndex, m_bufferThickness);
			return Rendered{glyph, std::move(glyph.image)};
		}
		case GlyphKind::Bitmap:
		default:
		{
			BitmapGlyph glyph = font.renderBitmap(glyphIndex);
			return Rendered{glyph, std::move(glyph.image)};
		}
		}
	}

	// Fills the atlas in rows from left to right, each as tall as its tallest glyph. Returns
	// false, without adding an entry, when the glyph would need more than the allowed height.
	bool GlyphCache::packGlyph(const FaceMetrics& metrics, const Image& image, const GlyphMetrics& glyph)
	{
		const int32 w = static_cast<int32>(image.width());
		const int32 h = static_cast<int32>(image.height());
		const int32 p = m_padding;

		if (m_atlas.isEmpty())
		{
			const Point size = GlyphLayout::AtlasSize(metrics.fontPixelSize);
			m_atlas = Image{static_cast<size_t>(size.x), static_cast<size_t>(size.y), m_background};
		}

		// Padding is added on both sides of a glyph. With padding 2 and the pen at 0, a glyph 20
		// wide covers 2 to 22 and leaves the pen at 24, so the next begins at 26, 4 texels further
		// on.
		m_penX += p;
		if (static_cast<int32>(m_atlas.width()) < (m_penX + p + w))
		{
			// The new row starts below the tallest glyph of the finished one, with the padding of
			// both rows between them.
			m_penY += m_rowHeight + 2 * p;
			m_penX = p;
			m_rowHeight = 0;
		}

		if (static_cast<int32>(m_atlas.height()) < (m_penY + p + h))
		{
			const int32 needed = m_penY + p + h;
			// Rounds up to a whole step: 300 needed rows give (300 + 255) / 256 = 2 steps, hence
			// 512.
			const int32 newHeight = ((needed + AtlasRowStep - 1) / AtlasRowStep) * AtlasRowStep;
			if (newHeight > MaxAtlasHeight)
			{
				return false;
			}
			m_atlas.resizeRows(static_cast<size_t>(newHeight), m_background);
		}

		// A glyph without pixels, such as a space, copies nothing but still gets an entry below,
		// because the layout needs its advance.
		if ((w > 0) && (h > 0))
		{
			image.overwrite(m_atlas, Point{m_penX, m_penY});
		}

		// Positions are kept in atlas pixels, not as texture fractions, so they stay right when
		// rows are added. Neither atlas side exceeds 4096, so they fit in 16 bits.
		m_glyphTable.try_emplace(glyph.glyphIndex,
		                         GlyphCacheEntry{glyph, static_cast<int16>(m_penX), static_cast<int16>(m_penY),
		                                         static_cast<int16>(w), static_cast<int16>(h)});
		m_rowHeight = std::max(m_rowHeight, h);
		m_penX += p + w;
		return true;
	}

	void GlyphCache::reportFull(const FontData& font)
	{
		// Warns once per cache; a text drawn every frame would otherwise repeat the message each
		// time.
		if (!m_reportedFull)
		{
			m_reportedFull = true;
			ZLV_LOG_WARNING(Fmt(U"Font `{}` ({} px): the glyph atlas is full ({} rows); texts with new glyphs are not drawn",
			                    font.getProperty().familyName, font.getProperty().fontPixelSize, MaxAtlasHeight));
		}
	}

	// Makes sure the given clusters' glyphs are in the atlas. skipFallback leaves out clusters
	// with a non-zero font index, whose glyph indices belong to another font. It is false when the
	// cluster was handed over to this very font, where the index is valid whatever fontIndex says.
	// After a false return some glyphs may have been added, and they stay usable.
	bool GlyphCache::renderMissingGlyphs(const FontData& font, const Array<ShapedGlyph>& clusters,
	                                     const bool skipFallback)
	{
		const FaceMetrics& metrics = font.getProperty();
		// Glyph 0, the font's missing-character glyph, goes in first, so a non-empty table always
		// contains it.
		if (m_glyphTable.empty())
		{
			const Rendered missing = renderGlyph(font, 0);
			if (!packGlyph(metrics, missing.image, missing.metrics))
			{
				reportFull(font);
				return false;
			}
			m_hasPendingUpload = true;
		}

		if (m_kind == GlyphKind::Bitmap)
		{
			for (const ShapedGlyph& cluster : clusters)
			{
				if ((skipFallback && (cluster.fontIndex != 0)) || m_glyphTable.contains(cluster.glyphIndex))
				{
					continue;
				}
				const Rendered rendered = renderGlyph(font, cluster.glyphIndex);
				// Entries are stored under the index the renderer reports, so that index is
				// checked as well in case it differs from the one asked for.
				if (m_glyphTable.contains(rendered.metrics.glyphIndex))
				{
					continue;
				}
				if (!packGlyph(metrics, rendered.image, rendered.metrics))
				{
					reportFull(font);
					return false;
				}
				m_hasPendingUpload = true;
			}
			return true;
		}

		// Distance fields cost milliseconds a glyph: the outlines are read here (the face is not shared between
		// threads), the fields of the text's new glyphs are made side by side, and the glyphs are packed in the
		// text's order, so the atlas is the one glyph-by-glyph generation makes and the text is whole when drawn.
		Array<FieldOutline> outlines;
		absl::flat_hash_set<GlyphIndex> queued;
		for (const ShapedGlyph& cluster : clusters)
		{
			// New glyphs enter the table only after generation, so the table alone would not catch
			// a repeat within the text; for "hello" the set turns the second l away.
			if ((skipFallback && (cluster.fontIndex != 0)) || m_glyphTable.contains(cluster.glyphIndex) ||
			    !queued.insert(cluster.glyphIndex).second)
			{
				continue;
			}
			// Only distance-field kinds get here, so whatever is not MSDF is a single-channel SDF.
			outlines.push_back(font.prepareField(cluster.glyphIndex, m_bufferThickness, (m_kind == GlyphKind::MSDF)));
		}
		const Array<Image> images = GenerateFieldImages(outlines);
		for (size_t i = 0; i < outlines.size(); ++i)
		{
			const GlyphMetrics& glyph = outlines[i].metrics;
			if (m_glyphTable.contains(glyph.glyphIndex))
			{
				continue;
			}
			if (!packGlyph(metrics, images[i], glyph))
			{
				reportFull(font);
				return false;
			}
			m_hasPendingUpload = true;
		}
		return true;
	}

	// Uploads the atlas once for however many glyphs were packed since the last upload. Measuring
	// calls skip it and leave the flag set for the next draw.
	void GlyphCache::updateTexture()
	{
		if (!m_hasPendingUpload)
		{
			return;
		}
		const Point size = m_texture.size();
		if ((size.x == static_cast<int32>(m_atlas.width())) && (size.y == static_cast<int32>(m_atlas.height())) &&
		    !m_texture.isEmpty())
		{
			m_texture.fill(m_atlas);
		}
		else
		{
			// Reached the first time and whenever the atlas has gained rows, since filling needs a
			// texture of the atlas's exact size.
			m_texture = DynamicTexture{m_atlas, TextureFormat::R8G8B8A8_Unorm, TextureDesc::Unmipped};
		}
		m_hasPendingUpload = false;
	}

	void GlyphCache::drawEntry(const FaceMetrics& m, const GlyphCacheEntry& e, const bool usingBasePos, const Vec2& pen,
	                           const double scale, const bool sameSize, const Float4& color) const
	{
		if ((e.w <= 0) || (e.h <= 0))
		{
			return;
		}
		const GlyphMetrics& g = e.metrics;
		// The buffer is the margin that a distance field has around the glyph; subtracting it puts
		// the glyph itself, not its margin, at the pen.
		double x = pen.x + (g.left - g.buffer) * scale;
		// The pen is either on the baseline or at the line's top. With ascender 30, top 20, buffer
		// 2 and scale 1, a baseline at 130 gives 130 - 22 = 108, and a line top at 100 gives 100 +
		// 8 = 108 too.
		double y = usingBasePos ? (pen.y - (g.top + g.buffer) * scale) : (pen.y + (m.ascender - g.top - g.buffer) * scale);
		// Bitmaps at their own size go to whole pixels so that texels line up with pixels; scaled
		// text and distance fields keep fractional positions.
		if (sameSize && (m_kind == GlyphKind::Bitmap))
		{
			x = RoundAway(x);
			y = RoundAway(y);
		}
		const double w = sameSize ? e.w : (e.w * scale);
		const double h = sameSize ? e.h : (e.h * scale);

		const double aw = static_cast<double>(m_atlas.width());
		const double ah = static_cast<double>(m_atlas.height());
		// Fractions are computed from the atlas's present size at each draw, which is why the
		// texture has to be brought up to date first.
		const FloatRect uv{e.x / aw, e.y / ah, (e.x + e.w) / aw, (e.y + e.h) / ah};
		ZELVO_ENGINE(Renderer2D)->addTextureRegion(m_texture, FloatRect{x, y, x + w, y + h}, uv, color);
	}

	// Drawing and measuring share this one walk, so both report the same rectangle. textStyle may
	// be null when drawing is false, as it is dereferenced only on the drawing path.
	RectF GlyphCache::layout(const FontData& font, const StringView text, const Array<ShapedGlyph>& clusters,
	                         const bool usingBasePos, const Vec2& pos, const double fontSize, const TextStyle* textStyle,
	                         const ColorF& color, const double lineHeightScale, const bool drawing)
	{
		if (!renderMissingGlyphs(font, clusters, true))
		{
			return RectF{0, 0, 0, 0};
		}
		if (drawing)
		{
			updateTexture();
		}

		const FaceMetrics& m = font.getProperty();
		const double scale = ScaleOf(m, fontSize);
		const bool sameSize = (fontSize == static_cast<double>(m.fontPixelSize));
		const Float4 color4 = color.toFloat4();
		IZelvoFont* const component = ZELVO_ENGINE(Font);

		Vec2 pen = pos;
		const Vec2 lineStart = pos;
		int32 lineCount = 1;
		// The widest line is tracked separately because a line feed sends the pen back. Empty text
		// thus measures zero wide and one line high.
		double maxX = pos.x;

		for (const ShapedGlyph& cluster : clusters)
		{
			if (GlyphLayout::ProcessControlCharacter(CharAt(text, cluster), pen, lineCount, lineStart, scale,
			                                         lineHeightScale, m))
			{
				maxX = std::max(maxX, pen.x);
				continue;
			}

			if (cluster.fontIndex != 0)
			{
				// A fallback font that has gone since the text was shaped contributes nothing.
				if (const Optional<FontID> fallback = font.fallbackID(cluster.fontIndex))
				{
					// A fallback is given the baseline even when this text is placed by its top,
					// so fonts with different ascenders still stand on one line.
					const Vec2 base = usingBasePos ? pen : Vec2{pen.x, pen.y + m.ascender * scale};
					const RectF r = drawing ? component->drawBaseFallback(*fallback, cluster, base, fontSize, *textStyle,
					                                                      color, lineHeightScale)
					                        : component->regionBaseFallback(*fallback, cluster, base, fontSize,
					                                                        lineHeightScale);
					pen.x += r.w;
				}
				maxX = std::max(maxX, pen.x);
				continue;
			}

			if (const GlyphCacheEntry* const entry = find(cluster.glyphIndex))
			{
				if (drawing)
				{
					drawEntry(m, *entry, usingBasePos, pen, scale, sameSize, color4);
				}
				pen.x += scale * entry->metrics.xAdvance;
			}
			maxX = std::max(maxX, pen.x);
		}

		// The returned rectangle starts at the top of the first line in both modes.
		const double y = usingBasePos ? (pos.y - m.ascender * scale) : pos.y;
		return RectF{pos.x, y, maxX - pos.x, lineCount * LineHeight(m, scale, lineHeightScale)};
	}

	RectF GlyphCache::draw(const FontData& font, const StringView text, const Array<ShapedGlyph>& clusters,
	                       const bool usingBasePos, const Vec2& pos, const double fontSize, const TextStyle& textStyle,
	                       const ColorF& color, const double lineHeightScale)
	{
		return layout(font, text, clusters, usingBasePos, pos, fontSize, &textStyle, color, lineHeightScale, true);
	}

	RectF GlyphCache::region(const FontData& font, const StringView text, const Array<ShapedGlyph>& clusters,
	                         const bool usingBasePos, const Vec2& pos, const double fontSize,
	                         const double lineHeightScale)
	{
		return layout(font, text, clusters, usingBasePos, pos, fontSize, nullptr, Palette::White, lineHeightScale,
		              false);
	}

	// Draws text wrapped into an area, in two passes: the first places the clusters and finds out
	// whether they fit, the second draws them. Nothing can be drawn earlier, because clusters near
	// the end may have to give way to the ellipsis. Returns true only if the whole text fitted.
	bool GlyphCache::draw(const FontData& font, const StringView text, const Array<ShapedGlyph>& clusters,
	                      const RectF& area, const double fontSize, const TextStyle& textStyle, const ColorF& color,
	                      const double lineHeightScale)
	{
		if (!renderMissingGlyphs(font, clusters, true))
		{
			return false;
		}

		const FaceMetrics& m = font.getProperty();
		const double scale = ScaleOf(m, fontSize);
		const bool sameSize = (fontSize == static_cast<double>(m.fontPixelSize));

		// The ellipsis is three periods; a face without a period (the null font) cannot truncate, so it draws
		// nothing and reports that the text did not fit.
		const Array<ShapedGlyph> period = font.getGlyphClusters(U".", false, Ligature::Yes);
		if (period.empty() || !renderMissingGlyphs(font, period, false))
		{
			return false;
		}
		// Runs after both the text's glyphs and the period are packed, so one upload covers them.
		updateTexture();
		const GlyphCacheEntry* const periodEntry = find(period.front().glyphIndex);
		if (!periodEntry)
		{
			return false;
		}
		const double d = scale * periodEntry->metrics.xAdvance;

		const double right = area.x + area.w;
		const double lineHeight = LineHeight(m, scale, lineHeightScale);
		// The area has to hold at least three periods and one line; otherwise nothing is drawn.
		if (((3 * d) > area.w) || (lineHeight > area.h))
		{
			return false;
		}
		// A height of 50 with lines of 20 gives 2 lines. The inner test avoids dividing by a zero
		// line height.
		const int32 maxLines = std::max(1, static_cast<int32>(area.h / ((lineHeight != 0.0) ? lineHeight : 1.0)));

		IZelvoFont* const component = ZELVO_ENGINE(Font);
		Array<Vec2> positions(clusters.size());
		Array<double> advances(clusters.size());
		Vec2 pen{area.x, area.y};
		int32 lineIndex = 0;
		double lineWidth = 0.0;
		double lastLineWidth = 0.0;
		bool truncated = false;
		size_t kept = clusters.size();

		for (size_t n = 0; n < clusters.size(); ++n)
		{
			const ShapedGlyph& cluster = clusters[n];
			const char32 ch = CharAt(text, cluster);
			double a = 0.0;
			bool lineFeed = false;
			if (ch == U'\t')
			{
				a = GlyphLayout::ProcessTab(m.spaceWidth, scale, area.x, pen.x, m.indentSize);
			}
			else if (ch == U'\n')
			{
				lineFeed = true;
			}
			else if (GlyphLayout::IsControl(ch))
			{
				a = 0.0;
			}
			else if (cluster.fontIndex != 0)
			{
				if (const Optional<FontID> fallback = font.fallbackID(cluster.fontIndex))
				{
					a = component->regionBaseFallback(*fallback, cluster, Vec2{pen.x, pen.y + m.ascender * scale},
					                                  fontSize, lineHeightScale)
					        .w;
				}
			}
			else if (const GlyphCacheEntry* const entry = find(cluster.glyphIndex))
			{
				a = scale * entry->metrics.xAdvance;
			}

			// Wrapping happens per cluster, not per word. The width of the line just ended is
			// saved because the ellipsis goes on that line if the new one turns out not to fit.
			if (((pen.x + a) > right) || lineFeed)
			{
				++lineIndex;
				lastLineWidth = lineWidth;
				pen = Vec2{area.x, area.y + lineIndex * lineHeight};
			}
			positions[n] = pen;
			advances[n] = a;
			pen.x += a;
			lineWidth = pen.x - area.x;

			// This cluster is the first on a line beyond the area, so the clusters before it are
			// the ones to keep for now.
			if (lineIndex >= maxLines)
			{
				truncated = true;
				kept = n;
				break;
			}
		}

		Array<Vec2> dots;
		if (truncated)
		{
			// Clusters are given up from the end until three periods fit. With an area 100 wide, a
			// last line of 95 and periods of 4, room is 5 and 12 are needed; dropping a cluster of
			// 10 makes it 15, and the dots start where that cluster stood.
			double room = area.w - lastLineWidth;
			while (kept > 0)
			{
				--kept;
				room += advances[kept];
				if (room >= (3 * d))
				{
					break;
				}
			}
			const Vec2 at = positions[kept];
			dots = {at, Vec2{at.x + d, at.y}, Vec2{at.x + 2 * d, at.y}};
		}

		const Float4 color4 = color.toFloat4();
		for (size_t n = 0; n < kept; ++n)
		{
			const ShapedGlyph& cluster = clusters[n];
			// Control characters have a position and an advance from the first pass but no
			// picture.
			if (GlyphLayout::IsControl(CharAt(text, cluster)))
			{
				continue;
			}
			const Vec2& p = positions[n];
			if (cluster.fontIndex != 0)
			{
				if (const Optional<FontID> fallback = font.fallbackID(cluster.fontIndex))
				{
					// Positions are line tops, so the ascender is added to give the fallback its
					// baseline.
					component->drawBaseFallback(*fallback, cluster, Vec2{p.x, p.y + m.ascender * scale}, fontSize,
					                            textStyle, color, lineHeightScale);
				}
				continue;
			}
			if (const GlyphCacheEntry* const entry = find(cluster.glyphIndex))
			{
				drawEntry(m, *entry, false, p, scale, sameSize, color4);
			}
		}
		for (const Vec2& p : dots)
		{
			drawEntry(m, *periodEntry, false, p, scale, sameSize, color4);
		}
		return !truncated;
	}

	// Draws a single cluster for which this font serves as the fallback: its glyph index is this
	// font's, and its fontIndex is not looked at.
	RectF GlyphCache::drawFallback(const FontData& font, const ShapedGlyph& cluster, const bool usingBasePos,
	                               const Vec2& pos, const double fontSize, const ColorF& color,
	                               const double lineHeightScale)
	{
		if (!renderMissingGlyphs(font, Array<ShapedGlyph>{cluster}, false))
		{
			return RectF{0, 0, 0, 0};
		}
		updateTexture();
		const FaceMetrics& m = font.getProperty();
		const double scale = ScaleOf(m, fontSize);
		const bool sameSize = (fontSize == static_cast<double>(m.fontPixelSize));
		double advance = 0.0;
		if (const GlyphCacheEntry* const entry = find(cluster.glyphIndex))
		{
			drawEntry(m, *entry, usingBasePos, pos, scale, sameSize, color.toFloat4());
			advance = scale * entry->metrics.xAdvance;
		}
		const double y = usingBasePos ? (pos.y - m.ascender * scale) : pos.y;
		// A negative advance is reported as zero width.
		return RectF{pos.x, y, std::max(pos.x + advance, pos.x) - pos.x, LineHeight(m, scale, lineHeightScale)};
	}

	// Gives the rectangle drawFallback would return, without uploading or drawing.
	RectF GlyphCache::regionFallback(const FontData& font, const ShapedGlyph& cluster, const bool usingBasePos,
	                                 const Vec2& pos, const double fontSize, const double lineHeightScale)
	{
		if (!renderMissingGlyphs(font, Array<ShapedGlyph>{cluster}, false))
		{
			return RectF{0, 0, 0, 0};
		}
		const FaceMetrics& m = font.getProperty();
		const double scale = ScaleOf(m, fontSize);
		const GlyphCacheEntry* const entry = find(cluster.glyphIndex);
		const double advance = entry ? (scale * entry->metrics.xAdvance) : 0.0;
		const double y = usingBasePos ? (pos.y - m.ascender * scale) : pos.y;
		return RectF{pos.x, y, std::max(pos.x + advance, pos.x) - pos.x, LineHeight(m, scale, lineHeightScale)};
	}

	double GlyphCache::xAdvanceFallback(const FontData& font, const ShapedGlyph& cluster, const double fontSize)
	{
		if (!renderMissingGlyphs(font, Array<ShapedGlyph>{cluster}, false))
		{
			return 0.0;
		}
		const GlyphCacheEntry* const entry = find(cluster.glyphIndex);
		return entry ? (ScaleOf(font.getProperty(), fontSize) * entry->metrics.xAdvance) : 0.0;
	}

	// Gives advances in cluster order, but a line feed adds no element, so "a\nb" yields two
	// values for three clusters. Indices into the result therefore match cluster indices only in
	// text without line feeds.
	Array<double> GlyphCache::getXAdvances(const FontData& font, const StringView text,
	                                       const Array<ShapedGlyph>& clusters, const double fontSize)
	{
		if (!renderMissingGlyphs(font, clusters, true))
		{
			return {};
		}
		const FaceMetrics& m = font.getProperty();
		const double scale = ScaleOf(m, fontSize);
		IZelvoFont* const component = ZELVO_ENGINE(Font);
		Array<double> result;
		result.reserve(clusters.size());
		double sum = 0.0;
		for (const ShapedGlyph& cluster : clusters)
		{
			const char32 ch = CharAt(text, cluster);
			if (ch == U'\t')
			{
				// The running sum stands in for the pen, with the line starting at 0; it is needed
				// just to find tab stops and restarts at a line feed.
				const double a = GlyphLayout::ProcessTab(m.spaceWidth, scale, 0.0, sum, m.indentSize);
				result.push_back(a);
				sum += a;
			}
			else if (ch == U'\n')
			{
				sum = 0.0;
			}
			else if (GlyphLayout::IsControl(ch))
			{
				result.push_back(0.0);
			}
			else if (cluster.fontIndex != 0)
			{
				const Optional<FontID> fallback = font.fallbackID(cluster.fontIndex);
				const double a = fallback ? component->xAdvanceFallback(*fallback, cluster, fontSize) : 0.0;
				result.push_back(a);
				sum += a;
			}
			else
			{
				const GlyphCacheEntry* const entry = find(cluster.glyphIndex);
				const double a = entry ? (scale * entry->metrics.xAdvance) : 0.0;
				result.push_back(a);
				sum += a;
			}
		}
		return result;
	}

	void GlyphCache::setBufferThickness(const int32 thickness)
	{
		if (m_kind != GlyphKind::Bitmap)
		{
			// Affects glyphs rendered from now on. Those already in the atlas keep the margin they
			// were made with, which drawEntry reads from each entry.
			m_bufferThickness = std::max(0, thickness);
		}
	}

	int32 GlyphCache::getBufferThickness() const
	{
		return (m_kind != GlyphKind::Bitmap) ? m_bufferThickness : 0;
	}

	bool GlyphCache::preload(const FontData& font, const StringView chars)
	{
		// Shapes with this font alone and with ligatures on, so a pair the font joins is cached as
		// the joined glyph rather than as its parts. The upload is left to the next draw or
		// texture request.
		return renderMissingGlyphs(font, font.getGlyphClusters(chars, false, Ligature::Yes), true);
	}

	const Texture& GlyphCache::getTexture()
	{
		// Glyphs packed by preload or by measuring may still be waiting, so they are uploaded
		// before the texture is handed out.
		updateTexture();
		return m_texture;
	}

	TextureRegion GlyphCache::getTextureRegion(const FontData& font, const GlyphIndex glyphIndex)
	{
		if (!renderMissingGlyphs(font, Array<ShapedGlyph>{ShapedGlyph{glyphIndex, 0, 0}}, false))
		{
			return TextureRegion{};
		}
		updateTexture();
		const GlyphCacheEntry* const entry = find(glyphIndex);
		if (!entry)
		{
			return TextureRegion{};
		}
		// The region covers the whole stored image, including a distance field's margin.
		return m_texture(entry->x, entry->y, entry->w, entry->h);
	}

	int32 GlyphCache::getGlyphBufferThickness(const GlyphIndex glyphIndex) const
	{
		if (m_kind == GlyphKind::Bitmap)
		{
			return 0;
		}
		const GlyphCacheEntry* const entry = find(glyphIndex);
		// Reads the margin this glyph was made with, which can differ from the current setting; a
		// glyph not in the atlas gives 0.
		return entry ? entry->metrics.buffer : 0;
	}
}
