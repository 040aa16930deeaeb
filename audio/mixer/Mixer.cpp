/*
 * Mixes the playing voices into clipped interleaved stereo for a back end. mix splits a request
 * into blocks; mixBlock renders the voices on the root, and render either resamples a source or,
 * for a bus, renders its child voices, filters the sum and records it. Control calls and mixing
 * share m_mutex, so a change lands between two mix calls. A voice slot goes from Free to Active in
 * play, to Finished in finish and back to Free in reap, which mixing does not call. Voice fades
 * and schedules count in the voice's own frames.
 */
#include "audio/mixer/Mixer.hpp"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <emmintrin.h>
#include <fftw3.h>
#include "audio/mixer/BusSource.hpp"

namespace zlv::mix
{
	namespace
	{
		// A voice handle holds the slot number plus 1 in its low 12 bits and the slot's generation
		// above them: slot 0 at generation 1 is 4097. The plus 1 keeps 0 free as the invalid
		// handle.
		constexpr uint32_t IndexBits = 12;
		constexpr uint32_t IndexMask = (1u << IndexBits) - 1;
		// Reserved for groups: finish wraps a slot's generation before it reaches this value,
		// which keeps voice and group handles apart.
		constexpr uint32_t GroupGeneration = 0xFFFFF;
		constexpr uint32_t GroupTag = GroupGeneration << IndexBits;
		// Two channels of buffered source frames: one pull of a block plus the frames still being interpolated.
		constexpr uint32_t SourceCapacity = BlockFrames + 4;

		[[nodiscard]] bool IsGroup(const uint32_t handle) noexcept
		{
			return (handle & GroupTag) == GroupTag;
		}

		[[nodiscard]] float Clip(const float value) noexcept
		{
			return std::clamp(value, -1.0f, 1.0f);
		}

		// The planner is not thread-safe; plans are made once, on whichever thread asks first.
		std::mutex g_fftMutex;

		// The steady resampler reads at 32.32 fixed-point positions: the integer part indexes the buffered frames
		// and the fraction's top 31 bits become the float weight, exactly the same way in the paired and the
		// single-frame loop, so a frame's value does not depend on which of them made it.
		constexpr double FixedOne = 4294967296.0;
		constexpr float FractionScale = 1.0f / 2147483648.0f;
		// Steps this large (a speed far beyond any use) take the careful path instead of overflowing.
		constexpr double MaxFixedStep = 65536.0;

		// Linear interpolation of interleaved stereo frames `in` at positions pos, pos + step, ... into `out` from
		// frame k on, while the frame after the position is buffered (pos < end) and the block has room. Left and
		// right share their position, so one SSE lane pair handles a frame and one register two frames. Returns the
		// next output frame; `pos` moves on.
		[[nodiscard]] uint32_t InterpolateSteady(const float* in, float* out, uint32_t k, const uint32_t frames, uint64_t& pos,
		                                         const uint64_t step, const uint64_t end) noexcept
		{
			uint64_t p = pos;
			const __m128 scale = _mm_set1_ps(FractionScale);
			// The pair loop runs only while both positions have a buffered next frame and the
			// block has room for two.
			if (((k + 1) < frames) && ((p + step) < end))
			{
				// Both positions ride in one register, [p, p + step], and move on by two steps at a time.
				__m128i lanes = _mm_set_epi64x(static_cast<int64_t>(p + step), static_cast<int64_t>(p));
				const __m128i twoSteps = _mm_set1_epi64x(static_cast<int64_t>(2 * step));
				uint64_t q = p + step;
				do
				{
					const __m128 a = _mm_loadu_ps(in + 2 * (p >> 32)); // this frame's left, right, next left, next right
					const __m128 b = _mm_loadu_ps(in + 2 * (q >> 32));
					const __m128 from = _mm_movelh_ps(a, b);
					const __m128 to = _mm_movehl_ps(b, a);
					// Low halves of both positions, each twice, as non-negative 31-bit integers.
					const __m128i fractions = _mm_srli_epi32(_mm_shuffle_epi32(lanes, _MM_SHUFFLE(2, 2, 0, 0)), 1);
					// The halved fraction fits the signed integers that this conversion expects:
					// at position 3.25 it is 536870912, and times the scale that is 0.25.
					const __m128 weight = _mm_mul_ps(_mm_cvtepi32_ps(fractions), scale);
					_mm_storeu_ps(out + 2 * static_cast<size_t>(k), _mm_add_ps(from, _mm_mul_ps(_mm_sub_ps(to, from), weight)));
					lanes = _mm_add_epi64(lanes, twoSteps);
					p = static_cast<uint64_t>(_mm_cvtsi128_si64(lanes));
					q = p + step;
					k += 2;
				} while (((k + 1) < frames) && (q < end));
			}
			while ((k < frames) && (p < end))
			{
				const float* at = in + 2 * (p >> 32);
				const __m128 from = _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(at)));
				const __m128 to = _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(at + 2)));
				const auto fraction = static_cast<int32_t>(static_cast<uint32_t>(p) >> 1);
				const __m128 weight = _mm_mul_ps(_mm_cvtepi32_ps(_mm_set1_epi32(fraction)), scale);
				_mm_store_sd(reinterpret_cast<double*>(out + 2 * static_cast<size_t>(k)),
				             _mm_castps_pd(_mm_add_ps(from, _mm_mul_ps(_mm_sub_ps(to, from), weight))));
				p += step;
				++k;
			}
			pos = p;
			return k;
		}

		// Planar left and right into interleaved frames.
		void Interleave(float* out, const float* left, const float* right, const uint32_t frames) noexcept
		{
			uint32_t i = 0;
			for (; (i + 4) <= frames; i += 4)
			{
				const __m128 l = _mm_loadu_ps(left + i);
				const __m128 r = _mm_loadu_ps(right + i);
				_mm_storeu_ps(out + 2 * static_cast<size_t>(i), _mm_unpacklo_ps(l, r));
				_mm_storeu_ps(out + 2 * static_cast<size_t>(i) + 4, _mm_unpackhi_ps(l, r));
			}
			for (; i < frames; ++i)
			{
				out[2 * i] = left[i];
				out[2 * i + 1] = right[i];
			}
		}

		// mix += block × (left gain, right gain), both interleaved stereo.
		void AccumulateSteady(float* mix, const float* block, const uint32_t frames, const float gainLeft, const float gainRight) noexcept
		{
			// _mm_set_ps takes the highest lane first, so in memory order the gains are left,
			// right, left, right.
			const __m128 gains = _mm_set_ps(gainRight, gainLeft, gainRight, gainLeft);
			uint32_t i = 0;
			for (; (i + 4) <= frames; i += 4)
			{
				float* m = mix + 2 * static_cast<size_t>(i);
				const float* b = block + 2 * static_cast<size_t>(i);
				_mm_storeu_ps(m, _mm_add_ps(_mm_loadu_ps(m), _mm_mul_ps(_mm_loadu_ps(b), gains)));
				_mm_storeu_ps(m + 4, _mm_add_ps(_mm_loadu_ps(m + 4), _mm_mul_ps(_mm_loadu_ps(b + 4), gains)));
			}
			for (; (i + 2) <= frames; i += 2)
			{
				float* m = mix + 2 * static_cast<size_t>(i);
				_mm_storeu_ps(m, _mm_add_ps(_mm_loadu_ps(m), _mm_mul_ps(_mm_loadu_ps(block + 2 * static_cast<size_t>(i)), gains)));
			}
			if (i < frames)
			{
				mix[2 * i] += block[2 * i] * gainLeft;
				mix[2 * i + 1] += block[2 * i + 1] * gainRight;
			}
		}
	}

	// Fallback for sources without a seek of their own: rewinds, then makes and throws away frames
	// up to the target, so the cost grows with the distance. A source that gives fewer frames than
	// asked ends the skipping early and the call still returns true; only a failed rewind returns
	// false.
	bool SourceInstance::seek(const uint64_t frame)
	{
		if (!rewind())
		{
			return false;
		}
		std::vector<float> scratch(2 * BlockFrames);
		uint64_t left = frame;
		while (left > 0)
		{
			const auto want = static_cast<uint32_t>(std::min<uint64_t>(left, BlockFrames));
			const uint32_t got = getAudio(scratch.data(), want, BlockFrames);
			left -= got;
			if (got < want)
			{
				break;
			}
		}
		return true;
	}

	Source::~Source()
	{
		stop();
	}

	void Source::stop()
	{
		if (m_mixer != nullptr)
		{
			m_mixer->stopSource(*this);
		}
	}

	// The source keeps the bare pointer and each later play asks it for an instance, so the filter
	// must outlive that use or be replaced by null. Voices already playing get a new instance at
	// once through refreshFilters.
	void Source::setFilter(const uint32_t slot, Filter* filter)
	{
		if (slot >= FilterSlotCount)
		{
			return;
		}
		m_filters[slot] = filter;
		if (m_mixer != nullptr)
		{
			m_mixer->refreshFilters(*this, slot);
		}
	}

	// Constructors call this first, since it wipes the parameters and the change bits; values set
	// earlier would be lost.
	void FilterInstance::initParams(const uint32_t count) noexcept
	{
		m_paramCount = std::min(count, MaxParams);
		m_params.fill(0.0f);
		m_params[0] = 1.0f;
		m_changed = 0;
	}

	void FilterInstance::setParam(const uint32_t index, const float value) noexcept
	{
		if (index < m_paramCount)
		{
			m_params[index] = value;
			m_changed |= (1u << index);
		}
	}

	float FilterInstance::param(const uint32_t index) const noexcept
	{
		return (index < m_paramCount) ? m_params[index] : 0.0f;
	}

	// Works in place on out: a dry 0.2 and a filtered 0.6 at wet 0.5 give 0.4. At 1 or above, out
	// already is the result.
	void FilterInstance::MixWet(float* out, const float* dry, const uint32_t frames, const float wet) noexcept
	{
		if (wet >= 1.0f)
		{
			return;
		}
		for (uint32_t i = 0; i < frames; ++i)
		{
			out[i] = dry[i] + (out[i] - dry[i]) * wet;
		}
	}

	Mixer::Mixer()
	    : m_voices(MaxVoices), m_root(2 * BlockFrames, 0.0f), m_scratch(2 * BlockFrames, 0.0f), m_pull(2 * BlockFrames, 0.0f)
	{
	}

	Mixer::~Mixer()
	{
		deinit();
	}

	bool Mixer::init(std::unique_ptr<Backend> backend)
	{
		deinit();
		return start(std::move(backend));
	}

	bool Mixer::start(std::unique_ptr<Backend> backend)
	{
		if (!backend || m_backend)
		{
			return false;
		}
		// Set before the back end starts, as it may ask for frames at once and the resampling
		// steps depend on this rate.
		m_sampleRate = backend->sampleRate();
		if (!backend->start(*this))
		{
			return false;
		}
		m_backend = std::move(backend);
		return true;
	}

	// The back end stops before the voices are cleared, and without m_mutex held: mix takes that
	// lock, so waiting here for a mixing thread while holding it would deadlock.
	void Mixer::deinit()
	{
		if (m_backend)
		{
			m_backend->stop();
			m_backend.reset();
		}
		stopAll();
	}

	bool Mixer::replaceBackend(std::unique_ptr<Backend> backend)
	{
		// Resampling steps, fade lengths and filter instances were worked out for the current
		// rate; with the same rate the voices carry on under the new back end.
		if (!backend || (backend->sampleRate() != m_sampleRate))
		{
			return false;
		}
		if (m_backend)
		{
			m_backend->stop();
		}
		m_backend = std::move(backend);
		return m_backend->start(*this);
	}

	std::string Mixer::backendName() const
	{
		return m_backend ? m_backend->name() : std::string{};
	}

	uint32_t Mixer::backendBufferSize() const noexcept
	{
		return m_backend ? m_backend->bufferSize() : 0;
	}

	// Rounds to the nearest output frame, so 0.5 s at 44100 Hz is 22050. Negative values and NaN
	// fail the test and count as 0, which the fades and schedules treat as "at once".
	int64_t Mixer::toFrames(const double seconds) const noexcept
	{
		if (!(seconds > 0.0))
		{
			return 0;
		}
		return static_cast<int64_t>(std::llround(seconds * m_sampleRate));
	}

	// Needs m_mutex. Turns a handle into its live voice, or null for 0, a group, a finished voice
	// or a handle from an earlier use of the slot, whose generation no longer matches. The pointer
	// is good only while the lock is held.
	Mixer::Voice* Mixer::find(const uint32_t handle) noexcept
	{
		if ((handle == 0) || IsGroup(handle))
		{
			return nullptr;
		}
		const uint32_t index = (handle & IndexMask);
		if ((index == 0) || (index > MaxVoices))
		{
			return nullptr;
		}
		Voice& voice = m_voices[index - 1];
		return ((voice.state == State::Active) && (voice.handle == handle)) ? &voice : nullptr;
	}

	// Runs fn on one voice, or on each live member of a group; needs m_mutex. Group lists keep the
	// handles of voices that have ended, and find drops them here, including children that fn has
	// just finished by stopping their bus.
	template <class Fn>
	void Mixer::forEach(const uint32_t handle, Fn&& fn)
	{
		if (IsGroup(handle))
		{
			const uint32_t group = (handle & IndexMask);
			if ((group < MaxVoiceGroups) && m_groupUsed[group])
			{
				for (const uint32_t member : m_groups[group])
				{
					if (Voice* voice = find(member))
					{
						fn(*voice);
					}
				}
			}
			return;
		}
		if (Voice* voice = find(handle))
		{
			fn(*voice);
		}
	}

	// Marks the voice as over without freeing anything, so it can run in the middle of a mix and
	// inside loops over m_voices. Raising the generation gives the slot's next voice a different
	// handle, so old handles stay dead. A bus takes its children along, nested buses included.
	void Mixer::finish(Voice& voice) noexcept
	{
		if (voice.state != State::Active)
		{
			return;
		}
		const uint32_t handle = voice.handle;
		voice.state = State::Finished;
		voice.generation = (voice.generation + 1 >= GroupGeneration) ? 1 : (voice.generation + 1);
		if (voice.bus)
		{
			for (Voice& child : m_voices)
			{
				if ((child.state == State::Active) && (child.parent == handle))
				{
					finish(child);
				}
			}
		}
	}

	void Mixer::stopVoice(Voice& voice) noexcept
	{
		finish(voice);
	}

	// Frees what finished voices held and reopens their slots; needs m_mutex. The sample buffers
	// stay with the slot for its next voice.
	void Mixer::reap() noexcept
	{
		for (Voice& voice : m_voices)
		{
			if (voice.state == State::Finished)
			{
				voice.instance.reset();
				for (auto& filter : voice.filters)
				{
					filter.reset();
				}
				voice.source = nullptr;
				voice.state = State::Free;
			}
		}
	}

	uint32_t Mixer::play(Source& source, const float volume, const float pan, const bool paused, const uint32_t busVoice)
	{
		// Made before the lock is taken, so the cost of setting up a source does not hold up
		// mixing.
		auto instance = source.createInstance();
		if (!instance)
		{
			return 0;
		}

		std::lock_guard lock{m_mutex};
		reap();
		if ((busVoice != 0) && (find(busVoice) == nullptr))
		{
			return 0;
		}

		// No playing voice is pushed out: when no slot is free, the new sound is refused with 0.
		const auto it = std::find_if(m_voices.begin(), m_voices.end(), [](const Voice& v) { return v.state == State::Free; });
		if (it == m_voices.end())
		{
			return 0;
		}

		Voice& voice = *it;
		const auto index = static_cast<uint32_t>(it - m_voices.begin());
		voice.handle = (voice.generation << IndexBits) | (index + 1);
		voice.source = &source;
		voice.bus = source.isBus();
		voice.instance = std::move(instance);
		for (uint32_t slot = 0; slot < FilterSlotCount; ++slot)
		{
			Filter* filter = source.filter(slot);
			voice.filters[slot] = filter ? filter->createInstance(static_cast<float>(m_sampleRate)) : nullptr;
		}
		voice.parent = busVoice;
		voice.paused = paused;
		voice.volume = volume;
		voice.pan = std::clamp(pan, -1.0f, 1.0f);
		voice.speed = 1.0f;
		voice.volumeFader = {};
		voice.panFader = {};
		voice.speedFader = {};
		voice.time = 0;
		voice.pauseAt = -1;
		voice.stopAt = -1;
		// Buffers are allocated on a slot's first use and kept; block and dry are made together,
		// so testing dry covers both.
		if (voice.input.empty())
		{
			voice.input.assign(2 * SourceCapacity, 0.0f);
		}
		if (source.isBus() && voice.dry.empty())
		{
			voice.block.assign(2 * BlockFrames, 0.0f);
			voice.dry.assign(2 * BlockFrames, 0.0f);
		}
		voice.sourceCount = 0;
		voice.sourcePos = 0.0;
		voice.sourceEnded = false;
		voice.position = 0.0;
		voice.seenLoops = 0;
		voice.sourceRate = source.isBus() ? static_cast<float>(m_sampleRate) : source.baseSampleRate();
		voice.order = ++m_startCounter;
		voice.state = State::Active;

		source.attach(this);
		if (source.isBus())
		{
			// Voices started through the bus from now on go to this newest voice; children of an
			// older one stay with it.
			static_cast<BusSource&>(source).setVoiceHandle(voice.handle);
		}
		publishActiveVoiceCount();
		return voice.handle;
	}

	void Mixer::stop(const uint32_t handle)
	{
		std::lock_guard lock{m_mutex};
		forEach(handle, [this](Voice& voice) { stopVoice(voice); });
		reap();
		publishActiveVoiceCount();
	}

	// Frees before returning: instances may read the source's memory, and its destructor relies on
	// none being left. reap also takes voices that ended on their own but still hold an instance.
	void Mixer::stopSource(Source& source)
	{
		std::lock_guard lock{m_mutex};
		for (Voice& voice : m_voices)
		{
			if ((voice.state == State::Active) && (voice.source == &source))
			{
				stopVoice(voice);
			}
		}
		reap();
		publishActiveVoiceCount();
	}

	void Mixer::stopAll()
	{
		std::lock_guard lock{m_mutex};
		for (Voice& voice : m_voices)
		{
			finish(voice);
		}
		reap();
		publishActiveVoiceCount();
	}

	// Works on a single voice; a bus is refused, as it has no source frames to jump in. The time
	// is turned into source frames: 1.5 s of a 44100 Hz source is frame 66150.
	bool Mixer::seek(const uint32_t handle, const double seconds)
	{
		std::lock_guard lock{m_mutex};
		Voice* voice = find(handle);
		if ((voice == nullptr) || voice->bus)
		{
			return false;
		}
		const double clamped = std::max(0.0, seconds);
		const auto frame = static_cast<uint64_t>(clamped * voice->sourceRate);
		if (!voice->instance->seek(frame))
		{
			return false;
		}
		// Frames pulled before the jump must go, or they would play first and be interpolated into
		// the new place.
		voice->sourceCount = 0;
		voice->sourcePos = 0.0;
		voice->sourceEnded = false;
		voice->position = static_cast<double>(frame);
		voice->seenLoops = voice->instance->loopCount();
		return true;
	}

	void Mixer::setPause(const uint32_t handle, const bool pause)
	{
		std::lock_guard lock{m_mutex};
		forEach(handle, [pause](Voice& voice) {
			voice.paused = pause;
			// An explicit pause or resume cancels a scheduled pause, which could otherwise strike
			// after the resume.
			voice.pauseAt = -1;
		});
		publishActiveVoiceCount();
	}

	bool Mixer::getPause(const uint32_t handle)
	{
		std::lock_guard lock{m_mutex};
		const Voice* voice = find(handle);
		return (voice != nullptr) && voice->paused;
	}

	void Mixer::setPauseAll(const bool pause)
	{
		std::lock_guard lock{m_mutex};
		for (Voice& voice : m_voices)
		{
			if (voice.state == State::Active)
			{
				voice.paused = pause;
				voice.pauseAt = -1;
			}
		}
		publishActiveVoiceCount();
	}

	bool Mixer::isValidVoiceHandle(const uint32_t handle)
	{
		std::lock_guard lock{m_mutex};
		return find(handle) != nullptr;
	}

	float Mixer::getVolume(const uint32_t handle)
	{
		std::lock_guard lock{m_mutex};
		const Voice* voice = find(handle);
		if (voice == nullptr)
		{
			return 0.0f;
		}
		return voice->volumeFader.active ? voice->volumeFader.valueAt(voice->time) : voice->volume;
	}

	void Mixer::setVolume(const uint32_t handle, const float volume)
	{
		std::lock_guard lock{m_mutex};
		forEach(handle, [volume](Voice& voice) {
			voice.volume = volume;
			voice.volumeFader.active = false;
		});
	}

	// The target is stored in volume at once and the fader only covers the way there, so when the
	// fader is switched off the voice already has its final value. Starting from the current value
	// lets a new fade take over a running one without a jump.
	void Mixer::fadeVolume(const uint32_t handle, const float to, const double seconds)
	{
		std::lock_guard lock{m_mutex};
		const int64_t frames = toFrames(seconds);
		forEach(handle, [&](Voice& voice) {
			const float current = voice.volumeFader.active ? voice.volumeFader.valueAt(voice.time) : voice.volume;
			voice.volume = to;
			voice.volumeFader.active = false;
			if ((frames > 0) && (current != to))
			{
				voice.volumeFader.start(current, to, voice.time, frames);
			}
		});
	}

	float Mixer::getPan(const uint32_t handle)
	{
		std::lock_guard lock{m_mutex};
		const Voice* voice = find(handle);
		if (voice == nullptr)
		{
			return 0.0f;
		}
		return voice->panFader.active ? voice->panFader.valueAt(voice->time) : voice->pan;
	}

	void Mixer::setPan(const uint32_t handle, const float pan)
	{
		std::lock_guard lock{m_mutex};
		const float clamped = std::clamp(pan, -1.0f, 1.0f);
		forEach(handle, [clamped](Voice& voice) {
			voice.pan = clamped;
			voice.panFader.active = false;
		});
	}

	void Mixer::fadePan(const uint32_t handle, const float to, const double seconds)
	{
		std::lock_guard lock{m_mutex};
		const float target = std::clamp(to, -1.0f, 1.0f);
		const int64_t frames = toFrames(seconds);
		forEach(handle, [&](Voice& voice) {
			const float current = voice.panFader.active ? voice.panFader.valueAt(voice.time) : voice.pan;
			voice.pan = target;
			voice.panFader.active = false;
			if ((frames > 0) && (current != target))
			{
				voice.panFader.start(current, target, voice.time, frames);
			}
		});
	}

	float Mixer::getRelativePlaySpeed(const uint32_t handle)
	{
		std::lock_guard lock{m_mutex};
		const Voice* voice = find(handle);
		if (voice == nullptr)
		{
			return 1.0f;
		}
		return voice->speedFader.active ? voice->speedFader.valueAt(voice->time) : voice->speed;
	}

	// Returns true when the speed is refused and false when it is accepted, even if the handle
	// matched no voice. Zero is refused because the resampler would not advance, and NaN because
	// it fails the comparison.
	bool Mixer::setRelativePlaySpeed(const uint32_t handle, const float speed)
	{
		if (!(speed > 0.0f) || !std::isfinite(speed))
		{
			return true;
		}
		std::lock_guard lock{m_mutex};
		forEach(handle, [speed](Voice& voice) {
			voice.speed = speed;
			voice.speedFader.active = false;
		});
		return false;
	}

	void Mixer::fadeRelativePlaySpeed(const uint32_t handle, const float to, const double seconds)
	{
		if (!(to > 0.0f) || !std::isfinite(to))
		{
			return;
		}
		std::lock_guard lock{m_mutex};
		const int64_t frames = toFrames(seconds);
		forEach(handle, [&](Voice& voice) {
			const float current = voice.speedFader.active ? voice.speedFader.valueAt(voice.time) : voice.speed;
			voice.speed = to;
			voice.speedFader.active = false;
			if ((frames > 0) && (current != to))
			{
				voice.speedFader.start(current, to, voice.time, frames);
			}
		});
	}

	// Counted on the voice's clock, which stands still while it is paused: 0.25 s at 48000 Hz is
	// 12000 rendered frames from now. render cuts its block there; zero or less pauses at once.
	void Mixer::schedulePause(const uint32_t handle, const double seconds)
	{
		std::lock_guard lock{m_mutex};
		const int64_t frames = toFrames(seconds);
		forEach(handle, [frames](Voice& voice) {
			if (frames <= 0)
			{
				voice.paused = true;
				voice.pauseAt = -1;
			}
			else
			{
				voice.pauseAt = voice.time + frames;
			}
		});
		publishActiveVoiceCount();
	}

	void Mixer::scheduleStop(const uint32_t handle, const double seconds)
	{
		std::lock_guard lock{m_mutex};
		const int64_t frames = toFrames(seconds);
		forEach(handle, [this, frames](Voice& voice) {
			if (frames <= 0)
			{
				stopVoice(voice);
			}
			else
			{
				voice.stopAt = voice.time + frames;
			}
		});
		reap();
		publishActiveVoiceCount();
	}

	double Mixer::getStreamTime(const uint32_t handle)
	{
		std::lock_guard lock{m_mutex};
		const Voice* voice = find(handle);
		return voice ? (static_cast<double>(voice->time) / m_sampleRate) : 0.0;
	}

	double Mixer::getStreamPosition(const uint32_t handle)
	{
		std::lock_guard lock{m_mutex};
		const Voice* voice = find(handle);
		if ((voice == nullptr) || !(voice->sourceRate > 0.0f))
		{
			return 0.0;
		}
		// resample takes a loop's length off as soon as it pulls past the loop end, ahead of the
		// read position: at 900 of a 1000-frame loop this gives -100, shown as 0.
		return std::max(0.0, voice->position) / voice->sourceRate;
	}

	uint32_t Mixer::getLoopCount(const uint32_t handle)
	{
		std::lock_guard lock{m_mutex};
		const Voice* voice = find(handle);
		return voice ? voice->instance->loopCount() : 0;
	}

	uint32_t Mixer::getActiveVoiceCount() const noexcept
	{
		return m_activeVoiceCount.load(std::memory_order_acquire);
	}

	// Needs m_mutex; runs after voices start, end or change their pause, so that
	// getActiveVoiceCount can read without the lock. Buses count too, and a paused bus does not
	// take out its unpaused children.
	void Mixer::publishActiveVoiceCount() noexcept
	{
		m_activeVoiceCount.store(static_cast<uint32_t>(std::count_if(m_voices.begin(), m_voices.end(),
		                                                             [](const Voice& v) { return (v.state == State::Active) && !v.paused; })),
		                         std::memory_order_release);
	}

	float Mixer::getGlobalVolume()
	{
		std::lock_guard lock{m_mutex};
		return m_globalFader.active ? m_globalFader.valueAt(m_frames) : m_globalVolume;
	}

	void Mixer::setGlobalVolume(const float volume)
	{
		std::lock_guard lock{m_mutex};
		m_globalVolume = volume;
		m_globalFader.active = false;
	}

	void Mixer::fadeGlobalVolume(const float to, const double seconds)
	{
		std::lock_guard lock{m_mutex};
		const float current = m_globalFader.active ? m_globalFader.valueAt(m_frames) : m_globalVolume;
		const int64_t frames = toFrames(seconds);
		m_globalVolume = to;
		m_globalFader.active = false;
		if ((frames > 0) && (current != to))
		{
			m_globalFader.start(current, to, m_frames, frames);
		}
	}

	// Returns the lowest free group, group 3 being 0xFFFFF003, or 0 when all are taken. Group
	// handles carry no generation, so after destroyVoiceGroup the same value can be handed out
	// again.
	uint32_t Mixer::createVoiceGroup()
	{
		std::lock_guard lock{m_mutex};
		for (uint32_t i = 0; i < MaxVoiceGroups; ++i)
		{
			if (!m_groupUsed[i])
			{
				m_groupUsed[i] = true;
				m_groups[i].clear();
				return GroupTag | i;
			}
		}
		return 0;
	}

	// The voice must be live, and as find rejects group handles, groups cannot be nested.
	bool Mixer::addVoiceToGroup(const uint32_t group, const uint32_t voice)
	{
		std::lock_guard lock{m_mutex};
		const uint32_t index = (group & IndexMask);
		if (!IsGroup(group) || (index >= MaxVoiceGroups) || !m_groupUsed[index] || (find(voice) == nullptr))
		{
			return false;
		}
		m_groups[index].push_back(voice);
		return true;
	}

	void Mixer::destroyVoiceGroup(const uint32_t group)
	{
		std::lock_guard lock{m_mutex};
		const uint32_t index = (group & IndexMask);
		if (IsGroup(group) && (index < MaxVoiceGroups))
		{
			m_groupUsed[index] = false;
			m_groups[index].clear();
		}
	}

	void Mixer::setFilterParameter(const uint32_t handle, const uint32_t slot, const uint32_t param, const float value)
	{
		if (slot >= FilterSlotCount)
		{
			return;
		}
		std::lock_guard lock{m_mutex};
		forEach(handle, [&](Voice& voice) {
			if (voice.filters[slot])
			{
				voice.filters[slot]->setParam(param, value);
			}
		});
	}

	float Mixer::getFilterParameter(const uint32_t handle, const uint32_t slot, const uint32_t param)
	{
		if (slot >= FilterSlotCount)
		{
			return 0.0f;
		}
		std::lock_guard lock{m_mutex};
		const Voice* voice = find(handle);
		return (voice && voice->filters[slot]) ? voice->filters[slot]->param(param) : 0.0f;
	}

	// The new instance starts with fresh history and the filter object's parameters, so live
	// changes made by setFilterParameter are lost; a null filter empties the slot.
	void Mixer::refreshFilters(Source& source, const uint32_t slot)
	{
		if (slot >= FilterSlotCount)
		{
			return;
		}
		Filter* filter = source.filter(slot);
		std::lock_guard lock{m_mutex};
		for (Voice& voice : m_voices)
		{
			if ((voice.state == State::Active) && (voice.source == &source))
			{
				voice.filters[slot] = filter ? filter->createInstance(static_cast<float>(m_sampleRate)) : nullptr;
			}
		}
	}

	void Mixer::getWave(float* out)
	{
		std::lock_guard lock{m_mutex};
		for (uint32_t i = 0; i < VisualizationSize; ++i)
		{
			out[i] = m_wave[(m_waveWrite + i) % VisualizationSize];
		}
	}

	void Mixer::calcFFT(float* out)
	{
		std::array<float, VisualizationSize> wave{};
		getWave(wave.data());
		CalcFFT(wave.data(), out);
	}

	// Pads the wave with as many zeros: 256 samples make a 512-point transform, which yields 257
	// bins, and the last one, at half the sample rate, is not returned. The values are plain
	// magnitudes without scaling. The plan and its buffers are shared by all callers, hence the
	// lock for the whole call.
	void Mixer::CalcFFT(const float* wave256, float* out256)
	{
		constexpr int Size = 2 * VisualizationSize;
		std::lock_guard lock{g_fftMutex};
		static float* input = fftwf_alloc_real(Size);
		static fftwf_complex* output = fftwf_alloc_complex(Size / 2 + 1);
		static fftwf_plan plan = fftwf_plan_dft_r2c_1d(Size, input, output, FFTW_ESTIMATE);
		for (uint32_t i = 0; i < VisualizationSize; ++i)
		{
			input[i] = wave256[i];
			input[i + VisualizationSize] = 0.0f;
		}
		fftwf_execute(plan);
		for (uint32_t i = 0; i < VisualizationSize; ++i)
		{
			out256[i] = std::sqrt(output[i][0] * output[i][0] + output[i][1] * output[i][1]);
		}
	}

	int64_t Mixer::mixedFrames()
	{
		std::lock_guard lock{m_mutex};
		return m_frames;
	}

	// The work buffers hold one block, so longer requests are cut up. Voices can end or reach a
	// pause on the way, hence the new count at the end.
	void Mixer::mix(float* out, const uint32_t frames)
	{
		std::lock_guard lock{m_mutex};
		uint32_t done = 0;
		while (done < frames)
		{
			const uint32_t n = std::min(BlockFrames, frames - done);
			mixBlock(out + 2 * static_cast<size_t>(done), n);
			done += n;
		}
		publishActiveVoiceCount();
	}

	void Mixer::mixBlock(float* out, const uint32_t frames)
	{
		float* root = m_root.data();
		std::fill_n(root, 2 * static_cast<size_t>(frames), 0.0f);

		for (Voice& voice : m_voices)
		{
			// Voices with a parent are left to their bus; rendering them here too would add them
			// twice and advance their clocks twice.
			if ((voice.state == State::Active) && (voice.parent == 0) && !voice.paused)
			{
				render(voice, root, frames);
			}
		}

		for (uint32_t i = 0; i < frames; ++i)
		{
			const float gain = m_globalFader.active ? m_globalFader.valueAt(m_frames + i) : m_globalVolume;
			// Clipping follows the gain, so a sum of 1.5 at volume 0.5 passes as 0.75, while at
			// volume 1 it is cut to 1. The recorded wave is taken from the clipped result.
			const float l = Clip(root[2 * i] * gain);
			const float r = Clip(root[2 * i + 1] * gain);
			out[2 * i] = l;
			out[2 * i + 1] = r;
			m_wave[m_waveWrite] = (l + r) * 0.5f;
			m_waveWrite = (m_waveWrite + 1) % VisualizationSize;
		}
		m_frames += frames;
		if (m_globalFader.active && (m_frames >= m_globalFader.endFrame))
		{
			m_globalFader.active = false;
		}
	}

	// Makes up to frames interleaved stereo frames at the voice's speed by linear interpolation
	// between buffered source frames. sourcePos is the read position within voice.input, position
	// the one within the sound. A result below frames means the source has ended, and render
	// finishes the voice on it.
	uint32_t Mixer::resample(Voice& voice, float* out, const uint32_t frames)
	{
		float* in = voice.input.data();
		const float* pullLeft = m_pull.data();
		const float* pullRight = pullLeft + BlockFrames;
		const double baseStep = static_cast<double>(voice.sourceRate) / m_sampleRate;

		for (uint32_t i = 0; i < frames;)
		{
			auto index = static_cast<uint32_t>(voice.sourcePos);
			// Interpolation needs the frame after the read position, so pull until it is there or
			// the source has ended. After the drop below at most one frame is left, which is why a
			// whole block more fits in the buffer.
			while (((index + 1) >= voice.sourceCount) && !voice.sourceEnded)
			{
				// Keep only the frames still ahead of the read position, then pull one more block.
				const uint32_t drop = std::min(index, voice.sourceCount);
				// At high speed the position can lie beyond the buffer: at 14.5 with 10 frames
				// buffered, all 10 go and reading resumes 4.5 frames into the next pull.
				if (drop > 0)
				{
					const uint32_t keep = voice.sourceCount - drop;
					std::memmove(in, in + 2 * static_cast<size_t>(drop), 2 * static_cast<size_t>(keep) * sizeof(float));
					voice.sourceCount = keep;
					voice.sourcePos -= drop;
					index -= drop;
				}
				const uint32_t got = voice.instance->getAudio(m_pull.data(), BlockFrames, BlockFrames);
				Interleave(in + 2 * static_cast<size_t>(voice.sourceCount), pullLeft, pullRight, got);
				voice.sourceCount += got;
				const uint32_t loops = voice.instance->loopCount();
				if (loops != voice.seenLoops)
				{
					// The pull ran past the loop end one or more times; taking those lengths off
					// keeps position within the sound.
					voice.position -= static_cast<double>(loops - voice.seenLoops) * static_cast<double>(voice.instance->loopLength());
					voice.seenLoops = loops;
				}
				voice.sourceEnded = voice.instance->hasEnded();
				// Without this, a source that has run dry but not ended would keep the loop
				// spinning.
				if (got == 0)
				{
					break;
				}
			}

			if (index >= voice.sourceCount)
			{
				if (voice.sourceEnded)
				{
					return i;
				}
				// A source with nothing to give right now: silence, without moving on.
				out[2 * i] = 0.0f;
				out[2 * i + 1] = 0.0f;
				++i;
				continue;
			}

			const double steadyStep = baseStep * voice.speed;
			if (!voice.speedFader.active && (steadyStep < MaxFixedStep))
			{
				// At a steady speed, every frame whose next source frame is already buffered goes through one
				// tight loop; the frame after the buffer falls through to the careful path below.
				const auto start = static_cast<uint64_t>(voice.sourcePos * FixedOne);
				const auto step = static_cast<uint64_t>(std::llround(steadyStep * FixedOne));
				// The last buffered frame has no successor, so it is excluded: with 5 frames the
				// fast loop stops before position 4.
				const uint64_t end = static_cast<uint64_t>(voice.sourceCount - 1) << 32;
				uint64_t pos = start;
				const uint32_t k = InterpolateSteady(in, out, i, frames, pos, step, end);
				// No frame made means the position is on the last buffered frame; the code below
				// then makes one, so the loop advances.
				if (k > i)
				{
					voice.sourcePos = static_cast<double>(pos) / FixedOne;
					voice.position += static_cast<double>(pos - start) / FixedOne;
					i = k;
					continue;
				}
			}

			const float* at = in + 2 * static_cast<size_t>(index);
			float l = at[0];
			float r = at[1];
			const auto fraction = static_cast<float>(voice.sourcePos - index);
			// The final frame of an ended source has nothing to blend towards and is used as it
			// is.
			if ((fraction != 0.0f) && ((index + 1) < voice.sourceCount))
			{
				l += (at[2] - l) * fraction;
				r += (at[3] - r) * fraction;
			}
			out[2 * i] = l;
			out[2 * i + 1] = r;

			// voice.time moves only after the block, so adding i gives the exact frame of a speed
			// fade.
			const float speed = voice.speedFader.active ? voice.speedFader.valueAt(voice.time + i) : voice.speed;
			const double step = baseStep * speed;
			voice.sourcePos += step;
			voice.position += step;
			++i;
		}
		return frames;
	}

	// Adds one voice to mix, which is the root's or a bus's interleaved block, then advances its
	// clock and settles fades, schedules and its end. For a bus it calls itself on the children
	// first, so their sum is complete before the filters run.
	void Mixer::render(Voice& voice, float* mix, const uint32_t frames)
	{
		// A scheduled pause or stop inside this block cuts the voice at its exact frame.
		int64_t limit = frames;
		if (voice.stopAt >= 0)
		{
			// At clock 1000 with a stop at 1100 and 256 frames asked, the limit becomes 100.
			limit = std::min(limit, std::max<int64_t>(0, voice.stopAt - voice.time));
		}
		if (voice.pauseAt >= 0)
		{
			limit = std::min(limit, std::max<int64_t>(0, voice.pauseAt - voice.time));
		}
		const auto count = static_cast<uint32_t>(limit);

		float* block = nullptr;
		uint32_t produced = count;
		if (voice.bus)
		{
			// The bus sums its voices interleaved, like the output; its filters and its recorded wave work on
			// planar channels.
			block = voice.block.data();
			std::fill_n(block, 2 * static_cast<size_t>(frames), 0.0f);
			for (Voice& child : m_voices)
			{
				if ((child.state == State::Active) && (child.parent == voice.handle) && !child.paused)
				{
					render(child, block, frames);
				}
			}
			float* planarLeft = voice.dry.data();
			float* planarRight = planarLeft + BlockFrames;
			for (uint32_t i = 0; i < frames; ++i)
			{
				planarLeft[i] = block[2 * i];
				planarRight[i] = block[2 * i + 1];
			}
			bool filtered = false;
			for (auto& filter : voice.filters)
			{
				if (filter)
				{
					filter->filter(planarLeft, frames, BlockFrames, 2, static_cast<float>(m_sampleRate));
					filtered = true;
				}
			}
			// Recorded after the filters but before the bus's own volume and pan.
			static_cast<BusSource*>(voice.source)->record(planarLeft, planarRight, frames);
			if (filtered)
			{
				for (uint32_t i = 0; i < frames; ++i)
				{
					block[2 * i] = planarLeft[i];
					block[2 * i + 1] = planarRight[i];
				}
			}
		}
		else
		{
			// A voice's frames are summed as soon as they are made, so every voice shares one scratch block.
			block = m_scratch.data();
			produced = resample(voice, block, count);
		}

		if (!voice.volumeFader.active && !voice.panFader.active)
		{
			// Constant gains take the vector path; a fade needs its gain worked out for each
			// frame.
			AccumulateSteady(mix, block, produced, voice.volume * PanGainLeft(voice.pan), voice.volume * PanGainRight(voice.pan));
		}
		else
		{
			for (uint32_t i = 0; i < produced; ++i)
			{
				const int64_t t = voice.time + i;
				const float volume = voice.volumeFader.active ? voice.volumeFader.valueAt(t) : voice.volume;
				const float pan = voice.panFader.active ? voice.panFader.valueAt(t) : voice.pan;
				mix[2 * i] += block[2 * i] * volume * PanGainLeft(pan);
				mix[2 * i + 1] += block[2 * i + 1] * volume * PanGainRight(pan);
			}
		}

		voice.time += produced;
		for (Fader* fader : {&voice.volumeFader, &voice.panFader, &voice.speedFader})
		{
			if (fader->active && (voice.time >= fader->endFrame))
			{
				fader->active = false;
			}
		}

		// The order matters: end and stop come before pause, so a voice due for both at one frame
		// ends rather than lingering paused.
		if (produced < count)
		{
			finish(voice);
		}
		else if ((voice.stopAt >= 0) && (voice.time >= voice.stopAt))
		{
			finish(voice);
		}
		else if ((voice.pauseAt >= 0) && (voice.time >= voice.pauseAt))
		{
			voice.paused = true;
			voice.pauseAt = -1;
		}
	}
}
