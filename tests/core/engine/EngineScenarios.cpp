// A program on the engine whose Main plays one scenario, named by its first argument; the process tests start
// it and read its exit code and standard error.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include "core/engine/EngineCore.hpp"
#include "core/engine/EngineHooks.hpp"
#include "core/engine/EngineProcess.hpp"
#include "core/useraction/IZelvoUserAction.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/EngineOptions.hpp"
#include "zlv/Error.hpp"
#include "zlv/Format.hpp"
#include "zlv/Image.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Font.hpp"
#include "zlv/Line.hpp"
#include "zlv/Rect.hpp"
#include "zlv/Scene.hpp"
#include "zlv/ScreenCapture.hpp"
#include "zlv/System.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/TextWriter.hpp"

// Every X connection the process opens or closes, the engine's and its libraries', is counted on its way to Xlib.
namespace
{
	std::atomic<int> g_xOpened{0};
	std::atomic<int> g_xClosed{0};
}

extern "C" struct _XDisplay* XOpenDisplay(const char* name)
{
	using Open = struct _XDisplay* (*)(const char*);
	static const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "XOpenDisplay"));
	struct _XDisplay* const display = real(name);
	if (display != nullptr)
	{
		++g_xOpened;
	}
	return display;
}

extern "C" int XCloseDisplay(struct _XDisplay* display)
{
	using Close = int (*)(struct _XDisplay*);
	static const auto real = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "XCloseDisplay"));
	++g_xClosed;
	return real(display);
}

namespace
{
	using namespace zlv;

	// The scenario before start-up, when the engine has not stored the arguments yet.
	std::string ScenarioFromProcess()
	{
		std::ifstream file{"/proc/self/cmdline", std::ios::binary};
		const std::string all{std::istreambuf_iterator<char>{file}, std::istreambuf_iterator<char>{}};
		const size_t end = all.find('\0');
		return (end == std::string::npos) ? std::string{} : std::string{all.c_str() + end + 1};
	}

	std::string Scenario()
	{
		const auto& args = detail::GetCommandLineArgs();
		return (args.size() > 1) ? args[1].toUTF8() : std::string{};
	}

	uint32 Argument(size_t index)
	{
		const auto& args = detail::GetCommandLineArgs();
		return (args.size() > index) ? static_cast<uint32>(std::stoul(args[index].toUTF8(), nullptr, 0)) : 0;
	}

	void Report(const std::string& text)
	{
		WriteEngineLog(EngineLogLevel::App, TextCodec::FromUTF8(text));
	}

	// A handle class as the engine's handles are: unusable before the engine exists.
	class TestHandle
	{
	public:
		TestHandle()
		{
			if (!IsEngineActive())
			{
				NotifyEngineError(U"`TestHandle` must be initialized after engine-setup. Please fix the C++ code.");
				std::abort();
			}
		}
	};

	[[gnu::noinline, gnu::no_sanitize_undefined]] int Divide(int a, int b)
	{
		return a / b;
	}

	[[maybe_unused]] const bool g_setUp = []
	{
		const std::string scenario = ScenarioFromProcess();
		// The scenarios that need presented pixels.
		SetEngineOption(((scenario == "write-and-capture") || (scenario == "first-two-frames"))
		                    ? EngineOption::Renderer::OpenGL
		                    : EngineOption::Renderer::Headless);

		if (scenario == "handle-before-engine")
		{
			static TestHandle handle;
		}

		EngineHooks::SetStartupStageHook(
		    [](StringView stage)
		    {
			    const std::string wanted = "fail:" + TextCodec::ToUTF8(stage);
			    if (Scenario() == wanted)
			    {
				    throw EngineError{U"Injected failure in " + String(stage)};
			    }
		    });
		return true;
	}();
}

void Main()
{
	const std::string scenario = Scenario();

	if (scenario == "return")
	{
		return;
	}

	if (scenario == "x-connections")
	{
		// The X connections a headless program has opened and closed by the time Main runs, and after a frame.
		Report(fmt::format("x connections at Main: opened {} closed {}", g_xOpened.load(), g_xClosed.load()));
		(void)System::Update();
		Report(fmt::format("x connections after a frame: opened {} closed {}", g_xOpened.load(), g_xClosed.load()));
		return;
	}

	if (scenario == "exit-after-3-frames")
	{
		int frames = 0;
		while (System::Update())
		{
			if (++frames == 3)
			{
				System::Exit();
			}
		}
		Report("frames " + std::to_string(frames));
		return;
	}

	if (scenario == "signal-after-3-frames")
	{
		// signal-after-3-frames <number>: the process signals itself, then goes on calling System::Update.
		// The window thread turns the signal into the request between two of its passes, so the loop is paced
		// like a real one and given seconds, not a frame count, before the scenario gives up.
		int frames = 0;
		const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{20};
		while (System::Update())
		{
			if (++frames == 3)
			{
				::kill(::getpid(), static_cast<int>(Argument(2)));
			}
			if (std::chrono::steady_clock::now() > deadline)
			{
				Report("the signal did not end the loop");
				return;
			}
			System::Sleep(2);
		}
		Report("frames " + std::to_string(frames));
		return;
	}

	if (scenario == "report")
	{
		// report <actions> <triggers>: the actions happen before the first frame.
		System::SetTerminationTriggers(Argument(3));
		ZELVO_ENGINE(UserAction)->reportUserActions(Argument(2));
		int frames = 0;
		while (System::Update())
		{
			if (++frames == 1)
			{
				Report("user actions " + std::to_string(System::GetUserActions()));
				System::Exit();
			}
		}
		Report("frames " + std::to_string(frames));
		return;
	}

	if (scenario == "throw-parse-error")
	{
		throw ParseError{U"Parse::Int32(): Failed to parse \"abc\""};
	}
	if (scenario == "throw-runtime-error")
	{
		throw std::runtime_error{"broken ünïcode"};
	}
	if (scenario == "throw-out-of-range")
	{
		throw std::out_of_range{"index 7"};
	}
	if (scenario == "throw-logic-error")
	{
		throw std::logic_error{"not sensible"};
	}
	if (scenario == "throw-format-error")
	{
		const std::string pattern = "{";
		Report(fmt::format(fmt::runtime(pattern), 1));
	}
	if (scenario == "throw-int")
	{
		throw 42;
	}

	if (scenario == "divide-by-zero")
	{
		volatile int zero = 0;
		Report("result " + std::to_string(Divide(1, zero)));
		return;
	}

	if (scenario == "delta-time")
	{
		const bool firstFrame = (Scene::DeltaTime() == 0.0) && (Scene::FrameCount() == 0);
		(void)System::Update();
		const bool afterFirstUpdate = (Scene::DeltaTime() == 0.0) && (Scene::FrameCount() == 1);
		Scene::SetMaxDeltaTime(0.01);
		System::Sleep(30);
		(void)System::Update();
		const bool capped = (Scene::DeltaTime() == 0.01) && (Scene::Time() == 0.01) && (Scene::FrameCount() == 2);
		Report(fmt::format("delta {} {} {}", firstFrame, afterFirstUpdate, capped));
		return;
	}

	if (scenario == "write-and-capture")
	{
		// write-and-capture <folder>: a file written in Main (closed by its writer as Main ends) and a screenshot
		// of the last presented frame, then the loop ends as soon as it can: both must be whole on disk after the
		// process has ended.
		const String folder = detail::GetCommandLineArgs()[2];
		TextWriter writer{folder + U"/main.txt"};
		for (int i = 0; i < 100000; ++i)
		{
			writer.writeln(U"line " + Format(i));
		}
		Scene::SetBackground(ColorF{0.0, 0.0, 1.0});
		(void)System::Update();
		Rect{0, 0, 100, 100}.draw(ColorF{1.0, 0.0, 0.0});
		ScreenCapture::SaveCurrentFrame(folder + U"/shot.png");
		(void)System::Update();
		System::Exit();
		Report(fmt::format("last update {}", System::Update()));
		return;
	}

	if (scenario == "first-two-frames")
	{
		// first-two-frames <folder>: the same picture (shapes and text) drawn in the first frame and in the second,
		// each saved as that frame's screenshot.
		const String folder = detail::GetCommandLineArgs()[2];
		// The default background: a new one would only clear the frame after the call.
		const Font font{28};
		for (const StringView name : {StringView{U"/first.png"}, StringView{U"/second.png"}})
		{
			Rect{40, 30, 200, 120}.draw(ColorF{0.9, 0.2, 0.1});
			Circle{500, 300, 90}.draw(ColorF{0.1, 0.3, 0.9, 0.7});
			Line{0, 599, 799, 0}.draw(6.0, ColorF{1.0, 1.0, 0.0});
			font(U"Zelvo 0123 あいう").draw(60, 420);
			ScreenCapture::SaveCurrentFrame(folder + name);
			(void)System::Update();
		}
		return;
	}

	if (scenario == "compare-shots")
	{
		// compare-shots <a> <b>: whether two screenshots are equal pixel for pixel, and how many colours the first
		// holds (a picture, not a cleared frame).
		const Image a{detail::GetCommandLineArgs()[2]};
		const Image b{detail::GetCommandLineArgs()[3]};
		if (a.isEmpty() || b.isEmpty())
		{
			Report("shots unreadable");
			return;
		}
		size_t differing = 0;
		Array<uint32> colours;
		if (a.size() == b.size())
		{
			for (int32 y = 0; y < a.height(); ++y)
			{
				for (int32 x = 0; x < a.width(); ++x)
				{
					const Color p = a[y][x];
					const Color q = b[y][x];
					differing += ((p.r != q.r) || (p.g != q.g) || (p.b != q.b) || (p.a != q.a)) ? 1 : 0;
					const uint32 packed = (uint32{p.r} << 16) | (uint32{p.g} << 8) | uint32{p.b};
					if ((colours.size() < 64) && (std::find(colours.begin(), colours.end(), packed) == colours.end()))
					{
						colours.push_back(packed);
					}
				}
			}
		}
		Report(fmt::format("shots {}x{} {}x{} differing {} colours {}", a.width(), a.height(), b.width(), b.height(),
		                   differing, colours.size()));
		return;
	}

	if (scenario == "read-shot")
	{
		// read-shot <path>: the size and two pixels of a saved screenshot.
		const Image image{detail::GetCommandLineArgs()[2]};
		if (image.isEmpty())
		{
			Report("shot unreadable");
			return;
		}
		const Color red = image[50][50];
		const Color blue = image[image.height() - 1][image.width() - 1];
		Report(fmt::format("shot {}x{} {},{},{} {},{},{}", image.width(), image.height(), red.r, red.g, red.b, blue.r,
		                   blue.g, blue.b));
		return;
	}

	Report("unknown scenario " + scenario);
}
