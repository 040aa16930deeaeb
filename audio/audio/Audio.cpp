/*
 * Gives programs a value-like handle to a sound: an Audio holds an id, and its methods pass that
 * id to the engine's audio component, which keeps the real state. Constructors that make a sound
 * check that the engine is up, build or decode the input, have the component create the sound, and
 * report the creation. On the way through, some arguments are converted: sample positions become
 * seconds, semitones become speed ratios, and pan is clamped. The control methods are const
 * because they change the component's sound and not the handle, and the setters return the same
 * handle so that calls can be chained.
 */
#include "zlv/Audio.hpp"
#include <algorithm>
#include <cmath>
#include "audio/audio/IZelvoAudio.hpp"
#include "core/asset/AssetTable.hpp"
#include "core/engine/EngineCore.hpp"

namespace zlv
{
	namespace
	{
		// The pointer is dereferenced as it comes, so callers need a running engine; ReleaseID
		// does its own lookup because it may run when the component is gone.
		[[nodiscard]] IZelvoAudio& Component()
		{
			return *ZELVO_ENGINE(Audio);
		}

		// The enum value serves directly as the bus index. No range is checked here:
		// CAudio::getBus answers null for an index of 4 or more.
		[[nodiscard]] size_t BusIndex(const MixBus bus) noexcept
		{
			return static_cast<size_t>(bus);
		}

		// The engine guard comes before anything else a constructor does.
		void RequireEngine()
		{
			if (!detail::AssetEngineActive())
			{
				detail::AssetUsedBeforeEngine(AssetTraits<Audio>::Name);
			}
		}

		// Hands the id straight back so that the report can sit inside a constructor's initializer
		// expression. The argument is evaluated first, so the creation has already run when it is
		// reported.
		[[nodiscard]] AudioID Created(const AudioID id)
		{
			detail::ReportAssetCreated();
			return id;
		}

		// Takes the wave by value so that it can be moved into the component. A looping sound gets
		// the timing {0, 0}: begin at sample 0, and an end of 0, which AudioObject reads as no
		// cut, so the whole wave repeats.
		[[nodiscard]] AudioID FromWave(Wave wave, const bool loop)
		{
			RequireEngine();
			return Created(Component().create(std::move(wave), loop ? Optional<AudioLoopTiming>{AudioLoopTiming{0, 0}} : none));
		}
	}

	// A handle can outlive the audio component. The pointer is then null and there is nothing left
	// to release.
	void AssetTraits<Audio>::ReleaseID(const AssetID<AssetHandle<Audio>> id) noexcept
	{
		if (IZelvoAudio* audio = detail::GetEngineCore()->pAudio)
		{
			audio->release(id);
		}
	}

	Audio::Audio() = default;

	// The constructors that make a sound all end here with an id that has already been created, so
	// AssetHandle is the one place that holds it.
	Audio::Audio(const AudioID id) : AssetHandle{id} {}

	Audio::Audio(const Wave& wave) : Audio(wave, false) {}

	Audio::Audio(const Wave& wave, const bool loop) : Audio(FromWave(wave, loop)) {}

	Audio::Audio(const FilePath& path) : Audio(path, false) {}

	// The comma operator forces the guard to run before the file is decoded. FromWave has its own
	// guard, but its Wave argument would be built before that one is reached.
	Audio::Audio(const FilePath& path, const bool loop) : Audio((RequireEngine(), FromWave(Wave{FilePathView{path}}, loop))) {}

	Audio::Audio(AudioFileStreaming, const FilePath& path) : Audio(Stream, path, false) {}

	// Looping starts at sample 0. The component decides by the file's format whether it really
	// streams or is decoded into memory instead.
	Audio::Audio(AudioFileStreaming, const FilePath& path, const bool loop)
	    : Audio((RequireEngine(), Created(loop ? Component().createStreamingLoop(path, 0) : Component().createStreamingNonLoop(path))))
	{
	}

	// The notes are rendered into a wave up front and the sound does not loop. The guard precedes
	// the rendering for the same reason as with a file path.
	Audio::Audio(const GMInstrument instrument, const uint8 key, const Duration& noteOn, const Duration& noteOff, const double velocity,
	             const uint32 sampleRate)
	    : Audio((RequireEngine(), FromWave(Wave{instrument, key, noteOn, noteOff, velocity, sampleRate}, false)))
	{
	}

	Audio::Audio(const GMInstrument instrument, const uint8 key, const Duration& duration, const double velocity, const uint32 sampleRate)
	    : Audio((RequireEngine(), FromWave(Wave{instrument, key, duration, velocity, sampleRate}, false)))
	{
	}

	// Ownership of the stream is shared: this reference moves into the component, and the caller
	// may keep another one to go on feeding the stream.
	Audio::Audio(std::shared_ptr<IAudioStream> stream, const uint32 sampleRate)
	    : Audio((RequireEngine(), Created(Component().createDynamic(std::move(stream), sampleRate))))
	{
	}

	Audio::~Audio() = default;

	bool Audio::isStreaming() const { return Component().isStreaming(id()); }
	uint32 Audio::sampleRate() const { return Component().sampleRate(id()); }
	size_t Audio::samples() const { return Component().samples(id()); }

	// The rate is 0 when the component finds no sound for the id, so the test prevents a division
	// by zero. For example, 66150 samples at 44100 give 1.5 seconds.
	double Audio::lengthSec() const
	{
		const uint32 rate = sampleRate();
		return (rate == 0) ? 0.0 : (static_cast<double>(samples()) / rate);
	}

	int64 Audio::samplesPlayed() const { return Component().samplesPlayed(id()); }
	bool Audio::isActive() const { return Component().isActive(id()); }
	bool Audio::isPlaying() const { return Component().isPlaying(id()); }
	bool Audio::isPaused() const { return Component().isPaused(id()); }
	bool Audio::isLoop() const { return Component().isLoop(id()); }
	AudioLoopTiming Audio::getLoopTiming() const { return Component().getLoopTiming(id()); }

	const Audio& Audio::setLoop(const bool loop) const
	{
		Component().setLoop(id(), loop);
		return *this;
	}

	// The component takes loop points in seconds: sample 22050 at a rate of 44100 becomes 0.5.
	// With a rate of 0 there is nothing to convert by, and the call changes nothing.
	const Audio& Audio::setLoopPoint(const uint64 loopBeginSample) const
	{
		const uint32 rate = sampleRate();
		if (rate != 0)
		{
			Component().setLoopPoint(id(), Duration{static_cast<double>(loopBeginSample) / rate});
		}
		return *this;
	}

	// A negative time becomes 0. So does NaN, because std::max returns its first argument when the
	// comparison is false.
	const Audio& Audio::setLoopPoint(const Duration& loopBegin) const
	{
		Component().setLoopPoint(id(), Duration{std::max(0.0, loopBegin.count())});
		return *this;
	}

	// The two overloads with a fade differ only in argument order and do the same thing.
	void Audio::play(const MixBus busIndex) const { Component().play(id(), BusIndex(busIndex)); }
	void Audio::play(const Duration& fade, const MixBus busIndex) const { Component().play(id(), BusIndex(busIndex), fade); }
	void Audio::play(const MixBus busIndex, const Duration& fade) const { Component().play(id(), BusIndex(busIndex), fade); }
	void Audio::pause() const { Component().pause(id()); }
	void Audio::pause(const Duration& fade) const { Component().pause(id(), fade); }
	void Audio::stop() const { Component().stop(id()); }
	void Audio::stop(const Duration& fade) const { Component().stop(id(), fade); }

	void Audio::playOneShot(const double volume, const double pan, const double speed, const MixBus busIndex) const
	{
		Component().playOneShot(id(), BusIndex(busIndex), volume, pan, speed);
	}

	void Audio::playOneShot(const MixBus busIndex, const double volume, const double pan, const double speed) const
	{
		Component().playOneShot(id(), BusIndex(busIndex), volume, pan, speed);
	}

	void Audio::pauseAllShots() const { Component().pauseAllShots(id()); }
	void Audio::pauseAllShots(const Duration& fade) const { Component().pauseAllShots(id(), fade); }
	void Audio::resumeAllShots() const { Component().resumeAllShots(id()); }
	void Audio::resumeAllShots(const Duration& fade) const { Component().resumeAllShots(id(), fade); }
	void Audio::stopAllShots() const { Component().stopAllShots(id()); }
	void Audio::stopAllShots(const Duration& fade) const { Component().stopAllShots(id(), fade); }

	// Derived from the position in seconds and cut toward zero, not read from a sample counter. An
	// id with no sound gives 0, since its rate is 0.
	int64 Audio::posSample() const
	{
		return static_cast<int64>(posSec() * sampleRate());
	}

	double Audio::posSec() const { return Component().posSec(id()); }

	void Audio::seekSamples(const size_t sample) const
	{
		const uint32 rate = sampleRate();
		if (rate != 0)
		{
			Component().seekTime(id(), Duration{static_cast<double>(sample) / rate});
		}
	}

	void Audio::seekTime(const double sec) const
	{
		// NaN seeks to the start as well.
		Component().seekTime(id(), Duration{(sec > 0.0) ? sec : 0.0});
	}

	// Goes through the overload for seconds, so negative and NaN positions are handled in one
	// place.
	void Audio::seekTime(const Duration& pos) const
	{
		seekTime(pos.count());
	}

	size_t Audio::loopCount() const { return Component().loopCount(id()); }

	double Audio::getVolume() const { return Component().getVolume(id()); }

	const Audio& Audio::setVolume(const double volume) const
	{
		Component().setVolume(id(), volume);
		return *this;
	}

	const Audio& Audio::fadeVolume(const double volume, const Duration& time) const
	{
		Component().fadeVolume(id(), volume, time);
		return *this;
	}

	double Audio::getPan() const { return Component().getPan(id()); }

	// Pan is limited to -1 through 1, so 1.7 is passed on as 1.0. Volume and speed are passed on
	// unclamped.
	const Audio& Audio::setPan(const double pan) const
	{
		Component().setPan(id(), std::clamp(pan, -1.0, 1.0));
		return *this;
	}

	const Audio& Audio::fadePan(const double pan, const Duration& time) const
	{
		Component().fadePan(id(), std::clamp(pan, -1.0, 1.0), time);
		return *this;
	}

	double Audio::getSpeed() const { return Component().getSpeed(id()); }

	const Audio& Audio::setSpeed(const double speed) const
	{
		Component().setSpeed(id(), speed);
		return *this;
	}

	// Twelve semitones double the speed: 12 gives 2.0, -12 gives 0.5 and 7 gives about 1.498. The
	// divisor must be 12.0, as an integer division would turn 7 / 12 into 0.
	const Audio& Audio::setSpeedBySemitone(const int32 semitones) const
	{
		return setSpeed(std::exp2(semitones / 12.0));
	}

	const Audio& Audio::fadeSpeed(const double speed, const Duration& time) const
	{
		Component().fadeSpeed(id(), speed, time);
		return *this;
	}

	const Audio& Audio::fadeSpeedBySemitone(const int32 semitones, const Duration& time) const
	{
		return fadeSpeed(std::exp2(semitones / 12.0), time);
	}

	// Null for streaming sounds and for ids without a sound. Otherwise the pointer leads into the
	// sound's own sample memory, so it must not be used after the sound is released.
	const float* Audio::getSamples(const size_t channel) const { return Component().getSamples(id(), channel); }

	void Audio::swap(Audio& other) noexcept
	{
		AssetHandle::swap(other);
	}
}
