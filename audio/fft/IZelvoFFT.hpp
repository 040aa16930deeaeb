/*
 * Declares the abstract interface behind the FFT::Analyze functions, with one overload for each
 * sample source: a plain float array, a 16-bit stereo ring and a Wave, which brings its own sample
 * rate.
 */
#pragma once
// Fast Fourier transforms (FFTW3, single precision) of seven fixed sizes.
#include "zlv/FFT.hpp"

namespace zlv
{
	class IZelvoFFT
	{
	public:
		virtual ~IZelvoFFT() = default;
		virtual void init() = 0;
		virtual void fft(FFTResult& result, const float* samples, size_t count, uint32 sampleRate,
		                 FFTSizeIndex index) = 0;
		virtual void fft(FFTResult& result, const Array<WaveSampleS16>& ring, size_t position, uint32 sampleRate,
		                 FFTSizeIndex index) = 0;
		virtual void fft(FFTResult& result, const Wave& wave, size_t position, FFTSizeIndex index) = 0;
	};
}
