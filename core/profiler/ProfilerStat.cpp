/*
 * Forwards to the engine's Profiler component and passes its reference on uncopied.
 */
#include "core/engine/EngineCore.hpp"
#include "core/profiler/IZelvoProfiler.hpp"
#include "zlv/Profiler.hpp"

namespace zlv::Profiler
{
	const ProfilerStat& GetStat()
	{
		return ZELVO_ENGINE(Profiler)->getStat();
	}
}
