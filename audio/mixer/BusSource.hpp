#pragma once
// A bus: a source whose one voice mixes the voices started on it, runs its filter slots over the mix and plays the
// result as a voice of its own (with its own volume and pan) on the mixer's root.
#include <array>
#include "audio/mixer/Mixer.hpp"

namespace zlv::mix
{
	class BusSource final : public Source
	{
	public:
		BusSource() = default;
		~BusSource() override;

		[[nodiscard]] std::unique_ptr<SourceInstance> createInstance() override;
		[[nodiscard]] bool isBus() const noexcept override { return true; }

		// A voice of the source on this bus; 0 while the bus itself is not playing.
		uint32_t play(Source& source, float volume = 1.0f, float pan = 0.0f, bool paused = false);

		// The handle of the bus's own voice (the latest one started).
		[[nodiscard]] uint32_t voiceHandle() const noexcept { return m_voice; }

		// The 256 latest frames of the bus mix after its filters, as (left + right) / 2, oldest first.
		void getWave(float* out);
		void calcFFT(float* out);

		// Mixing thread, under the lock.
		void record(const float* left, const float* right, uint32_t frames) noexcept;
		void setVoiceHandle(uint32_t handle) noexcept { m_voice = handle; }

	private:
		std::array<float, VisualizationSize> m_wave{};
		uint32_t m_write = 0;
		uint32_t m_voice = 0;
	};
}
