/*
 * Makes waves whose contents can be computed frame by frame, pulls the mixer's output into one
 * vector per channel and measures level, tone strength and pitch there. Because sound time moves
 * with the pulls, an index in an Output is an exact distance from the moment of the call. The
 * mixer outlives the single test, so SetUp reuses a manual back end already in place and TearDown
 * puts volumes and filters back.
 */
#pragma once
// Tests inside a running headless engine whose mixer has been switched to the manual back end: every frame of the
// output is pulled, and measured, by the test.
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>
#include "audio/audio/CAudio.hpp"
#include "audio/mixer/Mixer.hpp"
#include "core/engine/EngineCore.hpp"
#include "zlv/Audio.hpp"
#include "zlv/GlobalAudio.hpp"
#include "zlv/Wave.hpp"

namespace zlv::test
{
	inline constexpr uint32 Rate = 44100;

	inline Wave SineWave(const double frequency, const double amplitude, const size_t frames, const uint32 rate = Rate)
	{
		Wave wave(frames, WaveSample::Zero(), rate);
		for (size_t i = 0; i < frames; ++i)
		{
			wave[i] = WaveSample{static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * frequency * i / rate))};
		}
		return wave;
	}

	// Frame i holds (i / frames, -i / frames): every frame tells where it came from.
	inline Wave RampWave(const size_t frames, const uint32 rate = Rate)
	{
		Wave wave(frames, WaveSample::Zero(), rate);
		for (size_t i = 0; i < frames; ++i)
		{
			const float v = static_cast<float>(i) / static_cast<float>(frames);
			wave[i] = WaveSample{v, -v};
		}
		return wave;
	}

	inline Wave ConstantWave(const float value, const size_t frames, const uint32 rate = Rate)
	{
		return Wave(frames, WaveSample{value}, rate);
	}

	struct Output
	{
		std::vector<float> left;
		std::vector<float> right;
	};

	// Covers from up to but not including to; a to of 0 means the end of v. The range must not be
	// empty, since its length is the divisor.
	inline double RMS(const std::vector<float>& v, const size_t from = 0, size_t to = 0)
	{
		to = (to == 0) ? v.size() : to;
		double sum = 0.0;
		for (size_t i = from; i < to; ++i)
		{
			sum += static_cast<double>(v[i]) * v[i];
		}
		return std::sqrt(sum / static_cast<double>(to - from));
	}

	// Correlates with a cosine and a sine, so the phase of the tone does not matter. The factor 2
	// / length turns the sum into an amplitude: over whole periods a sine of amplitude 0.5 gives
	// 0.5.
	inline double ToneLevel(const std::vector<float>& v, const double frequency, const size_t from, const size_t to)
	{
		double re = 0.0;
		double im = 0.0;
		for (size_t i = from; i < to; ++i)
		{
			const double phase = 2.0 * std::numbers::pi * frequency * i / Rate;
			re += v[i] * std::cos(phase);
			im += v[i] * std::sin(phase);
		}
		return 2.0 * std::sqrt(re * re + im * im) / static_cast<double>(to - from);
	}

	// Tries lo, lo + step and so on up to hi, so the answer is no finer than step. Silence gives
	// lo.
	inline double PeakFrequency(const std::vector<float>& v, const size_t from, const size_t to, const double lo, const double hi,
	                            const double step)
	{
		double best = lo;
		double bestPower = -1.0;
		const size_t n = to - from;
		for (double f = lo; f <= hi; f += step)
		{
			double re = 0.0;
			double im = 0.0;
			const double w = 2.0 * std::numbers::pi * f / Rate;
			for (size_t i = 0; i < n; ++i)
			{
				// The Hann window fades both ends to zero, so that a cut-off period smears less
				// into distant frequencies. It needs at least two frames, as it divides by n - 1.
				const double window = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (n - 1));
				re += v[from + i] * window * std::cos(w * i);
				im += v[from + i] * window * std::sin(w * i);
			}
			if (re * re + im * im > bestPower)
			{
				bestPower = re * re + im * im;
				best = f;
			}
		}
		return best;
	}

	class AudioEngineTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			mix::Mixer& mixer = ZELVO_ENGINE(Audio)->getMixer();
			if (mixer.backendName() != "Manual")
			{
				ASSERT_TRUE(mixer.replaceBackend(std::make_unique<mix::ManualBackend>(Rate)));
			}
			m_backend = static_cast<mix::ManualBackend*>(mixer.backend());
			GlobalAudio::SetVolume(1.0);
		}

		void TearDown() override
		{
			GlobalAudio::SetVolume(1.0);
			for (const MixBus bus : {MixBus0, MixBus1, MixBus2, MixBus3})
			{
				// A bus that reports no samples is skipped: setting its volume could bring it into
				// being and shift the voice counts of later tests.
				if (!GlobalAudio::BusGetSamples(bus).isEmpty())
				{
					for (size_t i = 0; i < 8; ++i)
					{
						GlobalAudio::BusClearFilter(bus, i);
					}
					GlobalAudio::BusSetVolume(bus, 1.0);
				}
			}
		}

		Output pull(const size_t frames, const uint32 chunk = 1024)
		{
			Output out;
			std::vector<float> buffer(2 * static_cast<size_t>(chunk));
			for (size_t done = 0; done < frames;)
			{
				// The last chunk takes what is left: 13000 frames in chunks of 777 are 16 full
				// ones and one of 568.
				const auto n = static_cast<uint32>(std::min<size_t>(chunk, frames - done));
				m_backend->pull(buffer.data(), n);
				for (uint32 i = 0; i < n; ++i)
				{
					out.left.push_back(buffer[2 * i]);
					out.right.push_back(buffer[2 * i + 1]);
				}
				done += n;
			}
			return out;
		}

	public:
		Output pullFrames(const size_t frames) { return pull(frames); }

	protected:
		static size_t Voices()
		{
			return GlobalAudio::GetActiveVoiceCount();
		}

	private:
		mix::ManualBackend* m_backend = nullptr;
	};
}
