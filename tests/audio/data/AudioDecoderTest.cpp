// The decoder registry and the WAVE reader inside a running engine: detection by header, format and extension,
// every accepted sample layout, the chunk walk, and inputs that must fail cleanly.
#include <gtest/gtest.h>

#include <cmath>

#include "AudioTestUtil.hpp"
#include "EngineTest.hpp"
#include "TestSupport.hpp"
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
		ExpectFailed(DecodeBytes(bytes, U"x.wav"));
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
