/*
 * Plays the dragging side of XDND towards one target window, on its own X connection. The
 * constructor creates a small window, lists the offered types on it and takes the drag selection;
 * the caller then sends enter, position and drop in that order. Answers are noticed only in poll,
 * which sets the status and finish flags and hands the data to whoever asks for it. The caller
 * therefore has to keep polling between the steps and after the drop.
 */
#include "XdndSource.hpp"
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace zlv::test
{
	struct XdndSource::Detail
	{
		Display* display = nullptr;
		Window window = 0;
		Window target = 0;
		std::vector<Atom> types;
		std::string data;
		Atom enter, position, status, leave, drop, finished, selection, typeList, actionCopy;

		// The messages share one layout: the first long names the sending window, so the target
		// knows where to reply. The flush matters because Xlib otherwise keeps the event in its
		// buffer.
		void send(const Atom type, const long l1, const long l2, const long l3, const long l4)
		{
			XEvent event{};
			event.xclient.type = ClientMessage;
			event.xclient.display = display;
			event.xclient.window = target;
			event.xclient.message_type = type;
			event.xclient.format = 32;
			event.xclient.data.l[0] = static_cast<long>(window);
			event.xclient.data.l[1] = l1;
			event.xclient.data.l[2] = l2;
			event.xclient.data.l[3] = l3;
			event.xclient.data.l[4] = l4;
			XSendEvent(display, target, False, NoEventMask, &event);
			XFlush(display);
		}
	};

	XdndSource::XdndSource(const unsigned long target, std::vector<std::string> types, std::string data)
	    : m_detail(std::make_unique<Detail>())
	{
		Detail& d = *m_detail;
		d.display = XOpenDisplay(nullptr);
		// Without a display the object stays unconnected; connected() reports that and the
		// destructor then has nothing to release.
		if (not d.display)
		{
			return;
		}
		d.target = target;
		// Never mapped: it only owns the selection and receives the replies.
		d.window = XCreateSimpleWindow(d.display, DefaultRootWindow(d.display), 0, 0, 1, 1, 0, 0, 0);
		for (const std::string& type : types)
		{
			d.types.push_back(XInternAtom(d.display, type.c_str(), False));
		}
		d.data = std::move(data);
		d.enter = XInternAtom(d.display, "XdndEnter", False);
		d.position = XInternAtom(d.display, "XdndPosition", False);
		d.status = XInternAtom(d.display, "XdndStatus", False);
		d.leave = XInternAtom(d.display, "XdndLeave", False);
		d.drop = XInternAtom(d.display, "XdndDrop", False);
		d.finished = XInternAtom(d.display, "XdndFinished", False);
		d.selection = XInternAtom(d.display, "XdndSelection", False);
		d.typeList = XInternAtom(d.display, "XdndTypeList", False);
		d.actionCopy = XInternAtom(d.display, "XdndActionCopy", False);
		XChangeProperty(d.display, d.window, d.typeList, XA_ATOM, 32, PropModeReplace,
		                reinterpret_cast<const unsigned char*>(d.types.data()), static_cast<int>(d.types.size()));
		XSetSelectionOwner(d.display, d.selection, d.window, CurrentTime);
		// Waits until the server has processed the requests, so the selection has its owner before
		// the target asks for it over another connection.
		XSync(d.display, False);
	}

	XdndSource::~XdndSource()
	{
		if (m_detail->display)
		{
			XDestroyWindow(m_detail->display, m_detail->window);
			XCloseDisplay(m_detail->display);
		}
	}

	bool XdndSource::connected() const noexcept
	{
		return m_detail->display != nullptr;
	}

	void XdndSource::enter()
	{
		Detail& d = *m_detail;
		const bool more = d.types.size() > 3;
		long t[3] = {0, 0, 0};
		for (size_t i = 0; (i < 3) && (i < d.types.size()); ++i)
		{
			t[i] = static_cast<long>(d.types[i]);
		}
		// The top byte is protocol version 5 and the lowest bit says that there are more than
		// three types: one type gives 0x05000000, four give 0x05000001.
		d.send(d.enter, (5L << 24) | (more ? 1 : 0), t[0], t[1], t[2]);
	}

	void XdndSource::position(const int x, const int y)
	{
		// Cleared so that statusSeen() stands for an answer to this position and not to an earlier
		// one.
		m_statusSeen = false;
		// Packs x above y: (320, 240) becomes 0x014000F0. The mask keeps a negative y from
		// overwriting the x half.
		m_detail->send(m_detail->position, 0, (static_cast<long>(x) << 16) | (y & 0xFFFF), CurrentTime,
		               static_cast<long>(m_detail->actionCopy));
	}

	void XdndSource::leave()
	{
		m_detail->send(m_detail->leave, 0, 0, 0, 0);
	}

	void XdndSource::drop()
	{
		m_detail->send(m_detail->drop, 0, CurrentTime, 0, 0);
	}

	void XdndSource::poll()
	{
		Detail& d = *m_detail;
		// XNextEvent blocks on an empty queue, so it is called only when something is pending.
		while (XPending(d.display) > 0)
		{
			XEvent event;
			XNextEvent(d.display, &event);
			if ((event.type == ClientMessage) && (event.xclient.message_type == d.status))
			{
				m_statusSeen = true;
				m_accepted = (event.xclient.data.l[1] & 1) != 0;
			}
			else if ((event.type == ClientMessage) && (event.xclient.message_type == d.finished))
			{
				m_finished = true;
			}
			else if (event.type == SelectionRequest)
			{
				const XSelectionRequestEvent& request = event.xselectionrequest;
				XSelectionEvent reply{};
				reply.type = SelectionNotify;
				reply.requestor = request.requestor;
				reply.selection = request.selection;
				reply.target = request.target;
				reply.time = request.time;
				// Stays None when the requested type was not offered, which tells the requestor
				// that the conversion was refused. The reply goes out either way.
				reply.property = None;
				for (const Atom type : d.types)
				{
					if (type == request.target)
					{
						XChangeProperty(d.display, request.requestor, request.property, request.target, 8,
						                PropModeReplace, reinterpret_cast<const unsigned char*>(d.data.data()),
						                static_cast<int>(d.data.size()));
						reply.property = request.property;
					}
				}
				XSendEvent(d.display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
				XFlush(d.display);
			}
		}
	}
}
