/*
 * Stands in for the window where nothing is shown. The title is the one thing a caller can change
 * and read back; the other operations drop their arguments, and the status keeps its defaults.
 */
#include "window/window/CWindow_Null.hpp"
#include "core/engine/EngineComponents.hpp"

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
	const WindowStatus& CWindow_Null::getState() const noexcept
	{
		return m_state;
	}
	void CWindow_Null::setStyle(WindowStyle) {}
	void CWindow_Null::setPos(const Point&) {}
	void CWindow_Null::maximize() {}
	void CWindow_Null::restore() {}
	void CWindow_Null::minimize() {}
	bool CWindow_Null::resizeByVirtualSize(const Point&)
	{
		// Reports success although no size changes, so Window::ResizeVirtual goes on to fit the
		// scene: in Virtual mode to the requested size, in Actual mode to the default frame-buffer
		// size still in m_state.
		return true;
	}
	bool CWindow_Null::resizeByFrameBufferSize(const Point&)
	{
		return true;
	}
	void CWindow_Null::setMinimumFrameBufferSize(const Point&) {}
	void CWindow_Null::setFullscreen(bool, size_t) {}
	void CWindow_Null::setToggleFullscreenEnabled(bool) {}
	bool CWindow_Null::isToggleFullscreenEnabled() const noexcept
	{
		return false;
	}
	void CWindow_Null::show() {}
	void CWindow_Null::setTaskbarProgressBar(double) {}
	void CWindow_Null::processMessages() {}
	void CWindow_Null::destroyWindow() {}
}

ZELVO_COMPONENT_CLASS(Window, CWindow_Null)
