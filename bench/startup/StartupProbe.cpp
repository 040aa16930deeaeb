// A program on the engine that ends after its first frame: prints the monotonic clock when the first
// System::Update has returned (and when the last one has returned false), so that the driver (startup_bench.py) can take the time from the moment it
// started the process. ZELVO_STARTUP_MODE=windowed uses the OpenGL renderer, anything else the headless one.
#include <Zelvo.hpp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace
{
	[[maybe_unused]] const bool g_renderer = []
	{
		const char* const mode = std::getenv("ZELVO_STARTUP_MODE");
		const bool windowed = (mode != nullptr) && (std::strcmp(mode, "windowed") == 0);
		zlv::SetEngineOption(windowed ? zlv::EngineOption::Renderer::OpenGL : zlv::EngineOption::Renderer::Headless);
		return true;
	}();
}

namespace
{
	double Now()
	{
		timespec now{};
		clock_gettime(CLOCK_MONOTONIC, &now);
		return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
	}

	void PrintClock(const char* what, const bool running)
	{
		timespec now{};
		clock_gettime(CLOCK_MONOTONIC, &now);
		std::printf("%s %lld.%09ld %d\n", what, static_cast<long long>(now.tv_sec), now.tv_nsec, running ? 1 : 0);
		std::fflush(stdout);
	}
}

// The second frame is timed beside the first; the third ends the loop the way a program does (System::Exit, then System::Update returns false): the
// driver takes the time from then to the end of the process as the exit time.
void Main()
{
	const double beforeFirst = Now();
	PrintClock("first-update", zlv::System::Update());
	const double afterFirst = Now();
	// A later frame, for the cost of the first one beside it.
	(void)zlv::System::Update();
	const double afterSecond = Now();
	std::printf("update-ms %.3f %.3f\n", (afterFirst - beforeFirst) * 1e3, (afterSecond - afterFirst) * 1e3);
	zlv::System::Exit();
	PrintClock("last-update", zlv::System::Update());
}
