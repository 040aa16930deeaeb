#include "font/font/CFont.hpp"

namespace zlv
{
	CFont::~CFont() = default;

	void CFont::init() {}

}
