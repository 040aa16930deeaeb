#pragma once
// The keyboard: one button state per virtual-key code, advanced once per frame.
#include "zlv/Array.hpp"
#include "zlv/Duration.hpp"
#include "zlv/Input.hpp"
#include "zlv/String.hpp"

namespace zlv
{
	struct KeyEvent
	{
		// Milliseconds since start-up when the window thread handled the key.
		int64 time = 0;
		// The event counter after this event; the first event has index 1.
		uint32 index = 0;
		uint8 code = 0;
		bool down = false;
		bool up = false;
	};

	class IZelvoKeyboard
	{
	public:
		virtual ~IZelvoKeyboard() = default;
		virtual void init() = 0;
		virtual void update() = 0;
		[[nodiscard]] virtual bool down(uint8 code) const = 0;
		[[nodiscard]] virtual bool pressed(uint8 code) const = 0;
		[[nodiscard]] virtual bool up(uint8 code) const = 0;
		virtual void clearInput(uint8 code) = 0;
		[[nodiscard]] virtual bool cleared(uint8 code) const = 0;
		[[nodiscard]] virtual Duration pressedDuration(uint8 code) const = 0;
		[[nodiscard]] virtual const String& name(uint8 code) const = 0;
		[[nodiscard]] virtual const Array<Input>& getAllInputs() const noexcept = 0;
		[[nodiscard]] virtual Array<KeyEvent> getEvents() const = 0;
	};
}
