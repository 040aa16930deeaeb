// Two loops of 10^6 iterations in a script function run through the engine's script host, each beside the same loop
// in C++ calling the same engine members through the member pointers the bindings register (read through volatile
// pointers, so the compiler cannot inline or fold them away), with their checksums compared:
//   - `v = v * 0.5 + w; s += v.lengthSq();` on Vec2 (goal: script at most 25 times the C++ time);
//   - Rect.intersects(Rect) and RectF.contains(Vec2) counted (goal: at most 25 times).
// Run: build/release/bench/script-shapes/zelvo_script_shapes_bench 2>/dev/null
//
// The rectangle loop makes four calls per iteration (the Rect and Vec2 constructors and the two queries), where the
// C++ loop builds its temporaries inline and makes two; its ratio is set by the script engine's cost per call, not
// by the geometry. Those rows are generic calls reading their arguments off the script's stack (StackGeneric.hpp):
// the library's native x86-64 call sorts every parameter on every call and cost that loop about four times as much.
#include <cstdio>
#include <functional>
#include <angelscript.h>
#include "bench/script/ScriptLoop.hpp"
#include "zlv/EngineOptions.hpp"
#include "zlv/PointVector.hpp"
#include "zlv/Rect.hpp"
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
		std::printf("%-44s script %7.2f ns/iteration  C++ %6.2f ns/iteration  ratio %6.2f (goal <= %g%s)  checksum %.17g %s\n",
		            name, t.script / Iterations, t.native / Iterations, ratio, goal, (ratio <= goal) ? ", met" : ", missed",
		            t.scriptSum, (t.scriptSum == t.nativeSum) ? "equal" : "DIFFERENT");
	}

	// The members the Vec2, Rect and RectF rows register.
	Vec2 (Vec2::*volatile g_mul)(double) const noexcept = &Vec2::operator*;
	Vec2 (Vec2::*volatile g_add)(Vec2) const noexcept = &Vec2::operator+;
	double (Vec2::*volatile g_lengthSq)() const noexcept = &Vec2::lengthSq;
	bool (Rect::*volatile g_intersects)(const Rect&) const = &Rect::intersects<Rect>;
	bool (RectF::*volatile g_contains)(const Vec2&) const = &RectF::contains<Vec2>;
}

void Main()
{
	std::printf("%d iterations per loop, median of %d runs\n", Iterations, Runs);

	Compare("v = v * 0.5 + w; s += v.lengthSq()", 25,
	        U"double run() { Vec2 v(1, 2); const Vec2 w(3, 4); double s = 0; for (int i = 0; i < 1000000; i++) { "
	        U"v = v * 0.5 + w; s += v.lengthSq(); } return s; }",
	        [] {
		        Vec2 v{1, 2};
		        const Vec2 w{3, 4};
		        double s = 0;
		        for (int i = 0; i < Iterations; i++)
		        {
			        const Vec2 half = (v.*g_mul)(0.5);
			        v = (half.*g_add)(w);
			        s += (v.*g_lengthSq)();
		        }
		        return s;
	        });

	Compare("Rect.intersects(Rect) + RectF.contains(Vec2)", 25,
	        U"double run() { const Rect a(0, 0, 10, 10); const RectF b(0, 0, 10, 10); int n = 0; "
	        U"for (int i = 0; i < 1000000; i++) { if (a.intersects(Rect(i % 20, 5, 3, 3))) { n++; } "
	        U"if (b.contains(Vec2(i % 13, 4))) { n++; } } return n; }",
	        [] {
		        const Rect a{0, 0, 10, 10};
		        const RectF b{0, 0, 10, 10};
		        int n = 0;
		        for (int i = 0; i < Iterations; i++)
		        {
			        if ((a.*g_intersects)(Rect{i % 20, 5, 3, 3}))
			        {
				        n++;
			        }
			        if ((b.*g_contains)(Vec2{static_cast<double>(i % 13), 4}))
			        {
				        n++;
			        }
		        }
		        return static_cast<double>(n);
	        });
}
