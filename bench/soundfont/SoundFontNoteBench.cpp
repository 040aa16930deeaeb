// A one-second sound-font note, Audio(GMInstrument, PianoKey, Duration), inside a headless engine, against
// FluidSynth driven directly: one synthesiser with the engine's sound font loaded, fluid_synth_noteon and
// fluid_synth_write_float into a buffer for the same note (one second held, one second of release, 44.1 kHz).
//
//   LP_NUM_THREADS=2 taskset -c 0-1 build/release/bench/soundfont/zelvo_soundfont_note_bench 2>/dev/null
//
// Before the repeated figures it prints the first call of each side, in the same process: the engine's first
// note (which may load the sound font), and FluidSynth's settings, synthesiser and font loading plus its note.
// bench/soundfont/first_note.sh runs that many times, both orders, and prints the medians.
#include <benchmark/benchmark.h>
#include <fluidsynth.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "core/engine/EngineProcess.hpp"
#include "zlv/Audio.hpp"
#include "zlv/CacheFolder.hpp"
#include "zlv/EngineOptions.hpp"
#include "zlv/System.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/Wave.hpp"

namespace
{
	[[maybe_unused]] const bool g_headless = (zlv::SetEngineOption(zlv::EngineOption::Renderer::Headless), true);

	constexpr int SampleRate = 44100;

	double MsSince(const std::chrono::steady_clock::time_point start)
	{
		return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
	}

	struct DirectSynth
	{
		fluid_settings_t* settings = nullptr;
		fluid_synth_t* synth = nullptr;
		int font = FLUID_FAILED;

		DirectSynth()
		{
			for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
			{
				fluid_set_log_function(level, nullptr, nullptr);
			}
			settings = new_fluid_settings();
			fluid_settings_setint(settings, "synth.reverb.active", 0);
			fluid_settings_setint(settings, "synth.chorus.active", 0);
			fluid_settings_setint(settings, "synth.threadsafe-api", 0);
			fluid_settings_setint(settings, "synth.cpu-cores", 1);
			fluid_settings_setnum(settings, "synth.sample-rate", SampleRate);
			fluid_settings_setnum(settings, "synth.gain", 1.0);
			fluid_settings_setint(settings, "synth.lock-memory", 0);
			synth = new_fluid_synth(settings);
			const std::string path = zlv::TextCodec::ToUTF8(zlv::EngineCacheFolder() + U"soundfont/GMGSx.sf2");
			font = fluid_synth_sfload(synth, path.c_str(), 1);
		}

		~DirectSynth()
		{
			delete_fluid_synth(synth);
			delete_fluid_settings(settings);
		}

		// The same note as the engine's: held one second, released for one.
		void note(std::vector<float>& buffer)
		{
			buffer.resize(2 * 2 * SampleRate);
			fluid_synth_program_select(synth, 0, font, 0, 0);
			fluid_synth_noteon(synth, 0, 69, 127);
			fluid_synth_write_float(synth, SampleRate, buffer.data(), 0, 2, buffer.data(), 1, 2);
			fluid_synth_noteoff(synth, 0, 69);
			float* const release = buffer.data() + 2 * SampleRate;
			fluid_synth_write_float(synth, SampleRate, release, 0, 2, release, 1, 2);
		}
	};

	void EngineNote(benchmark::State& state)
	{
		for (auto _ : state)
		{
			zlv::Audio audio{zlv::GMInstrument::Piano1, zlv::PianoKey::A4, zlv::Duration{1.0}};
			benchmark::DoNotOptimize(audio.samples());
		}
	}
	BENCHMARK(EngineNote)->Unit(benchmark::kMillisecond);

	void FluidSynthDirectNote(benchmark::State& state)
	{
		DirectSynth direct;
		std::vector<float> buffer;
		for (auto _ : state)
		{
			direct.note(buffer);
			benchmark::DoNotOptimize(buffer.data());
		}
	}
	BENCHMARK(FluidSynthDirectNote)->Unit(benchmark::kMillisecond);
}

void Main()
{
	{
		// Which side's first call comes first in the process (ZELVO_NOTE_FIRST=direct swaps them): the second
		// finds what the first left warm (the font's pages, FluidSynth's tables), so a run of both orders is fair.
		const char* const order = std::getenv("ZELVO_NOTE_FIRST");
		const bool directFirst = (order != nullptr) && (std::strcmp(order, "direct") == 0);
		double engineMs = 0.0;
		double waveMs = 0.0;
		double directMs = 0.0;
		size_t samples = 0;
		const auto engineSide = [&]
		{
			// The same steps as Audio(GMInstrument, PianoKey, Duration), timed apart: the note, then the Audio.
			const auto start = std::chrono::steady_clock::now();
			const zlv::Wave wave{zlv::GMInstrument::Piano1, zlv::PianoKey::A4, zlv::Duration{1.0}};
			waveMs = MsSince(start);
			const zlv::Audio audio{wave};
			engineMs = MsSince(start);
			samples = audio.samples();
		};
		const auto directSide = [&]
		{
			const auto start = std::chrono::steady_clock::now();
			DirectSynth direct;
			std::vector<float> buffer;
			direct.note(buffer);
			directMs = MsSince(start);
		};
		if (directFirst)
		{
			directSide();
			engineSide();
		}
		else
		{
			engineSide();
			directSide();
		}
		std::printf("first note (%s first): engine %.1f ms (the wave %.1f ms, then the Audio %.1f ms), FluidSynth "
		            "directly (settings, synthesiser, font, note) %.1f ms, ratio %.2fx (%zu samples)\n",
		            directFirst ? "FluidSynth" : "engine", engineMs, waveMs, engineMs - waveMs, directMs,
		            engineMs / directMs, samples);
		std::fflush(stdout);
	}

	zlv::detail::CommandLineArgv arguments;
	benchmark::Initialize(arguments.argc(), arguments.argv());
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
}
