#pragma once
// The engine's mixing engine: voices of sources, mixed through bus voices into one stereo output.
//
// Handles: a voice handle is (generation << 12) | (slot + 1). A slot's generation moves on when its voice ends, so
// the handle of a finished voice is simply invalid, and every call with it does nothing. Group handles use the
// reserved generation 0xFFFFF.
//
// Threads: every public call takes the one mixer lock, which the back end's mixing thread takes for each buffer.
// The mixing thread never allocates or frees memory: instances and buffers are made when a voice starts (on the
// caller's thread), and a finished voice's instance is freed by the next call on the caller's side.
//
// Pan law (balance): at centre both channels pass at unity gain; a pan p moves the image by attenuating the far
// channel linearly, left gain = min(1, 1 - p), right gain = min(1, 1 + p). A centred source is therefore never
// louder or quieter than its samples, and a hard pan silences the other side.
//
// Time: fades, scheduled pauses and stops run on each voice's stream time, the output frames mixed for that voice
// while it was not paused (seconds = frames / output rate). The global volume fades on the mixer's own frame count.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>
#include "audio/mixer/Backend.hpp"
#include "audio/mixer/Fader.hpp"
#include "audio/mixer/Filter.hpp"
#include "audio/mixer/Source.hpp"

namespace zlv::mix
{
	class BusSource;

	inline constexpr uint32_t BlockFrames = 512;
	inline constexpr uint32_t MaxVoices = 1024;
	inline constexpr uint32_t VisualizationSize = 256;
	inline constexpr uint32_t MaxVoiceGroups = 64;

	// Balance-law gains of a pan value in [-1, 1] (see the top of this file).
	[[nodiscard]] inline float PanGainLeft(const float pan) noexcept { return (pan > 0.0f) ? (1.0f - pan) : 1.0f; }
	[[nodiscard]] inline float PanGainRight(const float pan) noexcept { return (pan < 0.0f) ? (1.0f + pan) : 1.0f; }

	class Mixer
	{
	public:
		Mixer();
		~Mixer();
		Mixer(const Mixer&) = delete;
		Mixer& operator=(const Mixer&) = delete;

		// Starts mixing into the back end; false when it does not start (the mixer is then unusable until another
		// back end starts).
		bool init(std::unique_ptr<Backend> backend);

		// Starts the first back end of a mixer that may already have voices: they keep their state and begin to
		// advance with the first pull. Voices can be started before any back end runs; nothing mixes them until one
		// does, so their clocks stand still. May run on another thread than the voice calls; false when it does not
		// start.
		bool start(std::unique_ptr<Backend> backend);

		// Stops the back end and every voice.
		void deinit();

		// Swaps the running back end for another at the same sample rate (tests use the manual one).
		bool replaceBackend(std::unique_ptr<Backend> backend);

		[[nodiscard]] Backend* backend() const noexcept { return m_backend.get(); }
		[[nodiscard]] std::string backendName() const;
		[[nodiscard]] uint32_t backendChannels() const noexcept { return 2; }
		[[nodiscard]] uint32_t sampleRate() const noexcept { return m_sampleRate; }
		[[nodiscard]] uint32_t backendBufferSize() const noexcept;

		// Starts a voice of the source, on the root or on a bus voice; 0 when no voice slot is left or the bus
		// voice is not live.
		uint32_t play(Source& source, float volume = 1.0f, float pan = 0.0f, bool paused = false, uint32_t busVoice = 0);

		void stop(uint32_t handle);
		void stopSource(Source& source);
		void stopAll();

		// Seconds of the source; false when the voice is not live.
		bool seek(uint32_t handle, double seconds);

		void setPause(uint32_t handle, bool pause);
		[[nodiscard]] bool getPause(uint32_t handle);
		void setPauseAll(bool pause);

		[[nodiscard]] bool isValidVoiceHandle(uint32_t handle);

		[[nodiscard]] float getVolume(uint32_t handle);
		void setVolume(uint32_t handle, float volume);
		void fadeVolume(uint32_t handle, float to, double seconds);

		[[nodiscard]] float getPan(uint32_t handle);
		void setPan(uint32_t handle, float pan);
		void fadePan(uint32_t handle, float to, double seconds);

		[[nodiscard]] float getRelativePlaySpeed(uint32_t handle);
		// True when refused: a speed that is not above 0 (NaN included) keeps the old one.
		bool setRelativePlaySpeed(uint32_t handle, float speed);
		void fadeRelativePlaySpeed(uint32_t handle, float to, double seconds);

		// After the voice's stream time moves on by the time; at once when it is 0 or less.
		void schedulePause(uint32_t handle, double seconds);
		void scheduleStop(uint32_t handle, double seconds);

		// Seconds the voice has played (its stream time), its position in the source, its loop count.
		[[nodiscard]] double getStreamTime(uint32_t handle);
		[[nodiscard]] double getStreamPosition(uint32_t handle);
		[[nodiscard]] uint32_t getLoopCount(uint32_t handle);

		// Voices being mixed: bus voices count, paused voices do not. Read without the lock: the count is published
		// by every call that starts, stops, pauses or resumes voices and after every mixed buffer, so that a frame
		// asking for it never waits for a buffer being mixed.
		[[nodiscard]] uint32_t getActiveVoiceCount() const noexcept;

		[[nodiscard]] float getGlobalVolume();
		void setGlobalVolume(float volume);
		void fadeGlobalVolume(float to, double seconds);

		// Voice groups: operations on a group handle act on each of its voices at once (under one lock).
		[[nodiscard]] uint32_t createVoiceGroup();
		bool addVoiceToGroup(uint32_t group, uint32_t voice);
		void destroyVoiceGroup(uint32_t group);

		// Live filter parameters of a voice's filter slot; nothing for an empty slot or a dead voice.
		void setFilterParameter(uint32_t handle, uint32_t slot, uint32_t param, float value);
		[[nodiscard]] float getFilterParameter(uint32_t handle, uint32_t slot, uint32_t param);

		// The 256 latest output frames as (left + right) / 2, oldest first.
		void getWave(float* out);
		// 256 magnitudes of the 512-point transform of those samples (zero-padded): bin k is k × rate / 512 Hz.
		void calcFFT(float* out);
		static void CalcFFT(const float* wave256, float* out256);

		// Output frames mixed since the mixer started: the output's stream clock.
		[[nodiscard]] int64_t mixedFrames();

		// The mixing thread's entry: `frames` interleaved stereo frames.
		void mix(float* out, uint32_t frames);

		// For sources: fresh filter instances on every voice of the source after a slot changed.
		void refreshFilters(Source& source, uint32_t slot);

		[[nodiscard]] std::mutex& lock() noexcept { return m_mutex; }

	private:
		enum class State : uint8_t
		{
			Free,
			Active,
			Finished, // ended on the mixing thread; its instance waits to be freed on the caller's side
		};

		struct Voice
		{
			State state = State::Free;
			uint32_t generation = 1;
			uint32_t handle = 0;
			Source* source = nullptr;
			bool bus = false; // the source is a bus: kept here so mixing does not reach into every source
			std::unique_ptr<SourceInstance> instance;
			std::array<std::unique_ptr<FilterInstance>, FilterSlotCount> filters;
			uint32_t parent = 0;
			bool paused = false;
			float volume = 1.0f;
			float pan = 0.0f;
			float speed = 1.0f;
			Fader volumeFader;
			Fader panFader;
			Fader speedFader;
			int64_t time = 0;
			int64_t pauseAt = -1;
			int64_t stopAt = -1;
			// Resampling: source frames buffered (interleaved), the read position in them, whether the instance
			// is exhausted.
			std::vector<float> input;
			uint32_t sourceCount = 0;
			double sourcePos = 0.0;
			bool sourceEnded = false;
			double position = 0.0; // source frames from the start
			uint32_t seenLoops = 0;
			float sourceRate = 44100.0f;
			std::vector<float> block; // buses only: the sum of the bus's voices, 2 × BlockFrames interleaved
			std::vector<float> dry;   // buses only: the same planar, for the filters
			uint64_t order = 0;       // start order, so mixing order follows starting order
		};

		std::mutex m_mutex;
		std::unique_ptr<Backend> m_backend;
		// Read without the lock by the voice calls while the first back end may be starting on another thread.
		std::atomic<uint32_t> m_sampleRate{44100};
		std::vector<Voice> m_voices;
		std::atomic<uint32_t> m_activeVoiceCount{0};
		uint64_t m_startCounter = 0;

		float m_globalVolume = 1.0f;
		Fader m_globalFader;
		int64_t m_frames = 0;

		std::vector<float> m_root;    // the output's sum, interleaved
		std::vector<float> m_scratch; // one voice's resampled block, interleaved
		std::vector<float> m_pull;    // one planar block pulled from a source
		std::array<float, VisualizationSize> m_wave{};
		uint32_t m_waveWrite = 0;

		std::array<std::vector<uint32_t>, MaxVoiceGroups> m_groups;
		std::array<bool, MaxVoiceGroups> m_groupUsed{};

		// Under the lock: the live voice of a handle, else null.
		[[nodiscard]] Voice* find(uint32_t handle) noexcept;
		// Voice handles a (voice or group) handle stands for.
		template <class Fn>
		void forEach(uint32_t handle, Fn&& fn);

		void stopVoice(Voice& voice) noexcept;
		void reap() noexcept;
		// Under the lock: stores the number of voices being mixed for getActiveVoiceCount.
		void publishActiveVoiceCount() noexcept;
		[[nodiscard]] int64_t toFrames(double seconds) const noexcept;

		void mixBlock(float* out, uint32_t frames);
		// Adds the voice's next frames, by its volume and pan, into an interleaved stereo sum.
		void render(Voice& voice, float* mix, uint32_t frames);
		// The voice's next frames at its speed, interleaved into `out`; fewer only when its source ended.
		uint32_t resample(Voice& voice, float* out, uint32_t frames);
		void finish(Voice& voice) noexcept;
	};
}
