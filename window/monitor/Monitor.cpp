/*
 * Lists the active X11 monitors and finds the one the engine's window is on. Nothing is cached:
 * each call asks the platform layer again, so an index is only meaningful for the layout at the
 * time of the call.
 */
#include "zlv/Monitor.hpp"
#include "core/engine/EngineCore.hpp"
#include "platform/x11/X11Monitors.hpp"
#include "window/window/IZelvoWindow.hpp"
#include "zlv/Error.hpp"
#include <algorithm>
#include "zlv/TextCodec.hpp"

namespace zlv
{
	namespace System
	{
		Array<MonitorInfo> EnumActiveMonitors()
		{
			Array<MonitorInfo> result;
			const auto monitors = Platform::X11::EnumerateMonitors();
			if (monitors.empty())
			{
				return result;
			}
			// X has one DPI for the whole desktop.
			const double dpi = Platform::X11::DesktopDPI();

			for (const auto& facts : monitors)
			{
				MonitorInfo info;
				info.name = TextCodec::FromUTF8(facts.name);
				info.deviceId = TextCodec::FromUTF8(facts.deviceId);
				info.adapterName = TextCodec::FromUTF8(facts.adapterName);
				info.monitorRect = Rect{facts.x, facts.y, facts.width, facts.height};
				info.workArea = Rect{facts.workX, facts.workY, facts.workWidth, facts.workHeight};
				info.fullscreenResolution = Point{facts.width, facts.height};
				info.isPrimary = facts.isPrimary;
				info.physicalSizeMm = Point{facts.widthMm, facts.heightMm};
				// 96 DPI is a scaling of 1, so 144 gives 1.5; without a usable DPI the default
				// scaling stays.
				if (dpi > 0.0)
				{
					info.scaling = (dpi / 96.0);
				}
				if (facts.hasRefreshRate)
				{
					info.refreshRate = facts.refreshRate;
				}
				result.push_back(std::move(info));
			}
			return result;
		}

		size_t GetCurrentMonitorIndex()
		{
			const Array<MonitorInfo> monitors = EnumActiveMonitors();
			if (monitors.empty())
			{
				return 0;
			}

			// The monitor that holds the window's centre, else the one it overlaps most; the primary one when
			// there is no window (headless) or no overlap.
			Optional<Rect> window;
			// The engine is tested first, so the window component is not looked up without one.
			if (detail::GetEngineCore() && ZELVO_ENGINE(Window))
			{
				window = ZELVO_ENGINE(Window)->getState().bounds;
			}
			// Stays 0 when no monitor is marked as primary.
			size_t primary = 0;
			for (size_t i = 0; i < monitors.size(); ++i)
			{
				if (monitors[i].isPrimary)
				{
					primary = i;
					break;
				}
			}
			if ((not window) || (window->w <= 0) || (window->h <= 0))
			{
				return primary;
			}

			const int64 cx = window->x + window->w / 2;
			const int64 cy = window->y + window->h / 2;
			for (size_t i = 0; i < monitors.size(); ++i)
			{
				const Rect& r = monitors[i].monitorRect;
				// The right and bottom edges are exclusive, so with monitors at 0 and 1920, each
				// 1920 wide, x = 1920 belongs to the second only.
				if ((r.x <= cx) && (cx < r.x + r.w) && (r.y <= cy) && (cy < r.y + r.h))
				{
					return i;
				}
			}

			int64 bestArea = 0;
			size_t best = primary;
			for (size_t i = 0; i < monitors.size(); ++i)
			{
				const Rect& r = monitors[i].monitorRect;
				const int64 w = std::min<int64>(r.x + r.w, window->x + window->w) - std::max<int64>(r.x, window->x);
				const int64 h = std::min<int64>(r.y + r.h, window->y + window->h) - std::max<int64>(r.y, window->y);
				// Both sides must be positive, as two negative ones would multiply to a positive
				// area. On equal areas the earlier monitor wins.
				if ((w > 0) && (h > 0) && (w * h > bestArea))
				{
					bestArea = w * h;
					best = i;
				}
			}
			return best;
		}

		MonitorInfo GetCurrentMonitor()
		{
			const Array<MonitorInfo> monitors = EnumActiveMonitors();
			if (monitors.empty())
			{
				throw Error{U"System::GetCurrentMonitor(): No monitor found"};
			}
			const size_t index = GetCurrentMonitorIndex();
			// The index comes from a second enumeration, which may have found more monitors than
			// the list above.
			if (monitors.size() <= index)
			{
				throw Error{U"System::GetCurrentMonitor(): Monitor index out of range"};
			}
			return monitors[index];
		}
	}
}
