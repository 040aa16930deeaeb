#include "core/addon/CAddon.hpp"

namespace zlv
{
	CAddon::~CAddon() = default;

	bool CAddon::update()
	{
		return true;
	}

	void CAddon::draw() {}

}
