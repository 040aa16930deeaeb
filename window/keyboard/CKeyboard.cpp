/*
 * Turns the key changes noted by the window thread into per-frame button states for virtual-key
 * codes 0 to 255. The window thread writes the held and went-down tables and the event list, each
 * group behind its own mutex. Once per frame update() copies the tables, advances the states and
 * rebuilds the list of active inputs, and the state queries answer from that result until the next
 * call. With a focused window, update() also reports user actions to the engine.
 */
#include "window/keyboard/CKeyboard.hpp"
#include <SDL2/SDL_keyboard.h>
#include "core/engine/EngineCore.hpp"
#include "core/useraction/IZelvoUserAction.hpp"
#include "platform/sdl/SDLKeyMap.hpp"
#include "window/window/IZelvoWindow.hpp"
#include "zlv/Format.hpp"
#include "zlv/Time.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/UserAction.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		constexpr size_t MaxEvents = 100;

		const char32* FallbackName(const uint8 code) noexcept
		{
			switch (code)
			{
				case 3:
					return U"Cancel";
				case 8:
					return U"Backspace";
				case 9:
					return U"Tab";
				case 12:
					return U"Clear";
				case 13:
					return U"Enter";
				case 16:
					return U"Shift";
				case 17:
					return U"Control";
				case 18:
					return U"Alt";
				case 19:
					return U"Pause";
				case 27:
					return U"Escape";
				case 32:
					return U"Space";
				case 33:
					return U"PageUp";
				case 34:
					return U"PageDown";
				case 35:
					return U"End";
				case 36:
					return U"Home";
				case 37:
					return U"Left";
				case 38:
					return U"Up";
				case 39:
					return U"Right";
				case 40:
					return U"Down";
				case 44:
					return U"PrintScreen";
				case 45:
					return U"Insert";
				case 46:
					return U"Delete";
				case 106:
					return U"Num *";
				case 107:
					return U"Num +";
				case 108:
					return U"Num Enter";
				case 109:
					return U"Num -";
				case 110:
					return U"Num .";
				case 111:
					return U"Num /";
				case 144:
					return U"NumLock";
				case 160:
					return U"Left Shift";
				case 161:
					return U"Right Shift";
				case 162:
					return U"Left Control";
				case 163:
					return U"Right Control";
				case 164:
					return U"Left Alt";
				case 165:
					return U"Right Alt";
				case 176:
					return U"NextTrack";
				case 177:
					return U"PreviousTrack";
				case 178:
					return U"StopMedia";
				case 179:
					return U"PlayPauseMedia";
				case 186:
					return U";";
				case 187:
					return U"=";
				case 188:
					return U",";
				case 189:
					return U"-";
				case 190:
					return U".";
				case 191:
					return U"/";
				case 192:
					return U"`";
				case 216:
					return U"Command";
				case 217:
					return U"Left Command";
				case 218:
					return U"Right Command";
				case 219:
					return U"[";
				case 220:
					return U"\\";
				case 221:
					return U"]";
				case 222:
					return U"'";
				case 223:
					return U"\\";
				default:
					return nullptr;
			}
		}

		String FallbackKeyName(const uint8 code)
		{
			if (const char32* name = FallbackName(code))
			{
				return String{name};
			}
			if ((('0' <= code) && (code <= '9')) || (('A' <= code) && (code <= 'Z')))
			{
				return String(1, static_cast<char32>(code));
			}
			// Number pad digits: 101 gives U'0' + 5, so "Num 5".
			if ((96 <= code) && (code <= 105))
			{
				return String{U"Num "} + static_cast<char32>(U'0' + (code - 96));
			}
			// 112 becomes F1 and 135 becomes F24.
			if ((112 <= code) && (code <= 135))
			{
				return Fmt(U"F{}", code - 111);
			}
			// The width of 4 counts the 0x prefix, so code 7 gives 0x07.
			return Fmt(U"{:#04x}", code);
		}

		bool IsModifierCode(const uint8 code) noexcept
		{
			return (16 <= code) && (code <= 18);
		}
	}

	CKeyboard::CKeyboard() = default;

	CKeyboard::~CKeyboard() = default;

	void CKeyboard::init()
	{
		for (size_t code = 0; code < 256; ++code)
		{
			const uint8 vk = static_cast<uint8>(code);
			// Keys of the main block carry the system's own name; the rest keep the engine's.
			String name;
			// Scancode 0 is SDL's unknown key, so such codes go straight to the fallback name, as
			// do scancodes for which SDL returns an empty name.
			if (const int scancode = Platform::SDL::VirtualKeyToScancode(vk))
			{
				const char* systemName = SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
				if (systemName && (*systemName != '\0'))
				{
					name = TextCodec::FromUTF8(systemName);
				}
			}
			m_names[code] = name.empty() ? FallbackKeyName(vk) : std::move(name);
		}
	}

	void CKeyboard::update()
	{
		{
			std::lock_guard lock{m_eventMutex};
			// Keeps the newest 100 events: with 130 stored, the first 30 go. Between two frames
			// the list may grow past the limit.
			if (m_events.size() > MaxEvents)
			{
				m_events.erase(m_events.begin(), m_events.end() - static_cast<std::ptrdiff_t>(MaxEvents));
			}
		}

		std::array<uint8, 256> keys{};
		{
			std::lock_guard lock{m_systemMutex};
			for (size_t i = 0; i < 256; ++i)
			{
				keys[i] = (m_systemHeld[i] | m_systemWentDown[i]);
			}
			// Cleared under the same lock as the copy, so a press that arrives later is kept for
			// the next frame. A tap with held 0 and went-down 1 reads as pressed for one frame.
			m_systemWentDown.fill(0);
		}
		// The undirected modifiers follow either of their two keys.
		keys[16] |= (keys[160] | keys[161]);
		keys[17] |= (keys[162] | keys[163]);
		keys[18] |= (keys[164] | keys[165]);

		m_allInputs.clear();
		for (size_t code = 0; code < 256; ++code)
		{
			ButtonState& state = m_states[code];
			state.update(keys[code] != 0);
			// A key released in this frame is listed too. Codes below 8 and above 239 advance
			// their state but stay out of the list.
			if ((state.queryPressed() || state.up) && (8 <= code) && (code <= 239))
			{
				m_allInputs.push_back(Input{InputDevice::Keyboard, static_cast<uint8>(code)});
			}
		}

		EngineCore* engine = detail::GetEngineCore();
		// The states are already advanced here, so the queries work without a window or focus;
		// only the action report is skipped.
		if ((not engine) || (not engine->pWindow) || (not engine->pUserAction))
		{
			return;
		}
		if (not engine->pWindow->getState().focused)
		{
			return;
		}

		uint32 actions = 0;
		if (m_states[27].queryDown())
		{
			actions |= (UserAction::EscapeKeyDown | UserAction::AnyKeyDown);
		}
		else
		{
			for (const auto& input : m_allInputs)
			{
				if (m_states[input.code()].queryDown())
				{
					actions |= UserAction::AnyKeyDown;
					break;
				}
			}
		}
		// Codes 1 to 6 are missing from m_allInputs, which starts at 8, so they need their own
		// pass.
		for (size_t code = 1; code <= 6; ++code)
		{
			if (m_states[code].queryDown())
			{
				actions |= UserAction::MouseButtonDown;
				break;
			}
		}
		if (actions)
		{
			engine->pUserAction->reportUserActions(actions);
		}
	}

	bool CKeyboard::down(const uint8 code) const
	{
		return m_states[code].queryDown();
	}

	bool CKeyboard::pressed(const uint8 code) const
	{
		return m_states[code].queryPressed();
	}

	bool CKeyboard::up(const uint8 code) const
	{
		return m_states[code].queryUp();
	}

	void CKeyboard::clearInput(const uint8 code)
	{
		m_states[code].cleared = true;
	}

	bool CKeyboard::cleared(const uint8 code) const
	{
		return m_states[code].cleared;
	}

	Duration CKeyboard::pressedDuration(const uint8 code) const
	{
		return m_states[code].pressedDuration;
	}

	const String& CKeyboard::name(const uint8 code) const
	{
		return m_names[code];
	}

	const Array<Input>& CKeyboard::getAllInputs() const noexcept
	{
		return m_allInputs;
	}

	Array<KeyEvent> CKeyboard::getEvents() const
	{
		std::lock_guard lock{m_eventMutex};
		// Returns a copy made under the lock, because the window thread may append at any time.
		return m_events;
	}

	void CKeyboard::onKeyEvent(const uint8 code, const bool down, const bool up)
	{
		std::lock_guard lock{m_eventMutex};
		// Counting and appending under one lock keeps the indices in list order. Trimming leaves
		// the counter alone, so a reader can tell from a gap that events were dropped.
		++m_eventCounter;
		m_events.push_back(KeyEvent{static_cast<int64>(Time::GetMillisec()), m_eventCounter, code, down, up});
	}

	void CKeyboard::setSystemKeyState(const uint8 code, const bool pressedNow)
	{
		// Codes 16 to 18 are not stored, since update() derives them from the left and right keys;
		// a stored value could keep them held after both keys are up.
		if (IsModifierCode(code))
		{
			return;
		}
		std::lock_guard lock{m_systemMutex};
		m_systemHeld[code] = pressedNow ? 1 : 0;
		if (pressedNow)
		{
			m_systemWentDown[code] = 1;
		}
	}

	void CKeyboard::releaseAllSystemKeys()
	{
		std::lock_guard lock{m_systemMutex};
		// The went-down marks stay, so a key pressed just before this call still counts in the
		// next frame.
		m_systemHeld.fill(0);
	}
}

ZELVO_COMPONENT_CLASS(Keyboard, CKeyboard)
