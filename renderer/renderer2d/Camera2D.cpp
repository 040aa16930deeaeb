/*
 * Moves a 2D view smoothly towards a target centre and scale, steered by wheel, keys and
 * right-button drag. An update first lets the inputs change the targets, then damps the scale, and
 * then places the centre: by damping or, while a wheel zoom is anchored, by solving for the centre
 * that keeps one world point under the cursor. The scale comes first because the anchored centre
 * depends on it. getRegion, getMat3x2 and createTransformer read the current values and not the
 * targets, so update belongs before them in a frame.
 */
#include "zlv/Camera2D.hpp"

#include <algorithm>

#include "zlv/Circle.hpp"
#include "zlv/Cursor.hpp"
#include "zlv/Graphics2D.hpp"
#include "zlv/Keyboard.hpp"
#include "zlv/Math.hpp"
#include "zlv/Mouse.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Scene.hpp"

namespace zlv
{
	namespace
	{
		[[nodiscard]] bool Has(const CameraControl set, const CameraControl flag) noexcept
		{
			return (set & flag) != CameraControl::None_;
		}

		[[nodiscard]] bool Held(const std::function<bool()>& test)
		{
			// Calling an empty std::function throws, so an unset control is tested first and
			// counts as not held.
			return test && test();
		}

		// The cursor in render-target pixels: local and camera transforms of drawing and cursor are the identity
		// while it exists, and come back when it goes.
		class ScreenSpace
		{
		public:
			ScreenSpace() = default;
			ScreenSpace(const ScreenSpace&) = delete;
			ScreenSpace& operator=(const ScreenSpace&) = delete;

		private:
			Transformer2D m_local{Mat3x2::Identity(), TransformCursor::Yes, Transformer2D::Target::SetLocal};
			Transformer2D m_camera{Mat3x2::Identity(), TransformCursor::Yes, Transformer2D::Target::SetCamera};
		};

		[[nodiscard]] Vec2 RenderTargetSize()
		{
			return Vec2{Graphics2D::GetRenderTargetSize()};
		}
	}

	Camera2DParameters Camera2DParameters::Make(const CameraControl cameraControl)
	{
		Camera2DParameters p;
		// A control that is left out gets a neutral factor: scaling by 1.0 or moving at speed 0.0
		// changes no target.
		p.wheelScaleFactor = Has(cameraControl, CameraControl::Wheel) ? 1.125 : 1.0;
		p.grabSpeedFactor = Has(cameraControl, CameraControl::RightClick) ? 4.0 : 0.0;
		if (Has(cameraControl, CameraControl::WASDKeys))
		{
			p.moveToUp = [] { return KeyW.pressed(); };
			p.moveToLeft = [] { return KeyA.pressed(); };
			p.moveToDown = [] { return KeyS.pressed(); };
			p.moveToRight = [] { return KeyD.pressed(); };
		}
		if (Has(cameraControl, CameraControl::UpDownKeys))
		{
			p.zoomIn = [] { return KeyUp.pressed(); };
			p.zoomOut = [] { return KeyDown.pressed(); };
		}
		return p;
	}

	Camera2D::Camera2D(const Vec2& center, const double scale, const CameraControl cameraControl)
	    : Camera2D{center, scale, Camera2DParameters::Make(cameraControl)}
	{
	}

	// Current and target values start out equal, so the view rests until something moves a target.
	// The scale must not be zero, because the view calculations divide by it.
	Camera2D::Camera2D(const Vec2& center, const double scale, const Camera2DParameters& parameters)
	    : m_center{center}, m_scale{scale}, m_targetScale{scale}, m_targetCenter{center}, m_parameters{parameters}
	{
	}

	void Camera2D::setTargetCenter(const Vec2& targetCenter) noexcept
	{
		m_targetCenter = targetCenter;
		// Ends a drag and a wheel anchor, since either would go on changing the target that was
		// just set.
		m_grabPos.reset();
		m_wheelAnchoring = false;
	}

	void Camera2D::setTargetScale(const double targetScale) noexcept
	{
		m_targetScale = targetScale;
		m_grabPos.reset();
		m_wheelAnchoring = false;
	}

	void Camera2D::jumpTo(const Vec2& center, const double scale) noexcept
	{
		m_center = m_targetCenter = center;
		m_scale = m_targetScale = scale;
		// Left-over velocity would carry the view away from the new place on the next update.
		m_scaleVelocity = 0.0;
		m_centerVelocity = Vec2{0, 0};
		m_grabPos.reset();
		m_wheelAnchoring = false;
	}

	// The visible world area: with centre (0, 0), scale 2 and a target of 800 by 600, it is 400 by
	// 300 with its corner at (-200, -150).
	RectF Camera2D::getRegion(const Point& renderTargetSize) const noexcept
	{
		const double w = renderTargetSize.x / m_scale;
		const double h = renderTargetSize.y / m_scale;
		return RectF{m_center.x - renderTargetSize.x * 0.5 / m_scale, m_center.y - renderTargetSize.y * 0.5 / m_scale,
		             w, h};
	}

	RectF Camera2D::getRegion() const
	{
		return getRegion(Graphics2D::GetRenderTargetSize());
	}

	Mat3x2 Camera2D::getMat3x2(const Point& renderTargetSize) const noexcept
	{
		// The shift puts m_center in the middle of the target: for width 800, centre x 100 and
		// scale 2, tx is 200, and 100 * 2 + 200 = 400.
		const double tx = renderTargetSize.x * 0.5 - m_center.x * m_scale;
		const double ty = renderTargetSize.y * 0.5 - m_center.y * m_scale;
		const float s = static_cast<float>(m_scale);
		return Mat3x2{s, 0.0f, 0.0f, s, static_cast<float>(tx), static_cast<float>(ty)};
	}

	Mat3x2 Camera2D::getMat3x2() const
	{
		return getMat3x2(Graphics2D::GetRenderTargetSize());
	}

	// The camera applies to drawing and cursor for as long as the returned object lives, so the
	// caller has to keep it in a variable.
	Transformer2D Camera2D::createTransformer() const
	{
		return Transformer2D{getMat3x2(), TransformCursor::Yes, Transformer2D::Target::PushCamera};
	}

	void Camera2D::update()
	{
		update(Scene::DeltaTime(), RenderTargetSize());
	}

	void Camera2D::update(const double deltaTime)
	{
		update(deltaTime, RenderTargetSize());
	}

	void Camera2D::update(const double deltaTime, const Vec2& sceneSize)
	{
		updateWheel(sceneSize);
		updateControls(deltaTime);
		updateMouse(deltaTime);

		{
			const double old = m_scale;
			m_scale = Math::SmoothDamp(m_scale, m_targetScale, m_scaleVelocity, m_parameters.scaleSmoothTime, none,
			                           deltaTime);
			// The smoothing can stall one step short of the target in floating point; finish the step then.
			if ((deltaTime != 0.0) && (m_scale != m_targetScale) && (m_scale == old))
			{
				m_scale = m_targetScale;
			}
		}

		if (m_wheelAnchoring)
		{
			// The anchor stays under the cursor whatever the scale is now.
			const double inv = 1.0 / m_scale;
			m_center = Vec2{m_wheelAnchor.x - (m_wheelCursorPos.x - sceneSize.x * 0.5) * inv,
			                m_wheelAnchor.y - (m_wheelCursorPos.y - sceneSize.y * 0.5) * inv};
			// Keeping the target on the centre means the view stays put when the anchor is
			// released.
			m_targetCenter = m_center;
		}
		else
		{
			const Vec2 old = m_center;
			m_center = Math::SmoothDamp(m_center, m_targetCenter, m_centerVelocity, m_parameters.positionSmoothTime,
			                            none, deltaTime);
			if ((deltaTime != 0.0) && (m_center != m_targetCenter) && (m_center == old))
			{
				m_center = m_targetCenter;
			}
		}
	}

	void Camera2D::updateWheel(const Vec2& sceneSize)
	{
		const double wheel = Mouse::Wheel();
		if (wheel == 0.0)
		{
			return;
		}
		// The anchor places the centre directly, so earlier motion must not resume afterwards.
		m_centerVelocity = Vec2{0, 0};
		// Only the sign of the wheel counts: a negative turn enlarges by one factor, however large
		// the turn is.
		if (wheel < 0.0)
		{
			m_targetScale *= m_parameters.wheelScaleFactor;
		}
		else
		{
			m_targetScale /= m_parameters.wheelScaleFactor;
		}
		m_targetScale = Math::Clamp(m_targetScale, m_parameters.minScale, m_parameters.maxScale);

		Point cursor;
		{
			// Any transform the caller has active would shift the cursor, so it is read in pixels;
			// the block puts the transforms back at once.
			const ScreenSpace screen;
			cursor = Cursor::Pos();
		}
		const double inv = 1.0 / m_scale;
		// The world point under the cursor, from the current scale. In an 800 by 600 scene with
		// centre (0, 0) and scale 1, cursor (600, 300) gives (200, 0); once the scale is 2, update
		// puts the centre at x = 200 - 200 * 0.5 = 100.
		m_wheelAnchor = Vec2{(cursor.x - sceneSize.x * 0.5) * inv + m_center.x,
		                     (cursor.y - sceneSize.y * 0.5) * inv + m_center.y};
		m_wheelCursorPos = cursor;
		m_wheelAnchoring = true;
	}

	void Camera2D::updateControls(const double deltaTime)
	{
		Vec2 v{0, 0};
		if (Held(m_parameters.moveToUp))
		{
			v.y = -1;
		}
		if (Held(m_parameters.moveToLeft))
		{
			v.x = -1;
		}
		if (Held(m_parameters.moveToDown))
		{
			// Added and not assigned, so opposite keys held together cancel to zero.
			v.y += 1;
		}
		if (Held(m_parameters.moveToRight))
		{
			v.x += 1;
		}
		// A zero vector has no direction to normalise, so it is left out here.
		if (not v.isZero())
		{
			// While anchored, update would overwrite the target centre and the keys would have no
			// effect.
			m_wheelAnchoring = false;
			// One speed in every direction, diagonals included.
			m_targetCenter += v.normalized() * (1.0 / m_targetScale) * (deltaTime * m_parameters.controlSpeedFactor);
		}

		// The zoom factor for this time step: a controlScaleFactor of 2 and a deltaTime of 0.5
		// give 1.5.
		const double zoomStep = (m_parameters.controlScaleFactor - 1.0) * deltaTime + 1.0;
		if (Held(m_parameters.zoomIn))
		{
			m_targetScale = std::min(m_parameters.maxScale, zoomStep * m_targetScale);
		}
		if (Held(m_parameters.zoomOut))
		{
			m_targetScale = std::max(m_parameters.minScale, m_targetScale / zoomStep);
		}
	}

	void Camera2D::updateMouse(const double deltaTime)
	{
		if (MouseR.down())
		{
			const ScreenSpace screen;
			// The press only notes the starting point; movement begins with the next update.
			m_grabPos = Cursor::Pos();
			m_wheelAnchoring = false;
		}
		else if (m_grabPos)
		{
			Point cursor;
			{
				const ScreenSpace screen;
				cursor = Cursor::Pos();
			}
			// The view moves at a speed proportional to how far the cursor is from where the drag began.
			const Vec2 offset{cursor - *m_grabPos};
			// Dividing by the scale keeps the speed on screen alike at any zoom: offset 100, scale
			// 2, deltaTime 0.01 and factor 4 move the target by 2 units, or 4 pixels.
			m_targetCenter += offset * (1.0 / m_targetScale) * (deltaTime * m_parameters.grabSpeedFactor);
			if (MouseR.up())
			{
				m_grabPos.reset();
			}
		}
	}

	void Camera2D::draw(const ColorF& color) const
	{
		if ((not m_grabPos) || m_wheelAnchoring)
		{
			return;
		}
		// Held to the end of the function, so the marker is drawn in the same pixel coordinates as
		// m_grabPos.
		const ScreenSpace screen;
		const Vec2 start{*m_grabPos};
		const Vec2 cursor{Cursor::Pos()};
		const Vec2 d = cursor - start;
		const double length = d.length();

		Circle{start, 12}.drawFrame(4, 2, color);
		// At this length the arrow's tip lies beyond its notch at 21.6, and the division below
		// cannot be by zero.
		if (length >= 24.0)
		{
			const Vec2 u = d / length;
			const Vec2 side{-u.y, u.x};
			Quad{start + 14.4 * u + 10 * side, start + 21.6 * u, start + 14.4 * u - 10 * side, cursor}.draw(color);
		}
	}
}
