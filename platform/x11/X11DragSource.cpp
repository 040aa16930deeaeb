/*
 * Drags data of type text/uri-list onto other programs' windows by the XDND protocol. `start`
 * takes the drag selection, and from then on each `step` handles the waiting events and polls the
 * pointer, so it must be called repeatedly until `active` turns false. A target is sent enter and
 * position messages, then leave or drop; its status and finished replies reach `handle`, which
 * updates the state that `follow` decides on. The data travels separately, when the target asks
 * for the selection and `answer` stores it in a property of the requestor's window.
 */
#include "platform/x11/X11DragSource.hpp"
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <poll.h>
#include <algorithm>
#include <chrono>
#include <mutex>
#include <vector>

namespace zlv::Platform::X11
{
	namespace
	{
		using Clock = std::chrono::steady_clock;

		// The protocol version we speak; a target that speaks an older one (3 or 4) is spoken to in its own.
		constexpr long OwnVersion = 5;
		constexpr long OldestVersion = 3;

		// How long a target may take to answer a position before the drop gives up on it, and to finish a drop.
		constexpr auto StatusLimit = std::chrono::seconds(2);
		constexpr auto FinishLimit = std::chrono::seconds(5);

		constexpr const char* URIListType = "text/uri-list";

		// Must not be held across a request to the server: an error coming in would run
		// QuietErrors, which locks it again.
		std::mutex g_handlerMutex;
		std::vector<Display*> g_quietDisplays;
		XErrorHandler g_previousHandler = nullptr;

		// A target window may vanish while we talk to it; Xlib's default reaction to the error would end the
		// process.
		int QuietErrors(Display* display, XErrorEvent* error)
		{
			{
				std::lock_guard lock{g_handlerMutex};
				if (std::find(g_quietDisplays.begin(), g_quietDisplays.end(), display) != g_quietDisplays.end())
				{
					return 0;
				}
			}
			return g_previousHandler ? g_previousHandler(display, error) : 0;
		}

		bool IsUnreserved(const unsigned char c) noexcept
		{
			return ((c >= 'A') && (c <= 'Z')) || ((c >= 'a') && (c <= 'z')) || ((c >= '0') && (c <= '9')) ||
			       (c == '-') || (c == '.') || (c == '_') || (c == '~') || (c == '/');
		}
	}

	std::string FileURIList(const std::string& path)
	{
		static constexpr char Hex[] = "0123456789ABCDEF";
		std::string uri = "file://";
		for (const char ch : path)
		{
			// Where char is signed, a byte such as 0xC3 would be negative and the shift below
			// would index before the start of Hex.
			const auto c = static_cast<unsigned char>(ch);
			if (IsUnreserved(c))
			{
				uri += ch;
			}
			else
			{
				uri += '%';
				uri += Hex[c >> 4];
				uri += Hex[c & 0x0F];
			}
		}
		return uri + "\r\n";
	}

	struct DragSource::Detail
	{
		enum class Phase
		{
			Idle,
			Dragging,
			// The drop was sent; waiting for the target to finish taking the data.
			Dropped,
		};

		Display* display = nullptr;
		Window root = 0;
		Window window = 0;
		Atom aware = None, enter = None, position = None, status = None, leave = None, drop = None,
		     finished = None, selection = None, typeList = None, actionCopy = None, uriList = None, targets = None,
		     property = None;
		KeyCode escape = 0;

		Phase phase = Phase::Idle;
		std::string data;
		// Server time taken at the start of the drag; the selection, the positions and the drop
		// all carry it.
		Time time = CurrentTime;
		bool keyboardGrabbed = false;
		bool cancelRequested = false;

		Window target = None;
		long version = OwnVersion;
		// A position was sent and its status has not come back yet; the next position waits for it.
		bool statusPending = false;
		Clock::time_point statusSent;
		bool accepted = false;
		// Last position sent to the current target. The pointer is never at -1, so a new target
		// gets a position at once.
		int sentX = -1, sentY = -1;
		// Set once both buttons are up. From then on `follow` no longer changes the target or
		// sends positions.
		bool dropWanted = false;
		Clock::time_point finishLimit;

		Atom intern(const char* name) const { return XInternAtom(display, name, False); }

		// The server's current time, read from a property change of our own window.
		Time serverTime()
		{
			XChangeProperty(display, window, property, XA_STRING, 8, PropModeAppend, nullptr, 0);
			XSync(display, False);
			const auto limit = Clock::now() + StatusLimit;
			while (Clock::now() < limit)
			{
				XEvent event;
				// Takes only PropertyNotify for our window out of the queue and leaves other
				// events for `step`.
				if (XCheckTypedWindowEvent(display, window, PropertyNotify, &event))
				{
					return event.xproperty.time;
				}
				pollfd fd{ConnectionNumber(display), POLLIN, 0};
				(void)::poll(&fd, 1, 10);
			}
			return CurrentTime;
		}

		// The XDND version of a window that takes drops, 0 for any other.
		long awareVersion(const Window w) const
		{
			Atom type = None;
			int format = 0;
			unsigned long count = 0, after = 0;
			unsigned char* value = nullptr;
			long version = 0;
			// One item is enough, as the property holds just the version. For a window that has
			// vanished the call fails, and the window counts as taking no drops.
			if ((XGetWindowProperty(display, w, aware, 0, 1, False, XA_ATOM, &type, &format, &count, &after, &value) ==
			     Success) &&
			    value && (format == 32) && (count == 1))
			{
				version = static_cast<long>(*reinterpret_cast<const Atom*>(value));
			}
			if (value)
			{
				XFree(value);
			}
			return (version >= OldestVersion) ? version : 0;
		}

		// The innermost window under the root point that takes drops: the top-level window first, then down
		// through its children (a window manager's frame holds the program's window).
		Window targetAt(const int x, const int y, long& targetVersion) const
		{
			Window w = root;
			for (int depth = 0; depth < 16; ++depth)
			{
				Window child = None;
				int cx = 0, cy = 0;
				// Each pass moves `w` one level down to the child under the point. The depth limit
				// bounds the number of round trips to the server.
				if ((not XTranslateCoordinates(display, root, w, x, y, &cx, &cy, &child)) || (child == None))
				{
					break;
				}
				w = child;
				if (w == window)
				{
					break;
				}
				// The search stops at the first window that takes drops, so one higher up hides
				// any below it.
				if (const long v = awareVersion(w); v != 0)
				{
					targetVersion = v;
					return w;
				}
			}
			return None;
		}

		void send(const Window to, const Atom type, const long l1, const long l2, const long l3, const long l4)
		{
			XEvent event{};
			event.xclient.type = ClientMessage;
			event.xclient.display = display;
			event.xclient.window = to;
			event.xclient.message_type = type;
			event.xclient.format = 32;
			// XDND keeps the first item for the source's window, which tells the target where to
			// send its replies.
			event.xclient.data.l[0] = static_cast<long>(window);
			event.xclient.data.l[1] = l1;
			event.xclient.data.l[2] = l2;
			event.xclient.data.l[3] = l3;
			event.xclient.data.l[4] = l4;
			XSendEvent(display, to, False, NoEventMask, &event);
		}

		void enterTarget(const Window w, const long targetVersion)
		{
			target = w;
			// A target announcing 7 is spoken to in version 5, one announcing 4 in version 4.
			version = std::min(OwnVersion, targetVersion);
			accepted = false;
			statusPending = false;
			sentX = sentY = -1;
			// The version goes into the top byte, so 5 becomes 0x05000000. The lowest bit stays
			// clear, which means that the types are all in this message and the target need not
			// read the type list.
			send(target, enter, version << 24, static_cast<long>(uriList), 0, 0);
		}

		void leaveTarget()
		{
			// Without a target there is nobody to tell, so `follow` can call this before any
			// change of target.
			if (target != None)
			{
				send(target, leave, 0, 0, 0, 0);
			}
			target = None;
			accepted = false;
			statusPending = false;
		}

		void sendPosition(const int x, const int y)
		{
			// Both root coordinates share one item, x in the upper 16 bits: (300, 200) gives 300 *
			// 65536 + 200 = 19661000.
			send(target, position, 0, (static_cast<long>(x) << 16) | (y & 0xFFFF), static_cast<long>(time),
			     static_cast<long>(actionCopy));
			sentX = x;
			sentY = y;
			// Holds back further positions until the target answers, so a fast pointer does not
			// flood a slow target.
			statusPending = true;
			statusSent = Clock::now();
		}

		// Sends the target nothing, so a cancelled drag must call `leaveTarget` first. The data
		// and the selection are kept, so a target that asks late is still served.
		void end()
		{
			if (keyboardGrabbed)
			{
				XUngrabKeyboard(display, CurrentTime);
				keyboardGrabbed = false;
			}
			phase = Phase::Idle;
			target = None;
			statusPending = false;
			dropWanted = false;
			cancelRequested = false;
			XFlush(display);
		}

		void answer(const XSelectionRequestEvent& request)
		{
			XSelectionEvent reply{};
			reply.type = SelectionNotify;
			reply.display = display;
			reply.requestor = request.requestor;
			reply.selection = request.selection;
			reply.target = request.target;
			reply.time = request.time;
			reply.property = None;
			const Atom into = (request.property != None) ? request.property : request.target;
			// Before the first drag there is no data, and requests are refused with a property of
			// None.
			if ((request.selection == selection) && (request.owner == window) && (not data.empty()))
			{
				if (request.target == targets)
				{
					const Atom list[] = {targets, uriList};
					XChangeProperty(display, request.requestor, into, XA_ATOM, 32, PropModeReplace,
					                reinterpret_cast<const unsigned char*>(list), 2);
					reply.property = into;
				}
				else if (request.target == uriList)
				{
					XChangeProperty(display, request.requestor, into, uriList, 8, PropModeReplace,
					                reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
					reply.property = into;
				}
			}
			XSendEvent(display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
		}

		void handle(const XEvent& event)
		{
			switch (event.type)
			{
				case SelectionRequest:
					answer(event.xselectionrequest);
					break;

				case KeyPress:
					// A keycode of 0 means that no key on this keyboard produces Escape.
					if ((escape != 0) && (event.xkey.keycode == escape))
					{
						// Only noted here; `follow` ends the drag when it next runs.
						cancelRequested = true;
					}
					break;

				case ClientMessage:
				{
					const XClientMessageEvent& message = event.xclient;
					const auto from = static_cast<Window>(message.data.l[0]);
					// A late reply from a window the pointer has already left must not count for
					// the new target.
					if ((message.message_type == status) && (phase == Phase::Dragging) && (from == target))
					{
						statusPending = false;
						// The lowest bit says whether the target would take a drop at the position
						// it was sent.
						accepted = (message.data.l[1] & 1) != 0;
					}
					else if ((message.message_type == finished) && (phase == Phase::Dropped) && (from == target))
					{
						end();
					}
					break;
				}

				default:
					break;
			}
		}

		void follow()
		{
			Window rootReturn = None, child = None;
			int x = 0, y = 0, wx = 0, wy = 0;
			unsigned int mask = 0;
			// Fails when the pointer is on another screen, where this root's coordinates mean
			// nothing.
			if (not XQueryPointer(display, root, &rootReturn, &child, &x, &y, &wx, &wy, &mask))
			{
				leaveTarget();
				end();
				return;
			}
			const bool left = (mask & Button1Mask) != 0;
			const bool right = (mask & Button3Mask) != 0;
			// Tested before the drop logic, so Escape still cancels while a released drop waits
			// for its status.
			if (cancelRequested || (left && right))
			{
				leaveTarget();
				end();
				return;
			}
			if (not dropWanted)
			{
				long targetVersion = OwnVersion;
				const Window under = targetAt(x, y, targetVersion);
				if (under != target)
				{
					// The old target must get its leave before the new one gets its enter, since
					// `enterTarget` overwrites `target`.
					leaveTarget();
					if (under != None)
					{
						enterTarget(under, targetVersion);
					}
				}
				if ((target != None) && (not statusPending) && ((x != sentX) || (y != sentY)))
				{
					sendPosition(x, y);
				}
				// Released: the drop goes where the pointer is now, once the target has answered for that place.
				dropWanted = (not left) && (not right);
			}
			if (not dropWanted)
			{
				return;
			}
			if (target == None)
			{
				end();
				return;
			}
			if (statusPending)
			{
				// Counted from the position, not from the release. If the target has been silent
				// for five seconds when the button comes up, the drag ends in that same step.
				if ((Clock::now() - statusSent) > StatusLimit)
				{
					leaveTarget();
					end();
				}
				return;
			}
			if (not accepted)
			{
				leaveTarget();
				end();
				return;
			}
			// The drop carries no coordinates; the target uses the last position it was sent. It
			// passes the time on when it asks for the data.
			send(target, drop, 0, static_cast<long>(time), 0, 0);
			phase = Phase::Dropped;
			finishLimit = Clock::now() + FinishLimit;
			// Escape can no longer cancel, so the keyboard is given back now instead of after the
			// target finishes.
			if (keyboardGrabbed)
			{
				XUngrabKeyboard(display, CurrentTime);
				keyboardGrabbed = false;
			}
		}
	};

	DragSource::DragSource() : m_detail(std::make_unique<Detail>())
	{
		Detail& d = *m_detail;
		d.display = XOpenDisplay(nullptr);
		if (not d.display)
		{
			return;
		}
		{
			std::lock_guard lock{g_handlerMutex};
			if (g_quietDisplays.empty())
			{
				g_previousHandler = XSetErrorHandler(QuietErrors);
			}
			g_quietDisplays.push_back(d.display);
		}
		d.root = DefaultRootWindow(d.display);
		d.window = XCreateSimpleWindow(d.display, d.root, -10, -10, 1, 1, 0, 0, 0);
		// Needed by `serverTime`. Client messages and selection requests arrive without a mask.
		XSelectInput(d.display, d.window, PropertyChangeMask);
		d.aware = d.intern("XdndAware");
		d.enter = d.intern("XdndEnter");
		d.position = d.intern("XdndPosition");
		d.status = d.intern("XdndStatus");
		d.leave = d.intern("XdndLeave");
		d.drop = d.intern("XdndDrop");
		d.finished = d.intern("XdndFinished");
		d.selection = d.intern("XdndSelection");
		d.typeList = d.intern("XdndTypeList");
		d.actionCopy = d.intern("XdndActionCopy");
		d.uriList = d.intern(URIListType);
		d.targets = d.intern("TARGETS");
		d.property = d.intern("ZELVO_DRAG_SOURCE");
		d.escape = XKeysymToKeycode(d.display, XK_Escape);
		XChangeProperty(d.display, d.window, d.typeList, XA_ATOM, 32, PropModeReplace,
		                reinterpret_cast<const unsigned char*>(&d.uriList), 1);
		XSync(d.display, False);
	}

	DragSource::~DragSource()
	{
		Detail& d = *m_detail;
		if (d.display)
		{
			// A target that was already sent the drop gets no leave.
			if (d.phase == Detail::Phase::Dragging)
			{
				d.leaveTarget();
			}
			d.end();
			XDestroyWindow(d.display, d.window);
			// Closed before leaving the quiet list, since closing can still report errors, and
			// before the lock is taken, since reporting one needs it.
			XCloseDisplay(d.display);
			std::lock_guard lock{g_handlerMutex};
			std::erase(g_quietDisplays, d.display);
		}
	}

	bool DragSource::isOpen() const noexcept
	{
		return m_detail->display != nullptr;
	}

	bool DragSource::active() const noexcept
	{
		return m_detail->phase != Detail::Phase::Idle;
	}

	bool DragSource::start(std::string uriList)
	{
		Detail& d = *m_detail;
		if ((not d.display) || (d.phase != Detail::Phase::Idle))
		{
			return false;
		}
		d.time = d.serverTime();
		XSetSelectionOwner(d.display, d.selection, d.window, d.time);
		// The request above returns no result, so the server is asked who owns the selection now.
		if (XGetSelectionOwner(d.display, d.selection) != d.window)
		{
			return false;
		}
		// Replaced only once the selection is ours, so a failed start leaves the earlier data in
		// place.
		d.data = std::move(uriList);
		// Escape reaches us only through a grab; without one (another program holds the keyboard) the drag still
		// runs and the buttons alone decide.
		d.keyboardGrabbed = (XGrabKeyboard(d.display, d.root, False, GrabModeAsync, GrabModeAsync, d.time) == GrabSuccess);
		d.phase = Detail::Phase::Dragging;
		d.target = None;
		d.cancelRequested = false;
		d.dropWanted = false;
		// The first step may already end the drag, for example when the buttons are up and no
		// target is under the pointer. `start` still returns true then, and `active` tells the
		// difference.
		step();
		return true;
	}

	void DragSource::step()
	{
		Detail& d = *m_detail;
		if (not d.display)
		{
			return;
		}
		// Events come first, so that `follow` decides on the newest status and Escape key. They
		// are handled while idle too, which serves late requests for the data.
		while (XPending(d.display) > 0)
		{
			XEvent event;
			XNextEvent(d.display, &event);
			d.handle(event);
		}
		if (d.phase == Detail::Phase::Dragging)
		{
			d.follow();
		}
		else if ((d.phase == Detail::Phase::Dropped) && (Clock::now() > d.finishLimit))
		{
			// The target did not report in time; returning to Idle lets another drag start.
			d.end();
		}
		// Messages from this step may still sit in Xlib's buffer, and the target cannot answer
		// them until they are sent.
		XFlush(d.display);
	}
}
