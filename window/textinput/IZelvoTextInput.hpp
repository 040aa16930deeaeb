/*
 * Lets the engine feed typed characters in and read them back along with the IME's composition,
 * candidates and cursor; getEditingText is the one getter that is not const, so reading it may
 * change an implementation's state.
 */
#pragma once
// Text input and IME composition.
#include <utility>
#include "zlv/Array.hpp"
#include "zlv/String.hpp"

namespace zlv
{
	class IZelvoTextInput
	{
	public:
		virtual ~IZelvoTextInput() = default;
		virtual void init() = 0;
		virtual void update() = 0;
		virtual void pushChar(char32 ch) = 0;
		[[nodiscard]] virtual const String& getChars() const noexcept = 0;
		[[nodiscard]] virtual const String& getEditingText() noexcept = 0;
		virtual void enableIME(bool enabled) = 0;
		[[nodiscard]] virtual const Array<String>& getCandidates() const noexcept = 0;
		[[nodiscard]] virtual std::pair<int32, int32> getEditingCursor() const noexcept = 0;
	};
}
