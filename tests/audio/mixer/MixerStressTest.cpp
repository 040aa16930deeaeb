// The main thread starting, changing and dropping voices and sources while the silent back end's thread mixes.
#include <gtest/gtest.h>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>
#include "audio/mixer/BusSource.hpp"
#include "audio/mixer/Filters.hpp"
#include "audio/mixer/MemorySource.hpp"
#include "audio/mixer/Mixer.hpp"

namespace
{
	using namespace zlv::mix;

	std::unique_ptr<MemorySource> Click(const size_t frames, const float value)
	{
		auto source = std::make_unique<MemorySource>();
		// Every value is equal, so both channels get the same level in any sample layout.
		const std::vector<float> data(2 * frames, value);
		source->loadRaw(data.data(), frames, 44100.0f);
		return source;
	}

	template <class Condition>
	bool Eventually(Condition condition)
	{
		const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
		while (!condition())
		{
			if (std::chrono::steady_clock::now() > deadline)
			{
				return false;
			}
			std::this_thread::sleep_for(std::chrono::milliseconds(2));
		}
		return true;
	}

	TEST(MixerStress, TwoHundredVoicesAndRapidCreateReleaseWhileMixing)
	{
		Mixer mixer;
		ASSERT_TRUE(mixer.init(MakeNoSoundBackend(256)));
		BusSource bus;
		BiquadFilter lowPass;
		bus.setFilter(0, &lowPass);
		const uint32_t busVoice = mixer.play(bus);

		auto shot = Click(4410, 0.001f);
		std::vector<uint32_t> shots;
		for (int i = 0; i < 200; ++i)
		{
			// Pan cycles through -1, 0 and 1, and speed from 0.5 to 2.5. At half speed the click
			// of 0.1 s lasts 0.2 s.
			shots.push_back(bus.play(*shot, 1.0f, (i % 3) - 1.0f));
			mixer.setRelativePlaySpeed(shots.back(), 0.5f + (i % 5) * 0.5f);
		}
		// Not an exact count, because the mixing thread is already running and may have ended some
		// clicks.
		EXPECT_GT(mixer.getActiveVoiceCount(), 1u);

		for (int i = 0; i < 500; ++i)
		{
			auto source = Click(64 + i % 300, 0.002f);
			// Odd rounds play through the bus and even ones straight on the mixer, so both routes
			// see sources come and go.
			const uint32_t voice = (i % 2) ? bus.play(*source) : mixer.play(*source);
			mixer.fadeVolume(voice, 0.0f, 0.001);
			if (i % 3 == 0)
			{
				mixer.scheduleStop(voice, 0.0005);
			}
			if (i % 7 == 0)
			{
				mixer.setFilterParameter(busVoice, 0, 2, 200.0f + i);
			}
			if (i % 50 == 0)
			{
				// Every hundredth round puts the filter into slot 1, and the rounds halfway
				// between take it out while the bus is being mixed.
				bus.setFilter(1, (i % 100) ? nullptr : &lowPass);
			}
			// The source goes while its voice may still sound: its voices stop first.
		}
		// Only the bus voice is left once every click has ended or been stopped.
		ASSERT_TRUE(Eventually([&] { return mixer.getActiveVoiceCount() == 1; }));
		for (const uint32_t h : shots)
		{
			EXPECT_FALSE(mixer.isValidVoiceHandle(h));
		}
		float wave[VisualizationSize];
		mixer.getWave(wave);
		// Ends the mixing while the bus, the filter and the click source still exist.
		mixer.deinit();
	}
}
