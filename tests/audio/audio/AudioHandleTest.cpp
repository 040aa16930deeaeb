/*
 * Plays known waves through the Audio handle, and once through the component behind it, then pulls
 * a set number of frames and compares samples, positions and voice counts with values worked out
 * by hand. A call made between two pulls takes effect at a known frame, which is why fades, loops
 * and stops can be checked to the frame. Voice counts are compared with a count taken in the same
 * test, because buses can add to them. Cases for the main voice and the one-shots sit in a table
 * that one parameterized test runs row by row.
 */
#include <functional>
#include <string>
#include "AudioEngineFixture.hpp"
#include "EngineTest.hpp"

namespace
{
	using namespace zlv;
	using namespace zlv::test;

	TEST_F(AudioEngineTest, SineAtHalfAmplitudeKeepsItsLevelOnEachChannel)
	{
		const Audio audio{SineWave(1000.0, 0.5, Rate)};
		audio.play();
		const Output out = pull(Rate);
		// A sine's RMS is its amplitude over the square root of 2: 0.5 / 1.41421 = 0.35355. One
		// second holds 1000 whole periods, so no partial period disturbs the figure; the tolerance
		// is half a percent.
		EXPECT_NEAR(RMS(out.left), 0.35355, 0.35355 * 0.005);
		EXPECT_NEAR(RMS(out.right), 0.35355, 0.35355 * 0.005);
	}

	TEST_F(AudioEngineTest, SpeedTwoMovesThePeakAndEndsAfterHalfTheFrames)
	{
		const Audio audio{SineWave(1000.0, 0.5, Rate)};
		audio.setSpeed(2.0);
		audio.play();
		EXPECT_DOUBLE_EQ(audio.getSpeed(), 2.0);
		const Output out = pull(Rate);
		// Measured over the sounding half alone, on a grid of 2 Hz, so the tolerance of 4 Hz is
		// two steps.
		EXPECT_NEAR(PeakFrequency(out.left, 0, Rate / 2, 1500.0, 2500.0, 2.0), 2000.0, 4.0);
		// Output frame 22049 reads source frame 44098, the last one that speed 2 reaches; from
		// frame 22050 on there must be silence.
		EXPECT_NE(out.left[Rate / 2 - 1], 0.0f);
		for (size_t i = Rate / 2; i < Rate; ++i)
		{
			ASSERT_EQ(out.left[i], 0.0f) << i;
		}
		EXPECT_FALSE(audio.isPlaying());
		EXPECT_FALSE(audio.isActive());
	}

	TEST_F(AudioEngineTest, FadeVolumeLandsOnTheExactFrames)
	{
		const Audio audio{ConstantWave(1.0f, Rate)};
		audio.play();
		pull(250);
		// 2000.0 / Rate seconds are 2000 frames, so frame k has the level 1 - k / 2000, for
		// example 0.75 at frame 500.
		audio.fadeVolume(0.0, Duration{2000.0 / Rate});
		// In chunks of 300 the fade ends inside the seventh, frames 1800 to 2099, so a ramp
		// rounded to chunk borders would fail.
		const Output out = pull(3000, 300);
		for (size_t k = 0; k <= 2000; ++k)
		{
			ASSERT_NEAR(out.left[k], 1.0 - k / 2000.0, 1e-6) << k;
		}
		EXPECT_EQ(out.left[2500], 0.0f);
		// Fading to zero leaves the voice running; just 3250 of its 44100 frames are used up.
		EXPECT_TRUE(audio.isPlaying());
	}

	TEST_F(AudioEngineTest, StopWithFadeEndsTheVoiceOnItsFrame)
	{
		const Audio audio{ConstantWave(1.0f, Rate)};
		audio.play();
		pull(100);
		audio.stop(Duration{0.1});
		// The fade of 0.1 s lasts 4410 frames. After 4409 of them one is left, with a level of 1 /
		// 4410, and the frame after it is silent and finds the voice ended.
		pull(4409, 1000);
		EXPECT_TRUE(audio.isActive());
		const Output last = pull(2);
		EXPECT_GT(last.left[0], 0.0f);
		EXPECT_EQ(last.left[1], 0.0f);
		EXPECT_FALSE(audio.isActive());
	}

	TEST_F(AudioEngineTest, LoopTimingCutsTheWaveAndLoopsOnItsFrames)
	{
		// The component's create with a loop range: from the handle it is reached through the wave constructor with
		// a whole-wave loop, so this goes to the component directly.
		const AudioID id = ZELVO_ENGINE(Audio)->create(RampWave(10000), AudioLoopTiming{1000, 5000});
		ASSERT_FALSE(id.isNull());
		IZelvoAudio& audio = *ZELVO_ENGINE(Audio);
		// The loop end also cuts the wave: 5000 of the 10000 frames remain, still holding values
		// divided by 10000.
		EXPECT_EQ(audio.samples(id), 5000u);
		EXPECT_TRUE(audio.isLoop(id));
		const float* left = audio.getSamples(id, 0);
		const float* right = audio.getSamples(id, 1);
		ASSERT_NE(left, nullptr);
		EXPECT_FLOAT_EQ(left[4999], 4999.0f / 10000.0f);
		EXPECT_FLOAT_EQ(right[4999], -4999.0f / 10000.0f);

		audio.play(id, 0);
		const Output out = pull(13000, 777);
		// The first pass plays 0 to 4999, then the 4000 frames from 1000 to 4999 repeat. Output
		// 5000 and 9000 are therefore source 1000, and 9001 is source 1001. Chunks of 777 put
		// these jumps inside a chunk.
		EXPECT_FLOAT_EQ(out.left[4999], 4999.0f / 10000.0f);
		EXPECT_FLOAT_EQ(out.left[5000], 1000.0f / 10000.0f);
		EXPECT_FLOAT_EQ(out.left[8999], 4999.0f / 10000.0f);
		EXPECT_FLOAT_EQ(out.left[9000], 1000.0f / 10000.0f);
		EXPECT_FLOAT_EQ(out.right[9001], -1001.0f / 10000.0f);
		EXPECT_TRUE(audio.isPlaying(id));
		// Jumps at 5000 and 9000 have surely happened; the one due at 13000 falls exactly on the
		// end of the pull, so the count is checked as a minimum.
		EXPECT_GE(audio.loopCount(id), 2u);
		// The sound was created by its bare ID, so no handle releases it at the end of the test.
		audio.release(id);
	}

	TEST_F(AudioEngineTest, WholeWaveLoopFromTheHandle)
	{
		const Audio audio{RampWave(300), true};
		EXPECT_TRUE(audio.isLoop());
		audio.play();
		const Output out = pull(700, 128);
		EXPECT_FLOAT_EQ(out.left[299], 299.0f / 300.0f);
		EXPECT_FLOAT_EQ(out.left[300], 0.0f);
		// Two passes of 300 frames are over at 600, so output 601 is source frame 1.
		EXPECT_FLOAT_EQ(out.left[601], 1.0f / 300.0f);
	}

	// The edge cases of the main voice and the one-shots, one row each.
	struct EdgeCase
	{
		// Becomes the last part of the test's name, so it must be unique and made of letters,
		// digits and underscores.
		const char* name;
		std::function<void(AudioEngineTest&, std::function<Output(size_t)>)> run;
	};

	class AudioEdgeCases : public AudioEngineTest, public ::testing::WithParamInterface<EdgeCase>
	{
	};

	TEST_P(AudioEdgeCases, Behaves)
	{
		// pull is protected and the rows are plain lambdas outside the class, so they are handed a
		// callable made here, inside a member.
		GetParam().run(*this, [this](const size_t frames) { return pull(frames); });
	}

	const EdgeCase EdgeCases[] = {
	    {"PlayTwiceStartsOneVoiceAndStaysOnItsBus",
	     [](AudioEngineTest&, auto pull) {
		     const Audio audio{ConstantWave(0.25f, Rate)};
		     const size_t before = GlobalAudio::GetActiveVoiceCount();
		     audio.play();
		     const size_t afterFirst = GlobalAudio::GetActiveVoiceCount();
		     audio.play();
		     audio.play(MixBus1);
		     EXPECT_EQ(GlobalAudio::GetActiveVoiceCount(), afterFirst);
		     EXPECT_LE(afterFirst, before + 2); // the voice, and bus 0 when this is its first use
		     const Output out = pull(10);
		     // A second voice would add up to 0.5 here.
		     EXPECT_FLOAT_EQ(out.left[5], 0.25f);
	     }},
	    {"SetVolumeBeforePlayIsTheStartVolume",
	     [](AudioEngineTest&, auto pull) {
		     const Audio audio{ConstantWave(1.0f, 2000)};
		     audio.setVolume(0.3);
		     EXPECT_DOUBLE_EQ(audio.getVolume(), 0.3);
		     audio.play();
		     // Before play the value must read back exactly; on the live voice there is room for
		     // float rounding.
		     EXPECT_NEAR(audio.getVolume(), 0.3, 1e-7);
		     const Output out = pull(3000);
		     EXPECT_FLOAT_EQ(out.left[100], 0.3f);
		     // The 2000 frames end within the pull, and with the voice goes its volume: the handle
		     // reads 1.0 again.
		     EXPECT_FALSE(audio.isActive());
		     EXPECT_DOUBLE_EQ(audio.getVolume(), 1.0);
	     }},
	    {"SeekBeforePlayStartsThere",
	     [](AudioEngineTest&, auto pull) {
		     const Audio audio{RampWave(3 * Rate)};
		     audio.seekTime(2.0);
		     EXPECT_DOUBLE_EQ(audio.posSec(), 2.0);
		     audio.play();
		     const Output out = pull(10);
		     // Two seconds into a three-second ramp is frame 88200 of 132300, a value of about
		     // 0.667.
		     EXPECT_FLOAT_EQ(out.left[0], static_cast<float>(2 * Rate) / (3 * Rate));
		     EXPECT_FLOAT_EQ(out.left[9], static_cast<float>(2 * Rate + 9) / (3 * Rate));
	     }},
	    {"SeekWhilePausedStaysPausedAtTheNewPlace",
	     [](AudioEngineTest&, auto pull) {
		     const Audio audio{RampWave(Rate)};
		     audio.play();
		     pull(100);
		     audio.pause();
		     audio.seekTime(0.5);
		     EXPECT_TRUE(audio.isPaused());
		     EXPECT_NEAR(audio.posSec(), 0.5, 1e-9);
		     // These ten frames must be silent and must not move the position, or the first frame
		     // after play would be above 0.5.
		     EXPECT_EQ(pull(10).left[5], 0.0f);
		     audio.play();
		     EXPECT_FLOAT_EQ(pull(10).left[0], 0.5f);
	     }},
	    {"SeekWhilePlayingKeepsVolumePanAndSpeed",
	     [](AudioEngineTest&, auto pull) {
		     const Audio audio{RampWave(Rate)};
		     audio.play();
		     audio.setVolume(0.5).setPan(1.0).setSpeed(1.5);
		     pull(100);
		     audio.seekTime(0.25);
		     EXPECT_TRUE(audio.isPlaying());
		     EXPECT_NEAR(audio.getVolume(), 0.5, 1e-7);
		     EXPECT_NEAR(audio.getPan(), 1.0, 1e-7);
		     EXPECT_NEAR(audio.getSpeed(), 1.5, 1e-7);
		     const Output out = pull(3);
		     // Full right pan silences the left channel and leaves the right at its plain level.
		     // The ramp's right side is negative, so a quarter in at volume 0.5 it reads -0.125;
		     // two output frames later, at speed 1.5, it is three source frames further.
		     EXPECT_FLOAT_EQ(out.left[0], 0.0f);
		     EXPECT_NEAR(out.right[0], -0.25 * 0.5, 1e-6);
		     EXPECT_NEAR(out.right[2], -(0.25 + 3.0 / Rate) * 0.5, 1e-6);
	     }},
	    {"PauseWithFadeThenPlayResumesSilent",
	     [](AudioEngineTest&, auto pull) {
		     const Audio audio{ConstantWave(1.0f, 3 * Rate)};
		     audio.play();
		     pull(10);
		     audio.pause(Duration{0.5});
		     const Output fading = pull(Rate / 2 + 10);
		     // The fade takes 22050 frames, so frame 11025 is halfway down. The voice then pauses
		     // instead of ending.
		     EXPECT_NEAR(fading.left[Rate / 4], 0.5f, 1e-4);
		     EXPECT_EQ(fading.left[Rate / 2 + 5], 0.0f);
		     EXPECT_TRUE(audio.isPaused());
		     audio.play();
		     EXPECT_TRUE(audio.isPlaying());
		     // A play without a fade does not undo the pause's fade: the voice runs on at volume
		     // 0.
		     EXPECT_EQ(audio.getVolume(), 0.0);
		     EXPECT_EQ(pull(100).left[50], 0.0f);
		     // With a fade it comes back to full volume.
		     audio.pause();
		     audio.play(Duration{0.01});
		     const Output back = pull(1000);
		     EXPECT_FLOAT_EQ(back.left[900], 1.0f);
	     }},
	    {"FiveOneShotsSoundTogetherUntilStopAllShots",
	     [](AudioEngineTest&, auto pull) {
		     const Audio audio{ConstantWave(0.1f, Rate)};
		     GlobalAudio::BusSetVolume(MixBus0, 1.0); // bus 0 exists before counting
		     const size_t before = GlobalAudio::GetActiveVoiceCount();
		     for (int i = 0; i < 5; ++i)
		     {
			     audio.playOneShot();
		     }
		     EXPECT_EQ(GlobalAudio::GetActiveVoiceCount(), before + 5);
		     // Five shots of 0.1 add up to 0.5.
		     EXPECT_NEAR(pull(10).left[5], 0.5f, 1e-6);
		     // stop ends the main voice and leaves the shots alone, so the count must not change
		     // until stopAllShots.
		     audio.stop();
		     EXPECT_EQ(GlobalAudio::GetActiveVoiceCount(), before + 5);
		     audio.stopAllShots();
		     EXPECT_EQ(GlobalAudio::GetActiveVoiceCount(), before);
		     EXPECT_EQ(pull(10).left[5], 0.0f);
	     }},
	    {"OneShotsWithVolumePanSpeedAndGroupFades",
	     [](AudioEngineTest&, auto pull) {
		     const Audio audio{ConstantWave(0.5f, Rate)};
		     audio.playOneShot(0.5, 1.0, 2.0);
		     Output out = pull(10);
		     EXPECT_FLOAT_EQ(out.left[5], 0.0f);
		     // Sample 0.5 times volume 0.5, all of it on the right.
		     EXPECT_FLOAT_EQ(out.right[5], 0.25f);
		     audio.pauseAllShots();
		     EXPECT_EQ(pull(10).right[5], 0.0f);
		     audio.resumeAllShots(Duration{100.0 / Rate});
		     out = pull(200);
		     // The resume fade climbs from 0 to 1 over 100 frames, not back to the shot's own 0.5:
		     // halfway gives 0.5 * 0.5 = 0.25 and the end the full 0.5.
		     EXPECT_NEAR(out.right[50], 0.25f, 1e-6);
		     EXPECT_FLOAT_EQ(out.right[150], 0.5f);
		     audio.stopAllShots(Duration{100.0 / Rate});
		     out = pull(200);
		     EXPECT_NEAR(out.right[50], 0.25f, 1e-6);
		     EXPECT_EQ(out.right[150], 0.0f);
		     EXPECT_FALSE(audio.isActive());
	     }},
	    {"FinishedVoiceCallsAreHarmless",
	     [](AudioEngineTest&, auto pull) {
		     const Audio audio{ConstantWave(0.5f, 100)};
		     audio.play();
		     pull(500);
		     ASSERT_FALSE(audio.isActive());
		     // None of these calls may leave a setting behind for the next play; a remembered fade
		     // to 0 would silence the replay at the end of this row.
		     audio.pause();
		     audio.pause(Duration{0.1});
		     audio.stop(Duration{0.1});
		     audio.fadeVolume(0.0, Duration{0.1});
		     audio.fadePan(1.0, Duration{0.1});
		     audio.fadeSpeed(2.0, Duration{0.1});
		     audio.stop();
		     EXPECT_FALSE(audio.isPlaying());
		     EXPECT_FALSE(audio.isPaused());
		     EXPECT_EQ(audio.samplesPlayed(), 0);
		     EXPECT_EQ(audio.loopCount(), 0u);
		     EXPECT_DOUBLE_EQ(audio.getVolume(), 1.0);
		     EXPECT_EQ(pull(10).left[5], 0.0f);
		     // And it plays again from the start.
		     audio.play();
		     EXPECT_FLOAT_EQ(pull(10).left[5], 0.5f);
	     }},
	};

	// Names come from the rows, so a result reads
	// Table/AudioEdgeCases.Behaves/SeekBeforePlayStartsThere.
	INSTANTIATE_TEST_SUITE_P(Table, AudioEdgeCases, ::testing::ValuesIn(EdgeCases),
	                         [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string{info.param.name}; });

	TEST_F(AudioEngineTest, ClampingAndConversionExamples)
	{
		const Audio audio{ConstantWave(0.5f, Rate)};
		EXPECT_DOUBLE_EQ(audio.lengthSec(), 1.0);
		audio.setPan(2.0);
		EXPECT_DOUBLE_EQ(audio.getPan(), 1.0);
		audio.setPan(-7.0);
		EXPECT_DOUBLE_EQ(audio.getPan(), -1.0);
		// Twelve semitones are a factor of 2. Each call sets the speed anew: going down 12 and
		// then up 12 gives 2.0, not 1.0.
		audio.setSpeedBySemitone(-12);
		EXPECT_DOUBLE_EQ(audio.getSpeed(), 0.5);
		audio.setSpeedBySemitone(12);
		EXPECT_DOUBLE_EQ(audio.getSpeed(), 2.0);
		// A position before the start becomes 0, for plain seconds and for a Duration alike.
		audio.seekTime(-1.5);
		EXPECT_DOUBLE_EQ(audio.posSec(), 0.0);
		audio.seekTime(Duration{-1.5});
		EXPECT_DOUBLE_EQ(audio.posSec(), 0.0);
		audio.seekSamples(22050);
		EXPECT_DOUBLE_EQ(audio.posSec(), 0.5);
		EXPECT_EQ(audio.posSample(), 22050);
	}

	TEST_F(AudioEngineTest, RejectedSpeedsKeepTheOldSpeed)
	{
		const Audio audio{ConstantWave(0.5f, Rate)};
		audio.setSpeed(1.25);
		// NaN belongs in the list because it compares false with everything, so a plain test for
		// speed <= 0 would let it pass.
		for (const double bad : {0.0, -1.0, std::nan("")})
		{
			audio.setSpeed(bad);
			EXPECT_DOUBLE_EQ(audio.getSpeed(), 1.25) << "pending, " << bad;
		}
		audio.play();
		for (const double bad : {0.0, -3.0, std::nan("")})
		{
			audio.setSpeed(bad);
			audio.fadeSpeed(bad, Duration{0.1});
			EXPECT_NEAR(audio.getSpeed(), 1.25, 1e-7) << "live, " << bad;
		}
	}

	TEST_F(AudioEngineTest, WaveAtSampleRateZeroGivesTheNullAudio)
	{
		Wave wave = ConstantWave(0.5f, 100);
		wave.setSampleRate(0);
		// The count shows that a refused wave is not registered as a sound either.
		const size_t count = ZELVO_ENGINE(Audio)->getAudioCount();
		const Audio audio{wave};
		EXPECT_TRUE(audio.isEmpty());
		EXPECT_EQ(ZELVO_ENGINE(Audio)->getAudioCount(), count);
		EXPECT_TRUE(Audio{Wave{}}.isEmpty());
	}

	TEST_F(AudioEngineTest, MissingFileGivesTheChirpAndTheReadersLine)
	{
		LogCapture log;
		const Audio audio{FilePath{U"no-such-folder/no-such-sound.wav"}};
		// The handle counts as empty and still has something to play: 22050 frames at 44100, half
		// a second.
		EXPECT_TRUE(audio.isEmpty());
		EXPECT_EQ(audio.sampleRate(), 44100u);
		EXPECT_EQ(audio.samples(), 22050u);
		EXPECT_TRUE(log.contains(U"❌ BinaryReader: Failed to open the file `no-such-folder/no-such-sound.wav`"));
		audio.play();
		// Fifty frames more than the chirp has, so that its end can be seen at frame 22060.
		const Output out = pull(22100);
		EXPECT_EQ(out.left[0], 0.0f);
		EXPECT_GT(RMS(out.left, 2000, 20000), 0.1);
		// The chirp rises: more zero crossings at its end than at its start.
		auto crossings = [&](size_t from) {
			int n = 0;
			for (size_t i = from + 1; i < from + 2000; ++i)
			{
				// A sign change between neighbours is one crossing; over windows of equal length
				// the count follows the pitch.
				n += ((out.left[i - 1] < 0.0f) != (out.left[i] < 0.0f)) ? 1 : 0;
			}
			return n;
		};
		EXPECT_GT(crossings(19000), 2 * crossings(1000));
		EXPECT_EQ(out.left[22060], 0.0f);
		EXPECT_FALSE(audio.isActive());
	}

	TEST_F(AudioEngineTest, CopiesShareTheSoundAndTheLastOneStopsIt)
	{
		const size_t count = ZELVO_ENGINE(Audio)->getAudioCount();
		auto first = std::make_unique<Audio>(ConstantWave(0.5f, Rate));
		EXPECT_EQ(ZELVO_ENGINE(Audio)->getAudioCount(), count + 1);
		first->play();
		first->playOneShot();
		Audio copy = *first;
		first.reset();
		// The main voice and the shot, 0.5 each, sound on after the first handle is gone, because
		// the copy still holds the sound.
		EXPECT_FLOAT_EQ(pull(10).left[5], 1.0f);
		const size_t voices = GlobalAudio::GetActiveVoiceCount();
		copy.release();
		EXPECT_TRUE(copy.isEmpty());
		// The last holder takes both voices with it at once, before another frame is pulled.
		EXPECT_EQ(GlobalAudio::GetActiveVoiceCount(), voices - 2);
		EXPECT_EQ(ZELVO_ENGINE(Audio)->getAudioCount(), count);
		EXPECT_EQ(pull(10).left[5], 0.0f);
	}

	TEST_F(AudioEngineTest, SwapExchangesTheSounds)
	{
		// The samples are alike, so the lengths are what tells the two sounds apart.
		Audio a{ConstantWave(0.5f, 100)};
		Audio b{ConstantWave(0.5f, 200)};
		a.swap(b);
		EXPECT_EQ(a.samples(), 200u);
		EXPECT_EQ(b.samples(), 100u);
	}

	TEST_F(AudioEngineTest, SamplesPlayedCountsTheStreamTime)
	{
		const Audio audio{ConstantWave(0.5f, Rate), true};
		audio.play();
		pull(3000);
		EXPECT_EQ(audio.samplesPlayed(), 3000);
		audio.pause();
		pull(3000);
		// Paused time does not count: 6000 frames were pulled, 3000 of them while the voice ran.
		EXPECT_EQ(audio.samplesPlayed(), 3000);
	}
}
