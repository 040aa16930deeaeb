/*
 * Free functions that forward pen queries to the engine's Pentablet component, which must already
 * exist.
 */
#include "zlv/Pentablet.hpp"

#include "core/engine/EngineCore.hpp"
#include "window/pentablet/IZelvoPentablet.hpp"

namespace zlv::Pentablet
{
	bool IsAvailable()
	{
		return ZELVO_ENGINE(Pentablet)->isAvailable();
	}

	const PentabletState& GetState()
	{
		return ZELVO_ENGINE(Pentablet)->getState();
	}
}
