#include "graphics/null/CMesh_Null.hpp"

namespace zlv
{
	CMesh_Null::~CMesh_Null() = default;

	void CMesh_Null::init() {}

}
