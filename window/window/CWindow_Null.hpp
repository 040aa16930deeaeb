/*
 * Declares a window that can be driven through the same calls as the SDL one but needs no events,
 * lock or window thread. Both getters hand out references into the object, so they are valid only
 * as long as it lives.
 */
#pragma once
#include "window/window/IZelvoWindow.hpp"

namespace zlv
{
	// The headless window: a title and a status record with the defaults, nothing on screen.
	class CWindow_Null final : public IZelvoWindow
	{
	public:
		CWindow_Null();
		~CWindow_Null() override;
		void init() override;
		void update() override;
		void setWindowTitle(const String& title) override;
		[[nodiscard]] const String& getWindowTitle() const noexcept override;
		[[nodiscard]] const WindowStatus& getState() const noexcept override;
		void setStyle(WindowStyle style) override;
		void setPos(const Point& pos) override;
		void maximize() override;
		void restore() override;
		void minimize() override;
		bool resizeByVirtualSize(const Point& size) override;
		bool resizeByFrameBufferSize(const Point& size) override;
		void setMinimumFrameBufferSize(const Point& size) override;
		void setFullscreen(bool fullscreen, size_t monitorIndex) override;
		void setToggleFullscreenEnabled(bool enabled) override;
		[[nodiscard]] bool isToggleFullscreenEnabled() const noexcept override;
		void show() override;
		void setTaskbarProgressBar(double progress) override;
		void processMessages() override;
		void destroyWindow() override;

	private:
		String m_title;
		// No method writes this after construction, so a caller that resizes or moves the window
		// and then reads the state sees the same values as before.
		WindowStatus m_state;
	};
}
