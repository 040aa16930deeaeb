// Line reading against std::getline, and embedded-resource reads against memcpy.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <zlv/BinaryReader.hpp>
#include <zlv/ByteArray.hpp>
#include <zlv/TextReader.hpp>
#include <zlv/TextCodec.hpp>

namespace
{
	constexpr size_t TextFileSize = 50u * 1000u * 1000u;

	// A 50 MB UTF-8 text of lines about 80 characters long, mostly ASCII with some accented and
	// Japanese text, made once per run.
	const std::string& TextFile()
	{
		// The process id in the name keeps simultaneous runs from writing to the same file.
		static const std::string path = []
		{
			std::string file =
			    (std::filesystem::temp_directory_path() / ("zelvo-io-bench-" + std::to_string(::getpid()) + ".txt"))
			        .string();
			// The stream is local to the lambda, so it is flushed and closed before any reader
			// gets the path. Binary mode keeps the line endings and the byte count as written.
			std::ofstream out(file, std::ios::binary);
			const std::string lines[] = {
			    "The quick brown fox jumps over the lazy dog; 0123456789 abcdefghijklmnopqrstuv\n",
			    "Caf\xC3\xA9 na\xC3\xAFve r\xC3\xA9sum\xC3\xA9 d\xC3\xA9j\xC3\xA0 vu, \xC3\xBC\xC3\xB6\xC3\xA4 and "
			    "more plain ASCII text here\n",
			    "\xE6\x9C\xAC\xE6\x9C\xAB\xE8\xBB\xA2\xE5\x80\x92 Zelvo \xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0 with an "
			    "ASCII tail to make a line of typical length\n",
			};
			size_t written = 0;
			for (size_t i = 0; written < TextFileSize; ++i)
			{
				const std::string& line = lines[(i % 8 == 7) ? 2 : ((i % 4 == 3) ? 1 : 0)];
				out << line;
				written += line.size();
			}
			std::atexit([] { std::remove(TextFile().c_str()); });
			return file;
		}();
		return path;
	}

	void TextReaderLines(benchmark::State& state)
	{
		const zlv::String path = zlv::TextCodec::FromUTF8(TextFile());
		for (auto _ : state)
		{
			zlv::TextReader reader{path};
			zlv::String line;
			size_t characters = 0;
			while (reader.readLine(line))
			{
				characters += line.size();
			}
			benchmark::DoNotOptimize(characters);
		}
		// The rate uses the real file size, since writing stops only after the line that reaches
		// the limit. Both line benchmarks count file bytes this way, including the newlines that
		// getline strips.
		state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * std::filesystem::file_size(TextFile())));
	}

	void StdGetline(benchmark::State& state)
	{
		for (auto _ : state)
		{
			std::ifstream in(TextFile(), std::ios::binary);
			std::string line;
			size_t bytes = 0;
			while (std::getline(in, line))
			{
				bytes += line.size();
			}
			benchmark::DoNotOptimize(bytes);
		}
		state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * std::filesystem::file_size(TextFile())));
	}

	void ResourceRead(benchmark::State& state)
	{
		zlv::BinaryReader reader{U"//bench/blob.bin"};
		const auto chunk = static_cast<zlv::int64>(state.range(0));
		std::string buffer(static_cast<size_t>(chunk), '\0');
		for (auto _ : state)
		{
			// The reader is opened once outside the timing, so each iteration has to rewind it;
			// otherwise later iterations would start at the end and read nothing.
			reader.setPos(0);
			// A short read ends the pass. The chunk size must be above zero, or a read of 0 bytes
			// would equal it and the loop would not end.
			while (reader.read(buffer.data(), chunk) == chunk)
			{
				benchmark::ClobberMemory();
			}
		}
		state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reader.size()));
	}

	void MemcpyRead(benchmark::State& state)
	{
		const zlv::ByteArray blob{U"//bench/blob.bin"};
		const auto chunk = static_cast<size_t>(state.range(0));
		std::string buffer(chunk, '\0');
		for (auto _ : state)
		{
			// Only whole chunks are copied: with 10,000 bytes and chunks of 4096, copies start at
			// 0 and 4096, and 8192 is refused because 12,288 exceeds the size.
			for (size_t pos = 0; (pos + chunk) <= blob.size(); pos += chunk)
			{
				std::memcpy(buffer.data(), blob.data() + pos, chunk);
				benchmark::ClobberMemory();
			}
		}
		state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * blob.size()));
	}
}

BENCHMARK(TextReaderLines)->Unit(benchmark::kMillisecond);
BENCHMARK(StdGetline)->Unit(benchmark::kMillisecond);
BENCHMARK(ResourceRead)->Arg(64)->Arg(4096)->Arg(65536);
BENCHMARK(MemcpyRead)->Arg(64)->Arg(4096)->Arg(65536);
BENCHMARK_MAIN();
