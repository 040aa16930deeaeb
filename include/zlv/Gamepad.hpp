#pragma once
// Up to sixteen game controllers read as raw joysticks (axes, buttons and hats).
#include "Array.hpp"
#include "Common.hpp"
#include "Input.hpp"
#include "String.hpp"

namespace zlv
{
	struct GamepadDescriptor
	{
		uint32 playerIndex = 0;
		uint32 vendorID = 0;
		uint32 productID = 0;
		String name;
	};

	struct Gamepad_impl
	{
		uint32 playerIndex = 0;
		Array<double> axes;
		Array<Input> buttons;
		Input povUp, povDown, povLeft, povRight;

		[[nodiscard]] bool isConnected() const;
		[[nodiscard]] explicit operator bool() const { return isConnected(); }
		[[nodiscard]] const GamepadDescriptor& getInfo() const;
		// Degrees clockwise from up (0, 45, ... 315); none when the first hat is centred.
		[[nodiscard]] Optional<int32> povAngle() const;
	};

	struct Gamepad_helper
	{
		[[nodiscard]] const Gamepad_impl& operator()(size_t playerIndex) const;
	};

	inline constexpr Gamepad_helper Gamepad;

	namespace System
	{
		// The connected controllers in player order.
		[[nodiscard]] Array<GamepadDescriptor> EnumerateGamepads();
	}
}
