#pragma once
// Audio: a playable sound of the audio component, shared by every copy of the handle. The sound is released, and
// its voices stop, when the last copy goes.
#include <memory>
#include "AssetHandle.hpp"
#include "Common.hpp"
#include "Duration.hpp"
#include "FilePath.hpp"
#include "GMInstrument.hpp"
#include "Wave.hpp"

namespace zlv
{
	class IAudioStream;

	// The four mix buses every voice plays through.
	enum class MixBus : uint8
	{
		Index0 = 0,
		Index1 = 1,
		Index2 = 2,
		Index3 = 3,
	};
	inline constexpr MixBus MixBus0 = MixBus::Index0;
	inline constexpr MixBus MixBus1 = MixBus::Index1;
	inline constexpr MixBus MixBus2 = MixBus::Index2;
	inline constexpr MixBus MixBus3 = MixBus::Index3;

	// Selects the streaming constructors (Audio::Stream).
	struct AudioFileStreaming
	{
	};

	// A loop from beginPos (first frame of the loop) to the end; endPos cuts the sound there (0: no cut).
	struct AudioLoopTiming
	{
		uint64 beginPos = 0;
		uint64 endPos = 0;
	};

	class Audio;

	template <>
	struct AssetTraits<Audio>
	{
		static constexpr StringView Name = U"Audio";
		static void ReleaseID(AssetID<AssetHandle<Audio>> id) noexcept;
	};

	using AudioID = AssetID<AssetHandle<Audio>>;

	class Audio : public AssetHandle<Audio>
	{
	public:
		static constexpr AudioFileStreaming Stream{};

		// The empty handle: the null audio (a short chirp), nothing created.
		Audio();
		explicit Audio(const Wave& wave);
		Audio(const Wave& wave, bool loop);
		// Decodes the whole file (or embedded resource).
		explicit Audio(const FilePath& path);
		Audio(const FilePath& path, bool loop);
		Audio(AudioFileStreaming, const FilePath& path);
		Audio(AudioFileStreaming, const FilePath& path, bool loop);
		Audio(GMInstrument instrument, uint8 key, const Duration& noteOn, const Duration& noteOff, double velocity = 1.0,
		      uint32 sampleRate = Wave::DefaultSampleRate);
		Audio(GMInstrument instrument, uint8 key, const Duration& duration, double velocity = 1.0,
		      uint32 sampleRate = Wave::DefaultSampleRate);
		// Samples made while it plays, at the given rate.
		Audio(std::shared_ptr<IAudioStream> stream, uint32 sampleRate = Wave::DefaultSampleRate);

		~Audio() override;

		[[nodiscard]] bool isStreaming() const;
		[[nodiscard]] uint32 sampleRate() const;
		[[nodiscard]] size_t samples() const;
		// samples / sampleRate; 0 when the rate is 0.
		[[nodiscard]] double lengthSec() const;
		[[nodiscard]] int64 samplesPlayed() const;
		[[nodiscard]] bool isActive() const;
		[[nodiscard]] bool isPlaying() const;
		[[nodiscard]] bool isPaused() const;
		[[nodiscard]] bool isLoop() const;
		[[nodiscard]] AudioLoopTiming getLoopTiming() const;

		const Audio& setLoop(bool loop) const;
		const Audio& setLoopPoint(uint64 loopBeginSample) const;
		const Audio& setLoopPoint(const Duration& loopBegin) const;

		void play(MixBus busIndex = MixBus0) const;
		void play(const Duration& fade, MixBus busIndex = MixBus0) const;
		void play(MixBus busIndex, const Duration& fade) const;
		void pause() const;
		void pause(const Duration& fade) const;
		void stop() const;
		void stop(const Duration& fade) const;

		void playOneShot(double volume = 1.0, double pan = 0.0, double speed = 1.0, MixBus busIndex = MixBus0) const;
		void playOneShot(MixBus busIndex, double volume = 1.0, double pan = 0.0, double speed = 1.0) const;
		void pauseAllShots() const;
		void pauseAllShots(const Duration& fade) const;
		void resumeAllShots() const;
		void resumeAllShots(const Duration& fade) const;
		void stopAllShots() const;
		void stopAllShots(const Duration& fade) const;

		[[nodiscard]] int64 posSample() const;
		[[nodiscard]] double posSec() const;
		void seekSamples(size_t sample) const;
		void seekTime(double sec) const;
		void seekTime(const Duration& pos) const;
		[[nodiscard]] size_t loopCount() const;

		[[nodiscard]] double getVolume() const;
		const Audio& setVolume(double volume) const;
		const Audio& fadeVolume(double volume, const Duration& time) const;

		[[nodiscard]] double getPan() const;
		// Clamped to [-1, 1].
		const Audio& setPan(double pan) const;
		const Audio& fadePan(double pan, const Duration& time) const;

		[[nodiscard]] double getSpeed() const;
		// A speed that is not above 0 is refused and the old one kept.
		const Audio& setSpeed(double speed) const;
		const Audio& setSpeedBySemitone(int32 semitones) const;
		const Audio& fadeSpeed(double speed, const Duration& time) const;
		const Audio& fadeSpeedBySemitone(int32 semitones, const Duration& time) const;

		// Planar samples of an in-memory audio: 0 the left channel, any other value the right; null when streaming.
		[[nodiscard]] const float* getSamples(size_t channel) const;

		void swap(Audio& other) noexcept;

	private:
		explicit Audio(AudioID id);
	};
}
