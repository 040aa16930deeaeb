/*
 * Polls SDL game controllers into four player slots and answers queries from what the last poll
 * stored. Each update drops detached controllers, gives new ones a free slot after a device
 * change, reads buttons and axes through the slot's dead zones, and finally copies the axis values
 * into the XInput_impl objects that callers hold by reference. Vibration goes to the device at
 * once, and update repeats it so that it lasts. If the controller layer can't start, updates and
 * vibration calls do nothing.
 */
#include "window/xinput/CXInput.hpp"
#include <SDL2/SDL.h>
#include <algorithm>
#include <cmath>
#include "core/engine/EngineCore.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/Format.hpp"
#include "zlv/Time.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		// Bit positions of the button word, from d-pad up to Y.
		constexpr SDL_GameControllerButton ButtonOfBit[16] = {
		    SDL_CONTROLLER_BUTTON_DPAD_UP,
		    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
		    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
		    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
		    SDL_CONTROLLER_BUTTON_START,
		    SDL_CONTROLLER_BUTTON_BACK,
		    SDL_CONTROLLER_BUTTON_LEFTSTICK,
		    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
		    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
		    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
		    SDL_CONTROLLER_BUTTON_INVALID,
		    SDL_CONTROLLER_BUTTON_INVALID,
		    SDL_CONTROLLER_BUTTON_A,
		    SDL_CONTROLLER_BUTTON_B,
		    SDL_CONTROLLER_BUTTON_X,
		    SDL_CONTROLLER_BUTTON_Y,
		};

		// SDL rumbles for a limited time; a lasting vibration is sent again before it runs out.
		constexpr uint32 RumbleDurationMs = 60'000;
		// Half the rumble duration: a vibration sent at 10,000 ms is repeated by the first update
		// from 40,000 ms on, well before it would stop at 70,000 ms.
		constexpr uint64 RumbleRefreshMs = 30'000;

		// The half step makes the uneven 16-bit range symmetric: -32768 gives exactly -1.0 and
		// 32767 exactly 1.0. The price is that a raw 0 reads as about 0.000015, so a resting stick
		// is not exactly zero without a dead zone.
		double StickValue(const int32 v) noexcept
		{
			return (v + 0.5) * 2.0 / 65535.0;
		}

		// A full pull of 32767 gives 1.0, and the clamp turns negative readings into 0 before the
		// dead zone sees them.
		double TriggerValue(const DeadZone& zone, const int16 raw) noexcept
		{
			const double t = std::clamp(raw / 32767.0, 0.0, 1.0);
			return (zone.type == DeadZoneType::None) ? t : detail::ApplyDeadZone(t, zone.size, zone.maximum);
		}

		void StickValues(const DeadZone& zone, double& x, double& y) noexcept
		{
			switch (zone.type)
			{
				case DeadZoneType::None:
					return;
				case DeadZoneType::Independent:
					// Each axis is cut on its own, so a small sideways drift vanishes even while
					// the stick is pushed fully up.
					x = detail::ApplyDeadZone(x, zone.size, zone.maximum);
					y = detail::ApplyDeadZone(y, zone.size, zone.maximum);
					return;
				default:
				{
					// The dead zone works on the distance from the centre and both axes are scaled
					// alike, which keeps the direction. For (0.3, 0.4) the length is 0.5; if the
					// dead zone turns that into 0.25, k is 0.5 and the result (0.15, 0.2).
					const double length = std::sqrt(x * x + y * y);
					const double scaled = detail::ApplyDeadZone(length, zone.size, zone.maximum);
					// The test also prevents a division by zero when the stick is exactly centred
					// and the scaled length is 0.
					const double k = (scaled > 0.0) ? (scaled / length) : 0.0;
					x = std::clamp(k * x, -1.0, 1.0);
					y = std::clamp(k * y, -1.0, 1.0);
					return;
				}
			}
		}
	}

	CXInput::CXInput()
	{
		for (size_t i = 0; i < MaxUsers; ++i)
		{
			m_inputs[i] = XInput_impl{static_cast<uint32>(i)};
		}
		// Carries the index MaxUsers, which fails the user range checks, so queries made with it
		// answer as for an absent controller.
		m_outOfRange = XInput_impl{static_cast<uint32>(MaxUsers)};
	}

	CXInput::~CXInput()
	{
		for (size_t i = 0; i < MaxUsers; ++i)
		{
			if (m_users[i].controller)
			{
				// Controllers have to be closed while the subsystem is still running, hence before
				// the quit below.
				SDL_GameControllerClose(m_users[i].controller);
			}
		}
		// If the controller layer was already running at init, it belongs to someone else and
		// stays up.
		if (m_ownsSubsystem)
		{
			SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
		}
	}

	void CXInput::init()
	{
		if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0)
		{
			// Without the window (headless) nobody has started the controller layer yet.
			SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
			if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
			{
				// m_available stays false here, which is what turns the later updates and
				// vibration calls into no-ops.
				return;
			}
			m_ownsSubsystem = true;
		}
		m_available = true;
		// Passing true forces a device scan, so controllers plugged in before the start get their
		// slots without waiting for a device change.
		update(true);
	}

	void CXInput::update(const bool deviceChanged)
	{
		if (not m_available)
		{
			return;
		}
		// With nobody connected there is nothing to read: new controllers only join on a device change.
		const bool anyConnected =
		    std::any_of(m_users.begin(), m_users.end(), [](const User& u) { return u.connected; });
		// Skipping the copy at the end is harmless here: the update that lost the last controller
		// has already copied its zeroed values out.
		if ((not anyConnected) && (not deviceChanged))
		{
			return;
		}
		// Reads the devices now, so that a frame sees the state of its own start.
		SDL_GameControllerUpdate();

		// Detached controllers go first, so that a slot freed here can be filled by the scan in
		// the same update.
		for (size_t user = 0; user < MaxUsers; ++user)
		{
			User& u = m_users[user];
			if (u.connected && (not SDL_GameControllerGetAttached(u.controller)))
			{
				disconnect(user);
			}
		}

		if (deviceChanged)
		{
			const int count = SDL_NumJoysticks();
			for (int index = 0; index < count; ++index)
			{
				if (not SDL_IsGameController(index))
				{
					continue;
				}
				// The device index can shift as controllers come and go, but the instance id stays
				// with one connection. Matching by id keeps a controller that already has a slot
				// from taking a second one.
				const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
				const bool taken = std::any_of(m_users.begin(), m_users.end(),
				                               [id](const User& u) { return u.connected && (u.instanceId == id); });
				if (taken)
				{
					continue;
				}
				// The lowest free slot wins: if players 0 and 1 are connected and 0 unplugs, the
				// next new controller becomes player 0 and player 1 keeps its place.
				const auto freeUser =
				    std::find_if(m_users.begin(), m_users.end(), [](const User& u) { return not u.connected; });
				if (freeUser == m_users.end())
				{
					break;
				}
				// When opening fails the slot stays free, and the next device change tries again.
				if (SDL_GameController* controller = SDL_GameControllerOpen(index))
				{
					freeUser->controller = controller;
					freeUser->instanceId = id;
					freeUser->connected = true;
					ZLV_LOG_INFO(Fmt(U"🎮 XInput({}) connected", freeUser - m_users.begin()));
				}
			}
		}

		for (size_t user = 0; user < MaxUsers; ++user)
		{
			User& u = m_users[user];
			if (not u.connected)
			{
				continue;
			}
			for (size_t bit = 0; bit < 16; ++bit)
			{
				const SDL_GameControllerButton button = ButtonOfBit[bit];
				const bool held =
				    (button != SDL_CONTROLLER_BUTTON_INVALID) && SDL_GameControllerGetButton(u.controller, button);
				// The two unassigned bits, 10 and 11, are updated as not held, so the bit number
				// can serve directly as the button code in the queries; code 12 is A.
				u.buttons[bit].update(held);
			}
			u.values[0] =
			    TriggerValue(u.deadZones[0], SDL_GameControllerGetAxis(u.controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
			u.values[1] =
			    TriggerValue(u.deadZones[1], SDL_GameControllerGetAxis(u.controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
			// SDL's y axes grow downwards; the engine's sticks read positive upwards.
			double lx = StickValue(SDL_GameControllerGetAxis(u.controller, SDL_CONTROLLER_AXIS_LEFTX));
			// Complement rather than minus: ~v is -v - 1, which StickValue maps to the exact
			// opposite of v. Fully up, -32768, becomes 32767 and reads 1.0, where a plain minus
			// would overshoot.
			double ly = StickValue(~SDL_GameControllerGetAxis(u.controller, SDL_CONTROLLER_AXIS_LEFTY));
			double rx = StickValue(SDL_GameControllerGetAxis(u.controller, SDL_CONTROLLER_AXIS_RIGHTX));
			double ry = StickValue(~SDL_GameControllerGetAxis(u.controller, SDL_CONTROLLER_AXIS_RIGHTY));
			StickValues(u.deadZones[2], lx, ly);
			StickValues(u.deadZones[3], rx, ry);
			u.values[2] = lx;
			u.values[3] = ly;
			u.values[4] = rx;
			u.values[5] = ry;

			if ((not u.paused) && ((u.vibration.leftMotor > 0.0) || (u.vibration.rightMotor > 0.0)) &&
			    (Time::GetMillisec() - u.lastRumbleMs >= RumbleRefreshMs))
			{
				sendRumble(user, u.vibration.leftMotor, u.vibration.rightMotor);
			}
		}

		// Includes empty slots on purpose, since this is how the zeros written by disconnect reach
		// the input objects.
		for (size_t user = 0; user < MaxUsers; ++user)
		{
			const auto& v = m_users[user].values;
			XInput_impl& input = m_inputs[user];
			input.leftTrigger = v[0];
			input.rightTrigger = v[1];
			input.leftThumbX = v[2];
			input.leftThumbY = v[3];
			input.rightThumbX = v[4];
			input.rightThumbY = v[5];
		}
	}

	bool CXInput::isConnected(const size_t user) const
	{
		return (user < MaxUsers) && m_users[user].connected;
	}

	void CXInput::setDeadZone(const size_t user, const size_t index, const DeadZone& deadZone)
	{
		if ((user < MaxUsers) && (index < 4))
		{
			m_users[user].deadZones[index] = deadZone;
		}
	}

	void CXInput::setVibration(const size_t user, const XInputVibration& vibration)
	{
		if ((not m_available) || (MaxUsers <= user))
		{
			return;
		}
		const XInputVibration clamped{std::clamp(vibration.leftMotor, 0.0, 1.0),
		                              std::clamp(vibration.rightMotor, 0.0, 1.0)};
		// Clamped beforehand because sendRumble converts straight to 16 bits and relies on values
		// from 0 to 1.
		sendRumble(user, clamped.leftMotor, clamped.rightMotor);
		m_users[user].vibration = clamped;
	}

	const XInputVibration& CXInput::getVibration(const size_t user) const
	{
		return (user < MaxUsers) ? m_users[user].vibration : m_noVibration;
	}

	void CXInput::pauseVibration(const size_t user)
	{
		if ((not m_available) || (MaxUsers <= user))
		{
			return;
		}
		// The requested strengths stay stored for resumeVibration, and the flag keeps update from
		// sending them again meanwhile.
		m_users[user].paused = true;
		sendRumble(user, 0.0, 0.0);
	}

	void CXInput::resumeVibration(const size_t user)
	{
		if ((not m_available) || (MaxUsers <= user) || (not m_users[user].paused))
		{
			return;
		}
		m_users[user].paused = false;
		sendRumble(user, m_users[user].vibration.leftMotor, m_users[user].vibration.rightMotor);
	}

	bool CXInput::down(const size_t user, const uint8 code) const
	{
		return (user < MaxUsers) && (code < 16) && m_users[user].buttons[code].queryDown();
	}

	bool CXInput::pressed(const size_t user, const uint8 code) const
	{
		return (user < MaxUsers) && (code < 16) && m_users[user].buttons[code].queryPressed();
	}

	bool CXInput::up(const size_t user, const uint8 code) const
	{
		return (user < MaxUsers) && (code < 16) && m_users[user].buttons[code].queryUp();
	}

	void CXInput::clearInput(const size_t user, const uint8 code)
	{
		if ((user < MaxUsers) && (code < 16))
		{
			m_users[user].buttons[code].cleared = true;
		}
	}

	bool CXInput::cleared(const size_t user, const uint8 code) const
	{
		return (user < MaxUsers) && (code < 16) && m_users[user].buttons[code].cleared;
	}

	Duration CXInput::pressedDuration(const size_t user, const uint8 code) const
	{
		return ((user < MaxUsers) && (code < 16)) ? m_users[user].buttons[code].pressedDuration : Duration{0.0};
	}

	XInput_impl& CXInput::getInput(const size_t user)
	{
		return (user < MaxUsers) ? m_inputs[user] : m_outOfRange;
	}

	// Empties the slot for the next controller but leaves its dead zones, which belong to the
	// player number and not to the device.
	void CXInput::disconnect(const size_t user)
	{
		User& u = m_users[user];
		for (auto& button : u.buttons)
		{
			button.reset();
		}
		u.values.fill(0.0);
		u.vibration = XInputVibration{};
		u.paused = false;
		u.connected = false;
		if (u.controller)
		{
			SDL_GameControllerClose(u.controller);
		}
		u.controller = nullptr;
		u.instanceId = -1;
		ZLV_LOG_INFO(Fmt(U"🎮 XInput({}) disconnected", user));
	}

	void CXInput::sendRumble(const size_t user, const double left, const double right)
	{
		User& u = m_users[user];
		if (not u.controller)
		{
			return;
		}
		// Scales 0 to 1 onto SDL's 16-bit strength, rounding down: 0.5 becomes 32767. A new call
		// replaces the running rumble, so two zeros stop it.
		SDL_GameControllerRumble(u.controller, static_cast<Uint16>(left * 65535), static_cast<Uint16>(right * 65535),
		                         RumbleDurationMs);
		u.lastRumbleMs = Time::GetMillisec();
	}
}

ZELVO_COMPONENT_CLASS(XInput, CXInput)
