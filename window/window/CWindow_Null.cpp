#include "window/window/CWindow_Null.hpp"

namespace zlv
{
	CWindow_Null::CWindow_Null() : m_title(U"Zelvo App") {}

	CWindow_Null::~CWindow_Null() = default;

	void CWindow_Null::init() {}

	void CWindow_Null::update() {}

	void CWindow_Null::setWindowTitle(const String& title)
	{
		m_title = title;
	}

	const String& CWindow_Null::getWindowTitle() const noexcept
	{
		return m_title;
	}

	void CWindow_Null::minimize() {}

	void CWindow_Null::show() {}

	void CWindow_Null::processMessages() {}

	void CWindow_Null::destroyWindow() {}
}
