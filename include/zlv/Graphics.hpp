#pragma once
// The graphics back end as a whole.
#include "EngineOptions.hpp"

namespace zlv::Graphics
{
	// The back end in use (Headless, OpenGL).
	[[nodiscard]] EngineOption::Renderer GetRendererType();

	void SetVSyncEnabled(bool enabled);
	[[nodiscard]] bool IsVSyncEnabled();
}
