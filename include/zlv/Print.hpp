#pragma once
// The Print overlay: lines of text drawn over the scene at the end of every frame.
#include <memory>
#include "Format.hpp"
#include "PointVector.hpp"
#include "String.hpp"
#include "TextAnchor.hpp"

namespace zlv
{
	class Font;

	namespace Print
	{
		// The font the overlay writes with.
		void SetFont(const Font& font);
		[[nodiscard]] const Font& GetFont();

		void Write(const String& text);
		void WriteLine(const String& text);
	}

	// A text for this frame only, centred on the position.
	void PutText(const String& text, double x, double y);
	void PutText(const String& text, Vec2 center);
	void PutText(const String& text, Arg::Anchor<Arg::AnchorPoint::Center> center);
	// A text for this frame only, its top-left corner at the position.
	void PutTextTopLeft(const String& text, Vec2 topLeft);
	void PutText(const String& text, Arg::Anchor<Arg::AnchorPoint::TopLeft> topLeft);

	// Empties the overlay.
	void ClearPrint();

	// Collects values and writes them to the overlay as one line when it goes away.
	class PrintBuffer
	{
	public:
		PrintBuffer();
		PrintBuffer(PrintBuffer&& other) noexcept = default;
		~PrintBuffer();
		PrintBuffer(const PrintBuffer&) = delete;
		PrintBuffer& operator=(const PrintBuffer&) = delete;

		template <class Value>
		PrintBuffer& operator<<(const Value& value)
		{
			FormatTo(*m_state, value);
			return *this;
		}

	private:
		std::unique_ptr<FormatState> m_state;
	};
}
