#pragma once
#include <memory>
#include <mutex>
#include "font/print/IZelvoPrint.hpp"
#include "zlv/Array.hpp"
#include "zlv/DrawableText.hpp"
#include "zlv/Font.hpp"
#include "zlv/Shader.hpp"

namespace zlv
{
	// A text placed for one frame: pos is already in screen space; placement is the point of the text's region
	// put at pos (0 centre, 1 top-left, 2 top-centre, 3 top-right, 4 right-centre, 5 bottom-right,
	// 6 bottom-centre, 7 bottom-left, 8 left-centre).
	struct PutTextEntry
	{
		String text;
		Vec2 pos{0, 0};
		int32 placement = 0;
	};

	// The overlay's font, the emoji font it falls back to, and the shader that draws MSDF glyphs white with their
	// own shadow.
	struct PrintFontData
	{
		Font font;
		Font emojiFont;
		PixelShader shader;
	};

	class CPrint final : public IZelvoPrint
	{
	public:
		CPrint();
		~CPrint() override;
		void init() override;
		void write(const String& text) override;
		void writeln(const String& text) override;
		void put(const String& text, const Vec2& pos, int32 placement) override;
		void draw() override;
		void clear() override;
		void setFont(const Font& font) override;
		[[nodiscard]] const Font& getFont() const override;
		void showUnhandledEditingText(StringView text) override;

		// Copies under the lock, for inspection.
		[[nodiscard]] Array<String> getLines() const;
		[[nodiscard]] Array<PutTextEntry> getPutTexts() const;
		[[nodiscard]] bool isOverflowed() const;
		[[nodiscard]] const String& getEditingText() const noexcept { return m_editingText; }

	private:
		// Null until init (or a font is set); a draw without it draws nothing.
		mutable std::unique_ptr<PrintFontData> m_fontData;

		mutable std::mutex m_mutex;

		// Oldest first; never empty: the last line is the one being written.
		Array<String> m_lines{String{}};

		Array<DrawableText> m_lineTexts;

		Array<size_t> m_lineRows;

		bool m_overflowed = false;

		Array<PutTextEntry> m_putTexts;

		// Main thread only, like draw.
		String m_editingText;

		// Under the lock.
		void appendUnlocked(const Array<String>& parts);
		void clearUnlocked();
		void updateLayout();
		void drawPutTexts(const TextStyle& style, const ColorF& color) const;
		void drawLines(const TextStyle& style, const ColorF& color) const;

		[[nodiscard]] PrintFontData& fontData() const;
	};
}
