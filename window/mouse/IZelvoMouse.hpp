#pragma once
// Mouse buttons, the wheel and the first finger of a touch screen.
#include "zlv/Array.hpp"
#include "zlv/Duration.hpp"
#include "zlv/Input.hpp"
#include "zlv/PointVector.hpp"

namespace zlv
{
	class IZelvoMouse
	{
	public:
		virtual ~IZelvoMouse() = default;
		virtual void init() = 0;
		virtual void update() = 0;
		[[nodiscard]] virtual bool down(uint8 code) const = 0;
		[[nodiscard]] virtual bool pressed(uint8 code) const = 0;
		[[nodiscard]] virtual bool up(uint8 code) const = 0;
		virtual void clearInput(uint8 code) = 0;
		[[nodiscard]] virtual bool cleared(uint8 code) const = 0;
		[[nodiscard]] virtual Duration pressedDuration(uint8 code) const = 0;
		[[nodiscard]] virtual const Array<Input>& getAllInputs() const noexcept = 0;
		[[nodiscard]] virtual const Vec2& wheel() const noexcept = 0;
		// Window thread: wheel movement in notches (vertical positive towards the user).
		virtual void onScroll(double horizontal, double vertical) = 0;
	};
}
