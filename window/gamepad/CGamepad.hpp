/*
 * Declares the SDL joystick component and the layers its state passes through: devices as SDL
 * reports them, a copy taken in update, and player records with press and release edges derived
 * from that copy. The device layer is shared with the window thread and guarded by a mutex; the
 * later layers are used without it, by the thread that updates and queries.
 */
#pragma once
#include <array>
#include <atomic>
#include <mutex>
#include "window/gamepad/IZelvoGamepad.hpp"
#include "window/input/ButtonState.hpp"

struct _SDL_Joystick;

namespace zlv
{
	// Joysticks through SDL; started on the first question about a controller.
	class CGamepad final : public IZelvoGamepad
	{
	public:
		static constexpr size_t MaxPlayers = 16;

		CGamepad();
		~CGamepad() override;
		void init() override;
		void update() override;
		[[nodiscard]] Array<GamepadDescriptor> enumerate() override;
		[[nodiscard]] bool isConnected(size_t player) override;
		[[nodiscard]] const GamepadDescriptor& getInfo(size_t player) override;
		[[nodiscard]] bool down(size_t player, uint8 code) override;
		[[nodiscard]] bool pressed(size_t player, uint8 code) override;
		[[nodiscard]] bool up(size_t player, uint8 code) override;
		void clearInput(size_t player, uint8 code) override;
		[[nodiscard]] bool cleared(size_t player, uint8 code) override;
		[[nodiscard]] Duration pressedDuration(size_t player, uint8 code) override;
		[[nodiscard]] Optional<int32> povAngle(size_t player) override;
		[[nodiscard]] const Gamepad_impl& getInput(size_t player) override;

		// Window thread: a device arrived or left.
		void onDeviceArrival();
		void onDeviceRemoval();

	private:
		// Raw values of one open joystick. A slot whose used flag is false is free and has a null
		// joystick pointer.
		struct Device
		{
			bool used = false;
			Array<float> axes;
			// One per button, then four per hat (up, right, down, left).
			Array<uint8> buttons;
			Array<uint8> hats;
			String name;
			uint32 vendor = 0;
			uint32 product = 0;
			_SDL_Joystick* joystick = nullptr;
			int32 instanceId = -1;
		};

		struct Player
		{
			Array<ButtonState> buttons;
			std::array<ButtonState, 4> hat; // up, right, down, left
			Optional<int32> angle;
			Array<double> axes;
			GamepadDescriptor descriptor;
			bool connected = false;
		};

		void start();
		// The Locked methods expect the caller to hold m_deviceMutex; they do not take it
		// themselves.
		void enumerateLocked();
		bool pollLocked(size_t slot, bool decode);
		ButtonState* stateOf(size_t player, uint8 code);

		std::mutex m_deviceMutex;
		std::array<Device, MaxPlayers> m_devices;
		std::array<Device, MaxPlayers> m_snapshot;
		std::array<Player, MaxPlayers> m_players;
		std::array<Gamepad_impl, MaxPlayers> m_inputs;
		GamepadDescriptor m_emptyDescriptor;
		Gamepad_impl m_emptyInput;
		// Atomic because the window thread's device notifications read it before taking the lock.
		std::atomic<bool> m_started{false};
		bool m_ownsSubsystem = false;
	};
}
