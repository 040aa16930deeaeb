// Input latency and per-frame input cost on the real SDL window. Runs inside the engine with the window up:
//   xvfb-run -a -s "-screen 0 1280x1024x24" env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
//     ./zelvo_window_bench 2>/dev/null
// Key presses go through XTEST, the same path as a real keyboard, over a connection of our own.
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>
#include "FakeKeyboard.hpp"
#include "core/engine/EngineCore.hpp"
#include "core/engine/EngineProcess.hpp"
#include "window/cursor/IZelvoCursor.hpp"
#include "window/gamepad/IZelvoGamepad.hpp"
#include "window/keyboard/IZelvoKeyboard.hpp"
#include "window/mouse/IZelvoMouse.hpp"
#include "window/textinput/IZelvoTextInput.hpp"
#include "window/xinput/IZelvoXInput.hpp"
#include "zlv/Gamepad.hpp"
#include "zlv/Keyboard.hpp"
#include "zlv/System.hpp"
#include "zlv/Window.hpp"

namespace
{
	using Clock = std::chrono::steady_clock;

	zlv::bench::FakeKeyboard* g_keyboard = nullptr;

	// Frames until `done` holds, at most for `limit`; false on time-out or when the loop ended.
	template <class F>
	bool FramesUntil(F&& done, int64_t& frames, const std::chrono::seconds limit = std::chrono::seconds{5})
	{
		const auto end = Clock::now() + limit;
		while (Clock::now() < end)
		{
			if (not zlv::System::Update())
			{
				return false;
			}
			++frames;
			if (done())
			{
				return true;
			}
		}
		return false;
	}

	// Wall time and frames from an XTEST key press to the first frame whose `down()` reports it. Frames run
	// back to back (no vertical sync with the headless renderer), so the time is the event's trip through the
	// X server, SDL and the window thread's pump into the keyboard's next update.
	void KeyEventToDownFrame(benchmark::State& state)
	{
		int64_t frames = 0, presses = 0;
		for (auto _ : state)
		{
			g_keyboard->keyA(true);
			if (not FramesUntil([] { return zlv::KeyA.down(); }, frames))
			{
				state.SkipWithError("the key press never arrived");
				break;
			}
			++presses;
			state.PauseTiming();
			g_keyboard->keyA(false);
			int64_t ignored = 0;
			FramesUntil([] { return not zlv::KeyA.pressed(); }, ignored);
			state.ResumeTiming();
		}
		state.counters["frames"] = benchmark::Counter(static_cast<double>(frames) / std::max<int64_t>(1, presses));
	}
	BENCHMARK(KeyEventToDownFrame)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(200);

	zlv::EngineCore& Engine()
	{
		return *zlv::detail::GetEngineCore();
	}

	// One input component's per-frame update with nothing pressed.
	void CursorUpdate(benchmark::State& state)
	{
		for (auto _ : state)
		{
			benchmark::DoNotOptimize(Engine().pCursor->update());
		}
	}
	BENCHMARK(CursorUpdate);

	void KeyboardUpdate(benchmark::State& state)
	{
		for (auto _ : state)
		{
			Engine().pKeyboard->update();
		}
	}
	BENCHMARK(KeyboardUpdate);

	void MouseUpdate(benchmark::State& state)
	{
		for (auto _ : state)
		{
			Engine().pMouse->update();
		}
	}
	BENCHMARK(MouseUpdate);

	void XInputUpdate(benchmark::State& state)
	{
		for (auto _ : state)
		{
			Engine().pXInput->update(false);
		}
	}
	BENCHMARK(XInputUpdate);

	void GamepadUpdate(benchmark::State& state)
	{
		// The component starts on the first query, as a program that reads gamepads makes it.
		benchmark::DoNotOptimize(zlv::Gamepad(0).isConnected());
		for (auto _ : state)
		{
			Engine().pGamepad->update();
		}
	}
	BENCHMARK(GamepadUpdate);

	void TextInputUpdate(benchmark::State& state)
	{
		for (auto _ : state)
		{
			Engine().pTextInput->update();
		}
	}
	BENCHMARK(TextInputUpdate);

	// All of them in the order of the frame step.
	void AllInputUpdates(benchmark::State& state)
	{
		benchmark::DoNotOptimize(zlv::Gamepad(0).isConnected());
		zlv::EngineCore& engine = Engine();
		for (auto _ : state)
		{
			engine.pCursor->update();
			engine.pKeyboard->update();
			engine.pMouse->update();
			engine.pXInput->update(false);
			engine.pGamepad->update();
			engine.pTextInput->update();
		}
	}
	BENCHMARK(AllInputUpdates);

	// The whole frame step with the window, for scale.
	void SystemUpdateFrame(benchmark::State& state)
	{
		for (auto _ : state)
		{
			benchmark::DoNotOptimize(zlv::System::Update());
		}
	}
	BENCHMARK(SystemUpdateFrame);
}

void Main()
{
	zlv::bench::FakeKeyboard keyboard;
	if (not keyboard.connected())
	{
		return;
	}
	g_keyboard = &keyboard;
	// Show the window and give it the keyboard before measuring.
	int64_t frames = 0;
	FramesUntil([] { return zlv::Window::GetState().focused; }, frames);

	zlv::detail::CommandLineArgv arguments;
	benchmark::Initialize(arguments.argc(), arguments.argv());
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	g_keyboard = nullptr;
}
