// Engine services called from a script loop beside the same loop in C++, in one run on a headless engine (release
// preset): 10^6 calls each, with the sums compared so that both loops did the same work.
//   - KeyA.pressed(), with the key held down (injected where the window thread puts key state).
//   - GlobalAudio::GetVolume().
//   - a 441,000-frame Wave built from empty with `w << WaveSample(x)` (push_back in C++), both waves summed after.
// Run: build/release/bench/script/zelvo_script_engine_bench 2>/dev/null
#include <cstdio>
#include "BenchScript.hpp"
#include "core/engine/EngineCore.hpp"
#include "window/keyboard/CKeyboard.hpp"
#include "zlv/EngineOptions.hpp"
#include "zlv/GlobalAudio.hpp"
#include "zlv/Keyboard.hpp"
#include "zlv/System.hpp"
#include "zlv/Wave.hpp"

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

namespace
{
	using namespace zlv;

	void GetVolume()
	{
		GlobalAudio::SetVolume(0.5);
		bench::HostScript script{U"double run() { double s = 0; for (int i = 0; i < 1000000; i++) "
		                         U"{ s += GlobalAudio::GetVolume(); } return s; }",
		                         "run"};
		double scriptSum = 0;
		const double host = bench::MedianNanoseconds(Runs, [&] { scriptSum = script.call(); });

		double (*volatile get)() = &GlobalAudio::GetVolume;
		double nativeSum = 0;
		const double native = bench::MedianNanoseconds(Runs, [&] {
			double s = 0;
			for (int i = 0; i < Calls; ++i)
			{
				s += get();
			}
			nativeSum = s;
		});
		Report("GlobalAudio::GetVolume()", host, native, (scriptSum == nativeSum) && (nativeSum == Calls * 0.5));
		std::printf("\n");
		GlobalAudio::SetVolume(1.0);
	}

	constexpr int Frames = 441'000;

	// The frame count plus the sum of every channel value.
	double Checksum(const Wave& wave)
	{
		double sum = static_cast<double>(wave.size());
		for (const WaveSample& frame : wave)
		{
			sum += frame.left + frame.right;
		}
		return sum;
	}

	void BuildWave()
	{
		// Built into a script global, so that the wave can be summed here after the timing.
		bench::HostScript script{U"Wave g; double run() { g = Wave(); for (int i = 0; i < 441000; i++) "
		                         U"{ g << WaveSample(float(i) / 441000); } return double(g.size()); }",
		                         "run"};
		const double host = bench::MedianNanoseconds(Runs, [&] { (void)script.call(); });
		AngelScript::asIScriptModule* module = script.function()->GetModule();
		const auto* scriptWave = static_cast<const Wave*>(module->GetAddressOfGlobalVar(module->GetGlobalVarIndexByName("g")));
		const double scriptSum = Checksum(*scriptWave);

		Wave wave;
		Wave* volatile target = &wave;
		const double native = bench::MedianNanoseconds(Runs, [&] {
			Wave& w = *target;
			w = Wave();
			for (int i = 0; i < Frames; ++i)
			{
				w.push_back(WaveSample(static_cast<float>(i) / 441000));
			}
		});
		const double nativeSum = Checksum(wave);
		std::printf("Wave << WaveSample(x), %d frames (median of %d runs)\n", Frames, Runs);
		std::printf("  %-12s %9.2f ms  %6.2f ns/frame%s\n", "script", host / 1e6, host / Frames,
		            (scriptSum == nativeSum) ? "" : "  (different sum!)");
		std::printf("  %-12s %9.2f ms  %6.2f ns/frame\n", "C++", native / 1e6, native / Frames);
		std::printf("  ratio %.2fx (checksum %.3f)\n", host / native, nativeSum);
	}
}

void Main()
{
	KeyPressed();
	GetVolume();
	BuildWave();
}
