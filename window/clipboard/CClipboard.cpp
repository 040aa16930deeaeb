/*
 * Carries text, images and file lists between the program and the X11 clipboard. init opens the
 * connection; after that the readers and writers hand a lambda to onWindowThread, which runs it
 * under m_mutex, and pick up its results through captured references. Text conversion, image
 * decoding and encoding stay outside those lambdas. m_sequence holds the count of outside changes
 * last seen, which the writers refresh after their own change.
 */
#include "window/clipboard/CClipboard.hpp"
#include "window/DesktopBackend.hpp"
#include <SDL2/SDL.h>
#include <unistd.h>
#include "core/engine/EngineCore.hpp"
#include "image/codec/IZelvoImageDecoder.hpp"
#include "image/codec/IZelvoImageEncoder.hpp"
#include "platform/sdl/SDLX11Sync.hpp"
#include "platform/sdl/WindowThreadQueue.hpp"
#include "window/window/CWindow.hpp"
#include "platform/x11/X11Clipboard.hpp"
#include "platform/x11/X11Monitors.hpp"
#include "zlv/Clipboard.hpp"
#include "zlv/FileSystem.hpp"
#include "zlv/MemoryViewReader.hpp"
#include "zlv/TextCodec.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		constexpr const char* PNGType = "image/png";
		constexpr const char* URIListType = "text/uri-list";
		constexpr const char* TextType = "UTF8_STRING";

		bool SDLVideo() noexcept
		{
			return SDL_WasInit(SDL_INIT_VIDEO) != 0;
		}

		int HexValue(const char c) noexcept
		{
			if (('0' <= c) && (c <= '9'))
			{
				return c - '0';
			}
			if (('a' <= c) && (c <= 'f'))
			{
				return c - 'a' + 10;
			}
			if (('A' <= c) && (c <= 'F'))
			{
				return c - 'A' + 10;
			}
			return -1;
		}

		// Turns "%20" into one byte, 2 * 16 + 0 = 32, a space. A percent sign without two hex
		// digits after it, as in "100%" or "%zz", is kept as it stands.
		std::string PercentDecoded(const std::string_view text)
		{
			std::string out;
			out.reserve(text.size());
			for (size_t i = 0; i < text.size(); ++i)
			{
				if ((text[i] == '%') && (i + 2 < text.size()))
				{
					const int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
					if ((hi >= 0) && (lo >= 0))
					{
						out += static_cast<char>(hi * 16 + lo);
						i += 2;
						continue;
					}
				}
				out += text[i];
			}
			return out;
		}

		std::string HostName()
		{
			char name[256] = {};
			// The last byte is left out of the size given, so the name stays terminated even if it
			// is cut short.
			if (::gethostname(name, sizeof(name) - 1) != 0)
			{
				return {};
			}
			return name;
		}
	}

	namespace detail
	{
		Array<FilePath> PathsFromURIList(const std::string_view list)
		{
			Array<FilePath> paths;
			const std::string host = HostName();
			size_t begin = 0;
			while (begin < list.size())
			{
				size_t end = list.find('\n', begin);
				if (end == std::string_view::npos)
				{
					end = list.size();
				}
				std::string_view line = list.substr(begin, end - begin);
				// Moved on before any continue below, so a skipped line cannot stall the loop;
				// after a last line without a newline it lands past the end and stops it.
				begin = end + 1;
				while ((not line.empty()) && ((line.back() == '\r') || (line.back() == '\0')))
				{
					line.remove_suffix(1);
				}
				constexpr std::string_view scheme = "file://";
				if (line.empty() || (line.front() == '#') || (line.substr(0, scheme.size()) != scheme))
				{
					continue;
				}
				line.remove_prefix(scheme.size());
				const size_t slash = line.find('/');
				if (slash == std::string_view::npos)
				{
					continue;
				}
				const std::string_view authority = line.substr(0, slash);
				if ((not authority.empty()) && (authority != "localhost") && (authority != host))
				{
					// A file on another machine is not a path here.
					continue;
				}
				const std::string path = PercentDecoded(line.substr(slash));
				// Checked after decoding, because "%00" becomes a zero byte only then, and a C
				// string would end there.
				if (path.find('\0') != std::string::npos)
				{
					continue;
				}
				paths.push_back(FileSystem::FullPath(TextCodec::FromUTF8(path)));
			}
			return paths;
		}
	}

	CClipboard::CClipboard() = default;

	CClipboard::~CClipboard()
	{
		// Waits for a task or a serve pass that is still using the connection.
		std::lock_guard lock{m_mutex};
		m_x.reset();
	}

	// The lock is taken inside the queued lambda, not by the caller. With no open connection the
	// task is skipped, so callers set their "nothing found" result beforehand. A task must not
	// call back into a method that locks m_mutex, which is not recursive.
	template <class Task>
	void CClipboard::onWindowThread(const Task& task)
	{
		Platform::SDL::WindowThreadQueue::Get().run(
		    [&]
		    {
			    std::lock_guard lock{m_mutex};
			    if (m_x && m_x->isOpen())
			    {
				    task(*m_x);
			    }
		    });
	}

	void CClipboard::init()
	{
		Platform::SDL::WindowThreadQueue::Get().run(
		    [&]
		    {
			    std::lock_guard lock{m_mutex};
			    m_x = std::make_unique<Platform::X11::Clipboard>(Platform::X11::TakeStartupConnection());
			    // The starting count, so that changes from before init are not reported.
			    m_sequence = m_x->externalChanges();
		    });
	}

	bool CClipboard::hasChanged()
	{
		bool changed = false;
		onWindowThread(
		    [&](Platform::X11::Clipboard& x)
		    {
			    // Looking also consumes the change: if the count goes from 5 to 7, this call
			    // returns true and the next one false, unless it moves again.
			    const uint64 n = x.externalChanges();
			    changed = (n != m_sequence);
			    m_sequence = n;
		    });
		return changed;
	}

	bool CClipboard::getText(String& text)
	{
		text.clear();
		std::string utf8;
		onWindowThread(
		    [&](Platform::X11::Clipboard& x)
		    {
			    // Content offered through our own connection is read back through it, as is
			    // everything when SDL video is not running; otherwise SDL does the reading.
			    if (x.ownedHere() || (not SDLVideo()))
			    {
				    utf8 = x.read(TextType).value_or(std::string{});
				    return;
			    }
			    if (char* sdlText = SDL_GetClipboardText())
			    {
				    utf8 = sdlText;
				    SDL_free(sdlText);
			    }
		    });
		text = TextCodec::FromUTF8(utf8);
		// Line ends become plain newlines: "a\r\nb" gives "a\nb". Text made only of carriage
		// returns counts as nothing read.
		std::erase(text, U'\r');
		return not text.empty();
	}

	bool CClipboard::getImage(Image& image)
	{
		image = Image{};
		std::optional<std::string> bytes;
		onWindowThread(
		    [&](Platform::X11::Clipboard& x)
		    {
			    const std::vector<std::string> offered = x.targets();
			    // PNG first: it keeps alpha and is what other programs offer most; then any picture type.
			    std::string chosen;
			    for (const std::string& type : offered)
			    {
				    if (type == PNGType)
				    {
					    chosen = type;
					    break;
				    }
				    // Keeps the first picture type as a fallback while the search for PNG goes on:
				    // bmp, jpeg, png ends with png, while bmp, jpeg ends with bmp.
				    if (chosen.empty() && (type.rfind("image/", 0) == 0))
				    {
					    chosen = type;
				    }
			    }
			    if (not chosen.empty())
			    {
				    bytes = x.read(chosen);
			    }
		    });
		if ((not bytes) || bytes->empty())
		{
			return false;
		}
		MemoryViewReader reader{bytes->data(), static_cast<int64>(bytes->size())};
		image = ZELVO_ENGINE(ImageDecoder)->decode(reader, U"", ImageFormat::Unspecified);
		return not image.isEmpty();
	}

	bool CClipboard::getFilePaths(Array<FilePath>& paths)
	{
		paths.clear();
		std::optional<std::string> list;
		onWindowThread([&](Platform::X11::Clipboard& x) { list = x.read(URIListType); });
		if (list)
		{
			paths = detail::PathsFromURIList(*list);
		}
		return not paths.empty();
	}

	void CClipboard::setText(const String& text)
	{
		const std::string utf8 = TextCodec::ToUTF8(text);
		onWindowThread(
		    [&](Platform::X11::Clipboard& x)
		    {
			    if (SDLVideo() && (SDL_SetClipboardText(utf8.c_str()) == 0))
			    {
				    // SDL owns the selection through a window of its own; its owner changes are ours.
				    const CWindow* window = DesktopBackend::Window();
				    // Comes before owner() is asked: SDL makes its request over its own
				    // connection, so without the sync the previous owner could still be seen.
				    Platform::SDL::SyncX11(window ? window->getHandle() : nullptr);
				    x.addOwnWindow(x.owner());
			    }
			    else if (not SDLVideo())
			    {
				    (void)x.offer({{TextType, utf8}, {"text/plain;charset=utf-8", utf8}});
			    }
			    // Read last, so that hasChanged does not report this write as another program's.
			    m_sequence = x.externalChanges();
		    });
	}

	void CClipboard::setImage(const Image& image)
	{
		// An empty image, or one that fails to encode, leaves the clipboard as it was.
		if (image.isEmpty())
		{
			return;
		}
		// The pixels go out as they are, straight alpha included: PNG stores exactly what the image holds.
		const ByteArray png = ZELVO_ENGINE(ImageEncoder)->encode(image, U"PNG");
		if (png.empty())
		{
			return;
		}
		std::string bytes(reinterpret_cast<const char*>(png.data()), png.size());
		onWindowThread(
		    [&](Platform::X11::Clipboard& x)
		    {
			    (void)x.offer({{PNGType, std::move(bytes)}});
			    m_sequence = x.externalChanges();
		    });
	}

	void CClipboard::clear()
	{
		onWindowThread(
		    [&](Platform::X11::Clipboard& x)
		    {
			    (void)x.offerNothing();
			    m_sequence = x.externalChanges();
		    });
	}

	void CClipboard::serve()
	{
		// Never waits: if another thread holds the lock, this pass is skipped and a later one
		// answers the requests. m_x is null until init has run.
		std::unique_lock lock{m_mutex, std::try_to_lock};
		if (lock.owns_lock() && m_x)
		{
			m_x->serve();
		}
	}
}

ZELVO_COMPONENT_CLASS(Clipboard, CClipboard)
