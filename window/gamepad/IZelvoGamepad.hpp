/*
 * Declares the controller queries, keyed by player slot and button code, that the input functions
 * call without knowing the backend. They are not const, which lets an implementation start its
 * backend on the first question.
 */
#pragma once
// Raw game controllers (joysticks), sixteen player slots.
#include "zlv/Duration.hpp"
#include "zlv/Gamepad.hpp"

namespace zlv
{
	class IZelvoGamepad
	{
	public:
		virtual ~IZelvoGamepad() = default;
		virtual void init() = 0;
		virtual void update() = 0;
		[[nodiscard]] virtual Array<GamepadDescriptor> enumerate() = 0;
		[[nodiscard]] virtual bool isConnected(size_t player) = 0;
		[[nodiscard]] virtual const GamepadDescriptor& getInfo(size_t player) = 0;
		[[nodiscard]] virtual bool down(size_t player, uint8 code) = 0;
		[[nodiscard]] virtual bool pressed(size_t player, uint8 code) = 0;
		[[nodiscard]] virtual bool up(size_t player, uint8 code) = 0;
		virtual void clearInput(size_t player, uint8 code) = 0;
		[[nodiscard]] virtual bool cleared(size_t player, uint8 code) = 0;
		[[nodiscard]] virtual Duration pressedDuration(size_t player, uint8 code) = 0;
		// CGamepad answers in degrees clockwise from up, and with none while the hat is centred.
		[[nodiscard]] virtual Optional<int32> povAngle(size_t player) = 0;
		[[nodiscard]] virtual const Gamepad_impl& getInput(size_t player) = 0;
	};
}
