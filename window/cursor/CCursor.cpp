#include "window/cursor/CCursor.hpp"

namespace zlv
{
	CCursor::~CCursor() = default;

	void CCursor::init() {}

	bool CCursor::update()
	{
		return true;
	}

}
