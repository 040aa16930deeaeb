#pragma once
// Magnitude spectra of sound: from float samples, from a ring of 16-bit stereo frames, or from a Wave just before a
// position. Main thread only (the transform buffers are shared).
#include "Array.hpp"
#include "Common.hpp"
#include "Wave.hpp"

namespace zlv
{
	// Transform size 256 × 2^index: 256 to 16384 samples.
	enum class FFTSampleLength : uint8
	{
		SL256,
		SL512,
		SL1K,
		SL2K,
		SL4K,
		SL8K,
		SL16K,
		Default = SL2K,
	};
	using FFTSizeIndex = FFTSampleLength;

	// N / 2 magnitudes; value i is bin i at resolution Hz per bin (value 0 holds the DC and Nyquist terms together).
	struct FFTResult
	{
		Array<float> buffer;
		double resolution = 0.0;
		uint32 sampleRate = 0;
	};

	// One frame of 16-bit stereo sound.
	struct WaveSampleS16
	{
		int16 left;
		int16 right;
	};

	namespace FFT
	{
		void Analyze(FFTResult& result, const float* samples, size_t count, uint32 sampleRate,
		             FFTSampleLength sampleLength = FFTSampleLength::Default);
		// The N frames before position, read backwards around the ring.
		void Analyze(FFTResult& result, const Array<WaveSampleS16>& ring, size_t position, uint32 sampleRate,
		             FFTSampleLength sampleLength = FFTSampleLength::Default);
		// The N frames ending just before position (channels averaged), at the wave's sample rate.
		void Analyze(FFTResult& result, const Wave& wave, size_t position,
		             FFTSampleLength sampleLength = FFTSampleLength::Default);
	}
}
