#pragma once
// Settings fixed before the engine starts.
#include "Common.hpp"

namespace zlv
{
	namespace EngineOption
	{
		// Which back end the engine object is built with. Direct3D 11 is not built on this platform:
		// PlatformDefault and Direct3D11 select the OpenGL classes.
		enum class Renderer : uint8
		{
			PlatformDefault = 0,
			Headless = 1,
			OpenGL = 2,
			Direct3D11 = 3,
		};
	}

	// Fixes the renderer option. Only a call made before start-up counts (for example from the initialiser of
	// a global object in the program); once the engine object is being created the option no longer changes.
	void SetEngineOption(EngineOption::Renderer renderer) noexcept;

	// The renderer option the engine object is (or will be) built with.
	[[nodiscard]] EngineOption::Renderer GetEngineRendererOption() noexcept;
}
