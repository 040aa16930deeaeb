#include "font/font/FontFace.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ft.h>
#include <hb.h>
#include <cstdlib>
#include "font/font/GlyphRenderer.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv
{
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
			const FT_Error error = FT_Load_Sfnt_Table(face, FT_MAKE_TAG('C', 'B', 'D', 'T'), 0, nullptr, &length);
			return (error == 0) && (length != 0);
		}

		// For a face with bitmap strikes only: selects the strike nearest the size, the first of equally near
		// ones. Returns the strike's width, or 0 when there is none to select.
		[[nodiscard]] int32 SelectNearestStrike(const FT_Face face, const int32 pixelSize)
		{
			if (!HasCBDT(face) || (face->num_fixed_sizes <= 0))
			{
				return 0;
			}
			int32 best = 0;
			int32 bestDiff = INT32_MAX;
			for (int32 i = 0; i < face->num_fixed_sizes; ++i)
			{
				const int32 diff = std::abs(face->available_sizes[i].width - pixelSize);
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
			const std::string systemPath = TextCodec::ToSystem(path);
			FT_Face face = nullptr;
			std::lock_guard lock{FreeTypeFaceMutex()};
			if (FT_New_Face(library, systemPath.c_str(), faceIndex, &face) != 0)
			{
				return nullptr;
			}
			return face;
		}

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

		[[nodiscard]] bool CreateShaping(const FT_Face face, hb_font_t*& font, hb_buffer_t*& buffer)
		{
			font = hb_ft_font_create_referenced(face);
			buffer = hb_buffer_create();
			return (hb_buffer_allocation_successful(buffer) != 0);
		}

		[[nodiscard]] Array<ShapedInfo> Shape(hb_font_t* font, hb_buffer_t* buffer, const StringView text,
		                                      const Ligature ligature)
		{
			if (!buffer || !font)
			{
				return {};
			}
			hb_buffer_clear_contents(buffer);
			hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()), 0,
			                    static_cast<int>(text.size()));
			hb_buffer_guess_segment_properties(buffer);
			if (ligature == Ligature::Yes)
			{
				hb_shape(font, buffer, nullptr, 0);
			}
			else
			{
				static const hb_feature_t NoLigatures[4] = {
				    {hb_tag_from_string("liga", -1), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
				    {hb_tag_from_string("rlig", -1), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
				    {hb_tag_from_string("dlig", -1), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
				    {hb_tag_from_string("calt", -1), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
				};
				hb_shape(font, buffer, NoLigatures, 4);
			}
			unsigned int count = 0;
			const hb_glyph_info_t* const infos = hb_buffer_get_glyph_infos(buffer, &count);
			Array<ShapedInfo> result(count);
			for (unsigned int i = 0; i < count; ++i)
			{
				result[i] = ShapedInfo{infos[i].codepoint, infos[i].cluster};
			}
			return result;
		}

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
		reset();
		if (!library || !data || (size <= 0))
		{
			return false;
		}
		{
			std::lock_guard lock{FreeTypeFaceMutex()};
			if (FT_New_Memory_Face(library, static_cast<const FT_Byte*>(data), static_cast<FT_Long>(size), faceIndex,
			                       &m_face) != 0)
			{
				m_face = nullptr;
				return false;
			}
		}
		return init(pixelSize, style, method);
	}

	bool FontFace::open(const FreeTypeLibrary library, const FilePathView path, const int32 faceIndex,
	                    const int32 pixelSize, const FontStyle style, const FontMethod method)
	{
		reset();
		m_face = NewFace(library, path, faceIndex);
		if (!m_face)
		{
			return false;
		}
		return init(pixelSize, style, method);
	}

	bool FontFace::init(int32 pixelSize, const FontStyle style, const FontMethod method)
	{
		if (FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(std::max(pixelSize, 0))) != 0)
		{
			const int32 strike = SelectNearestStrike(m_face, pixelSize);
			if (strike == 0)
			{
				return false;
			}
			pixelSize = strike;
		}

		if (!CreateShaping(m_face, m_hbFont, m_hbBuffer))
		{
			return false;
		}

		FillNames(m_face, m_metrics);
		m_metrics.fontPixelSize = pixelSize;
		m_metrics.style = style;
		ReadSizeMetrics(m_face, m_metrics);

		const Array<ShapedInfo> space = Shape(m_hbFont, m_hbBuffer, U" ", Ligature::Yes);
		if (space.empty())
		{
			return false;
		}
		const FontMethod spaceMethod = ((method != FontMethod::Bitmap) && !isScalable()) ? FontMethod::Bitmap : method;
		m_metrics.spaceWidth = GetGlyphMetrics(m_face, space.front().codepoint, m_metrics, spaceMethod).xAdvance;
		return true;
	}

	void FontFace::reset()
	{
		m_metrics = FaceMetrics{};
		DestroyShaping(m_hbFont, m_hbBuffer);
		DoneFace(m_face);
	}

	Array<ShapedInfo> FontFace::shape(const StringView text, const Ligature ligature)
	{
		return Shape(m_hbFont, m_hbBuffer, text, ligature);
	}

	bool FontFace::isScalable() const noexcept
	{
		return m_face && FT_IS_SCALABLE(m_face);
	}

	// ---- EmojiFont ----

	EmojiFont::EmojiFont(const FreeTypeLibrary library, const FilePathView path, const int32 faceIndex)
	{
		m_face = NewFace(library, path, faceIndex);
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

		if (!CreateShaping(m_face, m_hbFont, m_hbBuffer))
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
		const Array<ShapedInfo> infos = Shape(m_hbFont, m_hbBuffer, emoji, Ligature::Yes);
		return (infos.size() == 1) ? infos.front().codepoint : 0;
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
		return m_face ? FT_Get_Char_Index(m_face, code) : 0;
	}

	bool IconFont::hasGlyph(const char32 code) const
	{
		return (getGlyphIndex(code) != 0);
	}

	bool IconFont::setSize(const int32 pixelSize)
	{
		if (!m_face || (pixelSize <= 0) || (FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(pixelSize)) != 0))
		{
			return false;
		}
		m_metrics.fontPixelSize = pixelSize;
		ReadSizeMetrics(m_face, m_metrics);
		return true;
	}

	BitmapGlyph IconFont::renderBitmap(const GlyphIndex glyphIndex, const int32 pixelSize)
	{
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
