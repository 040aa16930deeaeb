// The encoder registry, the WAVE writer's exact bytes and the Ogg Vorbis writer, inside a running engine.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "AudioTestUtil.hpp"
#include "EngineTest.hpp"
#include "TestSupport.hpp"
#include "audio/encoder/IZelvoAudioEncoder.hpp"
#include "core/engine/EngineCore.hpp"
#include "zlv/AudioDecoder.hpp"
#include "zlv/AudioEncoder.hpp"
#include "zlv/MemoryViewReader.hpp"
#include "zlv/TextCodec.hpp"

using namespace zlv;
using namespace zlv::test;

namespace
{
	// The right channel is the left one negated, so a swapped, mixed or dropped channel shows up
	// in the result. Nothing is clamped here: an amplitude above 1 gives samples outside [-1, 1],
	// which the Ogg Vorbis test relies on.
	Wave Sine(double hz, double seconds, uint32 rate, float amplitude = 0.5f)
	{
		Wave wave{Duration{seconds}, rate};
		for (size_t i = 0; i < wave.size(); ++i)
		{
			const float v = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / rate));
			wave[i] = WaveSample{v, -v};
		}
		return wave;
	}

	FilePath U32(const std::string& s)
	{
		return TextCodec::FromUTF8(s);
	}

	// Accepts the first `room` bytes, then refuses everything.
	class FullWriter final : public IWriter
	{
	public:
		// The limit applies to the position, not to the sum of bytes written: after setPos() moves
		// back, the bytes up to `room` can be written again.
		explicit FullWriter(int64 room) : m_room{room} {}
		bool isOpen() const override { return true; }
		int64 size() override { return m_pos; }
		int64 getPos() override { return m_pos; }
		bool setPos(int64 pos) override
		{
			m_pos = pos;
			return true;
		}
		// The data is ignored and only the count matters. With a room of 10 and the position at 8,
		// a write of 4 returns 2, and the next one returns 0. The lower bound of 0 covers a
		// position that setPos() has put beyond the room.
		int64 write(const void*, int64 size) override
		{
			const int64 n = std::clamp<int64>(m_room - m_pos, 0, size);
			m_pos += n;
			return n;
		}

	private:
		int64 m_room;
		int64 m_pos = 0;
	};
}

TEST(WAVEEncoder, OneFrameFileIsTheExactHeader)
{
	const Wave wave{size_t{1}, WaveSample{1.0f, -1.0f}, 22050};
	const ByteArray bytes = AudioEncoder::Encode(wave, AudioFormat::WAVE);
	std::string expected = "RIFF";
	// The RIFF size leaves out its own 8 leading bytes: the whole file is 48 bytes, a 44-byte
	// header and one 4-byte frame, so 40 is stored.
	Append32(expected, 40);
	expected += "WAVEfmt ";
	Append32(expected, 16);
	Append16(expected, 1);
	Append16(expected, 2);
	Append32(expected, 22050);
	// Bytes per second: the rate times 4, as a frame is two channels of 2 bytes.
	Append32(expected, 22050 * 4);
	Append16(expected, 4);
	Append16(expected, 16);
	expected += "data";
	Append32(expected, 4);
	// Full scale is not symmetric in 16 bits: 1.0 would give 32768 and is held at 32767, while
	// -1.0 reaches -32768 exactly.
	Append16(expected, 32767);
	Append16(expected, static_cast<uint16>(-32768));
	EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
	EXPECT_EQ(bytes.size(), 48u);
}

TEST(WAVEEncoder, ConversionClampsAndTruncates)
{
	Wave wave{size_t{4}};
	wave[0] = WaveSample{0.5f, -0.5f};
	wave[1] = WaveSample{2.0f, -3.0f};
	wave[2] = WaveSample{0.99999f, -0.00002f};
	wave[3] = WaveSample{std::nanf(""), 0.0f};
	const ByteArray bytes = AudioEncoder::Encode(wave, AudioFormat::WAVE);
	ASSERT_EQ(bytes.size(), 44u + 16u);
	// The index counts single samples after the 44-byte header, low byte first, so at(2) is the
	// left sample of frame 1 and at(3) its right one.
	const auto at = [&](size_t i) { return static_cast<int16>(bytes[44 + 2 * i] | (bytes[45 + 2 * i] << 8)); };
	EXPECT_EQ(at(0), 16384);
	EXPECT_EQ(at(1), -16384);
	EXPECT_EQ(at(2), 32767);
	EXPECT_EQ(at(3), -32768);
	// 0.99999 * 32768 is about 32767.67 and -0.00002 * 32768 about -0.66. Both lose their fraction
	// towards zero, which gives 32767 and 0; rounding down would turn the second into -1.
	EXPECT_EQ(at(4), 32767);
	EXPECT_EQ(at(5), 0);
	// NaN has no integer value, so the writer has to map it itself; silence is expected.
	EXPECT_EQ(at(6), 0);
}

TEST(AudioEncoder, SaveByExtensionAndFormat)
{
	TempDir dir;
	const Wave wave = Sine(440.0, 0.25, 44100);

	const FilePath upper = U32(dir.file("tone.WAV"));
	ASSERT_TRUE(wave.save(upper));
	const Wave back{upper};
	ASSERT_EQ(back.size(), wave.size());
	// Conversion to 16 bits drops a fraction of a step, so a sample may come back off by up to one
	// step, 1/32768.
	EXPECT_NEAR(back[1000].left, wave[1000].left, 1.0 / 32768.0);
	EXPECT_NEAR(back[1000].right, wave[1000].right, 1.0 / 32768.0);

	// Unsupported extensions and formats: false, and no file appears.
	for (const char* name : {"tone.mp3", "tone", "tone.flac"})
	{
		EXPECT_FALSE(wave.save(U32(dir.file(name)))) << name;
		EXPECT_FALSE(std::filesystem::exists(dir.file(name))) << name;
	}
	for (AudioFormat f : {AudioFormat::MP3, AudioFormat::AAC, AudioFormat::Opus, AudioFormat::WMA, AudioFormat::FLAC,
	                      AudioFormat::MIDI})
	{
		EXPECT_FALSE(AudioEncoder::Save(wave, f, U32(dir.file("forced.wav"))));
	}
	EXPECT_FALSE(std::filesystem::exists(dir.file("forced.wav")));

	// The format wins over the extension.
	ASSERT_TRUE(AudioEncoder::Save(wave, AudioFormat::OggVorbis, U32(dir.file("really-ogg.wav"))));
	// Detection goes by the header, so this shows what was really written under the .wav name.
	EXPECT_EQ(AudioDecoder::GetAudioFormat(U32(dir.file("really-ogg.wav"))), AudioFormat::OggVorbis);

	EXPECT_FALSE(Wave{}.save(U32(dir.file("empty.wav"))));
	EXPECT_FALSE(std::filesystem::exists(dir.file("empty.wav")));
	// A path below a regular file cannot be created.
	ASSERT_TRUE(wave.save(U32(dir.file("plain.wav"))));
	EXPECT_FALSE(wave.save(U32(dir.file("plain.wav/x.wav"))));

	EXPECT_EQ(AudioFormatName(AudioFormat::OggVorbis), StringView{U"OggVorbis"});
	// A format that cannot be written has an empty name here, even though the decoder side knows
	// FLAC.
	EXPECT_EQ(AudioFormatName(AudioFormat::FLAC), StringView{U""});
	EXPECT_EQ(ZELVO_ENGINE(AudioEncoder)->getEncoderNameFromExtension(U"ogg"), String{U"OggVorbis"});
	EXPECT_EQ(ZELVO_ENGINE(AudioEncoder)->getEncoderNameFromExtension(U""), String{});
}

TEST(AudioEncoder, WriteFailuresAreReported)
{
	const Wave wave = Sine(440.0, 1.0, 44100);
	const ByteArray whole = AudioEncoder::Encode(wave, AudioFormat::OggVorbis);
	ASSERT_GT(whole.size(), 1000u);
	// One second of stereo takes 44 + 44100 * 4 = 176444 bytes, so each of these is too small. A
	// room of 44 takes the whole header and then fails on the first sample.
	for (int64 room : {0, 10, 44, 5000, 100000})
	{
		FullWriter wav{room};
		EXPECT_FALSE(AudioEncoder::Encode(wave, AudioFormat::WAVE, wav)) << room;
	}
	// The last value is one byte short of the full stream, so a failure in the very last write
	// must be reported too.
	for (int64 room : {int64{0}, int64{10}, int64{500}, static_cast<int64>(whole.size()) - 1})
	{
		FullWriter ogg{room};
		EXPECT_FALSE(AudioEncoder::Encode(wave, AudioFormat::OggVorbis, ogg)) << room;
	}
	// Exactly enough room succeeds, which shows that the failures above come from the missing
	// space. This needs both encodes of the same wave to have the same length.
	FullWriter enough{static_cast<int64>(whole.size())};
	EXPECT_TRUE(AudioEncoder::Encode(wave, AudioFormat::OggVorbis, enough));
	if (std::filesystem::exists("/dev/full"))
	{
		// The buffered file writer only finds the full disk when it flushes.
		EXPECT_FALSE(AudioEncoder::Save(wave, AudioFormat::WAVE, U"/dev/full"));
		EXPECT_FALSE(AudioEncoder::Save(wave, AudioFormat::OggVorbis, U"/dev/full"));
	}
}

TEST(OggVorbisEncoder, SaveAndReload)
{
	TempDir dir;
	for (const uint32 rate : {44100u, 22050u})
	{
		const Wave wave = Sine(440.0, 1.0, rate);
		// Both rates use the same name, so the second save also has to replace an existing file.
		const FilePath path = U32(dir.file("tone.ogg"));
		ASSERT_TRUE(wave.save(path)) << rate;
		const ByteArray bytes{path};
		const std::string text(bytes.begin(), bytes.end());
		EXPECT_NE(text.find("ENCODER=Zelvo"), std::string::npos);

		const Wave back{path};
		// The codec is lossy in its values but not in its length: the frame count must match
		// exactly.
		ASSERT_EQ(back.size(), wave.size()) << rate;
		EXPECT_EQ(back.sampleRate(), rate);
		EXPECT_NEAR(Rms(back, 0), Rms(wave, 0), 0.02 * Rms(wave, 0));
		EXPECT_NEAR(Rms(back, 1), Rms(wave, 1), 0.02 * Rms(wave, 1));
		EXPECT_NEAR(PeakFrequency(back), 440.0, 2.0);
		// The channels stay apart: the right one is the inverted left one.
		EXPECT_NEAR(back[rate / 2].left, -back[rate / 2].right, 0.02);
	}

	// Fewer than 512 frames go out as a single chunk and still decode in full.
	const Wave shortWave = Sine(1000.0, 0.005, 44100);
	ASSERT_LT(shortWave.size(), 512u);
	const ByteArray shortBytes = AudioEncoder::Encode(shortWave, AudioFormat::OggVorbis);
	MemoryViewReader reader{shortBytes.data(), static_cast<int64>(shortBytes.size())};
	EXPECT_EQ(AudioDecoder::Decode(reader).size(), shortWave.size());

	// Values outside [-1, 1] reach the encoder unclamped.
	const Wave loud = Sine(440.0, 0.5, 44100, 1.5f);
	const ByteArray loudBytes = AudioEncoder::Encode(loud, AudioFormat::OggVorbis);
	MemoryViewReader loudReader{loudBytes.data(), static_cast<int64>(loudBytes.size())};
	// The peak put in is 1.5. A clamp at 1 on either side, encoder or decoder, would keep the
	// result below 1.2.
	EXPECT_GT(PeakLevel(AudioDecoder::Decode(loudReader), 0, loud.size()), 1.2f);
}
