// The peer's side of the empty-frame benchmark: SDL2's own renderer on its OpenGL driver, an 800 x 600 window
// shown, vsync off; every frame clears, reads back pixel (400, 300) and presents. --aa 4 asks for a 4x
// multisampled window, the pixel work of the engine's multisampled scene. Prints "sdl-aa<n> empty <median ms>".
#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
	// An unset, empty, non-numeric, zero or negative value all give the fallback, since atoi
	// returns 0 for text without a leading number. So ZELVO_BENCH_WARMUP=0 still warms up for 60
	// frames.
	[[nodiscard]] int FromEnvironment(const char* name, const int fallback)
	{
		const char* value = std::getenv(name);
		const int n = (value != nullptr) ? std::atoi(value) : 0;
		return (n > 0) ? n : fallback;
	}
}

int main(int argc, char** argv)
{
	int antialiasing = 0;
	// Stopping one short of the end keeps argv[i + 1] a real argument; a trailing --aa with no
	// number is ignored.
	for (int i = 1; (i + 1) < argc; ++i)
	{
		if (std::strcmp(argv[i], "--aa") == 0)
		{
			antialiasing = std::atoi(argv[i + 1]);
		}
	}
	if (SDL_Init(SDL_INIT_VIDEO) != 0)
	{
		std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
		return 1;
	}
	// SDL reads both hints when the renderer is created, so they must be set before that.
	SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
	SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
	// The sample count is part of the window's pixel format, so it has to be requested before
	// SDL_CreateWindow.
	if (antialiasing > 0)
	{
		SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
		SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, antialiasing);
	}
	SDL_Window* window = SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 800, 600,
	                                      SDL_WINDOW_SHOWN | SDL_WINDOW_OPENGL);
	SDL_Renderer* renderer = (window != nullptr) ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
	if (renderer == nullptr)
	{
		std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
		return 1;
	}
	SDL_RendererInfo info{};
	SDL_GetRendererInfo(renderer, &info);
	int width = 0, height = 0;
	SDL_GetRendererOutputSize(renderer, &width, &height);
	int samples = 0;
	SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples);
	// Hints and attributes are only requests. If --aa 4 yields 0 samples, the run fails here
	// instead of printing a figure under the wrong label.
	if ((std::strcmp(info.name, "opengl") != 0) || (width != 800) || (height != 600) || (samples != antialiasing))
	{
		std::fprintf(stderr, "renderer %s %dx%d %d samples: not the opengl driver at 800x600 with %d samples\n",
		             info.name, width, height, samples, antialiasing);
		return 1;
	}

	const int warmUp = FromEnvironment("ZELVO_BENCH_WARMUP", 60);
	const int frames = FromEnvironment("ZELVO_BENCH_FRAMES", 300);
	std::vector<double> frameMs;
	frameMs.reserve(frames);
	const SDL_Rect pixelRect{400, 300, 1, 1};
	for (int frame = 0; frame < (warmUp + frames); ++frame)
	{
		const auto start = std::chrono::steady_clock::now();
		SDL_Event event;
		while (SDL_PollEvent(&event))
		{
		}
		SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
		SDL_RenderClear(renderer);
		std::uint8_t pixel[4]{};
		// The readback makes SDL run its queued clear and wait for the pixel, so that work falls
		// inside the timed span. The pitch of 4 is one four-byte pixel.
		SDL_RenderReadPixels(renderer, &pixelRect, SDL_PIXELFORMAT_ABGR8888, pixel, 4);
		SDL_RenderPresent(renderer);
		const auto end = std::chrono::steady_clock::now();
		if (frame >= warmUp)
		{
			frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
		}
	}
	std::sort(frameMs.begin(), frameMs.end());
	// With 300 frames this is index 150, the upper of the two middle values. FromEnvironment never
	// returns less than 1, so the list is not empty.
	std::printf("sdl-aa%d empty %.3f\n", antialiasing, frameMs[frameMs.size() / 2]);
	SDL_DestroyRenderer(renderer);
	SDL_DestroyWindow(window);
	SDL_Quit();
	return 0;
}
