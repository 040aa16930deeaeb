// The audio vocabulary and Wave as scripts see them: the enums by reflection against lists written out here,
// WaveSample arithmetic bit for bit against the same float arithmetic in C++, and every Wave operation compared
// frame for frame with the same engine calls made in C++.
#include <gtest/gtest.h>
#include <cstring>
#include <limits>
#include <string>
#include <vector>
#include <fmt/format.h>
#include "ExpressionCases.hpp"
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "ServiceDeclarations.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/Wave.hpp"

namespace zlv::test::WaveBindingTests
{
	namespace
	{
		using ServiceDeclarations::EnumValues;
		using ScriptTestText::Text;

		// The float parameter matters: an expected value computed in C++ is rounded to float
		// before it becomes text, the precision a script's float result has.
		String Float(const float value)
		{
			return ScriptText(value);
		}

		// Lets the tests pass plain literals such as 21 and still get the text of a 64-bit
		// unsigned value, the type the script expressions return.
		String Unsigned(const uint64 value)
		{
			return ScriptText(value);
		}

		// "rate:{l,r;l,r;...}" with every float in its shortest exact form.
		String WaveText(const Wave& wave)
		{
			// The doubled brace is fmt's escape for a single "{". Since the rate leads the text,
			// two waves with equal frames but different rates don't compare equal.
			std::string text = fmt::format("{}:{{", wave.sampleRate());
			for (size_t i = 0; i < wave.size(); ++i)
			{
				// The separator is written before each frame except the first. Two frames at 8000
				// come out as "8000:{0.5,-0.5;1.5,2.5}", and an empty wave as "8000:{}".
				text += fmt::format("{}{},{}", (i == 0) ? "" : ";", wave[i].left, wave[i].right);
			}
			// This closing brace is appended outside fmt, so it isn't doubled.
			return Text(text + "}");
		}

		// Formatter handed to RunScript for scripts that return a Wave. It turns the object into
		// text at once and keeps nothing that refers to it.
		String FormatWave(const void* object)
		{
			Wave wave;
			// The returned object may lie off its alignment: read it through an aligned copy of its bytes.
			alignas(Wave) unsigned char bytes[sizeof(Wave)];
			// Only the object's own bytes are copied, not the frames it owns. The target is a
			// plain byte array, so no Wave destructor runs on it and the frames stay with the
			// script's object instead of being released twice.
			std::memcpy(bytes, object, sizeof(Wave));
			// std::launder is there because the array was created as bytes, and the pointer to it
			// is now used as a pointer to a Wave.
			return WaveText(*std::launder(reinterpret_cast<const Wave*>(bytes)));
		}

		// Runs "Wave main() { <body> }" and formats the wave it returns.
		String RunWave(const std::string& body)
		{
			// The body must contain its own return. The type name, the return type in the source
			// and FormatWave all have to stand for the same type.
			return RunScript(Text("Wave main() { " + body + " }"), U"Wave", FormatWave);
		}

		using ExpressionCases::Case;
		using ExpressionCases::ExpectCases;

		// A script body and the wave it should return. The expected side is a real Wave, so a row
		// can build it with the same engine calls that the script makes.
		struct BodyCase
		{
			std::string body;
			Wave expected;
		};

		// Compares through WaveText, so a failure shows the rate and every frame of both waves,
		// followed by the body that was run. Later rows still run.
		void ExpectWaves(const std::vector<BodyCase>& cases)
		{
			for (const BodyCase& c : cases)
			{
				EXPECT_EQ(RunWave(c.body), WaveText(c.expected)) << c.body;
			}
		}

		// Builds the expected wave directly from a list of frames. The default rate is the one a
		// script wave has when no Arg::sampleRate is given, so rows may leave it out on both
		// sides.
		Wave Frames(const std::vector<WaveSample>& frames, const uint32 sampleRate = Wave::DefaultSampleRate)
		{
			return Wave{Array<WaveSample>(frames.begin(), frames.end()), sampleRate};
		}

		// The script text of the same frames, as an Array<WaveSample> list.
		const char* const ScriptFrames =
		    "Array<WaveSample> frames = { WaveSample(0.0f, 0.0f), WaveSample(0.0f, 0.0f), WaveSample(1.0f / 3, -2.0f / 7),"
		    " WaveSample(0.0f, 0.0f), WaveSample(5.0f / 9, 1.0f / 11), WaveSample(0.0f, 0.0f), WaveSample(0.0f, 0.0f) };";

		// Must stay equal to ScriptFrames element by element, as the tests pair the two. There are
		// two silent frames at each end and one in the middle, so trimming the wrong end or
		// trimming too far would show. Fractions such as 1/3 and 1/11 have no exact float form and
		// reveal any detour through another precision.
		const std::vector<WaveSample> CppFrames = {
		    {0.0f, 0.0f}, {0.0f, 0.0f}, {1.0f / 3, -2.0f / 7}, {0.0f, 0.0f}, {5.0f / 9, 1.0f / 11}, {0.0f, 0.0f}, {0.0f, 0.0f},
		};

		// rfind with start position 0 can match only at the beginning, so this tests for a prefix
		// without searching the rest of the message. The body runs as void, so it needs no return
		// statement that could itself be at fault.
		bool IsCompileError(const std::string& body)
		{
			return (RunBody(U"void", Text(body)).rfind(U"compile error", 0) == 0);
		}
	}

	TEST(AudioEnumBinding, AudioFormatValuesInOrder)
	{
		// Unspecified comes last although its value is 0: the list follows the order of
		// declaration, not of value. The comparison covers names, values and order together.
		const std::vector<std::pair<std::string, int>> expected = {
		    {"Unknown", 0}, {"WAVE", 1}, {"MP3", 2},  {"AAC", 3},  {"OggVorbis", 4},  {"Opus", 5},
		    {"WMA", 6},     {"AIFF", 7}, {"FLAC", 8}, {"MIDI", 9}, {"Unspecified", 0},
		};
		EXPECT_EQ(EnumValues("AudioFormat"), expected);
		// Two names for one value are equal in a script, just as the two zeros in the list
		// suggest.
		EXPECT_EQ(Evaluate(U"bool", U"AudioFormat::Unspecified == AudioFormat::Unknown"), U"true");
	}

	TEST(AudioEnumBinding, GMInstrumentIsTheGeneralMidiList)
	{
		// The position in this list is the expected value, so an entry left out or moved shifts
		// all the later ones. Names are matched by spelling, and must be written exactly as
		// scripts see them: entry 28 is PianMutedGuitaro1.
		const std::vector<std::string> names = {
		    "Piano1", "Piano2", "Piano3", "Piano4", "ElectricPiano1", "ElectricPiano2", "Harpsichord", "Clavinet", "Celesta",
		    "Glockenspiel", "MusicBox", "Vibraphone", "Marimba", "Xylophone", "TubularBells", "Dulcimer", "DrawbarOrgan",
		    "PercussiveOrgan", "RockOrgan", "ChurchOrgan", "ReedOrgan", "Accordion", "Harmonica", "TangoAccordion",
		    "NylonGuitar", "SteelGuitar", "JazzGuitar", "CleanGuitar", "PianMutedGuitaro1", "OverdrivenGuitar",
		    "DistortionGuitar", "GuitarHarmonics", "AcousticBass", "FingeredBass", "PickedBass", "FretlessBass",
		    "SlapBass1", "SlapBass2", "SynthBass1", "SynthBass2", "Violin", "Viola", "Cello", "Contrabass",
		    "TremoloStrings", "PizzicatoStrings", "OrchestralHarp", "Timpani", "StringEnsemble1", "StringEnsemble2",
		    "SynthStrings1", "SynthStrings2", "ChoirAahs", "VoiceOohs", "SynthChoir", "OrchestraHit", "Trumpet",
		    "Trombone", "Tuba", "MutedTrumpet", "FrenchHorn", "BrassSection", "SynthBrass1", "SynthBrass2", "SopranoSax",
		    "AltoSax", "TenorSax", "BaritoneSax", "Oboe", "EnglishHorn", "Bassoon", "Clarinet", "Piccolo", "Flute",
		    "Recorder", "PanFlute", "Blownbottle", "Shakuhachi", "Whistle", "PiaOcarinano1", "SquareWave", "SawWave",
		    "SynCalliope", "ChifferLead", "Charang", "SoloVox", "FifthSawWave", "BassAndLead", "Fantasia", "WarmPad",
		    "Polysynth", "SpaceVoice", "BowedGlass", "MetalPad", "HaloPad", "SweepPad", "IceRain", "Soundtrack", "Crystal",
		    "Atmosphere", "Brightness", "Goblin", "EchoDrops", "StarTheme", "Sitar", "Banjo", "Shamisen", "Koto", "Kalimba",
		    "Bagpipe", "Fiddle", "Shanai", "TinkleBell", "Agogo", "SteelDrums", "Woodblock", "TaikoDrum", "MelodicTom",
		    "SynthDrum", "ReverseCymbal", "GuitarFretNoise", "BreathNoise", "Seashore", "BirdTweet", "TelephoneRing",
		    "Helicopter", "Applause", "Gunshot",
		};
		// Checks the list itself before the binding: a miscounted table stops here and doesn't
		// show up as a wall of shifted values.
		ASSERT_EQ(names.size(), 128u);
		std::vector<std::pair<std::string, int>> expected;
		for (size_t i = 0; i < names.size(); ++i)
		{
			expected.emplace_back(names[i], static_cast<int>(i));
		}
		EXPECT_EQ(EnumValues("GMInstrument"), expected);
		// The reflected list says nothing about use in code, so the first, the last and one middle
		// name are also read from a running script.
		ExpectCases({
		    {"int32", "int32(GMInstrument::Piano1)", U"0"},
		    {"int32", "int32(GMInstrument::Gunshot)", U"127"},
		    {"int32", "int32(GMInstrument::PianMutedGuitaro1)", U"28"},
		});
	}

	TEST(AudioEnumBinding, PianoKeyNamesEveryNoteFromCMinus1ToG9)
	{
		// Semitone offsets from C. Neighbouring entries can share an offset, because a sharp and a
		// flat may be the same key: CS and DF are both 1, FF equals E, and ES equals F. Offsets
		// never go down along the list, which the early exit in the loop below depends on, and the
		// order among equal offsets is the order of declaration.
		const std::vector<std::pair<std::string, int>> notes = {
		    {"C", 0}, {"CS", 1}, {"DF", 1}, {"D", 2}, {"DS", 3}, {"EF", 3}, {"E", 4}, {"FF", 4}, {"F", 5}, {"ES", 5},
		    {"FS", 6}, {"GF", 6}, {"G", 7}, {"GS", 8}, {"AF", 8}, {"A", 9}, {"AS", 10}, {"BF", 10}, {"B", 11},
		};
		std::vector<std::pair<std::string, int>> expected;
		for (int octave = -1; octave <= 9; ++octave)
		{
			for (const auto& [note, offset] : notes)
			{
				// Octave -1 starts at 0, hence the + 1: C4 is 12 * 5 + 0 = 60 and A4 is 12 * 5 + 9
				// = 69.
				const int value = 12 * (octave + 1) + offset;
				// Only octave 9 gets here. It starts at 120, so G is 127 and still included, while
				// GS would be 128. Leaving the inner loop is enough, since the notes that follow
				// are at least as high and no octave comes after.
				if (value > 127)
				{
					break;
				}
				// A minus sign can't be part of an identifier, so octave -1 is written "_1": C_1
				// is the lowest key, and C1 is a different one.
				expected.emplace_back(note + ((octave < 0) ? std::string("_1") : std::to_string(octave)), value);
			}
		}
		// Ten full octaves of 19 names make 190, and octave 9 adds the 13 names up to G, for 203
		// in total.
		ASSERT_EQ(expected.size(), 203u);
		EXPECT_EQ(EnumValues("PianoKey"), expected);
		// The last row confirms in a script that pairs of names for one key compare equal,
		// including the less common ES4 with F4 and FF4 with E4.
		ExpectCases({
		    {"int32", "int32(PianoKey::C_1)", U"0"},
		    {"int32", "int32(PianoKey::C4)", U"60"},
		    {"int32", "int32(PianoKey::A4)", U"69"},
		    {"int32", "int32(PianoKey::G9)", U"127"},
		    {"bool", "PianoKey::CS4 == PianoKey::DF4 && PianoKey::ES4 == PianoKey::F4 && PianoKey::FF4 == PianoKey::E4",
		     U"true"},
		});
	}

	TEST(WaveSampleBinding, ArithmeticIsInFloat)
	{
		// These constants repeat the script's expressions digit for digit and are all floats.
		// Computing them as double would round differently and break the exact comparison.
		const float l = 1.0f / 3;
		const float r = 2.0f / 7;
		const float s = 3.0f / 7;
		const WaveSample other{5.0f / 9, -1.0f / 11};
		const float t = 1.0f / 13;
		// The left and right values are l and r from above, so each expected value below can be
		// written in terms of those two.
		const std::string sample = "WaveSample(1.0f / 3, 2.0f / 7)";
		// The order of operations counts as well as the values: lerp is expected as l + (other -
		// l) * t, and another formula for the same blend could round to a different float.
		// FromInt16 divides by 32768, so -32768 gives exactly -1, but 32767 gives
		// 0.999969482421875 and not 1. A single constructor argument fills both channels.
		ExpectCases({
		    {"float", "(" + sample + " * (3.0f / 7)).left", Float(l * s)},
		    {"float", "(" + sample + " * (3.0f / 7)).right", Float(r * s)},
		    {"float", "((3.0f / 7) * " + sample + ").left", Float(s * l)},
		    {"float", "((3.0f / 7) * " + sample + ").right", Float(s * r)},
		    {"float", sample + ".lerp(WaveSample(5.0f / 9, -1.0f / 11), 1.0f / 13).left", Float(l + (other.left - l) * t)},
		    {"float", sample + ".lerp(WaveSample(5.0f / 9, -1.0f / 11), 1.0f / 13).right",
		     Float(r + (other.right - r) * t)},
		    {"float", "WaveSample(1.0f / 3).right", Float(l)},
		    {"float", "WaveSample::FromInt16(-32768).left", Float(-1.0f)},
		    {"float", "WaveSample::FromInt16(32767).right", Float(0.999969482421875f)},
		    {"float", "WaveSample::FromInt16(3, -5).right", Float(-5 / 32768.0f)},
		    {"float", "WaveSample::Zero().left", Float(0.0f)},
		    {"float", "WaveSample::Min().right", Float(-1.0f)},
		    {"float", "WaveSample::Max().left", Float(1.0f)},
		    // Nothing clamps.
		    {"float", "(WaveSample(3.0f / 4) * 4.0f).left", Float(3.0f)},
		});
		// In the script 1.0 / 3 is a double. The expected value rounds it to float first and
		// multiplies afterwards, which isn't the same as multiplying in double and rounding the
		// product.
		const float factor = static_cast<float>(1.0 / 3);
		EXPECT_EQ(RunBody(U"float", Text("WaveSample w = " + sample + "; w *= 1.0 / 3; return w.left;")), Float(l * factor));
		// Both channels are folded into one number, as a script run returns a single value: the
		// right one is scaled by 1000 so that an error in either changes the sum.
		EXPECT_EQ(RunBody(U"float", Text("WaveSample w = " + sample + "; w *= 0.5; return w.left + w.right * 1000;")),
		          Float(l * 0.5f + (r * 0.5f) * 1000));
	}

	TEST(WaveSampleBinding, SettersAndChannels)
	{
		// set() returns the sample it changed, which lets a field be read straight from the call.
		// With one argument it writes both channels.
		ExpectCases({
		    {"float", "WaveSample(1.0f, 2.0f).set(3.0f).right", Float(3.0f)},
		    {"float", "WaveSample(1.0f, 2.0f).set(3.0f, 4.0f).right", Float(4.0f)},
		    {"float", "WaveSample(1.0f, 2.0f).set(WaveSample(5.0f, 6.0f)).left", Float(5.0f)},
		});
		// left * 10 + right shows both channels as digits: (1, 2) reads 12, and after the swap 21.
		EXPECT_EQ(RunBody(U"float", U"WaveSample w(1.0f, 2.0f); w.swapChannel(); return w.left * 10 + w.right;"),
		          Float(21.0f));
		// Swapping twice has to bring back 12, so no channel may be lost on the way.
		EXPECT_EQ(RunBody(U"float", U"WaveSample w(1.0f, 2.0f); w.swapChannel(); w.swapChannel(); return w.left * 10 + w.right;"),
		          Float(12.0f));
		EXPECT_EQ(RunBody(U"float", U"WaveSample w(1.0f, 2.0f); w.clear(); return w.left + w.right;"), Float(0.0f));
		// Assigning a bare float sets both channels to it, hence 77 and not 72.
		EXPECT_EQ(RunBody(U"float", U"WaveSample w(1.0f, 2.0f); w = 7.0f; return w.left * 10 + w.right;"), Float(77.0f));
	}

	TEST(WaveBinding, ConstantsAreReadOnly)
	{
		// MaxSamlpeRate is spelled as it is registered; scripts have to use this spelling.
		ExpectCases({
		    {"uint32", "Wave::MinSampleRate", U"4000"},
		    {"uint32", "Wave::DefaultSampleRate", U"44100"},
		    {"uint32", "Wave::MaxSamlpeRate", U"192000"},
		});
		// The assignment has to be rejected when the script is compiled, not ignored or raised
		// while it runs.
		EXPECT_TRUE(IsCompileError("Wave::DefaultSampleRate = 8000;"));
		EXPECT_TRUE(IsCompileError("Wave::MinSampleRate = 8000;"));
	}

	TEST(WaveBinding, ConstructorsMatchTheEngine)
	{
		// Powers of two, so the fill is exact in float and the script's 1.0f / 4 and -1.0f / 2
		// give the same bits.
		const WaveSample fill{1.0f / 4, -1.0f / 2};
		// A duration becomes frames through the rate: 1/2 second at 8000 is 4000 frames. That row
		// checks the count inside the script and returns a one-frame wave if it is right or an
		// empty one if not, which keeps the compared text short. The size_t(...) around a count
		// sets it apart from a SecondsF duration. The last two rows build from an array and copy a
		// wave, and must keep all seven frames.
		ExpectWaves({
		    {"return Wave();", Wave{}},
		    {"return Wave(size_t(3));", Wave{size_t{3}}},
		    {"return Wave(size_t(2), Arg::sampleRate = 8000);", Wave{size_t{2}, 8000u}},
		    {"return Wave(SecondsF(1.0 / 2), Arg::sampleRate = 8000).size() == 4000 ? Wave(size_t(1)) : Wave();",
		     Wave{size_t{1}}},
		    {"return Wave(SecondsF(1.0 / 1000), Arg::sampleRate = 8000);", Wave{Duration{1.0 / 1000}, 8000u}},
		    {"return Wave(SecondsF(-1.0), Arg::sampleRate = 8000);", Wave{Duration{-1.0}, 8000u}},
		    {"return Wave(size_t(3), WaveSample(1.0f / 4, -1.0f / 2), Arg::sampleRate = 22050);",
		     Wave{size_t{3}, fill, 22050u}},
		    {"return Wave(SecondsF(1.0 / 2000), WaveSample(1.0f / 4, -1.0f / 2), Arg::sampleRate = 8000);",
		     Wave{Duration{1.0 / 2000}, fill, 8000u}},
		    {std::string(ScriptFrames) + " return Wave(frames, Arg::sampleRate = 11025);", Frames(CppFrames, 11025)},
		    {std::string(ScriptFrames) + " Wave w(frames); Wave copy(w); return copy;", Frames(CppFrames)},
		});
		// Explicit: neither a count nor a duration nor an array turns into a wave by itself.
		EXPECT_TRUE(IsCompileError("Wave w = size_t(3);"));
		EXPECT_TRUE(IsCompileError("Wave w = SecondsF(1.0);"));
	}

	TEST(WaveBinding, FadesTrimmingAndDeinterleaveMatchTheEngine)
	{
		// Applies one change to a new copy of CppFrames on each call, so no row of the table sees
		// what another did to its wave.
		auto cpp = [](auto change) {
			Wave wave = Frames(CppFrames);
			change(wave);
			return wave;
		};
		// The script's counterpart of the lambda above: both start from the same seven frames at
		// the default rate.
		const std::string setup = std::string(ScriptFrames) + " Wave w(frames); ";
		// Fades run on constant frames of 1 and -1, where each result shows the gain applied to
		// that frame; these waves aren't made from CppFrames, so they have their own lambdas,
		// called on the spot. fadeIn(10) on three frames covers a fade longer than the wave. Rows
		// that return the call itself check that the member hands back the wave it changed.
		ExpectWaves({
		    {"Wave w(size_t(5), WaveSample(1.0f, -1.0f)); w.fadeIn(3); return w;",
		     [] { Wave w{size_t{5}, WaveSample{1.0f, -1.0f}}; w.fadeIn(3); return w; }()},
		    {"Wave w(size_t(5), WaveSample(1.0f, -1.0f)); w.fadeOut(4); return w;",
		     [] { Wave w{size_t{5}, WaveSample{1.0f, -1.0f}}; w.fadeOut(4); return w; }()},
		    {"Wave w(size_t(3), WaveSample(1.0f, -1.0f)); return w.fadeIn(10);",
		     [] { Wave w{size_t{3}, WaveSample{1.0f, -1.0f}}; w.fadeIn(10); return w; }()},
		    {setup + "w.removeSilenceFromBeginning(); return w;", cpp([](Wave& w) { w.removeSilenceFromBeginning(); })},
		    {setup + "w.removeSilenceFromEnd(); return w;", cpp([](Wave& w) { w.removeSilenceFromEnd(); })},
		    {setup + "return w.removeSilenceFromBeginning().removeSilenceFromEnd();",
		     cpp([](Wave& w) { w.removeSilenceFromBeginning().removeSilenceFromEnd(); })},
		    {setup + "w.deinterleave(); return w;", cpp([](Wave& w) { w.deinterleave(); })},
		    {setup + "return w.swapLR();", cpp([](Wave& w) { w.swapLR(); })},
		    {setup + "w.fillZero(); return w;", cpp([](Wave& w) { w.fillZero(); })},
		    {setup + "w.setSampleRate(8000); return w;", cpp([](Wave& w) { w.setSampleRate(8000); })},
		});
	}

	TEST(WaveBinding, AssignmentKeepsOrTakesTheRate)
	{
		// Differs from the target below in both size and rate, so it is visible which of the two
		// an assignment carries over.
		const Wave source{size_t{2}, WaveSample{1.0f / 8, 1.0f / 16}, 8000u};
		Wave assigned{size_t{5}, 22050u};
		// Assigning a range of frames replaces the contents but carries no rate, so this wave has
		// the two frames of source and still 22050.
		assigned.assign(source.begin(), source.end());
		const std::string other = "Wave other(size_t(2), WaveSample(1.0f / 8, 1.0f / 16), Arg::sampleRate = 8000); ";
		// assign(other) keeps the target's 22050, while w = other takes 8000 along with the
		// frames. An array has no rate to give, so both = and assign keep 22050 for it. The row
		// with w = w makes sure that assigning a wave to itself doesn't empty it.
		ExpectWaves({
		    {other + "Wave w(size_t(5), Arg::sampleRate = 22050); w.assign(other); return w;", assigned},
		    {other + "Wave w(size_t(5), Arg::sampleRate = 22050); w = other; return w;", source},
		    {other + "Wave w = other; w = w; return w;", source},
		    {std::string(ScriptFrames) + " Wave w(size_t(1), Arg::sampleRate = 22050); w = frames; return w;",
		     Frames(CppFrames, 22050)},
		    {std::string(ScriptFrames) + " Wave w(size_t(1), Arg::sampleRate = 22050); w.assign(frames); return w;",
		     Frames(CppFrames, 22050)},
		});
	}

	TEST(WaveBinding, SequenceMembers)
	{
		// at, [], front and back give access to the frame itself, so w.at(2).left = 3 changes one
		// channel and leaves the other at 1. Popping counts from what is left: out of 0 to 5,
		// removing one at each end leaves 1 to 4, and pop_front_N(2) then leaves 3 and 4. Asking
		// to pop 100 of 10 frames empties the wave without an exception.
		ExpectWaves({
		    {"Wave w; w << WaveSample(1.0f) << WaveSample(2.0f, 3.0f); w.push_front(WaveSample(-1.0f)); "
		     "w.push_back(WaveSample(4.0f)); return w;",
		     Frames({WaveSample{-1.0f}, WaveSample{1.0f}, WaveSample{2.0f, 3.0f}, WaveSample{4.0f}})},
		    {"Wave w(size_t(4), WaveSample(1.0f)); w[1] = WaveSample(2.0f); w.at(2).left = 3.0f; w.front().right = 5.0f;"
		     " w.back() = WaveSample(7.0f, 8.0f); return w;",
		     Frames({WaveSample{1.0f, 5.0f}, WaveSample{2.0f}, WaveSample{3.0f, 1.0f}, WaveSample{7.0f, 8.0f}})},
		    {"Wave w; for (int i = 0; i < 6; ++i) { w << WaveSample(float(i)); } w.pop_front(); w.pop_back();"
		     " w.pop_front_N(2); return w;",
		     Frames({WaveSample{3.0f}, WaveSample{4.0f}})},
		    {"Wave w; for (int i = 0; i < 6; ++i) { w << WaveSample(float(i)); } w.pop_back_N(4); return w;",
		     Frames({WaveSample{0.0f}, WaveSample{1.0f}})},
		    {"Wave w(size_t(10)); w.pop_front_N(100); return w;", Wave{}},
		    {"Wave w(size_t(10)); w.pop_back_N(100); return w;", Wave{}},
		    // Popping an empty wave leaves it empty.
		    {"Wave w; w.pop_front(); w.pop_back(); w.pop_front(); return w;", Wave{}},
		});
		// A frame is two 4-byte floats, so 1000 frames take 8000 bytes, and 11025 frames at the
		// default 44100 last 0.25 seconds. max_size() is checked twice: against the C++ container
		// and against the fixed number 2^60 - 1, which is the largest signed 64-bit value divided
		// by 8 bytes a frame.
		ExpectCases({
		    {"uint64", "Wave(size_t(1000)).size_bytes()", Unsigned(8000)},
		    {"uint64", "Wave(size_t(7)).samples() + Wave(size_t(7)).lengthSample() + Wave(size_t(7)).size()", Unsigned(21)},
		    {"double", "Wave(size_t(11025)).lengthSec()", ScriptText(0.25)},
		    {"uint32", "Wave(size_t(1), Arg::sampleRate = 8000).sampleRate()", U"8000"},
		    {"bool", "Wave().empty() && Wave().isEmpty() && !Wave(size_t(1)).isEmpty()", U"true"},
		    {"bool", "Wave(size_t(1)) ? true : false", U"true"},
		    {"bool", "Wave() ? true : false", U"false"},
		    {"uint64", "Wave().max_size()", Unsigned(Wave::base_type{}.max_size())},
		    {"uint64", "Wave().max_size()", Unsigned((uint64{1} << 60) - 1)},
		});
		// Expects a capacity of exactly 100, so this holds only where reserve doesn't round the
		// request up.
		EXPECT_EQ(RunBody(U"uint64", U"Wave w(size_t(3)); w.reserve(100); return w.capacity();"), Unsigned(100));
		EXPECT_EQ(RunBody(U"uint64", U"Wave w(size_t(3)); w.reserve(100); w.shrink_to_fit(); return w.capacity();"),
		          Unsigned(3));
		// size * 1000 + capacity returns two results in one number. 100 means that clear() removed
		// the frames and kept the storage.
		EXPECT_EQ(RunBody(U"uint64", U"Wave w(size_t(3)); w.reserve(100); w.clear(); return w.size() * 1000 + w.capacity();"),
		          Unsigned(100));
		// Here the same sum must be 0: release() gives up the storage too.
		EXPECT_EQ(RunBody(U"uint64", U"Wave w(size_t(3)); w.release(); return w.size() * 1000 + w.capacity();"), Unsigned(0));
	}

	// A wave in a script frame may sit off its alignment or on it (the library lays frames out in 4-byte steps); one
	// held by a global or after an odd count of 4-byte locals takes the other. Every member must give the same frames
	// wherever the wave lies.
	TEST(WaveBinding, MembersGiveTheSameFramesWhereverTheWaveLies)
	{
		// Ends with two frames. The pushes and changes are replaced by assign(other), which leaves
		// two frames of 6; appending (7, 8) and popping the front leaves (6, 6) and (7, 8).
		// push_back(w.front()) passes a frame of the wave being grown. The last statement puts
		// rate, size and capacity into one channel, so a wrong value in any of them reaches the
		// compared text.
		const std::string work =
		    "w << WaveSample(1.0f) << WaveSample(2.0f, 3.0f); w.push_front(WaveSample(-1.0f)); w[1] = WaveSample(4.0f);"
		    " w.at(2).right = 5.0f; w.swapLR(); w.push_back(w.front()); Wave other(size_t(2), WaveSample(6.0f));"
		    " w.assign(other); w << WaveSample(7.0f, 8.0f); w = w; w.pop_front(); w.setSampleRate(8000); w.reserve(64);"
		    " w.back().left = w.sampleRate() + w.size() + w.capacity();";
		// The last left channel is 8000 + 2 + 64 = 8066, a whole number that float holds exactly.
		const Wave expected = Frames({WaveSample{6.0f}, WaveSample{8000.0f + 2 + 64, 8.0f}}, 8000);
		// Zero to three 4-byte variables ahead of the wave shift it by 0, 4, 8 or 12 bytes, so
		// positions on and off an 8-byte boundary are both tried.
		const std::vector<std::string> lying = {"", "int32 a = 1;", "int32 a = 1; int32 b = 2;", "int32 a = 1; int32 b = 2; int32 c = 3;"};
		for (const std::string& before : lying)
		{
			const std::string local = "Wave main() { " + before + " Wave w; " + work + " return w; }";
			EXPECT_EQ(RunScript(Text(local), U"Wave", FormatWave), WaveText(expected)) << local;
			// Here the same declarations stand outside main(), so the wave is a global, and the
			// integers before it are globals too.
			const std::string global = before + " Wave w; Wave main() { " + work + " return w; }";
			EXPECT_EQ(RunScript(Text(global), U"Wave", FormatWave), WaveText(expected)) << global;
		}
	}

	TEST(WaveBinding, OutOfRangeAccessRaises)
	{
		// Index 3 is the first one past a wave of three frames. Subtracting 1 from an unsigned 0
		// wraps to the largest 64-bit index, which must be refused and not wrap round to a valid
		// address. The const rows go through the overloads for read-only waves, and front() and
		// back() on an empty wave count as out of range.
		for (const char* body : {
		         "Wave w(size_t(3)); return w.at(3).left;",
		         "Wave w(size_t(3)); return w[3].left;",
		         "Wave w(size_t(3)); uint64 last = 0; last -= 1; return w[last].left;",
		         "const Wave w(size_t(3)); return w.at(3).left;",
		         "const Wave w(size_t(3)); return w[5].right;",
		         "Wave w; return w.front().left;",
		         "Wave w; return w.back().left;",
		         "const Wave w; return w.front().left;",
		         "const Wave w; return w.back().right;",
		     })
		{
			// One message is expected for all the ways of access, so a script sees no difference
			// between at(), [] and front().
			EXPECT_EQ(RunBody(U"float", Text(body)), U"exception: Index out of bounds") << body;
		}
		// The script can catch it and go on.
		EXPECT_EQ(RunBody(U"int32", U"Wave w(size_t(2)); try { w.at(2) = WaveSample(1.0f); } catch { return 1; } return 0;"),
		          U"1");
	}

	TEST(WaveBinding, CountsBeyondTheLimitRaise)
	{
		// The limit itself is max_size(), so one more is the smallest count that must fail. The
		// durations reach it through the rate: 1e30 seconds gives far too many frames, and big *
		// big overflows to infinity. Each body ends in return 0, so a call that raises nothing
		// yields "0" and the row fails.
		for (const char* body : {
		         "Wave w; w.reserve(w.max_size() + 1); return 0;",
		         "Wave w; uint64 last = 0; last -= 1; w.reserve(last); return 0;",
		         "Wave w(Wave().max_size() + 1); return 0;",
		         "Wave w(Wave().max_size() + 1, WaveSample(1.0f)); return 0;",
		         "Wave w(SecondsF(1.0e30)); return 0;",
		         "Wave w(SecondsF(1.0e30), WaveSample(1.0f)); return 0;",
		         "double big = 1.0e300; Wave w(SecondsF(big * big)); return 0;",
		     })
		{
			EXPECT_EQ(RunBody(U"int32", Text(body)), U"exception: vector too long") << body;
		}
		// A NaN duration gives an empty wave, as a negative one does.
		EXPECT_EQ(RunBody(U"uint64", U"return Wave(SecondsF(Math::NaN)).size();"), Unsigned(0));
		// The refused reserve() must leave the wave as it was, with its two frames still there
		// after the exception is caught.
		EXPECT_EQ(RunBody(U"uint64", U"Wave w(size_t(2)); try { w.reserve(w.max_size() + 1); } catch {} return w.size();"),
		          Unsigned(2));
	}

	TEST(WaveBinding, SaveAndReload)
	{
		ScriptFiles files;
		const String path = files.path("saved.wav");
		// If save() fails, the script returns 99 silent frames, which can't match the seven
		// expected, so the failure isn't mistaken for a result.
		const std::string body = std::string(ScriptFrames) + " Wave w(frames, Arg::sampleRate = 22050);"
		                         " if (!w.save(\"" + TextCodec::ToUTF8(path) + "\")) { return Wave(size_t(99)); }"
		                         " return Wave(\"" + TextCodec::ToUTF8(path) + "\");";

		const String cppPath = files.path("cpp.wav");
		// ASSERT, as the expected value is read back from this file and nothing below would mean
		// anything without it.
		ASSERT_TRUE(Frames(CppFrames, 22050).save(cppPath));
		// The expected wave also goes through a file instead of coming straight from CppFrames, so
		// whatever saving does to the samples applies to both sides.
		const Wave reloaded{cppPath};
		// A file that can't be read gives an empty wave, and two empty waves would compare equal.
		// Checking the count here rules that out.
		ASSERT_EQ(reloaded.size(), CppFrames.size());
		EXPECT_EQ(RunWave(body), WaveText(reloaded));

		// A named format, and a path that does not decode.
		const String oggPath = files.path("saved.data");
		// The extension .data names no audio format, so the format has to come from the second
		// argument.
		EXPECT_EQ(Evaluate(U"bool", Text("Wave(size_t(100), WaveSample(1.0f / 4)).save(\"" + TextCodec::ToUTF8(oggPath) +
		                                 "\", AudioFormat::WAVE)")),
		          U"true");
		// Reads the file written by the check just above, so the two must stay in this order. The
		// format is passed again for the same reason.
		EXPECT_EQ(Evaluate(U"uint64", Text("Wave(\"" + TextCodec::ToUTF8(oggPath) + "\", AudioFormat::WAVE).size()")),
		          Unsigned(100));
		// A missing file isn't an exception for the script: the constructor gives the same wave as
		// Wave{}.
		EXPECT_EQ(RunWave("return Wave(\"" + TextCodec::ToUTF8(files.path("missing.wav")) + "\");"), WaveText(Wave{}));
	}
}

namespace zlv::test::WaveBindingTests
{
	TEST(WaveBinding, NotesPassTheKeysLowEightBits)
	{
		// The script below passes key 300, and its low eight bits are 300 - 256 = 44, the key used
		// here.
		const Wave held{GMInstrument::Piano1, uint8{44}, Duration{1.0 / 20}, 1.0, 8000u};
		// The key 60 is PianoKey::C4, so this also covers the enum being accepted where a key
		// number is expected.
		const Wave released{GMInstrument::Flute, uint8{60}, Duration{1.0 / 20}, Duration{1.0 / 40}, 1.0 / 2, 8000u};
		// If both sides came out empty, the comparisons below would pass without having compared
		// any frames.
		ASSERT_FALSE(held.isEmpty());
		ASSERT_FALSE(released.isEmpty());
		// EXPECT_TRUE with == keeps a failure short: EXPECT_EQ would print both wave texts, with
		// every frame of the note in them.
		EXPECT_TRUE(RunWave("return Wave(GMInstrument::Piano1, 300, SecondsF(1.0 / 20), 1.0, Arg::sampleRate = 8000);") ==
		            WaveText(held));
		EXPECT_TRUE(RunWave("return Wave(GMInstrument::Flute, PianoKey::C4, SecondsF(1.0 / 20), SecondsF(1.0 / 40),"
		                    " 1.0 / 2, Arg::sampleRate = 8000);") == WaveText(released));
	}
}
