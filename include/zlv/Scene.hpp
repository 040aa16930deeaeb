#pragma once
// The scene: frame count and scene time (and, with the renderer, the scene buffer).
#include "Color.hpp"
#include "Common.hpp"
#include "PointVector.hpp"
#include "Rect.hpp"
#include "TextureFilter.hpp"

namespace zlv
{
	// How the scene size follows the window.
	enum class ResizeMode : uint8
	{
		// The scene size follows the window's frame-buffer size.
		Actual = 0,
		// The scene size follows the window's virtual size.
		Virtual = 1,
		// The scene size stays as set.
		Keep = 2,
	};

	namespace Scene
	{
		// How the scene is filtered when it is scaled into the window (letterboxed).
		void SetTextureFilter(TextureFilter filter);
		[[nodiscard]] TextureFilter GetTextureFilter();

		inline constexpr ResizeMode DefaultResizeMode = ResizeMode::Virtual;

		// Cap on one frame's time step, in seconds, after start-up.
		inline constexpr double DefaultMaxDeltaTime = 0.1;

		inline constexpr ColorF DefaultBackgroundColor{11 / 255.0, 22 / 255.0, 33 / 255.0, 1.0};
		inline constexpr ColorF DefaultLetterBoxColor{1 / 255.0, 2 / 255.0, 3 / 255.0, 1.0};

		// The scene buffer (through the renderer).
		void Resize(Point size);
		void Resize(int32 width, int32 height);
		[[nodiscard]] Point Size();
		[[nodiscard]] int32 Width();
		[[nodiscard]] int32 Height();
		// Each axis halved by integer division.
		[[nodiscard]] Point Center();
		[[nodiscard]] Vec2 CenterF();
		// (0, 0, width, height).
		[[nodiscard]] zlv::Rect Rect();

		void SetBackground(const ColorF& color);
		[[nodiscard]] const ColorF& GetBackground();
		void SetLetterbox(const ColorF& color);
		[[nodiscard]] const ColorF& GetLetterBox();

		void SetResizeMode(ResizeMode resizeMode);
		[[nodiscard]] ResizeMode GetResizeMode();

		// A client-area position in the scene's coordinates, through the letterbox composition.
		[[nodiscard]] Vec2 ClientToScene(Vec2 pos);

		// Frames completed by System::Update.
		[[nodiscard]] int32 FrameCount() noexcept;

		// Sum of every frame's delta time, in seconds.
		[[nodiscard]] double Time() noexcept;

		// Length of the previous frame in seconds, capped at the maximum; 0 until the second System::Update.
		[[nodiscard]] double DeltaTime() noexcept;

		[[nodiscard]] double GetMaxDeltaTime() noexcept;

		// A negative value sets the maximum to 0 (the scene time then stands still).
		void SetMaxDeltaTime(double timeSec) noexcept;
	}
}
