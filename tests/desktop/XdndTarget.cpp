/*
 * Plays the receiving side of XDND with a visible window and records what a drag does to it; free
 * functions beside it query windows and the cursor over short-lived connections. In poll an enter
 * stores the source window, a position is answered with an accepting status, and a drop asks for
 * the data. The data arrives as a later event, and only then is the finish message sent. Nothing
 * is answered between polls, so the owner has to poll for as long as a drag is running.
 */
#include "XdndTarget.hpp"
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
#include <cstdio>

namespace zlv::test
{
	namespace
	{
		// None has no name and gives an empty string. Xlib allocates the name, so it is copied and
		// then released with XFree.
		std::string AtomName(Display* display, const Atom atom)
		{
			std::string name;
			if (atom == None)
			{
				return name;
			}
			if (char* text = XGetAtomName(display, atom))
			{
				name = text;
				XFree(text);
			}
			return name;
		}

		// Searches depth first, testing a window's own title before its children; the first exact
		// match wins.
		Window Search(Display* display, const Window window, const std::string& title, const int depth)
		{
			char* name = nullptr;
			if (XFetchName(display, window, &name) && name)
			{
				const bool match = (title == name);
				XFree(name);
				if (match)
				{
					return window;
				}
			}
			// The root is depth 0, so titles are compared down to depth 4. Looking below the
			// root's direct children is needed because a window manager may wrap a window in a
			// frame.
			if (depth > 3)
			{
				return 0;
			}
			Window root = 0, parent = 0;
			Window* children = nullptr;
			unsigned int count = 0;
			Window found = 0;
			if (XQueryTree(display, window, &root, &parent, &children, &count))
			{
				// Stops at the first hit, so a later child cannot overwrite it; the child list is
				// still freed afterwards.
				for (unsigned int i = 0; (i < count) && (found == 0); ++i)
				{
					found = Search(display, children[i], title, depth + 1);
				}
				if (children)
				{
					XFree(children);
				}
			}
			return found;
		}
	}

	// Returns 0, which is no valid window id, both when nothing matches and when there is no
	// display.
	unsigned long FindWindowByTitle(const std::string& title)
	{
		Display* display = XOpenDisplay(nullptr);
		if (not display)
		{
			return 0;
		}
		const Window found = Search(display, DefaultRootWindow(display), title, 0);
		XCloseDisplay(display);
		return found;
	}

	bool RootPosition(const unsigned long window, int& x, int& y)
	{
		Display* display = XOpenDisplay(nullptr);
		if (not display)
		{
			return false;
		}
		Window child = 0;
		// The window's own origin is translated to root coordinates, which gives the corner of its
		// client area without a window manager's frame.
		const bool ok = XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
		XCloseDisplay(display);
		return ok;
	}

	// Describes the cursor the server shows now: a 4x4 opaque red one with hotspot (1, 2) reads
	// "4x4 hot=1,2 first=ffff0000". The text is empty when there is no display or no image.
	std::string CurrentCursor()
	{
		Display* display = XOpenDisplay(nullptr);
		if (not display)
		{
			return {};
		}
		std::string text;
		if (XFixesCursorImage* image = XFixesGetCursorImage(display))
		{
			char buffer[128];
			const bool any = (image->width > 0) && (image->height > 0);
			// Each pixel sits in an unsigned long, which may be 64 bits wide; the mask keeps the
			// 32 bits that matter, so eight digits are printed.
			std::snprintf(buffer, sizeof(buffer), "%ux%u hot=%u,%u first=%08lx", image->width, image->height,
			              image->xhot, image->yhot, any ? (image->pixels[0] & 0xFFFFFFFFul) : 0ul);
			text = buffer;
			XFree(image);
		}
		XCloseDisplay(display);
		return text;
	}

	struct XdndTarget::Detail
	{
		Display* display = nullptr;
		Window window = 0;
		Window source = 0;
		Atom enter, position, status, leave, drop, finished, selection, typeList, actionCopy, uriList, property;
		// Set by a drop and cleared once its answer is handled, so a stray selection event does
		// not send another finish.
		bool dropPending = false;

		// Writes to the window stored by the latest enter, so an enter has to be handled before a
		// reply can reach anyone.
		void send(const Atom type, const long l1, const long l2, const long l3, const long l4)
		{
			XEvent event{};
			event.xclient.type = ClientMessage;
			event.xclient.display = display;
			event.xclient.window = source;
			event.xclient.message_type = type;
			event.xclient.format = 32;
			event.xclient.data.l[0] = static_cast<long>(window);
			event.xclient.data.l[1] = l1;
			event.xclient.data.l[2] = l2;
			event.xclient.data.l[3] = l3;
			event.xclient.data.l[4] = l4;
			XSendEvent(display, source, False, NoEventMask, &event);
			XFlush(display);
		}
	};

	XdndTarget::XdndTarget(const int x, const int y, const int width, const int height)
	    : m_detail(std::make_unique<Detail>())
	{
		Detail& d = *m_detail;
		d.display = XOpenDisplay(nullptr);
		if (not d.display)
		{
			return;
		}
		const Window root = DefaultRootWindow(d.display);
		d.window = XCreateSimpleWindow(d.display, root, x, y, static_cast<unsigned>(width),
		                               static_cast<unsigned>(height), 0, 0, 0x808080);
		XStoreName(d.display, d.window, "zelvo-test-drop-target");
		// Placed where asked, not where a window manager would like it.
		XSizeHints hints{};
		// Marks position and size as chosen by the user, which window managers usually respect.
		hints.flags = USPosition | USSize;
		hints.x = x;
		hints.y = y;
		hints.width = width;
		hints.height = height;
		XSetWMNormalHints(d.display, d.window, &hints);
		d.enter = XInternAtom(d.display, "XdndEnter", False);
		d.position = XInternAtom(d.display, "XdndPosition", False);
		d.status = XInternAtom(d.display, "XdndStatus", False);
		d.leave = XInternAtom(d.display, "XdndLeave", False);
		d.drop = XInternAtom(d.display, "XdndDrop", False);
		d.finished = XInternAtom(d.display, "XdndFinished", False);
		d.selection = XInternAtom(d.display, "XdndSelection", False);
		d.typeList = XInternAtom(d.display, "XdndTypeList", False);
		d.actionCopy = XInternAtom(d.display, "XdndActionCopy", False);
		d.uriList = XInternAtom(d.display, "text/uri-list", False);
		d.property = XInternAtom(d.display, "ZELVO_TEST_DROP", False);
		// The XdndAware property announces protocol version 5; sources look for it before they
		// treat a window as a drop target. It is held in an Atom because Xlib takes 32-bit items
		// as longs.
		const Atom version = 5;
		XChangeProperty(d.display, d.window, XInternAtom(d.display, "XdndAware", False), XA_ATOM, 32,
		                PropModeReplace, reinterpret_cast<const unsigned char*>(&version), 1);
		// Raised so that the target is not covered by another window at the point where the
		// pointer goes.
		XMapRaised(d.display, d.window);
		XSync(d.display, False);
	}

	XdndTarget::~XdndTarget()
	{
		if (m_detail->display)
		{
			XDestroyWindow(m_detail->display, m_detail->window);
			XCloseDisplay(m_detail->display);
		}
	}

	bool XdndTarget::connected() const noexcept
	{
		return m_detail->display != nullptr;
	}

	void XdndTarget::poll()
	{
		Detail& d = *m_detail;
		while (XPending(d.display) > 0)
		{
			XEvent event;
			XNextEvent(d.display, &event);
			if (event.type == SelectionNotify)
			{
				// A property of None means the source refused the conversion, so there is nothing
				// to read.
				if (d.dropPending && (event.xselection.property != None))
				{
					Atom type = None;
					int format = 0;
					unsigned long count = 0, after = 0;
					unsigned char* value = nullptr;
					// The length counts 32-bit units, so up to 65536 * 4 = 262144 bytes are read.
					// True deletes the property once it has been read completely.
					if ((XGetWindowProperty(d.display, d.window, d.property, 0, 65536, True, AnyPropertyType, &type,
					                        &format, &count, &after, &value) == Success) &&
					    value)
					{
						m_record.data.assign(reinterpret_cast<const char*>(value), count);
					}
					if (value)
					{
						XFree(value);
					}
				}
				if (d.dropPending)
				{
					d.dropPending = false;
					// The finish is sent even without data, so the source is not left waiting; the
					// success bit and the copy action are set only when the record holds data.
					d.send(d.finished, m_record.data.empty() ? 0 : 1,
					       m_record.data.empty() ? 0 : static_cast<long>(d.actionCopy), 0, 0);
					m_record.finishedSent = true;
				}
				continue;
			}
			if (event.type != ClientMessage)
			{
				continue;
			}
			const XClientMessageEvent& message = event.xclient;
			if (message.message_type == d.enter)
			{
				++m_record.enters;
				d.source = static_cast<Window>(message.data.l[0]);
				// The version is the top byte: 0x05000000 gives 5.
				m_record.version = static_cast<int>((message.data.l[1] >> 24) & 0xFF);
				m_record.types.clear();
				// An enter message has room for three types, and unused places are 0.
				for (int i = 2; i <= 4; ++i)
				{
					if (message.data.l[i] != 0)
					{
						m_record.types.push_back(AtomName(d.display, static_cast<Atom>(message.data.l[i])));
					}
				}
			}
			else if (message.message_type == d.position)
			{
				++m_record.positions;
				// Unpacks x from the upper and y from the lower 16 bits: 0x044C0096 is (1100,
				// 150).
				m_record.lastX = static_cast<int>((message.data.l[2] >> 16) & 0xFFFF);
				m_record.lastY = static_cast<int>(message.data.l[2] & 0xFFFF);
				// Accepted everywhere in the window, with a copy.
				d.send(d.status, 1, 0, 0, static_cast<long>(d.actionCopy));
			}
			else if (message.message_type == d.leave)
			{
				++m_record.leaves;
			}
			else if (message.message_type == d.drop)
			{
				++m_record.drops;
				d.dropPending = true;
				// Only asks for the data; the answer comes as a SelectionNotify event. The drop's
				// own timestamp is passed on, so the request refers to the selection as it was at
				// the drop.
				XConvertSelection(d.display, d.selection, d.uriList, d.property, d.window,
				                  static_cast<Time>(message.data.l[2]));
				XFlush(d.display);
			}
		}
	}
}
