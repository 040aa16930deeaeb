#pragma once
// Where the mixed output goes. A back end pulls interleaved stereo float frames from the mixer at its own pace.
#include <cstdint>
#include <memory>
#include <string>

namespace zlv::mix
{
	class Mixer;

	class Backend
	{
	public:
		virtual ~Backend() = default;

		// Starts pulling from the mixer; false when the output cannot open (nothing runs then).
		virtual bool start(Mixer& mixer) = 0;

		// Returns once no pull is running and none will come.
		virtual void stop() = 0;

		[[nodiscard]] virtual std::string name() const = 0;
		[[nodiscard]] virtual uint32_t channels() const noexcept { return 2; }
		[[nodiscard]] virtual uint32_t sampleRate() const noexcept { return 44100; }
		[[nodiscard]] virtual uint32_t bufferSize() const noexcept = 0;
	};

	// SDL2 audio output, float32 stereo at 44.1 kHz; null when no device opens.
	[[nodiscard]] std::unique_ptr<Backend> MakeSDLBackend(uint32_t bufferFrames = 1024);

	// "NoSound": a thread that mixes one buffer per buffer period and throws it away, so stream clocks, fades,
	// schedules and the output analysis advance in real time without a device.
	[[nodiscard]] std::unique_ptr<Backend> MakeNoSoundBackend(uint32_t bufferFrames = 1024);

	// For tests: nothing runs on its own; `pull` mixes exactly the frames asked for, on the caller's thread.
	class ManualBackend final : public Backend
	{
	public:
		explicit ManualBackend(uint32_t sampleRate = 44100) noexcept : m_sampleRate{sampleRate} {}

		bool start(Mixer& mixer) override;
		void stop() override { m_mixer = nullptr; }
		[[nodiscard]] std::string name() const override { return "Manual"; }
		[[nodiscard]] uint32_t sampleRate() const noexcept override { return m_sampleRate; }
		[[nodiscard]] uint32_t bufferSize() const noexcept override { return 512; }

		// `frames` interleaved stereo frames into out (2 × frames floats).
		void pull(float* out, uint32_t frames);

	private:
		Mixer* m_mixer = nullptr;
		uint32_t m_sampleRate;
	};
}
