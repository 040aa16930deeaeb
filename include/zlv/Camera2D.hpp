#pragma once
// A 2D view the program pans and zooms with the keyboard and the mouse. A world point p appears on the render
// target at (p - centre) * scale + half the target size; the centre and the scale follow their targets smoothly.
#include <functional>
#include "Color.hpp"
#include "Common.hpp"
#include "FloatRect.hpp"
#include "Mat3x2.hpp"
#include "Palette.hpp"
#include "PointVector.hpp"
#include "Transformer2D.hpp"

namespace zlv
{
	// Which controls Camera2DParameters::Make installs (flags).
	enum class CameraControl : uint8
	{
		None_ = 0,
		// W, A, S, D move the view.
		WASDKeys = 1,
		// The up and down arrow keys zoom in and out.
		UpDownKeys = 2,
		// Dragging with the right button pans.
		RightClick = 4,
		// The wheel zooms around the cursor.
		Wheel = 8,
		Keyboard = WASDKeys | UpDownKeys,
		Mouse = RightClick | Wheel,
		Default = Keyboard | Mouse,
	};

	[[nodiscard]] constexpr CameraControl operator|(const CameraControl a, const CameraControl b) noexcept
	{
		return static_cast<CameraControl>(static_cast<uint8>(a) | static_cast<uint8>(b));
	}

	[[nodiscard]] constexpr CameraControl operator&(const CameraControl a, const CameraControl b) noexcept
	{
		return static_cast<CameraControl>(static_cast<uint8>(a) & static_cast<uint8>(b));
	}

	// Limits, smoothing, speeds and the key tests of a Camera2D.
	struct Camera2DParameters
	{
		double minScale = (1.0 / 128.0);
		double maxScale = 128.0;
		double scaleSmoothTime = 0.2;
		double positionSmoothTime = 0.2;
		// The target scale changes by this factor per wheel notch; 1 turns the wheel off.
		double wheelScaleFactor = 1.125;
		// Drag speed per pixel of cursor distance from where the drag began; 0 turns dragging off.
		double grabSpeedFactor = 4.0;
		// Zoom rate of the zoom keys (the scale grows by this factor minus one per second).
		double controlScaleFactor = 2.0;
		// Render-target pixels per second the movement keys move the view.
		double controlSpeedFactor = 400.0;

		// Each test reports whether its control is held; an empty one is never held.
		std::function<bool()> moveToUp;
		std::function<bool()> moveToLeft;
		std::function<bool()> moveToDown;
		std::function<bool()> moveToRight;
		std::function<bool()> zoomIn;
		std::function<bool()> zoomOut;

		[[nodiscard]] static Camera2DParameters Make(CameraControl cameraControl);
	};

	class Camera2D
	{
	public:
		Camera2D() : Camera2D{Vec2{0, 0}} {}
		explicit Camera2D(const Vec2& center, double scale = 1.0, CameraControl cameraControl = CameraControl::Default);
		Camera2D(const Vec2& center, double scale, const Camera2DParameters& parameters);

		[[nodiscard]] const Vec2& getCenter() const noexcept { return m_center; }
		[[nodiscard]] double getScale() const noexcept { return m_scale; }
		[[nodiscard]] const Vec2& getTargetCenter() const noexcept { return m_targetCenter; }
		[[nodiscard]] double getTargetScale() const noexcept { return m_targetScale; }

		// Only the current values: the smoothing pulls them back towards the targets.
		void setCenter(const Vec2& center) noexcept { m_center = center; }
		void setScale(double scale) noexcept { m_scale = scale; }

		// A new target ends a drag and the wheel's anchoring.
		void setTargetCenter(const Vec2& targetCenter) noexcept;
		void setTargetScale(double targetScale) noexcept;

		// Centre and scale at once, with no smoothing left over.
		void jumpTo(const Vec2& center, double scale) noexcept;

		// The visible world rectangle.
		[[nodiscard]] RectF getRegion(const Point& renderTargetSize) const noexcept;
		[[nodiscard]] RectF getRegion() const;

		// World to render-target pixels.
		[[nodiscard]] Mat3x2 getMat3x2(const Point& renderTargetSize) const noexcept;
		[[nodiscard]] Mat3x2 getMat3x2() const;

		// Inside its scope, drawing and the cursor are in world coordinates.
		[[nodiscard]] Transformer2D createTransformer() const;

		// One step of the controls and the smoothing.
		void update(double deltaTime, const Vec2& sceneSize);
		void update(double deltaTime);
		void update();

		// The drag indicator, while the view is dragged.
		void draw(const ColorF& color = Palette::White) const;

	private:
		Vec2 m_center{0, 0};
		double m_scale = 1.0;
		double m_targetScale = 1.0;
		double m_scaleVelocity = 0.0;
		Vec2 m_targetCenter{0, 0};
		Vec2 m_centerVelocity{0, 0};
		// Where the right button went down; empty when not dragging.
		Optional<Point> m_grabPos;
		Point m_wheelCursorPos{0, 0};
		// The world point that was under the cursor when the wheel turned.
		Vec2 m_wheelAnchor{0, 0};
		bool m_wheelAnchoring = false;
		Camera2DParameters m_parameters;

		void updateWheel(const Vec2& sceneSize);
		void updateControls(double deltaTime);
		void updateMouse(double deltaTime);
	};
}
