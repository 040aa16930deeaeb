/*
 * Talks to the X server over one connection, both as a reader and as the owner of the CLIPBOARD
 * selection. A read asks the owner to convert its data into a property of the hidden window, waits
 * for the answer and collects the property, piece by piece if need be. An offer takes ownership
 * and keeps the bytes, which are handed out as SelectionRequest events are handled. Events taken
 * from the queue go either to the match being waited for or to `handle`, so other programs are
 * answered even during a wait.
 */
#include "platform/x11/X11Clipboard.hpp"
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <poll.h>
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <mutex>

namespace zlv::Platform::X11
{
	namespace
	{
		using Clock = std::chrono::steady_clock;

		// How long an owner may take to answer one request (or one piece of an incremental transfer).
		constexpr auto AnswerLimit = std::chrono::seconds(2);

		// Xlib has one error handler for the whole process, called on whichever thread meets the
		// error, so the list and the saved handler need a lock.
		std::mutex g_handlerMutex;
		std::vector<Display*> g_quietDisplays;
		XErrorHandler g_previousHandler = nullptr;

		// Errors on our own connections (a requestor window that vanished before we answered) are expected and
		// harmless; Xlib's default reaction to them would end the process.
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

		void AddQuietDisplay(Display* display)
		{
			std::lock_guard lock{g_handlerMutex};
			if (g_quietDisplays.empty())
			{
				g_previousHandler = XSetErrorHandler(QuietErrors);
			}
			g_quietDisplays.push_back(display);
		}

		void RemoveQuietDisplay(Display* display)
		{
			std::lock_guard lock{g_handlerMutex};
			std::erase(g_quietDisplays, display);
		}
	}

	struct Clipboard::Detail
	{
		Display* display = nullptr;
		Window window = 0;
		Atom clipboard = None, targets = None, timestamp = None, incr = None, property = None, atom = None;
		// First event number of the XFixes extension, or -1 without it; `changes` then stays at 0.
		int fixesEventBase = -1;
		std::vector<Window> ownWindows;
		uint64_t changes = 0;
		bool own = false;
		// CurrentTime means that no server time was obtained; `answer` then accepts requests
		// whatever their time.
		Time ownTime = CurrentTime;
		std::map<std::string, std::string> offers;

		Atom intern(const std::string& name) const { return XInternAtom(display, name.c_str(), False); }

		std::string nameOf(const Atom a) const
		{
			// An atom the server does not know gives a null text and so an empty name.
			std::string name;
			if (char* text = XGetAtomName(display, a))
			{
				name = text;
				XFree(text);
			}
			return name;
		}

		bool isOwnWindow(const Window w) const
		{
			return (w == window) || (std::find(ownWindows.begin(), ownWindows.end(), w) != ownWindows.end());
		}

		// The server's current time, read from a property change of our own window.
		Time serverTime()
		{
			// Appending zero bytes leaves the property's contents alone but still raises
			// PropertyNotify, which carries the server's time.
			XChangeProperty(display, window, property, XA_STRING, 8, PropModeAppend, nullptr, 0);
			XEvent event;
			const bool got = waitFor(
			    [&](const XEvent& e)
			    { return (e.type == PropertyNotify) && (e.xproperty.window == window) && (e.xproperty.atom == property); },
			    event);
			return got ? event.xproperty.time : CurrentTime;
		}

		// Handles every event that is not the one awaited; true when `match` took one within the time limit.
		template <class Match>
		bool waitFor(const Match& match, XEvent& found)
		{
			// The requests must have left Xlib's buffer before `poll` sleeps, or the answer would
			// never come. The deadline is set once, so handling unrelated events does not restart
			// it.
			XFlush(display);
			const auto limit = Clock::now() + AnswerLimit;
			for (;;)
			{
				while (XPending(display) > 0)
				{
					XEvent event;
					XNextEvent(display, &event);
					if (match(event))
					{
						found = event;
						return true;
					}
					// Dropping the event instead would leave another program's request unanswered
					// or miss a change of owner. `handle` never waits itself, so waits do not
					// nest.
					handle(event);
				}
				const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(limit - Clock::now()).count();
				// Whole milliseconds are counted, so a remainder of 0.6 ms is 0 and ends the wait.
				if (left <= 0)
				{
					return false;
				}
				pollfd fd{ConnectionNumber(display), POLLIN, 0};
				(void)::poll(&fd, 1, static_cast<int>(left));
			}
		}

		void handle(XEvent& event)
		{
			// The extension's event numbers are assigned at run time, so they cannot be case
			// labels and are tested before the switch.
			if ((fixesEventBase >= 0) && (event.type == fixesEventBase + XFixesSelectionNotify))
			{
				const auto& notify = reinterpret_cast<const XFixesSelectionNotifyEvent&>(event);
				// An owner of 0, left behind when the owner's window or connection goes away, is
				// not one of our windows and so counts as a change.
				if ((notify.selection == clipboard) && (not isOwnWindow(notify.owner)))
				{
					++changes;
				}
				return;
			}
			switch (event.type)
			{
				case SelectionClear:
					// Another owner has taken over, so the bytes we offered are released.
					if ((event.xselectionclear.window == window) && (event.xselectionclear.selection == clipboard))
					{
						own = false;
						offers.clear();
					}
					break;
				case SelectionRequest:
					answer(event.xselectionrequest);
					break;
				default:
					break;
			}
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
			// None tells the requestor that it was refused, and it stays so unless a branch below
			// stores data. The reply is sent in either case, because the requestor is waiting for
			// one.
			reply.property = None;
			// Obsolete requestors leave the property to us: they mean the target's name.
			const Atom property = (request.property != None) ? request.property : request.target;

			// A request dated before we took the selection was meant for the previous owner. With
			// ownTime 5000, a request at 4990 is refused and one at 5000 is served; CurrentTime on
			// either side skips the comparison.
			const bool current = own && (request.selection == clipboard) && (request.owner == window) &&
			                     ((request.time == CurrentTime) || (ownTime == CurrentTime) || (request.time >= ownTime));
			if (current)
			{
				if (request.target == targets)
				{
					// These two are answered without being in `offers`, so they are listed even
					// when nothing is offered.
					std::vector<Atom> list{targets, timestamp};
					for (const auto& [name, bytes] : offers)
					{
						list.push_back(intern(name));
					}
					XChangeProperty(display, request.requestor, property, atom, 32, PropModeReplace,
					                reinterpret_cast<const unsigned char*>(list.data()), static_cast<int>(list.size()));
					reply.property = property;
				}
				else if (request.target == timestamp)
				{
					// For format 32 Xlib reads C longs, whatever their width, so a 4-byte variable
					// would be read past its end where long has 8.
					const long time = static_cast<long>(ownTime);
					XChangeProperty(display, request.requestor, property, XA_INTEGER, 32, PropModeReplace,
					                reinterpret_cast<const unsigned char*>(&time), 1);
					reply.property = property;
				}
				else if (const auto it = offers.find(nameOf(request.target)); it != offers.end())
				{
					// One property must hold the whole offer; what does not fit in a request is refused
					// rather than cut short.
					const size_t limit = static_cast<size_t>(std::max(XExtendedMaxRequestSize(display), XMaxRequestSize(display))) * 4 - 256;
					// Request sizes count units of 4 bytes, and the 256 bytes taken off leave room
					// for the request's header. A maximum of 65535 units gives 65535 * 4 - 256 =
					// 261884 bytes.
					if (it->second.size() <= limit)
					{
						XChangeProperty(display, request.requestor, property, request.target, 8, PropModeReplace,
						                reinterpret_cast<const unsigned char*>(it->second.data()),
						                static_cast<int>(it->second.size()));
						reply.property = property;
					}
				}
			}
			XSendEvent(display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
			XFlush(display);
		}

		// The whole value of our property after a conversion, following an incremental transfer when the owner
		// starts one. Items of format 32 come as C longs, as Xlib hands them over.
		std::optional<std::string> takeProperty()
		{
			Atom type = None;
			int format = 0;
			unsigned long count = 0, after = 0;
			unsigned char* data = nullptr;
			// The length is large enough to leave nothing unread, which is the condition for the
			// True argument to delete the property. In an incremental transfer that deletion tells
			// the owner to send the first piece.
			if ((XGetWindowProperty(display, window, property, 0, LONG_MAX / 4, True, AnyPropertyType, &type, &format,
			                        &count, &after, &data) != Success))
			{
				return std::nullopt;
			}
			// Three items of format 32 take 24 bytes where long has 8, not the 12 that the
			// protocol sends.
			const auto bytesOf = [](const int fmt, const unsigned long n)
			{ return (fmt == 8) ? n : (fmt == 16) ? n * sizeof(short) : n * sizeof(long); };
			if (type == incr)
			{
				if (data)
				{
					XFree(data);
				}
				std::string whole;
				for (;;)
				{
					XEvent event;
					// The event for the INCR property itself arrives before SelectionNotify and
					// was used up by that wait, so the next new value is a piece of data. The
					// state is checked because our own deletions raise PropertyNotify too.
					if (not waitFor(
					        [&](const XEvent& e)
					        {
						        return (e.type == PropertyNotify) && (e.xproperty.window == window) &&
						               (e.xproperty.atom == property) && (e.xproperty.state == PropertyNewValue);
					        },
					        event))
					{
						// The pieces gathered so far are discarded rather than returned as a whole
						// value. The time limit starts again for each piece, so a long transfer
						// may take more than two seconds in total.
						return std::nullopt;
					}
					if (XGetWindowProperty(display, window, property, 0, LONG_MAX / 4, True, AnyPropertyType, &type,
					                       &format, &count, &after, &data) != Success)
					{
						return std::nullopt;
					}
					const size_t size = data ? bytesOf(format, count) : 0;
					if (data)
					{
						whole.append(reinterpret_cast<const char*>(data), size);
						XFree(data);
					}
					// An empty piece marks the end: pieces of 1000, 1000 and 0 bytes give a value
					// of 2000.
					if (size == 0)
					{
						return whole;
					}
				}
			}
			std::string value;
			if (data)
			{
				value.assign(reinterpret_cast<const char*>(data), bytesOf(format, count));
				XFree(data);
			}
			return value;
		}
	};

	Clipboard::Clipboard() : Clipboard(nullptr) {}

	Clipboard::Clipboard(Display* const connection) : m_detail(std::make_unique<Detail>())
	{
		Detail& d = *m_detail;
		d.display = (connection != nullptr) ? connection : XOpenDisplay(nullptr);
		if (not d.display)
		{
			return;
		}
		// Done before the first request on this connection, so that errors from all later ones are
		// covered.
		AddQuietDisplay(d.display);
		const Window root = DefaultRootWindow(d.display);
		d.window = XCreateSimpleWindow(d.display, root, -10, -10, 1, 1, 0, 0, 0);
		// `serverTime` and incremental transfers wait for PropertyNotify, which comes only when
		// selected. The selection events arrive without a mask.
		XSelectInput(d.display, d.window, PropertyChangeMask);
		d.clipboard = d.intern("CLIPBOARD");
		d.targets = d.intern("TARGETS");
		d.timestamp = d.intern("TIMESTAMP");
		d.incr = d.intern("INCR");
		d.atom = XA_ATOM;
		d.property = d.intern("ZELVO_CLIPBOARD");
		int errorBase = 0;
		if (XFixesQueryExtension(d.display, &d.fixesEventBase, &errorBase))
		{
			XFixesSelectSelectionInput(d.display, root, d.clipboard,
			                           XFixesSetSelectionOwnerNotifyMask | XFixesSelectionWindowDestroyNotifyMask |
			                               XFixesSelectionClientCloseNotifyMask);
		}
		else
		{
			// Keeps `handle` from comparing event types with a base that means nothing.
			d.fixesEventBase = -1;
		}
		XSync(d.display, False);
	}

	Clipboard::~Clipboard()
	{
		if (m_detail->display)
		{
			XDestroyWindow(m_detail->display, m_detail->window);
			// The display stays on the quiet list until it is closed, because closing can still
			// bring in errors from earlier requests. Afterwards the pointer serves only as the
			// value to remove.
			XCloseDisplay(m_detail->display);
			RemoveQuietDisplay(m_detail->display);
		}
	}

	bool Clipboard::isOpen() const noexcept
	{
		return m_detail->display != nullptr;
	}

	void Clipboard::addOwnWindow(const unsigned long window)
	{
		// Zero is kept out because it stands for no owner; in the list it would stop lost owners
		// from being counted.
		if (window && (not m_detail->isOwnWindow(window)))
		{
			m_detail->ownWindows.push_back(window);
		}
	}

	uint64_t Clipboard::externalChanges()
	{
		if (isOpen())
		{
			// The round trip makes every owner change the server made before now arrive first.
			XSync(m_detail->display, False);
			serve();
		}
		return m_detail->changes;
	}

	unsigned long Clipboard::owner()
	{
		return isOpen() ? XGetSelectionOwner(m_detail->display, m_detail->clipboard) : 0;
	}

	bool Clipboard::ownedHere()
	{
		// Asks the server instead of using `own`, which stays true until the SelectionClear event
		// has been handled.
		return isOpen() && (owner() == m_detail->window);
	}

	bool Clipboard::ownedByOwnWindow()
	{
		const Window w = owner();
		return w && (w != m_detail->window) && m_detail->isOwnWindow(w);
	}

	std::vector<std::string> Clipboard::targets()
	{
		std::vector<std::string> names;
		// When we own the selection this gives an empty string, which only has to pass the check
		// below; the names then come from `offers`. From another owner it holds the raw atoms.
		const std::optional<std::string> list = read("TARGETS");
		if (not list)
		{
			return names;
		}
		if (ownedHere())
		{
			for (const auto& [name, bytes] : m_detail->offers)
			{
				names.push_back(name);
			}
			return names;
		}
		const size_t count = list->size() / sizeof(long);
		for (size_t i = 0; i < count; ++i)
		{
			// Copied because the string's bytes need not be aligned for a long. Leftover bytes too
			// few for a whole item are ignored by the division above.
			long value = 0;
			std::memcpy(&value, list->data() + i * sizeof(long), sizeof(long));
			if (value != None)
			{
				names.push_back(m_detail->nameOf(static_cast<Atom>(value)));
			}
		}
		return names;
	}

	std::optional<std::string> Clipboard::read(const std::string& target)
	{
		Detail& d = *m_detail;
		if (not isOpen())
		{
			return std::nullopt;
		}
		const Window current = owner();
		if (current == None)
		{
			return std::nullopt;
		}
		// Our own data comes straight from memory, without a conversion through the server.
		if (current == d.window)
		{
			if (target == "TARGETS")
			{
				return std::string{};
			}
			const auto it = d.offers.find(target);
			return (it != d.offers.end()) ? std::optional<std::string>{it->second} : std::nullopt;
		}
		if (d.isOwnWindow(current))
		{
			// Another connection of this process owns it and answers only on this very thread.
			return std::nullopt;
		}
		// Clears what `serverTime` or an earlier answer may have left there, so that it cannot be
		// taken for this one.
		XDeleteProperty(d.display, d.window, d.property);
		XConvertSelection(d.display, d.clipboard, d.intern(target), d.property, d.window, CurrentTime);
		XEvent event;
		if (not d.waitFor(
		        [&](const XEvent& e)
		        {
			        return (e.type == SelectionNotify) && (e.xselection.requestor == d.window) &&
			               (e.xselection.selection == d.clipboard);
		        },
		        event))
		{
			return std::nullopt;
		}
		// The owner answered, but cannot or will not supply this target.
		if (event.xselection.property == None)
		{
			return std::nullopt;
		}
		return d.takeProperty();
	}

	bool Clipboard::offer(std::map<std::string, std::string> data)
	{
		Detail& d = *m_detail;
		if (not isOpen())
		{
			return false;
		}
		// This wait may handle a SelectionClear from an earlier loss, which resets `own` and
		// `offers`, so it has to come before they are set.
		const Time time = d.serverTime();
		XSetSelectionOwner(d.display, d.clipboard, d.window, time);
		// XSetSelectionOwner reports no result, and the server ignores a time older than the
		// current owner's, so the owner is asked back. On failure `own` and `offers` are left as
		// they were.
		if (XGetSelectionOwner(d.display, d.clipboard) != d.window)
		{
			return false;
		}
		d.own = true;
		d.ownTime = time;
		d.offers = std::move(data);
		return true;
	}

	void Clipboard::serve()
	{
		Detail& d = *m_detail;
		if (not isOpen())
		{
			return;
		}
		while (XPending(d.display) > 0)
		{
			XEvent event;
			XNextEvent(d.display, &event);
			d.handle(event);
		}
	}
}
