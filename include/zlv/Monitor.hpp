#pragma once
// The display monitors of the desktop.
#include "Array.hpp"
#include "Common.hpp"
#include "PointVector.hpp"
#include "Window.hpp"
#include "String.hpp"

namespace zlv
{
	struct MonitorInfo
	{
		// A readable name of the monitor.
		String name;
		// The monitor device's identifier (its output name and id).
		String deviceId;
		// The display output's name.
		String adapterName;
		// The monitor rectangle in desktop coordinates.
		Rect monitorRect{0, 0, 0, 0};
		// The monitor rectangle without task bars and docks.
		Rect workArea{0, 0, 0, 0};
		Point fullscreenResolution{0, 0};
		bool isPrimary = false;
		Optional<Point> physicalSizeMm;
		// Effective DPI / 96.
		Optional<double> scaling;
		// Current display frequency in Hz.
		Optional<double> refreshRate;
	};

	namespace System
	{
		// Every active monitor, in the server's order; empty when none is found. Never throws.
		[[nodiscard]] Array<MonitorInfo> EnumActiveMonitors();

		// Index of the monitor that holds the engine window; 0 when it cannot be found.
		[[nodiscard]] size_t GetCurrentMonitorIndex();

		// The monitor that holds the engine window. Throws Error when there is none.
		[[nodiscard]] MonitorInfo GetCurrentMonitor();
	}
}
