/*
 * Answers questions about a single input, a chord or a set by routing them to the component for
 * the input's device. The Input supplies a device type, a code and a player index, while the press
 * state lives in the components. State queries therefore pass through Dispatch, which returns a
 * fallback when the engine or the component is absent. Chords and sets only combine the answers of
 * these queries.
 */
#include "zlv/Input.hpp"
#include "core/engine/EngineCore.hpp"
#include "window/gamepad/IZelvoGamepad.hpp"
#include "window/keyboard/IZelvoKeyboard.hpp"
#include "window/mouse/IZelvoMouse.hpp"
#include "window/xinput/IZelvoXInput.hpp"
#include "zlv/InputGroups.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv
{
	namespace
	{
		EngineCore* Core() noexcept
		{
			return detail::GetEngineCore();
		}

		// Calls the right component operation for the input's device; `fallback` for any other device or
		// while no engine exists.
		template <class Result, class KeyOp, class MouseOp, class PadOp, class XOp>
		Result Dispatch(const Input& input, Result fallback, KeyOp key, MouseOp mouse, PadOp pad, XOp x)
		{
			EngineCore* core = Core();
			if (not core)
			{
				return fallback;
			}
			// Just one of the four callables runs. A component pointer can be null even when the
			// engine exists, and the fallback covers that too.
			switch (input.deviceType())
			{
				case InputDevice::Keyboard:
					return core->pKeyboard ? key(*core->pKeyboard) : fallback;
				case InputDevice::Mouse:
					return core->pMouse ? mouse(*core->pMouse) : fallback;
				case InputDevice::Gamepad:
					return core->pGamepad ? pad(*core->pGamepad) : fallback;
				case InputDevice::XInput:
					return core->pXInput ? x(*core->pXInput) : fallback;
				default:
					return fallback;
			}
		}

		// Indexed by the codes that the XInput_impl constructor gives its buttons, so A sits at
		// 12. That constructor uses neither 10 nor 11, which are named Unknown.
		constexpr const char32* XInputNames[16] = {
		    U"Dpad_Up", U"Dpad_Down", U"Dpad_Left", U"Dpad_Right", U"Menu(Start)", U"View(Back)", U"LT", U"RT",
		    U"LB",      U"RB",        U"Unknown",   U"Unknown",    U"A",           U"B",          U"X",  U"Y",
		};

		constexpr const char32* MouseNames[8] = {U"MouseL",  U"MouseR",  U"MouseM",  U"MouseX1",
		                                         U"MouseX2", U"MouseX3", U"MouseX4", U"MouseX5"};
	}

	// Only keyboard names come from a component, so they are empty while it is absent; the others
	// are worked out here from the code.
	String Input::name() const
	{
		switch (m_device)
		{
			case InputDevice::Keyboard:
				if (EngineCore* core = Core(); core && core->pKeyboard)
				{
					return core->pKeyboard->name(m_code);
				}
				return String{};
			case InputDevice::Mouse:
				// Codes past the table are named by number: 3 gives MouseX1, 8 gives Mouse8.
				return (m_code < 8) ? String{MouseNames[m_code]}
				                    : String{U"Mouse"} + TextCodec::FromAscii(std::to_string(m_code));
			case InputDevice::Gamepad:
			{
				static const String PovSuffix[4] = {String{U"U"}, String{U"R"}, String{U"D"}, String{U"L"}};
				// These are CGamepad's hat codes in the same order, so 129 gives Gamepad-POV_R.
				if ((128 <= m_code) && (m_code <= 131))
				{
					return String{U"Gamepad-POV_"} + PovSuffix[m_code - 128];
				}
				return String{U"Gamepad-Button"} + TextCodec::FromAscii(std::to_string(m_code));
			}
			case InputDevice::XInput:
				return String{U"XInput-"} + ((m_code < 16) ? XInputNames[m_code] : U"Unknown");
			default:
				return String{};
		}
	}

	// Keyboard and mouse operations take just the code; the player index matters only for the two
	// controller devices.
	bool Input::down() const
	{
		const uint8 code = m_code, player = m_playerIndex;
		return Dispatch<bool>(
		    *this, false, [=](IZelvoKeyboard& k) { return k.down(code); }, [=](IZelvoMouse& m) { return m.down(code); },
		    [=](IZelvoGamepad& g) { return g.down(player, code); },
		    [=](IZelvoXInput& x) { return x.down(player, code); });
	}

	bool Input::pressed() const
	{
		const uint8 code = m_code, player = m_playerIndex;
		return Dispatch<bool>(
		    *this, false, [=](IZelvoKeyboard& k) { return k.pressed(code); },
		    [=](IZelvoMouse& m) { return m.pressed(code); }, [=](IZelvoGamepad& g) { return g.pressed(player, code); },
		    [=](IZelvoXInput& x) { return x.pressed(player, code); });
	}

	bool Input::up() const
	{
		const uint8 code = m_code, player = m_playerIndex;
		return Dispatch<bool>(
		    *this, false, [=](IZelvoKeyboard& k) { return k.up(code); }, [=](IZelvoMouse& m) { return m.up(code); },
		    [=](IZelvoGamepad& g) { return g.up(player, code); }, [=](IZelvoXInput& x) { return x.up(player, code); });
	}

	void Input::clearInput() const
	{
		const uint8 code = m_code, player = m_playerIndex;
		// Dispatch has to return a value, so each callable returns a true that is not used.
		Dispatch<bool>(
		    *this, false,
		    [=](IZelvoKeyboard& k)
		    {
			    k.clearInput(code);
			    return true;
		    },
		    [=](IZelvoMouse& m)
		    {
			    m.clearInput(code);
			    return true;
		    },
		    [=](IZelvoGamepad& g)
		    {
			    g.clearInput(player, code);
			    return true;
		    },
		    [=](IZelvoXInput& x)
		    {
			    x.clearInput(player, code);
			    return true;
		    });
	}

	bool Input::cleared() const
	{
		const uint8 code = m_code, player = m_playerIndex;
		return Dispatch<bool>(
		    *this, false, [=](IZelvoKeyboard& k) { return k.cleared(code); },
		    [=](IZelvoMouse& m) { return m.cleared(code); }, [=](IZelvoGamepad& g) { return g.cleared(player, code); },
		    [=](IZelvoXInput& x) { return x.cleared(player, code); });
	}

	Duration Input::pressedDuration() const
	{
		const uint8 code = m_code, player = m_playerIndex;
		return Dispatch<Duration>(
		    *this, Duration{0.0}, [=](IZelvoKeyboard& k) { return k.pressedDuration(code); },
		    [=](IZelvoMouse& m) { return m.pressedDuration(code); },
		    [=](IZelvoGamepad& g) { return g.pressedDuration(player, code); },
		    [=](IZelvoXInput& x) { return x.pressedDuration(player, code); });
	}

	// 64-bit FNV-1a over the four bytes of the packed value, lowest first: each byte is xored in
	// before the multiplication. Extracting the bytes by shifts keeps the result independent of
	// the machine's byte order.
	uint64 Input::hash() const noexcept
	{
		const uint32 word = asUint32();
		uint64 h = 0xcbf29ce484222325ULL;
		for (int i = 0; i < 4; ++i)
		{
			h ^= ((word >> (8 * i)) & 0xFF);
			h *= 0x100000001b3ULL;
		}
		return h;
	}

	// True in the frame the key goes down while the modifier is held. Pressing the key first and
	// the modifier later does not trigger it, because the key's down edge has passed by then.
	bool InputChord::down() const
	{
		return m_modifier.pressed() && m_key.down();
	}

	// One single input or one chord going down is enough; an empty set gives false.
	bool InputSet::down() const
	{
		for (const auto& input : m_inputs)
		{
			if (input.down())
			{
				return true;
			}
		}
		for (const auto& chord : m_chords)
		{
			if (chord.down())
			{
				return true;
			}
		}
		return false;
	}
}
