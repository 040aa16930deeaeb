// Every format the engine reads, from fixtures the command-line encoders make at test time (a 440 Hz sine of one
// second, mono and stereo): detected format, sample rate, frame count within the codec's padding, level and pitch.
// Then damaged and misnamed files, which must come back as an empty wave without a crash.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <numbers>

#include "AudioTestUtil.hpp"
#include "EngineTest.hpp"
#include "TestSupport.hpp"
#include "zlv/AudioDecoder.hpp"
#include "zlv/MemoryViewReader.hpp"
#include "zlv/TextCodec.hpp"

using namespace zlv;
using namespace zlv::test;

namespace
{
	// A sine of this amplitude has an RMS of 0.5 / sqrt(2), about 0.354, the level that the
	// decoded files are measured against.
	constexpr double Amplitude = 0.5;
	// Also used as a frame count: SineWave() writes Rate frames, which is exactly one second.
	constexpr uint32 Rate = 44100;

	// A float WAVE of the sine: left at Amplitude, right (for stereo) at half of it.
	std::string SineWave(uint16 channels)
	{
		std::string data;
		for (uint32 i = 0; i < Rate; ++i)
		{
			const float v = static_cast<float>(Amplitude * std::sin(2.0 * std::numbers::pi * 440.0 * i / Rate));
			for (uint16 c = 0; c < channels; ++c)
			{
				// The two levels differ so that swapped or averaged stereo channels fail the level
				// checks, which expect about 0.354 on the left and 0.177 on the right.
				const float s = (c == 0) ? v : v * 0.5f;
				char b[4];
				// The bytes are copied in the order of the host. WAVE stores them low byte first,
				// so this holds on little-endian machines.
				std::memcpy(b, &s, 4);
				data.append(b, 4);
			}
		}
		std::string chunks;
		// Tag 3 with 32 bits is IEEE float, so the source carries no 16-bit rounding before an
		// encoder gets it.
		AppendChunk(chunks, "fmt ", FmtBody(3, channels, Rate, 32));
		AppendChunk(chunks, "data", data);
		return Riff(chunks);
	}

	FilePath U32(const std::string& s)
	{
		return TextCodec::FromUTF8(s);
	}

	// RMS of one channel away from the edges, where codecs fade in or pad.
	double MiddleRms(const Wave& wave, int channel)
	{
		// A tenth is left out at each end: of 44100 frames, 4410 to 39689 are measured. A wave of
		// fewer than 10 frames has no margin and is measured whole.
		const size_t margin = wave.size() / 10;
		double sum = 0.0;
		size_t n = 0;
		// Written as a sum because the sizes are unsigned. An empty wave skips the loop and
		// returns 0 instead of dividing by zero.
		for (size_t i = margin; i + margin < wave.size(); ++i, ++n)
		{
			const double v = (channel == 0) ? wave[i].left : wave[i].right;
			sum += v * v;
		}
		return (n > 0) ? std::sqrt(sum / n) : 0.0;
	}

	struct Fixture
	{
		// Also becomes part of the output file name, so it must be unique among the fixtures:
		// several of them share the extension "wav".
		const char* name;
		// The extension only; the test builds the rest of the name.
		const char* file;
		// "{pcm16}" may appear as well. Expand() leaves it alone and the test replaces it
		// afterwards.
		std::vector<std::string> command; // {in} and {out} are replaced
		AudioFormat format;
		uint32 rate;
		// How many frames the result may be longer or shorter than one second at `rate`; 0 asks
		// for the exact count.
		int64 frameTolerance;
	};

	std::vector<std::string> Expand(const std::vector<std::string>& command, const std::string& in,
	                                const std::string& out)
	{
		std::vector<std::string> argv;
		for (const auto& a : command)
		{
			// Only an argument that is a placeholder as a whole is replaced; one inside a longer
			// argument stays as it is.
			argv.push_back((a == "{in}") ? in : (a == "{out}") ? out : a);
		}
		return argv;
	}

	// Builds a template for Expand(). The codec options must stand between the input and the
	// output, because ffmpeg applies options to the file that follows them.
	const std::vector<std::string> Ffmpeg(std::vector<std::string> codec)
	{
		// Without "-nostdin" ffmpeg may read the console of the test run, and without "-y" it
		// would not overwrite an existing output. The log level keeps its error output down to
		// what is worth printing when a command fails.
		std::vector<std::string> argv{"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-i", "{in}"};
		argv.insert(argv.end(), codec.begin(), codec.end());
		argv.push_back("{out}");
		return argv;
	}

	class AudioFormats : public ::testing::Test
	{
	protected:
		// Runs once before the first test of the suite. The sources are shared by all the tests,
		// which should only read them and write their results under other names.
		static void SetUpTestSuite()
		{
			s_dir = std::make_unique<TempDir>();
			for (uint16 channels : {1, 2})
			{
				const std::string src = s_dir->file(Name("source", channels, "wav"));
				WriteFileBytes(src, SineWave(channels));
				// Some encoders read 16-bit PCM only.
				const auto r = RunProcess(Expand(Ffmpeg({"-c:a", "pcm_s16le"}), src, s_dir->file(Name("pcm16", channels, "wav"))));
				ASSERT_EQ(r.exitCode, 0) << r.err;
			}
		}
		static void TearDownTestSuite() { s_dir.reset(); }

		static std::string Name(const char* base, uint16 channels, const char* ext)
		{
			// ("source", 1, "wav") gives "source-mono.wav". With an empty base only the ending
			// remains, "-mono.wav", which the format test appends to a name of its own.
			return std::string(base) + ((channels == 1) ? "-mono." : "-stereo.") + ext;
		}

		static std::unique_ptr<TempDir> s_dir;
	};
	std::unique_ptr<TempDir> AudioFormats::s_dir;
}

TEST_F(AudioFormats, EveryFormatDecodesTheSine)
{
	for (const char* tool : {"ffmpeg", "sox", "lame", "oggenc", "opusenc"})
	{
		// A missing encoder fails the test rather than skipping it, so no format goes unchecked
		// unnoticed.
		ASSERT_TRUE(HaveProgram(tool)) << tool << " is needed to make the fixtures";
	}
	// The last two columns are the expected rate and the frame tolerance. Opus is decoded at 48000
	// whatever the source rate, so 48000 frames are expected for it. The lossless formats and Ogg
	// Vorbis must match to the frame, while the others may keep codec padding, such as one MP3
	// frame of 1152.
	const std::vector<Fixture> fixtures = {
		{"WAVE 8-bit", "wav", Ffmpeg({"-c:a", "pcm_u8"}), AudioFormat::WAVE, Rate, 0},
		{"WAVE 16-bit", "wav", {"sox", "{in}", "-b", "16", "-e", "signed-integer", "{out}"}, AudioFormat::WAVE, Rate, 0},
		{"WAVE 24-bit", "wav", Ffmpeg({"-c:a", "pcm_s24le"}), AudioFormat::WAVE, Rate, 0},
		{"WAVE float", "wav", Ffmpeg({"-c:a", "pcm_f32le"}), AudioFormat::WAVE, Rate, 0},
		{"MP3 with ID3 tag", "mp3", {"lame", "--quiet", "-b", "320", "--add-id3v2", "--tt", "Sine", "{pcm16}", "{out}"},
		 AudioFormat::MP3, Rate, 1152},
		{"MP3 without tag", "mp3", Ffmpeg({"-c:a", "libmp3lame", "-b:a", "320k", "-id3v2_version", "0"}),
		 AudioFormat::MP3, Rate, 1152},
		{"AAC in M4A", "m4a", Ffmpeg({"-c:a", "aac", "-b:a", "192k"}), AudioFormat::AAC, Rate, 2048},
		{"WMA", "wma", Ffmpeg({"-c:a", "wmav2", "-b:a", "192k"}), AudioFormat::WMA, Rate, 4096},
		{"FLAC", "flac", {"sox", "{in}", "-b", "16", "{out}"}, AudioFormat::FLAC, Rate, 0},
		{"Ogg Vorbis", "ogg", {"oggenc", "--quiet", "-q", "6", "{pcm16}", "-o", "{out}"}, AudioFormat::OggVorbis, Rate, 0},
		{"Opus", "opus", {"opusenc", "--quiet", "--bitrate", "160", "{pcm16}", "{out}"}, AudioFormat::Opus, 48000, 960},
	};

	for (const auto& f : fixtures)
	{
		for (uint16 channels : {1, 2})
		{
			SCOPED_TRACE(std::string(f.name) + ((channels == 1) ? " mono" : " stereo"));
			const std::string in = s_dir->file(Name("source", channels, "wav"));
			const std::string pcm16 = s_dir->file(Name("pcm16", channels, "wav"));
			// Inserting at position 0 puts the prefix in front, giving for example "out-WAVE
			// 8-bit-mono.wav".
			const std::string out = s_dir->file(std::string(f.name).replace(0, 0, "out-") + Name("", channels, f.file));
			std::vector<std::string> argv = Expand(f.command, in, out);
			for (auto& a : argv)
			{
				if (a == "{pcm16}")
				{
					a = pcm16;
				}
			}
			const auto made = RunProcess(argv);
			ASSERT_EQ(made.exitCode, 0) << made.err;

			const FilePath path = U32(out);
			EXPECT_EQ(AudioDecoder::GetAudioFormat(path), f.format);
			const Wave wave{path};
			ASSERT_FALSE(wave.isEmpty());
			EXPECT_EQ(wave.sampleRate(), f.rate);
			const int64 expectedFrames = f.rate;
			// The size is made signed before the subtraction; otherwise a result that is too short
			// would wrap to a huge number. With a tolerance of 1152 at 44100 Hz, 42948 to 45252
			// frames pass.
			EXPECT_LE(std::llabs(static_cast<int64>(wave.size()) - expectedFrames), f.frameTolerance)
			    << wave.size() << " frames";

			EXPECT_NEAR(MiddleRms(wave, 0), Amplitude / std::sqrt(2.0), 0.02 * Amplitude / std::sqrt(2.0));
			// A mono source fills both channels at full level, while the stereo source has its
			// right channel at half.
			const double rightAmplitude = (channels == 1) ? Amplitude : Amplitude * 0.5;
			EXPECT_NEAR(MiddleRms(wave, 1), rightAmplitude / std::sqrt(2.0), 0.02 * rightAmplitude / std::sqrt(2.0));
			EXPECT_NEAR(PeakFrequency(wave, 100.0, 2000.0), 440.0, 2.0);
			if (channels == 1)
			{
				// Mono is copied to both channels, not mixed down by 3 dB.
				size_t differing = 0;
				// The samples are counted rather than checked one by one, so a fault gives one
				// message instead of tens of thousands.
				for (const auto& s : wave)
				{
					differing += (s.left != s.right);
				}
				EXPECT_EQ(differing, 0u);
			}
		}
	}
}

TEST_F(AudioFormats, WAVE32BitIntegerIsRefused)
{
	const std::string out = s_dir->file("int32.wav");
	// The file itself is well formed and uses the .wav name, so the refusal comes from its sample
	// layout alone.
	ASSERT_EQ(RunProcess(Expand(Ffmpeg({"-c:a", "pcm_s32le"}), s_dir->file(Name("source", 2, "wav")), out)).exitCode, 0);
	const Wave wave{U32(out)};
	EXPECT_TRUE(wave.isEmpty());
	EXPECT_EQ(wave.sampleRate(), 44100u);
}

TEST_F(AudioFormats, SixChannelsAreMixedDownToStereo)
{
	const std::string out = s_dir->file("surround.flac");
	// All six channels are copies of the same mono tone, so the pitch survives whatever weights
	// the mixdown uses.
	const auto r = RunProcess({"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-i", s_dir->file(Name("source", 1, "wav")),
	                           "-filter_complex", "[0:a][0:a][0:a][0:a][0:a][0:a]join=inputs=6:channel_layout=5.1",
	                           "-c:a", "flac", out});
	ASSERT_EQ(r.exitCode, 0) << r.err;
	const Wave wave{U32(out)};
	ASSERT_FALSE(wave.isEmpty());
	// FLAC is lossless and the mixdown works frame by frame, so the length stays exactly one
	// second.
	EXPECT_EQ(wave.size(), Rate);
	EXPECT_NEAR(PeakFrequency(wave, 100.0, 2000.0), 440.0, 2.0);
	// The level depends on the mixdown weights, so only a floor is checked: neither side may be
	// silent or nearly so.
	EXPECT_GT(MiddleRms(wave, 0), 0.1);
	EXPECT_GT(MiddleRms(wave, 1), 0.1);
}

TEST_F(AudioFormats, DamagedAndMisnamedFiles)
{
	const std::string flac = s_dir->file("whole.flac");
	const std::string ogg = s_dir->file("whole.ogg");
	ASSERT_EQ(RunProcess({"sox", s_dir->file(Name("source", 2, "wav")), "-b", "16", flac}).exitCode, 0);
	ASSERT_EQ(RunProcess({"oggenc", "--quiet", s_dir->file(Name("pcm16", 2, "wav")), "-o", ogg}).exitCode, 0);
	const std::string flacBytes = ReadFileBytes(flac);
	std::string oggBytes = ReadFileBytes(ogg);
	ASSERT_GT(oggBytes.size(), 4000u);

	// Damage an audio page in the middle: its checksum no longer matches and the stream has a hole.
	std::string corruptOgg = oggBytes;
	// The search starts at the middle so that the stream headers at the front stay whole and the
	// file is still recognised as Ogg Vorbis.
	const size_t page = corruptOgg.find("OggS", corruptOgg.size() / 2);
	ASSERT_NE(page, std::string::npos);
	// Starting 40 bytes in leaves the page's marker and fixed header fields alone. The second
	// bound matters when the page found lies close to the end of the file.
	for (size_t i = page + 40; i < page + 200 && i < corruptOgg.size(); ++i)
	{
		// XOR with a nonzero value changes every byte it touches, whatever was there before.
		corruptOgg[i] = static_cast<char>(corruptOgg[i] ^ 0x5A);
	}

	struct Case
	{
		const char* name;
		std::string file;
		std::string bytes;
		const char* logLine; // expected start of the one Fail line, or nullptr
	};
	// The cases fail at different stages. "text.mp3" has no known header and gets its decoder from
	// the extension, while "id3text.mp3" and "cut.flac" pass detection by their first bytes and
	// fail in decoding.
	const std::vector<Case> cases = {
		{"zero-length file", "empty.wav", "", nullptr},
		{"15 bytes", "short.mp3", std::string("ID3\x04\x00\x00\x00\x00\x00\x00xxxxx", 15), nullptr},
		{"text named .mp3", "text.mp3", std::string(400, 'a') + "\nThis is not a sound.\n",
		 "✖ CAudioCodec::decode(): MFCreateSourceReaderFromByteStream"},
		{"text with an ID3 start", "id3text.mp3", "ID3" + std::string(300, 'z'), nullptr},
		{"truncated FLAC header", "cut.flac", flacBytes.substr(0, 60), nullptr},
		{"corrupted Ogg page", "bad.ogg", corruptOgg, nullptr},
		{"Ogg header only", "head.ogg", oggBytes.substr(0, 100), nullptr},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		const std::string path = s_dir->file(c.file);
		WriteFileBytes(path, c.bytes);
		// Must exist before the wave is loaded, and is new for each case so that only this file's
		// lines are counted.
		LogCapture log;
		const Wave wave{U32(path)};
		EXPECT_TRUE(wave.isEmpty()) << wave.size();
		EXPECT_EQ(wave.sampleRate(), 44100u);
		// Each failure is said once, naming the file.
		std::vector<String> fails;
		for (const auto& line : log.lines())
		{
			if (line.level == EngineLogLevel::Fail)
			{
				fails.push_back(line.text);
			}
		}
		// An ASSERT, because fails[0] is read below.
		ASSERT_EQ(fails.size(), 1u);
		EXPECT_TRUE(std::u32string_view{fails[0]}.ends_with(U" (`" + U32(path) + U"`)")) << fails[0].toUTF8();
		if (c.logLine)
		{
			EXPECT_TRUE(fails[0].starts_with(TextCodec::FromUTF8(c.logLine))) << fails[0].toUTF8();
		}
	}

	// A FLAC file cut in the middle keeps what could be decoded before the cut, never more than the whole.
	const std::string half = s_dir->file("half.flac");
	WriteFileBytes(half, flacBytes.substr(0, flacBytes.size() / 2));
	const Wave partial{U32(half)};
	EXPECT_LT(partial.size(), Rate);
	// An empty result is accepted too; the pitch can only be measured if some frames were kept.
	if (!partial.isEmpty())
	{
		EXPECT_NEAR(PeakFrequency(partial, 100.0, 2000.0), 440.0, 2.0);
	}
}

TEST_F(AudioFormats, DecodesFromMemoryWithoutAPath)
{
	const std::string out = s_dir->file("memory.mp3");
	ASSERT_EQ(RunProcess({"lame", "--quiet", "--add-id3v2", s_dir->file(Name("pcm16", 2, "wav")), out}).exitCode, 0);
	const std::string bytes = ReadFileBytes(out);
	// The decoder gets neither a path nor a format here, so it has to recognise MP3 from the bytes
	// alone.
	MemoryViewReader reader{bytes.data(), static_cast<int64>(bytes.size())};
	const Wave wave = AudioDecoder::Decode(reader);
	EXPECT_NEAR(static_cast<double>(wave.size()), Rate, 1152.0);
	EXPECT_NEAR(PeakFrequency(wave, 100.0, 2000.0), 440.0, 2.0);
}
