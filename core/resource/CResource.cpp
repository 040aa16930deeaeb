#include "core/resource/CResource.hpp"

namespace zlv
{
	CResource::~CResource() = default;

	void CResource::init() {}

}
