/*
 * Plays one sound through the mixer, whether it is held in memory, decoded while playing, or
 * produced by a user stream. Each constructor prepares a mixer source and sets m_initialized only
 * at the end, so a failed one leaves an object that CAudio drops. A single main voice is tracked
 * by handle; while it is not live, position, volume, pan and speed wait in the pending fields
 * until startPaused applies them. Voices start paused and are released once configured. One-shots
 * are further voices of the same source, kept in a list from which ended ones are pruned.
 */
#include "audio/audio/AudioObject.hpp"
#include <cmath>
#include <numbers>
#include "audio/audio/AudioBus.hpp"
#include "audio/audio/DynamicAudioSource.hpp"
#include "audio/audio/IZelvoAudio.hpp"
#include "audio/decoder/AudioStreamReader.hpp"
#include "audio/mixer/MemorySource.hpp"

namespace zlv
{
	AudioObject::AudioObject(IZelvoAudio& owner, mix::Mixer& mixer) : m_owner{&owner}, m_mixer{&mixer} {}

	AudioObject::AudioObject(IZelvoAudio& owner, mix::Mixer& mixer, Wave&& wave, const Optional<AudioLoopTiming>& loop)
	    : AudioObject(owner, mixer)
	{
		initFromWave(std::move(wave), loop);
	}

	// A null loopBegin means play once; a value means loop from that sample. If the file cannot be
	// opened as the given format the object stays uninitialized.
	AudioObject::AudioObject(IZelvoAudio& owner, mix::Mixer& mixer, FilePathView path, const AudioFormat format,
	                         const Optional<uint64>& loopBegin)
	    : AudioObject(owner, mixer)
	{
		// One reader now, to learn the rate and length and to refuse bytes that are not the format; every voice
		// then opens its own reader over the same file or embedded resource.
		const auto probe = audio::OpenAudioStream(path, format);
		// A rate of 0 is refused here because the loop point below is divided by it.
		if (!probe || (probe->sampleRate() == 0))
		{
			return;
		}
		m_sampleRate = probe->sampleRate();
		m_samples = static_cast<size_t>(probe->frameCount());
		// The lambda keeps its own FilePath, since the view passed in need not outlive this
		// constructor while voices open readers later.
		auto source = std::make_unique<mix::StreamSource>(
		    [path = FilePath{path}, format]() -> std::unique_ptr<mix::StreamReader> { return audio::OpenAudioStream(path, format); },
		    static_cast<float>(m_sampleRate), probe->frameCount());
		m_streaming = true;
		if (loopBegin)
		{
			m_loop = true;
			// The end of 0 stands for no end point: a streamed sound loops from its begin to the
			// end of the file.
			m_loopTiming = AudioLoopTiming{*loopBegin, 0};
			source->setLooping(true);
			source->setLoopPoint(static_cast<double>(*loopBegin) / m_sampleRate);
		}
		m_source = std::move(source);
		m_initialized = true;
	}

	AudioObject::AudioObject(IZelvoAudio& owner, mix::Mixer& mixer, std::shared_ptr<IAudioStream> stream, const uint32 sampleRate)
	    : AudioObject(owner, mixer)
	{
		if (!stream || (sampleRate == 0))
		{
			return;
		}
		m_source = std::make_unique<DynamicAudioSource>(std::move(stream), sampleRate);
		m_sampleRate = sampleRate;
		// A user stream has no known length, so one second's worth of samples is reported;
		// Audio::lengthSec then gives 1.0.
		m_samples = sampleRate;
		m_streaming = true;
		m_loop = false;
		m_initialized = true;
	}

	// The phase 220 * t * (1 + 4t) has the frequency 220 + 1760t, so the tone rises from 220 Hz to
	// 1100 Hz over the 0.5 seconds. The factor sin(2 * pi * t) covers half a period in that time:
	// it starts and ends near 0, which avoids clicks, and with the 0.5 limits the peak to 0.5.
	std::unique_ptr<AudioObject> AudioObject::MakeNull(IZelvoAudio& owner, mix::Mixer& mixer)
	{
		constexpr size_t Frames = 22050;
		constexpr double Rate = 44100.0;
		Wave wave(Frames, WaveSample::Zero(), 44100);
		for (size_t i = 0; i < Frames; ++i)
		{
			const double t = static_cast<double>(i) / Rate;
			const double value = std::sin(2.0 * std::numbers::pi * 220.0 * t * (1.0 + 4.0 * t)) * 0.5 * std::sin(2.0 * std::numbers::pi * t);
			wave[i] = WaveSample{static_cast<float>(value)};
		}
		return std::unique_ptr<AudioObject>(new AudioObject(owner, mixer, std::move(wave), none));
	}

	std::unique_ptr<AudioObject> AudioObject::MakeSpeech(IZelvoAudio& owner, mix::Mixer& mixer, Wave&& speech)
	{
		std::unique_ptr<AudioObject> object{new AudioObject(owner, mixer, std::move(speech), none)};
		// A speech source reports its rate as its length.
		object->m_samples = object->m_sampleRate;
		// Dropping the samples makes getSamples return null. That is needed because m_samples no
		// longer holds the frame count, which getSamples uses as the offset of the second channel.
		object->m_wave = Wave{};
		return object;
	}

	// The source goes first, in the body. Left to the member destructors, m_wave and the voice
	// list would be destroyed before it.
	AudioObject::~AudioObject()
	{
		// Deleting the source stops its main voice and every one-shot.
		m_source.reset();
	}

	void AudioObject::initFromWave(Wave&& wave, const Optional<AudioLoopTiming>& loop)
	{
		m_wave = std::move(wave);
		// A loop end inside the wave is applied by cutting the wave there: an end of 30000 in
		// 48000 samples keeps the first 30000. An end of 0, or one past the wave, keeps
		// everything. This has to happen before deinterleave, after which the tail of the buffer
		// belongs to the second channel alone.
		if (loop && (loop->endPos != 0) && (loop->endPos < m_wave.size()))
		{
			m_wave.resize(static_cast<size_t>(loop->endPos));
		}
		const size_t frames = m_wave.size();
		// From here the buffer holds all samples of the first channel, followed by all of the
		// second, which is the layout getSamples relies on.
		m_wave.deinterleave();

		auto source = std::make_unique<mix::MemorySource>();
		if (!source->loadRaw(reinterpret_cast<const float*>(m_wave.data()), frames, static_cast<float>(m_wave.sampleRate()), 2))
		{
			return;
		}
		m_sampleRate = static_cast<uint32>(source->baseSampleRate());
		m_samples = source->frameCount();
		if (loop)
		{
			m_loopTiming = *loop;
			m_loop = true;
			source->setLooping(true);
			source->setLoopPoint(static_cast<double>(loop->beginPos) / m_sampleRate);
		}
		m_source = std::move(source);
		m_initialized = true;
	}

	// A voice can end by itself in the mixer, leaving a stale handle in m_voice. So the mixer is
	// asked each time, and 0 stands for no voice.
	bool AudioObject::live() const
	{
		return (m_voice != 0) && m_mixer->isValidVoiceHandle(m_voice);
	}

	bool AudioObject::isActive() const
	{
		return live();
	}

	bool AudioObject::isPlaying() const
	{
		return live() && !m_mixer->getPause(m_voice);
	}

	bool AudioObject::isPaused() const
	{
		return live() && m_mixer->getPause(m_voice);
	}

	size_t AudioObject::loopCount() const
	{
		return live() ? m_mixer->getLoopCount(m_voice) : 0;
	}

	// Without a live voice this is the position the next start will use, so a seek made before
	// play can be read back.
	double AudioObject::posSec() const
	{
		return live() ? m_mixer->getStreamPosition(m_voice) : m_pendingPosition;
	}

	// Counts by the voice's stream time and not its position. Without a live voice the answer is
	// 0.
	int64 AudioObject::samplesPlayed() const
	{
		if (!live())
		{
			return 0;
		}
		return static_cast<int64>(m_sampleRate * m_mixer->getStreamTime(m_voice));
	}

	// The second channel lies m_samples floats after the first; any channel other than 0 returns
	// it. Streaming sounds keep no samples, hence null.
	const float* AudioObject::getSamples(const size_t channel) const
	{
		if (m_streaming || m_wave.isEmpty())
		{
			return nullptr;
		}
		const auto* data = reinterpret_cast<const float*>(m_wave.data());
		return (channel == 0) ? data : (data + m_samples);
	}

	double AudioObject::getVolume() const
	{
		return live() ? m_mixer->getVolume(m_voice) : m_pendingVolume;
	}

	double AudioObject::getPan() const
	{
		return live() ? m_mixer->getPan(m_voice) : m_pendingPan;
	}

	double AudioObject::getSpeed() const
	{
		return live() ? m_mixer->getRelativePlaySpeed(m_voice) : m_pendingSpeed;
	}

	void AudioObject::setVolume(const double volume)
	{
		if (live())
		{
			m_mixer->setVolume(m_voice, static_cast<float>(volume));
		}
		else
		{
			m_pendingVolume = volume;
		}
	}

	void AudioObject::setPan(const double pan)
	{
		if (live())
		{
			m_mixer->setPan(m_voice, static_cast<float>(pan));
		}
		else
		{
			m_pendingPan = pan;
		}
	}

	// With a live voice the mixer decides. Otherwise zero, negative, infinite and NaN speeds are
	// refused, NaN because every comparison with it is false.
	bool AudioObject::setSpeed(const double speed)
	{
		if (live())
		{
			return m_mixer->setRelativePlaySpeed(m_voice, static_cast<float>(speed));
		}
		// A speed the mixer would refuse is not kept for later either.
		if (!(speed > 0.0) || !std::isfinite(speed))
		{
			return true;
		}
		m_pendingSpeed = speed;
		return false;
	}

	// Fades need a live voice. Without one the call is dropped and the pending volume stays as it
	// was; pan and speed fades behave alike.
	void AudioObject::fadeVolume(const double volume, const Duration& time)
	{
		if (live())
		{
			m_mixer->fadeVolume(m_voice, static_cast<float>(volume), time.count());
		}
	}

	void AudioObject::fadePan(const double pan, const Duration& time)
	{
		if (live())
		{
			m_mixer->fadePan(m_voice, static_cast<float>(pan), time.count());
		}
	}

	void AudioObject::fadeSpeed(const double speed, const Duration& time)
	{
		if (live())
		{
			m_mixer->fadeRelativePlaySpeed(m_voice, static_cast<float>(speed), time.count());
		}
	}

	void AudioObject::resetPending() noexcept
	{
		m_pendingPosition = 0.0;
		m_pendingVolume = 1.0;
		m_pendingPan = 0.0;
		m_pendingSpeed = 1.0;
	}

	// The voice stays silent until the caller unpauses it, so the position and speed set here take
	// effect before the first frame. The volume is a parameter because a fade-in starts from 0.
	// The pending values are only read, so after a failed start they remain for the next try.
	uint32 AudioObject::startPaused(const size_t bus, const float volume)
	{
		AudioBus* audioBus = m_owner->getBus(bus);
		if ((audioBus == nullptr) || !m_source)
		{
			return 0;
		}
		// Remembered because seekTime restarts the sound on the same bus.
		m_bus = bus;
		const uint32 voice = audioBus->bus().play(*m_source, volume, static_cast<float>(m_pendingPan), true);
		if (voice == 0)
		{
			return 0;
		}
		if (m_pendingPosition != 0.0)
		{
			m_mixer->seek(voice, m_pendingPosition);
		}
		if (m_pendingSpeed != 1.0)
		{
			m_mixer->setRelativePlaySpeed(voice, static_cast<float>(m_pendingSpeed));
		}
		return voice;
	}

	// A live voice is only unpaused, never restarted, and stays on its old bus whatever index is
	// given. Pending values are reset only after a successful start, so they count for one start.
	void AudioObject::play(const size_t bus)
	{
		if (live())
		{
			if (m_mixer->getPause(m_voice))
			{
				m_mixer->setPause(m_voice, false);
			}
			return;
		}
		m_voice = startPaused(bus, static_cast<float>(m_pendingVolume));
		if (m_voice != 0)
		{
			m_mixer->setPause(m_voice, false);
			resetPending();
		}
	}

	// Starts or resumes at volume 0 and fades to 1.0; the fade is set up before unpausing, so
	// nothing is heard at the old volume. A voice that is already playing is left alone.
	void AudioObject::play(const size_t bus, const Duration& fade)
	{
		if (live())
		{
			if (m_mixer->getPause(m_voice))
			{
				m_mixer->setVolume(m_voice, 0.0f);
				m_mixer->fadeVolume(m_voice, 1.0f, fade.count());
				m_mixer->setPause(m_voice, false);
			}
			return;
		}
		m_voice = startPaused(bus, 0.0f);
		if (m_voice != 0)
		{
			m_mixer->fadeVolume(m_voice, 1.0f, fade.count());
			m_mixer->setPause(m_voice, false);
			resetPending();
		}
	}

	void AudioObject::pause()
	{
		if (live())
		{
			m_mixer->setPause(m_voice, true);
		}
	}

	// The pause is scheduled for the moment the fade reaches 0, so the voice keeps running, and
	// counts as playing, until then.
	void AudioObject::pause(const Duration& fade)
	{
		if (live())
		{
			m_mixer->fadeVolume(m_voice, 0.0f, fade.count());
			m_mixer->schedulePause(m_voice, fade.count());
		}
	}

	// Clears the handle at once, unlike the fading stop, which leaves it until the mixer ends the
	// voice.
	void AudioObject::stop()
	{
		if (m_voice != 0)
		{
			m_mixer->stop(m_voice);
		}
		m_voice = 0;
	}

	void AudioObject::stop(const Duration& fade)
	{
		if (live())
		{
			m_mixer->fadeVolume(m_voice, 0.0f, fade.count());
			m_mixer->scheduleStop(m_voice, fade.count());
		}
	}

	// A live voice is not moved but replaced: its volume, pan and speed are saved as pending
	// values, the voice is stopped, and a new one starts on the same bus at the new position,
	// paused if the old one was. Without a live voice the position waits for the next start.
	// Negative and NaN positions become 0.
	bool AudioObject::seekTime(const Duration& position)
	{
		const double seconds = std::max(0.0, position.count());
		if (!live())
		{
			m_pendingPosition = seconds;
			return false;
		}
		const bool paused = m_mixer->getPause(m_voice);
		m_pendingVolume = m_mixer->getVolume(m_voice);
		m_pendingPan = m_mixer->getPan(m_voice);
		m_pendingSpeed = m_mixer->getRelativePlaySpeed(m_voice);
		m_pendingPosition = seconds;
		m_mixer->stop(m_voice);
		m_voice = startPaused(m_bus, static_cast<float>(m_pendingVolume));
		if ((m_voice != 0) && !paused)
		{
			m_mixer->setPause(m_voice, false);
		}
		// The saved values belong to this restart only. If they stayed, a later play would begin
		// at the sought position again.
		resetPending();
		return false;
	}

	void AudioObject::setLoop(const bool loop)
	{
		if ((loop != m_loop) && m_source)
		{
			m_source->setLooping(loop);
			m_loop = loop;
		}
	}

	// Keeps the mixer's point in seconds and the reported one in samples together: 0.5 seconds at
	// 44100 is stored as sample 22050. The loop end is not touched.
	void AudioObject::setLoopPoint(const Duration& loopBegin)
	{
		if (!m_source)
		{
			return;
		}
		const double seconds = std::max(0.0, loopBegin.count());
		m_source->setLoopPoint(seconds);
		m_loopTiming.beginPos = static_cast<uint64>(seconds * m_sampleRate);
	}

	// Ended one-shots leave dead handles behind. Removing them keeps the list from growing with
	// every shot and the group calls to voices that exist.
	void AudioObject::pruneShots()
	{
		std::erase_if(m_shots, [this](const uint32 voice) { return !m_mixer->isValidVoiceHandle(voice); });
	}

	// Independent of the main voice: neither m_voice nor the pending values are read or changed,
	// so shots can overlap it and each other.
	void AudioObject::playOneShot(const size_t bus, const double volume, const double pan, const double speed)
	{
		pruneShots();
		AudioBus* audioBus = m_owner->getBus(bus);
		if ((audioBus == nullptr) || !m_source)
		{
			return;
		}
		// Started paused and configured first, so no frame of it sounds at the wrong speed.
		const uint32 voice = audioBus->bus().play(*m_source, static_cast<float>(volume), static_cast<float>(pan), true);
		if (voice == 0)
		{
			return;
		}
		if (speed != 1.0)
		{
			m_mixer->setRelativePlaySpeed(voice, static_cast<float>(speed));
		}
		m_mixer->setPause(voice, false);
		m_shots.push_back(voice);
	}

	void AudioObject::pauseAllShots()
	{
		pruneShots();
		for (const uint32 voice : m_shots)
		{
			m_mixer->setPause(voice, true);
		}
	}

	void AudioObject::pauseAllShots(const Duration& fade)
	{
		pruneShots();
		for (const uint32 voice : m_shots)
		{
			m_mixer->fadeVolume(voice, 0.0f, fade.count());
			m_mixer->schedulePause(voice, fade.count());
		}
	}

	void AudioObject::resumeAllShots()
	{
		pruneShots();
		for (const uint32 voice : m_shots)
		{
			m_mixer->setPause(voice, false);
		}
	}

	// Each shot is silenced before it is unpaused, then rises to 1.0, so it does not jump in at
	// its old level. This includes shots that were not paused.
	void AudioObject::resumeAllShots(const Duration& fade)
	{
		pruneShots();
		for (const uint32 voice : m_shots)
		{
			m_mixer->setVolume(voice, 0.0f);
			m_mixer->fadeVolume(voice, 1.0f, fade.count());
			m_mixer->setPause(voice, false);
		}
	}

	// No pruning is needed, as the whole list is emptied afterwards.
	void AudioObject::stopAllShots()
	{
		for (const uint32 voice : m_shots)
		{
			m_mixer->stop(voice);
		}
		m_shots.clear();
	}

	// The handles stay in the list while the shots fade out, and a later prune removes them once
	// the mixer has ended the voices.
	void AudioObject::stopAllShots(const Duration& fade)
	{
		pruneShots();
		for (const uint32 voice : m_shots)
		{
			m_mixer->fadeVolume(voice, 0.0f, fade.count());
			m_mixer->scheduleStop(voice, fade.count());
		}
	}

	// Plays on the mixer itself, not on a bus, so bus volume and filters do not apply. The handle
	// is not stored, so this object's pause and stop do not reach the voice; the caller must keep
	// it.
	uint32 AudioObject::playPaused()
	{
		return m_source ? m_mixer->play(*m_source, 1.0f, 0.0f, true) : 0;
	}
}
