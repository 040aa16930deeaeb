#include "window/cursor/CCursor_Null.hpp"

namespace zlv
{
	CCursor_Null::~CCursor_Null() = default;

	void CCursor_Null::init() {}

	bool CCursor_Null::update()
	{
		return true;
	}

}
