// The mixer's cost for 256 voices, as a fraction of real time on one core, against SDL2_mixer with 256 channels.
//
//   build/release/bench/audio/zelvo_audio_mixer_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// Each iteration mixes one 1024-frame buffer at 44.1 kHz (23.2 ms of sound); the counter "core" is the CPU time of
// one buffer divided by its duration. The engine mixes 22.05 kHz sources resampled at 256 different speeds, on four
// buses that each run a filter (low-pass, high-pass, echo, reverb). SDL2_mixer has neither per-voice speed nor bus
// filters: its 256 channels play chunks converted to the output format when loaded, which is the least it can do.
// It is driven by SDL's disk driver writing to /dev/null without delay, so its cost per buffer includes SDL's
// thread hand-off; the engine is measured the same way as well ("...ThroughSDL") to show that overhead.
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <thread>
#include <vector>
#include "audio/mixer/BusSource.hpp"
#include "audio/mixer/Filters.hpp"
#include "audio/mixer/MemorySource.hpp"
#include "audio/mixer/Mixer.hpp"

namespace
{
	using namespace zlv::mix;

	constexpr uint32_t Frames = 1024;
	constexpr double OutputRate = 44100.0;
	constexpr int Voices = 256;

	std::vector<float> Tone(const double frequency, const size_t frames, const double rate)
	{
		std::vector<float> planar(2 * frames);
		for (size_t i = 0; i < frames; ++i)
		{
			const auto v = static_cast<float>(0.002 * std::sin(2.0 * std::numbers::pi * frequency * i / rate));
			planar[i] = v;
			planar[frames + i] = v;
		}
		return planar;
	}

	// 256 looping voices over four filtered buses.
	struct EngineScene
	{
		std::vector<std::unique_ptr<MemorySource>> sources;
		std::array<BusSource, 4> buses;
		BiquadFilter lowPass;
		BiquadFilter highPass;
		EchoFilter echo;
		FreeverbFilter reverb;

		void start(Mixer& mixer, const bool filtered)
		{
			lowPass.setParams(BiquadFilter::LowPass, 2000.0f, 0.7f);
			highPass.setParams(BiquadFilter::HighPass, 200.0f, 0.7f);
			echo.setParams(0.25f, 0.5f, 0.0f);
			if (filtered)
			{
				buses[0].setFilter(0, &lowPass);
				buses[1].setFilter(0, &highPass);
				buses[2].setFilter(0, &echo);
				buses[3].setFilter(0, &reverb);
			}
			for (auto& bus : buses)
			{
				mixer.play(bus);
			}
			for (int i = 0; i < Voices; ++i)
			{
				auto source = std::make_unique<MemorySource>();
				const auto data = Tone(200.0 + 7.0 * i, 22050, 22050.0);
				source->loadRaw(data.data(), 22050, 22050.0f);
				source->setLooping(true);
				const uint32_t voice = buses[i % 4].play(*source, 1.0f, (i % 9) / 4.0f - 1.0f);
				mixer.setRelativePlaySpeed(voice, 0.75f + (i % 13) * 0.05f);
				sources.push_back(std::move(source));
			}
		}
	};

	void SetRealTimeCounter(benchmark::State& state)
	{
		state.counters["core"] = benchmark::Counter(
		    static_cast<double>(state.iterations()) * (Frames / OutputRate), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
	}

	void EngineMix(benchmark::State& state, const bool filtered)
	{
		Mixer mixer;
		auto backend = std::make_unique<ManualBackend>(44100);
		ManualBackend* manual = backend.get();
		mixer.init(std::move(backend));
		EngineScene scene;
		scene.start(mixer, filtered);
		std::vector<float> buffer(2 * Frames);
		for (auto _ : state)
		{
			manual->pull(buffer.data(), Frames);
			benchmark::DoNotOptimize(buffer.data());
		}
		SetRealTimeCounter(state);
	}

	void BM_Engine256ResampledVoicesFourFilteredBuses(benchmark::State& state)
	{
		EngineMix(state, true);
	}
	BENCHMARK(BM_Engine256ResampledVoicesFourFilteredBuses)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

	void BM_Engine256ResampledVoicesPlainBuses(benchmark::State& state)
	{
		EngineMix(state, false);
	}
	BENCHMARK(BM_Engine256ResampledVoicesPlainBuses)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

	// Buffers mixed by SDL's audio thread while the benchmark waits: the disk driver with no delay pulls as fast as
	// the mixer gives.
	std::atomic<long> g_buffers{0};

	void CountBuffer(void*, Uint8*, int)
	{
		g_buffers.fetch_add(1, std::memory_order_relaxed);
	}

	void RunThroughDisk(benchmark::State& state)
	{
		const long start = g_buffers.load();
		const auto begin = std::chrono::steady_clock::now();
		for (auto _ : state)
		{
			const long target = g_buffers.load() + 1;
			while (g_buffers.load(std::memory_order_relaxed) < target)
			{
			}
		}
		const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
		const long buffers = g_buffers.load() - start;
		state.counters["core"] = (buffers > 0) ? (seconds / buffers) / (Frames / OutputRate) : 0.0;
	}

	void SetDiskDriver()
	{
		setenv("SDL_AUDIODRIVER", "disk", 1);
		setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
		setenv("SDL_DISKAUDIODELAY", "0", 1);
	}

	void BM_SDLMixer256Channels(benchmark::State& state)
	{
		SetDiskDriver();
		if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_F32SYS, 2, Frames) != 0)
		{
			state.SkipWithError("SDL2_mixer did not open");
			return;
		}
		Mix_AllocateChannels(Voices);
		std::vector<Mix_Chunk*> chunks;
		std::vector<std::vector<float>> samples;
		for (int i = 0; i < Voices; ++i)
		{
			// Interleaved, already at the output format: SDL2_mixer converts when a chunk is loaded, never while mixing.
			const auto planar = Tone(200.0 + 7.0 * i, 44100, 44100.0);
			std::vector<float> interleaved(2 * 44100);
			for (size_t f = 0; f < 44100; ++f)
			{
				interleaved[2 * f] = planar[f];
				interleaved[2 * f + 1] = planar[44100 + f];
			}
			samples.push_back(std::move(interleaved));
			Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.back().data()),
			                                     static_cast<Uint32>(samples.back().size() * sizeof(float)));
			chunks.push_back(chunk);
			Mix_PlayChannel(i, chunk, -1);
			Mix_SetPanning(i, static_cast<Uint8>(255 - (i % 9) * 28), static_cast<Uint8>((i % 9) * 28));
		}
		Mix_SetPostMix(&CountBuffer, nullptr);
		RunThroughDisk(state);
		Mix_SetPostMix(nullptr, nullptr);
		Mix_HaltChannel(-1);
		for (Mix_Chunk* chunk : chunks)
		{
			Mix_FreeChunk(chunk);
		}
		Mix_CloseAudio();
		SDL_QuitSubSystem(SDL_INIT_AUDIO);
	}
	BENCHMARK(BM_SDLMixer256Channels)->Unit(benchmark::kMicrosecond)->UseRealTime();

	// The engine's mixer behind SDL's disk driver, counting buffers the same way.
	class CountingSource final : public Source
	{
	public:
		std::unique_ptr<SourceInstance> createInstance() override { return std::make_unique<Instance>(); }

	private:
		struct Instance final : SourceInstance
		{
			uint32_t getAudio(float* buffer, const uint32_t frames, const uint32_t stride) override
			{
				for (uint32_t i = 0; i < frames; ++i)
				{
					buffer[i] = 0.0f;
					buffer[stride + i] = 0.0f;
				}
				// One pull of a block per 512 output frames: two per buffer.
				if ((++m_blocks % 2) == 0)
				{
					g_buffers.fetch_add(1, std::memory_order_relaxed);
				}
				return frames;
			}
			bool hasEnded() override { return false; }
			bool rewind() override { return true; }
			long m_blocks = 0;
		};
	};

	void BM_Engine256FilteredThroughSDL(benchmark::State& state)
	{
		SetDiskDriver();
		Mixer mixer;
		if (!mixer.init(MakeSDLBackend(Frames)))
		{
			state.SkipWithError("SDL audio did not open");
			return;
		}
		EngineScene scene;
		scene.start(mixer, true);
		CountingSource counter;
		mixer.play(counter);
		RunThroughDisk(state);
		mixer.deinit();
	}
	BENCHMARK(BM_Engine256FilteredThroughSDL)->Unit(benchmark::kMicrosecond)->UseRealTime();
}

BENCHMARK_MAIN();
