// A program on the real SDL window that exercises the desktop services against real counterparts: xclip for the
// clipboard, a small XDND source for drops, a notification daemon for toasts, xdotool for keys and dialogs. Its
// first argument names a scenario, its second a scratch folder; it prints "name value" lines on standard output.
// Every wait is for a condition, bounded by a time limit, with frames running meanwhile.
#include <SDL2/SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>
#include "XdndSource.hpp"
#include "core/engine/EngineCore.hpp"
#include "core/engine/EngineProcess.hpp"
#include "window/clipboard/CClipboard.hpp"
#include "window/dragdrop/CDragDrop.hpp"
#include "window/pentablet/CPentablet.hpp"
#include "window/toast/CToastNotification.hpp"
#include "window/window/CWindow.hpp"
#include "zlv/Clipboard.hpp"
#include "zlv/Dialog.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/FileSystem.hpp"
#include "zlv/Image.hpp"
#include "ProgramTools.hpp"
#include "zlv/System.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/Window.hpp"

extern char** environ;

// The engine window's X id (EngineWindow.cpp: SDL's window-manager header brings Xlib's macros along).
unsigned long EngineXWindow();

namespace
{
	using namespace zlv;
	using namespace zlv_desktop_test;

	std::string U8(const StringView text)
	{
		return TextCodec::ToUTF8(text);
	}

	std::string Arg(const size_t i)
	{
		const auto& args = detail::GetCommandLineArgs();
		return (args.size() > i) ? U8(args[i]) : std::string{};
	}

	std::string Pixels(const Image& image)
	{
		std::string text = std::to_string(image.width()) + "x" + std::to_string(image.height());
		for (int32 y = 0; y < image.height(); ++y)
		{
			for (int32 x = 0; x < image.width(); ++x)
			{
				const Color c = image[y][x];
				text += " " + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
				        std::to_string(c.a);
			}
		}
		return text;
	}

	// Three pixels that a premultiplying copy would alter: half-transparent red, a nearly clear green, clear blue.
	Image TranslucentImage()
	{
		Image image{3, 2, Color{255, 255, 255, 255}};
		image[0][0] = Color{255, 0, 0, 128};
		image[0][1] = Color{10, 200, 30, 3};
		image[0][2] = Color{0, 0, 255, 0};
		image[1][0] = Color{1, 2, 3, 255};
		return image;
	}

	std::string Escaped(const std::string& text)
	{
		std::string out;
		for (const char c : text)
		{
			if (c == '\n')
			{
				out += "\\n";
			}
			else if (c == '\r')
			{
				out += "\\r";
			}
			else
			{
				out += c;
			}
		}
		return out;
	}

	void WriteFile(const std::string& path, const std::string& bytes)
	{
		if (FILE* f = std::fopen(path.c_str(), "wb"))
		{
			std::fwrite(bytes.data(), 1, bytes.size(), f);
			std::fclose(f);
		}
	}

	// xclip takes the selection in a child it leaves behind, after the command itself has returned: the change is
	// awaited, and with it the new owner.
	bool XclipIn(IZelvoClipboard& clipboard, std::vector<std::string> args)
	{
		args.insert(args.begin(), {"xclip", "-i", "-selection", "clipboard"});
		Run(args);
		return FramesUntil([&] { return clipboard.hasChanged(); }, "xclip owns the clipboard", 10);
	}

	void ScenarioClipboard()
	{
		const std::string dir = Arg(2);
		IZelvoClipboard& clipboard = *ZELVO_ENGINE(Clipboard);
		Frames(5);

		// The engine's text, as another program reads it.
		clipboard.setText(U"Zelvo ✓ clip\nsecond line");
		std::string read;
		const int rc = Run({"xclip", "-o", "-selection", "clipboard"}, &read);
		Out("xclip-reads rc=%d %s", rc, Escaped(read).c_str());
		Out("changed-after-own-text %d", clipboard.hasChanged() ? 1 : 0);
		String own;
		const bool gotOwn = clipboard.getText(own);
		Out("own-text %d %s", gotOwn ? 1 : 0, Escaped(U8(own)).c_str());

		// Another program's text with CR LF line ends.
		WriteFile(dir + "/text.txt", "from xclip ✓\r\nnext\r\n");
		Out("changed-after-xclip-text %d", XclipIn(clipboard, {dir + "/text.txt"}) ? 1 : 0);
		Out("changed-again %d", clipboard.hasChanged() ? 1 : 0);
		String text;
		const bool got = Clipboard::GetText(text);
		Out("xclip-text %d %s", got ? 1 : 0, Escaped(U8(text)).c_str());
		Image none{2, 2};
		const bool gotNone = clipboard.getImage(none);
		Out("image-from-text %d %s", gotNone ? 1 : 0, Pixels(none).c_str());

		// Another program's PNG.
		const Image source = TranslucentImage();
		(void)source.save(TextCodec::FromUTF8(dir + "/in.png"));
		Out("changed-after-xclip-png %d", XclipIn(clipboard, {"-t", "image/png", dir + "/in.png"}) ? 1 : 0);
		Image fromXclip;
		const bool gotImage = clipboard.getImage(fromXclip);
		Out("xclip-image %d %s", gotImage ? 1 : 0, Pixels(fromXclip).c_str());
		String afterImage = U"stale";
		const bool gotTextFromImage = clipboard.getText(afterImage);
		Out("text-from-image %d [%s]", gotTextFromImage ? 1 : 0, U8(afterImage).c_str());

		// The engine's image, as another program reads it: exactly the pixels given, straight alpha kept.
		clipboard.setImage(source);
		Out("changed-after-own-image %d", clipboard.hasChanged() ? 1 : 0);
		std::string targets;
		Run({"xclip", "-o", "-selection", "clipboard", "-t", "TARGETS"}, &targets);
		Out("targets %s", Escaped(targets).c_str());
		std::string png;
		Run({"xclip", "-o", "-selection", "clipboard", "-t", "image/png"}, &png);
		WriteFile(dir + "/out.png", png);
		Out("xclip-reads-image %s", Pixels(Image{TextCodec::FromUTF8(dir + "/out.png")}).c_str());
		Image ownImage;
		const bool gotOwnImage = clipboard.getImage(ownImage);
		Out("own-image %d %s", gotOwnImage ? 1 : 0, Pixels(ownImage).c_str());

		// Another program's file list (what a file manager copies), with a space, a non-ASCII name, a comment, a
		// remote host and another scheme among the lines.
		WriteFile(dir + "/uris.txt", "# copied\r\nfile://" + dir + "/a%20b.png\r\nfile://localhost" + dir +
		                                 "/%C3%A4.txt\r\nfile://elsewhere.example/x\r\nhttp://example.com/y\r\n");
		const bool pathsChanged = XclipIn(clipboard, {"-t", "text/uri-list", dir + "/uris.txt"});
		Array<FilePath> paths{U"stale"};
		const bool gotPaths = clipboard.getFilePaths(paths);
		Out("paths %d %zu", gotPaths ? 1 : 0, paths.size());
		for (const FilePath& path : paths)
		{
			Out("path %s", U8(path).c_str());
		}
		Out("changed-after-xclip-paths %d", pathsChanged ? 1 : 0);

		// Emptied by the engine: other programs find nothing, and nothing counts as a change.
		clipboard.clear();
		Out("changed-after-clear %d", clipboard.hasChanged() ? 1 : 0);
		std::string after;
		const int emptyRc = Run({"xclip", "-o", "-selection", "clipboard"}, &after);
		Out("xclip-after-clear rc=%d [%s]", emptyRc, Escaped(after).c_str());
		String cleared = U"stale";
		const bool gotCleared = clipboard.getText(cleared);
		Out("text-after-clear %d [%s]", gotCleared ? 1 : 0, U8(cleared).c_str());
		Array<FilePath> noPaths{U"stale"};
		const bool gotNoPaths = clipboard.getFilePaths(noPaths);
		Out("paths-after-clear %d %zu", gotNoPaths ? 1 : 0, noPaths.size());
	}

	std::string DropItems(Array<DropFileItem> items)
	{
		std::string text = std::to_string(items.size());
		for (const DropFileItem& item : items)
		{
			text += " " + U8(item.path) + "@" + std::to_string(item.pos.x) + "," + std::to_string(item.pos.y);
		}
		if (items.size() == 2)
		{
			text += (items[0].timestamp == items[1].timestamp) ? " same-time" : " different-time";
		}
		return text;
	}

	std::string DropTexts(Array<DropTextItem> items)
	{
		std::string text = std::to_string(items.size());
		for (const DropTextItem& item : items)
		{
			text += " [" + U8(item.text) + "]@" + std::to_string(item.pos.x) + "," + std::to_string(item.pos.y);
		}
		return text;
	}

	// One drag from the source: enter, a position over client point (x, y), then a drop or a leave.
	bool Drag(test::XdndSource& source, const int x, const int y, const bool drop, const char* name)
	{
		const Point origin = dynamic_cast<CWindow*>(ZELVO_ENGINE(Window))->clientOrigin();
		source.enter();
		source.position(origin.x + x, origin.y + y);
		if (not FramesUntil(
		        [&]
		        {
			        source.poll();
			        return source.statusSeen();
		        },
		        name))
		{
			return false;
		}
		Frames(2);
		const Optional<DragState> over = ZELVO_ENGINE(DragDrop)->dragOver();
		Out("%s-status accepted=%d over=%s", name, source.accepted() ? 1 : 0,
		    over ? (std::to_string(static_cast<int>(over->itemType)) + "@" + std::to_string(over->cursor.x) + "," +
		            std::to_string(over->cursor.y))
		               .c_str()
		         : "none");
		if (not drop)
		{
			source.leave();
			Frames(5);
			return true;
		}
		source.drop();
		return FramesUntil(
		    [&]
		    {
			    source.poll();
			    return source.finished();
		    },
		    name);
	}

	void ScenarioDrop()
	{
		const std::string dir = Arg(2);
		IZelvoDragDrop& dragDrop = *ZELVO_ENGINE(DragDrop);
		Frames(10);
		const unsigned long target = EngineXWindow();
		Out("target %d", target ? 1 : 0);

		{
			// Two files in one gesture, from a file manager: same place, same time.
			test::XdndSource source{target, {"text/uri-list", "text/plain"},
			                        "file://" + dir + "/one%20file.txt\r\nfile://" + dir + "/%C3%A4.png\r\n"};
			if (Drag(source, 120, 90, true, "files"))
			{
				FramesUntil([&] { return dragDrop.hasNewFilePaths(); }, "files arrive", 5);
				Frames(3);
				Out("after-drop over=%d", dragDrop.dragOver() ? 1 : 0);
				Out("files-new %d", dragDrop.hasNewFilePaths() ? 1 : 0);
				Out("files %s", DropItems(dragDrop.getDroppedFilePaths()).c_str());
				Out("files-new-after-take %d", dragDrop.hasNewFilePaths() ? 1 : 0);
			}
		}
		{
			// Text is refused by default...
			test::XdndSource source{target, {"text/plain"}, "dropped words"};
			if (Drag(source, 30, 40, true, "text-refused"))
			{
				Frames(10);
				Out("text-refused-new %d", dragDrop.hasNewText() ? 1 : 0);
			}
		}
		dragDrop.acceptText(true);
		{
			// ...and arrives once accepted.
			test::XdndSource source{target, {"text/plain"}, "dropped words"};
			if (Drag(source, 30, 40, true, "text"))
			{
				FramesUntil([&] { return dragDrop.hasNewText(); }, "text arrives", 5);
				Out("text %s", DropTexts(dragDrop.getDroppedText()).c_str());
			}
		}
		dragDrop.acceptFilePaths(false);
		{
			// Files refused: nothing queued.
			test::XdndSource source{target, {"text/uri-list"}, "file://" + dir + "/refused.txt\r\n"};
			if (Drag(source, 10, 10, true, "files-refused"))
			{
				Frames(10);
				Out("files-refused-new %d", dragDrop.hasNewFilePaths() ? 1 : 0);
			}
		}
		dragDrop.acceptFilePaths(true);
		{
			// A drag that leaves again: the drag state ends and nothing arrives.
			test::XdndSource source{target, {"text/uri-list"}, "file://" + dir + "/left.txt\r\n"};
			if (Drag(source, 200, 100, false, "leave"))
			{
				Out("after-leave over=%d new=%d", dragDrop.dragOver() ? 1 : 0, dragDrop.hasNewFilePaths() ? 1 : 0);
			}
		}
		{
			// Items wait across frames until taken, and clear drops them.
			test::XdndSource source{target, {"text/uri-list"}, "file://" + dir + "/kept.txt\r\n"};
			if (Drag(source, 5, 6, true, "kept"))
			{
				FramesUntil([&] { return dragDrop.hasNewFilePaths(); }, "kept arrives", 5);
				Frames(20);
				Out("kept-new %d", dragDrop.hasNewFilePaths() ? 1 : 0);
				dragDrop.clear();
				Out("kept-after-clear %d", dragDrop.hasNewFilePaths() ? 1 : 0);
			}
		}

		// A drop that SDL reports without any position message (posted by hand) takes the X pointer's place.
		const Point origin = dynamic_cast<CWindow*>(ZELVO_ENGINE(Window))->clientOrigin();
		Run({"xdotool", "mousemove", "--sync", std::to_string(origin.x + 77), std::to_string(origin.y + 66)});
		SDL_Event event{};
		event.type = SDL_DROPFILE;
		event.drop.file = SDL_strdup((dir + "/posted.txt").c_str());
		SDL_PushEvent(&event);
		FramesUntil([&] { return dragDrop.hasNewFilePaths(); }, "posted arrives", 5);
		Out("posted %s", DropItems(dragDrop.getDroppedFilePaths()).c_str());
	}

	void ScenarioToast()
	{
		IZelvoToastNotification& toast = *ZELVO_ENGINE(ToastNotification);
		Out("available %d", toast.isAvailable() ? 1 : 0);
		Out("available-again %d", toast.isAvailable() ? 1 : 0);
		Out("state-unknown %d", static_cast<int>(toast.getState(12345)));
		const auto state = [&](const int64 id) { return static_cast<int>(toast.getState(id)); };

		ToastNotificationItem item{U"Zelvo ✓", U"A toast", U"/nonexistent/image.png", {U"Yes", U"No"}, false};
		const int64 first = toast.show(item);
		Out("first-id-valid %d", first >= 0 ? 1 : 0);
		if (first < 0)
		{
			Out("first-state %d", state(first));
			toast.hide(first);
			toast.clear();
			return;
		}
		Out("first-state %d", state(first));
		std::string count;
		FramesUntil(
		    [&]
		    {
			    count.clear();
			    Run({"dunstctl", "count", "displayed"}, &count);
			    return count.rfind("1", 0) == 0;
		    },
		    "displayed", 10);
		Out("displayed %s", Escaped(count).c_str());
		Run({"dunstctl", "close"});
		FramesUntil([&] { return state(first) != 1; }, "first closed", 10);
		Out("first-after-close %d", state(first));
		toast.hide(first);
		Frames(20);
		Out("first-after-hide %d", state(first));

		const int64 second = toast.show(ToastNotificationItem{U"Second", U"hidden by us", U"", {}, true});
		Out("second-distinct %d", (second >= 0) && (second != first) ? 1 : 0);
		Out("second-state %d", state(second));
		toast.hide(second);
		FramesUntil([&] { return state(second) != 1; }, "second hidden", 10);
		Out("second-after-hide %d", state(second));
		Out("second-action %d", toast.getAction(second) ? 1 : 0);

		const int64 third = toast.show(ToastNotificationItem{U"Third", U"clicked", U"", {U"Only"}, true});
		Out("third-state %d", state(third));
		Run({"dunstctl", "action", "0"});
		FramesUntil([&] { return state(third) != 1; }, "third activated", 10);
		Out("third-after-action %d action=%s", state(third),
		    toast.getAction(third) ? std::to_string(*toast.getAction(third)).c_str() : "none");
		Frames(50);
		Out("third-later %d", state(third));
	}

	void ScenarioPentablet()
	{
		IZelvoPentablet& pen = *ZELVO_ENGINE(Pentablet);
		Frames(3);
		Out("available %d", pen.isAvailable() ? 1 : 0);
		Out("available-again %d", pen.isAvailable() ? 1 : 0);
		Frames(3);
		const PentabletState& s = pen.getState();
		Out("state %g %g %g %g %g %d %d %d", s.pressure, s.tangentPressure, s.azimuth, s.altitude, s.twist,
		    s.hasPressure ? 1 : 0, s.hasTangentPressure ? 1 : 0, s.hasOrientation ? 1 : 0);
	}

	void ScenarioNotices()
	{
		// F1 typed by a user on the focused window writes the page and hands it to the desktop's opener.
		const std::string opened = Arg(2) + "/opened.txt";
		Frames(10);
		FramesUntil([] { return Window::GetState().focused; }, "focus");
		Run({"xdotool", "key", "F1"});
		FramesUntil([&] { return FileSystem::Exists(TextCodec::FromUTF8(opened)); }, "opener", 10);
		Frames(5);
		std::string argument;
		if (FILE* f = std::fopen(opened.c_str(), "rb"))
		{
			char buffer[1024];
			const size_t n = std::fread(buffer, 1, sizeof(buffer), f);
			argument.assign(buffer, n);
			std::fclose(f);
		}
		Out("opened %s", Escaped(argument).c_str());
	}

	// The save dialog, answered like a user: the path typed into its name field, or Escape.
	void ScenarioSaveDialog()
	{
		const std::string dir = Arg(2);
		const std::string answer = Arg(3);
		Frames(5);
		// GTK may map the dialog before its name field takes keys: the answer is given again until the dialog
		// has gone (or the program's call has returned).
		std::atomic<bool> returned{false};
		std::thread user{[&]
		                 {
			                 const auto limit = Clock::now() + std::chrono::seconds(40);
			                 while ((not returned) && (Clock::now() < limit))
			                 {
				                 std::string id;
				                 Run({"xdotool", "search", "--onlyvisible", "--name", "^Save File$"}, &id);
				                 if (const size_t end = id.find('\n'); end != std::string::npos)
				                 {
					                 id.resize(end);
				                 }
				                 if (id.empty())
				                 {
					                 std::this_thread::sleep_for(std::chrono::milliseconds(200));
					                 continue;
				                 }
				                 Run({"xdotool", "windowfocus", "--sync", id});
				                 if (answer == "cancel")
				                 {
					                 Run({"xdotool", "key", "Escape"});
				                 }
				                 else
				                 {
					                 Run({"xdotool", "key", "ctrl+a"});
					                 Run({"xdotool", "type", "--delay", "5", dir + "/" + answer});
					                 Run({"xdotool", "key", "Return"});
				                 }
				                 std::this_thread::sleep_for(std::chrono::milliseconds(1000));
			                 }
		                 }};
		const Image image = TranslucentImage();
		const bool saved = image.saveWithDialog();
		returned = true;
		user.join();
		Out("saved %d", saved ? 1 : 0);
		if (saved)
		{
			Out("file %s", Pixels(Image{TextCodec::FromUTF8(dir + "/" + answer)}).c_str());
		}
	}
}

void Main()
{
	static const std::map<std::string, void (*)()> scenarios = {
	    {"clipboard", ScenarioClipboard}, {"drop", ScenarioDrop},         {"toast", ScenarioToast},
	    {"pentablet", ScenarioPentablet}, {"notices", ScenarioNotices},   {"save-dialog", ScenarioSaveDialog},
	};
	const auto it = scenarios.find(Arg(1));
	if (it == scenarios.end())
	{
		Out("unknown-scenario %s", Arg(1).c_str());
		return;
	}
	it->second();
	Out("done");
}
