// The audio component's own speech voice: synthesised text on bus 0, paused, resumed and stopped like a sound,
// replaced by the next text, and blind to everything above ASCII.
#include "AudioEngineFixture.hpp"
#include "audio/audio/IZelvoAudio.hpp"

namespace
{
	using namespace zlv;
	using namespace zlv::test;

	IZelvoAudio& Component()
	{
		return *ZELVO_ENGINE(Audio);
	}

	// Pulls until the speech ends (or a bound passes); the frames it sounded for.
	size_t PullUntilSilent(AudioEngineTest& test, Output& out, const size_t bound)
	{
		size_t frames = 0;
		while (Component().isSpeaking() && (frames < bound))
		{
			const Output block = test.pullFrames(1024);
			out.left.insert(out.left.end(), block.left.begin(), block.left.end());
			frames += 1024;
		}
		return frames;
	}

	TEST_F(AudioEngineTest, SpeechVoiceSpeaksPausesResumesAndEnds)
	{
		EXPECT_FALSE(Component().isSpeaking());
		// Without a speech voice these do nothing.
		Component().pauseSpeech();
		Component().resumeSpeech();
		Component().stopSpeech();

		ASSERT_TRUE(Component().speak(U"Hello there", SpeechParameters{}));
		EXPECT_TRUE(Component().isSpeaking());
		const Output start = pull(8192);
		EXPECT_GT(RMS(start.left), 0.005);

		Component().pauseSpeech();
		EXPECT_FALSE(Component().isSpeaking());
		const Output paused = pull(4096);
		EXPECT_EQ(RMS(paused.left), 0.0);

		Component().resumeSpeech();
		EXPECT_TRUE(Component().isSpeaking());
		Output rest;
		PullUntilSilent(*this, rest, 10 * Rate);
		EXPECT_FALSE(Component().isSpeaking());
		EXPECT_GT(RMS(rest.left), 0.005);
		// A finished voice starts again from the top.
		Component().resumeSpeech();
		EXPECT_TRUE(Component().isSpeaking());
		Component().stopSpeech();
		EXPECT_FALSE(Component().isSpeaking());
		EXPECT_EQ(RMS(pull(2048).left), 0.0);
	}

	TEST_F(AudioEngineTest, SpeechDropsEverythingAboveASCII)
	{
		const auto spoken = [this](const StringView text)
		{
			EXPECT_TRUE(Component().speak(text, SpeechParameters{}));
			Output out;
			PullUntilSilent(*this, out, 10 * Rate);
			return out.left;
		};
		const std::vector<float> accented = spoken(U"caf\u00E9 na\u00EFve \U0001F600");
		const std::vector<float> plain = spoken(U"caf nave ");
		ASSERT_FALSE(plain.empty());
		// The synthesiser adds a little random breath, so the two are the same speech but not the same bits.
		EXPECT_EQ(accented.size(), plain.size());
		EXPECT_NEAR(RMS(accented), RMS(plain), 0.02 * RMS(plain));
		// Nothing left to say: no voice at all.
		EXPECT_FALSE(Component().speak(U"\u00E9\u00E9", SpeechParameters{}));
		EXPECT_FALSE(Component().isSpeaking());
	}

	TEST_F(AudioEngineTest, SpeechSpeedAndReplacement)
	{
		const auto length = [this](const double speed)
		{
			SpeechParameters parameters;
			parameters.speed = speed;
			EXPECT_TRUE(Component().speak(U"one two three four", parameters));
			Output out;
			return PullUntilSilent(*this, out, 20 * Rate);
		};
		const size_t normal = length(1.0);
		const size_t doubled = length(2.0);
		EXPECT_NEAR(static_cast<double>(doubled), normal / 2.0, 2048.0);

		// A refused speed is reported, and the speech still plays at its normal speed.
		SpeechParameters refused;
		refused.speed = -1.0;
		EXPECT_FALSE(Component().speak(U"one two three four", refused));
		EXPECT_TRUE(Component().isSpeaking());
		Output out;
		EXPECT_NEAR(static_cast<double>(PullUntilSilent(*this, out, 20 * Rate)), static_cast<double>(normal), 1024.0);

		// A second text cuts the first off: one voice at a time.
		ASSERT_TRUE(Component().speak(U"a long sentence that takes a while to say", SpeechParameters{}));
		pull(4096);
		const size_t voices = GlobalAudio::GetActiveVoiceCount();
		ASSERT_TRUE(Component().speak(U"short", SpeechParameters{}));
		EXPECT_EQ(GlobalAudio::GetActiveVoiceCount(), voices);
		Component().stopSpeech();
		pull(1024);
	}
}
