#pragma once
// CPU time of the whole process, every thread included (llvmpipe rasterises on its own threads). On a shared,
// loaded machine a frame's wall time also holds the time other programs ran on the same CPUs; the CPU time spent
// per frame is the work itself, so the benchmarks print both.
#include <cstdio>
#include <ctime>
#include <string>

namespace benchcpu
{
	[[nodiscard]] inline double ProcessMs() noexcept
	{
		timespec t{};
		clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
		return (static_cast<double>(t.tv_sec) * 1e3) + (static_cast<double>(t.tv_nsec) * 1e-6);
	}

	// "side workload/cpu ms" lines: the process's CPU time per timed frame.
	inline void Report(const std::string& side, const std::string& workload, const double cpuMs, const int frames)
	{
		std::printf("%s %s/cpu %.3f\n", side.c_str(), workload.c_str(), cpuMs / frames);
		std::fflush(stdout);
	}
}
