/*
 * Runs the application window on SDL and turns its events into input and status for the engine.
 * Two status records exist: the window thread writes m_windowState under m_stateMutex, and
 * publishState copies it into m_state, which the program reads. Changes asked for by the program
 * travel the other way, as tasks that processMessages serves between batches of events. Style,
 * full screen and minimum size are decided on the program's side and live in m_state alone. init
 * must come before any window task has an effect, and destroyWindow ends the serving before it
 * destroys the window.
 */
#include "window/window/CWindow.hpp"
#include "window/DesktopBackend.hpp"
#include <SDL2/SDL.h>
#include <algorithm>
#include <cmath>
#include "core/engine/EngineProcess.hpp"
#include "core/engine/EngineCore.hpp"
#include "core/system/IZelvoSystem.hpp"
#include "core/useraction/IZelvoUserAction.hpp"
#include "platform/sdl/SDLKeyMap.hpp"
#include "platform/sdl/WindowThreadQueue.hpp"
#include "window/clipboard/CClipboard.hpp"
#include "window/cursor/CCursor.hpp"
#include "window/dragdrop/CDragDrop.hpp"
#include "window/gamepad/CGamepad.hpp"
#include "window/keyboard/CKeyboard.hpp"
#include "window/mouse/CMouse.hpp"
#include "window/textinput/CTextInput.hpp"
#include "window/window/SceneCalls.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/Error.hpp"
#include "zlv/Monitor.hpp"
#include "zlv/Scene.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/UserAction.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		detail::SceneCalls g_sceneCalls;
	}

	// Replaces the whole table at once. applyFullscreen tests updateSceneSize before calling it,
	// so an entry left unset is skipped.
	void detail::SetSceneCalls(const SceneCalls& calls) noexcept
	{
		g_sceneCalls = calls;
	}

	const detail::SceneCalls& detail::GetSceneCalls() noexcept
	{
		return g_sceneCalls;
	}

	namespace
	{
		// Bounds how long one pass keeps m_stateMutex. With 130 events waiting, 100 are handled
		// now and 30 stay in SDL's queue for the next pass.
		constexpr int MaxEventsPerPass = 100;

		EngineCore* Core() noexcept
		{
			return detail::GetEngineCore();
		}

		// This and the lookups below can give null, so each use tests the pointer before passing
		// an event on.
		CKeyboard* GetKeyboardComponent() noexcept
		{
			return DesktopBackend::Keyboard();
		}
		CMouse* GetMouseComponent() noexcept
		{
			return DesktopBackend::Mouse();
		}
		CCursor* GetCursorComponent() noexcept
		{
			return DesktopBackend::Cursor();
		}
		CTextInput* GetTextInputComponent() noexcept
		{
			return DesktopBackend::TextInput();
		}
		CGamepad* GetGamepadComponent() noexcept
		{
			return DesktopBackend::Gamepad();
		}
		CClipboard* GetClipboardComponent() noexcept
		{
			return DesktopBackend::Clipboard();
		}
		CDragDrop* GetDragDropComponent() noexcept
		{
			return DesktopBackend::DragDrop();
		}

		// Does nothing while the engine or its user action component does not exist, so window
		// events may arrive at such times.
		void ReportUserAction(const uint32 action) noexcept
		{
			if (Core() && Core()->pUserAction)
			{
				Core()->pUserAction->reportUserActions(action);
			}
		}

		void ReportDeviceChange() noexcept
		{
			if (Core() && Core()->pSystem)
			{
				Core()->pSystem->onDeviceChange();
			}
		}

		// SDL numbers the middle button 2 and the right one 3, so its value cannot serve as the
		// key: right becomes 2 and middle becomes 4. 0 marks a button without a key, which
		// dispatchEvent ignores.
		uint8 MouseButtonKey(const uint8 button) noexcept
		{
			switch (button)
			{
				case SDL_BUTTON_LEFT:
					return 1;
				case SDL_BUTTON_RIGHT:
					return 2;
				case SDL_BUTTON_MIDDLE:
					return 4;
				case SDL_BUTTON_X1:
					return 5;
				case SDL_BUTTON_X2:
					return 6;
				default:
					return 0;
			}
		}

		// The characters the system types for keys that SDL reports only as keys.
		char32 ControlCharacterOf(const SDL_Scancode scancode) noexcept
		{
			switch (scancode)
			{
				case SDL_SCANCODE_BACKSPACE:
					return 8;
				case SDL_SCANCODE_TAB:
					return 9;
				// Both Enter keys give a carriage return, 13, and not a line feed.
				case SDL_SCANCODE_RETURN:
				case SDL_SCANCODE_KP_ENTER:
					return 13;
				case SDL_SCANCODE_ESCAPE:
					return 27;
				default:
					return 0;
			}
		}
	}

	CWindow::CWindow() : m_title(U"Zelvo App"), m_actualTitle(U"Zelvo App") {}

	CWindow::~CWindow()
	{
		// Only asks for the destruction; the SDL calls are in destroyWindow. That method sets
		// m_window to null, so a window already gone is not asked for again.
		if (m_window)
		{
			detail::RequestWindowDestroy();
		}
	}

	namespace
	{
		// Must run before SDL's video starts, since the driver is chosen at that moment; both
		// places that start it call this first.
		void SetVideoHints() noexcept
		{
			SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
			SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
			// Stops SDL from making mouse events out of touches, and the next hint the reverse, so
			// that one finger is not handled as two devices.
			SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
			SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
			SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
			// Lets SDL send SDL_TEXTEDITING_EXT for a composition too long for the fixed buffer of
			// SDL_TEXTEDITING.
			SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
			SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_PING, "0");
		}

		// Window thread only: whether StartWindowVideo started SDL's video, so that init takes that start over.
		bool g_videoStartedEarly = false;
	}

	void detail::StartWindowVideo() noexcept
	{
		SetVideoHints();
		// A failure is not reported here. The flag stays false, and init starts the video again
		// and throws if that fails too.
		g_videoStartedEarly = (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
	}

	void CWindow::init()
	{
		SetVideoHints();

		if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
		{
			throw EngineError{U"SDL_InitSubSystem(SDL_INIT_VIDEO) failed: " + TextCodec::FromUTF8(SDL_GetError())};
		}
		// Set before the later steps that can throw, so that destroyWindow can take back the video
		// start even when no window was made.
		m_sdlInitialised = true;
		if (g_videoStartedEarly)
		{
			// The early start counted once more; what stays is the count the window's end takes back.
			SDL_QuitSubSystem(SDL_INIT_VIDEO);
			g_videoStartedEarly = false;
		}
		// Controllers are optional: without them the window still works.
		SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

		const Array<MonitorInfo> monitors = System::EnumActiveMonitors();
		if (monitors.empty())
		{
			throw EngineError{U"System::EnumActiveMonitors() failed"};
		}
		const MonitorInfo& primary =
		    *std::find_if(monitors.begin(), monitors.end(), [](const MonitorInfo& m) { return m.isPrimary; });
		// A monitor without a scaling value counts as 1.0. With 1.5 the DPI is 144 and a virtual
		// size of 800 x 600 gives a frame buffer of 1200 x 900. The stored scaling is derived from
		// the rounded DPI.
		const double s = primary.scaling.value_or(1.0);
		m_dpi = static_cast<uint32>(std::round(s * 96.0));
		std::unique_lock stateLock{m_stateMutex};
		m_windowState.scaling = (m_dpi / 96.0);
		m_windowState.frameBufferSize = Point{static_cast<int32>(m_windowState.virtualSize.x * s),
		                                      static_cast<int32>(m_windowState.virtualSize.y * s)};
		const Point size = m_windowState.frameBufferSize;

		// Centres the window by the size of the work area. A width of 1200 in 1920 leaves an
		// offset of 360; a width of 2000 would give -40, and the clamp puts it at the monitor's
		// edge instead.
		const int32 x = primary.monitorRect.x + std::max(0, (primary.workArea.w - size.x) / 2);
		const int32 y = primary.monitorRect.y + std::max(0, (primary.workArea.h - size.y) / 2);

		// The OpenGL renderer makes its context later on the main thread; the pixel format is fixed now.
		SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 4);
		SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
		SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
		SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
		SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
		SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

		Uint32 flags = SDL_WINDOW_OPENGL;
		// A framed window starts hidden and appears with the first call that shows it, such as
		// show or setStyle. A frameless one is visible from its creation.
		if (m_state.style != WindowStyle::Frameless)
		{
			flags |= SDL_WINDOW_HIDDEN;
		}
		m_window = SDL_CreateWindow(TextCodec::ToUTF8(m_actualTitle).c_str(), x, y, size.x, size.y, flags);
		if (not m_window)
		{
			throw EngineError{U"SDL_CreateWindow() failed: " + TextCodec::FromUTF8(SDL_GetError())};
		}
		// The creation flags say nothing of border or resizing, so the style is applied to the
		// finished window, and the bounds are read after it.
		applyStyleFlags(m_state.style);
		onBoundsUpdate();
		// publishState locks the same mutex, so it is released first.
		stateLock.unlock();
		// The main thread waits for this start-up stage to end, and reads the status only after it.
		publishState();

		if (SDL_GetNumTouchDevices() > 0)
		{
			ZLV_LOG_INFO(U"ℹ️ An input digitizer with support for multiple inputs found");
		}

		if (CTextInput* textInput = GetTextInputComponent())
		{
			textInput->init();
		}
	}

	void CWindow::update()
	{
		// The frame's status: what the program and the components read until the next frame.
		publishState();

		if (m_toggleFullscreenEnabled && m_toggleFullscreenRequested)
		{
			// Full screen by the toggle shows the scene as it is, letterboxed; leaving it brings back the mode
			// the program had chosen.
			if (not m_resizeModeSaved)
			{
				m_savedResizeMode = Scene::GetResizeMode();
				m_resizeModeSaved = true;
			}
			// applyFullscreen changes m_state.fullscreen, so the old value is kept to choose
			// between setting Keep and restoring the saved mode.
			const bool wasFullscreen = m_state.fullscreen;
			applyFullscreen((not wasFullscreen), System::GetCurrentMonitorIndex(), true);
			if (not wasFullscreen)
			{
				Scene::SetResizeMode(ResizeMode::Keep);
			}
			else if (m_resizeModeSaved)
			{
				Scene::SetResizeMode(m_savedResizeMode);
				m_resizeModeSaved = false;
			}
		}
		// Cleared even when the toggle is disabled, so a request made in that time does not take
		// effect once it is enabled.
		m_toggleFullscreenRequested = false;
	}

	void CWindow::setWindowTitle(const String& title)
	{
		// Spares the trip to the window thread when the title is unchanged. Before init there is
		// no window, so only the strings change and init creates the window with them.
		if (title != m_actualTitle)
		{
			runOnWindowThread([&] { SDL_SetWindowTitle(m_window, TextCodec::ToUTF8(title).c_str()); });
			m_actualTitle = title;
		}
		m_title = title;
	}

	const String& CWindow::getWindowTitle() const noexcept
	{
		return m_title;
	}

	const WindowStatus& CWindow::getState() const noexcept
	{
		return m_state;
	}

	void CWindow::setStyle(const WindowStyle style)
	{
		// Full screen has its own borderless look, and leaving it applies m_state.style again, so
		// a new style is not accepted meanwhile.
		if (m_state.fullscreen || (style == m_state.style))
		{
			return;
		}
		if (not m_shown)
		{
			show();
		}
		// Set before the change, because publishState carries the style over from m_state.
		m_state.style = style;
		changeOnWindowThread(
		    [&]
		    {
			    applyStyleFlags(style);
			    onBoundsUpdate();
			    SDL_ShowWindow(m_window);
			    SDL_RaiseWindow(m_window);
		    });
		m_shown = true;
	}

	void CWindow::setPos(const Point& pos)
	{
		if (m_state.fullscreen)
		{
			return;
		}
		changeOnWindowThread(
		    [&]
		    {
			    int top = 0, left = 0, bottom = 0, right = 0;
			    // pos means the outer corner of the frame, while SDL places the client area. With
			    // a left border of 8 and a top border of 30, (100, 100) becomes (108, 130), and
			    // onBoundsUpdate subtracts the borders again.
			    SDL_GetWindowBordersSize(m_window, &top, &left, &bottom, &right);
			    SDL_SetWindowPosition(m_window, pos.x + left, pos.y + top);
			    onBoundsUpdate();
		    });
	}

	void CWindow::maximize()
	{
		if (m_state.style == WindowStyle::Fixed)
		{
			ZLV_LOG_FAIL(U"A window with WindowStyle::Fixed cannot be maximized");
			return;
		}
		// The maximized flag is not set here. It follows when SDL's event reaches
		// onMinimizeMaximize, and restore and minimize work the same way.
		runOnWindowThread([&] { SDL_MaximizeWindow(m_window); });
	}

	void CWindow::restore()
	{
		runOnWindowThread([&] { SDL_RestoreWindow(m_window); });
	}

	void CWindow::minimize()
	{
		if (m_window)
		{
			runOnWindowThread([&] { SDL_MinimizeWindow(m_window); });
		}
	}

	bool CWindow::resizeByVirtualSize(const Point& size)
	{
		// The product is formed in 64 bits so that large sizes do not overflow before the
		// division. At 144 DPI 800 becomes 1200; fractions are cut off, so 801 at 120 DPI gives
		// 1001.
		return resizeByFrameBufferSize(Point{static_cast<int32>(static_cast<int64>(size.x) * m_dpi / 96),
		                                     static_cast<int32>(static_cast<int64>(size.y) * m_dpi / 96)});
	}

	bool CWindow::resizeByFrameBufferSize(const Point& size)
	{
		// The current size counts as success, and the window is neither touched nor shown.
		if (size == m_state.frameBufferSize)
		{
			return true;
		}
		// Full screen ends first, because leaving it puts back the earlier rectangle, which would
		// otherwise overwrite the new size.
		if (m_state.fullscreen)
		{
			applyFullscreen(false, System::GetCurrentMonitorIndex(), false);
		}
		if (m_state.maximized)
		{
			restore();
		}
		if ((size.x < m_state.minFrameBufferSize.x) || (size.y < m_state.minFrameBufferSize.y))
		{
			return false;
		}
		changeOnWindowThread(
		    [&]
		    {
			    SDL_SetWindowSize(m_window, size.x, size.y);
			    SDL_ShowWindow(m_window);
			    // SDL records the new size at once; the status follows it before the caller goes on, as the
			    // scene size is read right after a resize.
			    int w = 0, h = 0;
			    SDL_GetWindowSize(m_window, &w, &h);
			    onResize(Point{w, h});
			    onBoundsUpdate();
		    });
		m_shown = true;
		return true;
	}

	void CWindow::setMinimumFrameBufferSize(const Point& size)
	{
		m_state.minFrameBufferSize = size;
		// SDL refuses a minimum below 1, so it gets at least 1 x 1, while m_state keeps the value
		// as given for the check in resizeByFrameBufferSize.
		runOnWindowThread([&] { SDL_SetWindowMinimumSize(m_window, std::max(1, size.x), std::max(1, size.y)); });
	}

	void CWindow::setFullscreen(const bool fullscreen, const size_t monitorIndex)
	{
		applyFullscreen(fullscreen, monitorIndex, false);
	}

	void CWindow::setToggleFullscreenEnabled(const bool enabled)
	{
		m_toggleFullscreenEnabled = enabled;
	}

	bool CWindow::isToggleFullscreenEnabled() const noexcept
	{
		return m_toggleFullscreenEnabled;
	}

	void CWindow::show()
	{
		changeOnWindowThread(
		    [&]
		    {
			    SDL_ShowWindow(m_window);
			    SDL_RaiseWindow(m_window);
			    SDL_SetWindowInputFocus(m_window);
			    onBoundsUpdate();
		    });
		m_shown = true;
	}

	// No task bar progress indicator exists on this desktop.
	void CWindow::setTaskbarProgressBar(double) {}

	void CWindow::processMessages()
	{
		auto& queue = Platform::SDL::WindowThreadQueue::Get();
		// Serving begins with the first pass, on the thread that runs it, and lasts until
		// destroyWindow.
		if (not m_serving)
		{
			queue.beginServing();
			m_serving = true;
		}
		queue.serve();
		if (CDragDrop* dragDrop = GetDragDropComponent())
		{
			dragDrop->process();
		}

		SDL_PumpEvents();
		SDL_Event events[MaxEventsPerPass];
		// Takes the events out of SDL's queue. A failure gives a negative count, and the loop then
		// handles nothing.
		const int count = SDL_PeepEvents(events, MaxEventsPerPass, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
		{
			// One pass is one change of the record: a move and a resize that arrive together are never seen apart.
			std::lock_guard stateLock{m_stateMutex};
			for (int i = 0; i < count; ++i)
			{
				dispatchEvent(events[i]);
			}
		}
		if (CClipboard* clipboard = GetClipboardComponent())
		{
			clipboard->serve();
		}
		// Tasks that came in during the events need not wait for the next pass. Both calls stay
		// outside the lock, as tasks from changeOnWindowThread take m_stateMutex themselves.
		queue.serve();
	}

	// Undoes init in reverse order. Each part is guarded by its own flag or pointer and then
	// reset, so a second call does nothing.
	void CWindow::destroyWindow()
	{
		auto& queue = Platform::SDL::WindowThreadQueue::Get();
		if (m_serving)
		{
			// Serving ends while the window still exists, because the tasks use m_window.
			queue.endServing();
			m_serving = false;
		}
		if (m_window)
		{
			SDL_DestroyWindow(m_window);
			m_window = nullptr;
		}
		if (m_sdlInitialised)
		{
			SDL_QuitSubSystem(SDL_INIT_VIDEO);
			m_sdlInitialised = false;
		}
	}

	// Reads two atomics without m_stateMutex, so dispatchEvent can call it while processMessages
	// holds that lock.
	Point CWindow::clientOrigin() const noexcept
	{
		return Point{m_clientX.load(), m_clientY.load()};
	}

	// Takes a client position and returns the client area's origin on the screen, so the caller
	// can work out the pointer's screen position. For an origin of (200, 100), client (10, 20) is
	// (210, 120).
	Point CWindow::warpPointer(const Point client)
	{
		runOnWindowThread([&] { SDL_WarpMouseInWindow(m_window, client.x, client.y); });
		return clientOrigin();
	}

	void CWindow::confinePointer(const bool confine)
	{
		runOnWindowThread([&] { SDL_SetWindowMouseGrab(m_window, confine ? SDL_TRUE : SDL_FALSE); });
	}

	// Runs with m_stateMutex held by processMessages, so the on... handlers write m_windowState
	// directly and must not go through changeOnWindowThread or publishState.
	void CWindow::dispatchEvent(const SDL_Event& event)
	{
		switch (event.type)
		{
			case SDL_WINDOWEVENT:
				switch (event.window.event)
				{
					// The close button is only reported; the window stays open until something
					// else decides to end it.
					case SDL_WINDOWEVENT_CLOSE:
						ReportUserAction(UserAction::CloseButtonClicked);
						break;
					case SDL_WINDOWEVENT_MOVED:
						onBoundsUpdate();
						break;
					// SDL sends this for changes by the user and by the program alike, so after
					// resizeByFrameBufferSize the same size is simply recorded again.
					case SDL_WINDOWEVENT_SIZE_CHANGED:
						onBoundsUpdate();
						onResize(Point{event.window.data1, event.window.data2});
						break;
					case SDL_WINDOWEVENT_MINIMIZED:
						onMinimizeMaximize(true, false);
						break;
					case SDL_WINDOWEVENT_MAXIMIZED:
						onMinimizeMaximize(false, true);
						break;
					case SDL_WINDOWEVENT_RESTORED:
						onMinimizeMaximize(false, false);
						break;
					case SDL_WINDOWEVENT_FOCUS_GAINED:
						onFocus(true);
						break;
					case SDL_WINDOWEVENT_FOCUS_LOST:
						onFocus(false);
						break;
					default:
						break;
				}
				break;

			case SDL_KEYDOWN:
			case SDL_KEYUP:
			{
				const bool isDown = (event.type == SDL_KEYDOWN);
				const SDL_Scancode scancode = event.key.keysym.scancode;
				const uint8 vk = Platform::SDL::ScancodeToVirtualKey(scancode);
				const bool altHeld = ((event.key.keysym.mod & KMOD_ALT) != 0);
				// Alt+Enter is used up here, so its press reaches neither the keyboard component
				// nor the text input. Repeats are swallowed too, or holding the keys would switch
				// back and forth.
				if (isDown && altHeld && ((scancode == SDL_SCANCODE_RETURN) || (scancode == SDL_SCANCODE_KP_ENTER)))
				{
					if (not event.key.repeat)
					{
						requestToggleFullscreen();
					}
					break;
				}
				if (CKeyboard* keyboard = GetKeyboardComponent(); keyboard && vk)
				{
					// The system state follows every press and release of a known key, including
					// repeats and keys with Alt, so a release is not missed. A vk of 0 means the
					// key has no mapping.
					keyboard->setSystemKeyState(vk, isDown);
					// Keys typed with Alt held are system keys, which the event queue does not record.
					if ((not event.key.repeat) && (not altHeld))
					{
						keyboard->onKeyEvent(vk, isDown, (not isDown));
					}
				}
				// Repeats are let through, so holding Backspace or Enter keeps producing its
				// character.
				if (isDown && (not altHeld))
				{
					if (const char32 ch = ControlCharacterOf(scancode))
					{
						if (CTextInput* textInput = GetTextInputComponent())
						{
							textInput->pushChar(ch);
						}
					}
				}
				break;
			}

			case SDL_TEXTINPUT:
				if (CTextInput* textInput = GetTextInputComponent())
				{
					// One event can carry several characters, and the UTF-8 text is decoded first
					// so that each code point is pushed whole.
					for (const char32 ch : TextCodec::FromUTF8(event.text.text))
					{
						textInput->pushChar(ch);
					}
				}
				break;

			case SDL_TEXTEDITING:
				if (CTextInput* textInput = GetTextInputComponent())
				{
					textInput->onComposition(TextCodec::FromUTF8(event.edit.text), event.edit.start, event.edit.length);
				}
				break;

			case SDL_TEXTEDITING_EXT:
				if (CTextInput* textInput = GetTextInputComponent())
				{
					textInput->onComposition(TextCodec::FromUTF8(event.editExt.text ? event.editExt.text : ""),
					                         event.editExt.start, event.editExt.length);
				}
				// SDL hands this text's ownership to the receiver, so it is freed outside the
				// test, whether or not a text input exists.
				SDL_free(event.editExt.text);
				break;

			case SDL_MOUSEMOTION:
				// Motion that SDL derived from a touch is skipped, since the finger events below
				// report the same contact.
				if ((event.motion.which != SDL_TOUCH_MOUSEID))
				{
					if (CCursor* cursor = GetCursorComponent())
					{
						const Point origin = clientOrigin();
						cursor->onPointerMoved(Point{event.motion.x, event.motion.y},
						                       Point{origin.x + event.motion.x, origin.y + event.motion.y});
					}
				}
				break;

			case SDL_MOUSEBUTTONDOWN:
			case SDL_MOUSEBUTTONUP:
				if (event.button.which != SDL_TOUCH_MOUSEID)
				{
					// Mouse buttons are kept as virtual keys in the keyboard component. Only the
					// system state is set; no key event is recorded for them.
					if (const uint8 vk = MouseButtonKey(event.button.button))
					{
						if (CKeyboard* keyboard = GetKeyboardComponent())
						{
							keyboard->setSystemKeyState(vk, (event.type == SDL_MOUSEBUTTONDOWN));
						}
					}
				}
				break;

			case SDL_MOUSEWHEEL:
				if (CMouse* mouse = GetMouseComponent())
				{
					// A flipped wheel reverses both axes: a preciseY of 1 normally reaches
					// onScroll as -1, and when flipped as 1.
					const double flip = ((event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) ? -1.0 : 1.0);
					// SDL counts a notch away from the user as +1; the engine counts it as -1.
					mouse->onScroll(flip * event.wheel.preciseX, -flip * event.wheel.preciseY);
				}
				break;

			case SDL_FINGERDOWN:
			case SDL_FINGERMOTION:
			case SDL_FINGERUP:
				if (CMouse* mouse = GetMouseComponent())
				{
					const Point origin = clientOrigin();
					// SDL gives finger positions as fractions of the window. An x of 0.5 in a
					// width of 1200 with the origin at 200 gives the screen position 800.
					CMouse::TouchRecord record;
					record.contactId = event.tfinger.fingerId;
					record.screenPos =
					    Point{origin.x + static_cast<int32>(event.tfinger.x * m_windowState.frameBufferSize.x),
					          origin.y + static_cast<int32>(event.tfinger.y * m_windowState.frameBufferSize.y)};
					record.isUp = (event.type == SDL_FINGERUP);
					mouse->onTouchInput(Array<CMouse::TouchRecord>{record});
				}
				break;

			case SDL_SYSWMEVENT:
			case SDL_DROPBEGIN:
			case SDL_DROPCOMPLETE:
				if (CDragDrop* dragDrop = GetDragDropComponent())
				{
					dragDrop->onEvent(event);
				}
				break;

			case SDL_DROPFILE:
			case SDL_DROPTEXT:
				if (CDragDrop* dragDrop = GetDragDropComponent())
				{
					dragDrop->onEvent(event); // takes the dropped text's ownership
				}
				else
				{
					// Without a component nobody takes over the dropped text, so it is freed here.
					SDL_free(event.drop.file);
				}
				break;

			case SDL_JOYDEVICEADDED:
				ReportDeviceChange();
				if (CGamepad* gamepad = GetGamepadComponent())
				{
					gamepad->onDeviceArrival();
				}
				break;

			case SDL_JOYDEVICEREMOVED:
				ReportDeviceChange();
				if (CGamepad* gamepad = GetGamepadComponent())
				{
					gamepad->onDeviceRemoval();
				}
				break;

			default:
				break;
		}
	}

	// Rebuilds the outer rectangle from SDL's client position and size plus the borders; the
	// caller holds m_stateMutex. A client area at (108, 130) of 1200 x 900 with borders of 30 on
	// top and 8 elsewhere gives the bounds (100, 100, 1216, 938).
	void CWindow::onBoundsUpdate()
	{
		if (not m_window)
		{
			return;
		}
		int x = 0, y = 0, w = 0, h = 0;
		SDL_GetWindowPosition(m_window, &x, &y);
		SDL_GetWindowSize(m_window, &w, &h);
		int top = 0, left = 0, bottom = 0, right = 0;
		// SDL may not know the borders, for example before the window is shown. They then count as
		// 0, and the bounds equal the client area.
		if (SDL_GetWindowBordersSize(m_window, &top, &left, &bottom, &right) != 0)
		{
			top = left = bottom = right = 0;
		}
		m_clientX = x;
		m_clientY = y;
		m_windowState.bounds = Rect{x - left, y - top, w + left + right, h + top + bottom};
		m_windowState.frameSize = Point{left, bottom};
		// The top border is taken as the title bar plus an edge as thick as the bottom one: 30 - 8
		// = 22.
		m_windowState.titleBarHeight = (top - bottom);
	}

	void CWindow::onResize(const Point clientSize)
	{
		// A size of 0 x 0 is ignored, so the last real size remains for the scene.
		if ((clientSize.x == 0) && (clientSize.y == 0))
		{
			return;
		}
		m_windowState.frameBufferSize = clientSize;
		// Fractions are cut off: at a scaling of 2.0, 1601 x 900 gives a virtual size of 800 x
		// 450.
		m_windowState.virtualSize = Point{static_cast<int32>(clientSize.x * (1.0 / m_windowState.scaling)),
		                                  static_cast<int32>(clientSize.y * (1.0 / m_windowState.scaling))};
	}

	// Sets both flags together, so they are never true at once; a restored window passes false for
	// both.
	void CWindow::onMinimizeMaximize(const bool minimized, const bool maximized)
	{
		if (minimized)
		{
			m_windowState.minimized = true;
			m_windowState.maximized = false;
		}
		else
		{
			m_windowState.minimized = false;
			m_windowState.maximized = maximized;
		}
	}

	void CWindow::onFocus(const bool focused)
	{
		if (not focused)
		{
			ReportUserAction(UserAction::WindowDeactivated);
		}
		m_windowState.focused = focused;
	}

	void CWindow::applyFullscreen(const bool on, size_t monitorIndex, const bool fromToggle)
	{
		// Besides saving work, this protects m_rectBeforeFullscreen: entering twice would replace
		// the normal rectangle with the monitor's.
		if (on == m_state.fullscreen)
		{
			return;
		}
		if (on)
		{
			const Array<MonitorInfo> monitors = System::EnumActiveMonitors();
			if (monitors.empty())
			{
				return;
			}
			if (monitors.size() <= monitorIndex)
			{
				// An index out of range falls back to the current monitor. With two monitors, 5 is
				// replaced by that index, and the clamp below keeps the result at 1 or less.
				monitorIndex = System::GetCurrentMonitorIndex();
			}
			const Rect target = monitors[std::min(monitorIndex, monitors.size() - 1)].monitorRect;
			changeOnWindowThread(
			    [&]
			    {
				    int x = 0, y = 0, w = 0, h = 0;
				    SDL_GetWindowPosition(m_window, &x, &y);
				    SDL_GetWindowSize(m_window, &w, &h);
				    // This is SDL's client rectangle without borders, the form in which
				    // SDL_SetWindowPosition and SDL_SetWindowSize take it back on leaving.
				    m_rectBeforeFullscreen = Rect{x, y, w, h};
				    // Covering the monitor with a borderless window on top works with any window manager (and
				    // without one), where a fullscreen request to the manager may be ignored.
				    SDL_SetWindowResizable(m_window, SDL_TRUE);
				    SDL_SetWindowBordered(m_window, SDL_FALSE);
				    SDL_SetWindowAlwaysOnTop(m_window, SDL_TRUE);
				    SDL_SetWindowPosition(m_window, target.x, target.y);
				    SDL_SetWindowSize(m_window, target.w, target.h);
				    SDL_ShowWindow(m_window);
				    // The size is recorded at once instead of with SDL's later event, because
				    // updateSceneSize below may need it in this same call.
				    onResize(Point{target.w, target.h});
				    onBoundsUpdate();
			    });
		}
		else
		{
			// Copied here so that the task on the window thread does not read m_state.
			const WindowStyle style = m_state.style;
			changeOnWindowThread(
			    [&]
			    {
				    SDL_SetWindowAlwaysOnTop(m_window, SDL_FALSE);
				    applyStyleFlags(style);
				    SDL_SetWindowSize(m_window, m_rectBeforeFullscreen.w, m_rectBeforeFullscreen.h);
				    SDL_SetWindowPosition(m_window, m_rectBeforeFullscreen.x, m_rectBeforeFullscreen.y);
				    SDL_ShowWindow(m_window);
				    onResize(Point{m_rectBeforeFullscreen.w, m_rectBeforeFullscreen.h});
				    onBoundsUpdate();
			    });
		}
		// Set after the change; from then on publishState carries it over from m_state, since the
		// window's own record does not track it.
		m_state.fullscreen = on;
		m_shown = true;

		// With the toggle, update handles the resize mode itself. A direct call ends that
		// arrangement: a saved mode comes back, and the scene is resized unless the mode is Keep.
		if (not fromToggle)
		{
			if (m_resizeModeSaved)
			{
				Scene::SetResizeMode(m_savedResizeMode);
				m_resizeModeSaved = false;
			}
			if (Scene::GetResizeMode() != ResizeMode::Keep)
			{
				if (detail::GetSceneCalls().updateSceneSize)
				{
					detail::GetSceneCalls().updateSceneSize();
				}
			}
		}
	}

	void CWindow::applyStyleFlags(const WindowStyle style)
	{
		switch (style)
		{
			case WindowStyle::Fixed:
				SDL_SetWindowBordered(m_window, SDL_TRUE);
				SDL_SetWindowResizable(m_window, SDL_FALSE);
				break;
			case WindowStyle::Frameless:
				SDL_SetWindowBordered(m_window, SDL_FALSE);
				SDL_SetWindowResizable(m_window, SDL_FALSE);
				break;
			// A value outside the enumeration is treated like Sizable.
			case WindowStyle::Sizable:
			default:
				SDL_SetWindowBordered(m_window, SDL_TRUE);
				SDL_SetWindowResizable(m_window, SDL_TRUE);
				break;
		}
	}

	// Without a window the task is dropped silently. Callers capture locals by reference and use
	// the results right afterwards, so they count on run returning only when the task is done.
	void CWindow::runOnWindowThread(const std::function<void()>& task)
	{
		if (m_window)
		{
			Platform::SDL::WindowThreadQueue::Get().run(task);
		}
	}

	// Runs the task under m_stateMutex so that its updates appear as one change, then publishes,
	// so the caller sees the new status on return. A task must not lock the mutex again.
	void CWindow::changeOnWindowThread(const std::function<void()>& task)
	{
		runOnWindowThread(
		    [&]
		    {
			    std::lock_guard stateLock{m_stateMutex};
			    task();
		    });
		publishState();
	}

	void CWindow::publishState()
	{
		WindowStatus state;
		{
			std::lock_guard stateLock{m_stateMutex};
			state = m_windowState;
		}
		// These three fields are kept from m_state because the window thread does not maintain
		// them. Copying the record alone would undo a style, full screen or minimum size set by
		// the program.
		state.style = m_state.style;
		state.fullscreen = m_state.fullscreen;
		state.minFrameBufferSize = m_state.minFrameBufferSize;
		m_state = state;
	}
}

ZELVO_COMPONENT_CLASS(Window, CWindow)
