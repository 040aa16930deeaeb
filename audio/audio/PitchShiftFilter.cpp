/*
 * Shifts the pitch of a bus block in place, with one mono SoundTouch processor per channel for the
 * first two channels. The constructor creates, configures and primes both processors; each
 * filter() call then passes on a changed pitch, feeds the block in and overwrites it with shifted
 * output. With no function table or no processor, the samples stay as they were.
 */
#include "audio/audio/PitchShiftFilter.hpp"
#include <algorithm>
#include <vector>

namespace zlv
{
	const char* CustomFilter::getParamName(const unsigned index) noexcept
	{
		switch (index)
		{
		case 0:
			return "Wet";
		case 1:
			return "Pitch";
		default:
			return nullptr;
		}
	}

	std::unique_ptr<mix::FilterInstance> CustomFilter::createInstance(float)
	{
		return std::make_unique<CustomFilterInstance>(*this, m_functions);
	}

	CustomFilterInstance::CustomFilterInstance(const CustomFilter& filter, const SoundTouchFunctions* functions)
	    : m_functions{functions}
	{
		initParams(2);
		m_params[1] = filter.pitch();
		if (m_functions == nullptr)
		{
			return;
		}
		const std::vector<float> silence(PrimingSamples, 0.0f);
		for (SoundTouchFunctions::Handle* processor : {&m_left, &m_right})
		{
			*processor = m_functions->createInstance();
			if (*processor == nullptr)
			{
				continue;
			}
			// The rate is fixed at ProcessingRate; the sample rates handed to createInstance() and
			// filter() are ignored.
			m_functions->setSampleRate(*processor, ProcessingRate);
			m_functions->setChannels(*processor, 1);
			m_functions->setPitchSemiTones(*processor, m_params[1]);
		}
		for (SoundTouchFunctions::Handle processor : {m_left, m_right})
		{
			if (processor != nullptr)
			{
				m_functions->putSamples(processor, silence.data(), PrimingSamples);
			}
		}
	}

	CustomFilterInstance::~CustomFilterInstance()
	{
		if (m_functions == nullptr)
		{
			return;
		}
		if (m_left != nullptr)
		{
			m_functions->destroyInstance(m_left);
		}
		if (m_right != nullptr)
		{
			m_functions->destroyInstance(m_right);
		}
	}

	void CustomFilterInstance::filter(float* buffer, const uint32_t frames, const uint32_t stride, const uint32_t channels, float)
	{
		// Bit 1 goes with m_params[1], the pitch in semitones.
		if ((m_changed & 2u) && (m_functions != nullptr))
		{
			for (SoundTouchFunctions::Handle processor : {m_left, m_right})
			{
				if (processor != nullptr)
				{
					m_functions->setPitchSemiTones(processor, m_params[1]);
				}
			}
		}
		m_changed = 0;
		process(m_left, buffer, frames);
		if (channels > 1)
		{
			// Channels lie one after another, so the right one starts stride floats in.
			process(m_right, buffer + stride, frames);
		}
	}

	void CustomFilterInstance::process(SoundTouchFunctions::Handle processor, float* data, const uint32_t frames) const
	{
		if ((m_functions == nullptr) || (processor == nullptr))
		{
			return;
		}
		// The input must go in first, since the output overwrites the same memory.
		m_functions->putSamples(processor, data, frames);
		const uint32 available = m_functions->numSamples(processor);
		// With 512 frames asked and 300 ready, 212 zeros precede the 300 samples.
		const uint32 taken = std::min(available, frames);
		// Fewer samples ready than the block holds: silence first, then what there is.
		std::fill_n(data, frames - taken, 0.0f);
		m_functions->receiveSamples(processor, data + (frames - taken), taken);
	}
}
