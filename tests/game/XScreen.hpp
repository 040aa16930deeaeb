#pragma once
// The game's window as the X server shows it: where its client area lies and what its pixels are. Kept apart
// from the engine headers: Xlib's macros and its `Window` type clash with the engine's names.
#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zlv::test
{
	struct Rgb
	{
		int r = 0;
		int g = 0;
		int b = 0;

		[[nodiscard]] int brightness() const noexcept { return (r + g + b) / 3; }
	};

	// One grab of a client area, in client coordinates.
	struct Grab
	{
		int width = 0;
		int height = 0;
		std::vector<Rgb> pixels;

		[[nodiscard]] bool empty() const noexcept { return pixels.empty(); }
		[[nodiscard]] Rgb at(int x, int y) const;
		// Pixels of the rectangle no brighter than the limit.
		[[nodiscard]] int countDark(int x, int y, int w, int h, int limit = 90) const;
		// Mean brightness of the rectangle.
		[[nodiscard]] double meanBrightness(int x, int y, int w, int h) const;
	};

	class XScreen
	{
	public:
		explicit XScreen(const std::string& displayName);
		~XScreen();
		XScreen(const XScreen&) = delete;
		XScreen& operator=(const XScreen&) = delete;

		[[nodiscard]] bool connected() const noexcept { return m_display != nullptr; }

		// Looks for the viewable top-level window whose _NET_WM_PID is the process; true once found.
		bool find(pid_t pid);

		// The client area in root coordinates, read afresh (it moves and resizes).
		bool clientArea(int& x, int& y, int& width, int& height);

		// The client area's pixels; empty when the window is gone or not viewable.
		[[nodiscard]] Grab grab();

		// The close request a window manager sends when the user clicks the close button.
		bool sendDeleteWindow();

		[[nodiscard]] unsigned long windowId() const noexcept { return m_window; }

	private:
		void* m_display = nullptr;
		unsigned long m_window = 0;
	};
}
