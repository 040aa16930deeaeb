#include "core/asset/CAsset.hpp"

namespace zlv
{
	CAsset::~CAsset() = default;

	void CAsset::update() {}

}
