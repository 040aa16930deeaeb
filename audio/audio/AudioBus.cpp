/*
 * Runs one mix bus: the constructor starts the bus source as a voice on the mixer, and that
 * voice's handle then carries the volume and the live filter parameters. Each filter slot has an
 * owned filter object and a kind tag, which must change together because the tag decides which
 * class the object is cast to. Setting a filter of the kind already in the slot updates it in
 * place; another kind builds a new object and swaps it in. The bus source holds raw pointers to
 * the filters, so a filter is detached before it is destroyed.
 */
#include "audio/audio/AudioBus.hpp"
#include <algorithm>
#include "audio/audio/PitchShiftFilter.hpp"
#include "audio/mixer/Filters.hpp"

namespace zlv
{
	// Started unpaused at full volume and centre pan, so sounds placed on the bus are heard at
	// once.
	AudioBus::AudioBus(mix::Mixer& mixer, const SoundTouchFunctions* soundTouch) : m_mixer{&mixer}, m_soundTouch{soundTouch}
	{
		m_voice = m_mixer->play(m_bus, 1.0f, 0.0f, false);
	}

	// Filters are detached while the bus still exists. Members are destroyed in reverse order,
	// which would free m_filters before m_bus and leave the bus with pointers to dead filters.
	AudioBus::~AudioBus()
	{
		for (size_t i = FilterCount; i-- > 0;)
		{
			clearFilter(i);
		}
		m_bus.stop();
	}

	double AudioBus::getVolume() const
	{
		return m_mixer->getVolume(m_voice);
	}

	void AudioBus::setVolume(const double volume)
	{
		m_mixer->setVolume(m_voice, static_cast<float>(volume));
	}

	void AudioBus::fadeVolume(const double volume, const Duration& time)
	{
		m_mixer->fadeVolume(m_voice, static_cast<float>(volume), time.count());
	}

	void AudioBus::clearFilter(const size_t index)
	{
		if ((index >= FilterCount) || !m_filters[index])
		{
			return;
		}
		// Detach first, free second: the bus must not hold a pointer to a filter that is already
		// gone.
		m_bus.setFilter(static_cast<uint32>(index), nullptr);
		m_filters[index].reset();
		m_kinds[index] = Kind::None;
	}

	// The assignment frees the old filter, so the bus lets go of it beforehand. The bus then gets
	// only a raw pointer; ownership stays in m_filters.
	void AudioBus::replace(const size_t index, std::unique_ptr<mix::Filter> filter, const Kind kind)
	{
		if (m_filters[index])
		{
			m_bus.setFilter(static_cast<uint32>(index), nullptr);
		}
		m_filters[index] = std::move(filter);
		m_kinds[index] = kind;
		m_bus.setFilter(static_cast<uint32>(index), m_filters[index].get());
	}

	// Reaches the filter running on the bus voice, as opposed to the filter object in the slot.
	// Parameter 0 is the wet level for the filters set here.
	void AudioBus::setLive(const size_t index, const uint32 param, const double value)
	{
		m_mixer->setFilterParameter(m_voice, static_cast<uint32>(index), param, static_cast<float>(value));
	}

	void AudioBus::setBiquad(const size_t index, const int type, const double cutoffFrequency, const double resonance, const double wet)
	{
		if (index >= FilterCount)
		{
			return;
		}
		const auto frequency = static_cast<float>(cutoffFrequency);
		const auto q = static_cast<float>(resonance);
		// Both sides are updated: setParams changes the stored filter object, and the setLive
		// calls change the voice that is already playing, so the filter need not be replaced.
		if (m_kinds[index] == Kind::Biquad)
		{
			static_cast<mix::BiquadFilter&>(*m_filters[index]).setParams(type, frequency, q);
			setLive(index, 1, type);
			setLive(index, 2, frequency);
			setLive(index, 3, q);
		}
		else
		{
			auto filter = std::make_unique<mix::BiquadFilter>();
			filter->setParams(type, frequency, q);
			replace(index, std::move(filter), Kind::Biquad);
		}
		setLive(index, 0, wet);
	}

	void AudioBus::setLowPassFilter(const size_t index, const double cutoffFrequency, const double resonance, const double wet)
	{
		setBiquad(index, mix::BiquadFilter::LowPass, cutoffFrequency, resonance, wet);
	}

	void AudioBus::setHighPassFilter(const size_t index, const double cutoffFrequency, const double resonance, const double wet)
	{
		setBiquad(index, mix::BiquadFilter::HighPass, cutoffFrequency, resonance, wet);
	}

	void AudioBus::setEchoFilter(const size_t index, double delay, const double decay, const double wet)
	{
		if (index >= FilterCount)
		{
			return;
		}
		// A delay of 0 or less is raised to 0.0001, so the echo filter is not given an empty
		// delay.
		delay = std::max(delay, 0.0001);
		if (m_kinds[index] == Kind::Echo)
		{
			static_cast<mix::EchoFilter&>(*m_filters[index]).setParams(static_cast<float>(delay), static_cast<float>(decay), 0.0f);
			// A fresh instance with the new delay line: a sounding echo starts anew.
			m_bus.setFilter(static_cast<uint32>(index), m_filters[index].get());
		}
		else
		{
			auto filter = std::make_unique<mix::EchoFilter>();
			filter->setParams(static_cast<float>(delay), static_cast<float>(decay), 0.0f);
			replace(index, std::move(filter), Kind::Echo);
		}
		setLive(index, 0, wet);
	}

	void AudioBus::setReverbFilter(const size_t index, const bool freeze, const double roomSize, const double damp, const double width,
	                               const double wet)
	{
		if (index >= FilterCount)
		{
			return;
		}
		// In the order of the live parameters, shifted by one because 0 is the wet level:
		// values[0], the freeze switch, goes to parameter 1 and values[3], the width, to parameter
		// 4.
		const float values[4] = {freeze ? 1.0f : 0.0f, static_cast<float>(roomSize), static_cast<float>(damp), static_cast<float>(width)};
		if (m_kinds[index] == Kind::Reverb)
		{
			static_cast<mix::FreeverbFilter&>(*m_filters[index]).setParams(values[0], values[1], values[2], values[3]);
			for (uint32 p = 0; p < 4; ++p)
			{
				setLive(index, p + 1, values[p]);
			}
		}
		else
		{
			auto filter = std::make_unique<mix::FreeverbFilter>();
			filter->setParams(values[0], values[1], values[2], values[3]);
			replace(index, std::move(filter), Kind::Reverb);
		}
		setLive(index, 0, wet);
	}

	void AudioBus::setPitchShiftFilter(const size_t index, const double pitchShift)
	{
		if (index >= FilterCount)
		{
			return;
		}
		// Written as two accepting comparisons, so NaN counts as out of range. A new filter then
		// starts with a pitch of 0.
		const bool inRange = (-12.0 <= pitchShift) && (pitchShift <= 12.0);
		if (m_kinds[index] == Kind::PitchShift)
		{
			if (inRange)
			{
				static_cast<CustomFilter&>(*m_filters[index]).setPitch(static_cast<float>(pitchShift));
			}
			setLive(index, 1, pitchShift);
		}
		else
		{
			// m_soundTouch is null when CAudio has no pitch shift support to offer.
			auto filter = std::make_unique<CustomFilter>(m_soundTouch);
			filter->setPitch(inRange ? static_cast<float>(pitchShift) : 0.0f);
			replace(index, std::move(filter), Kind::PitchShift);
		}
		setLive(index, 0, 1.0);
	}

	void AudioBus::getSamples(Array<float>& samples)
	{
		samples.resize(mix::VisualizationSize);
		m_bus.getWave(samples.data());
	}

	// The resolution is 44100 / 512, about 86.13, even if the device runs at another rate. The
	// buffer is sized first because calcFFT writes through a bare pointer.
	void AudioBus::getFFT(FFTResult& result)
	{
		result.buffer.resize(mix::VisualizationSize);
		m_bus.calcFFT(result.buffer.data());
		for (float& value : result.buffer)
		{
			value *= 0.25f;
		}
		result.sampleRate = SpectrumSampleRate;
		result.resolution = SpectrumSampleRate / 512.0;
	}
}
