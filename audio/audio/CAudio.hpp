/*
 * Implements the audio interface on one mixer, up to four buses and a table of audio objects.
 * Calls about a single sound carry an AudioID, which find turns into an object of m_audios; calls
 * about a bus carry an index into m_buses. The output is not open after construction: init starts
 * a thread for that, and this thread and the callers meet through m_outputMutex, m_outputOpened
 * and m_outputReady. Code that needs the device or the pitch library has to go through
 * waitForOutput first, while starting a voice does not.
 */
#pragma once
#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>
#include "audio/audio/AudioBus.hpp"
#include "audio/audio/AudioObject.hpp"
#include "audio/audio/IZelvoAudio.hpp"
#include "audio/mixer/Mixer.hpp"
#include "core/asset/AssetTable.hpp"
#include "zlv/LibraryLoader.hpp"

namespace zlv
{
	class CAudio final : public IZelvoAudio
	{
	public:
		CAudio();
		~CAudio() override;

		void init() override;

		[[nodiscard]] size_t getAudioCount() const override;
		[[nodiscard]] AudioID create(Wave&& wave, const Duration& loopBegin, const Duration& loopEnd) override;
		[[nodiscard]] AudioID create(Wave&& wave, const Optional<AudioLoopTiming>& loop) override;
		[[nodiscard]] AudioID createStreamingNonLoop(FilePathView path) override;
		// loopBegin is an integer here, unlike the Duration that create and setLoopPoint take. A
		// plain 1.5 meant as seconds would compile and arrive as 1.
		[[nodiscard]] AudioID createStreamingLoop(FilePathView path, uint64 loopBegin) override;
		[[nodiscard]] AudioID createDynamic(std::shared_ptr<IAudioStream> stream, uint32 sampleRate) override;
		void release(AudioID id) override;

		[[nodiscard]] bool isStreaming(AudioID id) override;
		[[nodiscard]] uint32 sampleRate(AudioID id) override;
		[[nodiscard]] size_t samples(AudioID id) override;
		[[nodiscard]] int64 samplesPlayed(AudioID id) override;
		[[nodiscard]] bool isActive(AudioID id) override;
		[[nodiscard]] bool isPlaying(AudioID id) override;
		[[nodiscard]] bool isPaused(AudioID id) override;
		[[nodiscard]] bool isLoop(AudioID id) override;
		[[nodiscard]] AudioLoopTiming getLoopTiming(AudioID id) override;
		void setLoop(AudioID id, bool loop) override;
		void setLoopPoint(AudioID id, const Duration& loopBegin) override;
		void play(AudioID id, size_t bus, const Duration& fade) override;
		void play(AudioID id, size_t bus) override;
		void pause(AudioID id, const Duration& fade) override;
		void pause(AudioID id) override;
		void stop(AudioID id, const Duration& fade) override;
		void stop(AudioID id) override;
		[[nodiscard]] uint32 createVoiceGroup(const Array<AudioID>& ids, Array<uint32>& voices) override;
		// Three doubles follow each other, so a swapped pan and speed still compile; keep the
		// order volume, pan, speed.
		void playOneShot(AudioID id, size_t bus, double volume, double pan, double speed) override;
		void pauseAllShots(AudioID id, const Duration& fade) override;
		void pauseAllShots(AudioID id) override;
		void resumeAllShots(AudioID id, const Duration& fade) override;
		void resumeAllShots(AudioID id) override;
		void stopAllShots(AudioID id, const Duration& fade) override;
		void stopAllShots(AudioID id) override;
		[[nodiscard]] double posSec(AudioID id) override;
		bool seekTime(AudioID id, const Duration& position) override;
		[[nodiscard]] size_t loopCount(AudioID id) override;
		[[nodiscard]] double getVolume(AudioID id) override;
		void setVolume(AudioID id, double volume) override;
		void fadeVolume(AudioID id, double volume, const Duration& time) override;
		[[nodiscard]] double getPan(AudioID id) override;
		void setPan(AudioID id, double pan) override;
		void fadePan(AudioID id, double pan, const Duration& time) override;
		[[nodiscard]] double getSpeed(AudioID id) override;
		bool setSpeed(AudioID id, double speed) override;
		void fadeSpeed(AudioID id, double speed, const Duration& time) override;
		[[nodiscard]] const float* getSamples(AudioID id, size_t channel) override;

		[[nodiscard]] size_t getActiveVoiceCount() override;
		void pauseAll() override;
		void resumeAll() override;
		[[nodiscard]] double getGlobalVolume() override;
		void setGlobalVolume(double volume) override;
		void fadeGlobalVolume(double volume, const Duration& time) override;
		void getGlobalSamples(Array<float>& samples) override;
		void getGlobalFFT(FFTResult& result) override;
		void getBusSamples(size_t bus, Array<float>& samples) override;
		void getBusFFT(size_t bus, FFTResult& result) override;
		[[nodiscard]] double getBusVolume(size_t bus) override;
		void setBusVolume(size_t bus, double volume) override;
		void fadeBusVolume(size_t bus, double volume, const Duration& time) override;
		void clearBusFilter(size_t bus, size_t filterIndex) override;
		void setLowPassFilter(size_t bus, size_t filterIndex, double cutoffFrequency, double resonance, double wet) override;
		void setHighPassFilter(size_t bus, size_t filterIndex, double cutoffFrequency, double resonance, double wet) override;
		void setEchoFilter(size_t bus, size_t filterIndex, double delay, double decay, double wet) override;
		void setReverbFilter(size_t bus, size_t filterIndex, bool freeze, double roomSize, double damp, double width,
		                     double wet) override;
		void setPitchShiftFilter(size_t bus, size_t filterIndex, double pitchShift) override;
		[[nodiscard]] AudioBus* getBus(size_t bus) override;
		[[nodiscard]] mix::Mixer& getMixer() override;
		[[nodiscard]] const SoundTouchFunctions* getSoundTouchFunctions() const override;
		[[nodiscard]] bool supportsPitchShift() const override;

		bool speak(StringView text, const SpeechParameters& parameters) override;
		[[nodiscard]] bool isSpeaking() override;
		void pauseSpeech() override;
		void resumeSpeech() override;
		void stopSpeech() override;

		// For tests: the pitch shifter as if the library were missing (buses made afterwards pass sound through).
		void disablePitchShiftForTest()
		{
			// Has to come before the write: the library loads on the startup thread, which could
			// otherwise still be busy with the pitch shifter's state after the flag was cleared.
			waitForOutput();
			m_pitchShift = false;
		}

	private:
		// Declared first and so destroyed last of the members, after the speech object, the audio
		// table and the buses. Moving it down would change that order.
		std::unique_ptr<mix::Mixer> m_mixer;
		// Slots 0 to 3 are the valid buses. A slot stays null until its bus is first asked for, so
		// code that walks the array must expect gaps.
		std::array<std::unique_ptr<AudioBus>, 4> m_buses;
		AssetTable<AudioObject> m_audios{U"Audio"};
		Platform::LibraryHandle m_soundTouch = nullptr;
		bool m_pitchShift = false;
		// Every pointer starts null, and a filled one can be called only while the library behind
		// m_soundTouch stays loaded.
		SoundTouchFunctions m_soundTouchFunctions;
		// Owned here and not by m_audios, so speech has no AudioID and is reached through the
		// speech methods alone.
		std::unique_ptr<AudioObject> m_speech;

		// The output device opens on a thread of its own while the program starts (SDL's search for a device takes
		// tens of milliseconds, more without a sound card); the pitch shifter's library loads there too. Whatever
		// depends on either waits for that thread; voices do not: they play from the start and the mixer begins to
		// advance them once the output runs. The thread ends right after it sets the ready flag.
		mutable std::mutex m_outputMutex;
		// Waiters must test m_outputReady under the mutex and not rely on the signal alone: a
		// wakeup can be spurious, and the signal may come before anyone waits.
		mutable std::condition_variable m_outputOpened;
		bool m_outputReady = true; // until init starts the thread

		// The pointer is borrowed, so it must not be kept beyond the release of its id.
		[[nodiscard]] AudioObject* find(AudioID id);
		// Being const, it cannot fill an empty slot as getBus does; it suits callers that want a
		// bus only if it was already made.
		[[nodiscard]] AudioBus* existingBus(size_t bus) const noexcept;
		// Takes over ownership; from then on the caller has just the id to reach the object by.
		[[nodiscard]] AudioID add(std::unique_ptr<AudioObject> object);
		void loadSoundTouch();
		void openOutput();
		// Const so that const queries such as supportsPitchShift can wait too, which is why the
		// mutex and the condition variable are mutable.
		void waitForOutput() const;
	};
}
