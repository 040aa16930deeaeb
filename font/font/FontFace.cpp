/*
 * Opens FreeType faces, shapes text on them with HarfBuzz and passes glyph indices on to the glyph
 * renderers. FontFace and EmojiFont follow the same path: open the face, fix a pixel size, build
 * the HarfBuzz font and buffer, then read names and metrics. IconFont skips HarfBuzz, looks glyphs
 * up by character code and sets its size anew for each render. A shaping result is a view into the
 * face's single buffer, so it has to be used or copied before that face shapes again. Teardown
 * runs in the reverse order, shaping objects first and the face last.
 */
#include "font/font/FontFace.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ft.h>
#include <hb-ot.h>
#include <hb.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include "font/font/GlyphRenderer.hpp"
#include "zlv/Image.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv
{
	// The mutex is a function-local static, so its construction is thread-safe and it exists by
	// the time the first caller locks it.
	std::mutex& FreeTypeFaceMutex() noexcept
	{
		static std::mutex mutex;
		return mutex;
	}

	namespace
	{
		[[nodiscard]] bool HasCBDT(const FT_Face face)
		{
			FT_ULong length = 0;
			// With a null buffer and a length of 0, FreeType loads nothing and just writes the
			// table's size to length, so the test costs no copy of the bitmap data.
			const FT_Error error = FT_Load_Sfnt_Table(face, FT_MAKE_TAG('C', 'B', 'D', 'T'), 0, nullptr, &length);
			return (error == 0) && (length != 0);
		}

		// For a face with bitmap strikes only: selects the strike nearest the size, the first of equally near
		// ones. Returns the strike's width, or 0 when there is none to select.
		[[nodiscard]] int32 SelectNearestStrike(const FT_Face face, const int32 pixelSize)
		{
			// A face without colour bitmap data or without fixed sizes yields 0, which callers
			// take as failure; a selected strike's width doubles as the success value.
			if (!HasCBDT(face) || (face->num_fixed_sizes <= 0))
			{
				return 0;
			}
			int32 best = 0;
			int32 bestDiff = INT32_MAX;
			for (int32 i = 0; i < face->num_fixed_sizes; ++i)
			{
				const int32 diff = std::abs(face->available_sizes[i].width - pixelSize);
				// The strict comparison keeps the first of two equally near strikes. For size 128
				// and widths 109 and 136 the differences are 19 and 8, so the second is chosen.
				if (diff < bestDiff)
				{
					best = i;
					bestDiff = diff;
				}
			}
			if (FT_Select_Size(face, best) != 0)
			{
				return 0;
			}
			return face->available_sizes[best].width;
		}

		[[nodiscard]] String FromSystem(const char* text)
		{
			return text ? TextCodec::FromSystem(std::string_view{text}) : String{};
		}

		// Clearing the caller's pointer makes a second call do nothing, so reset can run on a face
		// that was already released.
		void DoneFace(FT_Face& face) noexcept
		{
			if (face)
			{
				std::lock_guard lock{FreeTypeFaceMutex()};
				FT_Done_Face(face);
				face = nullptr;
			}
		}

		[[nodiscard]] FT_Face NewFace(const FT_Library library, const FilePathView path, const int32 faceIndex)
		{
			if (!library)
			{
				return nullptr;
			}
			// The path is converted before the lock is taken, so other threads wait just for
			// FreeType's own work.
			const std::string systemPath = TextCodec::ToSystem(path);
			FT_Face face = nullptr;
			std::lock_guard lock{FreeTypeFaceMutex()};
			if (FT_New_Face(library, systemPath.c_str(), faceIndex, &face) != 0)
			{
				return nullptr;
			}
			return face;
		}

		// Has to run before DoneFace: the HarfBuzz font holds its own reference to the FreeType
		// face. Dropping that one first leaves the last reference to DoneFace, which closes the
		// face under the lock; the other way round the face would be closed here, without it.
		void DestroyShaping(hb_font_t*& font, hb_buffer_t*& buffer) noexcept
		{
			if (buffer)
			{
				hb_buffer_destroy(buffer);
				buffer = nullptr;
			}
			if (font)
			{
				hb_font_destroy(font);
				font = nullptr;
			}
		}

		constexpr hb_feature_t Off(const hb_tag_t tag) noexcept
		{
			return {tag, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
		}

		// The layout places glyphs by their own advances and never reads HarfBuzz's positions, so kerning, the
		// costliest positioning step on Latin text (a pair lookup for every glyph), is work thrown away. It is
		// turned off unless the face's substitutions use the tag too: the glyphs and clusters come out the same.
		// The mark features stay on: whether a face positions marks decides how HarfBuzz composes them.
		[[nodiscard]] bool KerningOnlyPositions(hb_font_t* const font)
		{
			hb_face_t* const face = hb_font_get_face(font);
			std::array<hb_tag_t, 64> tags{};
			for (unsigned int start = 0;; start += static_cast<unsigned int>(tags.size()))
			{
				unsigned int count = static_cast<unsigned int>(tags.size());
				// HarfBuzz fills at most count tags from start, writes back how many it gave, and
				// returns the total. With 70 tags the first pass reads 64 and goes on, the second
				// starts at 64, reads 6 and stops because 64 + 6 reaches 70.
				const unsigned int total =
				    hb_ot_layout_table_get_feature_tags(face, HB_OT_TAG_GSUB, start, &count, tags.data());
				if (std::find(tags.begin(), tags.begin() + count, HB_TAG('k', 'e', 'r', 'n')) != (tags.begin() + count))
				{
					return false;
				}
				if ((count == 0) || ((start + count) >= total))
				{
					return true;
				}
			}
		}

		// The face needs its pixel size before this call, because HarfBuzz takes the font's scale
		// from the face when the font is created. On failure both objects stay in the caller's
		// pointers, to be freed by DestroyShaping.
		[[nodiscard]] bool CreateShaping(const FT_Face face, hb_font_t*& font, hb_buffer_t*& buffer, bool& skipKerning)
		{
			font = hb_ft_font_create_referenced(face);
			buffer = hb_buffer_create();
			skipKerning = KerningOnlyPositions(font);
			return (hb_buffer_allocation_successful(buffer) != 0);
		}

		// Shapes the text into the buffer; the glyphs stay valid until the buffer's next use.
		[[nodiscard]] std::span<const hb_glyph_info_t> Shape(hb_font_t* font, hb_buffer_t* buffer, const StringView text,
		                                                     const Ligature ligature, const bool skipKerning)
		{
			if (!buffer || !font)
			{
				return {};
			}
			static constexpr hb_feature_t Features[5] = {
			    Off(HB_TAG('l', 'i', 'g', 'a')), Off(HB_TAG('r', 'l', 'i', 'g')), Off(HB_TAG('d', 'l', 'i', 'g')),
			    Off(HB_TAG('c', 'a', 'l', 't')), Off(HB_TAG('k', 'e', 'r', 'n')),
			};
			// Ligature::No turns off the first four; skipping kerning adds the fifth.
			const hb_feature_t* const features = (ligature == Ligature::Yes) ? (Features + 4) : Features;
			// The kerning entry sits last so that each combination is one contiguous run:
			// ligatures on with kerning skipped passes entry 4 alone, ligatures off passes entries
			// 0 to 3, or 0 to 4 when kerning is skipped too.
			const unsigned int featureCount = ((ligature == Ligature::Yes) ? 0u : 4u) + (skipKerning ? 1u : 0u);

			// Clearing also drops the previous text's direction, script and language, so the guess
			// below starts afresh; that guess reads the buffer's characters and so has to follow
			// the adding of the text.
			hb_buffer_clear_contents(buffer);
			// Characters go in as UTF-32 from offset 0, so each cluster value that comes back is
			// an index into text.
			hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()), 0,
			                    static_cast<int>(text.size()));
			hb_buffer_guess_segment_properties(buffer);
			hb_shape(font, buffer, (featureCount != 0) ? features : nullptr, featureCount);
			unsigned int count = 0;
			// After shaping, the codepoint field of each info holds a glyph index of this font and
			// no longer a character.
			const hb_glyph_info_t* const infos = hb_buffer_get_glyph_infos(buffer, &count);
			return {infos, count};
		}

		// Copies the glyphs out of HarfBuzz's buffer, so this result survives the next shaping.
		[[nodiscard]] Array<ShapedInfo> ToShapedInfos(const std::span<const hb_glyph_info_t> glyphs)
		{
			Array<ShapedInfo> result(glyphs.size());
			for (size_t i = 0; i < glyphs.size(); ++i)
			{
				result[i] = ShapedInfo{glyphs[i].codepoint, glyphs[i].cluster};
			}
			return result;
		}

		// The face's names may be null, which FromSystem turns into empty strings.
		void FillNames(const FT_Face face, FaceMetrics& metrics)
		{
			metrics.familyName = FromSystem(face->family_name);
			metrics.styleName = FromSystem(face->style_name);
			metrics.numGlyphs = static_cast<uint32>(face->num_glyphs);
			metrics.hasColor = FT_HAS_COLOR(face);
		}
	}

	// ---- FontFace ----

	FontFace::~FontFace()
	{
		reset();
	}

	bool FontFace::openFromMemory(const FreeTypeLibrary library, const void* data, const int64 size,
	                              const int32 faceIndex, const int32 pixelSize, const FontStyle style,
	                              const FontMethod method)
	{
		// Releasing the old face first lets one object be opened repeatedly. A failed open may
		// leave the new face and shaping objects in place; the next open, reset or the destructor
		// frees them.
		reset();
		m_openFailure = U"";
		if (!library || !data || (size <= 0))
		{
			return fail(U"The resource is empty or missing");
		}
		{
			std::lock_guard lock{FreeTypeFaceMutex()};
			if (FT_New_Memory_Face(library, static_cast<const FT_Byte*>(data), static_cast<FT_Long>(size), faceIndex,
			                       &m_face) != 0)
			{
				// Keeps a later reset from passing an unopened face to FreeType.
				m_face = nullptr;
				return fail(U"Not a font FreeType can read, or no face at that index");
			}
		}
		return init(pixelSize, style, method);
	}

	bool FontFace::open(const FreeTypeLibrary library, const FilePathView path, const int32 faceIndex,
	                    const int32 pixelSize, const FontStyle style, const FontMethod method)
	{
		reset();
		m_openFailure = U"";
		m_face = NewFace(library, path, faceIndex);
		if (!m_face)
		{
			return fail(U"The file cannot be read as a font, or has no face at that index");
		}
		return init(pixelSize, style, method);
	}

	// Second half of both open calls, run without the face lock. The order matters: the size comes
	// before shaping and metrics, and the space is measured last because it needs both.
	bool FontFace::init(int32 pixelSize, const FontStyle style, const FontMethod method)
	{
		// A width of 0 tells FreeType to use the height for both. The clamp stops a negative size
		// from turning into a huge unsigned one.
		if (FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(std::max(pixelSize, 0))) != 0)
		{
			const int32 strike = SelectNearestStrike(m_face, pixelSize);
			if (strike == 0)
			{
				return fail(U"The face refuses the pixel size and has no bitmap strike to use instead");
			}
			// From here on the strike's width counts as the font's size, so later scaling is
			// relative to the bitmaps really used.
			pixelSize = strike;
		}

		if (!CreateShaping(m_face, m_hbFont, m_hbBuffer, m_skipKerning))
		{
			return fail(U"HarfBuzz cannot allocate its buffer");
		}

		FillNames(m_face, m_metrics);
		m_metrics.fontPixelSize = pixelSize;
		m_metrics.style = style;
		ReadSizeMetrics(m_face, m_metrics);

		const std::span<const hb_glyph_info_t> space = Shape(m_hbFont, m_hbBuffer, U" ", Ligature::Yes, m_skipKerning);
		if (space.empty())
		{
			return fail(U"The face has no glyph for a space");
		}
		// A face without outlines cannot supply a distance field or polygon, so its space is
		// measured by the bitmap method whatever method was asked for.
		const FontMethod spaceMethod = ((method != FontMethod::Bitmap) && !isScalable()) ? FontMethod::Bitmap : method;
		m_metrics.spaceWidth = GetGlyphMetrics(m_face, space.front().codepoint, m_metrics, spaceMethod).xAdvance;
		return true;
	}

	// Returns the object to its unopened state but leaves the failure text, which the open
	// functions clear themselves.
	void FontFace::reset()
	{
		m_metrics = FaceMetrics{};
		DestroyShaping(m_hbFont, m_hbBuffer);
		DoneFace(m_face);
	}

	Array<ShapedInfo> FontFace::shape(const StringView text, const Ligature ligature)
	{
		return ToShapedInfos(Shape(m_hbFont, m_hbBuffer, text, ligature, m_skipKerning));
	}

	// The second member of each ShapedGlyph is the font index; 0 marks the glyph as this font's
	// own, as opposed to a fallback's.
	void FontFace::shape(const StringView text, const Ligature ligature, Array<ShapedGlyph>& glyphs)
	{
		const std::span<const hb_glyph_info_t> shaped = Shape(m_hbFont, m_hbBuffer, text, ligature, m_skipKerning);
		glyphs.clear();
		glyphs.reserve(shaped.size());
		for (const hb_glyph_info_t& info : shaped)
		{
			glyphs.push_back(ShapedGlyph{info.codepoint, 0, info.cluster});
		}
	}

	// Several characters can pass when they combine into one glyph, such as a ligature. The result
	// 0 is also the index of the missing glyph, so callers cannot tell "several glyphs" from "no
	// glyph".
	GlyphIndex FontFace::singleGlyph(const StringView text)
	{
		const std::span<const hb_glyph_info_t> shaped = Shape(m_hbFont, m_hbBuffer, text, Ligature::Yes, m_skipKerning);
		return (shaped.size() == 1) ? shaped.front().codepoint : 0;
	}

	bool FontFace::isScalable() const noexcept
	{
		return m_face && FT_IS_SCALABLE(m_face);
	}

	// ---- EmojiFont ----

	EmojiFont::EmojiFont(const FreeTypeLibrary library, const FilePathView path, const int32 faceIndex)
	{
		m_face = NewFace(library, path, faceIndex);
		// Each early return leaves m_loaded false, while whatever was created by then is still
		// released by the destructor.
		if (!m_face)
		{
			return;
		}

		constexpr int32 EmojiSize = 128;
		// The size actually used is recorded: the strike's width when 128 is not offered, else 128 itself.
		int32 pixelSize = EmojiSize;
		if (FT_Set_Pixel_Sizes(m_face, 0, EmojiSize) != 0)
		{
			pixelSize = SelectNearestStrike(m_face, EmojiSize);
			if (pixelSize == 0)
			{
				return;
			}
		}

		if (!CreateShaping(m_face, m_hbFont, m_hbBuffer, m_skipKerning))
		{
			return;
		}

		FillNames(m_face, m_metrics);
		m_metrics.fontPixelSize = pixelSize;
		ReadSizeMetrics(m_face, m_metrics);
		m_loaded = true;
	}

	EmojiFont::~EmojiFont()
	{
		DestroyShaping(m_hbFont, m_hbBuffer);
		DoneFace(m_face);
	}

	GlyphIndex EmojiFont::getGlyphIndex(const StringView emoji)
	{
		const std::span<const hb_glyph_info_t> shaped = Shape(m_hbFont, m_hbBuffer, emoji, Ligature::Yes, m_skipKerning);
		// An emoji sequence that the font does not join shapes into two or more glyphs and so
		// counts as absent, which hasGlyph relies on.
		return (shaped.size() == 1) ? shaped.front().codepoint : 0;
	}

	bool EmojiFont::hasGlyph(const StringView emoji)
	{
		return (getGlyphIndex(emoji) != 0);
	}

	BitmapGlyph EmojiFont::renderBitmap(const GlyphIndex glyphIndex)
	{
		return RenderBitmapGlyph(m_face, glyphIndex, m_metrics);
	}

	// ---- IconFont ----

	IconFont::IconFont(const FreeTypeLibrary library, const FilePathView path, const int32 faceIndex)
	{
		// No size is chosen here: glyph look-up needs none, and each render call brings its own.
		m_face = NewFace(library, path, faceIndex);
		if (!m_face)
		{
			return;
		}
		m_metrics.familyName = FromSystem(m_face->family_name);
		m_metrics.styleName = FromSystem(m_face->style_name);
		m_metrics.numGlyphs = static_cast<uint32>(m_face->num_glyphs);
		m_loaded = true;
	}

	IconFont::~IconFont()
	{
		DoneFace(m_face);
	}

	GlyphIndex IconFont::getGlyphIndex(const char32 code) const
	{
		// FreeType returns 0 for a character the face does not map, the same value used here when
		// there is no face.
		return m_face ? FT_Get_Char_Index(m_face, code) : 0;
	}

	bool IconFont::hasGlyph(const char32 code) const
	{
		return (getGlyphIndex(code) != 0);
	}

	// Sizes above an image's longest side give nothing: FreeType would rasterise bitmaps of gigabytes first.
	bool IconFont::setSize(const int32 pixelSize)
	{
		// The sign is tested before the cast, so a negative size cannot wrap into a large unsigned
		// one. On failure the recorded metrics keep their former values.
		if (!m_face || (pixelSize <= 0) || (static_cast<uint32>(pixelSize) > Image::MaxSide) ||
		    (FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(pixelSize)) != 0))
		{
			return false;
		}
		m_metrics.fontPixelSize = pixelSize;
		ReadSizeMetrics(m_face, m_metrics);
		return true;
	}

	BitmapGlyph IconFont::renderBitmap(const GlyphIndex glyphIndex, const int32 pixelSize)
	{
		// The size is set on every call, so renders of different sizes may follow each other in
		// any order.
		return setSize(pixelSize) ? RenderBitmapGlyph(m_face, glyphIndex, m_metrics) : BitmapGlyph{};
	}

	SDFGlyph IconFont::renderSDF(const GlyphIndex glyphIndex, const int32 pixelSize, const int32 buffer)
	{
		return setSize(pixelSize) ? RenderSDFGlyph(m_face, glyphIndex, buffer, m_metrics) : SDFGlyph{};
	}

	MSDFGlyph IconFont::renderMSDF(const GlyphIndex glyphIndex, const int32 pixelSize, const int32 buffer)
	{
		return setSize(pixelSize) ? RenderMSDFGlyph(m_face, glyphIndex, buffer, m_metrics) : MSDFGlyph{};
	}
}
