// Engine services called from a script loop beside the same loop in C++, in one run on a headless engine (release
// preset): 10^6 calls each, with the sums compared so that both loops did the same work.
//   - KeyA.pressed(), with the key held down (injected where the window thread puts key state).
// Run: build/release/bench/script/zelvo_script_engine_bench 2>/dev/null
#include <cstdio>
#include "BenchScript.hpp"
#include "core/engine/EngineCore.hpp"
#include "window/keyboard/CKeyboard.hpp"
#include "zlv/EngineOptions.hpp"
#include "zlv/Keyboard.hpp"
#include "zlv/System.hpp"

namespace
{
	using namespace zlv;

	[[maybe_unused]] const bool g_headless = (SetEngineOption(EngineOption::Renderer::Headless), true);

	constexpr int Calls = 1'000'000;
	constexpr int Runs = 7;

	void Report(const char* name, const double script, const double native, const bool same)
	{
		std::printf("%s, %d calls (median of %d runs)\n", name, Calls, Runs);
		std::printf("  %-12s %9.2f ms  %6.2f ns/call%s\n", "script", script / 1e6, script / Calls,
		            same ? "" : "  (different sum!)");
		std::printf("  %-12s %9.2f ms  %6.2f ns/call\n", "C++", native / 1e6, native / Calls);
		std::printf("  ratio %.2fx\n", script / native);
	}

	void KeyPressed()
	{
		auto* keyboard = dynamic_cast<CKeyboard*>(ZELVO_ENGINE(Keyboard));
		keyboard->setSystemKeyState(0x41, true);
		(void)System::Update();
		(void)System::Update();

		bench::HostScript script{U"double run() { double s = 0; for (int i = 0; i < 1000000; i++) "
		                         U"{ if (KeyA.pressed()) { s += 1; } } return s; }",
		                         "run"};
		double scriptSum = 0;
		const double host = bench::MedianNanoseconds(Runs, [&] { scriptSum = script.call(); });

		const Input* volatile key = &KeyA;
		double nativeSum = 0;
		const double native = bench::MedianNanoseconds(Runs, [&] {
			double s = 0;
			for (int i = 0; i < Calls; ++i)
			{
				if (key->pressed())
				{
					s += 1;
				}
			}
			nativeSum = s;
		});

		Report("KeyA.pressed()", host, native, (scriptSum == nativeSum) && (nativeSum == Calls));

		// The loop alone, with the query's result always true: what the script loop costs without the call.
		bench::HostScript loopOnly{U"double run() { double s = 0; for (int i = 0; i < 1000000; i++) "
		                           U"{ if (i >= 0) { s += 1; } } return s; }",
		                           "run"};
		const double loop = bench::MedianNanoseconds(Runs, [&] { scriptSum = loopOnly.call(); });
		std::printf("  %-12s %9.2f ms  %6.2f ns/iteration (the script loop without the call)\n\n", "loop only",
		            loop / 1e6, loop / Calls);
		keyboard->setSystemKeyState(0x41, false);
		(void)System::Update();
	}
}

void Main()
{
	KeyPressed();
}
