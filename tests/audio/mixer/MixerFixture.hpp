/*
 * Generates test signals, runs a mixer by hand and measures what comes out. A test builds a
 * Planar, load() turns it into a source, the test plays that on the mixer, and pull() mixes an
 * exact number of frames and returns them split into channels. Since a test decides how many
 * frames are mixed, it can name the frame at which something must happen. The measuring functions
 * work on one channel and a range of frames, with `to` exclusive.
 */
#pragma once
// A mixer on the manual back end and the measurements the mixer tests share.
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>
#include "audio/mixer/BusSource.hpp"
#include "audio/mixer/Filters.hpp"
#include "audio/mixer/MemorySource.hpp"
#include "audio/mixer/Mixer.hpp"

namespace zlv::mix::test
{
	inline constexpr uint32_t Rate = 44100;

	// Planar stereo frames: left block, then right block.
	struct Planar
	{
		std::vector<float> left;
		std::vector<float> right;

		// Both channels must have the same length, because load() passes only the left one's as
		// the frame count.
		[[nodiscard]] std::vector<float> data() const
		{
			std::vector<float> out = left;
			out.insert(out.end(), right.begin(), right.end());
			return out;
		}
	};

	inline Planar Sine(const double frequency, const double amplitude, const size_t frames, const double rate = Rate)
	{
		Planar p;
		for (size_t i = 0; i < frames; ++i)
		{
			const auto v = static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * frequency * i / rate));
			p.left.push_back(v);
			p.right.push_back(v);
		}
		return p;
	}

	inline Planar Constant(const float value, const size_t frames)
	{
		return Planar{std::vector<float>(frames, value), std::vector<float>(frames, value)};
	}

	// Interleaved stereo output split into channels.
	struct Output
	{
		std::vector<float> left;
		std::vector<float> right;
	};

	inline double RMS(const std::vector<float>& v, const size_t from = 0, size_t to = 0)
	{
		// A `to` of 0 stands for the end of the vector. The range must hold at least one frame, or
		// the division below is by zero.
		if (to == 0)
		{
			to = v.size();
		}
		double sum = 0.0;
		for (size_t i = from; i < to; ++i)
		{
			sum += static_cast<double>(v[i]) * v[i];
		}
		return std::sqrt(sum / static_cast<double>(to - from));
	}

	// Power of one frequency (Goertzel), for comparing a tone's level before and after a filter.
	inline double ToneLevel(const std::vector<float>& v, const double frequency, const size_t from, const size_t to, const double rate = Rate)
	{
		// Sine and cosine sums together make the result independent of the tone's phase.
		double re = 0.0;
		double im = 0.0;
		for (size_t i = from; i < to; ++i)
		{
			const double phase = 2.0 * std::numbers::pi * frequency * i / rate;
			re += v[i] * std::cos(phase);
			im += v[i] * std::sin(phase);
		}
		// The factor 2 / N turns the sum into an amplitude: a sine of amplitude 0.5 reads 0.5 when
		// the range holds whole cycles.
		return 2.0 * std::sqrt(re * re + im * im) / static_cast<double>(to - from);
	}

	// The strongest frequency by a fine scan with a Hann window: accurate to a few hertz over a second of signal.
	inline double PeakFrequency(const std::vector<float>& v, const size_t from, const size_t to, const double lo, const double hi,
	                            const double stepHz = 1.0, const double rate = Rate)
	{
		std::vector<double> windowed(to - from);
		for (size_t i = 0; i < windowed.size(); ++i)
		{
			// The window fades both ends to zero, which keeps energy from spreading to distant
			// frequencies. It needs at least two frames, as it divides by the size less one.
			const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (windowed.size() - 1));
			windowed[i] = v[from + i] * w;
		}
		double best = lo;
		// Below any real power, so the first frequency is always taken; silence returns `lo`.
		double bestPower = -1.0;
		// Each step runs over the whole signal, so a wide range or a fine step quickly becomes
		// slow.
		for (double f = lo; f <= hi; f += stepHz)
		{
			double re = 0.0;
			double im = 0.0;
			const double w = 2.0 * std::numbers::pi * f / rate;
			for (size_t i = 0; i < windowed.size(); ++i)
			{
				re += windowed[i] * std::cos(w * i);
				im += windowed[i] * std::sin(w * i);
			}
			const double power = re * re + im * im;
			if (power > bestPower)
			{
				bestPower = power;
				best = f;
			}
		}
		return best;
	}

	class MixerTest : public ::testing::Test
	{
	protected:
		MixerTest()
		{
			auto backend = std::make_unique<ManualBackend>(Rate);
			// The mixer takes ownership of the back end; this plain pointer is kept to drive it
			// and is valid only while the mixer holds it.
			m_backend = backend.get();
			EXPECT_TRUE(mixer.init(std::move(backend)));
		}

		// Mixes `frames` frames and appends them to the recorded output.
		Output pull(const size_t frames, const uint32_t chunk = 1024)
		{
			// Holds this call's frames only: index 0 is the first frame after the previous pull.
			Output out;
			std::vector<float> buffer(2 * static_cast<size_t>(chunk));
			size_t done = 0;
			while (done < frames)
			{
				// The last block may be short: 3000 frames in chunks of 700 are four full blocks
				// and one of 200.
				const auto n = static_cast<uint32_t>(std::min<size_t>(chunk, frames - done));
				m_backend->pull(buffer.data(), n);
				for (uint32_t i = 0; i < n; ++i)
				{
					out.left.push_back(buffer[2 * i]);
					out.right.push_back(buffer[2 * i + 1]);
				}
				done += n;
			}
			return out;
		}

		std::unique_ptr<MemorySource> load(const Planar& p, const float rate = Rate)
		{
			auto source = std::make_unique<MemorySource>();
			const auto data = p.data();
			EXPECT_TRUE(source->loadRaw(data.data(), p.left.size(), rate));
			return source;
		}

		// As a fixture member it outlives the buses, filters and sources that a test body declares
		// as locals.
		Mixer mixer;

	private:
		ManualBackend* m_backend = nullptr;
	};
}
