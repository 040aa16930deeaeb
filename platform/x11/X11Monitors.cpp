#include "platform/x11/X11Monitors.hpp"
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/extensions/Xrandr.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

namespace zlv::Platform::X11
{
	namespace
	{
		struct DisplayCloser
		{
			void operator()(Display* display) const noexcept { XCloseDisplay(display); }
		};
		using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

		[[nodiscard]] DisplayPtr OpenDisplay()
		{
			return DisplayPtr{XOpenDisplay(nullptr)};
		}

		// A screen's pixels per inch as the scale a desktop would offer for it: the quarter steps of 96 DPI
		// (100 %, 125 %, 150 %, ...), the step at or below the screen's density, never below 100 %. A desktop scales
		// by such steps; a factor taken straight from the screen's size (1.04 for a common 100-DPI screen) would
		// resample every frame and lose a pixel to the truncation of each conversion (a 640-pixel-wide
		// window asked for came back 639 wide).
		double PhysicalToDesktopDPI(const double physicalDPI)
		{
			constexpr double Step = 24.0;
			return std::max(96.0, std::floor(physicalDPI / Step) * Step);
		}

		double ReadDPI(Display* display)
		{
			if (const char* resources = XResourceManagerString(display))
			{
				XrmInitialize();
				if (XrmDatabase database = XrmGetStringDatabase(resources))
				{
					char* type = nullptr;
					XrmValue value{};
					double dpi = 0.0;
					if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr)
					{
						dpi = std::strtod(value.addr, nullptr);
					}
					XrmDestroyDatabase(database);
					if (dpi > 0.0)
					{
						return dpi;
					}
				}
			}

			const int screen = DefaultScreen(display);
			const int widthMm = DisplayWidthMM(display, screen);
			if (widthMm <= 0)
			{
				return 96.0;
			}
			// The server stores millimetres rounded, so "-dpi 192" reads back as 192.3: round to whole DPI first.
			return PhysicalToDesktopDPI(std::round(DisplayWidth(display, screen) * 25.4 / widthMm));
		}

		// The first desktop's work area from the window manager, when it publishes one.
		bool ReadWorkArea(Display* display, long (&area)[4])
		{
			const Atom workAreaAtom = XInternAtom(display, "_NET_WORKAREA", True);
			if (workAreaAtom == None)
			{
				return false;
			}
			Atom actualType = None;
			int actualFormat = 0;
			unsigned long count = 0, remaining = 0;
			unsigned char* data = nullptr;
			const int status = XGetWindowProperty(display, DefaultRootWindow(display), workAreaAtom, 0, 4, False,
			                                      XA_CARDINAL, &actualType, &actualFormat, &count, &remaining, &data);
			const bool ok = (status == Success) && data && (actualFormat == 32) && (count >= 4);
			if (ok)
			{
				const long* values = reinterpret_cast<const long*>(data);
				std::copy(values, values + 4, area);
			}
			if (data)
			{
				XFree(data);
			}
			return ok;
		}

		std::string ReadEdidName(Display* display, RROutput output)
		{
			const Atom edidAtom = XInternAtom(display, "EDID", True);
			if (edidAtom == None)
			{
				return {};
			}
			Atom actualType = None;
			int actualFormat = 0;
			unsigned long count = 0, remaining = 0;
			unsigned char* data = nullptr;
			std::string name;
			if ((XRRGetOutputProperty(display, output, edidAtom, 0, 128, False, False, AnyPropertyType, &actualType,
			                          &actualFormat, &count, &remaining, &data) == Success) &&
			    data && (actualFormat == 8) && (count >= 128))
			{
				// Four 18-byte descriptors from byte 54; tag 0xFC holds the monitor name.
				for (int d = 0; d < 4; ++d)
				{
					const unsigned char* block = data + 54 + 18 * d;
					if ((block[0] == 0) && (block[1] == 0) && (block[3] == 0xFC))
					{
						for (int i = 5; i < 18; ++i)
						{
							if ((block[i] == '\n') || (block[i] == 0))
							{
								break;
							}
							name.push_back(static_cast<char>(block[i]));
						}
						while ((not name.empty()) && (name.back() == ' '))
						{
							name.pop_back();
						}
						break;
					}
				}
			}
			if (data)
			{
				XFree(data);
			}
			return name;
		}

		void ApplyWorkArea(MonitorFacts& facts, const bool hasWorkArea, const long (&area)[4])
		{
			facts.workX = facts.x;
			facts.workY = facts.y;
			facts.workWidth = facts.width;
			facts.workHeight = facts.height;
			if (not hasWorkArea)
			{
				return;
			}
			const long left = std::max<long>(facts.x, area[0]);
			const long top = std::max<long>(facts.y, area[1]);
			const long right = std::min<long>(facts.x + facts.width, area[0] + area[2]);
			const long bottom = std::min<long>(facts.y + facts.height, area[1] + area[3]);
			if ((left < right) && (top < bottom))
			{
				facts.workX = static_cast<int>(left);
				facts.workY = static_cast<int>(top);
				facts.workWidth = static_cast<int>(right - left);
				facts.workHeight = static_cast<int>(bottom - top);
			}
		}
	}

	namespace
	{
		std::vector<MonitorFacts> ReadMonitors(Display* const dpy)
		{
			std::vector<MonitorFacts> monitors;
			const Window root = DefaultRootWindow(dpy);

			long workArea[4] = {};
			const bool hasWorkArea = ReadWorkArea(dpy, workArea);

			int eventBase = 0, errorBase = 0;
			if (XRRQueryExtension(dpy, &eventBase, &errorBase))
			{
				if (XRRScreenResources* resources = XRRGetScreenResourcesCurrent(dpy, root))
				{
					const RROutput primary = XRRGetOutputPrimary(dpy, root);
					for (int i = 0; i < resources->noutput; ++i)
					{
						XRROutputInfo* output = XRRGetOutputInfo(dpy, resources, resources->outputs[i]);
						if (not output)
						{
							continue;
						}
						if ((output->connection == RR_Connected) && (output->crtc != None))
						{
							if (XRRCrtcInfo* crtc = XRRGetCrtcInfo(dpy, resources, output->crtc))
							{
								if ((crtc->width > 0) && (crtc->height > 0))
								{
									MonitorFacts facts;
									facts.adapterName.assign(output->name, static_cast<size_t>(output->nameLen));
									facts.deviceId = facts.adapterName + "#" +
									                 std::to_string(static_cast<unsigned long>(resources->outputs[i]));
									facts.name = ReadEdidName(dpy, resources->outputs[i]);
									if (facts.name.empty())
									{
										facts.name = facts.adapterName;
									}
									facts.x = crtc->x;
									facts.y = crtc->y;
									facts.width = static_cast<int>(crtc->width);
									facts.height = static_cast<int>(crtc->height);
									facts.isPrimary = (resources->outputs[i] == primary);
									facts.widthMm = static_cast<int>(output->mm_width);
									facts.heightMm = static_cast<int>(output->mm_height);
									for (int m = 0; m < resources->nmode; ++m)
									{
										const XRRModeInfo& mode = resources->modes[m];
										if ((mode.id == crtc->mode) && mode.hTotal && mode.vTotal)
										{
											facts.hasRefreshRate = true;
											facts.refreshRate = static_cast<double>(mode.dotClock) /
											                    (static_cast<double>(mode.hTotal) * mode.vTotal);
										}
									}
									ApplyWorkArea(facts, hasWorkArea, workArea);
									monitors.push_back(std::move(facts));
								}
								XRRFreeCrtcInfo(crtc);
							}
						}
						XRRFreeOutputInfo(output);
					}
					XRRFreeScreenResources(resources);
				}
			}

			if (monitors.empty())
			{
				// No RandR outputs (some virtual servers): the screen itself is the one monitor.
				const int screen = DefaultScreen(dpy);
				MonitorFacts facts;
				facts.name = facts.adapterName = facts.deviceId = DisplayString(dpy);
				facts.width = DisplayWidth(dpy, screen);
				facts.height = DisplayHeight(dpy, screen);
				facts.widthMm = DisplayWidthMM(dpy, screen);
				facts.heightMm = DisplayHeightMM(dpy, screen);
				facts.isPrimary = true;
				ApplyWorkArea(facts, hasWorkArea, workArea);
				monitors.push_back(std::move(facts));
			}
			else if (std::none_of(monitors.begin(), monitors.end(), [](const MonitorFacts& m) { return m.isPrimary; }))
			{
				// Without a primary output the server treats the first one as primary.
				monitors.front().isPrimary = true;
			}
			return monitors;
		}

		std::mutex g_startupMutex;
		DisplayPtr g_startupConnection;

		// Runs `query` on the held start-up connection (under its lock, since the main thread and the window
		// thread both ask during the start-up), else on a connection of its own; `fallback` without a display.
		template <class Query, class Result>
		Result OnStartupOrOwnConnection(const Query& query, Result fallback)
		{
			{
				std::lock_guard lock{g_startupMutex};
				if (g_startupConnection)
				{
					return query(g_startupConnection.get());
				}
			}
			const DisplayPtr display = OpenDisplay();
			return display ? query(display.get()) : fallback;
		}
	}

	std::vector<MonitorFacts> EnumerateMonitors()
	{
		return OnStartupOrOwnConnection([](Display* dpy) { return ReadMonitors(dpy); }, std::vector<MonitorFacts>{});
	}

	double DesktopDPI()
	{
		return OnStartupOrOwnConnection([](Display* dpy) { return ReadDPI(dpy); }, 0.0);
	}

	void HoldConnectionDuringStartup()
	{
		std::lock_guard lock{g_startupMutex};
		if (!g_startupConnection)
		{
			g_startupConnection = OpenDisplay();
		}
	}

	_XDisplay* TakeStartupConnection() noexcept
	{
		std::lock_guard lock{g_startupMutex};
		return g_startupConnection.release();
	}

	void ReleaseStartupConnection() noexcept
	{
		std::lock_guard lock{g_startupMutex};
		g_startupConnection.reset();
	}
}
