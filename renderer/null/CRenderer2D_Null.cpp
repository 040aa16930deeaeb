#include "renderer/null/CRenderer2D_Null.hpp"

namespace zlv
{
	CRenderer2D_Null::~CRenderer2D_Null() = default;

	void CRenderer2D_Null::init() {}

}
