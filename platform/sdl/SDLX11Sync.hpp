#pragma once
// Makes SDL's X connection send what it has buffered and wait for the server, so that a change SDL just made
// (a new selection owner) is visible on our other connections. Window thread only; does nothing without a window.
struct SDL_Window;

namespace zlv::Platform::SDL
{
	void SyncX11(SDL_Window* window);
}
