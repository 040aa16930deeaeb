#include "script/script/CScript.hpp"

namespace zlv
{
	CScript::~CScript() = default;

	void CScript::shutdown() {}

}
