// The quiz's frame loop measured on the real window: frames per second over ten seconds of the title scene, and the
// time from the start of each frame to the end of its present (the part before the 60 fps wait). Run as
//   taskset -c 0,1 xvfb-run -a -s "-screen 0 1280x1024x24" env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
//     ./zelvo_quiz_frame_bench 2>/dev/null
// The set-up and the loop are the game's own; only the clock readings are added.
#include <algorithm>
#include <cstdio>
#include <vector>
#include "QuizScenes.hpp"
#include "zlv/System.hpp"
#include "zlv/Time.hpp"

void Main()
{
	using namespace zlv;

	uint64 frameMark = Time::GetMicrosec();

	quiz::ConfigureWindowAndScene();

	quiz::App manager;
	manager.add<quiz::Opening>(U"Opening").add<quiz::Game>(U"Game");

	// The first two seconds (start-up, the fade-in) are left out.
	constexpr uint64 WarmUp = 2'000'000;
	constexpr uint64 Measured = 10'000'000;
	const uint64 start = Time::GetMicrosec();
	uint64 measureStart = 0;
	std::vector<double> busyMillisec;

	while (System::Update())
	{
		if (not manager.update())
		{
			break;
		}

		const uint64 beforeWait = Time::GetMicrosec();
		if ((beforeWait - start) >= WarmUp)
		{
			if (measureStart == 0)
			{
				measureStart = frameMark;
			}
			busyMillisec.push_back(static_cast<double>(beforeWait - frameMark) / 1000.0);
			if ((beforeWait - measureStart) >= Measured)
			{
				break;
			}
		}

		while (static_cast<double>(Time::GetMicrosec() - frameMark) / 1000.0 < 16.666666666666668)
		{
		}
		frameMark = Time::GetMicrosec();
	}

	if (busyMillisec.empty())
	{
		std::printf("no frames measured\n");
		return;
	}
	const double seconds = static_cast<double>(Time::GetMicrosec() - measureStart) / 1'000'000.0;
	std::vector<double> sorted = busyMillisec;
	std::sort(sorted.begin(), sorted.end());
	std::printf("frames %zu in %.3f s: %.2f fps\n", sorted.size(), seconds, sorted.size() / seconds);
	std::printf("frame start to end of present: median %.3f ms, p95 %.3f ms, max %.3f ms\n", sorted[sorted.size() / 2],
	            sorted[(sorted.size() * 95) / 100], sorted.back());
}
