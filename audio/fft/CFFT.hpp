#pragma once
#include "audio/fft/IZelvoFFT.hpp"

namespace zlv
{
	class CFFT final : public IZelvoFFT
	{
	public:
		CFFT() = default;
		~CFFT() override;
		CFFT(const CFFT&) = delete;
		CFFT& operator=(const CFFT&) = delete;

		void init() override;
		void fft(FFTResult& result, const float* samples, size_t count, uint32 sampleRate,
		         FFTSizeIndex index) override;
		void fft(FFTResult& result, const Array<WaveSampleS16>& ring, size_t position, uint32 sampleRate,
		         FFTSizeIndex index) override;
		void fft(FFTResult& result, const Wave& wave, size_t position, FFTSizeIndex index) override;

		static constexpr size_t MaxSize = 16384;
		static constexpr size_t SizeCount = 7;

	private:
		// Transforms the first n values of the data buffer into the result's magnitudes.
		void transform(FFTResult& result, size_t n, size_t index, uint32 sampleRate);

		// The shared input and output buffers, allocated on the first transform; false when they could not be had.
		[[nodiscard]] bool buffers();

		// The plan of one size, made on first use; null when FFTW could not make it.
		[[nodiscard]] void* plan(size_t index);

		void* m_plans[SizeCount] = {};
		bool m_planned[SizeCount] = {};
		bool m_allocated = false;
		float* m_data = nullptr;
		void* m_spectrum = nullptr; // fftwf_complex[MaxSize / 2 + 1]
	};
}
