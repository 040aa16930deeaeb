#include "window/keyboard/CKeyboard.hpp"

namespace zlv
{
	CKeyboard::~CKeyboard() = default;

	void CKeyboard::init() {}

	void CKeyboard::update() {}

}
