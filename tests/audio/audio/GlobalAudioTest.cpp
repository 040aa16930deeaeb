/*
 * Checks the calls that act on the whole mix or on one bus (volume, fades, pausing, filters,
 * sample and spectrum readouts) and sounds generated by a user-supplied stream. Tests play known
 * signals, advance the mix by an exact number of frames with pull(), and compare the returned
 * samples with values worked out by hand. Buses can outlive the test that first used them, so
 * tests either count the ones that exist or rely on one still being untouched. Filter tests reuse
 * a slot on purpose, to see that a new filter takes the place of the old one.
 */
#include <atomic>
#include "AudioEngineFixture.hpp"
#include "zlv/IAudioStream.hpp"

namespace
{
	using namespace zlv;
	using namespace zlv::test;

	double GainDb(const std::vector<float>& v, const double frequency)
	{
		// Levels are relative to the 0.5 amplitude the tones are made with, so a measured 0.05
		// gives 20 * log10(0.1) = -20 dB. The first 4410 frames are left out because a filter
		// needs time to settle.
		return 20.0 * std::log10(ToneLevel(v, frequency, 4410, v.size()) / 0.5);
	}

	// Bus 3 is left alone by every other test of this binary until this one has looked at it.
	TEST_F(AudioEngineTest, AnUnusedBusIsNotCreatedByGettersOrBadFilterIndices)
	{
		EXPECT_TRUE(GlobalAudio::BusGetSamples(MixBus3).isEmpty());
		EXPECT_EQ(GlobalAudio::BusGetVolume(MixBus3), 0.0);
		const FFTResult none = GlobalAudio::BusGetFFT(MixBus3);
		EXPECT_TRUE(none.buffer.isEmpty());
		EXPECT_EQ(none.sampleRate, 0u);
		GlobalAudio::BusSetLowPassFilter(MixBus3, 8, 500.0, 1.0);
		GlobalAudio::BusSetHighPassFilter(MixBus3, 9, 500.0, 1.0);
		GlobalAudio::BusSetEchoFilter(MixBus3, 100, 0.1, 0.5);
		GlobalAudio::BusSetReverbFilter(MixBus3, 8, false, 0.5, 0.5, 1.0);
		GlobalAudio::BusSetPitchShiftFilter(MixBus3, 8, 3.0);
		// Clearing a slot on a bus that does not exist must not create the bus either, even though
		// index 0 is a valid slot.
		GlobalAudio::BusClearFilter(MixBus3, 0);
		EXPECT_TRUE(GlobalAudio::BusGetSamples(MixBus3).isEmpty());
		// Bus indices beyond the four buses give empty results, and the component makes no bus for them.
		Array<float> samples{1.0f};
		ZELVO_ENGINE(Audio)->getBusSamples(7, samples);
		EXPECT_TRUE(samples.isEmpty());
		EXPECT_EQ(ZELVO_ENGINE(Audio)->getBus(4), nullptr);
		ZELVO_ENGINE(Audio)->setLowPassFilter(4, 0, 500.0, 1.0, 1.0);

		// The first use creates it: volume 1, 256 samples, one more voice.
		const size_t voices = GlobalAudio::GetActiveVoiceCount();
		GlobalAudio::BusSetVolume(MixBus3, 0.5);
		EXPECT_EQ(GlobalAudio::BusGetVolume(MixBus3), 0.5);
		EXPECT_EQ(GlobalAudio::BusGetSamples(MixBus3).size(), 256u);
		EXPECT_EQ(GlobalAudio::GetActiveVoiceCount(), voices + 1);
		const FFTResult spectrum = GlobalAudio::BusGetFFT(MixBus3);
		EXPECT_EQ(spectrum.buffer.size(), 256u);
		EXPECT_EQ(spectrum.sampleRate, 44100u);
		// 44100 / 512 = 86.1328125 Hz per bin, so the 256 bins cover half the sample rate.
		EXPECT_DOUBLE_EQ(spectrum.resolution, 86.1328125);
	}

	TEST_F(AudioEngineTest, SilenceGivesZeroSamplesAndVoiceCountIsTheBuses)
	{
		// Pushes out whatever an earlier test left in the 256-sample window before it is read.
		pull(1024);
		const Array<float> samples = GlobalAudio::GetSamples();
		ASSERT_EQ(samples.size(), 256u);
		for (const float s : samples)
		{
			EXPECT_EQ(s, 0.0f);
		}
		// How many buses exist depends on which tests ran before, so they are counted by their
		// non-empty sample windows instead of being assumed.
		size_t buses = 0;
		for (const MixBus bus : {MixBus0, MixBus1, MixBus2, MixBus3})
		{
			buses += GlobalAudio::BusGetSamples(bus).isEmpty() ? 0 : 1;
		}
		EXPECT_EQ(GlobalAudio::GetActiveVoiceCount(), buses);
	}

	TEST_F(AudioEngineTest, GlobalVolumeFades)
	{
		GlobalAudio::SetVolume(0.8);
		EXPECT_NEAR(GlobalAudio::GetVolume(), 0.8, 1e-7);
		// A negative or zero duration takes effect at once: the new volume reads back without a
		// single frame being pulled.
		GlobalAudio::FadeVolume(0.2, Duration{-2.0});
		EXPECT_NEAR(GlobalAudio::GetVolume(), 0.2, 1e-7);
		GlobalAudio::FadeVolume(1.0, Duration{0.0});
		EXPECT_NEAR(GlobalAudio::GetVolume(), 1.0, 1e-7);
		const Audio audio{ConstantWave(1.0f, Rate)};
		audio.play();
		// The fade lasts 1000 frames, so the volume is 0.5 at frame 500 and exactly 0 from frame
		// 1000 on.
		GlobalAudio::FadeVolume(0.0, Duration{1000.0 / Rate});
		const Output out = pull(1500);
		EXPECT_NEAR(out.left[500], 0.5f, 1e-6);
		EXPECT_EQ(out.left[1200], 0.0f);
	}

	TEST_F(AudioEngineTest, PauseAllThenResumeAllResumesVoicesPausedBefore)
	{
		const Audio a{ConstantWave(0.25f, Rate)};
		const Audio b{ConstantWave(0.5f, Rate)};
		a.play();
		b.play();
		a.pause();
		GlobalAudio::PauseAll();
		// The buses count as active voices too, so zero means that they are paused along with the
		// sounds.
		EXPECT_EQ(GlobalAudio::GetActiveVoiceCount(), 0u);
		EXPECT_EQ(pull(10).left[5], 0.0f);
		GlobalAudio::ResumeAll();
		EXPECT_TRUE(a.isPlaying());
		// 0.25 + 0.5: the sound paused on its own before PauseAll is heard again as well.
		EXPECT_FLOAT_EQ(pull(10).left[5], 0.75f);
	}

	TEST_F(AudioEngineTest, BusVolumeScalesItsVoices)
	{
		const Audio audio{ConstantWave(0.5f, Rate)};
		audio.play(MixBus2);
		EXPECT_EQ(GlobalAudio::BusGetVolume(MixBus2), 1.0);
		GlobalAudio::BusSetVolume(MixBus2, 0.5);
		EXPECT_FLOAT_EQ(pull(10).left[5], 0.25f);
		GlobalAudio::BusFadeVolume(MixBus2, 1.0, Duration{100.0 / Rate});
		const Output out = pull(200);
		// Fifty frames into the 100-frame fade from 0.5 to 1.0 the bus volume is 0.75, and 0.75 *
		// 0.5 = 0.375.
		EXPECT_NEAR(out.left[50], 0.375f, 1e-6);
		EXPECT_FLOAT_EQ(out.left[150], 0.5f);
		// The bus's own samples are those of its mix.
		const Array<float> samples = GlobalAudio::BusGetSamples(MixBus2);
		ASSERT_EQ(samples.size(), 256u);
		EXPECT_FLOAT_EQ(samples[200], 0.5f);
	}

	TEST_F(AudioEngineTest, LowPassAt500HzOnABus)
	{
		GlobalAudio::BusSetLowPassFilter(MixBus1, 2, 500.0, 0.7071);
		{
			// Each tone lives in its own block, so it is released before the next one plays and
			// only one frequency is on the bus at a time.
			const Audio high{SineWave(5000.0, 0.5, Rate / 2)};
			high.play(MixBus1);
			EXPECT_LE(GainDb(pull(Rate / 2).left, 5000.0), -20.0);
		}
		{
			const Audio low{SineWave(100.0, 0.5, Rate / 2)};
			low.play(MixBus1);
			const double gain = GainDb(pull(Rate / 2).left, 100.0);
			EXPECT_GT(gain, -1.0);
			EXPECT_LT(gain, 1.0);
		}
		// The same slot switched to high-pass in place: now the low tone is cut.
		GlobalAudio::BusSetHighPassFilter(MixBus1, 2, 500.0, 0.7071);
		{
			const Audio low{SineWave(100.0, 0.5, Rate / 2)};
			low.play(MixBus1);
			EXPECT_LE(GainDb(pull(Rate / 2).left, 100.0), -20.0);
		}
		GlobalAudio::BusClearFilter(MixBus1, 2);
		{
			const Audio low{SineWave(100.0, 0.5, Rate / 2)};
			low.play(MixBus1);
			EXPECT_NEAR(GainDb(pull(Rate / 2).left, 100.0), 0.0, 0.05);
		}
	}

	TEST_F(AudioEngineTest, EchoAndReverbOnABusChangeTheSound)
	{
		GlobalAudio::BusSetEchoFilter(MixBus1, 0, 0.0, 0.5);
		// Replaces the zero-delay echo set just before in the same slot. A delay of 0.05 s is 2205
		// frames.
		GlobalAudio::BusSetEchoFilter(MixBus1, 0, 0.05, 0.5, 1.0);
		Wave click = ConstantWave(0.0f, Rate / 4);
		for (size_t i = 0; i < 10; ++i)
		{
			click[i] = WaveSample{0.8f};
		}
		{
			const Audio audio{click};
			audio.play(MixBus1);
			const Output out = pull(Rate / 4);
			// The click covers frames 0 to 9 only, so frame 2210 holds nothing but its echo: 0.8 *
			// 0.5 = 0.4.
			EXPECT_NEAR(out.left[2205 + 5], 0.4f, 1e-6);
		}
		// Reverb replaces the echo in the slot and leaves a tail after the click.
		GlobalAudio::BusSetReverbFilter(MixBus1, 0, false, 0.8, 0.3, 1.0);
		{
			const Audio audio{click};
			audio.play(MixBus1);
			const Output out = pull(Rate / 4);
			// The dry click is long over in this range, so any level here comes from the effect.
			EXPECT_GT(RMS(out.left, 4410, 8820), 1e-4);
		}
	}

	TEST_F(AudioEngineTest, OutputSpectrumOfAToneAndItsSamples)
	{
		const Audio audio{SineWave(1000.0, 0.5, Rate)};
		audio.play();
		pull(8192);
		const Array<float> samples = GlobalAudio::GetSamples();
		ASSERT_EQ(samples.size(), 256u);
		// After 8192 frames the window holds frames 7936 to 8191, so its last sample is the sine
		// at frame 8191.
		EXPECT_NEAR(samples[255], 0.5 * std::sin(2.0 * std::numbers::pi * 1000.0 * 8191 / Rate), 1e-5);
		const FFTResult fft = GlobalAudio::GetFFT();
		ASSERT_EQ(fft.buffer.size(), 256u);
		EXPECT_EQ(fft.sampleRate, 44100u);
		EXPECT_DOUBLE_EQ(fft.resolution, 86.1328125);
		size_t peak = 0;
		for (size_t i = 1; i < fft.buffer.size(); ++i)
		{
			peak = (fft.buffer[i] > fft.buffer[peak]) ? i : peak;
		}
		// 1000 / 86.13 = 11.61, so the tone falls nearest to bin 12.
		EXPECT_EQ(peak, static_cast<size_t>(std::lround(1000.0 / fft.resolution)));
	}

	TEST_F(AudioEngineTest, PitchShiftOfAnOctave)
	{
		if (!GlobalAudio::SupportsPitchShift())
		{
			GTEST_SKIP() << "libSoundTouchDll.so.1 is not installed";
		}
		GlobalAudio::BusSetPitchShiftFilter(MixBus1, 0, 20.0);
		// Takes over the slot from the shift of 20 before any sound is played. Twelve semitones
		// double the frequency, from 440 to 880 Hz.
		GlobalAudio::BusSetPitchShiftFilter(MixBus1, 0, 12.0);
		const Audio audio{SineWave(440.0, 0.5, Rate)};
		audio.play(MixBus1);
		const Output out = pull(2 * Rate);
		// The primed silence comes out first.
		EXPECT_LT(RMS(out.left, 0, 1000), 1e-3);
		const double peak = PeakFrequency(out.left, 22050, 44100, 600.0, 1100.0, 1.0);
		EXPECT_NEAR(peak, 880.0, 8.8);
	}

	// A stream of a constant value that ends after a number of blocks.
	class CountingStream final : public IAudioStream
	{
	public:
		explicit CountingStream(const int blocks) : m_blocks{blocks} {}

		void getAudio(float* left, float* right, const size_t count) override
		{
			++calls;
			EXPECT_EQ(count, 512u);
			for (size_t i = 0; i < count; ++i)
			{
				left[i] = 0.25f;
				right[i] = -0.25f;
			}
			// One call uses up one block whatever count is, so the expected lengths hold only for
			// calls of 512 frames, which is checked above.
			--m_blocks;
		}

		bool hasEnded() override { return m_blocks <= 0; }

		void rewind() override { ++rewinds; }

		// Sets the number of blocks left rather than adding to it, which brings an ended stream
		// back to life.
		void more(const int blocks) { m_blocks = blocks; }

		std::atomic<int> calls{0};
		std::atomic<int> rewinds{0};

	private:
		std::atomic<int> m_blocks;
	};

	TEST_F(AudioEngineTest, DynamicSourceEndsWhenTheStreamEndsAndGoesOnWithoutRewind)
	{
		auto stream = std::make_shared<CountingStream>(2);
		const Audio audio{stream, 44100};
		EXPECT_TRUE(audio.isStreaming());
		EXPECT_FALSE(audio.isLoop());
		EXPECT_EQ(audio.sampleRate(), 44100u);
		// A generated stream has no known length and no stored samples: the length reads as a
		// fixed one second and the sample pointer is null.
		EXPECT_DOUBLE_EQ(audio.lengthSec(), 1.0);
		EXPECT_EQ(audio.getSamples(0), nullptr);
		audio.play();
		const Output out = pull(2000);
		// Two blocks of 512 frames make 1024, so frame 1023 is the last that sounds and frame 1024
		// is silent.
		EXPECT_FLOAT_EQ(out.left[1023], 0.25f);
		EXPECT_FLOAT_EQ(out.right[1023], -0.25f);
		EXPECT_EQ(out.left[1024], 0.0f);
		EXPECT_FALSE(audio.isPlaying());
		stream->more(1);
		audio.play();
		EXPECT_FLOAT_EQ(pull(10).left[5], 0.25f);
		// Playing again carries on from where the stream stands; rewinding is not part of play().
		EXPECT_EQ(stream->rewinds.load(), 0);
	}

	TEST_F(AudioEngineTest, ReleasingADynamicAudioStopsItBeforeTheStreamGoes)
	{
		// Far more blocks than are pulled, so the voice is still reading the stream when the sound
		// is released.
		auto stream = std::make_shared<CountingStream>(1000000);
		std::weak_ptr<CountingStream> watch = stream;
		auto audio = std::make_unique<Audio>(std::shared_ptr<IAudioStream>(stream), 22050);
		// Drops the test's own reference, so from here only the engine side keeps the stream alive
		// and the weak pointer shows when it lets go.
		stream.reset();
		audio->play();
		pull(2048);
		ASSERT_FALSE(watch.expired());
		audio.reset();
		// The stream must be gone as soon as the release returns, without another pull to finish
		// the job.
		EXPECT_TRUE(watch.expired());
		EXPECT_EQ(pull(10).left[5], 0.0f);
	}
}
