/*
 * Looks at another process's window through the test's own X connection, so checks rest on what
 * the server really shows. A search by process id must succeed first: it stores the window that
 * the area query, the pixel copy and the close request then work on, and until then these three
 * report failure or an empty result. The pixel copy asks for the area afresh, reads that rectangle
 * of the root window and unpacks it into plain RGB values. The rectangle queries then run on that
 * copy without touching the server.
 */
#include "XScreen.hpp"
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <cstring>

namespace zlv::test
{
	namespace
	{
		// The class keeps its display as a void pointer, and each Xlib call gets the typed pointer
		// back through this cast.
		Display* D(void* p) noexcept
		{
			return static_cast<Display*>(p);
		}

		// Xlib reports errors through a callback that would end the test process; a window that vanished between
		// two calls is an ordinary event here.
		int IgnoreErrors(Display*, XErrorEvent*)
		{
			return 0;
		}

		bool HasPid(Display* display, const ::Window window, const pid_t pid)
		{
			Atom type = 0;
			int format = 0;
			unsigned long items = 0, after = 0;
			unsigned char* data = nullptr;
			// The call asks for one 32-bit unit of type CARDINAL; a window without the property
			// yields no data or no items, and both count as no match.
			const Atom atom = XInternAtom(display, "_NET_WM_PID", False);
			if ((XGetWindowProperty(display, window, atom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
			                        &data) != Success) ||
			    (not data))
			{
				return false;
			}
			long value = 0;
			if (items == 1)
			{
				// For 32-bit properties Xlib returns an array of long, even where long has 64
				// bits, so a whole long is copied.
				std::memcpy(&value, data, sizeof(long));
			}
			XFree(data);
			return (items == 1) && (value == static_cast<long>(pid));
		}

		// Gives the position of the lowest set bit, so the mask 0xff0000 yields 16. The bound of
		// 32 ends the loop for a zero mask.
		int Shift(const unsigned long mask)
		{
			int shift = 0;
			while ((shift < 32) && (((mask >> shift) & 1UL) == 0))
			{
				++shift;
			}
			return shift;
		}
	}

	Rgb Grab::at(const int x, const int y) const
	{
		if ((x < 0) || (y < 0) || (x >= width) || (y >= height))
		{
			// Minus one in each channel marks a point outside the grab; the rectangle loops below
			// test r for it and skip such points.
			return {-1, -1, -1};
		}
		return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
	}

	int Grab::countDark(const int x, const int y, const int w, const int h, const int limit) const
	{
		int count = 0;
		for (int j = y; j < y + h; ++j)
		{
			for (int i = x; i < x + w; ++i)
			{
				const Rgb c = at(i, j);
				// The brightest channel decides: with limit 90, (90, 20, 10) counts and (91, 0, 0)
				// does not.
				if ((c.r >= 0) && (std::max({c.r, c.g, c.b}) <= limit))
				{
					++count;
				}
			}
		}
		return count;
	}

	double Grab::meanBrightness(const int x, const int y, const int w, const int h) const
	{
		double sum = 0.0;
		int n = 0;
		for (int j = y; j < y + h; ++j)
		{
			for (int i = x; i < x + w; ++i)
			{
				const Rgb c = at(i, j);
				if (c.r >= 0)
				{
					sum += c.brightness();
					++n;
				}
			}
		}
		// The divisor is the number of points inside the grab, so a rectangle hanging over the
		// edge is not darkened by its missing part. With no point inside, the result is -1.
		return (n > 0) ? (sum / n) : -1.0;
	}

	XScreen::XScreen(const std::string& displayName) : m_display(XOpenDisplay(displayName.c_str()))
	{
		// The handler applies to the whole process, not just to this connection. Without it,
		// Xlib's default handler would exit on the first error.
		XSetErrorHandler(IgnoreErrors);
	}

	XScreen::~XScreen()
	{
		if (m_display)
		{
			XCloseDisplay(D(m_display));
		}
	}

	bool XScreen::find(const pid_t pid)
	{
		if (not m_display)
		{
			return false;
		}
		Display* display = D(m_display);
		::Window root = 0, parent = 0;
		::Window* children = nullptr;
		unsigned int count = 0;
		if (not XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
		{
			return false;
		}
		// Cleared once the query has worked, so a search without a match forgets the earlier
		// window, while a failed query leaves it in place.
		m_window = 0;
		for (unsigned int i = 0; i < count; ++i)
		{
			XWindowAttributes attributes{};
			// Only direct children of the root are examined, and the first viewable match wins.
			// The window may vanish between the two requests, hence the check on the attributes
			// call.
			if (HasPid(display, children[i], pid) && XGetWindowAttributes(display, children[i], &attributes) &&
			    (attributes.map_state == IsViewable))
			{
				m_window = children[i];
				break;
			}
		}
		if (children)
		{
			XFree(children);
		}
		return m_window != 0;
	}

	bool XScreen::clientArea(int& x, int& y, int& width, int& height)
	{
		if ((not m_display) || (not m_window))
		{
			return false;
		}
		Display* display = D(m_display);
		XWindowAttributes attributes{};
		if (not XGetWindowAttributes(display, m_window, &attributes) || (attributes.map_state != IsViewable))
		{
			return false;
		}
		::Window child = 0;
		// The position in the attributes is relative to the parent window, so the window's own
		// origin is translated to root coordinates instead.
		if (not XTranslateCoordinates(display, m_window, DefaultRootWindow(display), 0, 0, &x, &y, &child))
		{
			return false;
		}
		width = attributes.width;
		height = attributes.height;
		return true;
	}

	Grab XScreen::grab()
	{
		Grab result;
		int x = 0, y = 0, w = 0, h = 0;
		if (not clientArea(x, y, w, h))
		{
			return result;
		}
		Display* display = D(m_display);
		// From the root window: what is on the screen, the way a user sees it.
		XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(w),
		                          static_cast<unsigned>(h), AllPlanes, ZPixmap);
		// A rectangle reaching beyond the root window is an X error, which the installed handler
		// swallows; the call then returns null and the grab stays empty.
		if (not image)
		{
			return result;
		}
		const int rs = Shift(image->red_mask), gs = Shift(image->green_mask), bs = Shift(image->blue_mask);
		result.width = w;
		result.height = h;
		result.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
		for (int j = 0; j < h; ++j)
		{
			for (int i = 0; i < w; ++i)
			{
				unsigned long p = 0;
				if (image->bits_per_pixel == 32)
				{
					uint32_t word = 0;
					// Rows are found through bytes_per_line because the server may pad them.
					// Reading the word directly spares a function call per pixel; other depths go
					// through XGetPixel.
					std::memcpy(&word, image->data + static_cast<ptrdiff_t>(j) * image->bytes_per_line + i * 4, 4);
					p = word;
				}
				else
				{
					p = XGetPixel(image, i, j);
				}
				// With the usual masks, the pixel 0xff8000 becomes (255, 128, 0).
				result.pixels[static_cast<size_t>(j) * static_cast<size_t>(w) + static_cast<size_t>(i)] =
				    Rgb{static_cast<int>((p & image->red_mask) >> rs), static_cast<int>((p & image->green_mask) >> gs),
				        static_cast<int>((p & image->blue_mask) >> bs)};
			}
		}
		XDestroyImage(image);
		return result;
	}

	bool XScreen::sendDeleteWindow()
	{
		if ((not m_display) || (not m_window))
		{
			return false;
		}
		Display* display = D(m_display);
		XEvent event{};
		event.xclient.type = ClientMessage;
		event.xclient.window = m_window;
		event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
		// Format 32 selects the data.l members as payload: first the protocol atom, then the
		// timestamp.
		event.xclient.format = 32;
		event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
		event.xclient.data.l[1] = CurrentTime;
		const Status sent = XSendEvent(display, m_window, False, NoEventMask, &event);
		// Flushes the request and waits until the server has processed it, so an error from a
		// vanished window arrives here. The returned status only tells whether the event could be
		// sent, not whether the program reacted.
		XSync(display, False);
		return sent != 0;
	}
}
