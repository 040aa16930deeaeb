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

	// Collects values and writes them to the overlay as one line when it goes away (at the end of the statement
	// for `Print << a << b;`).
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

	namespace detail
	{
		// The type of `Print`: holds nothing, so every copy is the same overlay.
		struct Print_impl
		{
			// Starts a line: `Print << U"score: " << score;` writes "score: 12" as one line.
			template <class Value>
			PrintBuffer operator<<(const Value& value) const
			{
				PrintBuffer buffer;
				buffer << value;
				return buffer;
			}

			// Appends text to the line being written; a line feed in it starts a new line.
			void write(const String& text) const;

			// As write, then starts a new line.
			void writeln(const String& text) const;

			// The font the overlay writes with; setting one empties the overlay.
			void setFont(const Font& font) const;
			[[nodiscard]] const Font& getFont() const;
		};
	}

	// The overlay's text stream.
	inline constexpr detail::Print_impl Print;

	// A text for this frame only, centred on the position.
	void PutText(const String& text, double x, double y);
	void PutText(const String& text, Vec2 center);
	void PutText(const String& text, Arg::Anchor<Arg::AnchorPoint::Center> center);
	// A text for this frame only, its top-left corner at the position.
	void PutTextTopLeft(const String& text, Vec2 topLeft);
	void PutText(const String& text, Arg::Anchor<Arg::AnchorPoint::TopLeft> topLeft);

	// Empties the overlay.
	void ClearPrint();
}
