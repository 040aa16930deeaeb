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

	void PrintClock(const char* what, const double at, const bool running)
	{
		std::printf("%s %.9f %d\n", what, at, running ? 1 : 0);
		std::fflush(stdout);
	}
}

// The second frame is timed beside the first; the third ends the loop the way a program does (System::Exit, then System::Update returns false): the
// driver takes the time from then to the end of the process as the exit time.
void Main()
{
	const double beforeFirst = Now();
	const bool running = zlv::System::Update();
	const double afterFirst = Now();
	// The printing stays out of both timed frames: the process's first printf costs more than a headless frame.
	PrintClock("first-update", afterFirst, running);
	// A later frame, for the cost of the first one beside it.
	const double beforeSecond = Now();
	(void)zlv::System::Update();
	const double afterSecond = Now();
	std::printf("update-ms %.4f %.4f\n", (afterFirst - beforeFirst) * 1e3, (afterSecond - beforeSecond) * 1e3);
	zlv::System::Exit();
	const bool stillRunning = zlv::System::Update();
	PrintClock("last-update", Now(), stillRunning);
}
