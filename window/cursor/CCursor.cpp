/*
 * Tracks the mouse pointer and sets its shape through SDL. The latest position sits in m_pointer
 * under a mutex, written by onPointerMoved and setPos; update copies it into m_state, maps it
 * through the inverse of local * camera * screen and works out the deltas. Style requests only
 * fill m_requested; update hands it to the window thread when it differs from m_applied, then
 * resets it to the default, so a style has to be requested again before each update to stay. init
 * comes before the first update, since it seeds the previous positions and creates the system
 * cursors.
 */
#include "window/cursor/CCursor.hpp"
#include "window/DesktopBackend.hpp"
#include <SDL2/SDL.h>
#include <cmath>
#include "core/engine/EngineCore.hpp"
#include "platform/sdl/WindowThreadQueue.hpp"
#include "window/mouse/CMouse.hpp"
#include "window/window/CWindow.hpp"
#include "window/window/SceneCalls.hpp"
#include "zlv/Image.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		CWindow* GetSDLWindow() noexcept
		{
			return DesktopBackend::Window();
		}

		// Null while the engine or its window component does not exist; callers then use a scaling
		// of 1.0.
		const WindowStatus* GetWindowStatus() noexcept
		{
			EngineCore* engine = detail::GetEngineCore();
			return (engine && engine->pWindow) ? &engine->pWindow->getState() : nullptr;
		}

		// Exact comparison is enough to spot a repeated set. A matrix holding NaN never equals
		// itself, so it counts as a change each time.
		bool SameMatrix(const Mat3x2& a, const Mat3x2& b) noexcept
		{
			return (a._11 == b._11) && (a._12 == b._12) && (a._21 == b._21) && (a._22 == b._22) && (a._31 == b._31) &&
			       (a._32 == b._32);
		}

		// The point is a row vector on the left, with the translation in _31 and _32: a scale of 2
		// with translation (10, 0) takes (3, 4) to (16, 8).
		Vec2 Transform(const Mat3x2& m, const Point p) noexcept
		{
			const float x = static_cast<float>(p.x);
			const float y = static_cast<float>(p.y);
			return Vec2{static_cast<double>(x * m._11 + y * m._21 + m._31),
			            static_cast<double>(x * m._12 + y * m._22 + m._32)};
		}

		// The cast drops the fraction toward zero, so 0.9 and -0.9 both become 0.
		Point Truncate(const Vec2& v) noexcept
		{
			return Point{static_cast<int32>(v.x), static_cast<int32>(v.y)};
		}

		// Entry i becomes m_systemCursors[i], which is later looked up by the numeric value of a
		// CursorStyle, so this order has to follow the enumerators.
		constexpr SDL_SystemCursor SystemCursorOf[10] = {
		    SDL_SYSTEM_CURSOR_ARROW,   SDL_SYSTEM_CURSOR_IBEAM,    SDL_SYSTEM_CURSOR_CROSSHAIR,
		    SDL_SYSTEM_CURSOR_HAND,    SDL_SYSTEM_CURSOR_NO,       SDL_SYSTEM_CURSOR_SIZENS,
		    SDL_SYSTEM_CURSOR_SIZEWE,  SDL_SYSTEM_CURSOR_SIZENWSE, SDL_SYSTEM_CURSOR_SIZENESW,
		    SDL_SYSTEM_CURSOR_SIZEALL,
		};
	}

	CCursor::CCursor() = default;

	// The cursors are not freed here: the engine object is destroyed after the window thread has stopped
	// pumping, so a request to it would never be served, and SDL frees every cursor it made when the window
	// component shuts the video subsystem down.
	CCursor::~CCursor() = default;

	// Current and previous values start out equal, so the first update measures its deltas from
	// the real pointer position instead of the origin. With a scaling of 1.5, client x 300 becomes
	// 200.
	void CCursor::init()
	{
		const PointerPosition position = pollPosition();
		const double scaling = GetWindowStatus() ? GetWindowStatus()->scaling : 1.0;

		m_state.previousRaw = m_state.raw = position.client;
		m_state.previousScreen = m_state.screen = position.screen;
		m_state.vec2 = Vec2{position.client.x / scaling, position.client.y / scaling};
		m_state.previousVec2 = m_state.vec2;
		m_state.point = m_state.previousPoint = Truncate(m_state.vec2);

		// The window thread is still waiting for the start-up to finish, so these run right here.
		if (SDL_WasInit(SDL_INIT_VIDEO))
		{
			Platform::SDL::WindowThreadQueue::Get().run(
			    [this]
			    {
				    for (size_t i = 0; i < 10; ++i)
				    {
					    m_systemCursors[i].cursor = SDL_CreateSystemCursor(SystemCursorOf[i]);
				    }
			    });
		}
		// Hidden has no SDL cursor, only the flag that applyShape checks. It is set outside the
		// video check, so the slot is filled either way.
		m_systemCursors[static_cast<size_t>(CursorStyle::Hidden)] = Handle{nullptr, true};
		// All three start equal, so the first update calls applyShape only if another style was
		// requested.
		m_applied = m_default = m_requested = m_systemCursors[0];
	}

	bool CCursor::update()
	{
		// The scene may be scaled and centred in the window: positions are reported in scene pixels.
		if (const auto sceneToWindow = detail::GetSceneCalls().sceneToWindow)
		{
			sceneToWindow(m_screen);
		}
		// Has to run before the position is mapped: m_inverse is derived from m_screen, which was
		// just handed to sceneToWindow.
		updateTransforms();

		const PointerPosition position = pollPosition();
		const Vec2 mapped = Transform(m_inverse, position.client);
		const Point mappedPoint = Truncate(mapped);

		// The old value is saved before the new one overwrites it, in the same order for all four
		// kinds of position. Raw x going from 100 to 130 gives a deltaRaw.x of 30.
		m_state.previousRaw = m_state.raw;
		m_state.raw = position.client;
		m_state.deltaRaw = Point{m_state.raw.x - m_state.previousRaw.x, m_state.raw.y - m_state.previousRaw.y};

		m_state.previousVec2 = m_state.vec2;
		m_state.vec2 = mapped;
		m_state.deltaVec2 = Vec2{m_state.vec2.x - m_state.previousVec2.x, m_state.vec2.y - m_state.previousVec2.y};

		m_state.previousPoint = m_state.point;
		m_state.point = mappedPoint;
		// Difference of the truncated points, so a move from 1.9 to 2.1 counts as 1 here while
		// deltaVec2 holds 0.2.
		m_state.deltaPoint =
		    Point{m_state.point.x - m_state.previousPoint.x, m_state.point.y - m_state.previousPoint.y};

		m_state.previousScreen = m_state.screen;
		m_state.screen = position.screen;
		m_state.deltaScreen =
		    Point{m_state.screen.x - m_state.previousScreen.x, m_state.screen.y - m_state.previousScreen.y};

		if (not(m_requested == m_applied))
		{
			m_applied = m_requested;
			applyShape(m_applied);
		}
		m_requested = m_default;
		return true;
	}

	const CursorState& CCursor::getState() const noexcept
	{
		return m_state;
	}

	// Takes a position before window scaling: x 100 at a scaling of 1.5 warps to client x 150. The
	// closing update also advances the previous positions and uses up a pending style request,
	// just as a regular one does.
	bool CCursor::setPos(const Point pos)
	{
		const double scaling = GetWindowStatus() ? GetWindowStatus()->scaling : 1.0;
		const Point client{static_cast<int32>(pos.x * scaling), static_cast<int32>(pos.y * scaling)};
		if (CWindow* window = GetSDLWindow())
		{
			// The warp runs before the lock is taken, so the mutex is not held during the window
			// call. Storing the result here lets the update below see the new position without
			// waiting for onPointerMoved.
			const Point origin = window->warpPointer(client);
			std::lock_guard lock{m_pointerMutex};
			m_pointer.client = client;
			m_pointer.screen = Point{origin.x + client.x, origin.y + client.y};
		}
		return update();
	}

	const Mat3x2& CCursor::getLocalTransform() const noexcept
	{
		return m_local;
	}

	const Mat3x2& CCursor::getCameraTransform() const noexcept
	{
		return m_camera;
	}

	const Mat3x2& CCursor::getScreenTransform() const noexcept
	{
		return m_screen;
	}

	// A repeated matrix costs nothing. A new one rewrites the mapped positions at once, so
	// getState agrees with the transform before the next update.
	void CCursor::setLocalTransform(const Mat3x2& matrix)
	{
		if (SameMatrix(matrix, m_local))
		{
			return;
		}
		m_local = matrix;
		updateTransforms();
		remapFromRaw();
	}

	void CCursor::setCameraTransform(const Mat3x2& matrix)
	{
		if (SameMatrix(matrix, m_camera))
		{
			return;
		}
		m_camera = matrix;
		updateTransforms();
		remapFromRaw();
	}

	// update passes m_screen to sceneToWindow when that call is present, so a matrix set here may
	// be replaced at the next update.
	void CCursor::setScreenTransform(const Mat3x2& matrix)
	{
		if (SameMatrix(matrix, m_screen))
		{
			return;
		}
		m_screen = matrix;
		updateTransforms();
		remapFromRaw();
	}

	bool CCursor::isClippedToWindow() const noexcept
	{
		return m_clipped;
	}

	// The wish is recorded even without a window, but confinePointer is called only when the value
	// changes.
	void CCursor::clipToWindow(const bool clip)
	{
		if (clip == m_clipped)
		{
			return;
		}
		m_clipped = clip;
		if (CWindow* window = GetSDLWindow())
		{
			window->confinePointer(clip);
		}
	}

	// Shows one update late: the next update still applies the m_requested it already holds, and
	// only then loads the new default. Out-of-range styles are ignored.
	void CCursor::setDefaultStyle(const CursorStyle style)
	{
		const size_t index = static_cast<size_t>(style);
		if (index < m_systemCursors.size())
		{
			m_default = m_systemCursors[index];
		}
	}

	// An unknown name leaves the earlier request in place; among several valid requests before an
	// update, the last one wins.
	void CCursor::requestStyle(const StringView name)
	{
		if (const auto it = m_customCursors.find(String{name}); it != m_customCursors.end())
		{
			m_requested = Handle{it->second, false};
		}
	}

	void CCursor::requestStyle(const CursorStyle style)
	{
		const size_t index = static_cast<size_t>(style);
		if (index < m_systemCursors.size())
		{
			m_requested = m_systemCursors[index];
		}
	}

	// Returns false for a name already taken, which keeps its first cursor, for an empty image and
	// while SDL video is not running.
	bool CCursor::registerCursor(const StringView name, const Image& image, const Point hotSpot)
	{
		const String key{name};
		if (m_customCursors.contains(key) || image.isEmpty() || (SDL_WasInit(SDL_INIT_VIDEO) == 0))
		{
			return false;
		}
		// Filled in by the lambda through a reference and read right after run, so run has to
		// finish the lambda before it returns.
		SDL_Cursor* cursor = nullptr;
		Platform::SDL::WindowThreadQueue::Get().run(
		    [&]
		    {
			    // The image is r, g, b, a per pixel in memory order, which is what RGBA32 means on every host.
			    SDL_Surface* surface =
			        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.data()), image.width(), image.height(),
			                                           32, image.width() * 4, SDL_PIXELFORMAT_RGBA32);
			    if (surface)
			    {
				    cursor = SDL_CreateColorCursor(surface, hotSpot.x, hotSpot.y);
				    // The surface only borrows the pixels of the image, so freeing it leaves them
				    // alone.
				    SDL_FreeSurface(surface);
			    }
		    });
		if (not cursor)
		{
			return false;
		}
		// Reached only with a cursor SDL really made, so requestStyle never finds a null entry.
		m_customCursors.emplace(key, cursor);
		return true;
	}

	void CCursor::onPointerMoved(const Point client, const Point screen)
	{
		std::lock_guard lock{m_pointerMutex};
		m_pointer.client = client;
		m_pointer.screen = screen;
	}

	// An active touch takes priority over the stored pointer. It arrives in desktop pixels: a
	// touch at (500, 300) with the client area at (100, 50) gives client (400, 250).
	CCursor::PointerPosition CCursor::pollPosition() const
	{
		if (const CMouse* mouse = DesktopBackend::Mouse())
		{
			const auto [touchPos, touchDown] = mouse->getTouchState();
			if (touchDown)
			{
				const CWindow* window = GetSDLWindow();
				const Point origin = window ? window->clientOrigin() : Point{0, 0};
				return PointerPosition{Point{touchPos.x - origin.x, touchPos.y - origin.y}, touchPos};
			}
		}
		// Copies both points under one lock, so they belong to the same move.
		std::lock_guard lock{m_pointerMutex};
		return m_pointer;
	}

	void CCursor::updateTransforms()
	{
		// With row vectors the leftmost matrix acts first: local, then camera, then screen.
		m_combined = (m_local * m_camera * m_screen);
		const float det = (m_combined._11 * m_combined._22 - m_combined._12 * m_combined._21);
		// A transform that collapses the plane has no inverse: keep mapping through the last one that had,
		// instead of turning every position into NaN.
		if ((det == 0.0f) || (not std::isfinite(det)))
		{
			return;
		}
		const float invDet = (1.0f / det);
		// For a scale of 2 and an x translation of 10, det is 4, _11 becomes 0.5 and _31 becomes
		// -5, so x 16 maps back to 3.
		Mat3x2 inverse{m_combined._22 * invDet,
		               -m_combined._12 * invDet,
		               -m_combined._21 * invDet,
		               m_combined._11 * invDet,
		               (m_combined._32 * m_combined._21 - m_combined._22 * m_combined._31) * invDet,
		               (m_combined._31 * m_combined._12 - m_combined._32 * m_combined._11) * invDet};
		// A determinant can pass the check above and still be too small: two scales of 1e-20 give
		// about 1e-40, whose reciprocal overflows a float. The last good inverse then stays.
		if (std::isfinite(inverse._11) && std::isfinite(inverse._12) && std::isfinite(inverse._21) &&
		    std::isfinite(inverse._22) && std::isfinite(inverse._31) && std::isfinite(inverse._32))
		{
			m_inverse = inverse;
		}
	}

	// Maps the previous raw position through the new inverse as well, so a transform change does
	// not look like movement: raw x 100 held still under a new scale of 2 gives 50 for both and a
	// delta of 0.
	void CCursor::remapFromRaw()
	{
		m_state.previousVec2 = Transform(m_inverse, m_state.previousRaw);
		m_state.vec2 = Transform(m_inverse, m_state.raw);
		m_state.deltaVec2 = Vec2{m_state.vec2.x - m_state.previousVec2.x, m_state.vec2.y - m_state.previousVec2.y};
		m_state.previousPoint = Truncate(m_state.previousVec2);
		m_state.point = Truncate(m_state.vec2);
		m_state.deltaPoint = Truncate(m_state.deltaVec2);
	}

	void CCursor::applyShape(const Handle handle)
	{
		if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
		{
			return;
		}
		Platform::SDL::WindowThreadQueue::Get().run(
		    [handle]
		    {
			    if (handle.hidden)
			    {
				    SDL_ShowCursor(SDL_DISABLE);
				    return;
			    }
			    // Null when SDL could not create this system cursor; the shape then stays as it
			    // was.
			    if (handle.cursor)
			    {
				    SDL_SetCursor(handle.cursor);
			    }
			    // Needed after a hidden style, since setting a cursor alone does not make the
			    // pointer visible again.
			    SDL_ShowCursor(SDL_ENABLE);
		    });
	}
}

ZELVO_COMPONENT_CLASS(Cursor, CCursor)
