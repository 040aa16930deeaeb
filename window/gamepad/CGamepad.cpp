/*
 * Polls joysticks through SDL and turns them into button, axis and hat state per player. The first
 * query calls start, which brings up SDL's joystick subsystem and opens the attached devices. From
 * then on update reads the devices under m_deviceMutex, copies them to m_snapshot, and derives the
 * player records and public inputs from that copy without the lock. The window thread's arrival
 * and removal calls change only m_devices, so a plugged or pulled controller reaches the queries
 * at the next update.
 */
#include "window/gamepad/CGamepad.hpp"
#include <SDL2/SDL.h>
#include <algorithm>
#include "zlv/EngineLog.hpp"
#include "zlv/Format.hpp"
#include "zlv/TextCodec.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		constexpr uint8 FirstHatCode = 128;

		// An int16 reaches one step further below zero than above, so each side has its own
		// divisor: -32768 gives -1.0 and 32767 gives 1.0.
		float AxisValue(const int16 v) noexcept
		{
			return (v < 0) ? (v / 32768.0f) : (v / 32767.0f);
		}
	}

	CGamepad::CGamepad()
	{
		for (size_t i = 0; i < MaxPlayers; ++i)
		{
			const uint8 p = static_cast<uint8>(i);
			m_inputs[i].playerIndex = static_cast<uint32>(i);
			m_inputs[i].povUp = Input{InputDevice::Gamepad, 128, p};
			m_inputs[i].povRight = Input{InputDevice::Gamepad, 129, p};
			m_inputs[i].povDown = Input{InputDevice::Gamepad, 130, p};
			m_inputs[i].povLeft = Input{InputDevice::Gamepad, 131, p};
		}
	}

	CGamepad::~CGamepad()
	{
		for (auto& device : m_devices)
		{
			if (device.joystick)
			{
				SDL_JoystickClose(device.joystick);
			}
		}
		// Quits only what start itself initialised, since other code may still be using the
		// subsystem.
		if (m_ownsSubsystem)
		{
			SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
		}
	}

	void CGamepad::init() {}

	// Does its work once. If SDL fails to initialise, m_started stays false and the next query
	// tries again.
	void CGamepad::start()
	{
		if (m_started)
		{
			return;
		}
		if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0)
		{
			// The hint has to be set before the subsystem starts; it lets joystick input arrive
			// while the window has no focus.
			SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
			if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
			{
				return;
			}
			m_ownsSubsystem = true;
		}
		m_started = true;
		{
			// The inner block releases the mutex before update locks it again; std::mutex is not
			// recursive, so holding it across that call would deadlock.
			std::lock_guard lock{m_deviceMutex};
			enumerateLocked();
		}
		// Fills the snapshot and player records now, so the query that caused the start already
		// sees the attached devices.
		update();
	}

	// Opens each listed device that has no slot yet and puts it in the first free one, so
	// connected players keep their numbers. The caller holds m_deviceMutex.
	void CGamepad::enumerateLocked()
	{
		SDL_JoystickUpdate();
		const int count = SDL_NumJoysticks();
		for (int index = 0; index < count; ++index)
		{
			// The index is just a position in SDL's current list, while the instance id stays with
			// a device as long as it is connected, so known devices are recognised by id.
			const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
			if (std::any_of(m_devices.begin(), m_devices.end(),
			                [id](const Device& d) { return d.used && (d.instanceId == id); }))
			{
				continue;
			}
			const auto slot =
			    std::find_if(m_devices.begin(), m_devices.end(), [](const Device& d) { return not d.used; });
			if (slot == m_devices.end())
			{
				return;
			}
			SDL_Joystick* joystick = SDL_JoystickOpen(index);
			if (not joystick)
			{
				continue;
			}
			const int axes = std::max(0, SDL_JoystickNumAxes(joystick));
			const int buttons = std::max(0, SDL_JoystickNumButtons(joystick));
			const int hats = std::max(0, SDL_JoystickNumHats(joystick));
			Device& device = *slot;
			device.used = true;
			device.axes.assign(static_cast<size_t>(axes), 0.0f);
			// Four entries per hat follow the real buttons: 10 buttons and 1 hat give 14 entries,
			// the hat's at 10 to 13.
			device.buttons.assign(static_cast<size_t>(buttons + 4 * hats), 0);
			device.hats.assign(static_cast<size_t>(hats), 0);
			const char* name = SDL_JoystickName(joystick);
			device.name = TextCodec::FromUTF8(name ? name : "");
			device.vendor = SDL_JoystickGetVendor(joystick);
			device.product = SDL_JoystickGetProduct(joystick);
			device.joystick = joystick;
			device.instanceId = id;
		}
	}

	// Returns false when the device is gone, after closing it and freeing its slot. With decode
	// false it stops after that check and leaves the stored values alone. The caller holds
	// m_deviceMutex and passes a used slot.
	bool CGamepad::pollLocked(const size_t slot, const bool decode)
	{
		Device& device = m_devices[slot];
		if (not SDL_JoystickGetAttached(device.joystick))
		{
			SDL_JoystickClose(device.joystick);
			device = Device{};
			ZLV_LOG_INFO(Fmt(U"🎮 Gamepad({}) disconnected", slot));
			return false;
		}
		if (not decode)
		{
			return true;
		}
		for (size_t i = 0; i < device.axes.size(); ++i)
		{
			device.axes[i] = AxisValue(SDL_JoystickGetAxis(device.joystick, static_cast<int>(i)));
		}
		const size_t buttonCount = device.buttons.size() - 4 * device.hats.size();
		for (size_t i = 0; i < buttonCount; ++i)
		{
			device.buttons[i] = SDL_JoystickGetButton(device.joystick, static_cast<int>(i)) ? 1 : 0;
		}
		for (size_t k = 0; k < device.hats.size(); ++k)
		{
			// SDL's hat bits are the engine's: 1 up, 2 right, 4 down, 8 left.
			const uint8 flags = SDL_JoystickGetHat(device.joystick, static_cast<int>(k)) & 0x0F;
			device.hats[k] = flags;
			for (size_t d = 0; d < 4; ++d)
			{
				// With 10 buttons, a first hat pushed up and right has flags 3 and sets entries 10
				// and 11.
				device.buttons[buttonCount + 4 * k + d] = ((flags >> d) & 1);
			}
		}
		return true;
	}

	void CGamepad::update()
	{
		if (not m_started)
		{
			return;
		}
		{
			std::lock_guard lock{m_deviceMutex};
			// Without devices there is nothing to poll; arrivals are enumerated when the window reports them.
			if (std::any_of(m_devices.begin(), m_devices.end(), [](const Device& d) { return d.used; }))
			{
				SDL_JoystickUpdate();
			}
			for (size_t slot = 0; slot < MaxPlayers; ++slot)
			{
				if (m_devices[slot].used)
				{
					pollLocked(slot, true);
				}
			}
			m_snapshot = m_devices;
		}

		for (size_t slot = 0; slot < MaxPlayers; ++slot)
		{
			const Device& s = m_snapshot[slot];
			Player& p = m_players[slot];
			if (s.used)
			{
				if (not p.connected)
				{
					p.descriptor = GamepadDescriptor{static_cast<uint32>(slot), s.vendor, s.product, s.name};
					p.connected = true;
					ZLV_LOG_INFO(Fmt(U"🎮 Gamepad({}) `{}` connected", slot, s.name));
				}
				p.axes.assign(s.axes.begin(), s.axes.end());
				// Resizing keeps the earlier records, whose pressed flags are compared with the
				// new values to find the down and up edges.
				p.buttons.resize(s.buttons.size());
				for (size_t i = 0; i < s.buttons.size(); ++i)
				{
					p.buttons[i].update(s.buttons[i] != 0);
				}
				// Only the first hat drives p.hat and the angle; further hats are reachable
				// through their button entries.
				if (not s.hats.empty())
				{
					const uint8 flags = s.hats.front();
					for (size_t d = 0; d < 4; ++d)
					{
						p.hat[d].update(((flags >> d) & 1) != 0);
					}
					const bool u = (flags & 1), r = (flags & 2), dn = (flags & 4), l = (flags & 8);
					// Diagonals are tested before single directions: flags 3 must give 45, not the
					// 0 that up alone gives.
					if (u && r)
						p.angle = 45;
					else if (r && dn)
						p.angle = 135;
					else if (dn && l)
						p.angle = 225;
					else if (l && u)
						p.angle = 315;
					else if (u)
						p.angle = 0;
					else if (r)
						p.angle = 90;
					else if (dn)
						p.angle = 180;
					else if (l)
						p.angle = 270;
					else
						p.angle = none;
				}
				else
				{
					p.angle = none;
				}
			}
			else if (p.connected)
			{
				ZLV_LOG_INFO(Fmt(U"🎮 Gamepad({}) `{}` disconnected", slot, p.descriptor.name));
				p.buttons.clear();
				for (auto& h : p.hat)
				{
					h.reset();
				}
				p.angle = none;
				p.axes.clear();
				p.descriptor = GamepadDescriptor{};
				p.connected = false;
			}
		}

		for (size_t slot = 0; slot < MaxPlayers; ++slot)
		{
			// Rebuilds the public view from the finished states: one Input per button entry, hat
			// entries included, with the index as its code. A disconnected player ends up with
			// empty arrays.
			Gamepad_impl& input = m_inputs[slot];
			input.axes = m_players[slot].axes;
			input.buttons.clear();
			for (size_t j = 0; j < m_players[slot].buttons.size(); ++j)
			{
				input.buttons.push_back(Input{InputDevice::Gamepad, static_cast<uint8>(j), static_cast<uint8>(slot)});
			}
		}
	}

	Array<GamepadDescriptor> CGamepad::enumerate()
	{
		start();
		Array<GamepadDescriptor> result;
		for (size_t slot = 0; slot < MaxPlayers; ++slot)
		{
			const Device& s = m_snapshot[slot];
			if (s.used)
			{
				result.push_back(GamepadDescriptor{static_cast<uint32>(slot), s.vendor, s.product, s.name});
			}
		}
		return result;
	}

	bool CGamepad::isConnected(const size_t player)
	{
		start();
		return (player < MaxPlayers) && m_players[player].connected;
	}

	const GamepadDescriptor& CGamepad::getInfo(const size_t player)
	{
		start();
		return (player < MaxPlayers) ? m_players[player].descriptor : m_emptyDescriptor;
	}

	// Finds the record behind a code, or null for an unknown player or code, which the queries
	// turn into false or a zero duration. Button entries are tried first, then the hat codes: 129
	// gives p.hat[1], right.
	ButtonState* CGamepad::stateOf(const size_t player, const uint8 code)
	{
		start();
		if (MaxPlayers <= player)
		{
			return nullptr;
		}
		Player& p = m_players[player];
		if (code < p.buttons.size())
		{
			return &p.buttons[code];
		}
		if ((FirstHatCode <= code) && (code < FirstHatCode + 4))
		{
			return &p.hat[code - FirstHatCode];
		}
		return nullptr;
	}

	bool CGamepad::down(const size_t player, const uint8 code)
	{
		const ButtonState* s = stateOf(player, code);
		return s && s->queryDown();
	}

	bool CGamepad::pressed(const size_t player, const uint8 code)
	{
		const ButtonState* s = stateOf(player, code);
		return s && s->queryPressed();
	}

	bool CGamepad::up(const size_t player, const uint8 code)
	{
		const ButtonState* s = stateOf(player, code);
		return s && s->queryUp();
	}

	// The mark hides down and pressed until the next update drops it; up is unaffected.
	void CGamepad::clearInput(const size_t player, const uint8 code)
	{
		if (ButtonState* s = stateOf(player, code))
		{
			s->cleared = true;
		}
	}

	bool CGamepad::cleared(const size_t player, const uint8 code)
	{
		const ButtonState* s = stateOf(player, code);
		return s && s->cleared;
	}

	Duration CGamepad::pressedDuration(const size_t player, const uint8 code)
	{
		const ButtonState* s = stateOf(player, code);
		return s ? s->pressedDuration : Duration{0.0};
	}

	Optional<int32> CGamepad::povAngle(const size_t player)
	{
		start();
		return (player < MaxPlayers) ? m_players[player].angle : none;
	}

	const Gamepad_impl& CGamepad::getInput(const size_t player)
	{
		start();
		return (player < MaxPlayers) ? m_inputs[player] : m_emptyInput;
	}

	void CGamepad::onDeviceArrival()
	{
		if (not m_started)
		{
			return;
		}
		std::lock_guard lock{m_deviceMutex};
		enumerateLocked();
	}

	void CGamepad::onDeviceRemoval()
	{
		if (not m_started)
		{
			return;
		}
		std::lock_guard lock{m_deviceMutex};
		for (size_t slot = 0; slot < MaxPlayers; ++slot)
		{
			if (m_devices[slot].used)
			{
				pollLocked(slot, false);
			}
		}
	}
}

ZELVO_COMPONENT_CLASS(Gamepad, CGamepad)
