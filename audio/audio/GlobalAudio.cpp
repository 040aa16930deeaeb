/*
 * Offers the audio component's whole-mix and per-bus controls as free functions. Each call fetches
 * the component anew, turns a MixBus into a plain index where one is needed, and forwards; no
 * state is kept here. The filter functions first check the slot number and silently do nothing
 * when it is out of range, so a caller gets no sign of a refused filter.
 */
#include "zlv/GlobalAudio.hpp"
#include <algorithm>
#include "audio/audio/AudioBus.hpp"
#include "audio/audio/IZelvoAudio.hpp"
#include "core/engine/EngineCore.hpp"

namespace zlv::GlobalAudio
{
	namespace
	{
		[[nodiscard]] IZelvoAudio& Component()
		{
			// Dereferenced at once, so these functions may be called only while the engine and its
			// audio component exist.
			return *ZELVO_ENGINE(Audio);
		}

		[[nodiscard]] size_t Index(const MixBus bus) noexcept
		{
			// The enumerator's value is the bus index itself, so renumbering MixBus would redirect
			// sound to other buses. The range is not checked here.
			return static_cast<size_t>(bus);
		}

		[[nodiscard]] bool ValidFilter(const size_t filterIndex) noexcept
		{
			// Slots run from 0 to FilterCount - 1. The type is unsigned, so a -1 passed in becomes
			// a huge number and fails this one test as well.
			return filterIndex < AudioBus::FilterCount;
		}
	}

	size_t GetActiveVoiceCount() { return Component().getActiveVoiceCount(); }
	void PauseAll() { Component().pauseAll(); }
	void ResumeAll() { Component().resumeAll(); }
	double GetVolume() { return Component().getGlobalVolume(); }
	void SetVolume(const double volume) { Component().setGlobalVolume(volume); }

	void FadeVolume(const double volume, const Duration& time)
	{
		// A negative time becomes 0: -0.5 s gives max(0.0, -0.5) = 0. The constant stands first on
		// purpose of the result: std::max returns its first argument when the comparison fails, so
		// a NaN also ends as 0.
		Component().fadeGlobalVolume(volume, Duration{std::max(0.0, time.count())});
	}

	Array<float> GetSamples()
	{
		// The component fills an array passed by reference; here a new one is made for each call
		// and handed to the caller, who may keep or change it freely.
		Array<float> samples;
		Component().getGlobalSamples(samples);
		return samples;
	}

	FFTResult GetFFT()
	{
		FFTResult result;
		Component().getGlobalFFT(result);
		return result;
	}

	Array<float> BusGetSamples(const MixBus busIndex)
	{
		Array<float> samples;
		// Same pattern as GetSamples, but for the sound of a single bus.
		Component().getBusSamples(Index(busIndex), samples);
		return samples;
	}

	FFTResult BusGetFFT(const MixBus busIndex)
	{
		FFTResult result;
		Component().getBusFFT(Index(busIndex), result);
		return result;
	}

	double BusGetVolume(const MixBus busIndex) { return Component().getBusVolume(Index(busIndex)); }
	void BusSetVolume(const MixBus busIndex, const double volume) { Component().setBusVolume(Index(busIndex), volume); }

	void BusFadeVolume(const MixBus busIndex, const double volume, const Duration& time)
	{
		Component().fadeBusVolume(Index(busIndex), volume, time);
	}

	void BusClearFilter(const MixBus busIndex, const size_t filterIndex)
	{
		if (ValidFilter(filterIndex))
		{
			Component().clearBusFilter(Index(busIndex), filterIndex);
		}
	}

	void BusSetLowPassFilter(const MixBus busIndex, const size_t filterIndex, const double cutoffFrequency, const double resonance,
	                         const double wet)
	{
		if (ValidFilter(filterIndex))
		{
			Component().setLowPassFilter(Index(busIndex), filterIndex, cutoffFrequency, resonance, wet);
		}
	}

	void BusSetHighPassFilter(const MixBus busIndex, const size_t filterIndex, const double cutoffFrequency, const double resonance,
	                          const double wet)
	{
		if (ValidFilter(filterIndex))
		{
			Component().setHighPassFilter(Index(busIndex), filterIndex, cutoffFrequency, resonance, wet);
		}
	}

	void BusSetEchoFilter(const MixBus busIndex, const size_t filterIndex, const double delay, const double decay, const double wet)
	{
		if (ValidFilter(filterIndex))
		{
			Component().setEchoFilter(Index(busIndex), filterIndex, delay, decay, wet);
		}
	}

	void BusSetReverbFilter(const MixBus busIndex, const size_t filterIndex, const bool freeze, const double roomSize, const double damp,
	                        const double width, const double wet)
	{
		// The slot is checked before Component() is called, so a bad index does not even touch the
		// engine.
		if (ValidFilter(filterIndex))
		{
			Component().setReverbFilter(Index(busIndex), filterIndex, freeze, roomSize, damp, width, wet);
		}
	}

	void BusSetPitchShiftFilter(const MixBus busIndex, const size_t filterIndex, const double pitchShift)
	{
		if (ValidFilter(filterIndex))
		{
			Component().setPitchShiftFilter(Index(busIndex), filterIndex, pitchShift);
		}
	}

	// Depends on a library loaded at run time, so the answer can differ between machines; ask
	// before relying on BusSetPitchShiftFilter.
	bool SupportsPitchShift() { return Component().supportsPitchShift(); }
}
