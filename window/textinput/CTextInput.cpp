#include "window/textinput/CTextInput.hpp"

namespace zlv
{
	CTextInput::~CTextInput() = default;

	void CTextInput::init() {}

	void CTextInput::update() {}

}
