/*
 * Starts voices on a bus through the mixer and keeps a ring of the bus's latest mixed frames,
 * which record fills on the mixing thread and getWave copies out under the mixer's lock.
 */
#include "audio/mixer/BusSource.hpp"

namespace zlv::mix
{
	namespace
	{
		// The bus voice's instance makes nothing by itself: the mixer fills its block from the bus's voices.
		class BusInstance final : public SourceInstance
		{
		public:
			uint32_t getAudio(float*, uint32_t, uint32_t) override { return 0; }
			bool hasEnded() override { return false; }
			bool rewind() override { return true; }
			bool seek(uint64_t) override { return true; }
		};
	}

	BusSource::~BusSource()
	{
		// Must run here, while the ring still exists: a bus voice left playing would call record
		// on a half-destroyed object.
		stop();
	}

	std::unique_ptr<SourceInstance> BusSource::createInstance()
	{
		return std::make_unique<BusInstance>();
	}

	uint32_t BusSource::play(Source& source, const float volume, const float pan, const bool paused)
	{
		if ((m_mixer == nullptr) || (m_voice == 0))
		{
			return 0;
		}
		return m_mixer->play(source, volume, pan, paused, m_voice);
	}

	void BusSource::getWave(float* out)
	{
		if (m_mixer == nullptr)
		{
			for (uint32_t i = 0; i < VisualizationSize; ++i)
			{
				out[i] = 0.0f;
			}
			return;
		}
		std::lock_guard lock{m_mixer->lock()};
		for (uint32_t i = 0; i < VisualizationSize; ++i)
		{
			// m_write is the next slot to overwrite and so the oldest frame: at 3, the copy runs
			// from 3 round to 2.
			out[i] = m_wave[(m_write + i) % VisualizationSize];
		}
	}

	void BusSource::calcFFT(float* out)
	{
		std::array<float, VisualizationSize> wave{};
		getWave(wave.data());
		Mixer::CalcFFT(wave.data(), out);
	}

	void BusSource::record(const float* left, const float* right, const uint32_t frames) noexcept
	{
		for (uint32_t i = 0; i < frames; ++i)
		{
			m_wave[m_write] = (left[i] + right[i]) * 0.5f;
			m_write = (m_write + 1) % VisualizationSize;
		}
	}
}
