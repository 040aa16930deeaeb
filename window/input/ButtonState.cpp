/*
 * Advances one button by a frame, comparing the previous pressed flag with the new one to derive
 * the down and up edges and the hold time.
 */
#include "window/input/ButtonState.hpp"

namespace zlv
{
	void ButtonState::update(const bool pressedNow)
	{
		const bool was = pressed;
		pressed = pressedNow;

		if ((not was) && pressedNow)
		{
			down = true;
			up = false;
			cleared = false;
			holdTimer.restart();
			return;
		}

		down = false;
		cleared = false;

		if (was && (not pressedNow))
		{
			up = true;
			// Microseconds to seconds, so 250000 becomes 0.25; the full hold time is still
			// readable in the release frame.
			pressedDuration = Duration{static_cast<double>(holdTimer.us64()) / 1'000'000.0};
			holdTimer.reset();
		}
		else if (was && pressedNow)
		{
			up = false;
			pressedDuration = Duration{static_cast<double>(holdTimer.us64()) / 1'000'000.0};
		}
		else
		{
			up = false;
			pressedDuration = Duration{0.0};
		}
	}
}
