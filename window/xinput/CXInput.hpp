/*
 * Holds the per-player state behind the controller component. Update writes the slots and then the
 * public input objects; the button queries read the slots directly. User numbers from MaxUsers up
 * are accepted and answered with neutral values.
 */
#pragma once
#include <array>
#include "window/input/ButtonState.hpp"
#include "window/xinput/IZelvoXInput.hpp"

// The struct behind SDL's SDL_GameController typedef, declared here so that users of this header
// don't need SDL's.
struct _SDL_GameController;

namespace zlv
{
	// Standard controllers through SDL's game-controller layer; players take the controllers in connection order.
	class CXInput final : public IZelvoXInput
	{
	public:
		static constexpr size_t MaxUsers = 4;

		CXInput();
		~CXInput() override;
		void init() override;
		void update(bool deviceChanged) override;
		[[nodiscard]] bool isConnected(size_t user) const override;
		void setDeadZone(size_t user, size_t index, const DeadZone& deadZone) override;
		void setVibration(size_t user, const XInputVibration& vibration) override;
		[[nodiscard]] const XInputVibration& getVibration(size_t user) const override;
		void pauseVibration(size_t user) override;
		void resumeVibration(size_t user) override;
		[[nodiscard]] bool down(size_t user, uint8 code) const override;
		[[nodiscard]] bool pressed(size_t user, uint8 code) const override;
		[[nodiscard]] bool up(size_t user, uint8 code) const override;
		void clearInput(size_t user, uint8 code) override;
		[[nodiscard]] bool cleared(size_t user, uint8 code) const override;
		[[nodiscard]] Duration pressedDuration(size_t user, uint8 code) const override;
		[[nodiscard]] XInput_impl& getInput(size_t user) override;

	private:
		struct User
		{
			std::array<ButtonState, 16> buttons;
			// Left trigger, right trigger, left stick x, y, right stick x, y.
			std::array<double, 6> values{};
			// In the order left trigger, right trigger, left stick, right stick; a stick shares
			// one zone between its axes.
			std::array<DeadZone, 4> deadZones{};
			// The strength last asked for, kept during a pause.
			XInputVibration vibration;
			bool paused = false;
			bool connected = false;
			// Owned by the slot: opened in update, closed in disconnect or the destructor.
			_SDL_GameController* controller = nullptr;
			int32 instanceId = -1;
			uint64 lastRumbleMs = 0;
		};

		void disconnect(size_t user);
		void sendRumble(size_t user, double left, double right);

		std::array<User, MaxUsers> m_users;
		// Separate from the slots because getInput hands out references to these; they stay valid
		// across reconnects.
		std::array<XInput_impl, MaxUsers> m_inputs;
		XInput_impl m_outOfRange;
		XInputVibration m_noVibration;
		bool m_available = false;
		bool m_ownsSubsystem = false;
	};
}
