#include "font/gui/CGUI.hpp"

namespace zlv
{
	CGUI::~CGUI() = default;

	void CGUI::init() {}

}
