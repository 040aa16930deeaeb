// Polygon benchmarks: the ear clipper on a large ring with holes and on many small polygons, and the
// engine's buffer and union against the same Boost.Geometry calls made directly, and against those calls
// followed by what the engine must do with their result (validate the buffer, triangulate both). A result
// polygon cuts its triangles on first read, so the engine's calls are also timed with that first read.
// With --interleaved N the engine's buffer and the library's run in turn N times in one process instead, and the
// medians and paired ratios are printed.
#include <benchmark/benchmark.h>
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/register/point.hpp>
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>
#include "geometry/polygon/Triangulate.hpp"
#include "zlv/MathConstants.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/TextCodec.hpp"

BOOST_GEOMETRY_REGISTER_POINT_2D(zlv::Vec2, double, boost::geometry::cs::cartesian, x, y)

namespace
{
	using namespace zlv;
	namespace bg = boost::geometry;
	using BPolygon = bg::model::polygon<Vec2, false, true>;
	using BMultiPolygon = bg::model::multi_polygon<BPolygon>;

	// A wavy clockwise ring of n points around the centre.
	Array<Vec2> Ring(const size_t n, const Vec2 center, const double r, const double wobble, const bool reversed)
	{
		Array<Vec2> ring;
		ring.reserve(n);
		for (size_t i = 0; i < n; ++i)
		{
			const double a = Math::TwoPi * static_cast<double>(i) / static_cast<double>(n);
			const double radius = r * (1 + wobble * std::sin(a * 17));
			ring.emplace_back(center.x + radius * std::sin(a), center.y - radius * std::cos(a));
		}
		if (reversed)
		{
			std::reverse(ring.begin(), ring.end());
		}
		return ring;
	}

	void BM_TriangulateLargeWithHoles(benchmark::State& state)
	{
		const Array<Vec2> outer = Ring(10000, Vec2{0, 0}, 1000, 0.05, false);
		Array<Array<Vec2>> holes;
		for (int h = 0; h < 10; ++h)
		{
			const double a = Math::TwoPi * h / 10;
			holes.push_back(Ring(40, Vec2{600 * std::sin(a), -600 * std::cos(a)}, 60, 0.1, true));
		}
		for (auto _ : state)
		{
			benchmark::DoNotOptimize(detail::TriangulateRings(outer, holes));
		}
	}
	BENCHMARK(BM_TriangulateLargeWithHoles)->Unit(benchmark::kMillisecond);

	void BM_TriangulateSmallPolygons(benchmark::State& state)
	{
		std::mt19937 rng{1};
		std::uniform_int_distribution<size_t> count{3, 12};
		std::uniform_real_distribution<double> wobble{0.0, 0.4};
		Array<Array<Vec2>> rings;
		for (int i = 0; i < 100000; ++i)
		{
			rings.push_back(Ring(count(rng), Vec2{0, 0}, 10, wobble(rng), false));
		}
		const Array<Array<Vec2>> noHoles;
		for (auto _ : state)
		{
			size_t triangles = 0;
			for (const auto& ring : rings)
			{
				triangles += detail::TriangulateRings(ring, noHoles).size();
			}
			benchmark::DoNotOptimize(triangles);
		}
	}
	BENCHMARK(BM_TriangulateSmallPolygons)->Unit(benchmark::kMillisecond);

	const Polygon& Thousand()
	{
		static const Polygon polygon{Ring(1000, Vec2{0, 0}, 100, 0.1, false)};
		return polygon;
	}

	BPolygon Library(const Array<Vec2>& ring)
	{
		BPolygon p;
		p.outer().assign(ring.begin(), ring.end());
		p.outer().push_back(ring.front());
		return p;
	}

	void BM_EngineBuffer(benchmark::State& state)
	{
		const Polygon& p = Thousand();
		for (auto _ : state)
		{
			benchmark::DoNotOptimize(p.calculateBuffer(2.0));
		}
	}
	BENCHMARK(BM_EngineBuffer)->Unit(benchmark::kMillisecond);

	// The buffer and the first read of its triangles, as drawing it would make.
	void BM_EngineBufferFirstTriangles(benchmark::State& state)
	{
		const Polygon& p = Thousand();
		for (auto _ : state)
		{
			const Polygon buffer = p.calculateBuffer(2.0);
			benchmark::DoNotOptimize(buffer.indices().data());
		}
	}
	BENCHMARK(BM_EngineBufferFirstTriangles)->Unit(benchmark::kMillisecond);

	void BM_BoostBuffer(benchmark::State& state)
	{
		const BPolygon p = Library(Thousand().outer());
		for (auto _ : state)
		{
			BMultiPolygon out;
			bg::buffer(p, out, bg::strategy::buffer::distance_symmetric<double>{2.0}, bg::strategy::buffer::side_straight{},
			           bg::strategy::buffer::join_miter{5.0}, bg::strategy::buffer::end_round{4},
			           bg::strategy::buffer::point_circle{3});
			benchmark::DoNotOptimize(out);
		}
	}
	BENCHMARK(BM_BoostBuffer)->Unit(benchmark::kMillisecond);

	const Polygon& Shifted()
	{
		static const Polygon polygon{Ring(1000, Vec2{50, 0}, 100, 0.1, false)};
		return polygon;
	}

	// The open ring of the library's single result polygon, as the engine keeps it.
	Array<Vec2> OpenOuter(const BMultiPolygon& result)
	{
		Array<Vec2> ring(result.front().outer().begin(), result.front().outer().end());
		ring.pop_back();
		return ring;
	}

	// The library's buffer followed by what the engine must do with it: validate it and triangulate it.
	void BM_BoostBufferValidateTriangulate(benchmark::State& state)
	{
		const BPolygon p = Library(Thousand().outer());
		const Array<Array<Vec2>> noHoles;
		for (auto _ : state)
		{
			BMultiPolygon out;
			bg::buffer(p, out, bg::strategy::buffer::distance_symmetric<double>{2.0}, bg::strategy::buffer::side_straight{},
			           bg::strategy::buffer::join_miter{5.0}, bg::strategy::buffer::end_round{4},
			           bg::strategy::buffer::point_circle{3});
			benchmark::DoNotOptimize(bg::is_valid(out.front()));
			benchmark::DoNotOptimize(detail::TriangulateRings(OpenOuter(out), noHoles));
		}
	}
	BENCHMARK(BM_BoostBufferValidateTriangulate)->Unit(benchmark::kMillisecond);

	void BM_EngineUnion(benchmark::State& state)
	{
		for (auto _ : state)
		{
			// The copy to unite into is the benchmark's own, not the union's.
			state.PauseTiming();
			Polygon p = Thousand();
			state.ResumeTiming();
			benchmark::DoNotOptimize(p.append(Shifted()));
		}
	}
	BENCHMARK(BM_EngineUnion)->Unit(benchmark::kMillisecond);

	void BM_EngineUnionFirstTriangles(benchmark::State& state)
	{
		for (auto _ : state)
		{
			state.PauseTiming();
			Polygon p = Thousand();
			state.ResumeTiming();
			benchmark::DoNotOptimize(p.append(Shifted()));
			benchmark::DoNotOptimize(p.indices().data());
		}
	}
	BENCHMARK(BM_EngineUnionFirstTriangles)->Unit(benchmark::kMillisecond);

	void BM_BoostUnion(benchmark::State& state)
	{
		const BPolygon a = Library(Thousand().outer());
		const BPolygon b = Library(Shifted().outer());
		for (auto _ : state)
		{
			BMultiPolygon out;
			bg::union_(a, b, out);
			benchmark::DoNotOptimize(out);
		}
	}
	BENCHMARK(BM_BoostUnion)->Unit(benchmark::kMillisecond);

	// The library's union followed by the step the engine's union must add: triangulating the result.
	void BM_BoostUnionTriangulate(benchmark::State& state)
	{
		const BPolygon a = Library(Thousand().outer());
		const BPolygon b = Library(Shifted().outer());
		const Array<Array<Vec2>> noHoles;
		for (auto _ : state)
		{
			BMultiPolygon out;
			bg::union_(a, b, out);
			benchmark::DoNotOptimize(detail::TriangulateRings(OpenOuter(out), noHoles));
		}
	}
	BENCHMARK(BM_BoostUnionTriangulate)->Unit(benchmark::kMillisecond);

	// The rings, vertices, triangles and bounds of a polygon, chained into one FNV-1a hash.
	[[nodiscard]] uint64 PolygonHash(const Polygon& polygon)
	{
		uint64 hash = 0;
		const auto add = [&hash](const void* data, const size_t size) {
			const uint64 part = HashFNV1a64(data, size);
			hash = HashFNV1a64(&part, sizeof(part)) ^ (hash * 1099511628211ull);
		};
		add(polygon.outer().data(), polygon.outer().size() * sizeof(Vec2));
		for (const auto& hole : polygon.inners())
		{
			add(hole.data(), hole.size() * sizeof(Vec2));
		}
		add(polygon.vertices().data(), polygon.vertices().size() * sizeof(Float2));
		add(polygon.indices().data(), polygon.indices().size() * sizeof(TriangleIndex));
		const RectF bounds = polygon.boundingRect();
		add(&bounds, sizeof(bounds));
		return hash;
	}

	// The self-check: hashes of what the engine's buffer and union calls return, printed before the timings, so
	// that a change to their conversions can show it gives the very same polygons.
	void PrintOutputHashes()
	{
		const auto print = [](const char* name, const Polygon& polygon) {
			std::printf("output hash %-22s %016" PRIx64 "  (%zu points, %zu holes, %zu triangles)\n", name,
			            PolygonHash(polygon), polygon.outer().size(), polygon.inners().size(), polygon.num_triangles());
		};
		print("buffer 2", Thousand().calculateBuffer(2.0));
		print("buffer -2", Thousand().calculateBuffer(-2.0));
		print("round buffer 3", Thousand().calculateRoundBuffer(3.0));
		const Polygon ringWithHole{Ring(400, Vec2{0, 0}, 100, 0.1, false), {Ring(60, Vec2{10, 0}, 30, 0.1, true)}};
		print("buffer with hole 2", ringWithHole.calculateBuffer(2.0));
		print("buffer with hole -1", ringWithHole.calculateBuffer(-1.0));
		Polygon united = Thousand();
		united.append(Shifted());
		print("union", united);
		std::fflush(stdout);
	}
}

namespace
{
	template <class Run>
	double TimeMs(const int calls, Run&& run)
	{
		const auto start = std::chrono::steady_clock::now();
		for (int i = 0; i < calls; ++i)
		{
			run();
		}
		return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / calls;
	}

	double Median(std::vector<double> values)
	{
		std::sort(values.begin(), values.end());
		const size_t n = values.size();
		return (n % 2 == 1) ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) * 0.5;
	}

	BMultiPolygon LibraryBuffer(const BPolygon& p)
	{
		BMultiPolygon out;
		bg::buffer(p, out, bg::strategy::buffer::distance_symmetric<double>{2.0}, bg::strategy::buffer::side_straight{},
		           bg::strategy::buffer::join_miter{5.0}, bg::strategy::buffer::end_round{4},
		           bg::strategy::buffer::point_circle{3});
		return out;
	}

	// The engine's buffer and the library's, in turn for the given number of rounds in one process (so that a
	// loaded machine and the heap's state weigh on both alike): medians, and the median and range of each round's
	// own ratio. The second pair adds the first triangle read on the engine's side and the validation and
	// triangulation on the library's.
	void Interleaved(const int rounds)
	{
		constexpr int Calls = 10;
		const Polygon& polygon = Thousand();
		const BPolygon library = Library(polygon.outer());
		const Array<Array<Vec2>> noHoles;
		std::vector<double> engine, boost, engineTriangles, boostTriangles;
		for (int round = 0; round < rounds + 1; ++round)
		{
			const double b = TimeMs(Calls, [&] { benchmark::DoNotOptimize(LibraryBuffer(library)); });
			const double e = TimeMs(Calls, [&] { benchmark::DoNotOptimize(polygon.calculateBuffer(2.0)); });
			const double bt = TimeMs(Calls, [&] {
				const BMultiPolygon out = LibraryBuffer(library);
				benchmark::DoNotOptimize(bg::is_valid(out.front()));
				benchmark::DoNotOptimize(detail::TriangulateRings(OpenOuter(out), noHoles));
			});
			const double et = TimeMs(Calls, [&] {
				const Polygon buffer = polygon.calculateBuffer(2.0);
				benchmark::DoNotOptimize(buffer.indices().data());
			});
			if (round == 0)
			{
				continue; // warm-up
			}
			boost.push_back(b);
			engine.push_back(e);
			boostTriangles.push_back(bt);
			engineTriangles.push_back(et);
		}
		const auto report = [](const char* name, const std::vector<double>& ours, const std::vector<double>& theirs) {
			std::vector<double> ratios;
			for (size_t i = 0; i < ours.size(); ++i)
			{
				ratios.push_back(ours[i] / theirs[i]);
			}
			const auto [lo, hi] = std::minmax_element(ratios.begin(), ratios.end());
			std::printf("%-40s engine %.3f ms  library %.3f ms  paired ratio %.4f (%.4f-%.4f)  rounds %zu\n", name,
			            Median(ours), Median(theirs), Median(ratios), *lo, *hi, ratios.size());
		};
		report("buffer vs library buffer", engine, boost);
		report("buffer+triangles vs buffer+valid+triang", engineTriangles, boostTriangles);
		std::fflush(stdout);
	}
}

int main(int argc, char** argv)
{
	PrintOutputHashes();
	for (int i = 1; (i + 1) < argc; ++i)
	{
		if (std::strcmp(argv[i], "--interleaved") == 0)
		{
			Interleaved(std::stoi(argv[i + 1]));
			return 0;
		}
	}
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
	{
		return 1;
	}
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
