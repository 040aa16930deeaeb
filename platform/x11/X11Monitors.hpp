#pragma once
// What the X server knows about the monitors, read over a connection of our own so that any thread may ask.
#include <string>
#include <vector>

struct _XDisplay;

namespace zlv::Platform::X11
{
	struct MonitorFacts
	{
		std::string name;        // the monitor's own name (EDID) or the output's name
		std::string deviceId;    // the output's name with its RandR id
		std::string adapterName; // the output's name
		int x = 0, y = 0, width = 0, height = 0;
		int workX = 0, workY = 0, workWidth = 0, workHeight = 0;
		bool isPrimary = false;
		int widthMm = 0, heightMm = 0;
		bool hasRefreshRate = false;
		double refreshRate = 0.0;
	};

	// Active monitors in the server's order; the whole screen as one monitor when RandR lists none;
	// empty without an X display. Asked over the start-up connection while it is held, else over a connection of
	// its own.
	[[nodiscard]] std::vector<MonitorFacts> EnumerateMonitors();

	// The desktop's DPI: the Xft.dpi resource when set, else the screen's pixels per inch (rounded to a whole
	// number) taken down to a quarter step of 96 (96, 120, 144, ...), never below 96; 0 without an X display.
	[[nodiscard]] double DesktopDPI();

	// An X server without -noreset (Xvfb as xvfb-run starts it) resets itself when its last client leaves, and
	// refuses connections while it does. The start-up asks the server about its monitors over a connection of its
	// own, closed at once, and opens the window's connections a few milliseconds later: the window then failed to
	// open now and then ("x11 not available") when no other client was connected. One connection held across the
	// start-up keeps the server from resetting in between. Both are no-ops without a display; Release may be
	// called more than once.
	// The queries of the start-up (the banner's monitor count, the window's placement and DPI) use that held
	// connection instead of opening one each, and the clipboard takes it over as its own (Take returns null when
	// nothing is held, and the clipboard then opens its own): a program without a window opens one X connection,
	// the one its clipboard watch needs.
	void HoldConnectionDuringStartup();
	[[nodiscard]] _XDisplay* TakeStartupConnection() noexcept;
	void ReleaseStartupConnection() noexcept;
}
