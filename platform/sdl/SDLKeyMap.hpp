#pragma once
// Translation of SDL's physical key numbers into the engine's virtual-key codes.
#include "zlv/Common.hpp"

namespace zlv::Platform::SDL
{
	// Virtual-key code of an SDL scancode; 0 for keys the engine has no code for.
	[[nodiscard]] uint8 ScancodeToVirtualKey(int scancode) noexcept;

	// The SDL scancode that produces the virtual-key code (the first one in the table); 0 when none.
	[[nodiscard]] int VirtualKeyToScancode(uint8 virtualKey) noexcept;
}
