#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include "window/window/IZelvoWindow.hpp"
#include "zlv/Scene.hpp"

struct SDL_Window;
union SDL_Event;

namespace zlv
{
	namespace detail
	{
		// Window thread, before CWindow::init and while the main thread writes the banner: starts SDL's video (its
		// X connection and its session-bus set-up take most of the time before a window can be made); init takes
		// the start over. A failure here is left for init to meet and report.
		void StartWindowVideo() noexcept;
	}

	// The SDL window. Created, pumped and destroyed on the window thread; the main thread's operations that change
	// the window run there through the window-thread request queue, so every SDL video call stays on one thread.
	//
	// The status has two copies. The window thread keeps the window's own record (sizes, bounds, frame metrics,
	// scaling and the minimised, maximised, focus and size-move flags) under a lock, and changes it only while it
	// holds that lock for a whole pass of events or a whole request, so the record always describes one state the
	// window really had. `getState` hands out the main thread's copy, taken from that record by `update` once per
	// frame and again after each of the main thread's own operations that wait for the window thread, so that a
	// resize or a move is visible as soon as it returns. The main thread alone writes the style, the fullscreen
	// flag and the minimum size, straight into its copy.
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

	private:
		// Window thread, with m_stateMutex held: one SDL event, as the message loop hands it over.
		void dispatchEvent(const SDL_Event& event);

		// These write the window thread's record; the caller holds m_stateMutex.
		void onBoundsUpdate();
		void onResize(Point clientSize);
		void onMinimizeMaximize(bool minimized, bool maximized);
		void onFocus(bool focused);
		void requestToggleFullscreen() noexcept { m_toggleFullscreenRequested = true; }
		void applyFullscreen(bool on, size_t monitorIndex, bool fromToggle);
		void applyStyleFlags(WindowStyle style);
		void runOnWindowThread(const std::function<void()>& task);
		// Runs `task` on the window thread with the record locked, then takes the main thread's copy.
		void changeOnWindowThread(const std::function<void()>& task);
		// Main thread: copies the window thread's record into the status `getState` hands out.
		void publishState();

		SDL_Window* m_window = nullptr;
		String m_title;
		String m_actualTitle;
		// The main thread's copy (see above).
		WindowStatus m_state;
		mutable std::mutex m_stateMutex;
		WindowStatus m_windowState;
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
