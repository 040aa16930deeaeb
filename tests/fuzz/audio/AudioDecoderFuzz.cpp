// Fuzz target for the audio decoders. Built two ways:
// - with clang and -fsanitize=fuzzer,address, LLVMFuzzerTestOneInput is driven by libFuzzer;
// - in the normal (GCC, AddressSanitizer) build, the main() below replays seeds (made by the engine's own encoders,
//   by ffmpeg, or by hand) with every prefix, then feeds random mutations of them for a bounded time.
// The first byte of each input picks the decoder, in the registry's order; the compressed formats go straight to
// the FFmpeg codec component, MIDI to the Standard MIDI File parser.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "HostileInputs.hpp"
#include "TestSupport.hpp"
#include "audio/codec/CAudioCodec.hpp"
#include "audio/decoder/AudioDecoders.hpp"
#include "audio/encoder/AudioEncoders.hpp"
#include "audio/decoder/AudioStreamReader.hpp"
#include "audio/soundfont/MidiFile.hpp"
#include "zlv/MemoryViewReader.hpp"

using namespace zlv;

namespace
{
	constexpr size_t DecoderCount = 8;
	constexpr AudioFormat CodecFormats[DecoderCount] = {AudioFormat::WAVE, AudioFormat::OggVorbis, AudioFormat::Opus,
	                                                    AudioFormat::MIDI, AudioFormat::MP3,       AudioFormat::AAC,
	                                                    AudioFormat::WMA,  AudioFormat::FLAC};

	CAudioCodec& Codec()
	{
		static CAudioCodec codec;
		[[maybe_unused]] static const bool initialized = (codec.init(), true);
		return codec;
	}

	void Check(const Wave& wave, size_t inputSize)
	{
		// Nothing decodes to more than a generous bound on what its bytes can hold, and failures are exactly empty.
		if (wave.isEmpty() && (wave.sampleRate() != Wave::DefaultSampleRate))
		{
			std::abort();
		}
		if (wave.size() > (inputSize + 1) * 100000)
		{
			std::abort();
		}
	}

	// The streaming readers of the formats that play while decoding: read to the end in blocks, seek back and
	// forward, read again; never more frames than the bytes can hold.
	void Stream(const size_t decoder, const uint8_t* data, const size_t size)
	{
		auto reader = std::make_unique<MemoryViewReader>(data, static_cast<int64>(size));
		std::unique_ptr<audio::AudioStreamReader> stream;
		switch (decoder)
		{
		case 0:
			stream = audio::OpenWAVEStream(std::move(reader));
			break;
		case 1:
			stream = audio::OpenOggVorbisStream(std::move(reader));
			break;
		case 4:
		case 7:
			stream = audio::OpenCodecStream(std::move(reader), CodecFormats[decoder]);
			break;
		default:
			return;
		}
		if (!stream)
		{
			return;
		}
		const uint64_t bound = (size + 1) * 100000;
		float left[512];
		float right[512];
		const auto readAll = [&]
		{
			uint64_t total = 0;
			for (;;)
			{
				const uint32_t got = stream->read(left, right, 512);
				if (got > 512)
				{
					std::abort();
				}
				total += got;
				if ((got == 0) || (total > bound))
				{
					break;
				}
			}
			if ((total > bound) || (stream->tell() < total))
			{
				std::abort();
			}
			return total;
		};
		const uint64_t frames = readAll();
		// Damaged data may decode differently after a seek, but never lands past the frame asked for.
		if (stream->seek(frames / 2) && (stream->tell() > frames / 2))
		{
			std::abort();
		}
		readAll();
		if (stream->seek(frames + 1000))
		{
			readAll();
		}
	}

	void Run(const size_t decoder, const uint8_t* data, const size_t size)
	{
		Stream(decoder, data, size);
		MemoryViewReader reader{data, static_cast<int64>(size)};
		switch (decoder)
		{
		case 0:
			Check(audio::WAVEDecoder{}.decode(reader, U""), size);
			break;
		case 1:
			Check(audio::OggVorbisDecoder{}.decode(reader, U""), size);
			break;
		case 3:
		{
			const auto messages = audio::ParseMidiFile({data, size});
			for (size_t i = 1; i < messages.size(); ++i)
			{
				if (!(messages[i].timeMs >= messages[i - 1].timeMs))
				{
					std::abort();
				}
			}
			break;
		}
		default:
			Check(Codec().decode(reader, CodecFormats[decoder]), size);
			break;
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	if (size == 0)
	{
		return 0;
	}
	Run(data[0] % DecoderCount, data + 1, size - 1);
	return 0;
}

#ifndef ZELVO_LIBFUZZER
namespace
{
	Wave SeedWave()
	{
		Wave wave{size_t{2205}, 22050};
		for (size_t i = 0; i < wave.size(); ++i)
		{
			const float v = 0.4f * static_cast<float>(std::sin(i * 0.1));
			wave[i] = WaveSample{v, -v};
		}
		return wave;
	}

	std::string Bytes(const ByteArray& b)
	{
		return std::string(b.begin(), b.end());
	}

	// A short encoded file made by ffmpeg from its own test tone; empty when ffmpeg cannot make it.
	std::string FfmpegSeed(const test::TempDir& dir, const std::string& name, const std::vector<std::string>& codec)
	{
		const std::string out = dir.file(name);
		std::vector<std::string> argv{"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
		                              "sine=frequency=440:duration=0.1:sample_rate=48000", "-ac", "2"};
		argv.insert(argv.end(), codec.begin(), codec.end());
		argv.push_back(out);
		if (test::RunProcess(argv).exitCode != 0)
		{
			return {};
		}
		return test::ReadFileBytes(out);
	}

	std::string MidiSeed()
	{
		std::string track("\x00\xFF\x51\x03\x07\xA1\x20\x00\xC0\x05\x00\x90\x45\x64\x60\x45\x00\x00\xE0\x00\x50"
		                  "\x00\xF0\x02\x7E\xF7\x10\x80\x45\x00\x00\xFF\x2F\x00",
		                  34);
		std::string s("MThd\x00\x00\x00\x06\x00\x01\x00\x01\x00\x60MTrk", 18);
		s.push_back('\0');
		s.push_back('\0');
		s.push_back('\0');
		s.push_back(static_cast<char>(track.size()));
		return s + track;
	}

	std::vector<std::string> Seeds()
	{
		const Wave wave = SeedWave();
		const test::TempDir dir;
		std::vector<std::string> seeds(DecoderCount);
		seeds[0] = Bytes(audio::WAVEEncoder{}.encode(wave));
		seeds[1] = Bytes(audio::OggVorbisEncoder{}.encode(wave));
		seeds[2] = FfmpegSeed(dir, "s.opus", {"-c:a", "libopus", "-b:a", "32k"});
		seeds[3] = MidiSeed();
		seeds[4] = FfmpegSeed(dir, "s.mp3", {"-c:a", "libmp3lame", "-b:a", "64k"});
		seeds[5] = FfmpegSeed(dir, "s.m4a", {"-c:a", "aac", "-b:a", "64k"});
		seeds[6] = FfmpegSeed(dir, "s.wma", {"-c:a", "wmav2", "-b:a", "64k"});
		seeds[7] = FfmpegSeed(dir, "s.flac", {"-c:a", "flac"});
		for (size_t i = 0; i < seeds.size(); ++i)
		{
			if (seeds[i].empty())
			{
				std::fprintf(stderr, "no seed for decoder %zu (is ffmpeg installed?)\n", i);
			}
		}
		return seeds;
	}

	void Feed(const size_t decoder, const std::string& bytes)
	{
		std::string input(1, static_cast<char>(decoder));
		input += bytes;
		LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
	}

	// Files met in the wild that cost before they failed: a MIDI event 1.4e9 ms away, a RIFF file named as
	// compressed audio. Replayed whole and cut, and mutated like the other seeds.
	std::vector<std::pair<size_t, std::string>> HostileSeeds()
	{
		namespace hostile = test::hostile;
		return {{3, hostile::LongGapMIDI()},
		        {4, hostile::DisguisedRIFF()},
		        {5, hostile::DisguisedRIFF()},
		        {6, hostile::DisguisedRIFF()},
		        {7, hostile::DisguisedRIFF()}};
	}
}

// Usage: AudioDecoderFuzz <decoder index 0-7 | all> [seconds]
int main(int argc, char** argv)
{
	const std::string which = (argc > 1) ? argv[1] : "all";
	const double seconds = (argc > 2) ? std::atof(argv[2]) : 5.0;
	const auto seeds = Seeds();
	std::vector<size_t> targets;
	for (size_t i = 0; i < seeds.size(); ++i)
	{
		if ((which == "all") || (std::to_string(i) == which))
		{
			targets.push_back(i);
		}
	}
	if (targets.empty())
	{
		std::fprintf(stderr, "unknown decoder %s\n", which.c_str());
		return 2;
	}

	std::vector<std::pair<size_t, std::string>> pool;
	for (const size_t t : targets)
	{
		pool.emplace_back(t, seeds[t]);
	}
	for (const auto& [decoder, bytes] : HostileSeeds())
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

	std::mt19937_64 rng(20261217);
	size_t runs = 0;
	const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
	for (const size_t t : targets)
	{
		const std::string& seed = seeds[t];
		Feed(t, seed);
		Feed(t, std::string());
		// Every prefix of the small seeds, a spread of prefixes of the larger ones.
		const size_t step = std::max<size_t>(1, seed.size() / 400);
		for (size_t cut = 0; cut < seed.size(); cut += step)
		{
			Feed(t, seed.substr(0, cut));
			++runs;
		}
	}
	while (std::chrono::steady_clock::now() < deadline)
	{
		for (const auto& [t, seed] : pool)
		{
			std::string input = seed;
			const int mutations = static_cast<int>(1 + rng() % 8);
			for (int m = 0; (m < mutations) && (!input.empty()); ++m)
			{
				const size_t at = rng() % input.size();
				switch (rng() % 5)
				{
				case 0:
					input[at] = static_cast<char>(rng());
					break;
				case 1:
					input[at] = static_cast<char>(input[at] ^ static_cast<char>(1u << (rng() % 8)));
					break;
				case 2:
					input.insert(at, std::string(1 + rng() % 16, static_cast<char>(rng())));
					break;
				case 3:
					input.erase(at, 1 + rng() % 16);
					break;
				default:
					// Large values where sizes usually live.
					input[at] = static_cast<char>(0xFF);
					break;
				}
			}
			if ((rng() % 4 == 0) && (!input.empty()))
			{
				input.resize(rng() % input.size());
			}
			Feed(t, input);
			++runs;
		}
	}
	std::printf("%zu inputs, no fault\n", runs);
	return 0;
}
#endif
