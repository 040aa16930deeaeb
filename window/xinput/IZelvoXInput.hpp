/*
 * Abstract interface for reading game controllers and driving their vibration; a controller is
 * picked by its user index, and a derived class supplies the behaviour.
 */
#pragma once
// Standard game controllers, four players.
#include "zlv/Duration.hpp"
#include "zlv/XInput.hpp"

namespace zlv
{
	class IZelvoXInput
	{
	public:
		// Virtual so that deleting an implementation through a pointer to this interface runs the
		// derived destructor.
		virtual ~IZelvoXInput() = default;
		virtual void init() = 0;
		virtual void update(bool deviceChanged) = 0;
		[[nodiscard]] virtual bool isConnected(size_t user) const = 0;
		virtual void setDeadZone(size_t user, size_t index, const DeadZone& deadZone) = 0;
		virtual void setVibration(size_t user, const XInputVibration& vibration) = 0;
		[[nodiscard]] virtual const XInputVibration& getVibration(size_t user) const = 0;
		virtual void pauseVibration(size_t user) = 0;
		virtual void resumeVibration(size_t user) = 0;
		// Const, unlike update and clearInput, so a const reference can read buttons but not poll
		// or clear them.
		[[nodiscard]] virtual bool down(size_t user, uint8 code) const = 0;
		[[nodiscard]] virtual bool pressed(size_t user, uint8 code) const = 0;
		[[nodiscard]] virtual bool up(size_t user, uint8 code) const = 0;
		virtual void clearInput(size_t user, uint8 code) = 0;
		[[nodiscard]] virtual bool cleared(size_t user, uint8 code) const = 0;
		[[nodiscard]] virtual Duration pressedDuration(size_t user, uint8 code) const = 0;
		// The returned reference is mutable, so callers can bypass the setters above.
		[[nodiscard]] virtual XInput_impl& getInput(size_t user) = 0;
	};
}
