// Runs inside a headless engine: its Main runs the benchmarks. Run with standard error sent to /dev/null,
// since the log benchmark writes every line there.
#include <benchmark/benchmark.h>
#include <string>
#include <unistd.h>
#include <vector>
#include "core/engine/EngineProcess.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/EngineOptions.hpp"
#include "zlv/System.hpp"

namespace
{
	[[maybe_unused]] const bool g_headless = (zlv::SetEngineOption(zlv::EngineOption::Renderer::Headless), true);

	// One frame step with nothing drawn.
	void SystemUpdateEmptyHeadlessFrame(benchmark::State& state)
	{
		for (auto _ : state)
		{
			benchmark::DoNotOptimize(zlv::System::Update());
		}
	}
	BENCHMARK(SystemUpdateEmptyHeadlessFrame);

	// One log line: time stamp, prefix, UTF-8 conversion and one write to standard error.
	void EngineLogLine(benchmark::State& state)
	{
		for (auto _ : state)
		{
			ZLV_LOG_INFO(U"📤 BinaryReader: File `example/texture/windmill.png` opened (size: 12.3 KiB)");
		}
	}
	BENCHMARK(EngineLogLine);

	// Baseline for the log line: the same bytes in one write(2).
	void RawStandardErrorWrite(benchmark::State& state)
	{
		const std::string line = "1234: [info]    \xF0\x9F\x93\xA4 BinaryReader: File `example/texture/windmill.png` "
		                         "opened (size: 12.3 KiB)\n";
		for (auto _ : state)
		{
			benchmark::DoNotOptimize(::write(STDERR_FILENO, line.data(), line.size()));
		}
	}
	BENCHMARK(RawStandardErrorWrite);
}

void Main()
{
	zlv::detail::CommandLineArgv arguments;

	benchmark::Initialize(arguments.argc(), arguments.argv());
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
}
