/*
 * Turns the free functions of the Window namespace into calls on the engine's window component, so
 * no state is kept here. The resizing functions do more than forward: they check the size, resize
 * the window, fit the scene to the result and centre the window if asked, in that order. A size
 * out of range throws before anything changes, while a refusal by the window returns false and
 * leaves scene and position alone.
 */
#include "core/engine/EngineCore.hpp"
#include "window/window/IZelvoWindow.hpp"
#include "zlv/Error.hpp"
#include "zlv/Monitor.hpp"
#include "zlv/Scene.hpp"
#include "zlv/Window.hpp"

namespace zlv::Window
{
	namespace
	{
		// Both ends are allowed: 1 and MaxSize pass, 0 and MaxSize + 1 do not.
		bool InRange(const Point size) noexcept
		{
			return (1 <= size.x) && (size.x <= MaxSize) && (1 <= size.y) && (size.y <= MaxSize);
		}

		// The scene follows a resized window as its resize mode says.
		void FollowWithScene(const Point requested)
		{
			switch (Scene::GetResizeMode())
			{
				case ResizeMode::Actual:
					// Read back from the state after the resize, since the window may have ended
					// up with another size than the one asked for.
					Scene::Resize(GetState().frameBufferSize);
					break;
				case ResizeMode::Virtual:
					// Takes the caller's numbers unconverted: virtual units from ResizeVirtual,
					// frame-buffer pixels from ResizeActual.
					Scene::Resize(requested);
					break;
				case ResizeMode::Keep:
				default:
					break;
			}
		}
	}

	void SetTitle(const String& title)
	{
		ZELVO_ENGINE(Window)->setWindowTitle(title);
	}
	const String& GetTitle()
	{
		return ZELVO_ENGINE(Window)->getWindowTitle();
	}
	const WindowStatus& GetState()
	{
		return ZELVO_ENGINE(Window)->getState();
	}
	WindowStyle GetStyle()
	{
		return GetState().style;
	}
	Point GetPos()
	{
		return Point{GetState().bounds.x, GetState().bounds.y};
	}
	void SetStyle(const WindowStyle style)
	{
		ZELVO_ENGINE(Window)->setStyle(style);
	}
	void SetPos(const int32 x, const int32 y)
	{
		ZELVO_ENGINE(Window)->setPos(Point{x, y});
	}
	void SetPos(const Point pos)
	{
		ZELVO_ENGINE(Window)->setPos(pos);
	}
	void Maximize()
	{
		ZELVO_ENGINE(Window)->maximize();
	}
	void Restore()
	{
		ZELVO_ENGINE(Window)->restore();
	}
	void Minimize()
	{
		ZELVO_ENGINE(Window)->minimize();
	}
	void SetMinimumFrameBufferSize(const Point size)
	{
		ZELVO_ENGINE(Window)->setMinimumFrameBufferSize(size);
	}
	void SetFullscreen(const bool fullscreen, const size_t monitorIndex)
	{
		ZELVO_ENGINE(Window)->setFullscreen(fullscreen, monitorIndex);
	}
	void SetToggleFullscreenEnabled(const bool enabled)
	{
		ZELVO_ENGINE(Window)->setToggleFullscreenEnabled(enabled);
	}
	bool IsToggleFullscreenEnabled()
	{
		return ZELVO_ENGINE(Window)->isToggleFullscreenEnabled();
	}

	// The parameter type needs its full qualification because the function Centering in this
	// namespace hides the type of the same name.
	bool ResizeVirtual(const Point size, const ::zlv::Centering centering)
	{
		if (not InRange(size))
		{
			throw Error{U"Window::ResizeVirtual(): width and height must be in the range [1, 8192]"};
		}
		if (not ZELVO_ENGINE(Window)->resizeByVirtualSize(size))
		{
			return false;
		}
		FollowWithScene(size);
		if (centering)
		{
			Centering();
		}
		return true;
	}

	bool ResizeVirtual(const int32 width, const int32 height, const ::zlv::Centering centering)
	{
		return ResizeVirtual(Point{width, height}, centering);
	}

	bool Resize(const Point size, const ::zlv::Centering centering)
	{
		return ResizeVirtual(size, centering);
	}

	bool Resize(const int32 width, const int32 height, const ::zlv::Centering centering)
	{
		return ResizeVirtual(Point{width, height}, centering);
	}

	bool ResizeActual(const Point size, const ::zlv::Centering centering)
	{
		if (not InRange(size))
		{
			throw Error{U"Window::ResizeActual(): width and height must be in the range [1, 8192]"};
		}
		if (not ZELVO_ENGINE(Window)->resizeByFrameBufferSize(size))
		{
			return false;
		}
		FollowWithScene(size);
		if (centering)
		{
			Centering();
		}
		return true;
	}

	bool ResizeActual(const int32 width, const int32 height, const ::zlv::Centering centering)
	{
		return ResizeActual(Point{width, height}, centering);
	}

	void Centering()
	{
		IZelvoWindow* window = ZELVO_ENGINE(Window);
		// Shown before the bounds are read, so centring, including a resize that asks for it, also
		// makes a hidden window visible.
		window->show();
		try
		{
			const Rect area = System::GetCurrentMonitor().workArea;
			const Rect bounds = window->getState().bounds;
			// Half of the space left over goes before the window: a 1280x760 window in a 1920x1040
			// work area at (0, 0) lands at (320, 140). A window larger than the area gets a
			// negative offset and sticks out equally on both sides.
			window->setPos(Point{area.x + (area.w - bounds.w) / 2, area.y + (area.h - bounds.h) / 2});
		}
		catch (const Error&)
		{
			// No monitor: the window keeps its place.
		}
	}
}
