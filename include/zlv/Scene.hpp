#pragma once
// The scene: frame count and scene time (and, with the renderer, the scene buffer).
#include "Common.hpp"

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
		inline constexpr ResizeMode DefaultResizeMode = ResizeMode::Virtual;

		// Cap on one frame's time step, in seconds, after start-up.
		inline constexpr double DefaultMaxDeltaTime = 0.1;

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
