#include "graphics/null/CRenderer_Null.hpp"

namespace zlv
{
	CRenderer_Null::~CRenderer_Null() = default;

	EngineOption::Renderer CRenderer_Null::getRendererType() const noexcept
	{
		return EngineOption::Renderer::Headless;
	}

	void CRenderer_Null::init() {}

	StringView CRenderer_Null::getName() const noexcept
	{
		return U"Null";
	}

	void CRenderer_Null::clear() {}

	void CRenderer_Null::flush() {}

	bool CRenderer_Null::present()
	{
		return true;
	}

	void CRenderer_Null::setVSyncEnabled(bool enabled)
	{
		m_vSync = enabled;
	}

	bool CRenderer_Null::isVSyncEnabled() const noexcept
	{
		return m_vSync;
	}
}
