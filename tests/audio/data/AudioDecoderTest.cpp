// The decoder registry and the WAVE reader inside a running engine: detection by header, format and extension,
// every accepted sample layout, the chunk walk, and inputs that must fail cleanly.
#include <gtest/gtest.h>

#include <cmath>

#include "AudioTestUtil.hpp"
#include "EngineTest.hpp"
#include "TestSupport.hpp"
#include "audio/decoder/AudioStreamReader.hpp"
#include "audio/decoder/IZelvoAudioDecoder.hpp"
#include "core/engine/EngineCore.hpp"
#include "zlv/AudioDecoder.hpp"
#include "zlv/MemoryViewReader.hpp"
#include "zlv/TextCodec.hpp"

using namespace zlv;
using namespace zlv::test;

namespace
{
	Wave DecodeBytes(const std::string& bytes, StringView hint = U"", AudioFormat format = AudioFormat::Unspecified)
	{
		MemoryViewReader reader{bytes.data(), static_cast<int64>(bytes.size())};
		return ZELVO_ENGINE(AudioDecoder)->decode(reader, hint, format);
	}

	AudioFormat FormatOf(const std::string& bytes)
	{
		MemoryViewReader reader{bytes.data(), static_cast<int64>(bytes.size())};
		return ZELVO_ENGINE(AudioDecoder)->getAudioFormat(reader);
	}

	void ExpectFailed(const Wave& wave)
	{
		EXPECT_TRUE(wave.isEmpty());
		EXPECT_EQ(wave.sampleRate(), 44100u);
	}

	std::vector<String> FailTexts(const LogCapture& log)
	{
		std::vector<String> texts;
		for (const auto& line : log.lines())
		{
			if (line.level == EngineLogLevel::Fail)
			{
				texts.push_back(line.text);
			}
		}
		return texts;
	}

	// Decodes the file through the public front door, expecting the empty wave and one Fail line that holds
	// every given piece of text.
	void ExpectRefusedWithOneLine(const std::string& path, const std::vector<String>& pieces)
	{
		LogCapture log;
		ExpectFailed(Wave{TextCodec::FromUTF8(path)});
		const std::vector<String> fails = FailTexts(log);
		ASSERT_EQ(fails.size(), 1u);
		for (const String& piece : pieces)
		{
			EXPECT_NE(fails[0].indexOf(piece), String::npos) << fails[0].toUTF8() << " lacks " << piece.toUTF8();
		}
	}

	// The frames of a sound opened for streaming, read to the end.
	std::vector<WaveSample> Streamed(const std::string& path)
	{
		std::vector<WaveSample> frames;
		auto stream = audio::OpenAudioStream(TextCodec::FromUTF8(path), AudioFormat::WAVE);
		if (!stream)
		{
			return frames;
		}
		float left[512], right[512];
		while (const uint32_t n = stream->read(left, right, 512))
		{
			for (uint32_t i = 0; i < n; ++i)
			{
				frames.push_back(WaveSample{left[i], right[i]});
			}
		}
		return frames;
	}

	// "fmt " body of the extensible layout: the 16 plain bytes, 22 more, and the sub-format identifier whose first
	// two bytes are `subFormat` and whose other fourteen are `family`.
	std::string ExtensibleFmt(uint16 subFormat, uint16 channels, uint16 bits, const std::string& family)
	{
		std::string f = FmtBody(0xFFFE, channels, 8000, bits);
		Append16(f, 22);
		Append16(f, bits);
		Append32(f, (channels == 1) ? 0x4u : 0x3u);
		Append16(f, subFormat);
		return f + family;
	}

	const std::string PcmFamily{"\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14};

	std::string Int24(int32 v)
	{
		std::string s;
		s.push_back(static_cast<char>(v & 0xFF));
		s.push_back(static_cast<char>((v >> 8) & 0xFF));
		s.push_back(static_cast<char>((v >> 16) & 0xFF));
		return s;
	}

	std::string Float32(float f)
	{
		std::string s(4, '\0');
		std::memcpy(s.data(), &f, 4);
		return s;
	}

	std::string Pcm16Wave(const std::vector<int16>& values, uint16 channels, uint32 rate = 22050)
	{
		std::string data;
		for (int16 v : values)
		{
			Append16(data, static_cast<uint16>(v));
		}
		std::string chunks;
		AppendChunk(chunks, "fmt ", FmtBody(1, channels, rate, 16));
		AppendChunk(chunks, "data", data);
		return Riff(chunks);
	}
}

TEST(WAVEDecoder, SampleLayouts)
{
	struct Case
	{
		const char* name;
		uint16 tag, channels, bits;
		std::string data;
		std::vector<WaveSample> expected;
	};
	const std::vector<Case> cases = {
		{"8-bit mono", 1, 1, 8, std::string{'\x00', '\xFF', '\x80'},
		 {WaveSample{-1.0f}, WaveSample{1.0f}, WaveSample{float(128 / 127.5 - 1.0)}}},
		{"16-bit stereo", 1, 2, 16, std::string{'\x00', '\x80', '\x00', '\x40'}, {WaveSample{-1.0f, 0.5f}}},
		// 24 bits keep their low byte: 0x7FFF00 and 0x7FFFFF are different values.
		{"24-bit mono", 1, 1, 24, Int24(0x7FFFFF) + Int24(0x7FFF00) + Int24(-256) + Int24(-8388608),
		 {WaveSample{8388607.0f / 8388608.0f}, WaveSample{8388352.0f / 8388608.0f}, WaveSample{-256.0f / 8388608.0f},
		  WaveSample{-1.0f}}},
		{"32-bit float stereo", 3, 2, 32, Float32(0.25f) + Float32(-1.5f), {WaveSample{0.25f, -1.5f}}},
	};
	for (const auto& c : cases)
	{
		std::string chunks;
		AppendChunk(chunks, "fmt ", FmtBody(c.tag, c.channels, 8000, c.bits));
		AppendChunk(chunks, "data", c.data);
		const Wave wave = DecodeBytes(Riff(chunks));
		ASSERT_EQ(wave.size(), c.expected.size()) << c.name;
		EXPECT_EQ(wave.sampleRate(), 8000u) << c.name;
		for (size_t i = 0; i < wave.size(); ++i)
		{
			EXPECT_FLOAT_EQ(wave[i].left, c.expected[i].left) << c.name << " frame " << i;
			EXPECT_FLOAT_EQ(wave[i].right, c.expected[i].right) << c.name << " frame " << i;
		}
	}
}

TEST(WAVEDecoder, ChunkWalk)
{
	const std::string samples{'\x00', '\x40', '\x00', '\xC0', '\x01', '\x00'};
	// A LIST chunk of odd size (with its pad byte) between "fmt " and "data", and a long "fmt ".
	std::string fmt = FmtBody(1, 1, 16000, 16);
	fmt += std::string(2, '\0');
	std::string chunks;
	AppendChunk(chunks, "fmt ", fmt);
	AppendChunk(chunks, "LIST", "INFOISFT\x05\x00\x00\x00Zelvo");
	AppendChunk(chunks, "data", samples);
	const Wave wave = DecodeBytes(Riff(chunks));
	ASSERT_EQ(wave.size(), 3u);
	EXPECT_EQ(wave[0], WaveSample(0.5f));
	EXPECT_EQ(wave[1], WaveSample(-0.5f));
	EXPECT_EQ(wave[2], WaveSample(1.0f / 32768.0f));

	// A partial frame at the end of "data" is dropped.
	std::string partial;
	AppendChunk(partial, "fmt ", FmtBody(1, 2, 16000, 16));
	AppendChunk(partial, "data", std::string(10, '\0'));
	EXPECT_EQ(DecodeBytes(Riff(partial)).size(), 2u);
}

TEST(WAVEDecoder, RejectedInput)
{
	const auto withFmt = [](uint16 tag, uint16 channels, uint16 bits)
	{
		std::string chunks;
		AppendChunk(chunks, "fmt ", FmtBody(tag, channels, 8000, bits));
		AppendChunk(chunks, "data", std::string(48, '\x10'));
		return Riff(chunks);
	};
	std::string dataFirst;
	AppendChunk(dataFirst, "data", std::string(8, '\0'));
	AppendChunk(dataFirst, "fmt ", FmtBody(1, 1, 8000, 16));

	std::string noData;
	AppendChunk(noData, "fmt ", FmtBody(1, 1, 8000, 16));

	std::string avi = "RIFF";
	Append32(avi, 100);
	avi += "AVI LIST";
	avi += std::string(100, '\0');

	std::string zeroRate;
	AppendChunk(zeroRate, "fmt ", FmtBody(1, 1, 0, 16));
	AppendChunk(zeroRate, "data", std::string(8, '\0'));

	const std::vector<std::pair<const char*, std::string>> cases = {
		{"32-bit integer PCM", withFmt(1, 2, 32)},
		{"4 channels", withFmt(1, 4, 16)},
		{"12-bit", withFmt(1, 1, 12)},
		{"4-bit", withFmt(1, 1, 4)},
		{"data before fmt", Riff(dataFirst)},
		{"no data chunk", Riff(noData)},
		{"RIFF that is not WAVE", avi},
		{"sample rate 0", Riff(zeroRate)},
		{"15 bytes", std::string("RIFF\x07\x00\x00\x00WAVEfmt", 15)},
		{"zero length", std::string{}},
		{"header only", Riff("")},
	};
	for (const auto& [name, bytes] : cases)
	{
		SCOPED_TRACE(name);
		LogCapture log;
		ExpectFailed(DecodeBytes(bytes, U"dir/x.wav"));
		// Each says why, once, and names the file.
		const std::vector<String> fails = FailTexts(log);
		ASSERT_EQ(fails.size(), 1u);
		EXPECT_TRUE(std::u32string_view{fails[0]}.ends_with(U" (`dir/x.wav`)")) << fails[0].toUTF8();
	}
}

// G.711: every one of the 256 codes of each law against the values of the ITU-T tables (the segment ends and
// the codes next to zero), and against the decode of sox, which reads the same file.
TEST(WAVEDecoder, G711CodesDecodeToTheirLinearValues)
{
	std::string codes;
	for (int i = 0; i < 256; ++i)
	{
		codes.push_back(static_cast<char>(i));
	}
	const TempDir dir;
	struct Law
	{
		const char* name;
		uint16 tag;
		std::vector<std::pair<uint8, int>> anchors;
	};
	const Law laws[] = {
	    {"A-law", 6, {{0xD5, 8}, {0x55, -8}, {0xAA, 32256}, {0x2A, -32256}, {0xC5, 264}, {0x80, 5504}}},
	    {"mu-law", 7, {{0xFF, 0}, {0x7F, 0}, {0x80, 32124}, {0x00, -32124}, {0xFE, 8}, {0xEF, 132}}},
	};
	for (const Law& law : laws)
	{
		SCOPED_TRACE(law.name);
		std::string chunks;
		AppendChunk(chunks, "fmt ", FmtBody(law.tag, 1, 8000, 8));
		AppendChunk(chunks, "data", codes);
		const std::string file = Riff(chunks);
		const Wave wave = DecodeBytes(file);
		ASSERT_EQ(wave.size(), 256u);
		EXPECT_EQ(wave.sampleRate(), 8000u);
		for (const auto& [code, linear] : law.anchors)
		{
			EXPECT_EQ(wave[code].left, static_cast<float>(linear) / 32768.0f) << int(code);
			EXPECT_EQ(wave[code].right, wave[code].left);
		}
		// The law is odd-symmetric: flipping the sign bit negates the value (mu-law's two zeros included).
		for (int code = 0; code < 128; ++code)
		{
			EXPECT_EQ(wave[code].left, -wave[code + 128].left) << code;
		}

		if (!HaveProgram("sox"))
		{
			continue;
		}
		const std::string in = dir.file(std::string(law.name) + ".wav");
		const std::string out = dir.file(std::string(law.name) + "-s16.wav");
		WriteFileBytes(in, file);
		ASSERT_EQ(RunProcess({"sox", in, "-e", "signed-integer", "-b", "16", out}).exitCode, 0);
		const Wave reference{TextCodec::FromUTF8(out)};
		ASSERT_EQ(reference.size(), 256u);
		for (size_t i = 0; i < 256; ++i)
		{
			EXPECT_EQ(wave[i].left, reference[i].left) << "code " << i;
		}
	}
}

// A-law and mu-law files as sox and ffmpeg write them decode to the samples of each tool's own decode of the same
// file, whole and streamed.
TEST(WAVEDecoder, G711FilesFromEncoders)
{
	const TempDir dir;
	struct Case
	{
		const char* name;
		std::vector<std::string> make;     // writes the G.711 file given last
		std::vector<std::string> decode;   // writes the 16-bit reference of the file before the last
	};
	const std::string source = dir.file("source.wav");
	const std::vector<Case> cases = {
	    {"sox A-law stereo", {"sox", source, "-e", "a-law", "-b", "8"}, {"sox"}},
	    {"sox mu-law mono", {"sox", source, "-c", "1", "-e", "mu-law", "-b", "8"}, {"sox"}},
	    {"ffmpeg A-law", {"ffmpeg", "-nostdin", "-loglevel", "error", "-i", source, "-c:a", "pcm_alaw"}, {"ffmpeg"}},
	    {"ffmpeg mu-law", {"ffmpeg", "-nostdin", "-loglevel", "error", "-i", source, "-c:a", "pcm_mulaw"}, {"ffmpeg"}},
	};
	if (!HaveProgram("sox") || !HaveProgram("ffmpeg"))
	{
		GTEST_SKIP() << "sox and ffmpeg make the fixtures";
	}
	// Two tones, left and right, 0.1 s at 8 kHz.
	ASSERT_EQ(RunProcess({"sox", "-n", "-r", "8000", "-c", "2", "-b", "16", source, "synth", "0.1", "sine", "440",
	                      "sine", "1250", "gain", "-3"})
	              .exitCode,
	          0);
	int index = 0;
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		const std::string g711 = dir.file("g711-" + std::to_string(index) + ".wav");
		const std::string ref = dir.file("ref-" + std::to_string(index++) + ".wav");
		std::vector<std::string> make = c.make;
		make.push_back(g711);
		ASSERT_EQ(RunProcess(make).exitCode, 0);
		const std::vector<std::string> decode =
		    (c.decode[0] == "sox") ? std::vector<std::string>{"sox", g711, "-e", "signed-integer", "-b", "16", ref}
		                           : std::vector<std::string>{"ffmpeg", "-nostdin", "-loglevel", "error", "-i", g711,
		                                                      "-c:a", "pcm_s16le", ref};
		ASSERT_EQ(RunProcess(decode).exitCode, 0);

		const Wave wave{TextCodec::FromUTF8(g711)};
		const Wave reference{TextCodec::FromUTF8(ref)};
		ASSERT_EQ(wave.size(), 800u);
		ASSERT_EQ(reference.size(), wave.size());
		EXPECT_EQ(wave.sampleRate(), 8000u);
		size_t differing = 0;
		for (size_t i = 0; i < wave.size(); ++i)
		{
			differing += (wave[i] != reference[i]);
		}
		EXPECT_EQ(differing, 0u);
		// Music, not noise: the tones are where they were put, at their level (the mono file mixes both, at half
		// the amplitude each).
		const bool mono = (wave[100].left == wave[100].right);
		const double tone = PeakFrequency(wave, 200.0, 2000.0, 512);
		EXPECT_TRUE((std::fabs(tone - 440.0) < 20.0) || (mono && (std::fabs(tone - 1250.0) < 20.0))) << tone;
		EXPECT_NEAR(Rms(wave), mono ? 0.354 : 0.5, 0.03);

		const std::vector<WaveSample> streamed = Streamed(g711);
		ASSERT_EQ(streamed.size(), wave.size());
		EXPECT_TRUE(std::equal(streamed.begin(), streamed.end(), wave.begin()));
	}
}

// Compressed audio inside WAVE is not samples: every tag but PCM, IEEE float and G.711 (directly or as an
// extensible header's sub-format) is refused with one Fail line that names the tag and the file.
TEST(WAVEDecoder, CompressedFormatTagsAreRefusedByName)
{
	const TempDir dir;
	const auto file = [&](const std::string& name, const std::string& fmt, uint32 dataBytes = 64)
	{
		std::string chunks;
		AppendChunk(chunks, "fmt ", fmt);
		AppendChunk(chunks, "data", std::string(dataBytes, '\x5A'));
		WriteFileBytes(dir.file(name), Riff(chunks));
		return dir.file(name);
	};
	struct Case
	{
		const char* name;
		std::string fmt;
		const char32* reason;
	};
	const std::string otherFamily{"\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x72", 14};
	const std::vector<Case> cases = {
	    {"adpcm.wav", FmtBody(0x0002, 1, 8000, 4), U"Format tag 0x0002 is not supported"},
	    {"ima.wav", FmtBody(0x0011, 2, 8000, 4), U"Format tag 0x0011 is not supported"},
	    {"gsm.wav", FmtBody(0x0031, 1, 8000, 0), U"Format tag 0x0031 is not supported"},
	    {"mpeg.wav", FmtBody(0x0055, 2, 8000, 0), U"Format tag 0x0055 is not supported"},
	    {"wma.wav", FmtBody(0x0161, 2, 8000, 16), U"Format tag 0x0161 is not supported"},
	    {"ac3.wav", FmtBody(0x2000, 2, 8000, 16), U"Format tag 0x2000 is not supported"},
	    {"tag0.wav", FmtBody(0x0000, 1, 8000, 16), U"Format tag 0x0000 is not supported"},
	    {"alaw16.wav", FmtBody(6, 1, 8000, 16), U"A-law with 16 bits per sample is not supported"},
	    {"float16.wav", FmtBody(3, 1, 8000, 16), U"IEEE float with 16 bits per sample is not supported"},
	    {"ext-ac3.wav", ExtensibleFmt(0x2000, 2, 16, PcmFamily), U"Format tag 0x2000 is not supported"},
	    {"ext-other.wav", ExtensibleFmt(0x0001, 2, 16, otherFamily), U"names no known sub-format"},
	    {"ext-short.wav", FmtBody(0xFFFE, 2, 8000, 16), U"names no known sub-format"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		const std::string path = file(c.name, c.fmt);
		ExpectRefusedWithOneLine(path, {U"❌ WAVEDecoder::decode(): ", c.reason, TextCodec::FromUTF8(path)});
		EXPECT_TRUE(Streamed(path).empty());
	}

	// The extensible header with a PCM, float or G.711 sub-format decodes like the plain tag.
	struct Accepted
	{
		const char* name;
		std::string fmt;
		std::string data;
		WaveSample first;
	};
	const std::vector<Accepted> accepted = {
	    {"ext-pcm.wav", ExtensibleFmt(1, 2, 16, PcmFamily), std::string("\x00\x40\x00\xC0", 4), {0.5f, -0.5f}},
	    {"ext-float.wav", ExtensibleFmt(3, 1, 32, PcmFamily), std::string("\x00\x00\x80\x3E", 4), WaveSample{0.25f}},
	    {"ext-alaw.wav", ExtensibleFmt(6, 1, 8, PcmFamily), std::string("\xAA", 1), WaveSample{32256.0f / 32768.0f}},
	};
	for (const Accepted& a : accepted)
	{
		SCOPED_TRACE(a.name);
		std::string chunks;
		AppendChunk(chunks, "fmt ", a.fmt);
		AppendChunk(chunks, "data", a.data);
		const Wave wave = DecodeBytes(Riff(chunks));
		ASSERT_EQ(wave.size(), 1u);
		EXPECT_EQ(wave[0], a.first);
	}

	// A real AC-3 stream in WAVE, as ffmpeg writes it.
	if (HaveProgram("ffmpeg"))
	{
		const std::string ac3 = dir.file("real-ac3.wav");
		ASSERT_EQ(RunProcess({"ffmpeg", "-nostdin", "-loglevel", "error", "-f", "lavfi", "-i",
		                      "sine=frequency=440:duration=0.2:sample_rate=48000", "-c:a", "ac3", "-f", "wav", ac3})
		              .exitCode,
		          0);
		ExpectRefusedWithOneLine(ac3, {U"Format tag 0x2000 is not supported", TextCodec::FromUTF8(ac3)});
	}
}

TEST(WAVEDecoder, OversizedDataIsCappedToTheFile)
{
	// 100 bytes declaring 0xFFFFFFFF bytes of samples: only what is there is decoded, nothing huge is allocated.
	std::string chunks;
	AppendChunk(chunks, "fmt ", FmtBody(1, 2, 44100, 16));
	chunks += "data";
	Append32(chunks, 0xFFFFFFFFu);
	std::string bytes = Riff(chunks);
	bytes.resize(100, '\x01');
	const Wave wave = DecodeBytes(bytes);
	EXPECT_EQ(wave.size(), (100u - 44u) / 4u);
	EXPECT_EQ(wave.sampleRate(), 44100u);
}

TEST(AudioDecoderRegistry, DetectionAndSelection)
{
	const std::string wav = Pcm16Wave({1000, -1000, 2000, -2000}, 2);
	EXPECT_EQ(FormatOf(wav), AudioFormat::WAVE);

	std::string ogg = "OggS" + std::string(44, '\0');
	EXPECT_EQ(FormatOf(ogg), AudioFormat::OggVorbis);
	std::string opus = ogg;
	opus.replace(28, 8, "OpusHead");
	EXPECT_EQ(FormatOf(opus), AudioFormat::Opus);
	std::string opusAt44 = ogg;
	opusAt44.replace(44, 4, "Opus");
	EXPECT_EQ(FormatOf(opusAt44), AudioFormat::Opus);

	std::string midi{"MThd\0\0\0\x06\0\x01\0\x01\x01\xE0", 14};
	midi += std::string(10, '\0');
	EXPECT_EQ(FormatOf(midi), AudioFormat::MIDI);
	std::string midi3 = midi;
	midi3[9] = 3;
	EXPECT_EQ(FormatOf(midi3), AudioFormat::Unspecified);

	EXPECT_EQ(FormatOf("ID3" + std::string(20, '\0')), AudioFormat::MP3);
	EXPECT_EQ(FormatOf("\xFF\xFB" + std::string(20, '\0')), AudioFormat::MP3);
	EXPECT_EQ(FormatOf("\xFF\xF3" + std::string(20, '\0')), AudioFormat::Unspecified);
	EXPECT_EQ(FormatOf(std::string(4, '\0') + "ftypM4A " + std::string(10, '\0')), AudioFormat::AAC);
	EXPECT_EQ(FormatOf(std::string(4, '\0') + "ftypisom" + std::string(10, '\0')), AudioFormat::AAC);
	EXPECT_EQ(FormatOf(std::string("\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16) +
	                   std::string(4, '\0')),
	          AudioFormat::WMA);
	EXPECT_EQ(FormatOf("fLaC" + std::string(20, '\0')), AudioFormat::FLAC);
	// Fewer than 16 bytes are never looked at.
	EXPECT_EQ(FormatOf(wav.substr(0, 15)), AudioFormat::Unspecified);

	// The extension decides only when no header matches; it is lower-cased first.
	const std::string headless = std::string(4, '\0') + wav.substr(4);
	EXPECT_TRUE(DecodeBytes(headless, U"/tmp/a.wav").isEmpty());
	const Wave byHeader = DecodeBytes(wav, U"sound.MP3");
	EXPECT_EQ(byHeader.size(), 2u);

	// A requested format is trusted; AIFF has no decoder and falls back to detection.
	EXPECT_EQ(DecodeBytes(wav, U"", AudioFormat::AIFF).size(), 2u);
	EXPECT_EQ(DecodeBytes(wav, U"", AudioFormat::WAVE).size(), 2u);
	ExpectFailed(DecodeBytes(wav, U"", AudioFormat::OggVorbis));

	MemoryViewReader reader{wav.data(), static_cast<int64>(wav.size())};
	EXPECT_EQ(ZELVO_ENGINE(AudioDecoder)->decode(reader, StringView{U"WAVE"}).size(), 2u);
	MemoryViewReader again{wav.data(), static_cast<int64>(wav.size())};
	ExpectFailed(ZELVO_ENGINE(AudioDecoder)->decode(again, StringView{U"wave"}));
}

TEST(AudioDecoderRegistry, ListAddRemove)
{
	auto& registry = *ZELVO_ENGINE(AudioDecoder);
	const auto& list = registry.enumDecoder();
	std::vector<String> names;
	for (const auto& d : list)
	{
		names.emplace_back(d->name());
	}
	EXPECT_EQ(names, (std::vector<String>{U"WAVE", U"OggVorbis", U"Opus", U"MIDI", U"MP3", U"AAC", U"WMA", U"FLAC"}));

	struct Fake final : IAudioDecoder
	{
		String n;
		explicit Fake(String name) : n{std::move(name)} {}
		StringView name() const override { return n; }
		bool isHeader(const uint8 (&bytes)[48]) const override { return bytes[0] == 'Z'; }
		const Array<String>& possibleExtensions() const override
		{
			static const Array<String> e{String{U"zzz"}};
			return e;
		}
		AudioFormat audioFormat() const noexcept override { return AudioFormat::AIFF; }
		Wave decode(IReader&, FilePathView) const override { return Wave{size_t{7}}; }
		using IAudioDecoder::decode;
	};
	EXPECT_FALSE(registry.add(std::make_unique<Fake>(String{U"WAVE"})));
	ASSERT_TRUE(registry.add(std::make_unique<Fake>(String{U"Fake"})));
	EXPECT_EQ(list.size(), 9u);
	EXPECT_EQ(DecodeBytes("Z" + std::string(20, '\0')).size(), 7u);
	EXPECT_EQ(DecodeBytes(std::string(20, '\x01'), U"file.zzz").size(), 7u);
	registry.remove(U"Fake");
	EXPECT_EQ(list.size(), 8u);
	EXPECT_TRUE(DecodeBytes("Z" + std::string(20, '\0')).isEmpty());
}

TEST(AudioDecoderRegistry, FileAndResourcePaths)
{
	TempDir dir;
	const std::string path = dir.file("tone ü.wav");
	WriteFileBytes(path, Pcm16Wave({16384, -16384, 8192, -8192}, 1, 11025));
	const FilePath u32 = TextCodec::FromUTF8(path);
	const Wave wave{u32};
	ASSERT_EQ(wave.size(), 4u);
	EXPECT_EQ(wave.sampleRate(), 11025u);
	EXPECT_EQ(wave[1], WaveSample(-0.5f));
	EXPECT_EQ(AudioDecoder::GetAudioFormat(u32), AudioFormat::WAVE);
	EXPECT_EQ(AudioDecoder::GetAudioFormat(U"/no/such/file.wav"), AudioFormat::Unspecified);
	ExpectFailed(Wave{U"/no/such/file.wav"});
}
