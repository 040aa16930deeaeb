// Audio files made to cost: a MIDI event hours away and a RIFF file dressed as compressed audio. Each gives the
// empty wave at once, without reserving what its sizes declare; the measured figures go to the test's output.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "CallCost.hpp"
#include "EngineTest.hpp"
#include "HostileInputs.hpp"
#include "TestSupport.hpp"
#include "audio/codec/IZelvoAudioCodec.hpp"
#include "audio/decoder/AudioStreamReader.hpp"
#include "audio/soundfont/IZelvoSoundFont.hpp"
#include "core/engine/EngineCore.hpp"
#include "zlv/AudioDecoder.hpp"
#include "zlv/MemoryViewReader.hpp"
#include "zlv/TextCodec.hpp"

using namespace zlv;
using namespace zlv::test;

namespace
{
	size_t HostileAudioFailLines(const LogCapture& log)
	{
		size_t n = 0;
		for (const auto& line : log.lines())
		{
			n += (line.level == EngineLogLevel::Fail);
		}
		return n;
	}

	void ReportCost(const char* name, const CallCost& cost)
	{
		std::printf("%-22s %.2f ms, peak +%.2f MiB\n", name, cost.milliseconds, cost.peakGrowthMiB);
		// Generous bounds for a loaded machine and the sanitizers: before, these took tens of seconds and gigabytes
		// or ended the process.
		EXPECT_LT(cost.milliseconds, 1000.0) << name;
		if (cost.memoryMeasured)
		{
			EXPECT_LT(cost.peakGrowthMiB, 10.0) << name;
		}
	}
}

TEST(HostileAudio, MidiEventFarAwayGivesTheEmptyWaveAndOneFailLine)
{
	const std::string bytes = hostile::LongGapMIDI();
	ASSERT_EQ(bytes.size(), 33u);
	LogCapture log;
	Wave wave{size_t{1}, 22050};
	const CallCost cost = MeasureCall(
	    [&]
	    {
		    MemoryViewReader reader{bytes.data(), static_cast<int64>(bytes.size())};
		    wave = AudioDecoder::Decode(reader);
	    });
	EXPECT_TRUE(wave.isEmpty());
	EXPECT_EQ(wave.sampleRate(), 44100u);
	EXPECT_EQ(HostileAudioFailLines(log), 1u);
	for (const auto& line : log.lines())
	{
		if (line.level == EngineLogLevel::Fail)
		{
			// About 1.4e9 ms: 0x0FFFFFFF ticks of 96 to the beat at 500 ms a beat, and the half-second tail.
			EXPECT_EQ(line.text, U"❌ SoundFont::renderMIDI(): The MIDI file lasts 1398102 s, longer than the 1200 s "
			                     U"that can be rendered");
		}
	}
	ReportCost("midi-long-gap", cost);
}

TEST(HostileAudio, MidiLongerThanTheLimitIsRefusedBeforeRendering)
{
	// One note, then the end of the track 21 minutes later (96 ticks a beat, 500 ms a beat: 2520 beats).
	std::string track("\x00\x90\x3C\x40", 4);
	const uint32 ticks = static_cast<uint32>(MaxMidiRenderSeconds * 1.05 / 0.5 * 96);
	track += static_cast<char>(0x80 | ((ticks >> 21) & 0x7F));
	track += static_cast<char>(0x80 | ((ticks >> 14) & 0x7F));
	track += static_cast<char>(0x80 | ((ticks >> 7) & 0x7F));
	track += static_cast<char>(ticks & 0x7F);
	track += std::string("\xFF\x2F\x00", 3);
	std::string file("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60MTrk", 18);
	hostile::PutBE32(file, static_cast<uint32_t>(track.size()));
	file += track;
	LogCapture log;
	const CallCost cost = MeasureCall(
	    [&]
	    {
		    MemoryViewReader reader{file.data(), static_cast<int64>(file.size())};
		    EXPECT_TRUE(AudioDecoder::Decode(reader).isEmpty());
	    });
	EXPECT_EQ(HostileAudioFailLines(log), 1u);
	ReportCost("midi-21-minutes", cost);
}

TEST(HostileAudio, RiffDressedAsCompressedAudioIsReadWithTheFormatsOwnDemuxer)
{
	const std::string bytes = hostile::DisguisedRIFF();
	const TempDir dir;
	// FFmpeg and the libraries it brings load on the first decode (tens of milliseconds and megabytes, once per
	// process): that happens here, outside the measurements.
	{
		MemoryViewReader reader{bytes.data(), static_cast<int64>(bytes.size())};
		(void)ZELVO_ENGINE(AudioCodec)->decode(reader, AudioFormat::MP3);
	}
	for (const AudioFormat format : {AudioFormat::FLAC, AudioFormat::MP3, AudioFormat::AAC, AudioFormat::WMA})
	{
		SCOPED_TRACE(static_cast<int>(format));
		const CallCost whole = MeasureCall(
		    [&]
		    {
			    MemoryViewReader reader{bytes.data(), static_cast<int64>(bytes.size())};
			    const Wave wave = AudioDecoder::Decode(reader, format);
			    EXPECT_TRUE(wave.isEmpty());
			    EXPECT_EQ(wave.sampleRate(), 44100u);
		    });
		ReportCost("riff-as-compressed", whole);
		const CallCost codec = MeasureCall(
		    [&]
		    {
			    MemoryViewReader reader{bytes.data(), static_cast<int64>(bytes.size())};
			    EXPECT_TRUE(ZELVO_ENGINE(AudioCodec)->decode(reader, format).isEmpty());
		    });
		ReportCost("riff-through-codec", codec);
	}
	// The streaming readers of MP3 and FLAC files, as a streamed Audio opens them.
	for (const auto& [name, format] : {std::pair{"riff.flac", AudioFormat::FLAC}, std::pair{"riff.mp3", AudioFormat::MP3}})
	{
		WriteFileBytes(dir.file(name), bytes);
		const CallCost stream = MeasureCall(
		    [&] { EXPECT_EQ(audio::OpenAudioStream(TextCodec::FromUTF8(dir.file(name)), format), nullptr); });
		ReportCost(name, stream);
	}
	// A real FLAC file still opens with its own demuxer.
	const std::string flac = dir.file("tone.flac");
	ASSERT_EQ(RunProcess({"ffmpeg", "-nostdin", "-loglevel", "error", "-f", "lavfi", "-i",
	                      "sine=frequency=440:duration=0.2:sample_rate=44100", flac})
	              .exitCode,
	          0);
	const Wave tone = AudioDecoder::Decode(TextCodec::FromUTF8(flac), AudioFormat::FLAC);
	EXPECT_NEAR(static_cast<double>(tone.size()), 8820.0, 1.0);
	EXPECT_NE(audio::OpenAudioStream(TextCodec::FromUTF8(flac), AudioFormat::FLAC), nullptr);
}
