// Text to speech through espeak-ng: languages, the speaking state, volume and speed, and SayBuffer.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "AudioTestUtil.hpp"
#include "EngineTest.hpp"
#include "audio/tts/CTextToSpeech.hpp"
#include "core/engine/EngineCore.hpp"
#include "zlv/TextToSpeech.hpp"

using namespace zlv;

namespace
{
	// The cast is unchecked: it holds only while the engine's text to speech component is a
	// CTextToSpeech. Tests use it to read the rendered speech and the applied values, which they
	// do not get from the TextToSpeech functions.
	CTextToSpeech& Component()
	{
		return *static_cast<CTextToSpeech*>(ZELVO_ENGINE(TextToSpeech));
	}

	// Waits for the condition without a fixed sleep; false after the limit.
	template <class Condition>
	bool WaitFor(Condition condition, double seconds)
	{
		// The steady clock is immune to changes of the system time. The condition is tested before
		// the limit, so one that already holds succeeds even with a limit of zero.
		const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
		while (!condition())
		{
			if (std::chrono::steady_clock::now() > until)
			{
				return false;
			}
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
		}
		return true;
	}
}

TEST(TextToSpeech, DefaultsBeforeFirstUse)
{
	// Needs settings nobody has touched yet, so it stands before the tests that change them.
	EXPECT_EQ(TextToSpeech::GetVolume(), 1.0);
	EXPECT_EQ(TextToSpeech::GetSpeed(), 1.0);
	EXPECT_EQ(TextToSpeech::GetDefaultLanguage(), LanguageCode::Unspecified);
}

TEST(TextToSpeech, LanguagesFromInstalledVoices)
{
	EXPECT_TRUE(TextToSpeech::HasLanguage(LanguageCode::Unspecified));
	for (LanguageCode c : {LanguageCode::EnglishUS, LanguageCode::EnglishGB, LanguageCode::Japanese,
	                       LanguageCode::GermanDE, LanguageCode::FrenchFR})
	{
		EXPECT_TRUE(TextToSpeech::HasLanguage(c)) << static_cast<int>(c);
	}
	EXPECT_FALSE(TextToSpeech::HasLanguage(static_cast<LanguageCode>(4242)));
	// No voice for that language: speech still works with the default voice.
	EXPECT_TRUE(TextToSpeech::Speak(U"hello", static_cast<LanguageCode>(4242)));
}

TEST(TextToSpeech, SpeakThenFinish)
{
	ASSERT_TRUE(TextToSpeech::Speak(U"Hello from the engine.", LanguageCode::EnglishUS));
	EXPECT_TRUE(TextToSpeech::IsSpeaking());
	// A reference into the component, so it is used here only until the next call to Speak.
	const Wave& speech = Component().lastSpeech();
	ASSERT_FALSE(speech.isEmpty());
	EXPECT_GT(test::Rms(speech), 0.01);
	EXPECT_GT(speech.lengthSec(), 0.5);

	TextToSpeech::Pause();
	EXPECT_FALSE(TextToSpeech::IsSpeaking());
	TextToSpeech::Resume();
	EXPECT_TRUE(TextToSpeech::IsSpeaking());
	// The limit is the length of the speech plus five seconds of slack for a slow machine.
	EXPECT_TRUE(WaitFor([] { return !TextToSpeech::IsSpeaking(); }, speech.lengthSec() + 5.0));

	// A second text cuts the first off.
	ASSERT_TRUE(TextToSpeech::Speak(U"One two three four five six seven eight nine ten."));
	// The length is taken as a number now, because the next Speak replaces the last speech.
	const double longLength = Component().lastSpeech().lengthSec();
	ASSERT_TRUE(TextToSpeech::Speak(U"Stop."));
	EXPECT_LT(Component().lastSpeech().lengthSec(), longLength);

	// Empty text succeeds and says nothing.
	EXPECT_TRUE(TextToSpeech::Speak(U""));
	EXPECT_FALSE(TextToSpeech::IsSpeaking());
}

TEST(TextToSpeech, VolumeAndSpeedMapping)
{
	struct Case
	{
		double set, stored;
		int32 applied;
	};
	// Volume is clamped to 0 to 1 and applied as a whole percentage, cut rather than rounded:
	// 0.257 gives 25.7 and then 25.
	for (const Case c : {Case{1.5, 1.0, 100}, Case{0.5, 0.5, 50}, Case{-1.0, 0.0, 0}, Case{0.257, 0.257, 25}})
	{
		TextToSpeech::SetVolume(c.set);
		EXPECT_DOUBLE_EQ(TextToSpeech::GetVolume(), c.stored);
		EXPECT_EQ(Component().appliedVolume(), c.applied);
	}
	// Speed is clamped to 0 to 2 and lands on a scale of -8 to 8 around normal speed: 1.3 gives
	// (1.3 - 1) × 8 = 2.4, applied as 2.
	for (const Case c : {Case{3.0, 2.0, 8}, Case{0.5, 0.5, -4}, Case{-2.0, 0.0, -8}, Case{1.3, 1.3, 2}, Case{1.0, 1.0, 0}})
	{
		TextToSpeech::SetSpeed(c.set);
		EXPECT_DOUBLE_EQ(TextToSpeech::GetSpeed(), c.stored);
		EXPECT_EQ(Component().appliedRate(), c.applied);
	}

	// What is heard follows: half the volume is quieter, double speed is shorter.
	TextToSpeech::SetVolume(1.0);
	TextToSpeech::SetSpeed(1.0);
	ASSERT_TRUE(TextToSpeech::Speak(U"Testing the speech level.", LanguageCode::EnglishUS));
	// Copies, not references: three renderings have to exist side by side for the comparison.
	const Wave normal = Component().lastSpeech();
	TextToSpeech::SetVolume(0.5);
	ASSERT_TRUE(TextToSpeech::Speak(U"Testing the speech level.", LanguageCode::EnglishUS));
	const Wave quiet = Component().lastSpeech();
	TextToSpeech::SetVolume(1.0);
	TextToSpeech::SetSpeed(2.0);
	ASSERT_TRUE(TextToSpeech::Speak(U"Testing the speech level.", LanguageCode::EnglishUS));
	const Wave fast = Component().lastSpeech();
	TextToSpeech::SetSpeed(1.0);
	// Ideal ratios would be 0.5 for both level and length; 0.75 and 0.7 leave room for the
	// synthesizer.
	EXPECT_LT(test::Rms(quiet), test::Rms(normal) * 0.75);
	EXPECT_LT(fast.lengthSec(), normal.lengthSec() * 0.7);
}

TEST(TextToSpeech, DefaultLanguageAndSayBuffer)
{
	TextToSpeech::SetDefaultLanguage(LanguageCode::GermanDE);
	EXPECT_EQ(TextToSpeech::GetDefaultLanguage(), LanguageCode::GermanDE);
	{
		// The temporary dies at the end of this statement, and with no call to Speak here the text
		// must be sounding by the check after the block.
		SayBuffer{} << U"Eins " << 2 << U" drei";
	}
	EXPECT_TRUE(TextToSpeech::IsSpeaking());
	EXPECT_GT(Component().lastSpeech().lengthSec(), 0.3);
	// Puts the default back, since the setting outlives this test.
	TextToSpeech::SetDefaultLanguage(LanguageCode::Unspecified);
}
