// CPU time of a frame of widgets and of the Print overlay on the headless renderer: 50 buttons, 20 sliders and a
// text box per frame; 100 lines written to the overlay and laid out and drawn by its end-of-frame draw.
#include <benchmark/benchmark.h>
#include "core/engine/EngineCore.hpp"
#include "font/print/IZelvoPrint.hpp"
#include "zlv/Print.hpp"
#include "zlv/SimpleGUI.hpp"

namespace
{
	using namespace zlv;

	void WidgetFrame(benchmark::State& state)
	{
		Array<double> values(20, 0.5);
		TextEditState box{U"some text in the box"};
		for (auto _ : state)
		{
			for (int32 i = 0; i < 50; ++i)
			{
				benchmark::DoNotOptimize(
				    SimpleGUI::Button(U"Button", Vec2{10 + (i % 5) * 150, 10 + (i / 5) * 40}, 140));
			}
			for (int32 i = 0; i < 20; ++i)
			{
				benchmark::DoNotOptimize(SimpleGUI::Slider(U"Slider", values[static_cast<size_t>(i)],
				                                           Vec2{800 + (i % 2) * 260, 10 + (i / 2) * 40}));
			}
			benchmark::DoNotOptimize(SimpleGUI::TextBox(box, Vec2{10, 420}, 300));
		}
	}
	BENCHMARK(WidgetFrame)->Unit(benchmark::kMicrosecond);

	void PrintHundredLines(benchmark::State& state)
	{
		IZelvoPrint& print = *ZELVO_ENGINE(Print);
		for (auto _ : state)
		{
			for (int32 i = 0; i < 100; ++i)
			{
				Print.writeln(U"Print line with a number in it: 12345");
			}
			print.draw();
			ClearPrint();
		}
	}
	BENCHMARK(PrintHundredLines)->Unit(benchmark::kMicrosecond);
}
