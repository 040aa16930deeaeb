#pragma once
#include <array>
#include <mutex>
#include "window/input/ButtonState.hpp"
#include "window/keyboard/IZelvoKeyboard.hpp"

namespace zlv
{
	class CKeyboard final : public IZelvoKeyboard
	{
	public:
		CKeyboard();
		~CKeyboard() override;

		void init() override;
		void update() override;
		[[nodiscard]] bool down(uint8 code) const override;
		[[nodiscard]] bool pressed(uint8 code) const override;
		[[nodiscard]] bool up(uint8 code) const override;
		void clearInput(uint8 code) override;
		[[nodiscard]] bool cleared(uint8 code) const override;
		[[nodiscard]] Duration pressedDuration(uint8 code) const override;
		[[nodiscard]] const String& name(uint8 code) const override;
		[[nodiscard]] const Array<Input>& getAllInputs() const noexcept override;
		[[nodiscard]] Array<KeyEvent> getEvents() const override;

		// Window thread: one key message (a repeat is never passed here).
		void onKeyEvent(uint8 code, bool down, bool up);

		// Window thread: the system's view of a key or mouse button changed. The frame step reads a key as held
		// when it is held now or went down since the previous frame, so that a tap between two frames is never
		// lost.
		void setSystemKeyState(uint8 code, bool pressedNow);

		// Window thread: every key is released (the window lost the keyboard).
		void releaseAllSystemKeys();

	private:
		std::array<String, 256> m_names;
		std::array<ButtonState, 256> m_states;
		Array<Input> m_allInputs;

		mutable std::mutex m_eventMutex;
		uint32 m_eventCounter = 0;
		Array<KeyEvent> m_events;

		// The system keyboard state the window thread keeps (guarded by its own mutex).
		mutable std::mutex m_systemMutex;
		std::array<uint8, 256> m_systemHeld{};
		std::array<uint8, 256> m_systemWentDown{};
	};
}
