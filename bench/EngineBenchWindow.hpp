#pragma once
// The engine side of the windowed benchmarks: the window shown, checked to be the size the peer draws into,
// vsync off and the scene cleared to black like the peer's clear.
#include <cstdio>
#include <cstdlib>
#include "core/engine/EngineCore.hpp"
#include "window/window/IZelvoWindow.hpp"
#include "zlv/Graphics.hpp"
#include "zlv/Scene.hpp"

namespace benchengine
{
	inline void OpenWindow(const int width, const int height)
	{
		// The frame loop is driven by hand, not by System::Update, which would show the window on its first call:
		// a hidden window is never presented (the renderer sleeps instead), which would time the sleep.
		ZELVO_ENGINE(Window)->show();
		// The window follows the display's DPI: at anything but 96 dpi it is not the peer's size, the scene would
		// be scaled into it and the two sides would not fill the same pixels.
		const zlv::Point windowSize = ZELVO_ENGINE(Window)->getState().frameBufferSize;
		if (windowSize != zlv::Point{width, height})
		{
			std::fprintf(stderr, "the window is %dx%d, not %dx%d: run the X server at 96 dpi\n", windowSize.x,
			             windowSize.y, width, height);
			std::exit(1);
		}
		zlv::Graphics::SetVSyncEnabled(false);
		zlv::Scene::SetBackground(zlv::ColorF{0, 0, 0, 1});
	}
}
