// Wave and WaveSample: constructors, fades, silence trimming and the planar reordering.
#include <gtest/gtest.h>

#include <vector>

#include "zlv/Wave.hpp"

using namespace zlv;

namespace
{
	Wave Frames(const std::vector<WaveSample>& frames)
	{
		return Wave{Array<WaveSample>(frames.begin(), frames.end())};
	}

	// Looks at the left channel alone; a test that cares about the right one has to check it
	// separately.
	std::vector<float> Lefts(const Wave& wave)
	{
		std::vector<float> out;
		for (const auto& s : wave)
		{
			out.push_back(s.left);
		}
		return out;
	}
}

TEST(WaveSample, ConversionsAndConstants)
{
	// The divisor is 32768, so the lowest integer maps to exactly -1 and 16384 to exactly 0.5. A
	// single argument fills both channels.
	EXPECT_EQ(WaveSample::FromInt16(-32768), WaveSample(-1.0f, -1.0f));
	EXPECT_EQ(WaveSample::FromInt16(16384, -16384), WaveSample(0.5f, -0.5f));
	EXPECT_EQ(WaveSample::Zero(), WaveSample(0.0f));
	EXPECT_EQ(WaveSample::Min(), WaveSample(-1.0f));
	EXPECT_EQ(WaveSample::Max(), WaveSample(1.0f));
	WaveSample s{0.25f, -0.75f};
	s.swapChannel();
	EXPECT_EQ(s, WaveSample(-0.75f, 0.25f));
	s = 0.5f;
	EXPECT_EQ(s, WaveSample(0.5f, 0.5f));
}

TEST(Wave, Constructors)
{
	const Wave empty;
	EXPECT_TRUE(empty.isEmpty());
	EXPECT_EQ(empty.sampleRate(), 44100u);

	// 0.5 s at the default rate of 44100 gives 22050 silent frames.
	const Wave half{Duration{0.5}};
	EXPECT_EQ(half.size(), 22050u);
	EXPECT_EQ(half[100], WaveSample::Zero());
	EXPECT_DOUBLE_EQ(half.lengthSec(), 0.5);
	// A negative length must end up empty and not wrap round to a huge unsigned frame count.
	EXPECT_TRUE(Wave(Duration{-1.0}).isEmpty());
	EXPECT_TRUE(Wave(Duration{0.0}).isEmpty());

	const Wave filled{Duration{0.1}, WaveSample{0.5f, -0.5f}, 8000};
	EXPECT_EQ(filled.size(), 800u);
	EXPECT_EQ(filled.sampleRate(), 8000u);
	EXPECT_EQ(filled.back(), WaveSample(0.5f, -0.5f));

	// The size_t type selects the constructor that counts frames; a Duration would be seconds
	// multiplied by the rate.
	const Wave counted{size_t{3}, WaveSample{0.25f}, 22050};
	EXPECT_EQ(counted.lengthSample(), 3u);
	EXPECT_EQ(counted.samples(), 3u);
	EXPECT_EQ(counted[2], WaveSample(0.25f));

	Wave moved{Wave{size_t{5}, 48000}};
	EXPECT_EQ(moved.size(), 5u);
	Wave target;
	// The target starts at 44100, so reading 48000 afterwards shows that the rate moves along with
	// the samples.
	target = std::move(moved);
	EXPECT_EQ(target.sampleRate(), 48000u);
	EXPECT_EQ(target.size(), 5u);
	// Changing the rate does not resample: the five frames stay and only their duration changes.
	target.setSampleRate(32000);
	EXPECT_EQ(target.size(), 5u);
	EXPECT_EQ(target.sampleRate(), 32000u);
}

TEST(Wave, Fades)
{
	Wave in{size_t{4}, WaveSample{1.0f}};
	// Frame i is scaled by i / 4, so the fade starts at silence and full level would come on the
	// frame after it.
	in.fadeIn(4);
	EXPECT_EQ(Lefts(in), (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f}));
	EXPECT_EQ(in[3].right, 0.75f);

	Wave out{size_t{4}, WaveSample{1.0f}};
	// The mirror image of the fade in: the last frame is the one that reaches zero.
	out.fadeOut(4);
	EXPECT_EQ(Lefts(out), (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));

	Wave untouched{size_t{4}, WaveSample{1.0f}};
	// A fade of no frames must leave the samples alone, with no division by its length.
	untouched.fadeIn(0).fadeOut(0);
	EXPECT_EQ(Lefts(untouched), (std::vector<float>{1.0f, 1.0f, 1.0f, 1.0f}));

	Wave whole{size_t{2}, WaveSample{1.0f}};
	// The length is limited to the wave's two frames, giving 0 / 2 and 1 / 2. Unlimited, the
	// second frame would be 0.01.
	whole.fadeIn(100);
	EXPECT_EQ(Lefts(whole), (std::vector<float>{0.0f, 0.5f}));

	Wave partial{size_t{4}, WaveSample{1.0f}};
	partial.fadeIn(2);
	EXPECT_EQ(Lefts(partial), (std::vector<float>{0.0f, 0.5f, 1.0f, 1.0f}));

	Wave nothing;
	nothing.fadeIn(10).fadeOut(10);
	EXPECT_TRUE(nothing.isEmpty());
}

TEST(Wave, RemovesSilenceKeepingOneFrame)
{
	const WaveSample z{0.0f, 0.0f};
	Wave w = Frames({z, z, z, {0.5f, 0.0f}});
	// Of three silent frames two go, and the one next to the sound stays.
	w.removeSilenceFromBeginning();
	EXPECT_EQ(w.size(), 2u);
	EXPECT_EQ(w[0], z);
	EXPECT_EQ(w[1], WaveSample(0.5f, 0.0f));

	Wave one = Frames({z, {0.5f, 0.0f}});
	one.removeSilenceFromBeginning();
	EXPECT_EQ(one.size(), 2u);

	// Sound in either channel is enough: the first frame counts although its left value is zero.
	Wave quiet = Frames({{0.0f, 0.1f}, z});
	quiet.removeSilenceFromBeginning();
	EXPECT_EQ(quiet.size(), 2u);

	Wave tail = Frames({{0.5f, 0.5f}, z, z, z});
	tail.removeSilenceFromEnd();
	EXPECT_EQ(tail.size(), 2u);
	EXPECT_EQ(tail[1], z);

	Wave silent{size_t{100}};
	// A wave that is silent throughout shrinks to one frame, not to an empty wave.
	silent.removeSilenceFromEnd();
	EXPECT_EQ(silent.size(), 1u);

	// NaN compares unequal to zero, so the frame holding it counts as sound and nothing is cut.
	Wave nan = Frames({{std::numeric_limits<float>::quiet_NaN(), 0.0f}, z, z});
	nan.removeSilenceFromBeginning();
	EXPECT_EQ(nan.size(), 3u);
}

TEST(Wave, DeinterleavesIntoPlanarOrder)
{
	Wave w = Frames({{1, 2}, {3, 4}, {5, 6}});
	w.deinterleave();
	// After the call the memory holds all left values and then all right ones, so it is read as
	// plain floats. This needs WaveSample to be two floats without padding.
	const float* f = reinterpret_cast<const float*>(w.data());
	EXPECT_EQ(std::vector<float>(f, f + 6), (std::vector<float>{1, 3, 5, 2, 4, 6}));
	EXPECT_EQ(w.size(), 3u);

	// Long waves: every value lands where the planar layout puts it (and the call stays linear in time).
	const size_t n = 3'000'000;
	Wave big{n};
	for (size_t i = 0; i < n; ++i)
	{
		// Indices below 2^24 are exact as floats. Right values are all negative and left ones are
		// not, so a value in the wrong half cannot pass.
		big[i] = WaveSample{static_cast<float>(i), -static_cast<float>(i) - 1.0f};
	}
	big.deinterleave();
	const float* g = reinterpret_cast<const float*>(big.data());
	// One flag collects the result, which avoids millions of separate assertions.
	bool ok = true;
	for (size_t i = 0; i < n; ++i)
	{
		ok = ok && (g[i] == static_cast<float>(i)) && (g[n + i] == -static_cast<float>(i) - 1.0f);
	}
	EXPECT_TRUE(ok);
}

TEST(Wave, SwapAndFillZero)
{
	Wave w = Frames({{1, 2}, {3, 4}});
	w.swapLR();
	EXPECT_EQ(w[0], WaveSample(2, 1));
	EXPECT_EQ(w[1], WaveSample(4, 3));
	w.fillZero();
	EXPECT_EQ(w[1], WaveSample::Zero());
}

TEST(PianoKey, Names)
{
	// Twelve keys to an octave counted from C_1 at 0 put C4 at 5 × 12 = 60.
	EXPECT_EQ(PianoKey::C_1, 0);
	EXPECT_EQ(PianoKey::C4, 60);
	EXPECT_EQ(PianoKey::A4, 69);
	// Neighbouring spellings of one key share a value, so they cannot both be labels in one
	// switch.
	EXPECT_EQ(PianoKey::CS4, PianoKey::DF4);
	EXPECT_EQ(PianoKey::ES4, PianoKey::F4);
	EXPECT_EQ(PianoKey::FF4, PianoKey::E4);
	EXPECT_EQ(PianoKey::G9, 127);
	// Instruments count from 0, while printed General MIDI lists usually count from 1.
	EXPECT_EQ(static_cast<int>(GMInstrument::Gunshot), 127);
	EXPECT_EQ(static_cast<int>(GMInstrument::Violin), 40);
}
