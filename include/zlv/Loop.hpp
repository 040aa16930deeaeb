#pragma once
// Named boolean: whether playback starts again from the beginning when it reaches the end.
namespace zlv
{
	struct Loop
	{
		bool value = true;
		constexpr explicit Loop(bool v) noexcept : value(v) {}
		constexpr explicit operator bool() const noexcept { return value; }
		static const Loop Yes;
		static const Loop No;
	};
	inline constexpr Loop Loop::Yes{true};
	inline constexpr Loop Loop::No{false};
}
