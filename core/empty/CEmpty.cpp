/*
 * Gives the slot list's last component its destructor and factory pair.
 */
#include "core/empty/CEmpty.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	CEmpty::~CEmpty() = default;

}

ZELVO_COMPONENT_CLASS(Empty, CEmpty)
