// MixBus, Audio and GlobalAudio as scripts see them, on the mixer's manual back end: every handle query compared
// with the same calls in C++, and what a script plays read back from the mixed output frames.
#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <fmt/format.h>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "ServiceDeclarations.hpp"
#include "audio/audio/CAudio.hpp"
#include "audio/mixer/Backend.hpp"
#include "audio/mixer/Mixer.hpp"
#include "core/engine/EngineCore.hpp"
#include "zlv/Audio.hpp"
#include "zlv/GlobalAudio.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/Wave.hpp"

namespace zlv::test::AudioBindingTests
{
	namespace
	{
		using ServiceDeclarations::EnumValues;
		using ServiceDeclarations::ExpectNamespaceFunctions;

		// The manual back end is made with this rate, twice the 22050 of the test wave, so the
		// wave's 2000 samples last about 4000 output frames at normal speed.
		constexpr uint32 Rate = 44100;

		using ScriptTestText::Text;

		// Script sources are put together as std::string, so a String path has to pass through
		// UTF-8 before it can stand in a script literal; Text turns the finished source back.
		std::string Utf8(const String& text)
		{
			return TextCodec::ToUTF8(text);
		}

		// rfind with a start of 0 can match at the very beginning and nowhere else, so a message
		// that mentions a compile error further on does not count. A typo in the body would
		// satisfy this check as well, so a body should hold one single reason to be refused.
		bool IsCompileError(const std::string& body)
		{
			return (RunBody(U"void", Text(body)).rfind(U"compile error", 0) == 0);
		}

		// The mixer pulled by the test, frame by frame.
		mix::ManualBackend& Manual()
		{
			// The mixer belongs to the running engine, so a back end put in here stays for the
			// tests that follow.
			mix::Mixer& mixer = ZELVO_ENGINE(Audio)->getMixer();
			// The name decides whether a replacement is due: the first call swaps the back end,
			// later calls find "Manual" and hand out the one already there, with its progress
			// kept.
			if (mixer.backendName() != "Manual")
			{
				// An ASSERT cannot stand here, because it returns without a value and this
				// function has to return a reference.
				EXPECT_TRUE(mixer.replaceBackend(std::make_unique<mix::ManualBackend>(Rate)));
			}
			// The cast relies on the name compared above. The mixer keeps ownership, so the
			// reference must not be held across another replaceBackend.
			return *static_cast<mix::ManualBackend*>(mixer.backend());
		}

		// Pulling moves the mixer forward, so the number and order of Pull calls decide what a
		// later capture holds.
		std::vector<float> Pull(const uint32 frames)
		{
			// Each frame takes two floats: 512 frames give 1024 values. The widening comes before
			// the product, so that a large frame count does not wrap in 32 bits.
			std::vector<float> buffer(2 * static_cast<size_t>(frames));
			Manual().pull(buffer.data(), frames);
			return buffer;
		}

		// Runs "Audio main() { <body> }" and keeps a share of the returned handle, so that its sound lives on.
		std::optional<Audio> RunAudio(const std::string& body)
		{
			// The handle can be taken only while RunScript still has the returned object at hand,
			// so the callback fills this variable from inside.
			std::optional<Audio> kept;
			const String result = RunScript(Text("Audio main() { " + body + " }"), U"Audio", [&](const void* object) {
				// The object may lie off Audio's alignment in script memory, so its bytes are
				// first moved into an aligned buffer and read from there.
				alignas(Audio) unsigned char bytes[sizeof(Audio)];
				std::memcpy(bytes, object, sizeof(Audio));
				// emplace copies the handle and so takes a share of its own. The byte buffer is
				// never destroyed as an Audio, so the raw copy neither adds a share nor gives one
				// back.
				kept.emplace(*std::launder(reinterpret_cast<const Audio*>(bytes)));
				return String{U"kept"};
			});
			// A compile error or an exception arrives here as text in place of "kept". The
			// optional is then empty, which is why the caller has to test it before use.
			EXPECT_EQ(result, U"kept") << body;
			return kept;
		}

		// Declares w and ends in a space, so that a test can append its own statements directly.
		// Both 1/2 and -1/4 are exact in binary, so script and C++ hold identical samples.
		const std::string ScriptWave = "Wave w(size_t(2000), WaveSample(1.0f / 2, -1.0f / 4), Arg::sampleRate = 22050); ";

		// Must stay equal to ScriptWave in length, sample and rate: the tests compare a handle
		// made from one with a handle made from the other.
		Wave CppWave()
		{
			return Wave{size_t{2000}, WaveSample{1.0f / 2, -1.0f / 4}, 22050u};
		}
	}

	TEST(MixBusBinding, ValuesAndConstants)
	{
		// The pairs are compared as a vector, so the order of the names counts as well as their
		// numbers.
		const std::vector<std::pair<std::string, int>> expected = {{"Index0", 0}, {"Index1", 1}, {"Index2", 2}, {"Index3", 3}};
		EXPECT_EQ(EnumValues("MixBus"), expected);
		EXPECT_EQ(Evaluate(U"bool", U"MixBus0 == MixBus::Index0 && MixBus1 == MixBus::Index1 && MixBus2 == MixBus::Index2 "
		                            U"&& MixBus3 == MixBus::Index3"),
		          U"true");
		// The factor of ten keeps the two constants apart: 3 * 10 + 2 is 32, while swapped values
		// would give 23.
		EXPECT_EQ(Evaluate(U"int32", U"int32(MixBus3) * 10 + int32(MixBus2)"), U"32");
		// The global constants must be read-only to scripts; a plain variable would compile here
		// and change the bus for later scripts.
		EXPECT_TRUE(IsCompileError("MixBus0 = MixBus::Index1;"));
	}

	// Before anything plays on bus 3 it has no samples: an empty array, not a null handle.
	TEST(GlobalAudioBinding, BusSamplesBeforeUseAreAnEmptyArray)
	{
		// The mixer is shared by the tests of the process, so this holds only while no earlier
		// test has played on bus 3. The tests below keep to bus 1 and the default bus.
		ASSERT_TRUE(GlobalAudio::BusGetSamples(MixBus3).isEmpty()) << "bus 3 was used before this test";
		// A null handle gives -1 and an empty array 0, so the two cases cannot be mistaken for
		// each other.
		EXPECT_EQ(RunBody(U"int32", U"Array<float>@ s = GlobalAudio::BusGetSamples(MixBus3); return (s is null) ? -1 : "
		                            U"int32(s.size());"),
		          U"0");
		// The master output may already hold samples from earlier tests, so the size is compared
		// with the engine's and not with zero.
		EXPECT_EQ(RunBody(U"int32", U"Array<float>@ s = GlobalAudio::GetSamples(); return (s is null) ? -1 : int32(s.size());"),
		          ScriptText(static_cast<int64>(GlobalAudio::GetSamples().size())));
	}

	// GetSamples and BusGetSamples return handles, marked by the @, which is why scripts can
	// compare the result with null before they ask for its size.
	TEST(GlobalAudioBinding, DeclarationsInOrder)
	{
		ExpectNamespaceFunctions(
		    "GlobalAudio",
		    {
		        "size_t GetActiveVoiceCount()", "void PauseAll()", "void ResumeAll()", "double GetVolume()",
		        "void SetVolume(double)", "void FadeVolume(double, const Duration& in)", "Array<float>@ GetSamples()",
		        "Array<float>@ BusGetSamples(MixBus busIndex)", "double BusGetVolume(MixBus)",
		        "void BusSetVolume(MixBus, double)", "void BusFadeVolume(MixBus, double, const Duration& in)",
		        "void BusClearFilter(MixBus, size_t)",
		        "void BusSetLowPassFilter(MixBus, size_t, double, double, double = 1.0)",
		        "void BusSetHighPassFilter(MixBus, size_t, double, double, double = 1.0)",
		        "void BusSetEchoFilter(MixBus, size_t, double, double, double = 1.0)",
		        "void BusSetReverbFilter(MixBus, size_t, bool, double, double, double, double = 1.0)",
		        "void BusSetPitchShiftFilter(MixBus, size_t, double)", "bool SupportsPitchShift()",
		    });
	}

	TEST(GlobalAudioBinding, VolumesAndQueriesMatchTheEngine)
	{
		// Called for its effect alone: from here on the mixer stands on the manual back end and
		// advances when a test pulls frames.
		Manual();
		// C++ does not fix which argument of EXPECT_EQ is computed first. Each side therefore sets
		// the volume before reading it, and the result is the same in either order.
		EXPECT_EQ(RunBody(U"double", U"GlobalAudio::SetVolume(1.0 / 4); return GlobalAudio::GetVolume();"),
		          [] { GlobalAudio::SetVolume(1.0 / 4); return ScriptText(GlobalAudio::GetVolume()); }());
		// Both sides go back to 1.0 before the fade. Otherwise a fade that did nothing could still
		// read the 1/8 left by the other side and pass.
		EXPECT_EQ(RunBody(U"double", U"GlobalAudio::SetVolume(1.0); GlobalAudio::FadeVolume(1.0 / 8, SecondsF(0.0));"
		                             U" return GlobalAudio::GetVolume();"),
		          [] { GlobalAudio::SetVolume(1.0); GlobalAudio::FadeVolume(1.0 / 8, Duration{0.0}); return ScriptText(GlobalAudio::GetVolume()); }());
		// The global volume outlives the test, so it is put back before anything else is measured.
		GlobalAudio::SetVolume(1.0);
		EXPECT_EQ(RunBody(U"double", U"GlobalAudio::BusSetVolume(MixBus2, 1.0 / 2); return GlobalAudio::BusGetVolume(MixBus2);"),
		          [] { GlobalAudio::BusSetVolume(MixBus2, 1.0 / 2); return ScriptText(GlobalAudio::BusGetVolume(MixBus2)); }());
		// Bus 2 gets its full volume back for the same reason as the global one.
		GlobalAudio::BusSetVolume(MixBus2, 1.0);
		EXPECT_EQ(Evaluate(U"bool", U"GlobalAudio::SupportsPitchShift()"), ScriptText(GlobalAudio::SupportsPitchShift()));
		EXPECT_EQ(Evaluate(U"uint64", U"GlobalAudio::GetActiveVoiceCount()"),
		          ScriptText(static_cast<uint64>(GlobalAudio::GetActiveVoiceCount())));
	}

	TEST(AudioBinding, FromABadPathIsEmpty)
	{
		ScriptFiles files;
		const std::string missing = Utf8(files.path("missing.ogg"));
		// Shows that the engine itself yields an empty handle for this path; the "true" expected
		// from the scripts rests on it.
		ASSERT_TRUE(Audio{FilePath{files.path("missing.ogg")}}.isEmpty());
		// The path goes through the plain and the streaming constructors, with and without the
		// loop flag, and through a tag object in place of Audio::Stream. The last entry has no
		// source at all and must look the same to a script.
		for (const std::string& make : std::vector<std::string>{"Audio a(\"" + missing + "\");", "Audio a(\"" + missing + "\", true);",
		                                "Audio a(Audio::Stream, \"" + missing + "\");",
		                                "Audio a(Audio::Stream, \"" + missing + "\", false);",
		                                "AudioFileStreaming tag; Audio a(tag, \"" + missing + "\");", "Audio a;"})
		{
			// The conditional operator makes the script convert the handle to bool, so the
			// implicit conversion is tested along with isEmpty.
			EXPECT_EQ(RunBody(U"bool", Text(make + " return a.isEmpty() && !(a ? true : false);")), U"true") << make;
		}
	}

	TEST(AudioBinding, HandlesFromWavesFilesAndNotesMatchTheEngine)
	{
		ScriptFiles files;
		const String path = files.path("tone.wav");
		// Without the file, the handles made from it would be empty on both sides and would agree
		// with each other, so the test must stop here.
		ASSERT_TRUE(CppWave().save(path));
		const Audio fromWave{CppWave()};
		const Audio streamed{Audio::Stream, path, true};
		// The key is 44 because the script passes 300 for the same note: stored in eight bits, 300
		// becomes 300 - 256 = 44.
		const Audio note{GMInstrument::Piano1, uint8{44}, Duration{1.0 / 20}, 1.0, 8000u};
		// The script names this key PianoKey::C4, so the comparison also ties that enum value to
		// 60.
		const Audio noteOnOff{GMInstrument::Flute, uint8{60}, Duration{1.0 / 20}, Duration{1.0 / 40}, 1.0 / 2, 8000u};
		// Each query of a handle made by `make` against the same query of the C++ handle.
		auto expectSame = [](const std::string& make, const Audio& cpp) {
			EXPECT_EQ(RunBody(U"bool", Text(make + " return a.isEmpty();")), ScriptText(cpp.isEmpty())) << make;
			EXPECT_EQ(RunBody(U"bool", Text(make + " return a.isStreaming();")), ScriptText(cpp.isStreaming())) << make;
			// The script returns 32 bits, but both sides are compared as text, so widening the C++
			// value does not change the outcome.
			EXPECT_EQ(RunBody(U"uint32", Text(make + " return a.sampleRate();")),
			          ScriptText(static_cast<uint64>(cpp.sampleRate())))
			    << make;
			EXPECT_EQ(RunBody(U"uint64", Text(make + " return a.samples();")), ScriptText(static_cast<uint64>(cpp.samples())))
			    << make;
			EXPECT_EQ(RunBody(U"bool", Text(make + " return a.isLoop();")), ScriptText(cpp.isLoop())) << make;
		};
		expectSame(ScriptWave + "Audio a(w);", fromWave);
		expectSame(ScriptWave + "Audio a(w, true);", Audio{CppWave(), true});
		expectSame("Audio a(\"" + Utf8(path) + "\");", Audio{path});
		expectSame("Audio a(\"" + Utf8(path) + "\", true);", Audio{path, true});
		expectSame("Audio a(Audio::Stream, \"" + Utf8(path) + "\", true);", streamed);
		expectSame("Audio a(Audio::Stream, \"" + Utf8(path) + "\");", Audio{Audio::Stream, path});
		expectSame("Audio a(GMInstrument::Piano1, 300, SecondsF(1.0 / 20), 1.0, Arg::sampleRate = 8000);", note);
		expectSame("Audio a(GMInstrument::Flute, PianoKey::C4, SecondsF(1.0 / 20), SecondsF(1.0 / 40), 1.0 / 2,"
		           " Arg::sampleRate = 8000);",
		           noteOnOff);
		// Two empty handles would agree in every query above; this and the next check show that
		// real sounds were compared.
		ASSERT_FALSE(fromWave.isEmpty());
		ASSERT_TRUE(streamed.isStreaming());
		EXPECT_EQ(RunBody(U"double", Text(ScriptWave + "Audio a(w); return a.lengthSec();")), ScriptText(fromWave.lengthSec()));
		// Explicit: a wave does not turn into a handle by itself.
		EXPECT_TRUE(IsCompileError(ScriptWave + "Audio a = w;"));
	}

	TEST(AudioBinding, CopiesShareOneSound)
	{
		// a and c come from the same wave and must still differ: equality means the same sound,
		// not the same samples. The helper compares through reference parameters, so the identity
		// has to survive being passed to a function as well.
		const std::string code = "bool Same(const Audio& in x, const Audio& in y) { return x == y; }"
		                         " bool main() { " +
		                         ScriptWave +
		                         "Audio a(w); Audio b = a; Audio c(w); Audio d; d = c;"
		                         " return Same(a, b) && !Same(a, c) && (d == c) && (a != c); }";
		EXPECT_EQ(RunScript(Text(code)), U"true");
		// c keeps the sound that a began with. After the swap that sound is in b, so b == c holds
		// and a == c does not.
		EXPECT_EQ(RunBody(U"bool", Text(ScriptWave + "Audio a(w); Audio b(w); Audio c = a; a.swap(b);"
		                                             " return (b == c) && !(a == c) && !a.isEmpty();")),
		          U"true");
		// release gives up the share of a alone; b still holds the sound and must stay usable.
		EXPECT_EQ(RunBody(U"bool", Text(ScriptWave + "Audio a(w); Audio b = a; a.release(); return a.isEmpty() && !b.isEmpty();")),
		          U"true");
	}

	TEST(AudioBinding, SettingsMatchTheEngine)
	{
		Manual();
		const Audio a{CppWave()};
		// The expected numbers are read back from this handle, so whatever the engine makes of a
		// pan of 3.0 or a speed of -1.0, the script has to show the same.
		a.setVolume(1.0 / 2).setPan(3.0).setSpeed(-1.0);
		const Audio b{CppWave()};
		// Twelve semitones are one octave.
		b.setSpeedBySemitone(12);
		// Ends in "return " so that each check appends one getter. The settings are made anew on a
		// fresh handle in every run.
		const std::string chain = ScriptWave + "Audio a(w); a.setVolume(1.0 / 2).setPan(3.0).setSpeed(-1.0); return ";
		EXPECT_EQ(RunBody(U"double", Text(chain + "a.getVolume();")), ScriptText(a.getVolume()));
		EXPECT_EQ(RunBody(U"double", Text(chain + "a.getPan();")), ScriptText(a.getPan()));
		EXPECT_EQ(RunBody(U"double", Text(chain + "a.getSpeed();")), ScriptText(a.getSpeed()));
		EXPECT_EQ(RunBody(U"double", Text(ScriptWave + "Audio a(w); a.setSpeedBySemitone(12); return a.getSpeed();")),
		          ScriptText(b.getSpeed()));
		// The tens digit reports the loop flag after it was set and the units digit after it was
		// cleared: 11 would mean that clearing failed, 0 that setting did.
		EXPECT_EQ(RunBody(U"int32", Text(ScriptWave + "Audio a(w); a.setLoop(true); int32 s = a.isLoop() ? 10 : 0;"
		                                              " a.setLoop(false); return s + (a.isLoop() ? 1 : 0);")),
		          U"10");
	}

	// The seeks by a duration, by seconds and by samples: the script's Duration temporary (off its alignment in the
	// script's frame) reaches the engine whole.
	TEST(AudioBinding, SeeksMatchTheEngine)
	{
		Manual();
		struct Case
		{
			// The same seek is held twice, as script text and as a function. The lambdas capture
			// nothing, so they convert to plain function pointers.
			std::string seek;
			void (*cpp)(const Audio&);
		};
		// All three targets lie inside the 2000 samples at 22050 Hz: 0.03 s is near sample 661,
		// 0.05 s near 1102, and 700 is given directly. A shorter wave could push them past the
		// end.
		const Case cases[] = {
		    {"a.seekTime(SecondsF(0.03));", [](const Audio& a) { a.seekTime(Duration{0.03}); }},
		    {"a.seekTime(0.05);", [](const Audio& a) { a.seekTime(0.05); }},
		    {"a.seekSamples(700);", [](const Audio& a) { a.seekSamples(700); }},
		};
		for (const Case& c : cases)
		{
			// A new handle for every case, so that no position is left over from the seek before.
			const Audio a{CppWave()};
			c.cpp(a);
			// A seek without effect would leave both sides at 0 and they would agree, so the C++
			// position must have moved first.
			ASSERT_GT(a.posSample(), 0) << c.seek;
			EXPECT_EQ(RunBody(U"int64", Text(ScriptWave + "Audio a(w); " + c.seek + " return a.posSample();")),
			          ScriptText(a.posSample()))
			    << c.seek;
		}
	}

	TEST(AudioBinding, WhatAScriptPlaysReachesTheOutput)
	{
		Manual();
		// The master volume scales the captured frames, so it is set here and not left to what an
		// earlier test did.
		GlobalAudio::SetVolume(1.0);
		// The same idle stretch of 256 frames precedes both captures, so that they start from like
		// conditions.
		Pull(256);

		// The script's own variable ends with main; the share kept here lets the loop go on
		// sounding while frames are pulled.
		std::optional<Audio> played = RunAudio(ScriptWave + "Audio a(w, true); a.play(MixBus1); return a;");
		ASSERT_TRUE(played.has_value());
		EXPECT_TRUE(played->isPlaying());
		// 512 frames are well below the roughly 4000 that one pass of the wave takes, so the
		// capture ends before the loop comes round.
		const std::vector<float> scriptOutput = Pull(512);
		// Has to follow the pull: a bus that has not been mixed yet gives an empty array.
		EXPECT_EQ(RunBody(U"bool", U"Array<float>@ s = GlobalAudio::BusGetSamples(MixBus1); return s.size() > 0;"), U"true");
		// The script's sound must be stopped, let go and pulled past before the C++ one starts, or
		// it would be mixed into the second capture.
		played->stop();
		played.reset();
		Pull(256);

		const Audio cpp{CppWave(), true};
		cpp.play(MixBus1);
		const std::vector<float> cppOutput = Pull(512);
		cpp.stop();
		Pull(256);

		// Compared without tolerance: the same samples through the same mixer on the same bus
		// should give the same floats.
		EXPECT_EQ(scriptOutput, cppOutput);
		// A constant wave at half and minus a quarter: the output is not silent.
		float peak = 0.0f;
		// Equal captures could both be silent, so the loudest value is looked for as well; the
		// wave itself reaches 0.5.
		for (const float v : scriptOutput)
		{
			peak = std::max(peak, std::abs(v));
		}
		EXPECT_GT(peak, 0.1f);

		// Paused and stopped from the script, as in C++.
		EXPECT_EQ(RunBody(U"int32", Text(ScriptWave + "Audio a(w); a.play(); int32 s = a.isPlaying() ? 100 : 0; a.pause();"
		                                              " s += a.isPaused() ? 10 : 0; a.stop(); return s + (a.isPlaying() ? 1 : 0);")),
		          [] {
			          // Repeats the script's steps with the same weights: 110 would mean playing
			          // after play, paused after pause and no longer playing after stop. Any other
			          // step would change a digit of its own.
			          const Audio a{CppWave()};
			          a.play();
			          int64 s = a.isPlaying() ? 100 : 0;
			          a.pause();
			          s += a.isPaused() ? 10 : 0;
			          a.stop();
			          return ScriptText(s + (a.isPlaying() ? 1 : 0));
		          }());
	}
}
