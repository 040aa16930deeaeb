#pragma once
// One sound of the audio component: its mixer source, the engine's view of it, its main voice and its one-shots.
//
// The main voice is started by play and controlled by pause, stop, seek, volume, pan and speed; while it is not
// live those values wait as pending values, which the next start applies. One-shots are only handled as a group.
#include <memory>
#include "audio/mixer/Mixer.hpp"
#include "zlv/Array.hpp"
#include "zlv/AudioFormat.hpp"
#include "zlv/Audio.hpp"
#include "zlv/Duration.hpp"
#include "zlv/FilePath.hpp"
#include "zlv/Wave.hpp"

namespace zlv
{
	class IZelvoAudio;

	class AudioObject
	{
	public:
		AudioObject(IZelvoAudio& owner, mix::Mixer& mixer, Wave&& wave, const Optional<AudioLoopTiming>& loop);
		// A stream in a format the mixer plays while decoding (WAVE, MP3, Ogg Vorbis, FLAC).
		AudioObject(IZelvoAudio& owner, mix::Mixer& mixer, FilePathView path, AudioFormat format, const Optional<uint64>& loopBegin);
		AudioObject(IZelvoAudio& owner, mix::Mixer& mixer, std::shared_ptr<IAudioStream> stream, uint32 sampleRate);
		// The speech voice of the component: the synthesised text, played like a sound held in memory.
		[[nodiscard]] static std::unique_ptr<AudioObject> MakeSpeech(IZelvoAudio& owner, mix::Mixer& mixer, Wave&& speech);
		// The null audio: half a second of a rising chirp.
		[[nodiscard]] static std::unique_ptr<AudioObject> MakeNull(IZelvoAudio& owner, mix::Mixer& mixer);
		~AudioObject();

		AudioObject(const AudioObject&) = delete;
		AudioObject& operator=(const AudioObject&) = delete;

		[[nodiscard]] bool isInitialized() const noexcept { return m_initialized; }

		[[nodiscard]] bool isStreaming() const noexcept { return m_streaming; }
		[[nodiscard]] bool isLoop() const noexcept { return m_loop; }
		[[nodiscard]] uint32 sampleRate() const noexcept { return m_sampleRate; }
		[[nodiscard]] size_t samples() const noexcept { return m_samples; }
		[[nodiscard]] AudioLoopTiming getLoopTiming() const noexcept { return m_loopTiming; }
		[[nodiscard]] bool isActive() const;
		[[nodiscard]] bool isPlaying() const;
		[[nodiscard]] bool isPaused() const;
		[[nodiscard]] size_t loopCount() const;
		[[nodiscard]] double posSec() const;
		[[nodiscard]] int64 samplesPlayed() const;
		[[nodiscard]] const float* getSamples(size_t channel) const;

		[[nodiscard]] double getVolume() const;
		[[nodiscard]] double getPan() const;
		[[nodiscard]] double getSpeed() const;
		void setVolume(double volume);
		void setPan(double pan);
		// True when the speed was refused.
		bool setSpeed(double speed);
		void fadeVolume(double volume, const Duration& time);
		void fadePan(double pan, const Duration& time);
		void fadeSpeed(double speed, const Duration& time);

		void play(size_t bus);
		void play(size_t bus, const Duration& fade);
		void pause();
		void pause(const Duration& fade);
		void stop();
		void stop(const Duration& fade);
		bool seekTime(const Duration& position);
		void setLoop(bool loop);
		void setLoopPoint(const Duration& loopBegin);

		void playOneShot(size_t bus, double volume, double pan, double speed);
		void pauseAllShots();
		void pauseAllShots(const Duration& fade);
		void resumeAllShots();
		void resumeAllShots(const Duration& fade);
		void stopAllShots();
		void stopAllShots(const Duration& fade);

		// A paused voice on the mixer's root, not kept here (voice groups).
		[[nodiscard]] uint32 playPaused();

	private:
		IZelvoAudio* m_owner;
		std::unique_ptr<mix::Source> m_source;
		mix::Mixer* m_mixer;
		Wave m_wave;
		uint32 m_sampleRate = 0;
		size_t m_samples = 0;
		AudioLoopTiming m_loopTiming;
		bool m_streaming = false;
		bool m_loop = false;
		uint32 m_voice = 0;
		size_t m_bus = 0;
		double m_pendingPosition = 0.0;
		double m_pendingVolume = 1.0;
		double m_pendingPan = 0.0;
		double m_pendingSpeed = 1.0;
		Array<uint32> m_shots;
		bool m_initialized = false;

		explicit AudioObject(IZelvoAudio& owner, mix::Mixer& mixer);
		void initFromWave(Wave&& wave, const Optional<AudioLoopTiming>& loop);
		[[nodiscard]] bool live() const;
		// Steps 2 and 3 of a start: a paused voice on the bus with the pending values; 0 when none started.
		uint32 startPaused(size_t bus, float volume);
		void resetPending() noexcept;
		void pruneShots();
	};
}
