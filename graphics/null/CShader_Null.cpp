#include "graphics/null/CShader_Null.hpp"

namespace zlv
{
	CShader_Null::~CShader_Null() = default;

	void CShader_Null::init() {}

}
