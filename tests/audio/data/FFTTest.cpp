// Spectra of the FFT component: scaling, bin placement and the three ways its input is gathered.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "EngineTest.hpp"
#include "audio/fft/IZelvoFFT.hpp"
#include "core/engine/EngineCore.hpp"
#include "zlv/FFT.hpp"

using namespace zlv;

namespace
{
	size_t LargestBin(const FFTResult& r)
	{
		return static_cast<size_t>(std::max_element(r.buffer.begin(), r.buffer.end()) - r.buffer.begin());
	}
}

TEST(FFT, ConstantGivesOnlyBinZero)
{
	std::vector<float> samples(256, -0.75f);
	FFTResult r;
	FFT::Analyze(r, samples.data(), samples.size(), 48000, FFTSampleLength::SL256);
	ASSERT_EQ(r.buffer.size(), 128u);
	EXPECT_DOUBLE_EQ(r.resolution, 48000.0 / 256.0);
	EXPECT_EQ(r.sampleRate, 48000u);
	EXPECT_NEAR(r.buffer[0], 1.5f, 1e-5f);
	for (size_t i = 1; i < r.buffer.size(); ++i)
	{
		EXPECT_NEAR(r.buffer[i], 0.0f, 1e-5f) << i;
	}
}

TEST(FFT, SineLandsInItsBin)
{
	for (const auto& [length, n] : {std::pair{FFTSampleLength::SL256, 256}, std::pair{FFTSampleLength::SL4K, 4096},
	                               std::pair{FFTSampleLength::SL16K, 16384}})
	{
		// Bin 10 exactly: amplitude a gives a magnitude of a at that bin.
		std::vector<float> samples(n);
		for (int i = 0; i < n; ++i)
		{
			samples[i] = 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 10.0 * i / n));
		}
		FFTResult r;
		FFT::Analyze(r, samples.data(), samples.size(), 44100, length);
		ASSERT_EQ(r.buffer.size(), static_cast<size_t>(n / 2));
		EXPECT_EQ(LargestBin(r), 10u);
		EXPECT_NEAR(r.buffer[10], 0.5f, 1e-3f);
		EXPECT_NEAR(r.buffer[11], 0.0f, 1e-3f);
	}

	// 100 samples are padded with zeros to the transform's size.
	std::vector<float> few(100, 1.0f);
	FFTResult padded;
	FFT::Analyze(padded, few.data(), few.size(), 44100, FFTSampleLength::SL256);
	EXPECT_EQ(padded.buffer.size(), 128u);
	EXPECT_NEAR(padded.buffer[0], 100.0f / 128.0f, 1e-4f);
}

TEST(FFT, RingIsReadBackwardsFromThePosition)
{
	// A ring of 1000 frames at position 10 with N = 256 reads frames 9 down to 0, then 999 down to 754: a ring
	// that is 1 there and 0 elsewhere gives a DC value of 256 × 1 / 128 exactly when those frames are taken.
	Array<WaveSampleS16> ring(1000, WaveSampleS16{0, 0});
	for (size_t k = 0; k < 10; ++k)
	{
		ring[k] = WaveSampleS16{16384, 16384};
	}
	for (size_t k = 754; k < 1000; ++k)
	{
		ring[k] = WaveSampleS16{16384, 16384};
	}
	FFTResult r;
	FFT::Analyze(r, ring, 10, 44100, FFTSampleLength::SL256);
	ASSERT_EQ(r.buffer.size(), 128u);
	// (16384 + 16384) / 65536 = 0.5 per value.
	EXPECT_NEAR(r.buffer[0], 0.5f * 256.0f / 128.0f, 1e-4f);
	EXPECT_NEAR(r.buffer[1], 0.0f, 1e-4f);

	// One frame less on either side of the window changes the sum.
	ring[753] = WaveSampleS16{16384, 16384};
	ring[754] = WaveSampleS16{0, 0};
	FFT::Analyze(r, ring, 10, 44100, FFTSampleLength::SL256);
	EXPECT_NEAR(r.buffer[0], 0.5f * 255.0f / 128.0f, 1e-4f);

	FFT::Analyze(r, Array<WaveSampleS16>{}, 0, 44100, FFTSampleLength::SL256);
	EXPECT_EQ(r.buffer[0], 0.0f);
}

TEST(FFT, WaveWindowEndsBeforeThePosition)
{
	constexpr size_t n = 256;
	Wave wave{n + 400};
	// Frames 100 to n + 99 hold (1, 0): averaged to 0.5.
	for (size_t i = 100; i < n + 100; ++i)
	{
		wave[i] = WaveSample{1.0f, 0.0f};
	}
	wave.setSampleRate(32000);
	FFTResult r;
	FFT::Analyze(r, wave, n + 101, FFTSampleLength::SL256);
	EXPECT_EQ(r.sampleRate, 32000u);
	EXPECT_NEAR(r.buffer[0], 0.5f * 256.0f / 128.0f, 1e-4f);
	EXPECT_NEAR(r.buffer[3], 0.0f, 1e-4f);

	// At position 0 the first N frames: here 156 of them are set.
	FFT::Analyze(r, wave, 0, FFTSampleLength::SL256);
	EXPECT_NEAR(r.buffer[0], 0.5f * 156.0f / 128.0f, 1e-3f);

	// A short wave is padded with zeros.
	FFT::Analyze(r, Wave{size_t{10}, WaveSample{1.0f}}, 5, FFTSampleLength::SL256);
	EXPECT_NEAR(r.buffer[0], 10.0f / 128.0f, 1e-4f);
}
