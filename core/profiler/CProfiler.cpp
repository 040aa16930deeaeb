/*
 * The frame calls keep no state, and getFPS() reports a constant 0.
 */
#include "core/profiler/CProfiler.hpp"

namespace zlv
{
	CProfiler::~CProfiler() = default;

	void CProfiler::init() {}

	void CProfiler::endFrame() {}

	void CProfiler::beginPresent() {}

	int32 CProfiler::getFPS() const
	{
		return 0;
	}

}
