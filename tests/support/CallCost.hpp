#pragma once
// What one call costs, measured in this process: its wall time and how far the resident memory rose above
// where it started. The kernel's high-water mark of resident memory is reset before the call (writing 5 to
// /proc/self/clear_refs) and read after it, so earlier tests' peaks do not count. Other threads of the process
// count too: bounds built on it should be generous.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace zlv::test
{
	struct CallCost
	{
		double milliseconds = 0.0;
		double peakGrowthMiB = 0.0;
		bool memoryMeasured = false; // false when the kernel refused the reset
	};

	// A "Vm...:" field of /proc/self/status in KiB, -1 when missing.
	[[nodiscard]] inline long StatusKiB(const char* field)
	{
		std::ifstream status("/proc/self/status");
		std::string line;
		const size_t n = std::strlen(field);
		while (std::getline(status, line))
		{
			if (line.compare(0, n, field) == 0)
			{
				return std::strtol(line.c_str() + n, nullptr, 10);
			}
		}
		return -1;
	}

	template <class Call>
	[[nodiscard]] CallCost MeasureCall(Call&& call)
	{
		bool reset = false;
		if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w"))
		{
			reset = (std::fputs("5", f) >= 0);
			reset = (std::fclose(f) == 0) && reset;
		}
		const long before = StatusKiB("VmRSS:");
		const auto start = std::chrono::steady_clock::now();
		call();
		const auto end = std::chrono::steady_clock::now();
		const long peak = StatusKiB("VmHWM:");
		CallCost cost;
		cost.milliseconds = std::chrono::duration<double, std::milli>(end - start).count();
		cost.memoryMeasured = reset && (before >= 0) && (peak >= 0);
		cost.peakGrowthMiB = cost.memoryMeasured ? double(peak - before) / 1024.0 : 0.0;
		return cost;
	}
}
