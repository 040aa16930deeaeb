#pragma once
// The audio output as a whole and its four mix buses.
#include "Array.hpp"
#include "Audio.hpp"
#include "Common.hpp"
#include "Duration.hpp"
#include "FFT.hpp"

namespace zlv::GlobalAudio
{
	// Voices being mixed; every mix bus in use counts as one, paused voices do not.
	[[nodiscard]] size_t GetActiveVoiceCount();

	void PauseAll();
	// Resumes every voice, also those paused one by one before.
	void ResumeAll();

	[[nodiscard]] double GetVolume();
	void SetVolume(double volume);
	// A time of 0 or less sets the volume at once.
	void FadeVolume(double volume, const Duration& time);

	// The 256 latest output samples (silence gives zeros).
	[[nodiscard]] Array<float> GetSamples();
	[[nodiscard]] FFTResult GetFFT();

	// Empty for a bus not yet in use.
	[[nodiscard]] Array<float> BusGetSamples(MixBus busIndex);
	[[nodiscard]] FFTResult BusGetFFT(MixBus busIndex);
	[[nodiscard]] double BusGetVolume(MixBus busIndex);
	void BusSetVolume(MixBus busIndex, double volume);
	void BusFadeVolume(MixBus busIndex, double volume, const Duration& time);

	// Filter slots 0-7 of a bus; other indices change nothing.
	void BusClearFilter(MixBus busIndex, size_t filterIndex);
	void BusSetLowPassFilter(MixBus busIndex, size_t filterIndex, double cutoffFrequency, double resonance, double wet = 1.0);
	void BusSetHighPassFilter(MixBus busIndex, size_t filterIndex, double cutoffFrequency, double resonance, double wet = 1.0);
	void BusSetEchoFilter(MixBus busIndex, size_t filterIndex, double delay, double decay, double wet = 1.0);
	void BusSetReverbFilter(MixBus busIndex, size_t filterIndex, bool freeze, double roomSize, double damp, double width,
	                        double wet = 1.0);
	// Semitones in [-12, 12]; without the SoundTouch library the sound passes unchanged.
	void BusSetPitchShiftFilter(MixBus busIndex, size_t filterIndex, double pitchShift);

	// Whether the pitch-shift library was found at start-up.
	[[nodiscard]] bool SupportsPitchShift();
}
