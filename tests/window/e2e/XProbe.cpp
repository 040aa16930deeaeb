/*
 * Asks the X server about this process's own top-level window over a separate connection, and
 * plays the window manager's or keyboard layout's part towards it. Each public call first needs
 * the connection opened in the constructor, and reports its absence through an empty or failing
 * result. The window is looked up by process id on first use and then cached, so facts and close
 * requests all concern the same window.
 */
#include "XProbe.hpp"
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>
#include <algorithm>
#include <cstring>
#include <vector>

namespace zlv::test
{
	namespace
	{
		Display* D(void* p) noexcept
		{
			return static_cast<Display*>(p);
		}

		// One property as raw items; empty when absent.
		std::string Property(Display* display, const ::Window window, const char* name, const Atom type,
		                     int* format = nullptr, unsigned long* count = nullptr)
		{
			Atom actualType = 0;
			int actualFormat = 0;
			unsigned long items = 0, after = 0;
			unsigned char* data = nullptr;
			const Atom atom = XInternAtom(display, name, False);
			// The length is in 32-bit units, so at most 16384 bytes are read. A property stored
			// under another type yields zero items.
			if ((XGetWindowProperty(display, window, atom, 0, 4096, False, type, &actualType, &actualFormat, &items,
			                        &after, &data) != Success) ||
			    (not data))
			{
				return {};
			}
			// Xlib hands format 32 items over as C longs, whatever their width: with 8-byte longs,
			// five items take 40 bytes, not 20.
			const size_t unit = (actualFormat == 8) ? 1 : (actualFormat == 16) ? sizeof(short) : sizeof(long);
			std::string bytes(reinterpret_cast<const char*>(data), items * unit);
			XFree(data);
			if (format)
			{
				*format = actualFormat;
			}
			if (count)
			{
				*count = items;
			}
			return bytes;
		}

		bool BelongsToUs(Display* display, const ::Window window)
		{
			unsigned long count = 0;
			const std::string pid = Property(display, window, "_NET_WM_PID", XA_CARDINAL, nullptr, &count);
			if (count != 1)
			{
				return false;
			}
			long value = 0;
			std::memcpy(&value, pid.data(), sizeof(long));
			return (value == static_cast<long>(getpid()));
		}
	}

	XProbe::XProbe() : m_display(XOpenDisplay(nullptr)) {}

	XProbe::~XProbe()
	{
		if (m_display)
		{
			XCloseDisplay(D(m_display));
		}
	}

	// Zero means not found and is not cached, so a call made before the window exists can simply
	// be repeated. Only direct children of the root are examined, and the first match wins.
	unsigned long XProbe::windowId()
	{
		if (m_window || (not m_display))
		{
			return m_window;
		}
		Display* display = D(m_display);
		::Window root = 0, parent = 0;
		::Window* children = nullptr;
		unsigned int count = 0;
		if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0)
		{
			return 0;
		}
		for (unsigned int i = 0; i < count; ++i)
		{
			if (BelongsToUs(display, children[i]))
			{
				m_window = children[i];
				break;
			}
		}
		if (children)
		{
			XFree(children);
		}
		return m_window;
	}

	XWindowFacts XProbe::facts()
	{
		XWindowFacts facts;
		const ::Window window = windowId();
		if (not window)
		{
			return facts;
		}
		Display* display = D(m_display);
		XWindowAttributes attributes{};
		if (XGetWindowAttributes(display, window, &attributes) == 0)
		{
			return facts;
		}
		facts.found = true;
		facts.viewable = (attributes.map_state == IsViewable);
		facts.width = attributes.width;
		facts.height = attributes.height;
		::Window child = 0;
		// The attributes give a position relative to the parent, so the window's own origin is
		// translated to get root coordinates.
		XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &facts.x, &facts.y, &child);

		char* name = nullptr;
		if (XFetchName(display, window, &name) && name)
		{
			facts.wmName = name;
			XFree(name);
		}
		facts.netWmName = Property(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False));

		XSizeHints hints{};
		long supplied = 0;
		// Both limits must be flagged as supplied: without the flags, the zeroed fields would
		// compare equal and look like a fixed size.
		if (XGetWMNormalHints(display, window, &hints, &supplied))
		{
			facts.sizeLocked = ((hints.flags & PMinSize) != 0) && ((hints.flags & PMaxSize) != 0) &&
			                   (hints.min_width == hints.max_width) && (hints.min_height == hints.max_height);
		}

		unsigned long count = 0;
		const std::string motif = Property(display, window, "_MOTIF_WM_HINTS", AnyPropertyType, nullptr, &count);
		if (count >= 3)
		{
			long fields[3] = {};
			std::memcpy(fields, motif.data(), sizeof(fields));
			// flags bit 1: the decorations field is given.
			if ((fields[0] & 2) != 0)
			{
				// Flags 2 with decorations 0 gives false; without the flag the default of true
				// stands.
				facts.decorated = (fields[2] != 0);
			}
		}
		return facts;
	}

	std::pair<int, int> XProbe::pointer()
	{
		if (not m_display)
		{
			return {-1, -1};
		}
		Display* display = D(m_display);
		::Window root = 0, child = 0;
		int rootX = 0, rootY = 0, winX = 0, winY = 0;
		unsigned int mask = 0;
		XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &winX, &winY, &mask);
		return {rootX, rootY};
	}

	bool XProbe::mapKeysyms(const std::vector<unsigned long>& keysyms)
	{
		if (not m_display)
		{
			return false;
		}
		Display* display = D(m_display);
		int minCode = 0, maxCode = 0;
		XDisplayKeycodes(display, &minCode, &maxCode);
		int perCode = 0;
		KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(minCode), maxCode - minCode + 1, &perCode);
		if (map == nullptr)
		{
			return false;
		}
		// Free key codes from the top down, as a spare key of a real layout would be.
		std::vector<int> free;
		for (int code = maxCode; code >= minCode; --code)
		{
			// The table holds perCode entries for each key code, starting at minCode: with minCode
			// 8 and perCode 7, code 10 starts at entry 14.
			const KeySym* syms = map + static_cast<size_t>(code - minCode) * perCode;
			if (std::all_of(syms, syms + perCode, [](const KeySym k) { return k == NoSymbol; }))
			{
				free.push_back(code);
			}
		}
		XFree(map);
		// Checked before the first change, so a shortage of free codes leaves the keymap
		// untouched.
		if (free.size() < keysyms.size())
		{
			return false;
		}
		for (size_t i = 0; i < keysyms.size(); ++i)
		{
			// The same keysym fills the plain and the shifted level, so Shift does not alter the
			// character.
			KeySym syms[2] = {keysyms[i], keysyms[i]};
			XChangeKeyboardMapping(display, free[i], 2, syms, 1);
		}
		// Waits until the server has processed the changes, so that input sent next over another
		// connection meets the new map.
		XSync(display, False);
		return true;
	}

	bool XProbe::sendDeleteWindow()
	{
		const ::Window window = windowId();
		if (not window)
		{
			return false;
		}
		Display* display = D(m_display);
		XEvent event{};
		event.xclient.type = ClientMessage;
		event.xclient.window = window;
		event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
		event.xclient.format = 32;
		event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
		event.xclient.data.l[1] = CurrentTime;
		// With an empty event mask the server delivers the event to the client that created the
		// window. A nonzero status does not show that the client acted on it.
		const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
		XSync(display, False);
		return (sent != 0);
	}
}
