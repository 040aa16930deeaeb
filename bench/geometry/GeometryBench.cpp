// Mat3x2 point transforms and HSV to RGB conversions against hand-written loops with the same formulas.
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>
#include "zlv/Color.hpp"
#include "zlv/Mat3x2.hpp"

using namespace zlv;

namespace
{
	constexpr size_t Count = 4096;

	std::vector<Float2> MakePoints()
	{
		std::vector<Float2> points(Count);
		for (size_t i = 0; i < Count; ++i)
		{
			// Integer points in rows of 800: index 4095 becomes (95, 5).
			points[i] = Float2{static_cast<float>(i % 800), static_cast<float>(i / 800)};
		}
		return points;
	}

	std::vector<HSV> MakeHues()
	{
		std::vector<HSV> hues(Count);
		for (size_t i = 0; i < Count; ++i)
		{
			// Hues climb to about 1515 degrees, so the wrap past 360 is exercised, while
			// saturation and value stay within 0 to 1.
			hues[i] = HSV{i * 0.37, 0.25 + (i % 7) * 0.1, 0.5 + (i % 5) * 0.1};
		}
		return hues;
	}

	const Mat3x2 Transform = Mat3x2::Rotate(0.5, {400, 300}) * Mat3x2::Scale(1.5) * Mat3x2::Translate(10, 20);

	void Mat3x2TransformPoint(benchmark::State& state)
	{
		const std::vector<Float2> points = MakePoints();
		std::vector<Float2> out(Count);
		// A local copy, as the hand loop also has, so neither loop reads the global matrix.
		const Mat3x2 m = Transform;
		for (auto _ : state)
		{
			for (size_t i = 0; i < Count; ++i)
			{
				out[i] = m.transformPoint(points[i]);
			}
			// The pointer escapes and memory counts as read, so the compiler cannot drop the
			// stores to out.
			benchmark::DoNotOptimize(out.data());
			benchmark::ClobberMemory();
		}
		state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Count));
	}

	void Mat3x2HandLoop(benchmark::State& state)
	{
		const std::vector<Float2> points = MakePoints();
		std::vector<Float2> out(Count);
		const float m[6] = {Transform._11, Transform._12, Transform._21, Transform._22, Transform._31, Transform._32};
		for (auto _ : state)
		{
			for (size_t i = 0; i < Count; ++i)
			{
				const float x = points[i].x;
				const float y = points[i].y;
				// The point is a row vector and m[4], m[5] are the translation: with {1, 0, 0, 1,
				// 10, 20}, (5, 5) becomes (15, 25).
				out[i].x = x * m[0] + y * m[2] + m[4];
				out[i].y = x * m[1] + y * m[3] + m[5];
			}
			benchmark::DoNotOptimize(out.data());
			benchmark::ClobberMemory();
		}
		state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Count));
	}

	void HSVToColor(benchmark::State& state)
	{
		const std::vector<HSV> hues = MakeHues();
		std::vector<Color> out(Count);
		for (auto _ : state)
		{
			for (size_t i = 0; i < Count; ++i)
			{
				out[i] = hues[i].toColor();
			}
			benchmark::DoNotOptimize(out.data());
			benchmark::ClobberMemory();
		}
		state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Count));
	}

	// The textbook sector formula written directly, with the same byte rounding.
	void HSVHandLoop(benchmark::State& state)
	{
		const std::vector<HSV> hues = MakeHues();
		std::vector<Color> out(Count);
		// Adding a half before truncating rounds to nearest: 0.5 gives 128 and 1.0 gives 255.
		const auto byte = [](double x) { return static_cast<uint8>(static_cast<int64>(x * 255.0 + 0.5)); };
		for (auto _ : state)
		{
			for (size_t i = 0; i < Count; ++i)
			{
				const HSV& c = hues[i];
				const double H = c.h / 360.0;
				// Subtracting the floor drops whole turns and also handles negative hues: -90
				// degrees is -0.25 turns, which becomes 0.75 and then 4.5 sectors.
				const double F = (H - std::floor(H)) * 6.0;
				int sector = static_cast<int>(F);
				const double f = F - sector;
				// For a tiny negative hue the subtraction above can round to a full turn, making F
				// exactly 6. That is red again, so it goes to sector 0; f is taken before this
				// change and is therefore 0, not 6.
				sector = (sector >= 6) ? 0 : sector;
				// p is the lowest channel, q falls and t rises across a sector. Hue 90 at full
				// saturation and value has sector 1 and f 0.5, so q is 128 and the colour is (128,
				// 255, 0).
				const uint8 v = byte(c.v), p = byte((1 - c.s) * c.v), q = byte((1 - c.s * f) * c.v),
				            t = byte((1 - (1 - f) * c.s) * c.v);
				const uint8 a = Color::ToUint8(c.a);
				switch (sector)
				{
					case 0:
						out[i] = Color{v, t, p, a};
						break;
					case 1:
						out[i] = Color{q, v, p, a};
						break;
					case 2:
						out[i] = Color{p, v, t, a};
						break;
					case 3:
						out[i] = Color{p, q, v, a};
						break;
					case 4:
						out[i] = Color{t, p, v, a};
						break;
					// Only sector 5 arrives here, since 6 was turned into 0.
					default:
						out[i] = Color{v, p, q, a};
						break;
				}
			}
			benchmark::DoNotOptimize(out.data());
			benchmark::ClobberMemory();
		}
		state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Count));
	}
}

// Benchmarks run in the order of registration, which puts each hand loop right after its
// counterpart in the output.
BENCHMARK(Mat3x2TransformPoint);
BENCHMARK(Mat3x2HandLoop);
BENCHMARK(HSVToColor);
BENCHMARK(HSVHandLoop);

BENCHMARK_MAIN();
