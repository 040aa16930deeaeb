/*
 * Answers the cursor interface without touching a pointer or a window: getters return the initial
 * state and one identity matrix, and setters drop their arguments.
 */
#include "window/cursor/CCursor_Null.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	CCursor_Null::CCursor_Null() = default;
	CCursor_Null::~CCursor_Null() = default;
	void CCursor_Null::init() {}
	bool CCursor_Null::update()
	{
		return true;
	}
	const CursorState& CCursor_Null::getState() const noexcept
	{
		return m_state;
	}
	bool CCursor_Null::setPos(Point)
	{
		return true;
	}
	const Mat3x2& CCursor_Null::getLocalTransform() const noexcept
	{
		return m_identity;
	}
	const Mat3x2& CCursor_Null::getCameraTransform() const noexcept
	{
		return m_identity;
	}
	const Mat3x2& CCursor_Null::getScreenTransform() const noexcept
	{
		return m_identity;
	}
	// Dropped, so getLocalTransform still returns the identity afterwards.
	void CCursor_Null::setLocalTransform(const Mat3x2&) {}
	void CCursor_Null::setCameraTransform(const Mat3x2&) {}
	void CCursor_Null::setScreenTransform(const Mat3x2&) {}
	bool CCursor_Null::isClippedToWindow() const noexcept
	{
		return false;
	}
	void CCursor_Null::clipToWindow(bool) {}
	void CCursor_Null::setDefaultStyle(CursorStyle) {}
	void CCursor_Null::requestStyle(StringView) {}
	void CCursor_Null::requestStyle(CursorStyle) {}
	// Reports success without storing anything, even for a repeated name or an empty image, where
	// CCursor returns false.
	bool CCursor_Null::registerCursor(StringView, const Image&, Point)
	{
		return true;
	}
}

ZELVO_COMPONENT_CLASS(Cursor, CCursor_Null)
