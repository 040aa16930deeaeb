#pragma once
// What every shape draw needs: the engine's 2D renderer and the float forms the renderer takes.
#include "core/engine/EngineCore.hpp"
#include "renderer/renderer2d/IZelvoRenderer2D.hpp"
#include "zlv/Color.hpp"
#include "zlv/PointVector.hpp"

namespace zlv::detail
{
	[[nodiscard]] inline IZelvoRenderer2D& Renderer2D() { return *ZELVO_ENGINE(Renderer2D); }

	[[nodiscard]] constexpr Float2 ToFloat2(const double x, const double y) noexcept
	{
		return {static_cast<float>(x), static_cast<float>(y)};
	}
	[[nodiscard]] constexpr Float2 ToFloat2(const Vec2& v) noexcept { return ToFloat2(v.x, v.y); }

	// The frame checks of the single-colour frames: no area, a negative or NaN thickness, or no thickness at all
	// draw nothing.
	[[nodiscard]] constexpr bool FrameIsDrawable(const double w, const double h, const double innerThickness,
	                                             const double outerThickness) noexcept
	{
		if (not(w > 0) || not(h > 0) || not(innerThickness >= 0) || not(outerThickness >= 0))
		{
			return false;
		}
		return (innerThickness != 0) || (outerThickness != 0);
	}
}
