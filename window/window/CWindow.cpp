#include "window/window/CWindow.hpp"

namespace zlv
{
	CWindow::CWindow() : m_title(U"Zelvo App") {}

	CWindow::~CWindow() = default;

	void CWindow::init() {}

	void CWindow::update() {}

	void CWindow::setWindowTitle(const String& title)
	{
		m_title = title;
	}

	const String& CWindow::getWindowTitle() const noexcept
	{
		return m_title;
	}

	void CWindow::minimize() {}

	void CWindow::show() {}

	void CWindow::processMessages() {}

	void CWindow::destroyWindow() {}
}
