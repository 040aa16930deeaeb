#pragma once
// Mouse buttons as inputs, and the wheel.
#include "Array.hpp"
#include "Input.hpp"

namespace zlv
{
	inline constexpr Input MouseL{InputDevice::Mouse, 0};
	inline constexpr Input MouseR{InputDevice::Mouse, 1};
	inline constexpr Input MouseM{InputDevice::Mouse, 2};
	inline constexpr Input MouseX1{InputDevice::Mouse, 3};
	inline constexpr Input MouseX2{InputDevice::Mouse, 4};
	inline constexpr Input MouseX3{InputDevice::Mouse, 5};
	inline constexpr Input MouseX4{InputDevice::Mouse, 6};
	inline constexpr Input MouseX5{InputDevice::Mouse, 7};

	namespace Mouse
	{
		// Vertical wheel movement of this frame in notches; positive when turned towards the user.
		[[nodiscard]] double Wheel();
		// Horizontal wheel movement of this frame in notches; positive to the right.
		[[nodiscard]] double WheelH();
		// Every mouse button that is held or was released in this frame.
		[[nodiscard]] const Array<Input>& GetAllInputs();
	}
}
