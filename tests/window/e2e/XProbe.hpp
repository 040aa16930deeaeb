#pragma once
// What the X server itself says about this process's window, over a connection of our own, and the events a
// window manager would send. Kept apart from the engine headers: Xlib's macros and its `Window` type clash with
// the engine's names.
#include <string>
#include <vector>

namespace zlv::test
{
	struct XWindowFacts
	{
		bool found = false;
		bool viewable = false;
		// Client area in root-window coordinates.
		int x = 0;
		int y = 0;
		int width = 0;
		int height = 0;
		std::string wmName;
		std::string netWmName;
		// WM_NORMAL_HINTS pin the size (minimum equals maximum): the window cannot be resized.
		bool sizeLocked = false;
		// _MOTIF_WM_HINTS ask for decorations (no hint at all also means decorated).
		bool decorated = true;
	};

	class XProbe
	{
	public:
		XProbe();
		~XProbe();
		XProbe(const XProbe&) = delete;
		XProbe& operator=(const XProbe&) = delete;

		[[nodiscard]] bool connected() const noexcept { return m_display != nullptr; }

		// The top-level window whose _NET_WM_PID is this process.
		[[nodiscard]] XWindowFacts facts();

		// Where the X pointer is, in root coordinates.
		[[nodiscard]] std::pair<int, int> pointer();

		// Puts each keysym on a free key code, as a keyboard layout with those characters would. xdotool then
		// types them from the keymap instead of remapping a key for each one and mapping it back as it exits,
		// which can happen before the client has read the key.
		bool mapKeysyms(const std::vector<unsigned long>& keysyms);

		// The close request a window manager sends when the user clicks the close button.
		bool sendDeleteWindow();

		[[nodiscard]] unsigned long windowId();

	private:
		void* m_display = nullptr;
		unsigned long m_window = 0;
	};
}
