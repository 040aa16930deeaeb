#pragma once
// One font's FreeType face with its HarfBuzz font and shaping buffer, and the two reduced faces of the engine's
// emoji and icons. FreeType and HarfBuzz stay inside the .cpp files.
#include <mutex>
#include "font/font/FaceMetrics.hpp"
#include "zlv/Array.hpp"
#include "zlv/FilePath.hpp"
#include "zlv/FontMethod.hpp"
#include "zlv/Glyph.hpp"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;
struct hb_buffer_t;

namespace zlv
{
	using FreeTypeLibrary = FT_LibraryRec_*;
	using FreeTypeFace = FT_FaceRec_*;

	// FreeType's library object is shared by every face, and faces are made on the font asset loading task while
	// the main thread makes and drops others: creating and destroying faces goes through this lock.
	[[nodiscard]] std::mutex& FreeTypeFaceMutex() noexcept;

	// One glyph of a shaping: the glyph index and the index of its cluster's first character.
	struct ShapedInfo
	{
		GlyphIndex codepoint = 0;
		uint32 cluster = 0;
	};

	class FontFace
	{
	public:
		FontFace() = default;
		~FontFace();
		FontFace(const FontFace&) = delete;
		FontFace& operator=(const FontFace&) = delete;

		// The bytes must outlive the face.
		bool openFromMemory(FreeTypeLibrary library, const void* data, int64 size, int32 faceIndex, int32 pixelSize,
		                    FontStyle style, FontMethod method);

		bool open(FreeTypeLibrary library, FilePathView path, int32 faceIndex, int32 pixelSize, FontStyle style,
		          FontMethod method);

		void reset();

		[[nodiscard]] Array<ShapedInfo> shape(StringView text, Ligature ligature);

		// The same shaping into `glyphs` (its old contents replaced), as the font's own glyphs.
		void shape(StringView text, Ligature ligature, Array<ShapedGlyph>& glyphs);

		// The glyph of a text that shapes into exactly one glyph, else 0.
		[[nodiscard]] GlyphIndex singleGlyph(StringView text);

		[[nodiscard]] FreeTypeFace face() const noexcept { return m_face; }

		[[nodiscard]] FaceMetrics& metrics() noexcept { return m_metrics; }
		[[nodiscard]] const FaceMetrics& metrics() const noexcept { return m_metrics; }

		[[nodiscard]] bool isScalable() const noexcept;

		// Why the last open failed, for the font component's log line; empty after a successful open.
		[[nodiscard]] StringView openFailure() const noexcept { return m_openFailure; }

	private:
		bool init(int32 pixelSize, FontStyle style, FontMethod method);
		bool fail(const char32* reason) noexcept
		{
			m_openFailure = reason;
			return false;
		}

		const char32* m_openFailure = U"";
		FreeTypeFace m_face = nullptr;
		hb_font_t* m_hbFont = nullptr;
		hb_buffer_t* m_hbBuffer = nullptr;
		bool m_skipKerning = false;
		FaceMetrics m_metrics;
	};

	class EmojiFont
	{
	public:
		EmojiFont(FreeTypeLibrary library, FilePathView path, int32 faceIndex);
		~EmojiFont();
		EmojiFont(const EmojiFont&) = delete;
		EmojiFont& operator=(const EmojiFont&) = delete;

		[[nodiscard]] GlyphIndex getGlyphIndex(StringView emoji);
		[[nodiscard]] bool hasGlyph(StringView emoji);
		[[nodiscard]] BitmapGlyph renderBitmap(GlyphIndex glyphIndex);

		[[nodiscard]] bool isLoaded() const noexcept { return m_loaded; }
		[[nodiscard]] const FaceMetrics& metrics() const noexcept { return m_metrics; }

	private:
		FreeTypeFace m_face = nullptr;
		hb_font_t* m_hbFont = nullptr;
		hb_buffer_t* m_hbBuffer = nullptr;
		bool m_skipKerning = false;
		FaceMetrics m_metrics;
		bool m_loaded = false;
	};

	class IconFont
	{
	public:
		IconFont(FreeTypeLibrary library, FilePathView path, int32 faceIndex);
		~IconFont();
		IconFont(const IconFont&) = delete;
		IconFont& operator=(const IconFont&) = delete;

		[[nodiscard]] GlyphIndex getGlyphIndex(char32 code) const;
		[[nodiscard]] bool hasGlyph(char32 code) const;
		[[nodiscard]] BitmapGlyph renderBitmap(GlyphIndex glyphIndex, int32 pixelSize);
		[[nodiscard]] SDFGlyph renderSDF(GlyphIndex glyphIndex, int32 pixelSize, int32 buffer);
		[[nodiscard]] MSDFGlyph renderMSDF(GlyphIndex glyphIndex, int32 pixelSize, int32 buffer);

		[[nodiscard]] bool isLoaded() const noexcept { return m_loaded; }

	private:
		bool setSize(int32 pixelSize);

		FreeTypeFace m_face = nullptr;
		FaceMetrics m_metrics;
		bool m_loaded = false;
	};
}
