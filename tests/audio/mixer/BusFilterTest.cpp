/*
 * Plays known signals through a bus and checks what its filters, volume and lifetime do to the
 * output. A filter goes into a numbered slot of the bus, the bus is played on the mixer, and
 * sources are then played on the bus; pulling frames runs the whole chain. That order matters,
 * because a bus that is not playing accepts no voices. Live changes go through the handle of the
 * bus voice and the slot number. The test of rejected parameters needs no sound and only reads the
 * filters back.
 */
#include "MixerFixture.hpp"

namespace
{
	using namespace zlv::mix;
	using namespace zlv::mix::test;

	// Level of a tone through a bus with one filter, relative to the tone's own level, in decibels.
	class BusFilterTest : public MixerTest
	{
	protected:
		double gainDb(Filter* filter, const double frequency)
		{
			// A new bus for each measurement keeps one tone out of the next. The filter is only
			// pointed to, so the caller keeps it alive during the call.
			BusSource bus;
			if (filter != nullptr)
			{
				bus.setFilter(0, filter);
			}
			mixer.play(bus);
			auto tone = load(Sine(frequency, 0.5, Rate / 2));
			bus.play(*tone);
			const Output out = pull(Rate / 2);
			// Skip the filter's settling time.
			const double level = ToneLevel(out.left, frequency, 4410, Rate / 2);
			// An unchanged tone gives 0 dB; a level of 0.05 gives 20 × log10(0.1) = -20 dB.
			return 20.0 * std::log10(level / 0.5);
		}
	};

	TEST_F(BusFilterTest, LowPassAt500HzTable)
	{
		BiquadFilter lowPass;
		ASSERT_TRUE(lowPass.setParams(BiquadFilter::LowPass, 500.0f, 0.7071f));
		EXPECT_LE(gainDb(&lowPass, 5000.0), -20.0);
		EXPECT_GT(gainDb(&lowPass, 100.0), -1.0);
		EXPECT_LT(gainDb(&lowPass, 100.0), 1.0);
		// With a resonance of 1 / sqrt(2) a second-order low-pass is 3 dB down at its cutoff
		// frequency.
		EXPECT_NEAR(gainDb(&lowPass, 500.0), -3.0, 0.5);
	}

	TEST_F(BusFilterTest, HighPassAt2kHz)
	{
		BiquadFilter highPass;
		ASSERT_TRUE(highPass.setParams(BiquadFilter::HighPass, 2000.0f, 0.7071f));
		EXPECT_LE(gainDb(&highPass, 200.0), -20.0);
		EXPECT_GT(gainDb(&highPass, 10000.0), -1.0);
	}

	TEST_F(BusFilterTest, NoFilterPassesTheToneUnchanged)
	{
		EXPECT_NEAR(gainDb(nullptr, 1234.0), 0.0, 0.05);
	}

	TEST_F(BusFilterTest, RejectedParametersKeepThePreviousOnes)
	{
		BiquadFilter biquad;
		EXPECT_FALSE(biquad.setParams(BiquadFilter::HighPass, 0.0f, 1.0f));
		EXPECT_FALSE(biquad.setParams(BiquadFilter::HighPass, 100.0f, -1.0f));
		// The calls had one bad value each, yet type, frequency and resonance all still hold their
		// defaults: a failed call stores none of its arguments.
		EXPECT_EQ(biquad.type(), BiquadFilter::LowPass);
		EXPECT_EQ(biquad.frequency(), 1000.0f);
		EXPECT_EQ(biquad.resonance(), 2.0f);
		EchoFilter echo;
		EXPECT_FALSE(echo.setParams(0.0f, 0.5f, 0.0f));
		EXPECT_EQ(echo.delay(), 0.3f);
		FreeverbFilter reverb;
		// One bad argument, the first here and the second in the next call, is enough to refuse
		// the whole set.
		EXPECT_FALSE(reverb.setParams(2.0f, 0.5f, 0.5f, 1.0f));
		EXPECT_FALSE(reverb.setParams(0.0f, 0.0f, 0.5f, 1.0f));
		EXPECT_EQ(reverb.roomSize(), 0.5f);
	}

	TEST_F(BusFilterTest, LiveParametersSwitchTheFilterInPlace)
	{
		BusSource bus;
		BiquadFilter biquad;
		biquad.setParams(BiquadFilter::LowPass, 500.0f, 0.7071f);
		bus.setFilter(0, &biquad);
		const uint32_t busVoice = mixer.play(bus);
		auto tone = load(Sine(5000.0, 0.5, Rate));
		bus.play(*tone);
		Output out = pull(8820);
		// Every pull returns its own frames from index 0, so the first 4410 are skipped again
		// after each change while the filter settles.
		EXPECT_LT(ToneLevel(out.left, 5000.0, 4410, 8820), 0.05);
		// To high-pass at 500 Hz: the 5 kHz tone comes through.
		mixer.setFilterParameter(busVoice, 0, 1, 1.0f);
		EXPECT_EQ(mixer.getFilterParameter(busVoice, 0, 1), 1.0f);
		out = pull(8820);
		EXPECT_GT(ToneLevel(out.left, 5000.0, 4410, 8820), 0.45);
		// Wet 0: dry signal only.
		mixer.setFilterParameter(busVoice, 0, 0, 0.0f);
		// Back to low-pass, which would hold the tone down. Hearing it at full level therefore
		// proves that only the dry signal is left.
		mixer.setFilterParameter(busVoice, 0, 1, 0.0f);
		out = pull(8820);
		EXPECT_NEAR(ToneLevel(out.left, 5000.0, 4410, 8820), 0.5, 0.01);
		// Parameters of a slot out of range change nothing.
		mixer.setFilterParameter(busVoice, 8, 0, 1.0f);
		EXPECT_EQ(mixer.getFilterParameter(busVoice, 8, 0), 0.0f);
	}

	TEST_F(BusFilterTest, EchoRepeatsAfterItsDelay)
	{
		BusSource bus;
		EchoFilter echo;
		ASSERT_TRUE(echo.setParams(0.01f, 0.5f, 0.0f));
		bus.setFilter(0, &echo);
		mixer.play(bus);
		// A click of 10 frames, then silence.
		Planar click = Constant(0.0f, 2000);
		for (int i = 0; i < 10; ++i)
		{
			click.left[i] = 1.0f;
			click.right[i] = 1.0f;
		}
		auto source = load(click);
		bus.play(*source);
		const Output out = pull(2000);
		EXPECT_FLOAT_EQ(out.left[5], 1.0f);
		EXPECT_FLOAT_EQ(out.left[100], 0.0f);
		// A delay of 0.01 s is 441 frames, and each repeat is half the one before: 1, 0.5 at frame
		// 446, 0.25 at frame 887.
		EXPECT_FLOAT_EQ(out.left[441 + 5], 0.5f);
		EXPECT_FLOAT_EQ(out.left[882 + 5], 0.25f);
	}

	TEST_F(BusFilterTest, ReverbLeavesATail)
	{
		BusSource bus;
		FreeverbFilter reverb;
		bus.setFilter(0, &reverb);
		mixer.play(bus);
		Planar burst = Sine(700.0, 0.5, 2205);
		auto source = load(burst);
		bus.play(*source);
		const Output out = pull(Rate);
		// The burst ends at frame 2205, so whatever sounds from 4410 on can only come from the
		// reverb.
		EXPECT_GT(RMS(out.left, 4410, 8820), 1e-3);
		EXPECT_GT(RMS(out.right, 4410, 8820), 1e-3);
	}

	TEST_F(BusFilterTest, BusVoiceVolumeAndWave)
	{
		BusSource bus;
		const uint32_t busVoice = mixer.play(bus);
		auto source = load(Constant(0.5f, 4000));
		const uint32_t child = bus.play(*source);
		ASSERT_NE(child, 0u);
		mixer.setVolume(busVoice, 0.5f);
		const Output out = pull(1000);
		// The child's 0.5 times the bus voice's volume of 0.5.
		EXPECT_FLOAT_EQ(out.left[500], 0.25f);
		float wave[VisualizationSize];
		bus.getWave(wave);
		// The bus's own samples come before its volume.
		EXPECT_FLOAT_EQ(wave[100], 0.5f);
		// The bus occupies a voice of its own, which counts beside its child.
		EXPECT_EQ(mixer.getActiveVoiceCount(), 2u);
		// Stopping the bus ends the voices on it.
		mixer.stop(busVoice);
		EXPECT_FALSE(mixer.isValidVoiceHandle(child));
		// A stopped bus refuses new voices and answers with the null handle 0.
		EXPECT_EQ(bus.play(*source), 0u);
	}
}
