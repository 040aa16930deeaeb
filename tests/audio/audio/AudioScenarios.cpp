// A program on the engine for the audio process tests: its first argument names what Main does.
//   return   ends at once (the start-up log is what the test reads)
//   tone     plays half a second of a 1 kHz tone at 0.5 and prints the output frame it was started at and the
//            back end's buffer size
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <thread>
#include "audio/audio/IZelvoAudio.hpp"
#include "audio/mixer/Mixer.hpp"
#include "core/engine/EngineCore.hpp"
#include "core/engine/EngineProcess.hpp"
#include "zlv/Audio.hpp"
#include "zlv/EngineOptions.hpp"

namespace
{
	[[maybe_unused]] const bool g_headless = (zlv::SetEngineOption(zlv::EngineOption::Renderer::Headless), true);

	std::string Scenario()
	{
		const auto& args = zlv::detail::GetCommandLineArgs();
		return (args.size() > 1) ? args[1].toUTF8() : std::string{};
	}

	void WaitForFrames(zlv::mix::Mixer& mixer, const int64_t frames)
	{
		const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
		while ((mixer.mixedFrames() < frames) && (std::chrono::steady_clock::now() < deadline))
		{
			std::this_thread::sleep_for(std::chrono::milliseconds(2));
		}
	}
}

void Main()
{
	using namespace zlv;
	if (Scenario() != "tone")
	{
		return;
	}
	mix::Mixer& mixer = ZELVO_ENGINE(Audio)->getMixer();
	Wave wave(22050, WaveSample::Zero());
	for (size_t i = 0; i < wave.size(); ++i)
	{
		wave[i] = WaveSample{static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * 1000.0 * i / 44100.0))};
	}
	const Audio tone{wave};
	// Some silence first, so the tone's place in the stream means something.
	WaitForFrames(mixer, 8192);
	const int64_t before = mixer.mixedFrames();
	tone.play();
	const int64_t after = mixer.mixedFrames();
	std::printf("tone %lld %lld %u\n", static_cast<long long>(before), static_cast<long long>(after), mixer.backendBufferSize());
	std::fflush(stdout);
	WaitForFrames(mixer, after + 22050 + 8192);
}
