#pragma once
#include <atomic>
#include <functional>
#include "window/window/IZelvoWindow.hpp"
#include "zlv/Scene.hpp"

struct SDL_Window;
union SDL_Event;

namespace zlv
{
	// The SDL window. Created, pumped and destroyed on the window thread; the main thread's operations that change
	// the window run there through the window-thread request queue, so every SDL video call stays on one thread.
	class CWindow final : public IZelvoWindow
	{
	public:
		CWindow();
		~CWindow() override;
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

		// The SDL window (null before init and after destruction), for the renderer's GL context.
		[[nodiscard]] SDL_Window* getHandle() const noexcept { return m_window; }

		// Desktop position of the client area's top-left corner.
		[[nodiscard]] Point clientOrigin() const noexcept;

		// Moves the pointer to a client point; returns the client origin in desktop pixels.
		Point warpPointer(Point client);

		// Confines the pointer to the window, or releases it.
		void confinePointer(bool confine);

		// Window thread: one SDL event, as the message loop hands it over.
		void dispatchEvent(const SDL_Event& event);

	private:
		void onBoundsUpdate();
		void onResize(Point clientSize);
		void onMinimizeMaximize(bool minimized, bool maximized);
		void onFocus(bool focused);
		void requestToggleFullscreen() noexcept { m_toggleFullscreenRequested = true; }
		void applyFullscreen(bool on, size_t monitorIndex, bool fromToggle);
		void applyStyleFlags(WindowStyle style);
		void runOnWindowThread(const std::function<void()>& task);

		SDL_Window* m_window = nullptr;
		String m_title;
		String m_actualTitle;
		WindowStatus m_state;
		uint32 m_dpi = 96;
		std::atomic<int32> m_clientX{0};
		std::atomic<int32> m_clientY{0};
		Rect m_rectBeforeFullscreen{0, 0, 0, 0};
		ResizeMode m_savedResizeMode = ResizeMode::Virtual;
		bool m_resizeModeSaved = false;
		bool m_toggleFullscreenEnabled = true;
		std::atomic<bool> m_toggleFullscreenRequested{false};
		bool m_shown = false;
		bool m_serving = false;
		bool m_sdlInitialised = false;
	};
}
