#include "window/xinput/CXInput.hpp"

namespace zlv
{
	CXInput::~CXInput() = default;

	void CXInput::init() {}

	void CXInput::update(bool deviceChanged) {}

}
