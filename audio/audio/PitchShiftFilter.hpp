#pragma once
// The pitch shifter of the mix buses: shifts everything a bus mixes by a number of semitones without changing its
// speed, through SoundTouch when the library was found at start-up; without it the sound passes unchanged.
#include "audio/audio/IZelvoAudio.hpp"
#include "audio/mixer/Filter.hpp"

namespace zlv
{
	class CustomFilter final : public mix::Filter
	{
	public:
		// functions: the component's SoundTouch entry points, or null.
		explicit CustomFilter(const SoundTouchFunctions* functions) noexcept : m_functions{functions} {}

		[[nodiscard]] static constexpr int getParamCount() noexcept { return 2; }
		[[nodiscard]] static const char* getParamName(unsigned index) noexcept;
		[[nodiscard]] static constexpr float getParamMax(unsigned) noexcept { return 12.0f; }
		[[nodiscard]] static constexpr float getParamMin(unsigned) noexcept { return -12.0f; }

		[[nodiscard]] std::unique_ptr<mix::FilterInstance> createInstance(float sampleRate) override;

		[[nodiscard]] float pitch() const noexcept { return m_pitch; }
		void setPitch(float semitones) noexcept { m_pitch = semitones; }

	private:
		float m_pitch = 0.0f;
		const SoundTouchFunctions* m_functions;
	};

	class CustomFilterInstance final : public mix::FilterInstance
	{
	public:
		static constexpr uint32 ProcessingRate = 44100;
		static constexpr uint32 PrimingSamples = 8820; // 0.2 s of silence, so a full block is always ready

		CustomFilterInstance(const CustomFilter& filter, const SoundTouchFunctions* functions);
		~CustomFilterInstance() override;

		void filter(float* buffer, uint32_t frames, uint32_t stride, uint32_t channels, float sampleRate) override;

	private:
		const SoundTouchFunctions* m_functions;
		SoundTouchFunctions::Handle m_left = nullptr;
		SoundTouchFunctions::Handle m_right = nullptr;

		void process(SoundTouchFunctions::Handle processor, float* data, uint32_t frames) const;
	};
}
