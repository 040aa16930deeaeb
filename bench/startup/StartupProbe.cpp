// A program on the engine that returns after its first frame: prints the monotonic clock when the first
// System::Update has returned, so that the driver (startup_bench.py) can take the time from the moment it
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

void Main()
{
	const bool running = zlv::System::Update();
	timespec now{};
	clock_gettime(CLOCK_MONOTONIC, &now);
	std::printf("first-update %lld.%09ld %d\n", static_cast<long long>(now.tv_sec), now.tv_nsec, running ? 1 : 0);
	std::fflush(stdout);
}
