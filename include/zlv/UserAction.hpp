#pragma once
// What the user did since the previous frame; a chosen subset ends the frame loop.
#include "Common.hpp"

namespace zlv::UserAction
{
	using Flag = uint32;

	inline constexpr uint32 CloseButtonClicked = 0x01;
	inline constexpr uint32 EscapeKeyDown = 0x02;
	inline constexpr uint32 WindowDeactivated = 0x04;
	inline constexpr uint32 AnyKeyDown = 0x08;
	inline constexpr uint32 MouseButtonDown = 0x10;
	inline constexpr uint32 AnyKeyOrMouseDown = (AnyKeyDown | MouseButtonDown);
	inline constexpr uint32 Default = (CloseButtonClicked | EscapeKeyDown);
	inline constexpr uint32 NoAction = 0x00;
}
