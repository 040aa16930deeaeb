#pragma once
// One of the four mix buses: a bus voice on the mixer's root with its volume and 8 filter slots.
#include <array>
#include <memory>
#include "audio/audio/IZelvoAudio.hpp"
#include "audio/mixer/BusSource.hpp"
#include "zlv/Array.hpp"
#include "zlv/Duration.hpp"
#include "zlv/FFT.hpp"

namespace zlv
{
	class AudioBus
	{
	public:
		static constexpr size_t FilterCount = mix::FilterSlotCount;
		// The rate a bus reports for its spectrum, whatever the output runs at.
		static constexpr uint32 SpectrumSampleRate = 44100;

		AudioBus(mix::Mixer& mixer, const SoundTouchFunctions* soundTouch);
		~AudioBus();
		AudioBus(const AudioBus&) = delete;
		AudioBus& operator=(const AudioBus&) = delete;

		[[nodiscard]] mix::BusSource& bus() noexcept { return m_bus; }
		[[nodiscard]] uint32 voiceHandle() const noexcept { return m_voice; }

		[[nodiscard]] double getVolume() const;
		void setVolume(double volume);
		void fadeVolume(double volume, const Duration& time);

		// Filter indices from 8 on change nothing.
		void clearFilter(size_t index);
		void setLowPassFilter(size_t index, double cutoffFrequency, double resonance, double wet);
		void setHighPassFilter(size_t index, double cutoffFrequency, double resonance, double wet);
		void setEchoFilter(size_t index, double delay, double decay, double wet);
		void setReverbFilter(size_t index, bool freeze, double roomSize, double damp, double width, double wet);
		void setPitchShiftFilter(size_t index, double pitchShift);

		void getSamples(Array<float>& samples);
		void getFFT(FFTResult& result);

	private:
		enum class Kind : uint8
		{
			None,
			Biquad,
			Echo,
			Reverb,
			PitchShift,
		};

		mix::BusSource m_bus;
		mix::Mixer* m_mixer;
		const SoundTouchFunctions* m_soundTouch;
		uint32 m_voice = 0;
		std::array<std::unique_ptr<mix::Filter>, FilterCount> m_filters;
		std::array<Kind, FilterCount> m_kinds{};

		void setBiquad(size_t index, int type, double cutoffFrequency, double resonance, double wet);
		void replace(size_t index, std::unique_ptr<mix::Filter> filter, Kind kind);
		void setLive(size_t index, uint32 param, double value);
	};
}
