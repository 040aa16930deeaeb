// Spectra through FFTW3's real-input transform, repacked to the engine's layout: N / 2 magnitudes scaled by
// 1 / (N / 2), the first holding the DC and Nyquist terms together.
#include "audio/fft/CFFT.hpp"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "core/engine/EngineCore.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		// Index 0 gives 256 points and index 6 gives 16384, which is CFFT::MaxSize.
		[[nodiscard]] size_t SizeOf(const FFTSizeIndex index) noexcept
		{
			return size_t{256} << std::min<size_t>(static_cast<size_t>(index), CFFT::SizeCount - 1);
		}
	}

	CFFT::~CFFT()
	{
		for (auto& made : m_plans)
		{
			if (made)
			{
				fftwf_destroy_plan(static_cast<fftwf_plan>(made));
				made = nullptr;
			}
		}
		// FFTW is loaded on its first call: a program that never asked for a spectrum never loads it.
		if (m_data)
		{
			fftwf_free(m_data);
		}
		if (m_spectrum)
		{
			fftwf_free(m_spectrum);
		}
	}

	void CFFT::init() {}

	bool CFFT::buffers()
	{
		if (!m_allocated)
		{
			// Set before allocating, so a failed allocation is not tried again.
			m_allocated = true;
			m_data = fftwf_alloc_real(MaxSize);
			m_spectrum = fftwf_alloc_complex(MaxSize / 2 + 1);
		}
		return (m_data != nullptr) && (m_spectrum != nullptr);
	}

	// Each size's plan is made on its first transform: planning every size would cost a start-up that most
	// programs never use it.
	void* CFFT::plan(const size_t index)
	{
		if (!m_planned[index])
		{
			// Marked even if planning fails; the null plan is then remembered and later calls
			// return it.
			m_planned[index] = true;
			if (m_data && m_spectrum)
			{
				// FFTW's planner is not thread-safe.
				static std::mutex planner;
				const std::lock_guard lock{planner};
				const int n = static_cast<int>(size_t{256} << index);
				// The samples are already in m_data when a size is first planned. FFTW_ESTIMATE
				// leaves the arrays untouched, while a measuring planner would overwrite them.
				// FFTW_DESTROY_INPUT lets a transform spoil its input, so m_data must be refilled
				// before each one.
				m_plans[index] = fftwf_plan_dft_r2c_1d(n, m_data, static_cast<fftwf_complex*>(m_spectrum),
				                                       FFTW_ESTIMATE | FFTW_DESTROY_INPUT);
			}
		}
		return m_plans[index];
	}

	// Expects n samples in m_data. Size, rate and resolution are set even when no plan exists, so
	// the caller gets a well-formed silent spectrum. At 44100 Hz and 256 points, the resolution is
	// about 172.3 Hz per bin.
	void CFFT::transform(FFTResult& result, const size_t n, const size_t index, const uint32 sampleRate)
	{
		const size_t half = n / 2;
		result.buffer.resize(half);
		result.sampleRate = sampleRate;
		result.resolution = static_cast<double>(sampleRate) / static_cast<double>(n);
		void* const transformPlan = plan(index);
		if (!transformPlan)
		{
			std::fill(result.buffer.begin(), result.buffer.end(), 0.0f);
			return;
		}
		fftwf_execute(static_cast<fftwf_plan>(transformPlan));
		const auto* spectrum = static_cast<const fftwf_complex*>(m_spectrum);
		const float scale = 1.0f / static_cast<float>(half);
		// For real input the DC and Nyquist terms have no imaginary part, so their two real parts
		// can share one slot.
		result.buffer[0] = std::hypot(spectrum[0][0], spectrum[half][0]) * scale;
		for (size_t i = 1; i < half; ++i)
		{
			// With this scale a full-scale sine centred on a bin gives about 1.0, as its raw
			// magnitude is n / 2.
			result.buffer[i] = std::hypot(spectrum[i][0], spectrum[i][1]) * scale;
		}
	}

	void CFFT::fft(FFTResult& result, const float* samples, const size_t count, const uint32 sampleRate,
	               const FFTSizeIndex index)
	{
		const size_t n = SizeOf(index);
		// Without buffers, plan() returns null and transform() fills the result with zeros.
		if (!buffers())
		{
			transform(result, n, static_cast<size_t>(index), sampleRate);
			return;
		}
		// A null pointer counts as no samples; input beyond n is ignored, and a shorter one is
		// padded with zeros.
		const size_t used = samples ? std::min(count, n) : 0;
		if (used > 0)
		{
			std::memcpy(m_data, samples, used * sizeof(float));
		}
		std::fill(m_data + used, m_data + n, 0.0f);
		transform(result, n, static_cast<size_t>(index), sampleRate);
	}

	void CFFT::fft(FFTResult& result, const Array<WaveSampleS16>& ring, const size_t position,
	               const uint32 sampleRate, const FFTSizeIndex index)
	{
		const size_t n = SizeOf(index);
		if (!buffers())
		{
			transform(result, n, static_cast<size_t>(index), sampleRate);
			return;
		}
		if (ring.empty())
		{
			std::fill(m_data, m_data + n, 0.0f);
		}
		else
		{
			// position is one past the newest sample. The walk goes backwards, so the data is
			// reversed in time, which leaves the magnitudes of a real signal unchanged. A ring
			// shorter than n is repeated.
			size_t k = std::min(position, ring.size());
			for (size_t i = 0; i < n; ++i)
			{
				if (k == 0)
				{
					k = ring.size();
				}
				--k;
				// Averages the channels and scales to the range -1 to 1 in one step: 16384 in both
				// gives 32768 / 65536 = 0.5.
				m_data[i] = static_cast<float>(ring[k].left + ring[k].right) * (1.0f / 65536.0f);
			}
		}
		transform(result, n, static_cast<size_t>(index), sampleRate);
	}

	void CFFT::fft(FFTResult& result, const Wave& wave, const size_t position, const FFTSizeIndex index)
	{
		const size_t n = SizeOf(index);
		if (!buffers())
		{
			transform(result, n, static_cast<size_t>(index), wave.sampleRate());
			return;
		}
		// For position 1000 and n = 256 the window is frames 743 to 998. Near the beginning the
		// subtraction would wrap below zero, so the window starts at frame 0 instead.
		const size_t start = (position > n + 1) ? (position - n - 1) : 0;
		const size_t end = std::min(start + n, wave.size());
		size_t i = 0;
		for (size_t f = start; f < end; ++f, ++i)
		{
			m_data[i] = (wave[f].left + wave[f].right) * 0.5f;
		}
		// Covers the part past the wave's end; if start lies beyond it, the loop copies nothing
		// and the whole input is zero.
		std::fill(m_data + i, m_data + n, 0.0f);
		transform(result, n, static_cast<size_t>(index), wave.sampleRate());
	}

	namespace FFT
	{
		// The Analyze overloads share the engine component's input and output buffers, so calls
		// must not overlap.
		void Analyze(FFTResult& result, const float* samples, const size_t count, const uint32 sampleRate,
		             const FFTSampleLength sampleLength)
		{
			ZELVO_ENGINE(FFT)->fft(result, samples, count, sampleRate, sampleLength);
		}

		void Analyze(FFTResult& result, const Array<WaveSampleS16>& ring, const size_t position,
		             const uint32 sampleRate, const FFTSampleLength sampleLength)
		{
			ZELVO_ENGINE(FFT)->fft(result, ring, position, sampleRate, sampleLength);
		}

		void Analyze(FFTResult& result, const Wave& wave, const size_t position, const FFTSampleLength sampleLength)
		{
			ZELVO_ENGINE(FFT)->fft(result, wave, position, sampleLength);
		}
	}
}

ZELVO_COMPONENT_CLASS(FFT, CFFT)
