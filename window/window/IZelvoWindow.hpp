#pragma once
// The program's single top-level window.
//
// Threads: the window is created, pumped and destroyed on the window thread (the process's first thread); every
// other operation is called on the main thread. The window thread drives the component like this:
//   - `init` runs once on the window thread while it holds the start-up lock, after the main thread has finished
//     `CSystem::init` and before `CSystem::init2`. Throwing an `Error` fails the start-up (exit code -1).
//   - `processMessages` runs on the window thread once per pass of its loop (about every millisecond) from the
//     moment the engine has initialised until the main thread has ended. It dispatches at most 100 pending events
//     and returns without waiting for more, so that the loop keeps noticing the main thread's end and destroy
//     requests. It also runs the main thread's pending window requests.
//   - `destroyWindow` runs on the window thread when the main thread has asked for the window's destruction
//     through `RequestWindowDestroy` (core/engine/EngineProcess.hpp); the loop clears the request afterwards, which
//     releases the waiting destructor. The headless window needs neither.
#include "zlv/PointVector.hpp"
#include "zlv/String.hpp"
#include "zlv/Window.hpp"

namespace zlv
{
	class IZelvoWindow
	{
	public:
		virtual ~IZelvoWindow() = default;
		virtual void init() = 0;
		virtual void update() = 0;
		virtual void setWindowTitle(const String& title) = 0;
		[[nodiscard]] virtual const String& getWindowTitle() const noexcept = 0;
		[[nodiscard]] virtual const WindowStatus& getState() const noexcept = 0;
		virtual void setStyle(WindowStyle style) = 0;
		virtual void setPos(const Point& pos) = 0;
		virtual void maximize() = 0;
		virtual void restore() = 0;
		virtual void minimize() = 0;
		virtual bool resizeByVirtualSize(const Point& size) = 0;
		virtual bool resizeByFrameBufferSize(const Point& size) = 0;
		virtual void setMinimumFrameBufferSize(const Point& size) = 0;
		virtual void setFullscreen(bool fullscreen, size_t monitorIndex) = 0;
		virtual void setToggleFullscreenEnabled(bool enabled) = 0;
		[[nodiscard]] virtual bool isToggleFullscreenEnabled() const noexcept = 0;
		virtual void show() = 0;
		virtual void setTaskbarProgressBar(double progress) = 0;

		// Window-thread operations (see above).
		virtual void processMessages() = 0;
		virtual void destroyWindow() = 0;
	};
}
