#include "audio/mixer/Mixer.hpp"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fftw3.h>
#include "audio/mixer/BusSource.hpp"

namespace zlv::mix
{
	namespace
	{
		constexpr uint32_t IndexBits = 12;
		constexpr uint32_t IndexMask = (1u << IndexBits) - 1;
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
	}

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

	Mixer::Mixer() : m_voices(MaxVoices), m_root(2 * BlockFrames, 0.0f) {}

	Mixer::~Mixer()
	{
		deinit();
	}

	bool Mixer::init(std::unique_ptr<Backend> backend)
	{
		deinit();
		if (!backend)
		{
			return false;
		}
		m_sampleRate = backend->sampleRate();
		if (!backend->start(*this))
		{
			return false;
		}
		m_backend = std::move(backend);
		return true;
	}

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

	int64_t Mixer::toFrames(const double seconds) const noexcept
	{
		if (!(seconds > 0.0))
		{
			return 0;
		}
		return static_cast<int64_t>(std::llround(seconds * m_sampleRate));
	}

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

	void Mixer::finish(Voice& voice) noexcept
	{
		if (voice.state != State::Active)
		{
			return;
		}
		const uint32_t handle = voice.handle;
		voice.state = State::Finished;
		voice.generation = (voice.generation + 1 >= GroupGeneration) ? 1 : (voice.generation + 1);
		if (voice.source->isBus())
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

		const auto it = std::find_if(m_voices.begin(), m_voices.end(), [](const Voice& v) { return v.state == State::Free; });
		if (it == m_voices.end())
		{
			return 0;
		}

		Voice& voice = *it;
		const auto index = static_cast<uint32_t>(it - m_voices.begin());
		voice.handle = (voice.generation << IndexBits) | (index + 1);
		voice.source = &source;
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
		if (voice.input.empty())
		{
			voice.input.assign(2 * SourceCapacity, 0.0f);
			voice.block.assign(2 * BlockFrames, 0.0f);
		}
		if (source.isBus() && voice.dry.empty())
		{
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
			static_cast<BusSource&>(source).setVoiceHandle(voice.handle);
		}
		return voice.handle;
	}

	void Mixer::stop(const uint32_t handle)
	{
		std::lock_guard lock{m_mutex};
		forEach(handle, [this](Voice& voice) { stopVoice(voice); });
		reap();
	}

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
	}

	void Mixer::stopAll()
	{
		std::lock_guard lock{m_mutex};
		for (Voice& voice : m_voices)
		{
			finish(voice);
		}
		reap();
	}

	bool Mixer::seek(const uint32_t handle, const double seconds)
	{
		std::lock_guard lock{m_mutex};
		Voice* voice = find(handle);
		if ((voice == nullptr) || voice->source->isBus())
		{
			return false;
		}
		const double clamped = std::max(0.0, seconds);
		const auto frame = static_cast<uint64_t>(clamped * voice->sourceRate);
		if (!voice->instance->seek(frame))
		{
			return false;
		}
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
			voice.pauseAt = -1;
		});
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
		return std::max(0.0, voice->position) / voice->sourceRate;
	}

	uint32_t Mixer::getLoopCount(const uint32_t handle)
	{
		std::lock_guard lock{m_mutex};
		const Voice* voice = find(handle);
		return voice ? voice->instance->loopCount() : 0;
	}

	uint32_t Mixer::getActiveVoiceCount()
	{
		std::lock_guard lock{m_mutex};
		return static_cast<uint32_t>(std::count_if(m_voices.begin(), m_voices.end(),
		                                           [](const Voice& v) { return (v.state == State::Active) && !v.paused; }));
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
	}

	void Mixer::mixBlock(float* out, const uint32_t frames)
	{
		float* left = m_root.data();
		float* right = left + BlockFrames;
		std::fill_n(left, frames, 0.0f);
		std::fill_n(right, frames, 0.0f);

		for (Voice& voice : m_voices)
		{
			if ((voice.state == State::Active) && (voice.parent == 0) && !voice.paused)
			{
				render(voice, left, right, frames);
			}
		}

		for (uint32_t i = 0; i < frames; ++i)
		{
			const float gain = m_globalFader.active ? m_globalFader.valueAt(m_frames + i) : m_globalVolume;
			const float l = Clip(left[i] * gain);
			const float r = Clip(right[i] * gain);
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

	uint32_t Mixer::resample(Voice& voice, const uint32_t frames)
	{
		float* outLeft = voice.block.data();
		float* outRight = outLeft + BlockFrames;
		float* inLeft = voice.input.data();
		float* inRight = inLeft + SourceCapacity;
		const double baseStep = static_cast<double>(voice.sourceRate) / m_sampleRate;

		for (uint32_t i = 0; i < frames;)
		{
			auto index = static_cast<uint32_t>(voice.sourcePos);
			while (((index + 1) >= voice.sourceCount) && !voice.sourceEnded)
			{
				// Keep only the frames still ahead of the read position, then pull one more block.
				const uint32_t drop = std::min(index, voice.sourceCount);
				if (drop > 0)
				{
					const uint32_t keep = voice.sourceCount - drop;
					std::memmove(inLeft, inLeft + drop, keep * sizeof(float));
					std::memmove(inRight, inRight + drop, keep * sizeof(float));
					voice.sourceCount = keep;
					voice.sourcePos -= drop;
					index -= drop;
				}
				const uint32_t got = voice.instance->getAudio(inLeft + voice.sourceCount, BlockFrames, SourceCapacity);
				voice.sourceCount += got;
				const uint32_t loops = voice.instance->loopCount();
				if (loops != voice.seenLoops)
				{
					voice.position -= static_cast<double>(loops - voice.seenLoops) * static_cast<double>(voice.instance->loopLength());
					voice.seenLoops = loops;
				}
				voice.sourceEnded = voice.instance->hasEnded();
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
				outLeft[i] = 0.0f;
				outRight[i] = 0.0f;
				++i;
				continue;
			}

			if (!voice.speedFader.active)
			{
				// At a steady speed, every frame whose next source frame is already buffered goes through one
				// tight loop; the frame after the buffer falls through to the careful path below.
				const double step = baseStep * voice.speed;
				const double last = static_cast<double>(voice.sourceCount - 1);
				double pos = voice.sourcePos;
				double position = voice.position;
				uint32_t k = i;
				while ((k < frames) && (pos < last))
				{
					const auto at = static_cast<uint32_t>(pos);
					const auto fraction = static_cast<float>(pos - at);
					const float l = inLeft[at];
					const float r = inRight[at];
					outLeft[k] = l + (inLeft[at + 1] - l) * fraction;
					outRight[k] = r + (inRight[at + 1] - r) * fraction;
					pos += step;
					position += step;
					++k;
				}
				if (k > i)
				{
					voice.sourcePos = pos;
					voice.position = position;
					i = k;
					continue;
				}
			}

			float l = inLeft[index];
			float r = inRight[index];
			const auto fraction = static_cast<float>(voice.sourcePos - index);
			if ((fraction != 0.0f) && ((index + 1) < voice.sourceCount))
			{
				l += (inLeft[index + 1] - l) * fraction;
				r += (inRight[index + 1] - r) * fraction;
			}
			outLeft[i] = l;
			outRight[i] = r;

			const float speed = voice.speedFader.active ? voice.speedFader.valueAt(voice.time + i) : voice.speed;
			const double step = baseStep * speed;
			voice.sourcePos += step;
			voice.position += step;
			++i;
		}
		return frames;
	}

	void Mixer::render(Voice& voice, float* left, float* right, const uint32_t frames)
	{
		// A scheduled pause or stop inside this block cuts the voice at its exact frame.
		int64_t limit = frames;
		if (voice.stopAt >= 0)
		{
			limit = std::min(limit, std::max<int64_t>(0, voice.stopAt - voice.time));
		}
		if (voice.pauseAt >= 0)
		{
			limit = std::min(limit, std::max<int64_t>(0, voice.pauseAt - voice.time));
		}
		const auto count = static_cast<uint32_t>(limit);

		float* blockLeft = voice.block.data();
		float* blockRight = blockLeft + BlockFrames;
		uint32_t produced = count;
		if (voice.source->isBus())
		{
			std::fill_n(blockLeft, frames, 0.0f);
			std::fill_n(blockRight, frames, 0.0f);
			for (Voice& child : m_voices)
			{
				if ((child.state == State::Active) && (child.parent == voice.handle) && !child.paused)
				{
					render(child, blockLeft, blockRight, frames);
				}
			}
			for (auto& filter : voice.filters)
			{
				if (filter)
				{
					filter->filter(blockLeft, frames, BlockFrames, 2, static_cast<float>(m_sampleRate));
				}
			}
			static_cast<BusSource*>(voice.source)->record(blockLeft, blockRight, frames);
		}
		else
		{
			produced = resample(voice, count);
		}

		if (!voice.volumeFader.active && !voice.panFader.active)
		{
			const float gainLeft = voice.volume * PanGainLeft(voice.pan);
			const float gainRight = voice.volume * PanGainRight(voice.pan);
			for (uint32_t i = 0; i < produced; ++i)
			{
				left[i] += blockLeft[i] * gainLeft;
				right[i] += blockRight[i] * gainRight;
			}
		}
		else
		{
			for (uint32_t i = 0; i < produced; ++i)
			{
				const int64_t t = voice.time + i;
				const float volume = voice.volumeFader.active ? voice.volumeFader.valueAt(t) : voice.volume;
				const float pan = voice.panFader.active ? voice.panFader.valueAt(t) : voice.pan;
				left[i] += blockLeft[i] * volume * PanGainLeft(pan);
				right[i] += blockRight[i] * volume * PanGainRight(pan);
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
