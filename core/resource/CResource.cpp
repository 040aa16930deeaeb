/*
 * Keeps one option byte, 0 until a caller sets it, and registers the class as the engine's
 * Resource component.
 */
#include "core/resource/CResource.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	CResource::CResource() = default;

	CResource::~CResource() = default;

	void CResource::init() {}

	void CResource::setResourceOption(const uint8 option)
	{
		m_resourceOption = option;
	}

	uint8 CResource::getResourceOption() const noexcept
	{
		return m_resourceOption;
	}
}

ZELVO_COMPONENT_CLASS(Resource, CResource)
