#pragma once
// The per-button record every input component keeps, advanced exactly once per frame.
#include "zlv/Duration.hpp"
#include "zlv/Stopwatch.hpp"

namespace zlv
{
	struct ButtonState
	{
		Duration pressedDuration{0.0};
		Stopwatch holdTimer{false};
		bool up = false;
		bool pressed = false;
		bool down = false;
		bool cleared = false;

		void update(bool pressedNow);

		// Back to the state of a new record (a disconnected device).
		void reset()
		{
			pressedDuration = Duration{0.0};
			holdTimer.reset();
			up = pressed = down = cleared = false;
		}

		[[nodiscard]] bool queryDown() const noexcept { return down && (not cleared); }
		[[nodiscard]] bool queryPressed() const noexcept { return pressed && (not cleared); }
		[[nodiscard]] bool queryUp() const noexcept { return up; }
	};
}
