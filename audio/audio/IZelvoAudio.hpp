/*
 * Separates callers from the audio implementation: they work with ids and bus numbers, and see the
 * mixer and buses only as forward-declared types. A sound begins with one of the create calls,
 * which return its AudioID, is then played on a bus, paused, faded or stopped through that id, and
 * ends with release. The other calls act on the whole mix or on one bus, or drive the speech
 * voice, which needs no id. Two plain structs carry the speech settings and the pitch library's
 * entry points across this boundary.
 */
#pragma once
// The audio component: the mixer, the four mix buses and the table of audio objects behind every Audio handle.
#include <memory>
#include "zlv/Array.hpp"
#include "zlv/Audio.hpp"
#include "zlv/Common.hpp"
#include "zlv/Duration.hpp"
#include "zlv/FFT.hpp"
#include "zlv/FilePath.hpp"
#include "zlv/Wave.hpp"

namespace zlv
{
	// Used here only through pointers, references and shared_ptr, so the names are enough. Code
	// that touches their members must include the real headers, as GlobalAudio.cpp does for
	// AudioBus::FilterCount.
	class AudioBus;
	class IAudioStream;

	namespace mix
	{
		class Mixer;
	}

	// The voice settings of the component's own speech voice.
	struct SpeechParameters
	{
		// With a default on every field, SpeechParameters{} is a complete setting and callers
		// change just what differs. Values given by position follow the declaration order, so a
		// field inserted in the middle would shift them.
		double baseSpeed = 10.0;
		double declination = 0.5;
		double speed = 1.0;
		uint32 baseFrequency = 1330;
		uint8 waveform = 3;
	};

	// SoundTouch's C entry points, in the order they are looked up.
	struct SoundTouchFunctions
	{
		using Handle = void*;
		// The handle is opaque and belongs to whoever created it: each one needs a matching
		// destroyInstance, from the same library.
		Handle (*createInstance)() = nullptr;
		void (*destroyInstance)(Handle) = nullptr;
		// Relative to the original pitch: 12 is an octave up, -12 an octave down, 0 leaves it
		// unchanged.
		void (*setPitchSemiTones)(Handle, float) = nullptr;
		// Channel count and sample rate must both be set before the first putSamples.
		int (*setChannels)(Handle, unsigned int) = nullptr;
		int (*setSampleRate)(Handle, unsigned int) = nullptr;
		// The count is per channel, with the channels interleaved: 512 stereo samples are passed
		// as 512, although the array holds 1024 floats.
		int (*putSamples)(Handle, const float*, unsigned int) = nullptr;
		// The last argument is the room in the buffer, counted per channel. The result is what was
		// really delivered, which can be less and is 0 while the library is still gathering input.
		unsigned int (*receiveSamples)(Handle, float*, unsigned int) = nullptr;
		unsigned int (*numSamples)(Handle) = nullptr;
	};

	class IZelvoAudio
	{
	public:
		// Virtual so that an implementation can be deleted through a pointer to this interface.
		virtual ~IZelvoAudio() = default;
		// Setup's second step, apart from construction; the implementation's output thread starts
		// here.
		virtual void init() = 0;

		[[nodiscard]] virtual size_t getAudioCount() const = 0;
		// Wave&& means the caller gives its wave up: it has to be passed with std::move or as a
		// temporary, and its contents should not be counted on afterwards.
		[[nodiscard]] virtual AudioID create(Wave&& wave, const Duration& loopBegin, const Duration& loopEnd) = 0;
		[[nodiscard]] virtual AudioID create(Wave&& wave, const Optional<AudioLoopTiming>& loop) = 0;
		[[nodiscard]] virtual AudioID createStreamingNonLoop(FilePathView path) = 0;
		[[nodiscard]] virtual AudioID createStreamingLoop(FilePathView path, uint64 loopBegin) = 0;
		// The stream is shared, so the program can keep its own pointer and go on feeding it. The
		// mixing thread calls the stream too, so data used by both sides needs synchronization.
		[[nodiscard]] virtual AudioID createDynamic(std::shared_ptr<IAudioStream> stream, uint32 sampleRate) = 0;
		virtual void release(AudioID id) = 0;

		[[nodiscard]] virtual bool isStreaming(AudioID id) = 0;
		[[nodiscard]] virtual uint32 sampleRate(AudioID id) = 0;
		[[nodiscard]] virtual size_t samples(AudioID id) = 0;
		[[nodiscard]] virtual int64 samplesPlayed(AudioID id) = 0;
		[[nodiscard]] virtual bool isActive(AudioID id) = 0;
		[[nodiscard]] virtual bool isPlaying(AudioID id) = 0;
		[[nodiscard]] virtual bool isPaused(AudioID id) = 0;
		[[nodiscard]] virtual bool isLoop(AudioID id) = 0;
		[[nodiscard]] virtual AudioLoopTiming getLoopTiming(AudioID id) = 0;
		virtual void setLoop(AudioID id, bool loop) = 0;
		virtual void setLoopPoint(AudioID id, const Duration& loopBegin) = 0;
		// The overloads with a Duration fade over that time; those without take no fade at all.
		virtual void play(AudioID id, size_t bus, const Duration& fade) = 0;
		virtual void play(AudioID id, size_t bus) = 0;
		virtual void pause(AudioID id, const Duration& fade) = 0;
		virtual void pause(AudioID id) = 0;
		virtual void stop(AudioID id, const Duration& fade) = 0;
		virtual void stop(AudioID id) = 0;
		// Gives two results: the returned number and the contents of voices, which is an output
		// argument.
		[[nodiscard]] virtual uint32 createVoiceGroup(const Array<AudioID>& ids, Array<uint32>& voices) = 0;
		virtual void playOneShot(AudioID id, size_t bus, double volume, double pan, double speed) = 0;
		virtual void pauseAllShots(AudioID id, const Duration& fade) = 0;
		virtual void pauseAllShots(AudioID id) = 0;
		virtual void resumeAllShots(AudioID id, const Duration& fade) = 0;
		virtual void resumeAllShots(AudioID id) = 0;
		virtual void stopAllShots(AudioID id, const Duration& fade) = 0;
		virtual void stopAllShots(AudioID id) = 0;
		[[nodiscard]] virtual double posSec(AudioID id) = 0;
		virtual bool seekTime(AudioID id, const Duration& position) = 0;
		[[nodiscard]] virtual size_t loopCount(AudioID id) = 0;
		[[nodiscard]] virtual double getVolume(AudioID id) = 0;
		virtual void setVolume(AudioID id, double volume) = 0;
		virtual void fadeVolume(AudioID id, double volume, const Duration& time) = 0;
		[[nodiscard]] virtual double getPan(AudioID id) = 0;
		virtual void setPan(AudioID id, double pan) = 0;
		virtual void fadePan(AudioID id, double pan, const Duration& time) = 0;
		[[nodiscard]] virtual double getSpeed(AudioID id) = 0;
		virtual bool setSpeed(AudioID id, double speed) = 0;
		virtual void fadeSpeed(AudioID id, double speed, const Duration& time) = 0;
		// A borrowed pointer that carries no length; take the length from samples(id), and do not
		// free it.
		[[nodiscard]] virtual const float* getSamples(AudioID id, size_t channel) = 0;

		[[nodiscard]] virtual size_t getActiveVoiceCount() = 0;
		virtual void pauseAll() = 0;
		virtual void resumeAll() = 0;
		[[nodiscard]] virtual double getGlobalVolume() = 0;
		virtual void setGlobalVolume(double volume) = 0;
		virtual void fadeGlobalVolume(double volume, const Duration& time) = 0;
		// Fills the caller's array instead of returning one, so a caller that reads every frame
		// can pass the same array again.
		virtual void getGlobalSamples(Array<float>& samples) = 0;
		virtual void getGlobalFFT(FFTResult& result) = 0;
		virtual void getBusSamples(size_t bus, Array<float>& samples) = 0;
		virtual void getBusFFT(size_t bus, FFTResult& result) = 0;
		[[nodiscard]] virtual double getBusVolume(size_t bus) = 0;
		virtual void setBusVolume(size_t bus, double volume) = 0;
		virtual void fadeBusVolume(size_t bus, double volume, const Duration& time) = 0;
		virtual void clearBusFilter(size_t bus, size_t filterIndex) = 0;
		virtual void setLowPassFilter(size_t bus, size_t filterIndex, double cutoffFrequency, double resonance, double wet) = 0;
		virtual void setHighPassFilter(size_t bus, size_t filterIndex, double cutoffFrequency, double resonance, double wet) = 0;
		virtual void setEchoFilter(size_t bus, size_t filterIndex, double delay, double decay, double wet) = 0;
		virtual void setReverbFilter(size_t bus, size_t filterIndex, bool freeze, double roomSize, double damp, double width,
		                             double wet) = 0;
		virtual void setPitchShiftFilter(size_t bus, size_t filterIndex, double pitchShift) = 0;
		// Null for an index above 3; made on first use.
		[[nodiscard]] virtual AudioBus* getBus(size_t bus) = 0;
		[[nodiscard]] virtual mix::Mixer& getMixer() = 0;
		[[nodiscard]] virtual const SoundTouchFunctions* getSoundTouchFunctions() const = 0;
		[[nodiscard]] virtual bool supportsPitchShift() const = 0;

		// One speech voice on bus 0: each speak replaces (and cuts off) the one before.
		virtual bool speak(StringView text, const SpeechParameters& parameters) = 0;
		[[nodiscard]] virtual bool isSpeaking() = 0;
		virtual void pauseSpeech() = 0;
		virtual void resumeSpeech() = 0;
		virtual void stopSpeech() = 0;
	};
}
