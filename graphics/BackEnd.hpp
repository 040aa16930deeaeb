#pragma once
// The one mapping from the renderer option to the back end, used by the component table's choice of class (window,
// cursor and font included) and by the constant-buffer detail selection: Headless (1) gives the null classes, every
// other value (0, 2, 3 and anything unknown; Direct3D 11 is not built here) the OpenGL 4 classes. A second mapping
// that sent a value elsewhere would cast one back end's objects to another's.
#include "zlv/EngineOptions.hpp"

namespace zlv
{
	[[nodiscard]] inline bool UseGL4Backend() noexcept
	{
		return (GetEngineRendererOption() != EngineOption::Renderer::Headless);
	}
}
