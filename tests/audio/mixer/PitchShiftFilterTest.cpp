/*
 * Checks a pitch shifting filter through the mixer without library functions, where the sound must
 * equal that of an unfiltered bus, and directly against a fake function table that records its
 * calls. The fake's handles lead into a vector reached through one global pointer, which must be
 * set before an instance is created and stay set until that instance is gone. Its constant output
 * of 7 shows which part of a block came from a processor.
 */
#include <map>
#include <vector>
#include "MixerFixture.hpp"
#include "audio/audio/PitchShiftFilter.hpp"

namespace
{
	using namespace zlv;
	using namespace zlv::mix;
	using namespace zlv::mix::test;

	// The output of a tone through a bus, with or without one filter in slot 0.
	class PitchShiftFilterTest : public MixerTest
	{
	protected:
		// The tone is pulled in two parts with parameter 1 changed in between, so one run covers
		// the filter's initial pitch and a live change. Pulling frames - frames / 2 at the end
		// keeps an odd count whole.
		Output throughBus(Filter* filter, const size_t frames, const float pitchLater = 0.0f)
		{
			BusSource bus;
			if (filter != nullptr)
			{
				bus.setFilter(0, filter);
			}
			const uint32_t voice = mixer.play(bus);
			auto tone = load(Sine(440.0, 0.5, frames));
			bus.play(*tone);
			Output out = pull(frames / 2);
			mixer.setFilterParameter(voice, 0, 1, pitchLater);
			const Output rest = pull(frames - frames / 2);
			out.left.insert(out.left.end(), rest.left.begin(), rest.left.end());
			out.right.insert(out.right.end(), rest.right.begin(), rest.right.end());
			return out;
		}
	};

	TEST_F(PitchShiftFilterTest, WithoutTheLibraryTheSoundIsBitIdentical)
	{
		CustomFilter shifter{nullptr};
		shifter.setPitch(12.0f);
		const Output plain = throughBus(nullptr, 20000);
		const Output shifted = throughBus(&shifter, 20000, -7.0f);
		EXPECT_EQ(shifted.left, plain.left);
		EXPECT_EQ(shifted.right, plain.right);
	}

	TEST_F(PitchShiftFilterTest, ParameterNamesAndRange)
	{
		EXPECT_EQ(CustomFilter::getParamCount(), 2);
		EXPECT_STREQ(CustomFilter::getParamName(0), "Wet");
		EXPECT_STREQ(CustomFilter::getParamName(1), "Pitch");
		EXPECT_EQ(CustomFilter::getParamName(2), nullptr);
		EXPECT_EQ(CustomFilter::getParamMax(1), 12.0f);
		EXPECT_EQ(CustomFilter::getParamMin(1), -12.0f);
	}

	// A stand-in processor that records what it is given and hands back a set number of samples of 7.
	struct FakeProcessor
	{
		std::vector<float> pitches;
		unsigned rate = 0;
		unsigned channels = 0;
		size_t received = 0;
		unsigned ready = 0;
		bool destroyed = false;
	};

	std::vector<FakeProcessor>* g_processors = nullptr;

	SoundTouchFunctions FakeFunctions()
	{
		SoundTouchFunctions f;
		f.createInstance = [] {
			// The handle is the new size, that is index + 1: the first is 1, so none is null, and
			// growth of the vector leaves them valid.
			g_processors->emplace_back();
			return static_cast<SoundTouchFunctions::Handle>(reinterpret_cast<void*>(g_processors->size()));
		};
		auto at = [](SoundTouchFunctions::Handle h) -> FakeProcessor& { return (*g_processors)[reinterpret_cast<size_t>(h) - 1]; };
		// A static can be used by the lambdas below without a capture, which the local could not.
		static decltype(at) s_at = at;
		f.destroyInstance = [](SoundTouchFunctions::Handle h) { s_at(h).destroyed = true; };
		f.setPitchSemiTones = [](SoundTouchFunctions::Handle h, float p) { s_at(h).pitches.push_back(p); };
		f.setChannels = [](SoundTouchFunctions::Handle h, unsigned c) { s_at(h).channels = c; return 0; };
		f.setSampleRate = [](SoundTouchFunctions::Handle h, unsigned r) { s_at(h).rate = r; return 0; };
		f.putSamples = [](SoundTouchFunctions::Handle h, const float*, unsigned n) { s_at(h).received += n; return 0; };
		f.numSamples = [](SoundTouchFunctions::Handle h) { return s_at(h).ready; };
		f.receiveSamples = [](SoundTouchFunctions::Handle h, float* out, unsigned n) {
			for (unsigned i = 0; i < n; ++i)
			{
				out[i] = 7.0f;
			}
			return n;
		};
		return f;
	}

	TEST_F(PitchShiftFilterTest, ProcessorsArePrimedAndShortBlocksStartWithSilence)
	{
		std::vector<FakeProcessor> processors;
		processors.reserve(8);
		g_processors = &processors;
		const SoundTouchFunctions functions = FakeFunctions();
		{
			// The inner scope destroys instance and filter while the global still points at the
			// records; these outlive them, so the destroyed flags can be read afterwards.
			CustomFilter shifter{&functions};
			shifter.setPitch(5.0f);
			auto instance = shifter.createInstance(44100.0f);
			ASSERT_EQ(processors.size(), 2u);
			for (const FakeProcessor& p : processors)
			{
				EXPECT_EQ(p.rate, 44100u);
				EXPECT_EQ(p.channels, 1u);
				EXPECT_EQ(p.pitches, std::vector<float>{5.0f});
				// 8820 samples are 0.2 s at 44100 Hz, fed before the first block is filtered.
				EXPECT_EQ(p.received, 8820u);
			}

			// The channels lie one after the other, 512 samples each. With 100 ready, the first
			// gets 512 - 100 = 412 zeros and then 7s; the second has enough and starts with 7 at
			// index 512.
			std::vector<float> block(2 * 512, 0.5f);
			processors[0].ready = 100;
			processors[1].ready = 5000;
			instance->filter(block.data(), 512, 512, 2, 44100.0f);
			EXPECT_EQ(block[0], 0.0f);
			EXPECT_EQ(block[411], 0.0f);
			EXPECT_EQ(block[412], 7.0f);
			EXPECT_EQ(block[511], 7.0f);
			EXPECT_EQ(block[512], 7.0f);
			EXPECT_EQ(processors[0].received, 8820u + 512u);

			// A live pitch change reaches both processors at the next block.
			instance->setParam(1, -3.0f);
			instance->filter(block.data(), 512, 512, 2, 44100.0f);
			EXPECT_EQ(processors[0].pitches.back(), -3.0f);
			EXPECT_EQ(processors[1].pitches.back(), -3.0f);
		}
		EXPECT_TRUE(processors[0].destroyed);
		EXPECT_TRUE(processors[1].destroyed);
		g_processors = nullptr;
	}
}
