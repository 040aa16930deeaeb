#include "renderer/null/CRenderer3D_Null.hpp"

namespace zlv
{
	CRenderer3D_Null::~CRenderer3D_Null() = default;

	void CRenderer3D_Null::init() {}

	void CRenderer3D_Null::flush() {}
}
