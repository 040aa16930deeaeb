#pragma once
// Filters run on the mixing thread over the planar blocks of a voice (a mix bus in this engine). The filter object
// keeps the parameters a new instance starts with; each attachment to a playing voice makes an instance whose
// parameters can change live.
#include <array>
#include <cstdint>
#include <memory>

namespace zlv::mix
{
	class FilterInstance
	{
	public:
		static constexpr uint32_t MaxParams = 8;

		virtual ~FilterInstance() = default;

		// Parameter 0 is always the wet (dry/wet mix, 1 = fully filtered), 1.0 when made.
		void initParams(uint32_t count) noexcept;

		// Marks changes since the last block; filters read and clear `m_changed`.
		void setParam(uint32_t index, float value) noexcept;
		[[nodiscard]] float param(uint32_t index) const noexcept;
		[[nodiscard]] uint32_t paramCount() const noexcept { return m_paramCount; }

		// One block: `frames` frames per channel, channel c at buffer[c * stride].
		virtual void filter(float* buffer, uint32_t frames, uint32_t stride, uint32_t channels, float sampleRate) = 0;

	protected:
		uint32_t m_paramCount = 0;
		uint32_t m_changed = 0;
		std::array<float, MaxParams> m_params{};

		// Mixes the dry input back in by the wet parameter: dry must hold the block before filtering.
		static void MixWet(float* out, const float* dry, uint32_t frames, float wet) noexcept;
	};

	class Filter
	{
	public:
		virtual ~Filter() = default;
		[[nodiscard]] virtual std::unique_ptr<FilterInstance> createInstance(float sampleRate) = 0;
	};
}
