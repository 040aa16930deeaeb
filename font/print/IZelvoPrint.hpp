#pragma once
// The Print text overlay.
#include "zlv/PointVector.hpp"
#include "zlv/String.hpp"

namespace zlv
{
	class Font;

	class IZelvoPrint
	{
	public:
		virtual ~IZelvoPrint() = default;
		virtual void init() = 0;
		// Appends the text, split at line feeds (the first piece continues the current line).
		virtual void write(const String& text) = 0;
		// As write, then starts a new empty line.
		virtual void writeln(const String& text) = 0;
		// A text for this frame only; placement is the point of its region put at pos (0 centre, 1 top-left,
		// then clockwise from the top centre to the left centre).
		virtual void put(const String& text, const Vec2& pos, int32 placement) = 0;
		virtual void draw() = 0;
		virtual void clear() = 0;
		// Makes the font the overlay's font and empties the overlay.
		virtual void setFont(const Font& font) = 0;
		[[nodiscard]] virtual const Font& getFont() const = 0;
		virtual void showUnhandledEditingText(StringView text) = 0;
	};
}
