#pragma once
// A sound held in memory: planar stereo frames the source owns, with an optional loop from a loop point to the end.
#include <vector>
#include "audio/mixer/Source.hpp"

namespace zlv::mix
{
	class MemorySource final : public Source
	{
	public:
		MemorySource() = default;
		~MemorySource() override;

		// Copies `frames` frames of each channel (left block, then right block; one block for mono). Refused when
		// there is nothing to copy or the sample rate is not a positive number.
		bool loadRaw(const float* planar, size_t frames, float sampleRate, uint32_t channels = 2);

		[[nodiscard]] std::unique_ptr<SourceInstance> createInstance() override;

		[[nodiscard]] size_t frameCount() const noexcept { return m_frames; }
		[[nodiscard]] const float* channel(uint32_t index) const noexcept;

	private:
		std::vector<float> m_data; // left frames, then right frames
		size_t m_frames = 0;
	};
}
