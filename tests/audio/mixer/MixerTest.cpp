/*
 * Checks the mixer frame by frame: levels, panning, speed, looping, seeking, fades and scheduled
 * changes, and which handles stay valid. It also replaces the program's global allocation
 * functions, so that one test can count the heap calls made while mixing. Except for the start
 * test, which sets up its own mixer, the tests use the fixture: they load a source, play it, pull
 * frames and compare the frames with computed values. Times are often written as a frame count
 * divided by Rate, so that they fall on an exact frame.
 */
#include <atomic>
#include <cstdlib>
#include <new>
#include "MixerFixture.hpp"

// Counts allocations made while a test watches the mixing call, to show that mixing allocates nothing.
namespace
{
	// One flag per thread, so heap use on other threads is not counted.
	thread_local bool t_watching = false;
	std::atomic<int> g_watchedAllocations{0};
}

// Serves the whole test program, so apart from the counting it has to behave like the ordinary
// operator. The array form reaches it too, through its default version.
void* operator new(std::size_t size)
{
	if (t_watching)
	{
		g_watchedAllocations.fetch_add(1, std::memory_order_relaxed);
	}
	// malloc may return null for size 0, which would look like running out of memory; asking for
	// one byte avoids that.
	if (void* p = std::malloc(size == 0 ? 1 : size))
	{
		return p;
	}
	throw std::bad_alloc{};
}

void operator delete(void* p) noexcept
{
	// Releasing memory counts as well, since it also enters the heap. Deleting null does not.
	if (t_watching && (p != nullptr))
	{
		g_watchedAllocations.fetch_add(1, std::memory_order_relaxed);
	}
	std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
	// Forwards to the unsized form, so a release is counted once whichever form the compiler
	// picks.
	operator delete(p);
}

namespace
{
	using namespace zlv::mix;
	using namespace zlv::mix::test;

	// The engine opens its output on another thread while the program starts: a voice started before any back end
	// runs waits at its first frame and sounds from there once one does.
	TEST(MixerStart, VoicesStartedBeforeTheFirstBackEndWaitAtTheirFirstFrame)
	{
		Mixer mixer;
		auto source = std::make_unique<MemorySource>();
		const Planar ramp = [] {
			Planar p = Constant(0.0f, 300);
			for (size_t i = 0; i < p.left.size(); ++i)
			{
				// Each frame has its own value, so a voice that started late or skipped frames
				// would show at once.
				p.left[i] = p.right[i] = static_cast<float>(i) / 1000.0f;
			}
			return p;
		}();
		const auto data = ramp.data();
		ASSERT_TRUE(source->loadRaw(data.data(), ramp.left.size(), static_cast<float>(Rate)));
		const uint32_t voice = mixer.play(*source);
		ASSERT_NE(voice, 0u);
		// Without a back end nothing is mixed, so the voice has a handle but no time has passed
		// for it.
		EXPECT_EQ(mixer.getStreamTime(voice), 0.0);
		EXPECT_EQ(mixer.backendName(), "");

		auto backend = std::make_unique<ManualBackend>(Rate);
		ManualBackend* const manual = backend.get();
		ASSERT_TRUE(mixer.start(std::move(backend)));
		EXPECT_FALSE(mixer.start(std::make_unique<ManualBackend>(Rate))) << "a second back end while one runs";
		// The refused start must leave the running back end in place.
		EXPECT_EQ(mixer.backend(), manual);
		EXPECT_TRUE(mixer.isValidVoiceHandle(voice));

		std::vector<float> out(2 * 100);
		manual->pull(out.data(), 100);
		// From the ramp's first frame on.
		for (const size_t frame : {size_t{0}, size_t{1}, size_t{10}, size_t{99}})
		{
			EXPECT_FLOAT_EQ(out[2 * frame], ramp.left[frame]) << "frame " << frame;
			EXPECT_FLOAT_EQ(out[2 * frame + 1], ramp.right[frame]) << "frame " << frame;
		}
		// Time counts from the first mixed frame: the wait before the back end came is not part of
		// it.
		EXPECT_DOUBLE_EQ(mixer.getStreamTime(voice), 100.0 / Rate);
	}

	TEST_F(MixerTest, CentredSineKeepsItsLevelOnBothChannels)
	{
		auto source = load(Sine(1000.0, 0.5, Rate));
		ASSERT_NE(mixer.play(*source), 0u);
		// One second holds exactly 1000 cycles, so no partial cycle shifts the RMS.
		const Output out = pull(Rate);
		// A sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2): the balance law passes the centre at unity.
		EXPECT_NEAR(RMS(out.left), 0.35355, 0.35355 * 0.005);
		EXPECT_NEAR(RMS(out.right), 0.35355, 0.35355 * 0.005);
	}

	TEST_F(MixerTest, SpeedOneAtTheSourceRateCopiesTheSamplesExactly)
	{
		Planar p = Sine(440.0, 0.7, 3000);
		// A different tone on each side would reveal swapped or merged channels.
		p.right = Sine(660.0, 0.3, 3000).left;
		auto source = load(p);
		mixer.play(*source);
		const Output out = pull(3000, 700);
		// Exact equality, not a tolerance: at speed 1 and equal rates no interpolation may touch
		// the samples, even across blocks of 700.
		EXPECT_EQ(out.left, p.left);
		EXPECT_EQ(out.right, p.right);
	}

	TEST_F(MixerTest, PanLawTable)
	{
		struct Case
		{
			float pan;
			float left;
			float right;
		};
		// The side the sound moves away from is scaled by 1 - |pan| and the other stays at 1: pan
		// -0.25 leaves 0.75 on the right. Pan 2 is limited to 1.
		for (const Case c : {Case{0.0f, 1.0f, 1.0f}, Case{1.0f, 0.0f, 1.0f}, Case{-1.0f, 1.0f, 0.0f}, Case{0.5f, 0.5f, 1.0f},
		                     Case{-0.25f, 1.0f, 0.75f}, Case{2.0f, 0.0f, 1.0f}})
		{
			auto source = load(Constant(0.5f, 2000));
			const uint32_t voice = mixer.play(*source, 1.0f, c.pan);
			const Output out = pull(100);
			EXPECT_FLOAT_EQ(out.left[50], 0.5f * c.left) << "pan " << c.pan;
			EXPECT_FLOAT_EQ(out.right[50], 0.5f * c.right) << "pan " << c.pan;
			// The next case must not have this voice in its sum.
			mixer.stop(voice);
		}
	}

	TEST_F(MixerTest, SpeedTwoDoublesThePitchAndHalvesTheLength)
	{
		constexpr size_t Frames = Rate;
		auto source = load(Sine(1000.0, 0.5, Frames));
		// Started paused, so that no frame is mixed at the old speed.
		const uint32_t voice = mixer.play(*source, 1.0f, 0.0f, true);
		// False means the speed was accepted; refused values return true.
		EXPECT_FALSE(mixer.setRelativePlaySpeed(voice, 2.0f));
		mixer.setPause(voice, false);
		const Output out = pull(Frames);
		EXPECT_NEAR(PeakFrequency(out.left, 0, Frames / 2, 1500.0, 2500.0, 2.0), 2000.0, 4.0);
		// Frame i of the output reads source frame 2i: the last one is 2 × 22049 = 44098.
		EXPECT_NE(out.left[Frames / 2 - 1], 0.0f);
		for (size_t i = Frames / 2; i < Frames; ++i)
		{
			ASSERT_EQ(out.left[i], 0.0f) << i;
		}
		EXPECT_FALSE(mixer.isValidVoiceHandle(voice));
	}

	TEST_F(MixerTest, ResamplesASourceAtAnotherRate)
	{
		// 22050 Hz source of a 500 Hz tone: one second of source plays for one second of output at 500 Hz.
		auto source = load(Sine(500.0, 0.5, 22050, 22050.0), 22050.0f);
		// Each output frame advances the source by 22050 / 44100 = 0.5 frames, so 22050 source
		// frames last 44100 output frames. The 100 extra frames pulled show the silence after the
		// end.
		const uint32_t voice = mixer.play(*source);
		const Output out = pull(Rate + 100);
		EXPECT_NEAR(PeakFrequency(out.left, 0, Rate - 10, 400.0, 600.0, 1.0), 500.0, 2.0);
		EXPECT_NE(out.left[Rate - 100], 0.0f);
		EXPECT_EQ(out.left[Rate + 50], 0.0f);
		EXPECT_FALSE(mixer.isValidVoiceHandle(voice));
	}

	TEST_F(MixerTest, VolumeFadeLandsOnExactFrames)
	{
		auto source = load(Constant(1.0f, 20000));
		const uint32_t voice = mixer.play(*source);
		// Moves the voice off its first frame, so the fade has to count from the moment of the
		// call.
		pull(100);
		mixer.fadeVolume(voice, 0.0f, 1000.0 / Rate);
		// Blocks of 333 frames make the fade run across several block borders, where a step would
		// show.
		const Output out = pull(1500, 333);
		for (size_t k = 0; k <= 1000; ++k)
		{
			ASSERT_NEAR(out.left[k], 1.0 - k / 1000.0, 1e-6) << k;
		}
		EXPECT_EQ(out.left[1200], 0.0f);
		// A fade only moves the volume: the voice keeps playing silently.
		EXPECT_TRUE(mixer.isValidVoiceHandle(voice));
		EXPECT_EQ(mixer.getVolume(voice), 0.0f);
	}

	TEST_F(MixerTest, ScheduledStopAndPauseCutOnTheirFrame)
	{
		auto source = load(Constant(1.0f, 20000));
		// Full left and full right give each voice a channel of its own, so both can be checked in
		// one output.
		const uint32_t stopped = mixer.play(*source, 0.5f, -1.0f);
		const uint32_t paused = mixer.play(*source, 0.25f, 1.0f);
		pull(300);
		// Delays count from now. Frame 441 lies inside the second block of 256, so the mixer has
		// to cut within a block.
		mixer.scheduleStop(stopped, 441.0 / Rate);
		mixer.schedulePause(paused, 1000.0 / Rate);
		const Output out = pull(2000, 256);
		EXPECT_EQ(out.left[440], 0.5f);
		EXPECT_EQ(out.left[441], 0.0f);
		EXPECT_EQ(out.right[999], 0.25f);
		EXPECT_EQ(out.right[1000], 0.0f);
		EXPECT_FALSE(mixer.isValidVoiceHandle(stopped));
		EXPECT_TRUE(mixer.getPause(paused));
		// 300 frames before the schedule and 1000 after it.
		EXPECT_NEAR(mixer.getStreamTime(paused), 1300.0 / Rate, 1e-12);
		// Paused time does not count as played time.
		pull(5000);
		EXPECT_NEAR(mixer.getStreamTime(paused), 1300.0 / Rate, 1e-12);
	}

	// The count is read without the mixer's lock, so every call that starts, stops, pauses or resumes a voice, and
	// every mixed buffer that ends one, must leave it current.
	TEST_F(MixerTest, ActiveVoiceCountFollowsEveryChange)
	{
		auto longSource = load(Constant(0.1f, 20000));
		auto shortSource = load(Constant(0.1f, 500));
		EXPECT_EQ(mixer.getActiveVoiceCount(), 0u);
		const uint32_t a = mixer.play(*longSource);
		const uint32_t b = mixer.play(*longSource);
		EXPECT_EQ(mixer.getActiveVoiceCount(), 2u);
		mixer.setPause(a, true);
		EXPECT_EQ(mixer.getActiveVoiceCount(), 1u);
		mixer.setPauseAll(false);
		EXPECT_EQ(mixer.getActiveVoiceCount(), 2u);
		// A delay of zero acts during the call, with no frame mixed in between.
		mixer.schedulePause(b, 0.0);
		EXPECT_EQ(mixer.getActiveVoiceCount(), 1u);
		(void)mixer.play(*shortSource);
		(void)mixer.play(*longSource, 1.0f, 0.0f, true);
		// The voice started paused does not count: the first voice and the short one make two.
		EXPECT_EQ(mixer.getActiveVoiceCount(), 2u);
		// The short voice ends inside this buffer; a pause scheduled for it takes effect there too.
		mixer.setPause(b, false);
		// After 1024 frames the short voice has ended at 500 and this one has paused at 100, which
		// leaves one active.
		mixer.schedulePause(b, 100.0 / Rate);
		pull(1024);
		EXPECT_EQ(mixer.getActiveVoiceCount(), 1u);
		mixer.scheduleStop(a, 0.0);
		EXPECT_EQ(mixer.getActiveVoiceCount(), 0u);
		mixer.setPauseAll(false);
		// Resuming everything brings back this paused voice and the one that was started paused.
		EXPECT_EQ(mixer.getActiveVoiceCount(), 2u);
		mixer.stop(b);
		EXPECT_EQ(mixer.getActiveVoiceCount(), 1u);
		mixer.stopSource(*longSource);
		EXPECT_EQ(mixer.getActiveVoiceCount(), 0u);
		(void)mixer.play(*longSource);
		mixer.stopAll();
		EXPECT_EQ(mixer.getActiveVoiceCount(), 0u);
	}

	TEST_F(MixerTest, LoopRestartsAtTheLoopPointOnTheExactFrame)
	{
		Planar ramp;
		for (int i = 0; i < 10; ++i)
		{
			ramp.left.push_back(static_cast<float>(i));
			ramp.right.push_back(static_cast<float>(-i));
		}
		auto source = load(ramp);
		source->setLooping(true);
		// The loop point is in seconds; 4 / Rate is frame 4, so later passes play frames 4 to 9.
		source->setLoopPoint(4.0 / Rate);
		// Brings the ramp's peak of 9 down to 0.9, because the output clips at 1.
		mixer.setGlobalVolume(0.1f);
		const uint32_t voice = mixer.play(*source);
		// 22 frames are one pass of ten and two of six. Blocks of 5 put the first jump on a block
		// border and the second inside a block.
		const Output out = pull(22, 5);
		const std::vector<float> expected{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 4, 5, 6, 7, 8, 9, 4, 5, 6, 7, 8, 9};
		for (size_t i = 0; i < expected.size(); ++i)
		{
			EXPECT_FLOAT_EQ(out.left[i], expected[i] * 0.1f) << i;
			EXPECT_FLOAT_EQ(out.right[i], -expected[i] * 0.1f) << i;
		}
		EXPECT_TRUE(mixer.isValidVoiceHandle(voice));
		// At least two, since the source ends a third time exactly where the pull stops.
		EXPECT_GE(mixer.getLoopCount(voice), 2u);
	}

	TEST_F(MixerTest, RejectedValuesKeepTheOldOnes)
	{
		MemorySource source;
		const float one[4] = {0.1f, 0.2f, 0.3f, 0.4f};
		EXPECT_FALSE(source.loadRaw(one, 2, 0.0f));
		EXPECT_FALSE(source.loadRaw(one, 2, std::nanf("")));
		EXPECT_FALSE(source.loadRaw(one, 0, 44100.0f));
		EXPECT_TRUE(source.loadRaw(one, 2, 48000.0f));
		EXPECT_FALSE(source.loadRaw(one, 2, -1.0f));
		// The failed load did not disturb the rate of the earlier good one.
		EXPECT_EQ(source.baseSampleRate(), 48000.0f);

		auto playing = load(Constant(0.5f, 5000));
		const uint32_t voice = mixer.play(*playing);
		EXPECT_FALSE(mixer.setRelativePlaySpeed(voice, 1.5f));
		for (const float bad : {0.0f, -1.0f, std::nanf(""), std::numeric_limits<float>::infinity()})
		{
			// True reports the refusal. The fade after it has no result to test, so the unchanged
			// speed stands for both calls.
			EXPECT_TRUE(mixer.setRelativePlaySpeed(voice, bad));
			mixer.fadeRelativePlaySpeed(voice, bad, 0.5);
			EXPECT_EQ(mixer.getRelativePlaySpeed(voice), 1.5f);
		}
	}

	TEST_F(MixerTest, HandlesOfFinishedVoicesAreHarmlessAndNeverReused)
	{
		auto shortSound = load(Constant(0.5f, 100));
		const uint32_t old = mixer.play(*shortSound);
		pull(200);
		ASSERT_FALSE(mixer.isValidVoiceHandle(old));

		// The next voice takes the same slot with a new generation.
		auto other = load(Constant(0.25f, 5000));
		const uint32_t fresh = mixer.play(*other);
		EXPECT_NE(fresh, old);
		// The low 12 bits of a handle are the slot and the bits above tell its successive voices
		// apart, which is how an old handle is recognised.
		EXPECT_EQ(fresh & 0xFFFu, old & 0xFFFu);

		// If one of these calls looked only at the slot, it would mute, move or stop the new
		// voice.
		mixer.setVolume(old, 0.0f);
		mixer.setPan(old, 1.0f);
		mixer.setRelativePlaySpeed(old, 3.0f);
		mixer.fadeVolume(old, 0.0f, 0.1);
		mixer.setPause(old, true);
		mixer.schedulePause(old, 0.0);
		mixer.scheduleStop(old, 0.0);
		mixer.seek(old, 0.5);
		mixer.stop(old);
		// Queries on a dead handle answer zero.
		EXPECT_EQ(mixer.getVolume(old), 0.0f);
		EXPECT_EQ(mixer.getStreamTime(old), 0.0);
		EXPECT_EQ(mixer.getLoopCount(old), 0u);

		const Output out = pull(10);
		EXPECT_EQ(out.left[5], 0.25f);
		EXPECT_EQ(out.right[5], 0.25f);
		EXPECT_TRUE(mixer.isValidVoiceHandle(fresh));
	}

	TEST_F(MixerTest, SeekMovesThePlayPosition)
	{
		Planar ramp;
		for (int i = 0; i < 4000; ++i)
		{
			ramp.left.push_back(static_cast<float>(i) / 4000.0f);
			ramp.right.push_back(0.0f);
		}
		auto source = load(ramp);
		const uint32_t voice = mixer.play(*source);
		pull(100);
		// Here true means success. The position is in seconds of the source, so 2000 / Rate is
		// frame 2000.
		ASSERT_TRUE(mixer.seek(voice, 2000.0 / Rate));
		EXPECT_NEAR(mixer.getStreamPosition(voice), 2000.0 / Rate, 1e-9);
		const Output out = pull(10);
		// The first frame after the seek is the target itself, with nothing left over from before
		// it.
		EXPECT_FLOAT_EQ(out.left[0], 2000.0f / 4000.0f);
		EXPECT_FLOAT_EQ(out.left[9], 2009.0f / 4000.0f);
	}

	TEST_F(MixerTest, VoiceGroupStartsItsVoicesOnTheSameFrame)
	{
		auto a = load(Constant(0.25f, 5000));
		auto b = load(Constant(0.5f, 5000));
		const uint32_t group = mixer.createVoiceGroup();
		ASSERT_NE(group, 0u);
		// Both start paused; otherwise the first would run before the second had joined the group.
		const uint32_t va = mixer.play(*a, 1.0f, -1.0f, true);
		const uint32_t vb = mixer.play(*b, 1.0f, 1.0f, true);
		EXPECT_TRUE(mixer.addVoiceToGroup(group, va));
		EXPECT_TRUE(mixer.addVoiceToGroup(group, vb));
		EXPECT_EQ(mixer.getActiveVoiceCount(), 0u);
		// Mixing while they wait must not advance either voice.
		pull(37);
		// The group handle is passed where a voice handle is expected, and one call releases both
		// voices before the next block.
		mixer.setPause(group, false);
		EXPECT_EQ(mixer.getActiveVoiceCount(), 2u);
		const Output out = pull(100);
		EXPECT_EQ(out.left[0], 0.25f);
		EXPECT_EQ(out.right[0], 0.5f);
		EXPECT_EQ(mixer.getStreamTime(va), mixer.getStreamTime(vb));
		mixer.stop(group);
		EXPECT_FALSE(mixer.isValidVoiceHandle(va));
		EXPECT_FALSE(mixer.isValidVoiceHandle(vb));
	}

	TEST_F(MixerTest, GlobalVolumeFadesOnTheMixerClock)
	{
		auto source = load(Constant(1.0f, 5000));
		mixer.play(*source);
		mixer.fadeGlobalVolume(0.5f, 100.0 / Rate);
		const Output out = pull(200, 64);
		EXPECT_FLOAT_EQ(out.left[0], 1.0f);
		// Halfway through the 100 frames the volume is halfway from 1 to 0.5.
		EXPECT_FLOAT_EQ(out.left[50], 0.75f);
		EXPECT_FLOAT_EQ(out.left[150], 0.5f);
		EXPECT_FLOAT_EQ(mixer.getGlobalVolume(), 0.5f);
		// Zero time or the current value: at once.
		mixer.fadeGlobalVolume(0.2f, 0.0);
		// Visible without pulling a frame.
		EXPECT_FLOAT_EQ(mixer.getGlobalVolume(), 0.2f);
	}

	TEST_F(MixerTest, OutputClipsAtFullScale)
	{
		auto a = load(Constant(0.8f, 1000));
		auto b = load(Constant(0.8f, 1000));
		mixer.play(*a);
		mixer.play(*b);
		const Output out = pull(10);
		// The sum of 1.6 is limited to 1.
		EXPECT_EQ(out.left[3], 1.0f);
	}

	TEST_F(MixerTest, OutputWaveAndSpectrumOfATone)
	{
		auto source = load(Sine(1000.0, 0.5, Rate));
		mixer.play(*source);
		pull(4096);
		float wave[VisualizationSize];
		float spectrum[VisualizationSize];
		mixer.getWave(wave);
		mixer.calcFFT(spectrum);
		// The wave holds the latest frames: the last one mixed is frame 4095 of the tone.
		EXPECT_NEAR(wave[255], 0.5 * std::sin(2.0 * std::numbers::pi * 1000.0 * 4095 / Rate), 1e-5);
		size_t peak = 0;
		for (size_t i = 1; i < VisualizationSize; ++i)
		{
			peak = (spectrum[i] > spectrum[peak]) ? i : peak;
		}
		// Bin k is k × 44100 / 512 Hz: 1 kHz falls between bins 11 and 12 (11.6).
		EXPECT_TRUE(peak == 11 || peak == 12) << peak;
	}

	TEST_F(MixerTest, MixingAllocatesNothing)
	{
		// The setup combines resampling, looping, a filtered bus, a speed change, a fade and a
		// scheduled stop, so that each of these is mixed under the counter.
		auto a = load(Sine(440.0, 0.3, 30000), 22050.0f);
		auto b = load(Sine(880.0, 0.3, 30000));
		b->setLooping(true);
		BusSource bus;
		BiquadFilter lowPass;
		bus.setFilter(0, &lowPass);
		mixer.play(bus);
		bus.play(*a, 1.0f, 0.3f);
		const uint32_t vb = mixer.play(*b);
		mixer.setRelativePlaySpeed(vb, 1.37f);
		mixer.fadeVolume(vb, 0.0f, 0.2);
		mixer.scheduleStop(vb, 0.5);
		// Made before the watching begins, so it does not count.
		std::vector<float> buffer(2 * 1000);
		// The counter sees the allocations of this thread.
		t_watching = true;
		// The volatile pointer keeps the compiler from removing the paired new and delete.
		int* volatile probe = new int{1};
		delete probe;
		t_watching = false;
		// One allocation and one release make 2, which proves that the counter works; otherwise a
		// zero below would mean nothing. The exchange also resets it. Assertions stay outside the
		// watched stretch, as they may allocate.
		ASSERT_EQ(g_watchedAllocations.exchange(0), 2);
		t_watching = true;
		// 60,000 frames are about 1.36 s, enough for the fade of 0.2 s, the stop at 0.5 s and the
		// whole resampled source.
		for (int i = 0; i < 60; ++i)
		{
			static_cast<ManualBackend*>(mixer.backend())->pull(buffer.data(), 1000);
		}
		t_watching = false;
		EXPECT_EQ(g_watchedAllocations.load(), 0);
		// The voice ended during the watched blocks, so ending a voice is covered too.
		EXPECT_FALSE(mixer.isValidVoiceHandle(vb));
	}
}
