#include "window/gamepad/CGamepad.hpp"

namespace zlv
{
	CGamepad::~CGamepad() = default;

	void CGamepad::init() {}

	void CGamepad::update() {}

}
