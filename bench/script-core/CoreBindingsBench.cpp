// Three loops of 10^6 iterations in a script function run through the engine's script host, each beside the same
// loop in C++ calling the same engine functions, with their checksums compared:
//   - Math::Sqrt plus Math::Sin accumulated (goal: script at most 10 times the C++ time);
//   - HSV(i % 360, 1, 1).toColor().asUint32() xor-ed (goal: at most 5 times);
//   - Random(0, 1000) after Reseed(1) summed (goal: at most 10 times).
// Run: build/release/bench/script-core/zelvo_script_core_bench 2>/dev/null
//
// Every call from a script into a native function costs the script engine tens of nanoseconds (measured: a loop
// of `x ^= c.asUint32()` takes about ten times one of `x ^= c.r`). The colour loop makes three such calls per
// iteration (the HSV constructor, toColor, asUint32) where the C++ loop inlines the whole conversion. The random
// draws go through the generic convention, which costs well under half of the native call.
#include <cstdio>
#include <functional>
#include <angelscript.h>
#include "core/random/RandomDraws.hpp"
#include "zlv/Color.hpp"
#include "bench/script/ScriptLoop.hpp"
#include "zlv/EngineOptions.hpp"
#include "zlv/Math.hpp"
#include "zlv/Random.hpp"
#include "zlv/Script.hpp"

namespace
{
	using namespace zlv;

	[[maybe_unused]] const bool g_headless = (SetEngineOption(EngineOption::Renderer::Headless), true);

	constexpr int Iterations = 1'000'000;
	constexpr int Runs = 7;

	void Compare(const char* name, const double goal, const char32* code, const std::function<double()>& native)
	{
		const bench::LoopTimes t = bench::TimeLoops(Runs, code, native);
		const double ratio = t.ratio();
		std::printf("%-44s script %8.2f ms  C++ %8.2f ms  ratio %6.2f (goal <= %g%s)  checksum %.17g %s\n", name,
		            t.script / 1e6, t.native / 1e6, ratio, goal, (ratio <= goal) ? ", met" : ", missed", t.scriptSum,
		            (t.scriptSum == t.nativeSum) ? "equal" : "DIFFERENT");
	}
}

void Main()
{
	std::printf("%d iterations per loop, median of %d runs\n", Iterations, Runs);

	Compare("Math::Sqrt(x) + Math::Sin(x) accumulated", 10,
	        U"double run() { double s = 0; for (int i = 0; i < 1000000; i++) { double x = i; "
	        U"s += Math::Sqrt(x) + Math::Sin(x); } return s; }",
	        [] {
		        double s = 0;
		        for (int i = 0; i < Iterations; i++)
		        {
			        const double x = i;
			        s += Math::Sqrt(x) + Math::Sin(x);
		        }
		        return s;
	        });

	Compare("HSV(i % 360, 1, 1).toColor().asUint32() xor", 5,
	        U"double run() { uint32 x = 0; for (int i = 0; i < 1000000; i++) { "
	        U"x ^= HSV(i % 360, 1, 1).toColor().asUint32(); } return x; }",
	        [] {
		        uint32 x = 0;
		        for (int i = 0; i < Iterations; i++)
		        {
			        x ^= HSV(i % 360, 1, 1).toColor().asUint32();
		        }
		        return static_cast<double>(x);
	        });

	Compare("Random(0, 1000) after Reseed(1) summed", 10,
	        U"double run() { Reseed(1); int64 s = 0; for (int i = 0; i < 1000000; i++) { s += Random(0, 1000); } "
	        U"return s; }",
	        [] {
		        Reseed(1);
		        int64 s = 0;
		        for (int i = 0; i < Iterations; i++)
		        {
			        s += RandomDraws::DrawDefault<int32>(0, 1000);
		        }
		        return static_cast<double>(s);
	        });
}
