// The yardstick of the start-up benchmark: a bare SDL2 program that opens a window with an OpenGL 4.1 core
// context, clears it and presents one frame, then prints the monotonic clock like StartupProbe.
#include <SDL.h>
#include <SDL_opengl.h>
#include <cstdio>
#include <ctime>

int main(int, char**)
{
	SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
	if (SDL_Init(SDL_INIT_VIDEO) != 0)
	{
		std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
		return 1;
	}
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 4);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
	SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
	SDL_Window* const window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600,
	                                            SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
	SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
	if (!context)
	{
		std::fprintf(stderr, "window or context: %s\n", SDL_GetError());
		return 1;
	}
	SDL_GL_SetSwapInterval(1);
	auto* const clearColor = reinterpret_cast<void (*)(float, float, float, float)>(SDL_GL_GetProcAddress("glClearColor"));
	auto* const clear = reinterpret_cast<void (*)(unsigned)>(SDL_GL_GetProcAddress("glClear"));
	clearColor(0.2f, 0.3f, 0.4f, 1.0f);
	clear(GL_COLOR_BUFFER_BIT);
	SDL_GL_SwapWindow(window);
	SDL_Event event;
	while (SDL_PollEvent(&event))
	{
	}
	timespec now{};
	clock_gettime(CLOCK_MONOTONIC, &now);
	std::printf("first-update %lld.%09ld 1\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
	std::printf("last-update %lld.%09ld 0\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
	std::fflush(stdout);
	SDL_GL_DeleteContext(context);
	SDL_DestroyWindow(window);
	SDL_Quit();
	return 0;
}
