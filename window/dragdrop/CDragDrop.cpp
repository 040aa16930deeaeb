/*
 * Receives files and text dropped on the window and starts file drags out of it. onEvent passes
 * X11 messages to onXEvent, which keeps the hover state, and collects SDL drop events as items,
 * all in m_target under its mutex. update moves that into the members that dragOver and the
 * getters read. The other way round, makeDragDrop stores a path and process starts the drag, then
 * has to be called repeatedly to step it. init comes first, because it enables the events and sets
 * m_listening, without which makeDragDrop does nothing but log.
 */
#include "window/dragdrop/CDragDrop.hpp"
#include "window/DesktopBackend.hpp"
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cmath>
#include <string>
#include <vector>
#include "core/engine/EngineCore.hpp"
#include "platform/sdl/WindowThreadQueue.hpp"
#include "platform/x11/X11DragSource.hpp"
#include "window/window/CWindow.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/FileSystem.hpp"
#include "zlv/Scene.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/Time.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		CWindow* WindowComponent() noexcept
		{
			return DesktopBackend::Window();
		}

		// Positions stay in client pixels until they are read, so the scene mapping in force at
		// that moment applies. Fractions are cut toward zero.
		Point ToScene(const Point client)
		{
			const Vec2 scene = Scene::ClientToScene(Vec2{static_cast<double>(client.x), static_cast<double>(client.y)});
			return Point{static_cast<int32>(std::trunc(scene.x)), static_cast<int32>(std::trunc(scene.y))};
		}

		// None gives an empty name, which matches none of the types compared later.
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

		// The MIME types an XDND source offers: up to three in the enter message, the rest in a property.
		std::vector<std::string> OfferedTypes(Display* display, const XClientMessageEvent& enter)
		{
			std::vector<std::string> types;
			const ::Window source = static_cast<::Window>(enter.data.l[0]);
			// Bit 0 is set when the source offers more than three types; the full list then hangs
			// on the source window.
			if ((enter.data.l[1] & 1) != 0)
			{
				Atom type = None;
				int format = 0;
				unsigned long count = 0, after = 0;
				unsigned char* data = nullptr;
				// The length of 1024 counts 32-bit units, so at most 1024 atoms are read and a
				// longer list is cut off.
				if ((XGetWindowProperty(display, source, XInternAtom(display, "XdndTypeList", False), 0, 1024, False,
				                        XA_ATOM, &type, &format, &count, &after, &data) == Success) &&
				    data && (format == 32))
				{
					// Xlib hands out format 32 data as an array of long, 8 bytes each on 64-bit
					// Linux, which is the size of an Atom.
					const auto* atoms = reinterpret_cast<const Atom*>(data);
					for (unsigned long i = 0; i < count; ++i)
					{
						types.push_back(AtomName(display, atoms[i]));
					}
				}
				// Freed here and not in the branch above, because data of an unexpected format
				// also has to be released.
				if (data)
				{
					XFree(data);
				}
			}
			else
			{
				// Unused slots hold None and come out as empty names.
				for (int i = 2; i <= 4; ++i)
				{
					types.push_back(AtomName(display, static_cast<Atom>(enter.data.l[i])));
				}
			}
			return types;
		}

		bool IsTextType(const std::string& type)
		{
			return (type == "text/plain") || (type == "text/plain;charset=utf-8") || (type == "UTF8_STRING") ||
			       (type == "TEXT") || (type == "STRING");
		}
	}

	CDragDrop::CDragDrop() = default;

	// The lock waits for a process call in progress, so the source is not destroyed in the middle
	// of a step.
	CDragDrop::~CDragDrop()
	{
		std::lock_guard lock{m_sourceMutex};
		m_source.reset();
	}

	void CDragDrop::init()
	{
		// The XDND messages come only as window-manager events, which SDL keeps to itself unless asked.
		Platform::SDL::WindowThreadQueue::Get().run(
		    [&]
		    {
			    if (SDL_WasInit(SDL_INIT_VIDEO))
			    {
				    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
				    SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
				    SDL_EventState(SDL_DROPTEXT, SDL_ENABLE);
				    SDL_EventState(SDL_DROPBEGIN, SDL_ENABLE);
				    SDL_EventState(SDL_DROPCOMPLETE, SDL_ENABLE);
				    // Stays unset without SDL video, which is how makeDragDrop knows that no drag
				    // can start.
				    m_listening = true;
			    }
		    });
	}

	void CDragDrop::update()
	{
		Array<DropFileItem> files;
		Array<DropTextItem> texts;
		{
			std::lock_guard lock{m_target.mutex};
			m_isDragging = m_target.isDragging;
			m_itemType = m_target.itemType;
			m_cursor = m_target.cursor;
			// Swapped out under the lock and appended after it, so threads filling m_target are
			// held up only briefly.
			files.swap(m_target.newFiles);
			texts.swap(m_target.newTexts);
		}
		// Appended, not replaced: items nobody has fetched stay over several updates until a
		// getter or clear takes them.
		m_files.insert(m_files.end(), std::make_move_iterator(files.begin()), std::make_move_iterator(files.end()));
		m_texts.insert(m_texts.end(), std::make_move_iterator(texts.begin()), std::make_move_iterator(texts.end()));
	}

	// XdndEnter reads this flag for the hover state and the drop reads it again, so a change
	// during a drag affects the drop but not the hover already shown.
	void CDragDrop::acceptFilePaths(const bool accept)
	{
		std::lock_guard lock{m_target.mutex};
		m_target.acceptFilePaths = accept;
	}

	void CDragDrop::acceptText(const bool accept)
	{
		std::lock_guard lock{m_target.mutex};
		m_target.acceptText = accept;
	}

	// Reads the copies made by the last update, so it takes no lock and stays constant between
	// updates.
	Optional<DragState> CDragDrop::dragOver() const
	{
		if (not m_isDragging)
		{
			return none;
		}
		return DragState{m_itemType, ToScene(m_cursor)};
	}

	bool CDragDrop::hasNewFilePaths() const
	{
		return not m_files.empty();
	}

	bool CDragDrop::hasNewText() const
	{
		return not m_texts.empty();
	}

	void CDragDrop::clear()
	{
		m_files.clear();
		m_texts.clear();
	}

	Array<DropFileItem> CDragDrop::getDroppedFilePaths()
	{
		Array<DropFileItem> items = std::move(m_files);
		// A moved-from array is not guaranteed to be empty; clearing it makes hasNewFilePaths
		// false until the next drop.
		m_files.clear();
		for (DropFileItem& item : items)
		{
			item.pos = ToScene(item.pos);
		}
		return items;
	}

	Array<DropTextItem> CDragDrop::getDroppedText()
	{
		Array<DropTextItem> items = std::move(m_texts);
		m_texts.clear();
		for (DropTextItem& item : items)
		{
			item.pos = ToScene(item.pos);
		}
		return items;
	}

	void CDragDrop::makeDragDrop(const FilePathView path)
	{
		if (not m_listening)
		{
			// No window thread serves a desktop: nothing would ever start the drag.
			std::call_once(m_notAvailableLogged,
			               [] { ZLV_LOG_INFO(U"ℹ️ Dragging files out of the window is not available"); });
			return;
		}
		std::lock_guard lock{m_outgoingMutex};
		// Holds one path only: a second call before process picks it up replaces the first.
		m_outgoingPath = String{path};
	}

	void CDragDrop::process()
	{
		// Skips this round when the lock is taken, for instance by the destructor, instead of
		// blocking the caller.
		std::unique_lock sourceLock{m_sourceMutex, std::try_to_lock};
		if (not sourceLock.owns_lock())
		{
			return;
		}
		if (m_source && m_source->active())
		{
			// A drag runs until it is dropped or cancelled; a path asked for meanwhile waits for it.
			m_source->step();
			return;
		}
		String path;
		{
			std::lock_guard lock{m_outgoingMutex};
			// Swapping with an empty string takes the request out, so one call to makeDragDrop
			// starts at most one drag.
			path.swap(m_outgoingPath);
		}
		if (path.empty())
		{
			return;
		}
		// The source is created on the first request only. One that fails to open is kept, and
		// later requests end in the branch below without another attempt.
		if (not m_sourceTried)
		{
			m_sourceTried = true;
			m_source = std::make_unique<Platform::X11::DragSource>();
		}
		if ((not m_source->isOpen()) ||
		    (not m_source->start(Platform::X11::FileURIList(TextCodec::ToUTF8(FileSystem::FullPath(path))))))
		{
			std::call_once(m_notAvailableLogged,
			               [] { ZLV_LOG_INFO(U"ℹ️ Dragging files out of the window is not available"); });
		}
	}

	Point CDragDrop::pointerInClient() const
	{
		// SDL's own global pointer state is refreshed only by some events; the server's answer is current.
		const CWindow* window = WindowComponent();
		SDL_SysWMinfo info;
		// SDL requires the version to be filled in before it will answer the call below.
		SDL_VERSION(&info.version);
		if (window && SDL_GetWindowWMInfo(window->getHandle(), &info) && (info.subsystem == SDL_SYSWM_X11))
		{
			::Window root = 0, child = 0;
			int rootX = 0, rootY = 0, x = 0, y = 0;
			unsigned int mask = 0;
			// Fails when the pointer is on another X screen; the SDL position minus the client
			// origin then takes over.
			if (XQueryPointer(info.info.x11.display, info.info.x11.window, &root, &child, &rootX, &rootY, &x, &y, &mask))
			{
				return Point{x, y};
			}
		}
		int x = 0, y = 0;
		SDL_GetGlobalMouseState(&x, &y);
		const Point origin = window ? window->clientOrigin() : Point{0, 0};
		return Point{x - origin.x, y - origin.y};
	}

	void CDragDrop::onXEvent(const void* xevent)
	{
		const XEvent& event = *static_cast<const XEvent*>(xevent);
		if (event.type != ClientMessage)
		{
			return;
		}
		const XClientMessageEvent& message = event.xclient;
		Display* display = message.display;
		const std::string name = AtomName(display, message.message_type);
		// Searching backwards from position 0 can match only at the start, so this is a prefix
		// test.
		if (name.rfind("Xdnd", 0) != 0)
		{
			return;
		}
		std::lock_guard lock{m_target.mutex};
		if (name == "XdndEnter")
		{
			const std::vector<std::string> types = OfferedTypes(display, message);
			bool files = false, text = false;
			for (const std::string& type : types)
			{
				files = files || (type == "text/uri-list");
				text = text || IsTextType(type);
			}
			// A new drag has no position yet; without this reset a drop could land where the
			// previous drag was last seen.
			m_target.positionSeen = false;
			// Files win when a source offers both kinds. If file paths are not accepted, no drag
			// is reported even though text is.
			if (files)
			{
				m_target.itemType = DragItemType::FilePaths;
				m_target.isDragging = m_target.acceptFilePaths;
			}
			else if (text && m_target.acceptText)
			{
				m_target.itemType = DragItemType::Text;
				m_target.isDragging = true;
			}
			else
			{
				m_target.isDragging = false;
			}
		}
		else if (name == "XdndPosition")
		{
			// Packs x in the upper and y in the lower 16 bits, in root coordinates: 0x012C0064 is
			// (300, 100).
			const long packed = message.data.l[2];
			const Point root{static_cast<int32>((packed >> 16) & 0xFFFF), static_cast<int32>(packed & 0xFFFF)};
			// The message is sent to our window, so its window is the one to translate into.
			::Window child = 0;
			int x = 0, y = 0;
			if (XTranslateCoordinates(display, DefaultRootWindow(display), message.window, root.x, root.y, &x, &y,
			                          &child))
			{
				m_target.cursor = Point{x, y};
			}
			else
			{
				const CWindow* window = WindowComponent();
				const Point origin = window ? window->clientOrigin() : Point{0, 0};
				m_target.cursor = Point{root.x - origin.x, root.y - origin.y};
			}
			m_target.positionSeen = true;
		}
		else if (name == "XdndLeave")
		{
			m_target.isDragging = false;
			m_target.positionSeen = false;
		}
		else if (name == "XdndDrop")
		{
			// Leaves positionSeen alone, because SDL_DROPBEGIN still needs the last cursor
			// position.
			m_target.isDragging = false;
		}
	}

	void CDragDrop::onEvent(const SDL_Event& event)
	{
		switch (event.type)
		{
			case SDL_SYSWMEVENT:
				if (event.syswm.msg && (event.syswm.msg->subsystem == SDL_SYSWM_X11))
				{
					onXEvent(&event.syswm.msg->msg.x11.event);
				}
				break;

			case SDL_DROPBEGIN:
			{
				// Asked before locking, so the mutex is not held during a round trip to the X
				// server.
				const Point pointer = pointerInClient();
				std::lock_guard lock{m_target.mutex};
				m_target.inDrop = true;
				m_target.dropTime = Time::GetMillisec();
				// The last position the source sent is preferred, since the pointer may have moved
				// on by now. Every item of this drop shares this position and time.
				m_target.dropPos = m_target.positionSeen ? m_target.cursor : pointer;
				m_target.cursor = m_target.dropPos;
				m_target.isDragging = false;
				break;
			}

			case SDL_DROPFILE:
			case SDL_DROPTEXT:
			{
				const bool isFile = (event.type == SDL_DROPFILE);
				const std::string data = event.drop.file ? event.drop.file : "";
				// SDL2 leaves this string to the application, so it is freed even if the item is
				// then rejected; data already holds a copy.
				SDL_free(event.drop.file);
				const Point pointer = pointerInClient();
				std::lock_guard lock{m_target.mutex};
				if (not m_target.inDrop)
				{
					// A drop event without its beginning (posted by hand) is a gesture of its own.
					m_target.dropTime = Time::GetMillisec();
					m_target.dropPos = m_target.positionSeen ? m_target.cursor : pointer;
				}
				// An empty path is dropped, while empty text is still delivered.
				if (isFile && m_target.acceptFilePaths && (not data.empty()))
				{
					// The path is data: it is only ever stored, never handed to a shell.
					m_target.newFiles.push_back(DropFileItem{FileSystem::FullPath(TextCodec::FromUTF8(data)),
					                                         m_target.dropPos, m_target.dropTime});
				}
				else if ((not isFile) && m_target.acceptText)
				{
					m_target.newTexts.push_back(
					    DropTextItem{TextCodec::FromUTF8(data), m_target.dropPos, m_target.dropTime});
				}
				break;
			}

			case SDL_DROPCOMPLETE:
			{
				std::lock_guard lock{m_target.mutex};
				m_target.inDrop = false;
				// Forgets the hover position, so a later drop without XDND messages falls back to
				// the current pointer.
				m_target.positionSeen = false;
				break;
			}

			default:
				break;
		}
	}
}

ZELVO_COMPONENT_CLASS(DragDrop, CDragDrop)
