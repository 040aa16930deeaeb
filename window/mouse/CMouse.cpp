#include "window/mouse/CMouse.hpp"

namespace zlv
{
	CMouse::~CMouse() = default;

	void CMouse::init() {}

	void CMouse::update() {}

}
