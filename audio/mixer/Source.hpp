#pragma once
// What a voice plays. A source describes a sound; each voice of it reads through an instance of its own.
//
// Instances are made on the caller's thread when a voice starts and are only read by the mixing thread, under the
// mixer's lock. `getAudio` writes planar blocks: channel 0 at buffer[0 .. frames), channel 1 at buffer[stride ..).
#include <array>
#include <cstdint>
#include <memory>

namespace zlv::mix
{
	class Mixer;
	class Filter;

	inline constexpr uint32_t FilterSlotCount = 8;

	class SourceInstance
	{
	public:
		virtual ~SourceInstance() = default;

		// Fills up to `frames` frames of both channels; fewer only when the sound has ended.
		virtual uint32_t getAudio(float* buffer, uint32_t frames, uint32_t stride) = 0;

		[[nodiscard]] virtual bool hasEnded() = 0;

		// Back to the first frame; false when the source cannot go back.
		virtual bool rewind() = 0;

		// To a frame position: the generic way goes back to the start and reads up to it.
		virtual bool seek(uint64_t frame);

		// Times the sound went back to its loop point.
		[[nodiscard]] uint32_t loopCount() const noexcept { return m_loopCount; }

		// Frames between the loop point and the end, for the voice's position after a wrap.
		[[nodiscard]] virtual uint64_t loopLength() const noexcept { return 0; }

	protected:
		uint32_t m_loopCount = 0;
	};

	class Source
	{
	public:
		Source() = default;
		Source(const Source&) = delete;
		Source& operator=(const Source&) = delete;

		// Stops every voice of the source first, so no instance outlives it.
		virtual ~Source();

		[[nodiscard]] virtual std::unique_ptr<SourceInstance> createInstance() = 0;

		[[nodiscard]] virtual bool isBus() const noexcept { return false; }

		[[nodiscard]] float baseSampleRate() const noexcept { return m_baseSampleRate; }

		[[nodiscard]] bool isLooping() const noexcept { return m_looping; }
		void setLooping(bool looping) noexcept { m_looping = looping; }

		[[nodiscard]] double loopPoint() const noexcept { return m_loopPoint; }
		void setLoopPoint(double seconds) noexcept { m_loopPoint = seconds; }

		// Attaches a filter to a slot (null detaches): every voice of the source gets a fresh instance of it.
		void setFilter(uint32_t slot, Filter* filter);
		[[nodiscard]] Filter* filter(uint32_t slot) const noexcept { return (slot < FilterSlotCount) ? m_filters[slot] : nullptr; }

		// Stops every voice of this source.
		void stop();

		// The mixer that played the source last; null before the first voice.
		[[nodiscard]] Mixer* mixer() const noexcept { return m_mixer; }
		void attach(Mixer* mixer) noexcept { m_mixer = mixer; }

	protected:
		float m_baseSampleRate = 44100.0f;

		bool m_looping = false;

		double m_loopPoint = 0.0;

		std::array<Filter*, FilterSlotCount> m_filters{};

		Mixer* m_mixer = nullptr;
	};
}
