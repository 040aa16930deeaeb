#pragma once
// What the window and the cursor ask of the scene renderer, which lives above window/: the engine registers the
// calls before it makes its components. Each does nothing (returns false) while there is no renderer.
#include "zlv/Mat3x2.hpp"

namespace zlv::detail
{
	struct SceneCalls
	{
		// Fits the scene to the window's new size.
		void (*updateSceneSize)() = nullptr;
		// The transform from scene pixels to window pixels (the scene may be scaled and centred in the window).
		bool (*sceneToWindow)(Mat3x2& transform) = nullptr;
	};
	void SetSceneCalls(const SceneCalls& calls) noexcept;
	[[nodiscard]] const SceneCalls& GetSceneCalls() noexcept;
}
