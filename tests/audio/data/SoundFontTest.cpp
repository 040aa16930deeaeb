// The sound font: its cache file, single notes and Standard MIDI Files rendered through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "AudioTestUtil.hpp"
#include "EngineTest.hpp"
#include "TestSupport.hpp"
#include "audio/soundfont/CSoundFont.hpp"
#include "audio/soundfont/MidiFile.hpp"
#include "core/engine/EngineCore.hpp"
#include "zlv/AudioDecoder.hpp"
#include "zlv/CacheFolder.hpp"
#include "zlv/MemoryViewReader.hpp"
#include "zlv/TextCodec.hpp"

using namespace zlv;
using namespace zlv::test;

namespace
{
	double NoteHz(int key)
	{
		return 440.0 * std::pow(2.0, (key - 69) / 12.0);
	}

	void Vlq(std::string& s, uint32 v)
	{
		std::string bytes(1, static_cast<char>(v & 0x7F));
		while (v >>= 7)
		{
			bytes.insert(bytes.begin(), static_cast<char>(0x80 | (v & 0x7F)));
		}
		s += bytes;
	}

	void Be32(std::string& s, uint32 v)
	{
		for (int shift = 24; shift >= 0; shift -= 8)
		{
			s.push_back(static_cast<char>((v >> shift) & 0xFF));
		}
	}

	std::string Track(const std::string& events)
	{
		std::string t = "MTrk";
		Be32(t, static_cast<uint32>(events.size()));
		return t + events;
	}

	std::string Header(uint16 format, uint16 tracks, uint16 division)
	{
		std::string h = "MThd";
		Be32(h, 6);
		for (uint16 v : {format, tracks, division})
		{
			h.push_back(static_cast<char>(v >> 8));
			h.push_back(static_cast<char>(v & 0xFF));
		}
		return h;
	}

	// One note at `onMs` held for `holdMs`, at 96 ticks a quarter and 120 beats a minute (1 tick = 500/96 ms),
	// written with running status.
	std::string SingleNoteFile(uint32 onTicks, uint32 holdTicks, uint8 key, uint8 program)
	{
		std::string e;
		Vlq(e, 0);
		e += "\xC0";
		e.push_back(static_cast<char>(program));
		Vlq(e, onTicks);
		e += "\x90";
		e.push_back(static_cast<char>(key));
		e += "\x64";
		Vlq(e, holdTicks);
		// Running status: note-on with velocity 0 is the note-off.
		e.push_back(static_cast<char>(key));
		e += '\0';
		Vlq(e, 0);
		e += "\xFF\x2F";
		e += '\0';
		return Header(0, 1, 96) + Track(e);
	}

	Wave RenderMidi(const std::string& bytes)
	{
		MemoryViewReader reader{bytes.data(), static_cast<int64>(bytes.size())};
		return AudioDecoder::Decode(reader);
	}
}

TEST(SoundFont, CacheFileIsFoundOnTheNextStart)
{
	// The engine of this test process has unpacked (or found) the font at start-up.
	const FilePath cached = EngineCacheFolder() + U"soundfont/GMGSx.sf2";
	ASSERT_TRUE(std::filesystem::exists(TextCodec::ToUTF8(cached)));
	EXPECT_GT(std::filesystem::file_size(TextCodec::ToUTF8(cached)), 1'000'000u);

	LogCapture log;
	CSoundFont second;
	EXPECT_TRUE(second.init());
	EXPECT_TRUE(log.contains(U"soundfontCacheDirectory: " + EngineCacheFolder() + U"soundfont/"));
	EXPECT_TRUE(log.contains(U"ℹ️ Engine font `" + cached + U"` found in the user cache directory"));
}

TEST(SoundFont, FirstStartUnpacksIntoAnEmptyCache)
{
	TempDir home;
	const auto r = RunProcess({"/proc/self/exe", "--gtest_filter=SoundFont.CacheFileIsFoundOnTheNextStart"},
	                          {"XDG_CACHE_HOME=" + home.path().string()});
	// The child's own start unpacked the font into the fresh cache, then its test found the file.
	EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
	bool unpacked = false;
	for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path()))
	{
		// The engine fonts unpack into the same fresh cache; only the sound font's folder is this test's concern.
		if (entry.path().string().find("/soundfont") == std::string::npos)
		{
			continue;
		}
		unpacked = unpacked || (entry.path().filename() == "GMGSx.sf2");
		EXPECT_EQ(entry.path().extension(), entry.is_directory() ? entry.path().extension() : ".sf2")
		    << "a partial file was left behind: " << entry.path();
	}
	EXPECT_TRUE(unpacked);
	EXPECT_NE(r.err.find("soundfontCacheDirectory: "), std::string::npos);
}

TEST(SoundFont, NotesSoundAtTheirPitch)
{
	struct Case
	{
		GMInstrument instrument;
		uint8 key;
	};
	for (const Case c : {Case{GMInstrument::Piano1, PianoKey::A4}, Case{GMInstrument::Flute, PianoKey::C5},
	                     Case{GMInstrument::Violin, PianoKey::E4}})
	{
		SCOPED_TRACE(static_cast<int>(c.instrument));
		const Wave wave{c.instrument, c.key, Duration{1.0}, Duration{1.0}};
		ASSERT_FALSE(wave.isEmpty());
		EXPECT_EQ(wave.sampleRate(), 44100u);
		EXPECT_LE(wave.size(), 88200u);
		EXPECT_GT(PeakLevel(wave, 0, 44100), 0.01f);
		const double hz = NoteHz(c.key);
		// The fundamental or an octave of it: sampled instruments may be richer in their second harmonic.
		const double peak = PeakFrequency(wave, hz * 0.8, hz * 2.2, 16384);
		EXPECT_TRUE((std::fabs(peak - hz) < hz * 0.02) || (std::fabs(peak - 2 * hz) < hz * 0.04)) << peak;
		EXPECT_EQ(wave.back().left, 0.0f);
	}
}

TEST(SoundFont, NoteLengthsFadesAndVelocity)
{
	const Wave held{GMInstrument::Piano1, PianoKey::A4, Duration{0.5}, Duration{0.0}};
	// No release part: the note is cut at the end of noteOn, so it still sounds in its last frames.
	EXPECT_LE(held.size(), 22050u);
	EXPECT_GT(held.size(), 22000u);
	EXPECT_GT(PeakLevel(held, held.size() - 200, held.size()), 0.001f);

	const Wave silent{GMInstrument::Piano1, PianoKey::A4, Duration{1.0}, Duration{1.0}, 0.0};
	ASSERT_EQ(silent.size(), 1u);
	EXPECT_EQ(silent[0], WaveSample::Zero());

	const Wave other{GMInstrument::Piano1, PianoKey::A4, Duration{0.5}, 1.0, 22050};
	EXPECT_EQ(other.sampleRate(), 22050u);
	EXPECT_LE(other.size(), 22050u + 11025u);
}

// Notes play the sound font loaded once and kept; each must equal, sample for sample, the same note made on a
// synthesiser of its own. The table mixes instruments, lengths that end inside the synthesiser's 64-frame blocks,
// a note without release, a silent note and a second sample rate, one after another on the kept font (the first
// on the synthesiser that loaded it), and the whole sequence twice.
TEST(SoundFont, NotesOnTheKeptFontEqualNotesOnAFontOfTheirOwn)
{
	struct Case
	{
		GMInstrument instrument;
		uint8 key;
		double on;
		double off;
		double velocity;
		uint32 rate;
	};
	const Case cases[] = {
	    {GMInstrument::Piano1, PianoKey::A4, 1.0, 1.0, 1.0, 44100},
	    {GMInstrument::Violin, PianoKey::E4, 0.3001, 0.2003, 0.7, 44100},
	    {GMInstrument::Flute, PianoKey::C5, 0.5, 0.0, 1.0, 44100},
	    {GMInstrument::Piano1, PianoKey::A4, 0.25, 0.25, 0.0, 44100},
	    {GMInstrument::NylonGuitar, PianoKey::G3, 0.4, 0.61, 0.5, 22050},
	    {GMInstrument::Piano1, PianoKey::C4, 0.77, 0.5, 1.0, 44100},
	};
	// A sound font of its own, so that its first note is the first on the kept font whichever tests ran before.
	CSoundFont own;
	ASSERT_TRUE(own.init());
	CSoundFont* const soundFont = &own;
	for (int pass = 0; pass < 2; ++pass)
	{
		for (const Case& c : cases)
		{
			SCOPED_TRACE(testing::Message() << "pass " << pass << ", instrument " << static_cast<int>(c.instrument)
			                                << ", key " << int{c.key} << ", " << c.on << " + " << c.off << " s");
			const Wave kept = soundFont->render(c.instrument, c.key, Duration{c.on}, Duration{c.off}, c.velocity, c.rate);
			const Wave alone =
			    soundFont->renderWithNewSynth(c.instrument, c.key, Duration{c.on}, Duration{c.off}, c.velocity, c.rate);
			ASSERT_FALSE(alone.isEmpty());
			EXPECT_EQ(kept.sampleRate(), alone.sampleRate());
			ASSERT_EQ(kept.size(), alone.size());
			size_t differing = 0;
			size_t first = kept.size();
			for (size_t i = 0; i < kept.size(); ++i)
			{
				if ((kept[i].left != alone[i].left) || (kept[i].right != alone[i].right))
				{
					first = std::min(first, i);
					++differing;
				}
			}
			EXPECT_EQ(differing, 0u) << "the first at frame " << first << " of " << kept.size();
		}
	}
}

TEST(SoundFont, MidiFileTimedByTheBlockClock)
{
	// Note-on at 192 ticks = 1000 ms; held 96 ticks (500 ms).
	const std::string file = SingleNoteFile(192, 96, PianoKey::A4, 0);
	const Wave wave = RenderMidi(file);
	ASSERT_FALSE(wave.isEmpty());
	EXPECT_EQ(wave.sampleRate(), 44100u);

	// The clock advances 64000 / 44100 ms before each block; the note starts in the first block whose clock
	// reaches 1000 ms.
	const double blockMs = 64000.0 / 44100.0;
	size_t block = 0;
	for (double clock = blockMs; clock < 1000.0; clock += blockMs)
	{
		++block;
	}
	const size_t onFrame = block * 64;
	EXPECT_EQ(PeakLevel(wave, 0, onFrame), 0.0f);
	EXPECT_GT(PeakLevel(wave, onFrame, onFrame + 2048), 0.01f);

	// The last event (the note-off and end of track at 1500 ms) ends the blocks; half a second of tail follows.
	size_t lastBlock = 0;
	for (double clock = blockMs; clock < 1500.0; clock += blockMs)
	{
		++lastBlock;
	}
	EXPECT_EQ(wave.size(), (lastBlock + 1) * 64 + 22050);
	const double peak = PeakFrequencyAt(wave, onFrame, 8192, 350.0, 970.0);
	EXPECT_TRUE((std::fabs(peak - 440.0) < 9.0) || (std::fabs(peak - 880.0) < 18.0)) << peak;
	EXPECT_EQ(wave.back().left, 0.0f);
}

TEST(SoundFont, MidiParserFormats)
{
	// Format 1: tempo in the first track (60 beats a minute), the note in the second; a sysex event is skipped.
	std::string conductor;
	Vlq(conductor, 0);
	conductor += std::string("\xFF\x51\x03\x0F\x42\x40", 6);
	Vlq(conductor, 0);
	conductor += std::string("\xFF\x2F\x00", 3);
	std::string notes;
	Vlq(notes, 0);
	notes += std::string("\xF0\x03\x7E\x7F\xF7", 5);
	Vlq(notes, 96);
	notes += "\x91\x45\x50";
	Vlq(notes, 96);
	notes += std::string("\x81\x45\x00", 3);
	Vlq(notes, 0);
	notes += std::string("\xFF\x2F\x00", 3);
	const std::string file = Header(1, 2, 96) + Track(conductor) + Track(notes);
	const auto messages = audio::ParseMidiFile({reinterpret_cast<const uint8*>(file.data()), file.size()});
	std::vector<std::pair<int, double>> timeline;
	for (const auto& m : messages)
	{
		if (m.status != 0)
		{
			timeline.emplace_back(m.status | m.channel, m.timeMs);
		}
	}
	ASSERT_EQ(timeline.size(), 2u);
	EXPECT_EQ(timeline[0].first, 0x91);
	EXPECT_DOUBLE_EQ(timeline[0].second, 1000.0);
	EXPECT_EQ(timeline[1].first, 0x81);
	EXPECT_DOUBLE_EQ(timeline[1].second, 2000.0);

	// Events only at time 0: one block, the tail, the fade.
	std::string zero;
	Vlq(zero, 0);
	zero += std::string("\xC0\x00", 2);
	Vlq(zero, 0);
	zero += std::string("\xFF\x2F\x00", 3);
	EXPECT_EQ(RenderMidi(Header(0, 1, 96) + Track(zero)).size(), 64u + 22050u);

	for (const std::string& bad : {Header(0, 1, 96), Header(0, 1, 96) + "MTrk", std::string("MThd\0\0\0\x06", 8)})
	{
		const Wave w = RenderMidi(bad + std::string(20, '\0'));
		EXPECT_TRUE(w.isEmpty());
		EXPECT_EQ(w.sampleRate(), 44100u);
	}
}

TEST(SoundFont, DrumChannel)
{
	// Channel 10 plays the drum kit: key 38 is a snare, which sounds without a pitched fundamental.
	std::string e;
	Vlq(e, 0);
	e += std::string("\x99\x26\x7F", 3);
	Vlq(e, 48);
	e += std::string("\x89\x26\x00", 3);
	Vlq(e, 0);
	e += std::string("\xFF\x2F\x00", 3);
	const Wave wave = RenderMidi(Header(0, 1, 96) + Track(e));
	ASSERT_FALSE(wave.isEmpty());
	EXPECT_GT(PeakLevel(wave, 0, 8192), 0.01f);
}

namespace
{
	// A General MIDI file with `channels` melodic channels (each its own instrument, volume and expression at
	// full) and the drum channel, playing `chords` chords of `voices` notes a channel at `velocity`, half a second
	// each, every chord struck with a kick, a snare and a crash.
	std::string DenseFile(int channels, int voices, int chords, uint8 velocity)
	{
		static constexpr uint8 Programs[15] = {0, 48, 61, 33, 16, 29, 56, 81, 19, 52, 65, 73, 24, 40, 87};
		std::string e;
		for (int c = 0; c < channels; ++c)
		{
			const int channel = (c < 9) ? c : c + 1;
			Vlq(e, 0);
			e.push_back(static_cast<char>(0xC0 | channel));
			e.push_back(static_cast<char>(Programs[c % 15]));
			for (const uint8 control : {7, 11})
			{
				Vlq(e, 0);
				e.push_back(static_cast<char>(0xB0 | channel));
				e.push_back(static_cast<char>(control));
				e.push_back(static_cast<char>(127));
			}
		}
		static constexpr int Chord[6] = {0, 7, 12, 16, 19, 24};
		static constexpr int Roots[4] = {48, 53, 55, 45};
		for (int k = 0; k < chords; ++k)
		{
			const int root = Roots[k % 4];
			for (const bool on : {true, false})
			{
				for (int c = 0; c < channels; ++c)
				{
					const int channel = (c < 9) ? c : c + 1;
					for (int v = 0; v < voices; ++v)
					{
						Vlq(e, 0);
						e.push_back(static_cast<char>((on ? 0x90 : 0x80) | channel));
						e.push_back(static_cast<char>(root + Chord[v % 6] + 12 * ((c % 3) - 1)));
						e.push_back(static_cast<char>(on ? velocity : 0));
					}
				}
				for (const uint8 drum : {36, 38, 49})
				{
					Vlq(e, 0);
					e.push_back(static_cast<char>(on ? 0x99 : 0x89));
					e.push_back(static_cast<char>(drum));
					e.push_back(static_cast<char>(on ? 127 : 0));
				}
				if (on)
				{
					// Half a second at 96 ticks a beat and 500 ms a beat; the note-offs follow at once.
					Vlq(e, 96);
					e += std::string("\xFF\x01\x00", 3);
				}
			}
		}
		Vlq(e, 0);
		e += std::string("\xFF\x2F\x00", 3);
		return Header(0, 1, 96) + Track(e);
	}
}

// Files sound many voices at once. A busy arrangement (four instruments in four-note chords, and drums, all near
// full velocity) renders well inside full scale yet at a clear level; a far denser one (fifteen instruments in
// six-note chords at full velocity) is scaled down as a whole instead of clipping; a single note keeps the
// synthesiser's own level.
TEST(SoundFont, DenseMidiFilesStayWithinFullScale)
{
	const Wave busy = RenderMidi(DenseFile(4, 4, 4, 112));
	ASSERT_FALSE(busy.isEmpty());
	const float busyPeak = PeakLevel(busy, 0, busy.size());
	std::printf("busy file peak %.3f, RMS %.3f\n", busyPeak, Rms(busy));
	EXPECT_LE(busyPeak, 1.0f);
	EXPECT_GT(busyPeak, 0.3f);

	const Wave dense = RenderMidi(DenseFile(15, 6, 4, 127));
	ASSERT_FALSE(dense.isEmpty());
	const float densePeak = PeakLevel(dense, 0, dense.size());
	std::printf("dense file peak %.3f\n", densePeak);
	EXPECT_LE(densePeak, 1.0f);
	EXPECT_GT(densePeak, 0.99f);
	// Scaled, not clipped: full scale is reached at a handful of samples, not held along a flat top.
	size_t atFullScale = 0;
	for (const WaveSample& s : dense)
	{
		atFullScale += (std::fabs(s.left) >= 0.999f) + (std::fabs(s.right) >= 0.999f);
	}
	EXPECT_LT(atFullScale, 8u);

	// One note alone, through the instrument constructor: the synthesiser's own level.
	const Wave note{GMInstrument::Piano1, PianoKey::A4, Duration{1.0}, Duration{0.5}};
	const float notePeak = PeakLevel(note, 0, note.size());
	std::printf("piano A4 note peak %.3f\n", notePeak);
	EXPECT_GT(notePeak, 0.1f);
	EXPECT_LE(notePeak, 1.0f);
}

// A file the renderer cannot use says so once, naming the file.
TEST(SoundFont, UnusableMidiFilesLogOneFailLine)
{
	const TempDir dir;
	const std::string headerOnly = Header(0, 1, 96) + std::string(20, '\0');
	const std::string path = dir.file("broken.mid");
	WriteFileBytes(path, headerOnly);
	LogCapture log;
	const Wave wave{TextCodec::FromUTF8(path)};
	EXPECT_TRUE(wave.isEmpty());
	std::vector<String> fails;
	for (const auto& line : log.lines())
	{
		if (line.level == EngineLogLevel::Fail)
		{
			fails.push_back(line.text);
		}
	}
	ASSERT_EQ(fails.size(), 1u);
	EXPECT_TRUE(fails[0].starts_with(U"❌ SoundFont::renderMIDI(): Not a Standard MIDI File")) << fails[0].toUTF8();
	EXPECT_NE(fails[0].indexOf(TextCodec::FromUTF8(path)), String::npos) << fails[0].toUTF8();
}
