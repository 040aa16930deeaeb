#pragma once
// The largest scaling of the current 2D transform, from which a round outline takes its point count. The 2D renderer
// lives above geometry/ and image/: the engine registers the source before it makes its components.

namespace zlv::detail
{
	using OutlineScalingSource = float (*)();
	void SetOutlineScalingSource(OutlineScalingSource source) noexcept;
	[[nodiscard]] float CurrentOutlineScaling();
}
