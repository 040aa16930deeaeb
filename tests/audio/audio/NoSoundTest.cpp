// Runs with SDL's audio driver set to one that does not exist, so the component falls back to its silent back end,
// which keeps mixing in real time.
#include <gtest/gtest.h>
#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>
#include "audio/audio/IZelvoAudio.hpp"
#include "audio/mixer/Mixer.hpp"
#include "core/engine/EngineCore.hpp"
#include "zlv/Audio.hpp"
#include "zlv/GlobalAudio.hpp"
#include "zlv/TextCodec.hpp"
#include "TestSupport.hpp"

namespace
{
	using namespace zlv;

	// Polls until the condition holds; gives up after a generous time so a stuck mixer fails instead of hanging.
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
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
		}
		return true;
	}

	TEST(NoSound, TheSilentBackEndRunsWithoutADevice)
	{
		mix::Mixer& mixer = ZELVO_ENGINE(Audio)->getMixer();
		EXPECT_EQ(mixer.backendName(), "NoSound");
		EXPECT_EQ(mixer.sampleRate(), 44100u);
		EXPECT_EQ(mixer.backendBufferSize(), 1024u);
		EXPECT_EQ(ZELVO_ENGINE(Audio)->getAudioCount(), 1u);
	}

	TEST(NoSound, VoicesSamplesAndClocksAdvanceWhilePlaying)
	{
		Wave wave(Wave::DefaultSampleRate, WaveSample::Zero());
		for (size_t i = 0; i < wave.size(); ++i)
		{
			wave[i] = WaveSample{static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * 1000.0 * i / 44100.0))};
		}
		const Audio audio{wave, true};
		const size_t voicesBefore = GlobalAudio::GetActiveVoiceCount();
		const auto started = std::chrono::steady_clock::now();
		audio.play();
		EXPECT_EQ(GlobalAudio::GetActiveVoiceCount(), voicesBefore + 2); // the voice and bus 0
		ASSERT_TRUE(Eventually([&] { return audio.samplesPlayed() >= 4410; }));
		// The clock follows real time: a tenth of a second of audio never comes before a tenth of a second.
		EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(70));
		ASSERT_TRUE(Eventually([] {
			double energy = 0.0;
			for (const float s : GlobalAudio::GetSamples())
			{
				energy += s * s;
			}
			return energy > 1.0;
		}));
		// A fade runs on the stream clock too: it ends without anyone pulling frames.
		audio.fadeVolume(0.0, Duration{0.05});
		ASSERT_TRUE(Eventually([&] { return audio.getVolume() == 0.0; }));
		audio.stop(Duration{0.05});
		ASSERT_TRUE(Eventually([&] { return !audio.isActive(); }));
		EXPECT_EQ(GlobalAudio::GetActiveVoiceCount(), voicesBefore + 1);
	}

	TEST(NoSound, TwoHundredOneShotsAndRapidCreateRelease)
	{
		// Looping, so none of the shots ends before they are counted.
		const Audio shot{Wave(2000, WaveSample{0.001f}), true};
		GlobalAudio::BusSetVolume(MixBus0, 1.0);
		const size_t before = GlobalAudio::GetActiveVoiceCount();
		for (int i = 0; i < 200; ++i)
		{
			shot.playOneShot(1.0, (i % 3) - 1.0, 0.5 + (i % 7) * 0.25);
		}
		EXPECT_EQ(GlobalAudio::GetActiveVoiceCount(), before + 200);
		shot.stopAllShots(Duration{0.01});
		for (int i = 0; i < 300; ++i)
		{
			Audio a{Wave(512, WaveSample{0.01f})};
			a.play(static_cast<MixBus>(i % 4));
			if (i % 2 == 0)
			{
				a.setSpeed(1.5).setPan(0.5);
			}
		}
		ASSERT_TRUE(Eventually([] { return GlobalAudio::GetActiveVoiceCount() <= 4; }));
		EXPECT_EQ(ZELVO_ENGINE(Audio)->getAudioCount(), 2u);
	}

	TEST(NoSound, StreamsCreatedSeekedAndReleasedWhileTheMixerReadsThem)
	{
		test::TempDir dir;
		Wave tone(22050, WaveSample::Zero());
		for (size_t i = 0; i < tone.size(); ++i)
		{
			tone[i] = WaveSample{static_cast<float>(0.25 * std::sin(2.0 * std::numbers::pi * 440.0 * i / 44100.0))};
		}
		const FilePath wav = TextCodec::FromUTF8(dir.file("tone.wav"));
		const FilePath ogg = TextCodec::FromUTF8(dir.file("tone.ogg"));
		ASSERT_TRUE(tone.save(wav));
		ASSERT_TRUE(tone.save(ogg));

		const Audio looped{Audio::Stream, ogg, true};
		ASSERT_TRUE(looped.isStreaming());
		looped.play(MixBus1);
		for (int i = 0; i < 200; ++i)
		{
			const Audio a{Audio::Stream, (i % 2 == 0) ? wav : ogg, (i % 3 == 0)};
			a.play(static_cast<MixBus>(i % 4));
			a.playOneShot(0.5);
			a.seekTime(0.001 * i);
			looped.seekTime(0.002 * i);
		}
		// The looping stream keeps being read by the mixing thread through all of that.
		const int64 played = looped.samplesPlayed();
		ASSERT_TRUE(Eventually([&] { return looped.samplesPlayed() >= played + 4410; }));
		EXPECT_TRUE(looped.isPlaying());
		looped.stop();
		ASSERT_TRUE(Eventually([] { return GlobalAudio::GetActiveVoiceCount() <= 4; }));
		EXPECT_EQ(ZELVO_ENGINE(Audio)->getAudioCount(), 2u);
	}
}
