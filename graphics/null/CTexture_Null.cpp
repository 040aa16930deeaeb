#include "graphics/null/CTexture_Null.hpp"

namespace zlv
{
	CTexture_Null::~CTexture_Null() = default;

	void CTexture_Null::init() {}

}
