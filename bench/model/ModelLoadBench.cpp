// Loading an OBJ model of 100,000 triangles (a 250 x 200 quad grid, positions, texture coordinates and normals,
// two materials in alternate rows) written at start into a temporary folder.
//   Model/...          IZelvoModel::create on the OpenGL back end, up to glFinish: parse, convert, upload, bounds
//   ObjConversion/...  the same without meshes: parse and convert only
//   TinyObjReader/...  tinyobjloader's ObjReader with the engine's configuration, the peer
// "Normals:0" variants leave the normals out of the file, so the engine computes them.
// With --interleaved N the three run in turn N times in one process instead (so that a loaded machine and the
// heap's state weigh on all of them alike), and the medians and their ratios are printed. With --convert N the
// conversion alone runs N times on one parse of the file without normals (median and range).
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <iostream>
#include <vector>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <tiny_obj_loader.h>
#include <unistd.h>
#include "core/engine/EngineCore.hpp"
#include "core/engine/EngineProcess.hpp"
#include "graphics/gl4/GL4.hpp"
#include "renderer/model/IZelvoModel.hpp"
#include "renderer/model/ObjConversion.hpp"
#include "renderer/model/ObjReader.hpp"
#include "zlv/EngineOptions.hpp"
#include "zlv/TextCodec.hpp"

namespace
{
	using namespace zlv;

	[[maybe_unused]] const bool g_renderer = (SetEngineOption(EngineOption::Renderer::OpenGL), true);

	constexpr int Columns = 250;
	constexpr int Rows = 200;

	struct Fixture
	{
		std::filesystem::path dir;
		std::string withNormals;
		std::string withoutNormals;

		Fixture()
		{
			dir = std::filesystem::temp_directory_path() / ("zelvo-model-bench-" + std::to_string(::getpid()));
			std::filesystem::create_directories(dir);
			std::ofstream{dir / "grid.mtl"} << "newmtl a\nKd 1 0 0\nmap_Kd a.png\n\nnewmtl b\nKd 0 0 1\n";
			withNormals = write("grid.obj", true);
			withoutNormals = write("grid_nonormals.obj", false);
		}

		~Fixture() { std::filesystem::remove_all(dir); }

		std::string write(const std::string& name, const bool normals) const
		{
			const std::filesystem::path path = dir / name;
			std::ofstream out{path};
			out << "mtllib grid.mtl\no grid\n";
			char line[160];
			for (int y = 0; y <= Rows; ++y)
			{
				for (int x = 0; x <= Columns; ++x)
				{
					const double h = 0.25 * std::sin(x * 0.1) * std::cos(y * 0.1);
					std::snprintf(line, sizeof(line), "v %.6f %.6f %.6f\nvt %.6f %.6f\n", x * 0.01, h, y * 0.01,
					              double(x) / Columns, double(y) / Rows);
					out << line;
					if (normals)
					{
						std::snprintf(line, sizeof(line), "vn %.6f %.6f %.6f\n", 0.0, 1.0, 0.0);
						out << line;
					}
				}
			}
			for (int y = 0; y < Rows; ++y)
			{
				out << ((y % 2 == 0) ? "usemtl a\n" : "usemtl b\n");
				for (int x = 0; x < Columns; ++x)
				{
					const int a = y * (Columns + 1) + x + 1;
					const int b = a + 1;
					const int c = a + Columns + 1;
					const int d = c + 1;
					if (normals)
					{
						std::snprintf(line, sizeof(line), "f %d/%d/%d %d/%d/%d %d/%d/%d\nf %d/%d/%d %d/%d/%d %d/%d/%d\n",
						              a, a, a, c, c, c, b, b, b, b, b, b, c, c, c, d, d, d);
					}
					else
					{
						std::snprintf(line, sizeof(line), "f %d/%d %d/%d %d/%d\nf %d/%d %d/%d %d/%d\n", a, a, c, c,
						              b, b, b, b, c, c, d, d);
					}
					out << line;
				}
			}
			return path.string();
		}
	};

	const Fixture& Files()
	{
		static const Fixture fixture;
		return fixture;
	}

	const std::string& PathOf(const benchmark::State& state)
	{
		return (state.range(0) != 0) ? Files().withNormals : Files().withoutNormals;
	}

	void TinyObjReader(benchmark::State& state)
	{
		const std::string& path = PathOf(state);
		tinyobj::ObjReaderConfig config;
		config.triangulate = true;
		config.vertex_color = false;
		config.mtl_search_path = Files().dir.string() + "/";
		for (auto _ : state)
		{
			tinyobj::ObjReader reader;
			if (!reader.ParseFromFile(path, config))
			{
				state.SkipWithError("parse failed");
				break;
			}
			benchmark::DoNotOptimize(reader.GetShapes().data());
		}
	}

	void ObjConversion(benchmark::State& state)
	{
		const String path = TextCodec::FromUTF8(PathOf(state));
		for (auto _ : state)
		{
			const ObjFile file = ReadObjFile(path, ModelColorOption::Default);
			benchmark::DoNotOptimize(file.objects.data());
		}
	}

	void Model(benchmark::State& state)
	{
		const String path = TextCodec::FromUTF8(PathOf(state));
		IZelvoModel* const models = ZELVO_ENGINE(Model);
		for (auto _ : state)
		{
			const ModelID id = models->create(path, ModelColorOption::Default);
			glFinish();
			state.PauseTiming();
			if (id == 0)
			{
				state.SkipWithError("load failed");
				break;
			}
			models->release(id);
			glFinish();
			state.ResumeTiming();
		}
	}

	template <class Load>
	double TimeMs(Load&& load)
	{
		const auto start = std::chrono::steady_clock::now();
		load();
		return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
	}

	double Median(std::vector<double> values)
	{
		std::sort(values.begin(), values.end());
		const size_t n = values.size();
		return (n % 2 == 1) ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) * 0.5;
	}

	// Chains the bytes of each part into one FNV-1a hash.
	struct OutputHash
	{
		uint64 value = 0;

		void add(const void* data, const size_t size)
		{
			const uint64 part = HashFNV1a64(data, size);
			value = HashFNV1a64(&part, sizeof(part)) ^ (value * 1099511628211ull);
		}
	};

	// The self-check: hashes of the converted file (every object's meshes: material, vertices, triangles) and of
	// the loaded model's bounds, printed before the timings, so that a change to the conversion can show it
	// gives the very same geometry.
	void PrintOutputHashes()
	{
		IZelvoModel* const models = ZELVO_ENGINE(Model);
		for (const bool normals : {true, false})
		{
			const String path = TextCodec::FromUTF8(normals ? Files().withNormals : Files().withoutNormals);
			const ObjFile file = ReadObjFile(path, ModelColorOption::Default);
			OutputHash conversion;
			size_t vertices = 0, triangles = 0;
			for (const ObjObject& object : file.objects)
			{
				for (const ObjMeshGeometry& mesh : object.meshes)
				{
					const int64 material = mesh.materialIndex ? static_cast<int64>(*mesh.materialIndex) : -1;
					conversion.add(&material, sizeof(material));
					conversion.add(mesh.geometry.vertices.data(), mesh.geometry.vertices.size() * sizeof(Vertex3D));
					conversion.add(mesh.geometry.indices.data(), mesh.geometry.indices.size() * sizeof(TriangleIndex32));
					vertices += mesh.geometry.vertices.size();
					triangles += mesh.geometry.indices.size();
				}
			}
			const ModelID id = models->create(path, ModelColorOption::Default);
			OutputHash bounds;
			const Box box = models->getBoundingBox(id);
			const Sphere sphere = models->getBoundingSphere(id);
			bounds.add(&box, sizeof(box));
			bounds.add(&sphere, sizeof(sphere));
			models->release(id);
			std::printf("output hash normals %-8s conversion %016" PRIx64 " (%zu vertices, %zu triangles)  model bounds %016" PRIx64 "\n",
			            normals ? "in file" : "computed", conversion.value, vertices, triangles, bounds.value);
		}
		std::fflush(stdout);
	}

	void Interleaved(const int rounds)
	{
		tinyobj::ObjReaderConfig config;
		config.triangulate = true;
		config.vertex_color = false;
		config.mtl_search_path = Files().dir.string() + "/";
		IZelvoModel* const models = ZELVO_ENGINE(Model);

		for (const bool normals : {true, false})
		{
			const std::string& utf8 = normals ? Files().withNormals : Files().withoutNormals;
			const String path = TextCodec::FromUTF8(utf8);
			std::vector<double> tiny, model, conversion;
			for (int round = 0; round < rounds + 1; ++round)
			{
				const double t = TimeMs(
				    [&]
				    {
					    tinyobj::ObjReader reader;
					    benchmark::DoNotOptimize(reader.ParseFromFile(utf8, config));
				    });
				ModelID id = 0;
				const double m = TimeMs(
				    [&]
				    {
					    id = models->create(path, ModelColorOption::Default);
					    glFinish();
				    });
				models->release(id);
				glFinish();
				const double c = TimeMs([&] { benchmark::DoNotOptimize(ReadObjFile(path, ModelColorOption::Default)); });
				if (round == 0)
				{
					continue; // warm-up
				}
				tiny.push_back(t);
				model.push_back(m);
				conversion.push_back(c);
			}
			const double tm = Median(tiny), mm = Median(model), cm = Median(conversion);
			// Each round's own ratios, so that a slow stretch of the machine weighs on both sides of a pair.
			std::vector<double> modelRatios, conversionRatios;
			for (size_t i = 0; i < tiny.size(); ++i)
			{
				modelRatios.push_back(model[i] / tiny[i]);
				conversionRatios.push_back(conversion[i] / tiny[i]);
			}
			const auto range = [](const std::vector<double>& values) {
				const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
				return " (" + std::to_string(*lo) + "-" + std::to_string(*hi) + ")";
			};
			std::cout << "normals " << (normals ? "in file " : "computed") << "  tinyobjloader " << tm
			          << " ms  Model " << mm << " ms (" << (mm / tm) << "x)  conversion only " << cm << " ms ("
			          << (cm / tm) << "x)  rounds " << rounds << '\n';
			std::cout << "normals " << (normals ? "in file " : "computed") << "  paired ratios: Model "
			          << Median(modelRatios) << range(modelRatios) << "  conversion only " << Median(conversionRatios)
			          << range(conversionRatios) << '\n';
		}
	}

	// The conversion alone, on one parse, N times: its median and range.
	void ConversionOnly(const int rounds)
	{
		tinyobj::ObjReaderConfig config;
		config.triangulate = true;
		config.vertex_color = false;
		config.mtl_search_path = Files().dir.string() + "/";
		tinyobj::ObjReader reader;
		reader.ParseFromFile(Files().withoutNormals, config);
		std::vector<double> times;
		for (int round = 0; round < rounds; ++round)
		{
			times.push_back(TimeMs([&] {
				benchmark::DoNotOptimize(ConvertObj(reader.GetAttrib(), reader.GetShapes(), reader.GetMaterials(),
				                                    config.mtl_search_path, U"grid", ModelColorOption::Default));
			}));
		}
		const auto [lo, hi] = std::minmax_element(times.begin(), times.end());
		std::cout << "convert only " << Median(times) << " ms (" << *lo << "-" << *hi << ")\n";
	}

	void Register()
	{
		for (const auto& [name, run] : {std::pair{"TinyObjReader", &TinyObjReader},
		                                std::pair{"ObjConversion", &ObjConversion}, std::pair{"Model", &Model}})
		{
			benchmark::RegisterBenchmark(name, run)
			    ->ArgName("Normals")
			    ->Arg(1)
			    ->Arg(0)
			    ->Unit(benchmark::kMillisecond)
			    ->Iterations(5)
			    ->Repetitions(7)
			    ->ReportAggregatesOnly(true);
		}
	}
}

void Main()
{
	PrintOutputHashes();
	const auto& args = detail::GetCommandLineArgs();
	for (size_t i = 0; (i + 1) < args.size(); ++i)
	{
		if (args[i].toUTF8() == "--convert")
		{
			ConversionOnly(std::stoi(args[i + 1].toUTF8()));
			return;
		}
		if (args[i].toUTF8() == "--interleaved")
		{
			Interleaved(std::stoi(args[i + 1].toUTF8()));
			return;
		}
	}

	detail::CommandLineArgv arguments;
	benchmark::Initialize(arguments.argc(), arguments.argv());
	Register();
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
}
