#include "core/resource/CResource.hpp"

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
