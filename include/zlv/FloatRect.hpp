#pragma once
// A rectangle as left, top, right, bottom floats: texture-coordinate rectangles and the 2D renderer's rectangles.
#include "Common.hpp"

namespace zlv
{
	struct FloatRect
	{
		float left = 0.0f;
		float top = 0.0f;
		float right = 0.0f;
		float bottom = 0.0f;

		constexpr FloatRect() noexcept = default;

		constexpr FloatRect(const float l, const float t, const float r, const float b) noexcept
		    : left{l}, top{t}, right{r}, bottom{b}
		{
		}

		// Narrowed to float at the end, as every rectangle handed to the renderer is.
		constexpr FloatRect(const double l, const double t, const double r, const double b) noexcept
		    : left{static_cast<float>(l)}, top{static_cast<float>(t)}, right{static_cast<float>(r)},
		      bottom{static_cast<float>(b)}
		{
		}

		[[nodiscard]] friend constexpr bool operator==(const FloatRect&, const FloatRect&) noexcept = default;
	};
}
