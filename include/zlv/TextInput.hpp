#pragma once
// Typed text and the IME composition, published once per frame.
#include <utility>
#include "Common.hpp"
#include "String.hpp"

namespace zlv
{
	// Which control characters UpdateText honours (flags).
	enum class TextInputMode : uint32
	{
		DenyControl = 0,
		AllowEnter = 1,
		AllowTab = 2,
		AllowBackSpace = 4,
		AllowDelete = 8,
		AllowEnterTab = 3,
		AllowEnterBackSpace = 5,
		AllowTabBackSpace = 6,
		AllowEnterTabBackSpace = 7,
		AllowBackSpaceDelete = 12,
		AllowEnterBackSpaceDelete = 13,
		AllowTabBackSpaceDelete = 14,
		AllowEnterTabBackSpaceDelete = 15,
		Default = 15,
	};

	namespace TextInput
	{
		// The characters typed since the previous frame, control characters included.
		[[nodiscard]] String GetRawInput();

		// Applies this frame's characters to `text` at `cursor`; returns the new cursor.
		size_t UpdateText(String& text, size_t cursor, TextInputMode mode = TextInputMode::Default);

		// The same with the cursor at the end of the text.
		void UpdateText(String& text, TextInputMode mode = TextInputMode::Default);

		// The text the IME is composing (the program then shows it itself).
		[[nodiscard]] String GetEditingText();

		// The cursor inside the composition and the length of the converted clause.
		[[nodiscard]] std::pair<int32, int32> GetEditingCursor();
	}
}
