// Fuzz target for the image decoders. Built two ways:
// - with clang and -fsanitize=fuzzer,address, LLVMFuzzerTestOneInput is driven by libFuzzer;
// - in the normal (GCC, AddressSanitizer) build, the main() below replays seeds made by the engine's own
//   encoders and then feeds random mutations of them for a bounded time.
// The first byte of each input picks the decoder, so one corpus covers every format.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "HostileInputs.hpp"
#include "image/codec/ImageCodecSelection.hpp"
#include "zlv/ImageCodecs.hpp"
#include "zlv/MemoryViewReader.hpp"

using namespace zlv;

namespace
{
	const codec::DecoderList& Decoders()
	{
		static const codec::DecoderList decoders = codec::MakeBuiltinDecoders();
		return decoders;
	}

	void Run(const IImageDecoder& decoder, const uint8_t* data, size_t size)
	{
		{
			MemoryViewReader reader{data, int64(size)};
			const Image image = decoder.decode(reader, U"");
			if (image.num_pixels() != uint32(image.width()) * uint32(image.height()) && !image.isEmpty())
			{
				std::abort();
			}
		}
		{
			MemoryViewReader reader{data, int64(size)};
			(void)decoder.getImageInfo(reader, U"");
		}
		{
			MemoryViewReader reader{data, int64(size)};
			(void)decoder.decodeGray16(reader, U"");
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	if (size == 0)
	{
		return 0;
	}
	const auto& decoders = Decoders();
	Run(*decoders[data[0] % decoders.size()], data + 1, size - 1);
	return 0;
}

#ifndef ZELVO_LIBFUZZER
namespace
{
	Image SeedImage()
	{
		Image image(6, 5);
		for (int32 y = 0; y < 5; ++y)
		{
			for (int32 x = 0; x < 6; ++x)
			{
				image[y][x] = Color(uint8(x * 40), uint8(y * 50), uint8(x * y * 9), uint8(x == 0 ? 0 : 255));
			}
		}
		return image;
	}

	// A 2 x 2 uncompressed RGB TIFF, little-endian, its directory at offset 8.
	std::string TinyTIFF()
	{
		std::string s("II*\0\x08\0\0\0", 8);
		const auto put16 = [&](uint32 v) { s += char(v), s += char(v >> 8); };
		const auto put32 = [&](uint32 v) { put16(v & 0xFFFF), put16(v >> 16); };
		const uint32 entries = 10;
		const uint32 dataOffset = 8 + 2 + entries * 12 + 4;
		put16(entries);
		const auto entry = [&](uint32 tag, uint32 type, uint32 value)
		{
			put16(tag);
			put16(type);
			put32(1);
			put32(value);
		};
		entry(256, 3, 2);
		entry(257, 3, 2);
		entry(258, 3, 8);
		entry(259, 3, 1);
		entry(262, 3, 2);
		entry(273, 4, dataOffset);
		entry(277, 3, 3);
		entry(278, 3, 2);
		entry(279, 4, 12);
		entry(284, 3, 1);
		put32(0);
		s += std::string("\xFF\0\0\0\xFF\0\0\0\xFF\x80\x80\x80", 12);
		return s;
	}

	std::vector<std::string> Seeds()
	{
		const Image image = SeedImage();
		const auto bytes = [](const ByteArray& b) { return std::string(b.begin(), b.end()); };
		std::vector<std::string> seeds(9);
		seeds[0] = bytes(BMPEncoder{}.encode(image));
		seeds[1] = bytes(PNGEncoder{}.encode(image));
		seeds[2] = bytes(JPEGEncoder{}.encode(image));
		seeds[3] = bytes(WebPEncoder{}.encode(image));
		seeds[4] = bytes(TGAEncoder{}.encode(image));
		seeds[5] = TinyTIFF();
		seeds[6] =
		    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6"><circle cx="4" cy="3" r="2"/></svg>)";
		seeds[7] = bytes(GIFEncoder{}.encode(image));
		seeds[8] = bytes(PPMEncoder{}.encode(image));
		return seeds;
	}

	void Feed(size_t decoder, const std::string& bytes)
	{
		std::string input(1, char(decoder));
		input += bytes;
		LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
	}

	// Damaged and hostile files met in the wild (a wrong zlib check value, chunks and headers declaring far more
	// than the file holds), replayed whole and cut, and mutated like the encoder seeds.
	std::vector<std::pair<size_t, std::string>> HostileSeeds()
	{
		namespace hostile = test::hostile;
		std::vector<std::pair<size_t, std::string>> seeds{{1, hostile::BadAdlerPNG()},
		                                                  {1, hostile::GoodAdlerPNG()},
		                                                  {4, hostile::HugeTGAHeader()},
		                                                  {4, hostile::HugeRLETGA()}};
		for (const std::string& type : hostile::HugeChunkTypes())
		{
			seeds.emplace_back(1, hostile::HugeChunkPNG(type));
		}
		return seeds;
	}
}

// Usage: ImageDecoderFuzz <decoder index 0-8 | all> [seconds]
int main(int argc, char** argv)
{
	const std::string which = (argc > 1) ? argv[1] : "all";
	const double seconds = (argc > 2) ? std::atof(argv[2]) : 5.0;
	const auto seeds = Seeds();
	std::vector<size_t> targets;
	for (size_t i = 0; i < seeds.size(); ++i)
	{
		if (which == "all" || std::to_string(i) == which)
		{
			targets.push_back(i);
		}
	}
	if (targets.empty())
	{
		std::fprintf(stderr, "unknown decoder %s\n", which.c_str());
		return 2;
	}

	// The hostile seeds of the chosen decoders join the replay and the mutation pool.
	std::vector<std::pair<size_t, std::string>> pool;
	for (const size_t t : targets)
	{
		pool.emplace_back(t, seeds[t]);
	}
	for (auto& [decoder, bytes] : HostileSeeds())
	{
		if (std::find(targets.begin(), targets.end(), decoder) != targets.end())
		{
			Feed(decoder, bytes);
			for (size_t cut = 0; cut < bytes.size(); ++cut)
			{
				Feed(decoder, bytes.substr(0, cut));
			}
			pool.emplace_back(decoder, bytes);
		}
	}

	std::mt19937_64 rng(20241216);
	size_t runs = 0;
	const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
	for (const size_t t : targets)
	{
		const std::string& seed = seeds[t];
		Feed(t, seed);
		Feed(t, std::string());
		for (size_t cut = 0; cut < seed.size(); ++cut)
		{
			Feed(t, seed.substr(0, cut));
		}
	}
	while (std::chrono::steady_clock::now() < deadline)
	{
		for (const auto& [t, seed] : pool)
		{
			std::string input = seed;
			const int32 mutations = int32(1 + rng() % 8);
			for (int32 m = 0; m < mutations && !input.empty(); ++m)
			{
				const size_t at = rng() % input.size();
				switch (rng() % 5)
				{
					case 0:
						input[at] = char(rng());
						break;
					case 1:
						input[at] ^= char(1u << (rng() % 8));
						break;
					case 2:
						input.insert(at, std::string(1 + rng() % 16, char(rng())));
						break;
					case 3:
						input.erase(at, 1 + rng() % 16);
						break;
					default:
						// Large values where sizes usually live.
						input[at] = char(0xFF);
						break;
				}
			}
			if (rng() % 4 == 0 && !input.empty())
			{
				input.resize(rng() % input.size());
			}
			Feed(t, input);
			++runs;
		}
	}
	std::printf("image decoder fuzz: %zu mutated inputs, no fault\n", runs);
	return 0;
}
#endif
