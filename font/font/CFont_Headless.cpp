#include "font/font/CFont_Headless.hpp"

namespace zlv
{
	CFont_Headless::~CFont_Headless() = default;

	void CFont_Headless::init() {}

}
