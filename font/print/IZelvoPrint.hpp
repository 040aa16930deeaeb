#pragma once
// The Print text overlay.
#include "zlv/PointVector.hpp"
#include "zlv/String.hpp"

namespace zlv
{
	class IZelvoPrint
	{
	public:
		[[nodiscard]] static IZelvoPrint* Create();

		virtual ~IZelvoPrint() = default;
		virtual void init() = 0;
		// Appends the text, split at line feeds (the first piece continues the current line).
		virtual void write(const String& text) = 0;
		// As write, then starts a new empty line.
		virtual void writeln(const String& text) = 0;
		// A text for this frame only; placement 0 centres it on pos, 1 puts its top-left corner there.
		virtual void put(const String& text, const Vec2& pos, int32 placement) = 0;
		virtual void draw() = 0;
		virtual void clear() = 0;
		virtual void showUnhandledEditingText(StringView text) = 0;
	};
}
