#pragma once
// The mouse cursor: where it is (in scene, client and desktop coordinates) and what it looks like.
#include "Common.hpp"
#include "Mat3x2.hpp"
#include "Image.hpp"
#include "PointVector.hpp"
#include "String.hpp"

namespace zlv
{
	enum class CursorStyle : uint8
	{
		Arrow = 0,
		IBeam = 1,
		Cross = 2,
		Hand = 3,
		NotAllowed = 4,
		ResizeUpDown = 5,
		ResizeLeftRight = 6,
		ResizeNWSE = 7,
		ResizeNESW = 8,
		ResizeAll = 9,
		Hidden = 10,
		Default = Arrow,
	};

	// What the Cursor functions read; refreshed once per frame.
	struct CursorState
	{
		// Client-area pixels as the system reports them.
		Point previousRaw{0, 0};
		Point raw{0, 0};
		Point deltaRaw{0, 0};
		// The raw position mapped through the inverse of the cursor transform.
		Vec2 previousVec2{0, 0};
		Vec2 vec2{0, 0};
		Vec2 deltaVec2{0, 0};
		// The mapped position truncated toward zero.
		Point previousPoint{0, 0};
		Point point{0, 0};
		Point deltaPoint{0, 0};
		// Desktop pixels.
		Point previousScreen{0, 0};
		Point screen{0, 0};
		Point deltaScreen{0, 0};
	};

	namespace Cursor
	{
		[[nodiscard]] Point Pos();
		[[nodiscard]] Point PreviousPos();
		[[nodiscard]] Point Delta();
		[[nodiscard]] Vec2 PosF();
		[[nodiscard]] Vec2 PreviousPosF();
		[[nodiscard]] Vec2 DeltaF();
		[[nodiscard]] Point PosRaw();
		[[nodiscard]] Point PreviousPosRaw();
		[[nodiscard]] Point DeltaRaw();
		[[nodiscard]] Point ScreenPos();
		[[nodiscard]] Point ScreenPreviousPos();
		[[nodiscard]] Point ScreenDelta();
		// The cursor lies inside the client area.
		[[nodiscard]] bool OnClientRect();
		// Moves the cursor to a point in virtual pixels of the client area.
		void SetPos(int32 x, int32 y);
		void SetPos(Point pos);
		void ClipToWindow(bool clip);
		[[nodiscard]] bool IsClippedToWindow();
		void SetDefaultStyle(CursorStyle style);
		// The style for the next frame only.
		void RequestStyle(CursorStyle style);
		// A custom cursor registered under that name, for the next frame only; nothing for an unknown name.
		void RequestStyle(StringView name);
		// Makes a custom cursor of the image (the hot spot is the pixel that points); false for a name in use, an
		// empty image, or without a display.
		bool RegisterCustomCursorStyle(StringView name, const Image& image, Point hotSpot = Point{0, 0});
		[[nodiscard]] const Mat3x2& GetLocalTransform();
		[[nodiscard]] const Mat3x2& GetCameraTransform();
		void SetLocalTransform(const Mat3x2& matrix);
		void SetCameraTransform(const Mat3x2& matrix);
	}
}
