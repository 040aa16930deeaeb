/*
 * Implements the audio component: it owns the mixer, the table of sounds, up to four buses and the
 * speech voice, and turns calls made with an id into calls on the matching AudioObject. When no
 * object is found, commands do nothing and queries give a neutral answer. init builds the mixer
 * and the null sound, then opens the output device on a detached thread; code that depends on the
 * outcome goes through waitForOutput. Buses are made on first need: playing, volume changes and
 * filter setters create one, while reading or clearing uses only what exists.
 */
#include "audio/audio/CAudio.hpp"
#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include "audio/tts/IZelvoTextToSpeech.hpp"
#include "core/engine/EngineCore.hpp"
#include "zlv/AudioDecoder.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/Error.hpp"
#include "zlv/Format.hpp"
#include "zlv/TextCodec.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		constexpr size_t BusCount = 4;
	}

	// The mixer does not exist until init has run, so calls that reach it must come after init.
	CAudio::CAudio() = default;

	CAudio::~CAudio()
	{
		// Sounds first (their voices stop with their sources), then the buses, then the output, then the library
		// the pitch shifters of the buses used. The device may still be opening: the mixer is not ours to tear down
		// before that has ended.
		waitForOutput();
		// The speech voice lives outside the sound table, so it needs its own reset while the
		// mixer is still there.
		m_speech.reset();
		m_audios.destroy();
		for (auto& bus : m_buses)
		{
			bus.reset();
		}
		if (m_mixer)
		{
			m_mixer->deinit();
			m_mixer.reset();
		}
		Platform::FreeLibrary(m_soundTouch);
	}

	void CAudio::init()
	{
		// Built on the calling thread, so that sounds can be created and hold a reference to the
		// mixer while the device is still opening.
		m_mixer = std::make_unique<mix::Mixer>();

		auto null = AudioObject::MakeNull(*this, *m_mixer);
		if (!null || !null->isInitialized())
		{
			throw EngineError{U"Null Audio initialization failed"};
		}
		// The table takes ownership of the null sound before any other sound is added.
		m_audios.setNullData(std::move(null));

		// Must precede the thread's start. Set afterwards, it could overwrite the thread's true,
		// and every waiter would block for good.
		m_outputReady = false;
		// Detached: its end is the ready flag, which everything that needs the output (and the destructor) waits
		// for, so a program that ends by exit, abort or a signal before the engine is destroyed leaves no finished
		// thread behind unjoined.
		std::thread{[this] { openOutput(); }}.detach();
	}

	// Runs on the detached thread. Whatever happens in the try block, control must reach the flag
	// at the end, since the destructor and the first use of a bus wait for it.
	void CAudio::openOutput()
	{
		// An exception leaving a thread's function ends the whole program, so failures are logged
		// here instead.
		try
		{
			// A device when one opens; otherwise the silent back end keeps the same clocks running.
			if (!m_mixer->start(mix::MakeSDLBackend()))
			{
				ZLV_LOG_INFO(U"🔇 No audio device was found: the silent back end is in use");
				if (!m_mixer->start(mix::MakeNoSoundBackend()))
				{
					ZLV_LOG_ERROR(U"Failed to initialize audio engine");
				}
			}

			ZLV_LOG_INFO(Fmt(U"🎧 Audio backend: {0} (channel count: {1}, sample rate: {2}, buffer size: {3})",
			                 TextCodec::FromUTF8(m_mixer->backendName()), m_mixer->backendChannels(),
			                 m_mixer->sampleRate(), m_mixer->backendBufferSize()));

			// Done before the flag is raised, so that supportsPitchShift and
			// getSoundTouchFunctions, which wait for the flag, read a settled result.
			loadSoundTouch();
		}
		catch (const std::exception&)
		{
			// No thread for the silent back end: voices keep their state and never advance.
			ZLV_LOG_ERROR(U"Failed to initialize audio engine");
		}

		// The last touch of this object on this thread, signalled with the lock held: the destructor may run as soon
		// as it sees the flag.
		std::lock_guard lock{m_outputMutex};
		m_outputReady = true;
		m_outputOpened.notify_all();
	}

	// Returns at once when the output is already open. The predicate also covers a notification
	// sent before the wait began and spurious wake-ups. It must not be called from the opening
	// thread, which would then wait for itself.
	void CAudio::waitForOutput() const
	{
		std::unique_lock lock{m_outputMutex};
		m_outputOpened.wait(lock, [this] { return m_outputReady; });
	}

	// Waits, so whoever gets the mixer from here finds the output already opened, or its opening
	// failed. Methods in this class that use m_mixer directly do not wait.
	mix::Mixer& CAudio::getMixer()
	{
		waitForOutput();
		return *m_mixer;
	}

	bool CAudio::supportsPitchShift() const
	{
		waitForOutput();
		return m_pitchShift;
	}

	size_t CAudio::getAudioCount() const
	{
		return m_audios.size();
	}

	// The result may be null and is tested by each caller. The table keeps ownership, so the
	// pointer must not be kept past a release of the id.
	AudioObject* CAudio::find(const AudioID id)
	{
		return m_audios[id];
	}

	// Takes ownership either way: an object whose constructor gave up is destroyed on return, and
	// the caller gets a default id instead of an exception.
	AudioID CAudio::add(std::unique_ptr<AudioObject> object)
	{
		if (!object || !object->isInitialized())
		{
			return AudioID{};
		}
		return AudioID{m_audios.add(std::move(object))};
	}

	// Turns loop times into sample positions by the wave's own rate: 1.5 seconds at 44100 become
	// 66150. Negative times become 0, and an end of 0 means that the wave is not cut. The rate is
	// read first, because the wave is moved away in the last line.
	AudioID CAudio::create(Wave&& wave, const Duration& loopBegin, const Duration& loopEnd)
	{
		const double rate = wave.sampleRate();
		const AudioLoopTiming loop{static_cast<uint64>(std::max(0.0, loopBegin.count()) * rate),
		                           static_cast<uint64>(std::max(0.0, loopEnd.count()) * rate)};
		return create(std::move(wave), Optional<AudioLoopTiming>{loop});
	}

	// An empty wave is refused before an object is built for it.
	AudioID CAudio::create(Wave&& wave, const Optional<AudioLoopTiming>& loop)
	{
		if (wave.isEmpty())
		{
			return AudioID{};
		}
		return add(std::make_unique<AudioObject>(*this, *m_mixer, std::move(wave), loop));
	}

	// The four listed formats are decoded during playback. Others are decoded completely into a
	// wave first, so the sound still plays but isStreaming answers false for it.
	AudioID CAudio::createStreamingNonLoop(const FilePathView path)
	{
		const AudioFormat format = AudioDecoder::GetAudioFormat(path);
		switch (format)
		{
		case AudioFormat::WAVE:
		case AudioFormat::MP3:
		case AudioFormat::OggVorbis:
		case AudioFormat::FLAC:
			return add(std::make_unique<AudioObject>(*this, *m_mixer, path, format, Optional<uint64>{}));
		default:
			return create(Wave{path}, none);
		}
	}

	// As in the non-looping version, with the loop begin given in samples. On the in-memory path
	// the end of 0 keeps the whole wave.
	AudioID CAudio::createStreamingLoop(const FilePathView path, const uint64 loopBegin)
	{
		const AudioFormat format = AudioDecoder::GetAudioFormat(path);
		switch (format)
		{
		case AudioFormat::WAVE:
		case AudioFormat::MP3:
		case AudioFormat::OggVorbis:
		case AudioFormat::FLAC:
			return add(std::make_unique<AudioObject>(*this, *m_mixer, path, format, Optional<uint64>{loopBegin}));
		default:
			return create(Wave{path}, AudioLoopTiming{loopBegin, 0});
		}
	}

	// A null stream or a rate of 0 leaves the object uninitialized, and add turns that into a
	// default id.
	AudioID CAudio::createDynamic(std::shared_ptr<IAudioStream> stream, const uint32 sampleRate)
	{
		return add(std::make_unique<AudioObject>(*this, *m_mixer, std::move(stream), sampleRate));
	}

	void CAudio::release(const AudioID id)
	{
		m_audios.erase(id);
	}

	bool CAudio::isStreaming(const AudioID id)
	{
		const AudioObject* o = find(id);
		return o && o->isStreaming();
	}

	// Audio relies on the 0 for a missing sound: it skips its conversions between samples and
	// seconds when the rate is 0.
	uint32 CAudio::sampleRate(const AudioID id)
	{
		const AudioObject* o = find(id);
		return o ? o->sampleRate() : 0;
	}

	size_t CAudio::samples(const AudioID id)
	{
		const AudioObject* o = find(id);
		return o ? o->samples() : 0;
	}

	int64 CAudio::samplesPlayed(const AudioID id)
	{
		const AudioObject* o = find(id);
		return o ? o->samplesPlayed() : 0;
	}

	bool CAudio::isActive(const AudioID id)
	{
		const AudioObject* o = find(id);
		return o && o->isActive();
	}

	bool CAudio::isPlaying(const AudioID id)
	{
		const AudioObject* o = find(id);
		return o && o->isPlaying();
	}

	bool CAudio::isPaused(const AudioID id)
	{
		const AudioObject* o = find(id);
		return o && o->isPaused();
	}

	bool CAudio::isLoop(const AudioID id)
	{
		const AudioObject* o = find(id);
		return o && o->isLoop();
	}

	AudioLoopTiming CAudio::getLoopTiming(const AudioID id)
	{
		const AudioObject* o = find(id);
		return o ? o->getLoopTiming() : AudioLoopTiming{};
	}

	void CAudio::setLoop(const AudioID id, const bool loop)
	{
		if (AudioObject* o = find(id))
		{
			o->setLoop(loop);
		}
	}

	void CAudio::setLoopPoint(const AudioID id, const Duration& loopBegin)
	{
		if (AudioObject* o = find(id))
		{
			o->setLoopPoint(loopBegin);
		}
	}

	// A bus index out of range is caught further down, where AudioObject::startPaused asks getBus
	// and gets null.
	void CAudio::play(const AudioID id, const size_t bus, const Duration& fade)
	{
		if (AudioObject* o = find(id))
		{
			o->play(bus, fade);
		}
	}

	void CAudio::play(const AudioID id, const size_t bus)
	{
		if (AudioObject* o = find(id))
		{
			o->play(bus);
		}
	}

	void CAudio::pause(const AudioID id, const Duration& fade)
	{
		if (AudioObject* o = find(id))
		{
			o->pause(fade);
		}
	}

	void CAudio::pause(const AudioID id)
	{
		if (AudioObject* o = find(id))
		{
			o->pause();
		}
	}

	void CAudio::stop(const AudioID id, const Duration& fade)
	{
		if (AudioObject* o = find(id))
		{
			o->stop(fade);
		}
	}

	void CAudio::stop(const AudioID id)
	{
		if (AudioObject* o = find(id))
		{
			o->stop();
		}
	}

	// Starts each sound as a paused voice on the mixer's root and gathers the voices in one group,
	// so that they can be released together. Ids without a sound are skipped, so voices can be
	// shorter than ids and its positions need not match. The previous content of voices is
	// discarded.
	uint32 CAudio::createVoiceGroup(const Array<AudioID>& ids, Array<uint32>& voices)
	{
		voices.clear();
		const uint32 group = m_mixer->createVoiceGroup();
		for (const AudioID id : ids)
		{
			if (AudioObject* o = find(id))
			{
				const uint32 voice = o->playPaused();
				m_mixer->addVoiceToGroup(group, voice);
				voices.push_back(voice);
			}
		}
		return group;
	}

	// The values go to the new voice as given; pan is not clamped on this path.
	void CAudio::playOneShot(const AudioID id, const size_t bus, const double volume, const double pan, const double speed)
	{
		if (AudioObject* o = find(id))
		{
			o->playOneShot(bus, volume, pan, speed);
		}
	}

	void CAudio::pauseAllShots(const AudioID id, const Duration& fade)
	{
		if (AudioObject* o = find(id))
		{
			o->pauseAllShots(fade);
		}
	}

	void CAudio::pauseAllShots(const AudioID id)
	{
		if (AudioObject* o = find(id))
		{
			o->pauseAllShots();
		}
	}

	void CAudio::resumeAllShots(const AudioID id, const Duration& fade)
	{
		if (AudioObject* o = find(id))
		{
			o->resumeAllShots(fade);
		}
	}

	void CAudio::resumeAllShots(const AudioID id)
	{
		if (AudioObject* o = find(id))
		{
			o->resumeAllShots();
		}
	}

	void CAudio::stopAllShots(const AudioID id, const Duration& fade)
	{
		if (AudioObject* o = find(id))
		{
			o->stopAllShots(fade);
		}
	}

	void CAudio::stopAllShots(const AudioID id)
	{
		if (AudioObject* o = find(id))
		{
			o->stopAllShots();
		}
	}

	double CAudio::posSec(const AudioID id)
	{
		const AudioObject* o = find(id);
		return o ? o->posSec() : 0.0;
	}

	bool CAudio::seekTime(const AudioID id, const Duration& position)
	{
		if (AudioObject* o = find(id))
		{
			o->seekTime(position);
		}
		return false;
	}

	// Counts for the current main voice only. A seek replaces that voice, so the count does not
	// carry over.
	size_t CAudio::loopCount(const AudioID id)
	{
		const AudioObject* o = find(id);
		return o ? o->loopCount() : 0;
	}

	double CAudio::getVolume(const AudioID id)
	{
		const AudioObject* o = find(id);
		return o ? o->getVolume() : 0.0;
	}

	void CAudio::setVolume(const AudioID id, const double volume)
	{
		if (AudioObject* o = find(id))
		{
			o->setVolume(volume);
		}
	}

	void CAudio::fadeVolume(const AudioID id, const double volume, const Duration& time)
	{
		if (AudioObject* o = find(id))
		{
			o->fadeVolume(volume, time);
		}
	}

	double CAudio::getPan(const AudioID id)
	{
		const AudioObject* o = find(id);
		return o ? o->getPan() : 0.0;
	}

	void CAudio::setPan(const AudioID id, const double pan)
	{
		if (AudioObject* o = find(id))
		{
			o->setPan(pan);
		}
	}

	void CAudio::fadePan(const AudioID id, const double pan, const Duration& time)
	{
		if (AudioObject* o = find(id))
		{
			o->fadePan(pan, time);
		}
	}

	// A missing sound reports 1.0, the normal speed, where volume and pan report 0.
	double CAudio::getSpeed(const AudioID id)
	{
		const AudioObject* o = find(id);
		return o ? o->getSpeed() : 1.0;
	}

	// The result is inverted: true means refused. That is why a missing sound gives true.
	bool CAudio::setSpeed(const AudioID id, const double speed)
	{
		AudioObject* o = find(id);
		return o ? o->setSpeed(speed) : true;
	}

	void CAudio::fadeSpeed(const AudioID id, const double speed, const Duration& time)
	{
		if (AudioObject* o = find(id))
		{
			o->fadeSpeed(speed, time);
		}
	}

	// The pointer belongs to the sound and ends with it. Null stands for a missing sound as well
	// as for one that keeps no samples.
	const float* CAudio::getSamples(const AudioID id, const size_t channel)
	{
		const AudioObject* o = find(id);
		return o ? o->getSamples(channel) : nullptr;
	}

	size_t CAudio::getActiveVoiceCount()
	{
		return m_mixer->getActiveVoiceCount();
	}

	void CAudio::pauseAll()
	{
		m_mixer->setPauseAll(true);
	}

	void CAudio::resumeAll()
	{
		m_mixer->setPauseAll(false);
	}

	double CAudio::getGlobalVolume()
	{
		return m_mixer->getGlobalVolume();
	}

	void CAudio::setGlobalVolume(const double volume)
	{
		m_mixer->setGlobalVolume(static_cast<float>(volume));
	}

	void CAudio::fadeGlobalVolume(const double volume, const Duration& time)
	{
		m_mixer->fadeGlobalVolume(static_cast<float>(volume), time.count());
	}

	// The array is sized beforehand because the mixer writes through a bare pointer and cannot
	// grow it.
	void CAudio::getGlobalSamples(Array<float>& samples)
	{
		samples.resize(mix::VisualizationSize);
		m_mixer->getWave(samples.data());
	}

	// Unlike a bus, which reports a fixed rate, this uses the mixer's actual one: at 48000 the
	// resolution is 48000 / 512 = 93.75. The values are scaled by the same 0.25 as those of a bus,
	// so the two can be compared.
	void CAudio::getGlobalFFT(FFTResult& result)
	{
		result.buffer.resize(mix::VisualizationSize);
		m_mixer->calcFFT(result.buffer.data());
		for (float& value : result.buffer)
		{
			value *= 0.25f;
		}
		result.sampleRate = m_mixer->sampleRate();
		result.resolution = result.sampleRate / 512.0;
	}

	// Never creates a bus. Null means an index out of range or a bus that nothing has needed yet.
	AudioBus* CAudio::existingBus(const size_t bus) const noexcept
	{
		return (bus < BusCount) ? m_buses[bus].get() : nullptr;
	}

	// Creates the bus on first use. That first call asks for the SoundTouch functions and so
	// blocks until the output has been opened, which means the first play on a bus can wait for
	// the device. Later calls for the same bus return at once. The bus stays until the component
	// is destroyed.
	AudioBus* CAudio::getBus(const size_t bus)
	{
		if (bus >= BusCount)
		{
			return nullptr;
		}
		if (!m_buses[bus])
		{
			m_buses[bus] = std::make_unique<AudioBus>(*m_mixer, getSoundTouchFunctions());
		}
		return m_buses[bus].get();
	}

	// Cleared first, so a bus that does not exist yields an empty array and not the caller's old
	// data.
	void CAudio::getBusSamples(const size_t bus, Array<float>& samples)
	{
		samples.clear();
		if (AudioBus* b = existingBus(bus))
		{
			b->getSamples(samples);
		}
	}

	// All three fields are reset beforehand; without a bus the result is an empty buffer with rate
	// and resolution 0.
	void CAudio::getBusFFT(const size_t bus, FFTResult& result)
	{
		result.buffer.clear();
		result.resolution = 0.0;
		result.sampleRate = 0;
		if (AudioBus* b = existingBus(bus))
		{
			b->getFFT(result);
		}
	}

	// A bus that has not been created yet reports 0.0, although it would start at full volume.
	double CAudio::getBusVolume(const size_t bus)
	{
		const AudioBus* b = existingBus(bus);
		return b ? b->getVolume() : 0.0;
	}

	// Creates the bus if needed, so a volume set before the first sound is kept for it.
	void CAudio::setBusVolume(const size_t bus, const double volume)
	{
		if (AudioBus* b = getBus(bus))
		{
			b->setVolume(volume);
		}
	}

	void CAudio::fadeBusVolume(const size_t bus, const double volume, const Duration& time)
	{
		if (AudioBus* b = getBus(bus))
		{
			b->fadeVolume(volume, time);
		}
	}

	// A bus that does not exist has no filters, so none is created just to clear a slot.
	void CAudio::clearBusFilter(const size_t bus, const size_t filterIndex)
	{
		if (AudioBus* b = existingBus(bus))
		{
			b->clearFilter(filterIndex);
		}
	}

	// Filter setters with an index out of range create no bus and change nothing.
	void CAudio::setLowPassFilter(const size_t bus, const size_t filterIndex, const double cutoffFrequency, const double resonance,
	                              const double wet)
	{
		if (filterIndex < AudioBus::FilterCount)
		{
			if (AudioBus* b = getBus(bus))
			{
				b->setLowPassFilter(filterIndex, cutoffFrequency, resonance, wet);
			}
		}
	}

	void CAudio::setHighPassFilter(const size_t bus, const size_t filterIndex, const double cutoffFrequency, const double resonance,
	                               const double wet)
	{
		if (filterIndex < AudioBus::FilterCount)
		{
			if (AudioBus* b = getBus(bus))
			{
				b->setHighPassFilter(filterIndex, cutoffFrequency, resonance, wet);
			}
		}
	}

	void CAudio::setEchoFilter(const size_t bus, const size_t filterIndex, const double delay, const double decay, const double wet)
	{
		if (filterIndex < AudioBus::FilterCount)
		{
			if (AudioBus* b = getBus(bus))
			{
				b->setEchoFilter(filterIndex, delay, decay, wet);
			}
		}
	}

	void CAudio::setReverbFilter(const size_t bus, const size_t filterIndex, const bool freeze, const double roomSize, const double damp,
	                             const double width, const double wet)
	{
		if (filterIndex < AudioBus::FilterCount)
		{
			if (AudioBus* b = getBus(bus))
			{
				b->setReverbFilter(filterIndex, freeze, roomSize, damp, width, wet);
			}
		}
	}

	// Needs the SoundTouch functions, which the bus received when it was created.
	void CAudio::setPitchShiftFilter(const size_t bus, const size_t filterIndex, const double pitchShift)
	{
		if (filterIndex < AudioBus::FilterCount)
		{
			if (AudioBus* b = getBus(bus))
			{
				b->setPitchShiftFilter(filterIndex, pitchShift);
			}
		}
	}

	// Null tells the bus that pitch shifting is not available. Otherwise the pointer leads to a
	// member of this object, so the buses using it must be destroyed first, as the destructor
	// does.
	const SoundTouchFunctions* CAudio::getSoundTouchFunctions() const
	{
		waitForOutput();
		return m_pitchShift ? &m_soundTouchFunctions : nullptr;
	}

	// Synthesizes the whole text into a wave before anything sounds, then plays it on bus 0 as the
	// single speech voice. False means no synthesizer, an empty wave, a failed object or a refused
	// speed. In the last case the speech still plays, at normal speed.
	bool CAudio::speak(const StringView text, const SpeechParameters& parameters)
	{
		// The voice speaks plain ASCII: anything above code point 127 is dropped, not replaced.
		std::string ascii;
		// One byte per character is the most that can be needed, since each kept character is a
		// single ASCII byte.
		ascii.reserve(text.size());
		for (const char32 c : text)
		{
			if (c <= 127)
			{
				ascii.push_back(static_cast<char>(c));
			}
		}

		// The synthesiser's nearest settings: the base frequency sets the pitch (1330 is its middle), the base
		// speed the rate (10 is its normal pace) and the declination how far the pitch moves over the text.
		const double pitch = 50.0 * static_cast<double>(parameters.baseFrequency) / 1330.0;
		// A declination of 0.5 gives 50, which is also the fallback if the product is not finite.
		// Results are clamped to 0 through 100.
		const double range = 100.0 * parameters.declination;
		// A base speed of 10 gives 175 and 20 gives 350. Values that are not finite count as 10,
		// because rounding them to an integer would have no defined result. The outcome is clamped
		// to 80 through 450.
		const double rate = 175.0 * (std::isfinite(parameters.baseSpeed) ? parameters.baseSpeed : 10.0) / 10.0;
		IZelvoTextToSpeech* tts = ZELVO_ENGINE(TextToSpeech);
		// The clamp limits carry an L because std::lround returns long and std::clamp needs all
		// three arguments of one type.
		Wave wave = tts ? tts->synthesize(ascii, static_cast<int32>(std::clamp(std::lround(pitch), 0L, 100L)),
		                                  static_cast<int32>(std::clamp(std::lround(std::isfinite(range) ? range : 50.0), 0L, 100L)),
		                                  static_cast<int32>(std::clamp(std::lround(rate), 80L, 450L)))
		                : Wave{};

		// Earlier speech ends here, before the new wave is checked, so a text that yields nothing
		// still silences the old one.
		m_speech.reset();
		if (wave.isEmpty())
		{
			return false;
		}
		auto voice = AudioObject::MakeSpeech(*this, *m_mixer, std::move(wave));
		if (!voice || !voice->isInitialized())
		{
			return false;
		}
		m_speech = std::move(voice);
		// Played first, so that the speed goes to a live voice and the mixer decides whether to
		// accept it.
		m_speech->play(0);
		// True when the speech started at the asked speed (the kit's own status reads the other way round).
		return !m_speech->setSpeed(parameters.speed);
	}

	// False while the speech is paused, not only once it has ended.
	bool CAudio::isSpeaking()
	{
		return m_speech && m_speech->isPlaying();
	}

	void CAudio::pauseSpeech()
	{
		if (m_speech)
		{
			m_speech->pause();
		}
	}

	// Relies on AudioObject::play: a paused voice continues where it was. If the speech has ended
	// or was stopped, the same call starts it again from the beginning.
	void CAudio::resumeSpeech()
	{
		if (m_speech)
		{
			m_speech->play(0);
		}
	}

	// Only the voice ends. The speech object is kept, so resumeSpeech can play the text once more
	// without a new synthesis.
	void CAudio::stopSpeech()
	{
		if (m_speech)
		{
			m_speech->stop();
		}
	}
}

ZELVO_COMPONENT_CLASS(Audio, CAudio)
