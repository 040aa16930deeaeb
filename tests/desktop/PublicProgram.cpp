// A program that reaches the desktop services the way any program on the engine does: through the public headers
// alone (its build sees no other engine header). The scenario and a scratch folder come from the environment
// (ZELVO_TEST_SCENARIO, ZELVO_TEST_DIR); it prints "name value" lines on standard output. The counterparts are real:
// xclip for the clipboard, an XDND source and an XDND target of the test's own for drops in and out, a
// notification service on a private session bus for toasts.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>
#include "XdndSource.hpp"
#include "XdndTarget.hpp"
#include "zlv/Clipboard.hpp"
#include "zlv/Cursor.hpp"
#include "zlv/DragDrop.hpp"
#include "zlv/FileSystem.hpp"
#include "zlv/Image.hpp"
#include "zlv/Pentablet.hpp"
#include "ProgramTools.hpp"
#include "zlv/System.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/ToastNotification.hpp"
#include "zlv/Window.hpp"

extern char** environ;

namespace
{
	using namespace zlv;
	using namespace zlv_desktop_test;

	// Main gives the window this title and OwnWindow finds it again by exact comparison, so both
	// have to go through this constant.
	const std::string Title = "zelvo-public-calls";

	std::string U8(const StringView text)
	{
		return TextCodec::ToUTF8(text);
	}

	// A missing variable becomes an empty string, because building a std::string from a null
	// pointer is undefined.
	std::string Env(const char* name)
	{
		const char* value = std::getenv(name);
		return value ? value : "";
	}

	// Keeps a reported value on one output line: a real CR LF is printed as the four visible
	// characters \r\n. A backslash already in the text is not doubled, so the result is for
	// comparing, not for decoding back.
	std::string Escaped(const std::string& text)
	{
		std::string out;
		for (const char c : text)
		{
			out += (c == '\n') ? std::string{"\\n"} : (c == '\r') ? std::string{"\\r"} : std::string(1, c);
		}
		return out;
	}

	// Gives the size, then r,g,b,a of each pixel row by row: the 2x1 picture saved in
	// ScenarioClipboard reads "2x1 255,0,0,128 10,200,30,255". An image without pixels gives the
	// size alone.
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

	void WriteFile(const std::string& path, const std::string& bytes)
	{
		if (FILE* f = std::fopen(path.c_str(), "wb"))
		{
			std::fwrite(bytes.data(), 1, bytes.size(), f);
			std::fclose(f);
		}
	}

	// xclip takes the selection in a child it leaves behind, after the command itself has returned: the change is
	// awaited.
	bool XclipIn(std::vector<std::string> args)
	{
		// The fixed words go in front of the caller's, so {"-t", "image/png", file} runs as xclip
		// -i -selection clipboard -t image/png file.
		args.insert(args.begin(), {"xclip", "-i", "-selection", "clipboard"});
		Run(args);
		// The wait itself asks HasChanged, so a HasChanged call made by the caller afterwards is a
		// second look at the same change.
		return FramesUntil([] { return Clipboard::HasChanged(); }, "xclip owns the clipboard", 10);
	}

	// Ownership of the clipboard goes back and forth: what the program sets is read by xclip, and
	// what xclip sets is read by the program. The steps cannot be reordered freely, since each
	// read depends on the contents the step before it left.
	void ScenarioClipboard()
	{
		const std::string dir = Env("ZELVO_TEST_DIR");
		Frames(5);

		// The check mark and the line break show whether encoding and newlines survive the trip to
		// another program.
		Clipboard::SetText(U"Zelvo ✓ public\nline two");
		std::string read;
		const int rc = Run({"xclip", "-o", "-selection", "clipboard"}, &read);
		Out("xclip-reads rc=%d %s", rc, Escaped(read).c_str());
		Out("changed-after-own-text %d", Clipboard::HasChanged() ? 1 : 0);

		// The three escaped bytes are the UTF-8 form of the check mark. Escaped makes the CR LF
		// visible in the "text" line, so a converted line ending would show there.
		WriteFile(dir + "/text.txt", "from xclip \xE2\x9C\x93\r\nnext");
		Out("changed-after-xclip-text %d", XclipIn({dir + "/text.txt"}) ? 1 : 0);
		Out("changed-again %d", Clipboard::HasChanged() ? 1 : 0);
		String text;
		const bool gotText = Clipboard::GetText(text);
		Out("text %d %s", gotText ? 1 : 0, Escaped(U8(text)).c_str());
		// Starts with one entry so that the printed size tells whether a failed call empties its
		// output (0) or leaves it alone (1).
		Array<FilePath> none{U"stale"};
		const bool gotNoPaths = Clipboard::GetFilePaths(none);
		Out("paths-from-text %d %zu", gotNoPaths ? 1 : 0, none.size());

		// Another program's picture, then the engine's picture as another program reads it.
		Image picture{2, 1, Color{0, 0, 0, 255}};
		// The two pixels differ in each colour channel and one is half transparent, so swapped
		// channels or a dropped alpha change the printed values.
		picture[0][0] = Color{255, 0, 0, 128};
		picture[0][1] = Color{10, 200, 30, 255};
		(void)picture.save(TextCodec::FromUTF8(dir + "/in.png"));
		Out("changed-after-xclip-png %d", XclipIn({"-t", "image/png", dir + "/in.png"}) ? 1 : 0);
		Image fromXclip;
		const bool gotImage = Clipboard::GetImage(fromXclip);
		Out("image %d %s", gotImage ? 1 : 0, Pixels(fromXclip).c_str());

		// One pixel wide and two high, the other way round from the picture above. The first pixel
		// is nearly transparent: had its colour been multiplied by alpha on the way, 3 * 4 / 255
		// would round to 0 and the 1, 2, 3 would be lost.
		Image own{1, 2, Color{1, 2, 3, 4}};
		own[1][0] = Color{250, 251, 252, 255};
		Clipboard::SetImage(own);
		Out("changed-after-own-image %d", Clipboard::HasChanged() ? 1 : 0);
		std::string png;
		Run({"xclip", "-o", "-selection", "clipboard", "-t", "image/png"}, &png);
		// The image is loaded from a path, so the PNG bytes xclip returned go through a file
		// first.
		WriteFile(dir + "/out.png", png);
		Out("xclip-reads-image %s", Pixels(Image{TextCodec::FromUTF8(dir + "/out.png")}).c_str());

		// A file manager's copy of two files.
		WriteFile(dir + "/uris.txt", "file://" + dir + "/one%20two.txt\r\nfile://" + dir + "/%C3%A4.png\r\n");
		// The list is percent-encoded with CR LF after each entry, as text/uri-list asks: %20 is a
		// space and %C3%A4 is the UTF-8 form of ä, so the decoded names are "one two.txt" and
		// "ä.png".
		Out("changed-after-xclip-paths %d", XclipIn({"-t", "text/uri-list", dir + "/uris.txt"}) ? 1 : 0);
		Array<FilePath> paths;
		const bool gotPaths = Clipboard::GetFilePaths(paths);
		std::string listed;
		for (const FilePath& path : paths)
		{
			listed += " " + U8(path);
		}
		Out("paths %d%s", gotPaths ? 1 : 0, listed.c_str());

		Clipboard::Clear();
		Out("changed-after-clear %d", Clipboard::HasChanged() ? 1 : 0);
		// Filled beforehand, like the 1x1 image below, so that the printed value shows what a
		// failed read does to its output.
		String cleared = U"stale";
		const bool gotCleared = Clipboard::GetText(cleared);
		Out("text-after-clear %d [%s]", gotCleared ? 1 : 0, U8(cleared).c_str());
		Image noImage{1, 1};
		const bool gotNoImage = Clipboard::GetImage(noImage);
		Out("image-after-clear %d %s", gotNoImage ? 1 : 0, Pixels(noImage).c_str());
	}

	// Looks the engine window up in the X server by its title and tries again until it is found,
	// as the window and its title may not be there yet. Returns 0 if the wait ends without a
	// match.
	unsigned long OwnWindow()
	{
		unsigned long window = 0;
		FramesUntil(
		    [&]
		    {
			    window = test::FindWindowByTitle(Title);
			    return window != 0;
		    },
		    "own window", 10);
		return window;
	}

	// Prints the item type as its enum number and the position, in the form type@x,y, or "none"
	// when there is no drag over the window.
	std::string Where(const Optional<DragState>& over)
	{
		return over ? (std::to_string(static_cast<int>(over->itemType)) + "@" + std::to_string(over->cursor.x) + "," +
		               std::to_string(over->cursor.y))
		            : std::string{"none"};
	}

	// One drag from the test's source over client point (x, y) of the engine window, then a drop.
	bool DropOn(const unsigned long window, test::XdndSource& source, const int x, const int y, const char* name)
	{
		// XDND speaks in root coordinates and the scenarios in client ones: with the window's
		// corner at (200, 150), client point (120, 90) is sent as (320, 240).
		int ox = 0, oy = 0;
		(void)test::RootPosition(window, ox, oy);
		source.enter();
		source.position(ox + x, oy + y);
		// The source handles replies only when polled, so each check polls it first. If no status
		// comes, no drop is sent and the caller skips its output for this drag.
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
		// DragOver is read while the drag still hangs over the window; after the drop there would
		// be no hover left to report.
		Frames(2);
		Out("%s-over %s", name, Where(DragDrop::DragOver()).c_str());
		source.drop();
		// Polling has to go on after the drop: the request for the data is answered inside poll,
		// and the finish message follows that. The finished flag is never cleared, which is why
		// each drag needs a new XdndSource.
		return FramesUntil(
		    [&]
		    {
			    source.poll();
			    return source.finished();
		    },
		    name);
	}

	// Runs the drags in an order that matters, because the accept settings carry over from one
	// block to the next. Each source lives in a block of its own, so its window and connection are
	// gone before the next one takes the drag selection.
	void ScenarioDrop()
	{
		const std::string dir = Env("ZELVO_TEST_DIR");
		const unsigned long window = OwnWindow();
		Frames(5);
		{
			test::XdndSource source{window, {"text/uri-list"},
			                        "file://" + dir + "/one%20file.txt\r\nfile://" + dir + "/%C3%A4.png\r\n"};
			if (DropOn(window, source, 120, 90, "files"))
			{
				// The source's finish and the arrival of the files in the program are two separate
				// events, so the second gets its own wait.
				FramesUntil([] { return DragDrop::HasNewFilePaths(); }, "files arrive", 5);
				Out("after-drop-over %s", Where(DragDrop::DragOver()).c_str());
				const Array<DropFileItem> items = DragDrop::GetDroppedFilePaths();
				std::string listed = std::to_string(items.size());
				for (const DropFileItem& item : items)
				{
					listed += " " + U8(item.path) + "@" + std::to_string(item.pos.x) + "," + std::to_string(item.pos.y);
				}
				Out("files %s", listed.c_str());
				Out("files-new-after-take %d", DragDrop::HasNewFilePaths() ? 1 : 0);
			}
		}
		{
			// This drag comes before AcceptText(true) and so shows how text is treated by default.
			test::XdndSource source{window, {"text/plain"}, "refused words"};
			if (DropOn(window, source, 30, 40, "text-refused"))
			{
				// There is no arrival to wait for when a drop is refused; the ten frames give
				// wrongly accepted text time to turn up.
				Frames(10);
				Out("text-refused-new %d", DragDrop::HasNewText() ? 1 : 0);
			}
		}
		DragDrop::AcceptText(true);
		{
			test::XdndSource source{window, {"text/plain"}, "dropped words"};
			if (DropOn(window, source, 30, 40, "text"))
			{
				FramesUntil([] { return DragDrop::HasNewText(); }, "text arrives", 5);
				const Array<DropTextItem> items = DragDrop::GetDroppedText();
				// An empty result prints as [] at -1,-1 instead of indexing the array. The
				// temporary string from U8 lives until the whole call is over, so its pointer
				// stays valid for Out.
				Out("text %zu [%s]@%d,%d", items.size(), items.empty() ? "" : U8(items[0].text).c_str(),
				    items.empty() ? -1 : items[0].pos.x, items.empty() ? -1 : items[0].pos.y);
			}
		}
		DragDrop::AcceptFilePaths(false);
		{
			test::XdndSource source{window, {"text/uri-list"}, "file://" + dir + "/refused.txt\r\n"};
			if (DropOn(window, source, 10, 10, "files-refused"))
			{
				Frames(10);
				Out("files-refused-new %d", DragDrop::HasNewFilePaths() ? 1 : 0);
			}
		}
		DragDrop::AcceptFilePaths(true);
		{
			test::XdndSource source{window, {"text/uri-list"}, "file://" + dir + "/kept.txt\r\n"};
			if (DropOn(window, source, 5, 6, "kept"))
			{
				FramesUntil([] { return DragDrop::HasNewFilePaths(); }, "kept arrives", 5);
				// The item is deliberately not taken: the ten frames show whether it waits for the
				// program, and Clear then drops it unread.
				Frames(10);
				Out("kept-new %d", DragDrop::HasNewFilePaths() ? 1 : 0);
				DragDrop::Clear();
				Out("kept-after-clear %d", DragDrop::HasNewFilePaths() ? 1 : 0);
			}
		}
	}

	// The test's target sits right of the engine window; the pointer is moved with X's test extension, as a user
	// would move it.
	constexpr int TargetX = 1060, TargetY = 100, TargetSize = 160;

	// Takes root coordinates. With --sync xdotool returns only once the pointer has moved, so the
	// next step can count on its new place.
	void MovePointer(const int x, const int y)
	{
		Run({"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y)});
	}

	// Flattens the target's record into one line; the types are joined by commas and line breaks
	// in the data are escaped.
	std::string Seen(const test::XdndTarget& target)
	{
		const auto& r = target.record();
		std::string types;
		for (const std::string& type : r.types)
		{
			types += (types.empty() ? "" : ",") + type;
		}
		return "enters=" + std::to_string(r.enters) + " leaves=" + std::to_string(r.leaves) +
		       " drops=" + std::to_string(r.drops) + " version=" + std::to_string(r.version) + " types=" + types +
		       " at=" + std::to_string(r.lastX) + "," + std::to_string(r.lastY) + " data=" + Escaped(r.data);
	}

	// Four drags share one target, with reset() before each of the last three. The target acts
	// only when polled, so a run of Frames is followed by a poll before its record is read.
	void ScenarioDragOut()
	{
		const std::string dir = Env("ZELVO_TEST_DIR");
		const unsigned long window = OwnWindow();
		test::XdndTarget target{TargetX, TargetY, TargetSize, TargetSize};
		Out("target %d", target.connected() ? 1 : 0);
		int ox = 0, oy = 0;
		(void)test::RootPosition(window, ox, oy);
		Frames(5);
		// Called inside each wait below: without it the target would send neither its status nor
		// its finish, and the drag would stall.
		const auto poll = [&] { target.poll(); };

		// No button held: the drop lands at once where the pointer is. Two requests before the window thread looks
		// start one drag, of the second path.
		MovePointer(TargetX + 40, TargetY + 50);
		// The pointer now rests at root (1100, 150), which is the point the "at=" part of the
		// result is about.
		DragDrop::MakeDragDrop(TextCodec::FromUTF8(dir + "/first.txt"));
		DragDrop::MakeDragDrop(TextCodec::FromUTF8(dir + "/sec ond ä.txt"));
		FramesUntil(
		    [&]
		    {
			    poll();
			    return target.record().finishedSent;
		    },
		    "released drop");
		// A drag started by the first request as well would have time to arrive here and would
		// raise enters and drops to 2.
		Frames(30);
		poll();
		Out("released %s", Seen(target).c_str());

		// A button held in the engine window: the drag follows the pointer and drops where it is released.
		target.reset();
		MovePointer(ox + 100, oy + 100);
		// The press happens over the engine window, and the frames after it let the program take
		// it in before the drag is requested.
		Run({"xdotool", "mousedown", "1"});
		Frames(3);
		DragDrop::MakeDragDrop(TextCodec::FromUTF8(dir + "/held.txt"));
		Frames(10);
		MovePointer(TargetX + 20, TargetY + 30);
		FramesUntil(
		    [&]
		    {
			    poll();
			    return target.record().positions > 0;
		    },
		    "held over target");
		// A second point inside the target, (1120, 170) after (1080, 130), so the last recorded
		// position tells whether the drag kept following the pointer.
		MovePointer(TargetX + 60, TargetY + 70);
		Frames(20);
		poll();
		// Read with the button still down: a count above 0 would mean the drop did not wait for
		// the release.
		Out("held-before-release drops=%d", target.record().drops);
		Run({"xdotool", "mouseup", "1"});
		FramesUntil(
		    [&]
		    {
			    poll();
			    return target.record().finishedSent;
		    },
		    "held drop");
		Out("held %s", Seen(target).c_str());

		// Both buttons down cancel: the target is left and gets no drop.
		target.reset();
		MovePointer(ox + 100, oy + 100);
		Run({"xdotool", "mousedown", "1"});
		Frames(3);
		DragDrop::MakeDragDrop(TextCodec::FromUTF8(dir + "/cancelled.txt"));
		Frames(10);
		MovePointer(TargetX + 20, TargetY + 30);
		FramesUntil(
		    [&]
		    {
			    poll();
			    return target.record().positions > 0;
		    },
		    "cancel over target");
		// Pressed only after the target has had a position message, so that there is an entered
		// target to leave.
		Run({"xdotool", "mousedown", "3"});
		FramesUntil(
		    [&]
		    {
			    poll();
			    return target.record().leaves > 0;
		    },
		    "cancel leaves");
		// Button state belongs to the X server, so both buttons are let go before the next drag.
		// The frames after that give a drop wrongly caused by the release time to be counted.
		Run({"xdotool", "mouseup", "3"});
		Run({"xdotool", "mouseup", "1"});
		Frames(30);
		poll();
		Out("cancelled %s", Seen(target).c_str());

		// Escape cancels too.
		target.reset();
		MovePointer(ox + 100, oy + 100);
		Run({"xdotool", "mousedown", "1"});
		Frames(3);
		DragDrop::MakeDragDrop(TextCodec::FromUTF8(dir + "/escaped.txt"));
		Frames(10);
		MovePointer(TargetX + 20, TargetY + 30);
		FramesUntil(
		    [&]
		    {
			    poll();
			    return target.record().positions > 0;
		    },
		    "escape over target");
		Run({"xdotool", "key", "Escape"});
		FramesUntil(
		    [&]
		    {
			    poll();
			    return target.record().leaves > 0;
		    },
		    "escape leaves");
		// The button stays down until the leave has been seen; otherwise its release could end the
		// drag before Escape does.
		Run({"xdotool", "mouseup", "1"});
		Frames(30);
		poll();
		Out("escaped %s", Seen(target).c_str());
	}

	// The mock notification service is driven through its own control interface on the bus.
	int MockCall(const std::vector<std::string>& call, std::string* output = nullptr)
	{
		std::vector<std::string> args{"gdbus",          "call",
		                              "--session",      "--dest",
		                              "org.freedesktop.Notifications", "--object-path",
		                              "/org/freedesktop/Notifications", "--method"};
		// The first element of the call lands right behind --method and is the method's name; the
		// rest are its arguments in GVariant text form.
		args.insert(args.end(), call.begin(), call.end());
		return Run(args, output);
	}

	// Makes the mock send a signal as a real service would. The signature and the arguments must
	// agree: "us" with id 7 goes with "[<uint32 7>, <'1'>]", where the angle brackets mark
	// variants.
	void EmitSignal(const std::string& name, const std::string& signature, const std::string& arguments)
	{
		MockCall({"org.freedesktop.DBus.Mock.EmitSignal", "org.freedesktop.Notifications", name, signature, arguments});
	}

	void ScenarioToast()
	{
		Out("available %d", ToastNotification::IsAvailable() ? 1 : 0);
		Out("available-again %d", ToastNotification::IsAvailable() ? 1 : 0);
		Out("state-unknown %d", static_cast<int>(ToastNotification::GetState(12345)));
		// Gives the state as its enum number; the waits below go on for as long as it is 1.
		const auto state = [](const int64 id) { return static_cast<int>(ToastNotification::GetState(id)); };

		const int64 first =
		    ToastNotification::Show(ToastNotificationItem{U"Zelvo ✓", U"A toast", U"", {U"Yes", U"No"}, false});
		Out("first-id-valid %d", (first >= 0) ? 1 : 0);
		Out("first-state %d", state(first));
		// A negative id means that no toast was shown. Hide and Clear are still called once with
		// nothing to act on, and the steps that need the mock service are skipped.
		if (first < 0)
		{
			ToastNotification::Hide(first);
			ToastNotification::Clear();
			return;
		}
		std::string calls;
		MockCall({"org.freedesktop.DBus.Mock.GetCalls"}, &calls);
		// The label is searched with its quotes, because a bare No would also be found inside a
		// word such as Notify.
		Out("notify-seen %d", ((calls.find("Zelvo ✓") != std::string::npos) &&
		                       (calls.find("A toast") != std::string::npos) && (calls.find("'No'") != std::string::npos))
		                          ? 1
		                          : 0);

		// The user chooses the second button.
		EmitSignal("ActionInvoked", "us", "[<uint32 " + std::to_string(first) + ">, <'1'>]");
		FramesUntil([&] { return state(first) != 1; }, "first activated", 10);
		const Optional<size_t> action = ToastNotification::GetAction(first);
		Out("first-after-action %d action=%s", state(first), action ? std::to_string(*action).c_str() : "none");

		// The user dismisses the second toast; hiding it afterwards changes nothing.
		const int64 second = ToastNotification::Show(ToastNotificationItem{U"Second", U"dismissed", U"", {}, true});
		Out("second-distinct %d", ((second >= 0) && (second != first)) ? 1 : 0);
		// In the notification specification, close reason 2 stands for a toast dismissed by the
		// user.
		EmitSignal("NotificationClosed", "uu", "[<uint32 " + std::to_string(second) + ">, <uint32 2>]");
		FramesUntil([&] { return state(second) != 1; }, "second dismissed", 10);
		Out("second-after-dismiss %d", state(second));
		ToastNotification::Hide(second);
		Frames(20);
		Out("second-after-hide %d action=%d", state(second), ToastNotification::GetAction(second) ? 1 : 0);

		// The program hides the third.
		const int64 third = ToastNotification::Show(ToastNotificationItem{U"Third", U"hidden", U"", {}, true});
		Out("third-state %d", state(third));
		ToastNotification::Hide(third);
		FramesUntil([&] { return state(third) != 1; }, "third hidden", 10);
		Out("third-after-hide %d", state(third));

		// Clear takes every toast still shown.
		const int64 fourth = ToastNotification::Show(ToastNotificationItem{U"Fourth", U"cleared", U"", {}, true});
		ToastNotification::Clear();
		FramesUntil([&] { return state(fourth) != 1; }, "fourth cleared", 10);
		Out("fourth-after-clear %d", state(fourth));
	}

	void ScenarioCursor()
	{
		const unsigned long window = OwnWindow();
		Image dot{4, 4, Color{255, 0, 0, 255}};
		// The three calls cover a new name, a name already in use with another hotspot, and an
		// image without pixels. The first hotspot has unequal coordinates, so swapped axes would
		// show in the "custom" line.
		Out("registered %d", Cursor::RegisterCustomCursorStyle(U"dot", dot, Point{1, 2}) ? 1 : 0);
		Out("registered-again %d", Cursor::RegisterCustomCursorStyle(U"dot", dot, Point{0, 0}) ? 1 : 0);
		Out("registered-empty %d", Cursor::RegisterCustomCursorStyle(U"empty", Image{}, Point{0, 0}) ? 1 : 0);
		int ox = 0, oy = 0;
		(void)test::RootPosition(window, ox, oy);
		// X shows the cursor of the window under the pointer, so the pointer has to be over the
		// engine window.
		MovePointer(ox + 50, oy + 50);
		std::string shown;
		FramesUntil(
		    [&]
		    {
			    // Requested anew on each check, so the style is still being asked for when the
			    // server's cursor is read.
			    Cursor::RequestStyle(U"dot");
			    shown = test::CurrentCursor();
			    // Tests whether the text starts with "4x4", the size of the registered image; a
			    // default cursor of the same size could not be told apart.
			    return shown.rfind("4x4", 0) == 0;
		    },
		    "custom cursor", 10);
		Out("custom %s", shown.c_str());
		// An unknown name requests nothing: the default cursor comes back.
		FramesUntil(
		    [&]
		    {
			    Cursor::RequestStyle(U"unknown");
			    shown = test::CurrentCursor();
			    return shown.rfind("4x4", 0) != 0;
		    },
		    "default cursor", 10);
		Out("unknown-name-is-custom %d", (shown.rfind("4x4", 0) == 0) ? 1 : 0);
	}

	// No pen is simulated: the lines report whatever the machine offers, with availability asked
	// twice to show that the answer holds.
	void ScenarioPentablet()
	{
		Frames(3);
		Out("available %d", Pentablet::IsAvailable() ? 1 : 0);
		Out("available-again %d", Pentablet::IsAvailable() ? 1 : 0);
		Frames(3);
		const PentabletState& s = Pentablet::GetState();
		Out("state %g %g %g %g %g %d %d %d", s.pressure, s.tangentPressure, s.azimuth, s.altitude, s.twist,
		    s.hasPressure ? 1 : 0, s.hasTangentPressure ? 1 : 0, s.hasOrientation ? 1 : 0);
	}
}

void Main()
{
	// Has to come before the scenario runs, since OwnWindow searches for this title.
	Window::SetTitle(TextCodec::FromUTF8(Title));
	static const std::map<std::string, void (*)()> scenarios = {
	    {"clipboard", ScenarioClipboard}, {"drop", ScenarioDrop},           {"drag-out", ScenarioDragOut},
	    {"toast", ScenarioToast},         {"pentablet", ScenarioPentablet}, {"cursor", ScenarioCursor},
	};
	const auto it = scenarios.find(Env("ZELVO_TEST_SCENARIO"));
	if (it == scenarios.end())
	{
		Out("unknown-scenario %s", Env("ZELVO_TEST_SCENARIO").c_str());
		return;
	}
	it->second();
	// Printed only after a scenario has returned, so a reader of the output can tell a complete
	// run from one that broke off.
	Out("done");
}
