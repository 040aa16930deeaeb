// A program on the real SDL window. Its first argument names a scenario; it drives itself with real X input
// (xdotool through XTEST, or the close request a window manager sends) and prints what the engine reported, one
// "name value" line at a time, on standard output. It never sleeps to wait for the window thread: every wait is
// for a condition, bounded by a time limit, with frames running meanwhile.
#include <SDL2/SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>
#include "XProbe.hpp"
#include "core/engine/EngineProcess.hpp"
#include "zlv/Cursor.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/Error.hpp"
#include "zlv/Gamepad.hpp"
#include "zlv/Keyboard.hpp"
#include "zlv/Mouse.hpp"
#include "zlv/Scene.hpp"
#include "zlv/System.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/TextInput.hpp"
#include "zlv/Window.hpp"
#include "zlv/XInput.hpp"

extern char** environ;

namespace
{
	using namespace zlv;
	using Clock = std::chrono::steady_clock;

	// Seconds allowed for a single wait, not for a whole scenario; a scenario with several waits
	// can take longer.
	constexpr double TimeLimit = 20.0;

	// FramesUntil returns false both for a timeout and for an ended loop. This flag tells the two
	// apart afterwards.
	bool g_loopEnded = false;

	// The attribute lets the compiler check the arguments against the format: the format is
	// parameter 1 and its values start at parameter 2.
	void Out(const char* format, ...) __attribute__((format(printf, 1, 2)));

	// Adds the newline itself and flushes, so each line is out before a tool that shares standard
	// output writes its own, and is kept if the program dies later.
	void Out(const char* format, ...)
	{
		va_list args;
		va_start(args, format);
		std::vprintf(format, args);
		va_end(args);
		std::putchar('\n');
		std::fflush(stdout);
	}

	std::string U8(const StringView text)
	{
		return TextCodec::ToUTF8(text);
	}

	// Runs a tool with an argument vector (it shares our standard output) and waits for it.
	int Run(std::vector<std::string> args)
	{
		std::fflush(stdout);
		// These pointers lead into the strings of `args`, which must stay unchanged until the
		// spawn has returned. The closing null marks the end of the vector.
		std::vector<char*> argv;
		for (auto& a : args)
		{
			argv.push_back(a.data());
		}
		argv.push_back(nullptr);
		pid_t pid = 0;
		if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
		{
			Out("spawn-failed %s", args[0].c_str());
			return -1;
		}
		int status = 0;
		waitpid(pid, &status, 0);
		// The tool's exit code, or -1 when a signal ended it, the same value a failed spawn gives.
		return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	}

	// Blocks until xdotool has exited, and no frame runs meanwhile. The input is therefore seen by
	// later frames, which is why callers follow it with a wait such as FramesUntil.
	int XDo(std::vector<std::string> args)
	{
		args.insert(args.begin(), "xdotool");
		return Run(std::move(args));
	}

	// Runs frames until `done` holds. False when the time ran out (reported) or the main loop ended.
	bool FramesUntil(const std::function<bool()>& done, const char* what, double seconds = TimeLimit)
	{
		// The limit is taken from a steady clock, so a change of the system time neither shortens
		// nor stretches the wait.
		const auto limit = Clock::now() + std::chrono::duration<double>(seconds);
		while (Clock::now() < limit)
		{
			// The frame comes before the test of `done`, so at least one frame runs even when the
			// condition already holds. Conditions on one-frame edges, such as a key going down,
			// thus see the frame that has just run.
			if (not System::Update())
			{
				g_loopEnded = true;
				return false;
			}
			if (done())
			{
				return true;
			}
			// Stands in for the vertical sync the headless renderer lacks, so that frames do not spin.
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
		}
		// Tests demand that no line starts with "timeout", so a wait that fails here fails the
		// test even though the scenario carries on.
		Out("timeout %s", what);
		return false;
	}

	// Runs up to `count` frames without sleeping between them and stops early once Update returns
	// false. It prints nothing and leaves g_loopEnded alone.
	void Frames(int count)
	{
		for (int i = 0; (i < count) && System::Update(); ++i)
		{
		}
	}

	// Tests compare this text literally, for example "240 212 800x600 locked=1 decorated=1
	// viewable=1", so a change of order or spacing here must be made there too.
	std::string Facts(const test::XWindowFacts& f)
	{
		char text[512];
		std::snprintf(text, sizeof(text), "%d %d %dx%d locked=%d decorated=%d viewable=%d", f.x, f.y, f.width, f.height,
		              f.sizeLocked ? 1 : 0, f.decorated ? 1 : 0, f.viewable ? 1 : 0);
		return text;
	}

	// The engine's own view of the window, the counterpart of Facts, which shows the X server's.
	// Printing both reveals where they differ. Tests match this text literally as well.
	std::string State()
	{
		const WindowStatus& s = Window::GetState();
		char text[512];
		std::snprintf(text, sizeof(text), "virtual=%dx%d frame=%dx%d scaling=%.3f style=%d fullscreen=%d",
		              s.virtualSize.x, s.virtualSize.y, s.frameBufferSize.x, s.frameBufferSize.y, s.scaling,
		              static_cast<int>(s.style), s.fullscreen ? 1 : 0);
		return text;
	}

	// Whether the renderer keeps a scene buffer with a resize mode of its own (the headless one does not).
	bool SceneBufferKept()
	{
		// Finds out by trying: it sets a mode and reads it back. The mode must differ from the
		// current one, since reading back an unchanged mode would prove nothing. With Keep in
		// force it tries Actual, with any other mode it tries Keep, and then restores the first.
		const ResizeMode before = Scene::GetResizeMode();
		const ResizeMode other = (before == ResizeMode::Keep) ? ResizeMode::Actual : ResizeMode::Keep;
		Scene::SetResizeMode(other);
		const bool kept = (Scene::GetResizeMode() == other);
		Scene::SetResizeMode(before);
		return kept;
	}

	// Viewable is the X server's answer and focused is the engine's. Both are needed before a
	// scenario types anything, because typed keys go to the window that has the focus.
	bool WaitShown(test::XProbe& x)
	{
		return FramesUntil([&] { return x.facts().viewable && Window::GetState().focused; }, "window shown");
	}

	void ScenarioNoUpdate()
	{
		// No frame runs in this scenario, so the probe sees the window as it is before the first
		// Update; the test expects it to exist but not to be viewable.
		test::XProbe x;
		const test::XWindowFacts f = x.facts();
		Out("found %d viewable %d", f.found ? 1 : 0, f.viewable ? 1 : 0);
	}

	void ScenarioWindow()
	{
		test::XProbe x;
		if (not WaitShown(x))
		{
			return;
		}
		test::XWindowFacts f = x.facts();
		Out("x-title %s", f.wmName.c_str());
		Out("x-net-title %s", f.netWmName.c_str());
		Out("x-window %s", Facts(f).c_str());
		Out("engine-title %s", U8(Window::GetTitle()).c_str());
		Out("state %s", State().c_str());

		const String title = U"ゼルボ 😀 Window";
		Window::SetTitle(title);
		// The title reaches the X server separately from the engine's own copy, so the property is
		// polled until it matches before either one is printed.
		FramesUntil([&] { return x.facts().netWmName == U8(title); }, "title");
		Out("x-net-title-after %s", x.facts().netWmName.c_str());
		Out("engine-title-after %s", U8(Window::GetTitle()).c_str());

		struct Case
		{
			const char* function;
			int32 w;
			int32 h;
		};
		// The range is 1 to 8192 on each axis. 0 and 8193 lie just outside it, each paired with a
		// valid other axis, so one bad axis must be enough for a rejection.
		const Case cases[] = {{"Resize", 0, 600},         {"Resize", 800, 8193},  {"Resize", -1, -1},
		                      {"ResizeVirtual", 8193, 1}, {"ResizeActual", 1, 0}, {"ResizeActual", 9000, 9000}};
		for (const Case& c : cases)
		{
			try
			{
				const std::string name = c.function;
				if (name == "Resize")
				{
					(void)Window::Resize(c.w, c.h);
				}
				else if (name == "ResizeVirtual")
				{
					(void)Window::ResizeVirtual(c.w, c.h);
				}
				else
				{
					(void)Window::ResizeActual(c.w, c.h);
				}
				// Reached only when the call did not throw. The test requires that no such line
				// appears.
				Out("no-error %s %d %d", c.function, c.w, c.h);
			}
			catch (const Error& error)
			{
				Out("error %s %d %d: %s", c.function, c.w, c.h, U8(error.what()).c_str());
			}
		}
		Out("state-after-errors %s", State().c_str());

		Out("resize-result %d", Window::Resize(640, 480) ? 1 : 0);
		// Printed with no frame after Resize, so it shows what the call itself stored. The X
		// server's view is waited for separately.
		Out("state-resized %s", State().c_str());
		// The default resize centres the window on the 1280 x 1024 screen: x = (1280 - 640) / 2 =
		// 320 and y = (1024 - 480) / 2 = 272. Waiting for the size alone could catch the window
		// before it has moved.
		FramesUntil(
		    [&]
		    {
			    const auto g = x.facts();
			    return (g.width == 640) && (g.height == 480) && (g.x == 320) && (g.y == 272);
		    },
		    "resize");
		Out("x-resized %s", Facts(x.facts()).c_str());

		Window::SetPos(10, 20);
		FramesUntil([&] { return (x.facts().x == 10) && (x.facts().y == 20); }, "set pos");
		Out("x-moved %s", Facts(x.facts()).c_str());
		Out("get-pos %d %d", Window::GetPos().x, Window::GetPos().y);

		// Without centring the window stays at 10, 20, where SetPos put it. 1 x 1 is the lower end
		// of the accepted range.
		Out("resize-actual-result %d", Window::ResizeActual(Point{1, 1}, Centering::No) ? 1 : 0);
		FramesUntil([&] { return (x.facts().width == 1) && (x.facts().height == 1); }, "1x1");
		Out("x-tiny %s", Facts(x.facts()).c_str());
		Out("state-tiny %s", State().c_str());

		// Below the minimum frame-buffer size the window refuses and keeps its size.
		Window::ResizeActual(Point{640, 480}, Centering::No);
		Window::SetMinimumFrameBufferSize(Point{300, 200});
		// Only the width is too small, 299 against 300, while the height of 400 exceeds 200. This
		// size is inside the general range, so the refusal comes as a false result and not as an
		// exception.
		Out("below-minimum-result %d", Window::Resize(299, 400) ? 1 : 0);
		Out("state-below-minimum %s", State().c_str());
	}

	void ScenarioStyles()
	{
		test::XProbe x;
		if (not WaitShown(x))
		{
			return;
		}
		Out("x-initial %s", Facts(x.facts()).c_str());
		struct Step
		{
			WindowStyle style;
			bool locked;
			bool decorated;
		};
		// Each step changes at least one of the two awaited facts compared with the step before,
		// starting from the fixed window, so a wait cannot be met by the old style. Sizable
		// appears twice to cover both the first change and the way back from Fixed.
		const Step steps[] = {{WindowStyle::Sizable, false, true},
		                      {WindowStyle::Frameless, true, false},
		                      {WindowStyle::Fixed, true, true},
		                      {WindowStyle::Sizable, false, true}};
		for (const Step& step : steps)
		{
			Window::SetStyle(step.style);
			FramesUntil(
			    [&]
			    {
				    const auto f = x.facts();
				    return (f.sizeLocked == step.locked) && (f.decorated == step.decorated);
			    },
			    "style");
			Out("style %d get=%d x=%s", static_cast<int>(step.style), static_cast<int>(Window::GetStyle()),
			    Facts(x.facts()).c_str());
		}
		// Maximising a fixed window only logs.
		Window::SetStyle(WindowStyle::Fixed);
		Window::Maximize();
		// Two frames give a wrong size change the chance to show up in the status.
		Frames(2);
		Out("after-maximize %s", State().c_str());
	}

	void ScenarioFullscreen()
	{
		test::XProbe x;
		if (not WaitShown(x))
		{
			return;
		}
		// A copy of the facts, kept as the place and size that leaving full screen has to bring
		// back.
		const test::XWindowFacts before = x.facts();
		Out("x-before %s", Facts(before).c_str());

		// 1280 x 1024 is RunWindowProgram's default screen. On a display of another size this
		// condition would never hold.
		const auto covers = [&]
		{
			const auto f = x.facts();
			return (f.x == 0) && (f.y == 0) && (f.width == 1280) && (f.height == 1024);
		};
		const auto restored = [&]
		{
			const auto f = x.facts();
			return (f.x == before.x) && (f.y == before.y) && (f.width == before.width) && (f.height == before.height);
		};

		Window::SetFullscreen(true);
		// Read before the wait, so it shows that the engine's status changes with the call itself,
		// ahead of what the X server reports.
		Out("state-on %s", State().c_str());
		FramesUntil(covers, "fullscreen on");
		Out("x-on %s", Facts(x.facts()).c_str());

		Window::SetFullscreen(false);
		Out("state-off %s", State().c_str());
		FramesUntil(restored, "fullscreen off");
		Out("x-off %s", Facts(x.facts()).c_str());

		// A resize leaves full screen first.
		Window::SetFullscreen(true);
		// Waits until the X server shows full screen too, so that the resize below really starts
		// from there and not from a change still under way.
		FramesUntil(covers, "fullscreen on again");
		Out("resize-from-fullscreen %d", Window::Resize(700, 500, Centering::No) ? 1 : 0);
		Out("state-resized %s", State().c_str());
		// Only the size is awaited, because the resize asked for no centring; the test looks for
		// the size alone as well.
		FramesUntil([&] { return (x.facts().width == 700) && (x.facts().height == 500); }, "resize out");
		Out("x-resized %s", Facts(x.facts()).c_str());

		// Alt+Enter, typed on the keyboard.
		const int modeBefore = static_cast<int>(Scene::GetResizeMode());
		XDo({"key", "alt+Return"});
		FramesUntil([] { return Window::GetState().fullscreen; }, "toggle on");
		Out("toggle-on %s", State().c_str());
		// Has to be read while full screen is on, since the toggle may switch the scene's mode for
		// that time. It is printed later, between the modes before and after.
		const int modeDuring = static_cast<int>(Scene::GetResizeMode());
		FramesUntil(covers, "toggle on x");
		Out("x-toggle-on %s", Facts(x.facts()).c_str());
		XDo({"key", "alt+Return"});
		FramesUntil([] { return not Window::GetState().fullscreen; }, "toggle off");
		Out("toggle-off %s", State().c_str());
		Out("scene-modes %d %d %d", modeBefore, modeDuring, static_cast<int>(Scene::GetResizeMode()));
		// Comes after the modes are printed because the check changes the resize mode for a
		// moment. The test compares the modes only when this line says 1.
		Out("scene-buffer %d", SceneBufferKept() ? 1 : 0);

		// With the toggle switched off the keys do nothing; the B after them shows they have arrived.
		Window::SetToggleFullscreenEnabled(false);
		Out("toggle-enabled %d", Window::IsToggleFullscreenEnabled() ? 1 : 0);
		XDo({"key", "alt+Return", "b"});
		FramesUntil([] { return KeyB.down(); }, "key b");
		Frames(2);
		Out("toggle-disabled %s", State().c_str());
	}

	// Compares field by field and exactly, the scaling included: two reads within one frame should
	// give the same stored values, so no tolerance is wanted. A new field of WindowStatus must be
	// added here to be checked.
	bool SameStatus(const WindowStatus& a, const WindowStatus& b)
	{
		return (a.virtualSize == b.virtualSize) && (a.frameBufferSize == b.frameBufferSize) &&
		       (a.minFrameBufferSize == b.minFrameBufferSize) && (a.scaling == b.scaling) && (a.bounds == b.bounds) &&
		       (a.style == b.style) && (a.frameSize == b.frameSize) && (a.titleBarHeight == b.titleBarHeight) &&
		       (a.fullscreen == b.fullscreen) && (a.minimized == b.minimized) && (a.maximized == b.maximized) &&
		       (a.focused == b.focused) && (a.sizeMove == b.sizeMove);
	}

	// Another X client resizes and moves the window through a list of sizes and places while every frame reads the
	// status twice, a few milliseconds apart. Each size and each place grows on both axes at once, so a width of one
	// size with the height of another (or x of one place with y of another) is in neither list.
	void ScenarioStateUnderX()
	{
		test::XProbe x;
		if (not WaitShown(x))
		{
			return;
		}
		// No window manager runs here: the window's edges are its client area's.
		Window::SetStyle(WindowStyle::Sizable);
		FramesUntil([&] { return not x.facts().sizeLocked; }, "sizable");

		// The first size and place belong in the lists as well, because early frames run before
		// the other client has changed anything.
		const Point initialSize = Window::GetState().frameBufferSize;
		const Point initialPos{Window::GetState().bounds.x, Window::GetState().bounds.y};
		std::vector<Point> sizes{initialSize};
		std::vector<Point> places{initialPos};
		std::vector<std::string> args{"xdotool"};
		const std::string id = std::to_string(x.windowId());
		constexpr int Steps = 60;
		// k = 1 gives 309 x 207 at 25, 33 and k = 60 gives 840 x 620 at 320, 210, which is the
		// final state the test expects. Changing the formulas or the step count changes that line.
		for (int k = 1; k <= Steps; ++k)
		{
			const Point size{300 + 9 * k, 200 + 7 * k};
			const Point place{20 + 5 * k, 30 + 3 * k};
			sizes.push_back(size);
			places.push_back(place);
			// All steps go to one xdotool process as a chain of commands, with a pause of 10 ms
			// after each, so the changes last at least 0.6 seconds and many frames fall between
			// them.
			for (const std::string& arg :
			     {std::string{"windowsize"}, id, std::to_string(size.x), std::to_string(size.y), std::string{"windowmove"},
			      id, std::to_string(place.x), std::to_string(place.y), std::string{"sleep"}, std::string{"0.01"}})
			{
				args.push_back(arg);
			}
		}
		const auto known = [](const std::vector<Point>& list, const Point p)
		{ return std::find(list.begin(), list.end(), p) != list.end(); };

		// The pointers are gathered only now that `args` is complete; adding more strings could
		// move the earlier ones and leave the pointers dangling.
		std::vector<char*> argv;
		for (auto& a : args)
		{
			argv.push_back(a.data());
		}
		argv.push_back(nullptr);
		std::fflush(stdout);
		pid_t driver = 0;
		// Spawned directly and not through Run, which would wait for the tool and let no frame run
		// during the changes.
		if (posix_spawnp(&driver, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
		{
			Out("spawn-failed xdotool");
			return;
		}

		int frames = 0, foreign = 0, unstable = 0;
		std::vector<Point> seen;
		// Size and place are looked up separately because the resize and the move are two
		// requests: a frame may properly see the new size at the old place. Virtual and
		// frame-buffer size must agree, which holds at the scaling of 1 this scenario runs with.
		const auto check = [&](const WindowStatus& s)
		{
			const Point boundsSize{s.bounds.w, s.bounds.h};
			const bool ok = known(sizes, s.frameBufferSize) && (s.virtualSize == s.frameBufferSize) &&
			                known(sizes, boundsSize) && known(places, Point{s.bounds.x, s.bounds.y});
			if (not ok)
			{
				// Every bad status is counted, but only the first five are printed, to keep the
				// output short.
				if (foreign++ < 5)
				{
					Out("foreign-state frame=%dx%d virtual=%dx%d bounds=%d,%d %dx%d", s.frameBufferSize.x,
					    s.frameBufferSize.y, s.virtualSize.x, s.virtualSize.y, s.bounds.x, s.bounds.y, s.bounds.w,
					    s.bounds.h);
				}
			}
			// Collects the distinct sizes. Their number shows that frames ran during the changes
			// and did not see just the first and the last size.
			if (not known(seen, s.frameBufferSize))
			{
				seen.push_back(s.frameBufferSize);
			}
		};
		const Point lastSize = sizes.back();
		const Point lastPlace = places.back();
		bool driverDone = false;
		int driverStatus = -1;
		const auto limit = Clock::now() + std::chrono::duration<double>(TimeLimit);
		while (Clock::now() < limit)
		{
			// A copy, so the second read is compared with what the first one held and not with the
			// same object.
			const WindowStatus first = Window::GetState();
			check(first);
			// The window thread goes on pumping the X events meanwhile; the frame's status stays as it was.
			std::this_thread::sleep_for(std::chrono::milliseconds(2));
			if (not SameStatus(first, Window::GetState()))
			{
				++unstable;
			}
			// WNOHANG returns at once while the tool still runs. After the tool has been reaped
			// its id must not be waited for again, hence the flag.
			if ((not driverDone) && (waitpid(driver, &driverStatus, WNOHANG) == driver))
			{
				driverDone = true;
			}
			// The tool's exit is not enough: its last events may still be on their way to the
			// engine, so the loop also waits for a frame that has the last size and place.
			if (driverDone && (first.frameBufferSize == lastSize) && (first.bounds.x == lastPlace.x) &&
			    (first.bounds.y == lastPlace.y))
			{
				break;
			}
			if (not System::Update())
			{
				g_loopEnded = true;
				break;
			}
			++frames;
		}
		// The loop was left with the tool still running. Waiting here collects the process and
		// fills in the status that is decoded below.
		if (not driverDone)
		{
			waitpid(driver, &driverStatus, 0);
			Out("timeout state under x");
		}
		const WindowStatus& s = Window::GetState();
		Out("driver-exit %d", WIFEXITED(driverStatus) ? WEXITSTATUS(driverStatus) : -1);
		Out("under-x frames=%d foreign=%d unstable=%d", frames, foreign, unstable);
		Out("sizes-seen %zu", seen.size());
		Out("final frame=%dx%d virtual=%dx%d bounds=%d,%d %dx%d", s.frameBufferSize.x, s.frameBufferSize.y,
		    s.virtualSize.x, s.virtualSize.y, s.bounds.x, s.bounds.y, s.bounds.w, s.bounds.h);
	}

	// Runs frames until the main loop ends by itself.
	void RunToEnd()
	{
		// The condition never holds, so FramesUntil returns false for a timeout and for an ended
		// loop alike; only the flag leads to the "loop-ended" line.
		if (FramesUntil([] { return false; }, "loop end") || g_loopEnded)
		{
			Out("loop-ended");
		}
	}

	void ScenarioEscape()
	{
		test::XProbe x;
		if (not WaitShown(x))
		{
			return;
		}
		XDo({"key", "Escape"});
		RunToEnd();
	}

	void ScenarioClose()
	{
		test::XProbe x;
		if (not WaitShown(x))
		{
			return;
		}
		// Prints whether the request was sent, so a close that never went out can be told from one
		// the engine did not act on.
		Out("sent %d", x.sendDeleteWindow() ? 1 : 0);
		RunToEnd();
	}

	// Turns one frame's state of a key into a letter. Only the four consistent combinations have
	// one; anything else, such as down without pressed, gives '?' and shows up as a mismatch in
	// the sequence.
	char KeyToken(const Input& key)
	{
		const bool d = key.down(), p = key.pressed(), u = key.up();
		if (d && p && (not u))
		{
			return 'D';
		}
		if (p && (not d) && (not u))
		{
			return 'P';
		}
		if (u && (not d) && (not p))
		{
			return 'U';
		}
		if ((not d) && (not p) && (not u))
		{
			return '-';
		}
		return '?';
	}

	void ScenarioKeys()
	{
		test::XProbe x;
		if (not WaitShown(x))
		{
			return;
		}
		std::string sequence;
		XDo({"keydown", "a"});
		FramesUntil(
		    [&]
		    {
			    const char t = KeyToken(KeyA);
			    // Idle frames before the key arrives are dropped, so the sequence starts with the
			    // first frame that saw it. From then on each frame adds its letter.
			    if ((t != '-') || (not sequence.empty()))
			    {
				    sequence += t;
			    }
			    return KeyA.pressed();
		    },
		    "key down");
		// Three frames with the key held. With D, U and the two idle frames this makes the least
		// length the test accepts: "DPPPU--" is 7.
		for (int i = 0; i < 3; ++i)
		{
			Frames(1);
			sequence += KeyToken(KeyA);
		}
		// Taken while the key is still down, before the release is sent.
		const double heldBeforeRelease = KeyA.pressedDuration().count();
		XDo({"keyup", "a"});
		FramesUntil(
		    [&]
		    {
			    // Frames that run before the release reaches the engine add further P letters, so
			    // the length of the sequence varies from run to run.
			    sequence += KeyToken(KeyA);
			    return not KeyA.pressed();
		    },
		    "key up");
		// Two frames after the release, which must both be idle: the up edge lasts a single frame.
		for (int i = 0; i < 2; ++i)
		{
			Frames(1);
			sequence += KeyToken(KeyA);
		}
		Out("sequence %s", sequence.c_str());
		Out("held %d", (heldBeforeRelease > 0.0) ? 1 : 0);

		// Two keys at once, with a modifier, as one frame sees them.
		XDo({"keydown", "shift", "keydown", "Left"});
		// Both keys have to be pressed in the same frame. The right arrow, which nobody pressed,
		// is printed with them as a control.
		FramesUntil([] { return KeyShift.pressed() && KeyLeft.pressed(); }, "shift left");
		Out("shift %d left %d right %d", KeyShift.pressed() ? 1 : 0, KeyLeft.pressed() ? 1 : 0,
		    KeyRight.pressed() ? 1 : 0);
		XDo({"keyup", "Left", "keyup", "shift"});
		FramesUntil([] { return (not KeyShift.pressed()) && (not KeyLeft.pressed()); }, "shift left up");
		Out("released %d", ((not KeyShift.pressed()) && (not KeyLeft.pressed())) ? 1 : 0);
	}

	// Moves the X pointer to a client point and waits for the engine to see it there.
	bool PointAt(test::XProbe& x, const int cx, const int cy)
	{
		// xdotool takes screen positions, so the window's origin is added: client 400, 300 in a
		// window at 240, 212 becomes 640, 512. The origin is read afresh on each call because
		// scenarios may move the window.
		const test::XWindowFacts f = x.facts();
		XDo({"mousemove", std::to_string(f.x + cx), std::to_string(f.y + cy)});
		return FramesUntil([&] { return Cursor::PosRaw() == Point{cx, cy}; }, "pointer");
	}

	void ScenarioCursor()
	{
		test::XProbe x;
		if (not WaitShown(x))
		{
			return;
		}
		// One reading serves the whole scenario, as nothing here moves the window.
		const test::XWindowFacts f = x.facts();
		PointAt(x, 400, 300);
		Out("raw %d %d", Cursor::PosRaw().x, Cursor::PosRaw().y);
		Out("pos %d %d", Cursor::Pos().x, Cursor::Pos().y);
		Out("posf %.2f %.2f", Cursor::PosF().x, Cursor::PosF().y);
		Out("screen %d %d", Cursor::ScreenPos().x - f.x, Cursor::ScreenPos().y - f.y);
		Out("on-client %d", Cursor::OnClientRect() ? 1 : 0);

		PointAt(x, 410, 290);
		// PointAt returns on the first frame that sees the new position, so the delta is still
		// that frame's move: 410 - 400 = 10 and 290 - 300 = -10. Another frame in between would
		// lose it.
		Out("delta %d %d", Cursor::Delta().x, Cursor::Delta().y);
		Out("delta-raw %d %d", Cursor::DeltaRaw().x, Cursor::DeltaRaw().y);

		// A transform that collapses the plane must not turn positions into NaN.
		Cursor::SetLocalTransform(Mat3x2{0, 0, 0, 0, 0, 0});
		// One frame runs with the collapsed transform in force. The pointer has not moved, so the
		// position printed must still be 410, 290.
		Frames(1);
		Out("collapsed %.2f %.2f", Cursor::PosF().x, Cursor::PosF().y);
		Cursor::SetLocalTransform(Mat3x2::Identity());

		Cursor::SetPos(10, 20);
		// Read with no frame after SetPos: the engine's position changes at once, while the X
		// pointer is waited for below.
		Out("set-pos raw %d %d", Cursor::PosRaw().x, Cursor::PosRaw().y);
		FramesUntil([&] { return x.pointer() == std::pair{f.x + 10, f.y + 20}; }, "warp");
		Out("x-pointer %d %d", x.pointer().first - f.x, x.pointer().second - f.y);
	}

	void ScenarioLetterbox()
	{
		test::XProbe x;
		if (not WaitShown(x))
		{
			return;
		}
		Out("scene-buffer %d", SceneBufferKept() ? 1 : 0);
		Scene::SetResizeMode(ResizeMode::Keep);
		Window::Resize(1000, 600);
		// Only the width changes, from 800 to 1000. The wait matters for the next step, which
		// takes the window's origin from the X server.
		FramesUntil([&] { return x.facts().width == 1000; }, "resize");
		Out("scene %d %d", Scene::Size().x, Scene::Size().y);
		// The bars are (1000 - 800) / 2 = 100 pixels wide, so client x 100 is scene x 0, and x 50
		// lies in the left bar at scene x -50.
		PointAt(x, 100, 0);
		Out("pos-a %d %d", Cursor::Pos().x, Cursor::Pos().y);
		PointAt(x, 50, 10);
		Out("pos-b %d %d", Cursor::Pos().x, Cursor::Pos().y);
		Out("raw-b %d %d", Cursor::PosRaw().x, Cursor::PosRaw().y);

		// Virtual mode: the scene follows the requested size.
		Scene::SetResizeMode(ResizeMode::Virtual);
		Window::Resize(640, 480);
		// Printed with no frame after the resize, so the scene's size has to follow within the
		// call.
		Out("scene-virtual %d %d", Scene::Size().x, Scene::Size().y);
	}

	void ScenarioScaledCursor()
	{
		test::XProbe x;
		if (not WaitShown(x))
		{
			return;
		}
		Out("state %s", State().c_str());
		Out("x-window %s", Facts(x.facts()).c_str());
		// Client positions count frame-buffer pixels. At a scaling of 1.5 the scene position is
		// 400 / 1.5 = 266.67, printed as 266, and 300 / 1.5 = 200.
		PointAt(x, 400, 300);
		Out("raw %d %d", Cursor::PosRaw().x, Cursor::PosRaw().y);
		Out("pos %d %d", Cursor::Pos().x, Cursor::Pos().y);
		Out("scene-buffer %d", SceneBufferKept() ? 1 : 0);
	}

	void ScenarioWheel()
	{
		test::XProbe x;
		if (not WaitShown(x))
		{
			return;
		}
		// X delivers button events to the window under the pointer, so the pointer has to be
		// inside before the wheel turns.
		PointAt(x, 100, 100);
		struct Notch
		{
			const char* button;
			bool horizontal;
		};
		for (const Notch& notch : {Notch{"4", false}, Notch{"5", false}, Notch{"6", true}, Notch{"7", true}})
		{
			XDo({"click", notch.button});
			const auto value = [&] { return notch.horizontal ? Mouse::WheelH() : Mouse::Wheel(); };
			FramesUntil([&] { return value() != 0.0; }, "wheel");
			// Kept before the next frame runs, because the step should last for one frame only;
			// the second value shows that it is gone.
			const double first = value();
			Frames(1);
			Out("button %s wheel %.2f next %.2f", notch.button, first, value());
		}
	}

	// Upper-case hexadecimal without padding, separated by spaces: é gives "E9" and U+1F600 gives
	// "1F600". The buffer has room for a space, eight digits and the closing zero.
	std::string CodePoints(const String& text)
	{
		std::string out;
		for (const char32 ch : text)
		{
			char buffer[16];
			std::snprintf(buffer, sizeof(buffer), "%s%X", out.empty() ? "" : " ", static_cast<unsigned>(ch));
			out += buffer;
		}
		return out;
	}

	void ScenarioText()
	{
		test::XProbe x;
		if (not WaitShown(x))
		{
			return;
		}
		// The non-ASCII characters get keys of their own (keysyms of é, € and U+1F600), and the program reads
		// the new keymap before anything is typed.
		if (not x.mapKeysyms({0xE9, 0x20AC, 0x0101F600}))
		{
			// Worded as a timeout so that the tests' check for such lines catches it.
			Out("timeout keymap");
			return;
		}
		Frames(10);
		String typed;
		// Each character is typed on its own, and sent again only when it has not arrived.
		const char* const characters[] = {"a", "Z", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
		for (const char* const character : characters)
		{
			const size_t before = typed.size();
			// Up to three attempts of three seconds each. An attempt ends as soon as the text has
			// grown, and a loop that has ended stops the remaining attempts for every character.
			for (int attempt = 0; (attempt < 3) && (typed.size() == before) && (not g_loopEnded); ++attempt)
			{
				XDo({"type", character});
				const auto limit = Clock::now() + std::chrono::seconds(3);
				while ((typed.size() == before) && (Clock::now() < limit))
				{
					if (not System::Update())
					{
						g_loopEnded = true;
						break;
					}
					// Read after each Update, since the text belongs to the frame that received it
					// and would be missed if frames ran unread.
					typed += TextInput::GetRawInput();
					std::this_thread::sleep_for(std::chrono::milliseconds(1));
				}
			}
		}
		// One element per code point, so the five characters make a size of 5, even the one
		// outside the Basic Multilingual Plane.
		if (typed.size() < 5)
		{
			Out("timeout typed text");
		}
		Out("typed %s", CodePoints(typed).c_str());

		// Keys that type control characters.
		String controls;
		XDo({"key", "BackSpace", "Tab", "Return"});
		FramesUntil(
		    [&]
		    {
			    // The three keys may arrive in different frames, so the text is gathered until it
			    // holds all of them: 8, 9 and D, the last being 13 for Return.
			    controls += TextInput::GetRawInput();
			    return controls.size() >= 3;
		    },
		    "controls");
		Out("controls %s", CodePoints(controls).c_str());
	}

	// Puts a composition straight into SDL's event queue, so no input method is needed. The event
	// starts zeroed and the copy stops one byte short, so the text is always terminated; SDL
	// copies the event, which may therefore be a local.
	void PushEditing(const char* utf8, const int start, const int length)
	{
		SDL_Event event{};
		event.type = SDL_TEXTEDITING;
		std::strncpy(event.edit.text, utf8, SDL_TEXTEDITINGEVENT_TEXT_SIZE - 1);
		event.edit.start = start;
		event.edit.length = length;
		SDL_PushEvent(&event);
	}

	void ScenarioIME()
	{
		test::XProbe x;
		if (not WaitShown(x))
		{
			return;
		}
		PushEditing("\xE3\x81\xAB\xE3\x81\xBB", 2, 0); // "にほ"
		// The cursor of 2 counts characters: the two kana take six bytes in UTF-8.
		FramesUntil([] { return not TextInput::GetEditingText().empty(); }, "composition");
		Out("editing %s cursor %d %d", U8(TextInput::GetEditingText()).c_str(), TextInput::GetEditingCursor().first,
		    TextInput::GetEditingCursor().second);

		// A composition longer than the short event holds arrives in the extended event.
		const std::string longText = "\xE3\x81\xAB\xE3\x81\xBB\xE3\x82\x93\xE3\x81\x94\xE3\x81\xAE\xE3\x81\xB6"
		                             "\xE3\x82\x93\xE3\x81\x97\xE3\x82\x87\xE3\x81\x86\xE3\x82\x92\xE3\x81\x8B";
		SDL_Event ext{};
		ext.type = SDL_TEXTEDITING_EXT;
		// The extended event carries a pointer, and whoever handles the event releases it with
		// SDL_free. It needs a string from SDL's own allocator, not one that points into
		// `longText`. The twelve kana take 36 bytes, more than the 32 of the short event.
		ext.editExt.text = SDL_strdup(longText.c_str());
		ext.editExt.start = 3;
		ext.editExt.length = 2;
		SDL_PushEvent(&ext);
		FramesUntil([&] { return U8(TextInput::GetEditingText()) == longText; }, "long composition");
		Out("editing-long %d cursor %d %d", (U8(TextInput::GetEditingText()) == longText) ? 1 : 0,
		    TextInput::GetEditingCursor().first, TextInput::GetEditingCursor().second);

		// Committing: the composition ends and the converted text arrives as typed characters.
		PushEditing("", 0, 0);
		SDL_Event commit{};
		commit.type = SDL_TEXTINPUT;
		std::strncpy(commit.text.text, "\xE6\x97\xA5\xE6\x9C\xAC", SDL_TEXTINPUTEVENT_TEXT_SIZE - 1); // "日本"
		SDL_PushEvent(&commit);
		String committed;
		FramesUntil(
		    [&]
		    {
			    // The text and the end of the composition may reach different frames, so the text
			    // is added up while waiting for both.
			    committed += TextInput::GetRawInput();
			    return (committed.size() >= 2) && TextInput::GetEditingText().empty();
		    },
		    "commit");
		Out("committed %s editing-empty %d", U8(committed).c_str(), TextInput::GetEditingText().empty() ? 1 : 0);
	}

	std::string Direction(const Optional<int32>& d)
	{
		return d ? std::to_string(*d) : std::string{"none"};
	}

	// What the virtual controller's motors were last asked for.
	struct Rumble
	{
		int calls = 0;
		Uint16 low = 0;
		Uint16 high = 0;
	} g_rumble;

	// Called by SDL for each rumble request to the virtual pad. The last strengths and the number
	// of calls are kept in a global; the returned 0 tells SDL that the request succeeded.
	int RecordRumble(void*, const Uint16 low, const Uint16 high)
	{
		++g_rumble.calls;
		g_rumble.low = low;
		g_rumble.high = high;
		return 0;
	}

	void Mark(const std::string& text)
	{
		// In the log too, so that the test can place the engine's own lines between the steps.
		WriteEngineLog(EngineLogLevel::App, TextCodec::FromUTF8("mark " + text));
	}

	// Device indexes move up when an earlier device leaves: find the joystick's own index first.
	void Detach(SDL_Joystick* joystick)
	{
		// The id has to be read before the close, after which the pointer is no longer valid.
		// Unlike the index, it stays the same when other devices leave.
		const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
		SDL_JoystickClose(joystick);
		for (int i = 0; i < SDL_NumJoysticks(); ++i)
		{
			if (SDL_JoystickGetDeviceInstanceID(i) == id)
			{
				SDL_JoystickDetachVirtual(i);
				return;
			}
		}
	}

	void ScenarioControllers()
	{
		// The window is not needed here, but the device notifications come through its event pump.
		Frames(1);
		SDL_VirtualJoystickDesc desc;
		// SDL checks the version field of the description, so it is set after the zeroing.
		// Callbacks that are not set stay null.
		SDL_zero(desc);
		desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
		desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
		desc.naxes = SDL_CONTROLLER_AXIS_MAX;
		desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
		desc.name = "Zelvo Test Pad";
		desc.Rumble = RecordRumble;
		const int padIndex = SDL_JoystickAttachVirtualEx(&desc);
		SDL_Joystick* pad = SDL_JoystickOpen(padIndex);
		// A reference kept for the whole scenario, so the reads after each frame show the
		// controller's current state.
		const auto& x0 = XInput(0);
		FramesUntil([&] { return x0.isConnected(); }, "xinput connect");
		Out("xinput-connected %d %d", x0.isConnected() ? 1 : 0, XInput(1).isConnected() ? 1 : 0);

		// Sticks in SDL's raw values (y grows downwards there), read back with the engine's signs.
		struct StickCase
		{
			const char* name;
			Sint16 x;
			Sint16 y;
			DeadZone zone;
		};
		// 6553 is about 0.20 of full scale, inside the 0.25 dead zone; 20479 is about 0.625,
		// halfway from 0.25 to 1. The circular case has 0.5 on each axis but a length of about
		// 0.71, beyond its zone. In the last case size and maximum are equal, so no range is left
		// between them to divide by.
		const StickCase sticks[] = {
		    {"rest", 0, 0, {}},
		    {"up", 0, -32768, {}},
		    {"left", -32768, 0, {}},
		    {"down-right", 32767, 32767, {}},
		    {"independent-small", 6553, 0, {0.25, 1.0, DeadZoneType::Independent}},
		    {"independent-mid", 20479, 0, {0.25, 1.0, DeadZoneType::Independent}},
		    {"independent-full", -32768, 0, {0.25, 1.0, DeadZoneType::Independent}},
		    {"circular", 16384, -16384, {0.5, 1.0, DeadZoneType::Circular}},
		    {"max-equals-size", 32767, 0, {0.5, 0.5, DeadZoneType::Independent}},
		};
		for (const StickCase& c : sticks)
		{
			XInput(0).setLeftThumbDeadZone(c.zone);
			XInput(0).setRightThumbDeadZone(c.zone);
			// Both sticks get the same values and zones, so a difference between the left and
			// right results points to one stick's handling.
			SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, c.x);
			SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, c.y);
			SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, c.x);
			SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, c.y);
			// The controller is read at the start of each frame's input update.
			Frames(1);
			Out("stick %s %.4f %.4f d4=%s d8=%s right=%.4f %.4f", c.name, x0.leftThumbX, x0.leftThumbY,
			    Direction(x0.leftThumbD4()).c_str(), Direction(x0.leftThumbD8()).c_str(), x0.rightThumbX,
			    x0.rightThumbY);
		}

		struct TriggerCase
		{
			Sint16 value;
			DeadZone zone;
		};
		// 8192 is a quarter of the trigger's range and 24576 three quarters, so these two values
		// sit on the ends of this zone.
		const DeadZone triggerZone{0.25, 0.75, DeadZoneType::Independent};
		for (const TriggerCase& c : {TriggerCase{0, {}}, TriggerCase{32767, {}}, TriggerCase{8192, {}},
		                             TriggerCase{8192, triggerZone}, TriggerCase{24576, triggerZone}})
		{
			// Only the left trigger's zone is changed. The right one gets the same raw values and
			// serves as the comparison.
			XInput(0).setLeftTriggerDeadZone(c.zone);
			// SDL maps a joystick's full axis range onto the trigger's 0 to 32767.
			const Sint16 raw = static_cast<Sint16>(std::clamp(2 * c.value - 32768, -32768, 32767));
			// The trigger value is stretched over the whole axis: 0 becomes -32768, 8192 becomes
			// -16384 and 32767 becomes 32766.
			SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, raw);
			SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, raw);
			Frames(1);
			Out("trigger %d %.4f %.4f", c.value, x0.leftTrigger, x0.rightTrigger);
		}

		// Buttons: each one reaches its own input, with down, held and up edges over frames.
		struct ButtonCase
		{
			SDL_GameControllerButton button;
			const Input* input;
			const char* name;
		};
		const ButtonCase buttons[] = {
		    {SDL_CONTROLLER_BUTTON_A, &x0.buttonA, "A"},
		    {SDL_CONTROLLER_BUTTON_Y, &x0.buttonY, "Y"},
		    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, &x0.buttonLeft, "Left"},
		    {SDL_CONTROLLER_BUTTON_START, &x0.buttonMenu, "Menu"},
		    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, &x0.buttonRB, "RB"},
		    {SDL_CONTROLLER_BUTTON_LEFTSTICK, &x0.buttonLThumb, "LThumb"},
		};
		for (const ButtonCase& c : buttons)
		{
			std::string sequence;
			// The button is changed before the frame that reads it, so three frames held and two
			// released should read "DPPU-".
			SDL_JoystickSetVirtualButton(pad, c.button, 1);
			for (int i = 0; i < 3; ++i)
			{
				Frames(1);
				sequence += KeyToken(*c.input);
			}
			SDL_JoystickSetVirtualButton(pad, c.button, 0);
			for (int i = 0; i < 2; ++i)
			{
				Frames(1);
				sequence += KeyToken(*c.input);
			}
			Out("button %s %s", c.name, sequence.c_str());
		}

		// Vibration goes to the controller's motors, clamped; pausing keeps the setting.
		XInput(0).setVibration(XInputVibration{1.5, -0.2});
		// One motor is asked for more than 1 and the other for less than 0, so both ends of the
		// clamp are used. The strengths that reached the callback are printed beside the stored
		// setting.
		Out("rumble set %d %u %u stored %.2f %.2f", g_rumble.calls, g_rumble.low, g_rumble.high,
		    XInput(0).getVibration().leftMotor, XInput(0).getVibration().rightMotor);
		XInput(0).pauseVibration();
		Out("rumble paused %u %u stored %.2f", g_rumble.low, g_rumble.high, XInput(0).getVibration().leftMotor);
		XInput(0).resumeVibration();
		Out("rumble resumed %u %u", g_rumble.low, g_rumble.high);
		// Counts the calls a second resume makes when nothing is paused.
		const int callsBefore = g_rumble.calls;
		XInput(0).resumeVibration();
		Out("rumble resume-again %d", g_rumble.calls - callsBefore);

		// A raw joystick with a hat, read as a game controller of the second kind.
		const int stickIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 10, 1);
		SDL_Joystick* stick = SDL_JoystickOpen(stickIndex);
		FramesUntil([] { return Gamepad(1).isConnected(); }, "gamepad connect");
		const auto& g1 = Gamepad(1);
		Out("gamepad connected %d %d axes %zu buttons %zu name %s", Gamepad(0).isConnected() ? 1 : 0,
		    g1.isConnected() ? 1 : 0, g1.axes.size(), g1.buttons.size(), U8(g1.getInfo().name).c_str());

		struct HatCase
		{
			Uint8 hat;
			Sint16 axis;
		};
		for (const HatCase& c :
		     {HatCase{SDL_HAT_CENTERED, 0}, HatCase{SDL_HAT_UP, 32767}, HatCase{SDL_HAT_RIGHT, -32768},
		      HatCase{SDL_HAT_RIGHTDOWN, -16384}, HatCase{SDL_HAT_LEFTUP, 16384}, HatCase{SDL_HAT_DOWN, 0}})
		{
			// Hat and axis are both set before the one frame that reads them, so each output line
			// shows a single combination.
			SDL_JoystickSetVirtualHat(stick, 0, c.hat);
			SDL_JoystickSetVirtualAxis(stick, 1, c.axis);
			Frames(1);
			std::string held;
			for (const Input& b : g1.buttons)
			{
				held += b.pressed() ? '1' : '0';
			}
			// 9.0 lies outside an axis's range of -1 to 1, so a missing axis shows up in the
			// output instead of being read out of bounds.
			Out("hat %d angle=%s up=%d right=%d down=%d left=%d axis=%.4f states=%s", c.hat,
			    Direction(g1.povAngle()).c_str(), g1.povUp.pressed() ? 1 : 0, g1.povRight.pressed() ? 1 : 0,
			    g1.povDown.pressed() ? 1 : 0, g1.povLeft.pressed() ? 1 : 0, g1.axes.empty() ? 9.0 : g1.axes[1],
			    held.c_str());
		}
		SDL_JoystickSetVirtualButton(stick, 3, 1);
		Frames(1);
		// The size is checked first, because a gamepad that is not connected has no buttons to
		// index.
		Out("gamepad button3 down=%d", g1.buttons.size() > 3 && g1.buttons[3].down() ? 1 : 0);

		// Unplugging: a held button vanishes without an up edge, and each controller logs its departure.
		SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, 1);
		// One frame with B held, so that the button is pressed at the moment the pad leaves.
		Frames(1);
		Mark("unplug");
		Detach(pad);
		FramesUntil([&] { return not x0.isConnected(); }, "xinput disconnect");
		Out("xinput-after-unplug connected=%d b-up=%d b-pressed=%d lx=%.1f vibration=%.1f", x0.isConnected() ? 1 : 0,
		    x0.buttonB.up() ? 1 : 0, x0.buttonB.pressed() ? 1 : 0, x0.leftThumbX, XInput(0).getVibration().leftMotor);
		// The joystick's device index may have changed now that the pad is gone, but the engine
		// still has it in slot 1, where the wait below looks.
		Detach(stick);
		FramesUntil([&] { return not Gamepad(1).isConnected(); }, "gamepad disconnect");
		Out("gamepad-after-unplug connected=%d axes=%zu buttons=%zu angle=%s", g1.isConnected() ? 1 : 0, g1.axes.size(),
		    g1.buttons.size(), Direction(g1.povAngle()).c_str());
	}

	std::string Scenario()
	{
		// Argument 0 is the program itself. Without a further argument the name is empty, which
		// matches no scenario.
		const auto& args = detail::GetCommandLineArgs();
		return (args.size() > 1) ? U8(args[1]) : std::string{};
	}
}

void Main()
{
	static const std::map<std::string, void (*)()> scenarios = {
	    {"no-update", ScenarioNoUpdate},
	    {"window", ScenarioWindow},
	    {"styles", ScenarioStyles},
	    {"fullscreen", ScenarioFullscreen},
	    {"state-under-x", ScenarioStateUnderX},
	    {"escape", ScenarioEscape},
	    {"close", ScenarioClose},
	    {"keys", ScenarioKeys},
	    {"cursor", ScenarioCursor},
	    {"scaled-cursor", ScenarioScaledCursor},
	    {"wheel", ScenarioWheel},
	    {"text", ScenarioText},
	    {"ime", ScenarioIME},
	    {"controllers", ScenarioControllers},
	    {"letterbox", ScenarioLetterbox},
	};
	const auto it = scenarios.find(Scenario());
	if (it == scenarios.end())
	{
		Out("unknown-scenario %s", Scenario().c_str());
		return;
	}
	it->second();
	// Printed whenever the scenario function returned, even early after a failed wait; the timeout
	// lines tell those apart. An unknown name never gets here.
	Out("done");
}
