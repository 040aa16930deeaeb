#include "core/effect/CEffect.hpp"

namespace zlv
{
	CEffect::~CEffect() = default;

	void CEffect::init() {}

	void CEffect::update() {}

}
