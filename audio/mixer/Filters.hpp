#pragma once
// The bus filters: biquad low-pass and high-pass, echo, and a Freeverb-style reverb. Each filter object keeps the
// parameters its next instance starts with; parameter numbers are those of `setFilterParameter`.
#include "audio/mixer/Filter.hpp"

namespace zlv::mix
{
	// Parameters: 0 wet, 1 type (0 low-pass, 1 high-pass), 2 frequency (Hz), 3 resonance (Q).
	class BiquadFilter final : public Filter
	{
	public:
		enum Type : int
		{
			LowPass = 0,
			HighPass = 1,
		};

		// Refused (false, previous values kept) for a frequency or resonance that is not above 0.
		bool setParams(int type, float frequency, float resonance) noexcept;
		[[nodiscard]] std::unique_ptr<FilterInstance> createInstance(float sampleRate) override;

		[[nodiscard]] int type() const noexcept { return m_type; }
		[[nodiscard]] float frequency() const noexcept { return m_frequency; }
		[[nodiscard]] float resonance() const noexcept { return m_resonance; }

	private:
		int m_type = LowPass;
		float m_frequency = 1000.0f;
		float m_resonance = 2.0f;
	};

	// Parameters: 0 wet, 1 delay (s), 2 decay, 3 filter (0 = no damping of the repeats).
	class EchoFilter final : public Filter
	{
	public:
		// Refused for a delay or decay that is not above 0.
		bool setParams(float delay, float decay, float filter) noexcept;
		[[nodiscard]] std::unique_ptr<FilterInstance> createInstance(float sampleRate) override;

		[[nodiscard]] float delay() const noexcept { return m_delay; }
		[[nodiscard]] float decay() const noexcept { return m_decay; }

	private:
		float m_delay = 0.3f;
		float m_decay = 0.7f;
		float m_filter = 0.0f;
	};

	// Parameters: 0 wet, 1 freeze (0 or 1), 2 room size, 3 damp, 4 width.
	class FreeverbFilter final : public Filter
	{
	public:
		// Refused for freeze outside [0, 1], room size ≤ 0, damp < 0 or width ≤ 0.
		bool setParams(float freeze, float roomSize, float damp, float width) noexcept;
		[[nodiscard]] std::unique_ptr<FilterInstance> createInstance(float sampleRate) override;

		[[nodiscard]] float roomSize() const noexcept { return m_roomSize; }

	private:
		float m_freeze = 0.0f;
		float m_roomSize = 0.5f;
		float m_damp = 0.5f;
		float m_width = 1.0f;
	};
}
