// Sounds streamed from their files: each format plays exactly the frames its whole-file Wave holds, loops back to
// its loop point on the same frame, seeks to the same frame, and reads nothing into memory of its own.
#include <cstring>
#include <string>
#include "AudioEngineFixture.hpp"
#include "AudioTestUtil.hpp"
#include "TestSupport.hpp"
#include "zlv/AudioDecoder.hpp"
#include "zlv/TextCodec.hpp"

namespace
{
	using namespace zlv;
	using namespace zlv::test;

	// About 0.68 s at 44100 Hz, long enough for the loop point at 12345 and the seek to 0.5 s
	// (frame 22050) to fall inside.
	constexpr size_t SourceFrames = 30000;

	// A rising tone under a slow swell, different on the two channels, so that every stretch of it is its own.
	std::string SweepWave()
	{
		std::string data;
		for (size_t i = 0; i < SourceFrames; ++i)
		{
			const double t = static_cast<double>(i) / Rate;
			const double envelope = 0.2 + 0.2 * t;
			// The left phase grows with t * (1 + t), so its pitch climbs from 300 Hz to about 700
			// Hz at the end, while the right channel stays at 500 Hz. A misplaced read or swapped
			// channels therefore changes the samples.
			const float values[2] = {static_cast<float>(envelope * std::sin(2.0 * std::numbers::pi * 300.0 * t * (1.0 + t))),
			                         static_cast<float>(envelope * std::sin(2.0 * std::numbers::pi * 500.0 * t))};
			char bytes[8];
			std::memcpy(bytes, values, 8);
			data.append(bytes, 8);
		}
		std::string chunks;
		// Format tag 3 is IEEE float: two channels of 32 bits, which matches the 8 bytes appended
		// for each frame.
		AppendChunk(chunks, "fmt ", FmtBody(3, 2, Rate, 32));
		AppendChunk(chunks, "data", data);
		return Riff(chunks);
	}

	// One test parameter: how ffmpeg makes the file and which format the decoder has to recognise
	// in it.
	struct StreamFormat
	{
		const char* name;
		const char* extension;
		// Placed between the input and the output path, because ffmpeg applies options to the file
		// that follows them.
		std::vector<std::string> codec;
		AudioFormat format;

		// GoogleTest finds this by argument-dependent lookup and prints the name instead of the
		// raw bytes of the struct.
		friend void PrintTo(const StreamFormat& f, std::ostream* os) { *os << f.name; }
	};

	// Lossy formats can be held to exact equality because the stream is compared with a Wave
	// decoded from the same encoded file, not with the source.
	const std::vector<StreamFormat> Formats = {
	    {"WAVE", "wav", {"-c:a", "pcm_s16le"}, AudioFormat::WAVE},
	    {"MP3", "mp3", {"-c:a", "libmp3lame", "-b:a", "192k"}, AudioFormat::MP3},
	    {"OggVorbis", "ogg", {"-c:a", "libvorbis", "-q:a", "5"}, AudioFormat::OggVorbis},
	    {"FLAC", "flac", {"-c:a", "flac"}, AudioFormat::FLAC},
	};

	// Runs each test once per format. The encoded files are made once for the suite and shared
	// through the static folder, so tests must only read them.
	class StreamingAudioTest : public AudioEngineTest, public ::testing::WithParamInterface<StreamFormat>
	{
	protected:
		static void SetUpTestSuite()
		{
			s_dir = std::make_unique<TempDir>();
			const std::string source = s_dir->file("source.wav");
			WriteFileBytes(source, SweepWave());
			for (const auto& f : Formats)
			{
				std::vector<std::string> argv{"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-i", source};
				argv.insert(argv.end(), f.codec.begin(), f.codec.end());
				argv.push_back(s_dir->file(std::string("sweep.") + f.extension));
				const auto made = RunProcess(argv);
				ASSERT_EQ(made.exitCode, 0) << made.err;
			}
			// Reached only when every file was encoded, since a failed ASSERT returns from this
			// function early.
			s_ready = true;
		}
		static void TearDownTestSuite() { s_dir.reset(); }

		// A fixture that could not be made fails every test instead of skipping it.
		void SetUp() override
		{
			AudioEngineTest::SetUp();
			ASSERT_TRUE(s_ready) << "the fixtures were not made";
		}

		// Valid only between suite set-up and tear-down, while s_dir holds the folder.
		static FilePath Path(const StreamFormat& f) { return TextCodec::FromUTF8(s_dir->file(std::string("sweep.") + f.extension)); }

		// Plays the sound alone from silence and gives its output.
		Output playAlone(const Audio& audio, const size_t frames)
		{
			audio.play();
			Output out = pull(frames, 700);
			audio.stop();
			// Mixes on past the stop, so nothing of this sound is left when the next one starts.
			pull(1024);
			return out;
		}

		// Index of the first frame where either channel differs at all, or the shorter length if
		// there is none. Callers compare it with the expected length, so a failure names the frame
		// where the two part.
		static size_t FirstDifference(const Output& a, const Output& b)
		{
			const size_t n = std::min(a.left.size(), b.left.size());
			for (size_t i = 0; i < n; ++i)
			{
				if ((a.left[i] != b.left[i]) || (a.right[i] != b.right[i]))
				{
					return i;
				}
			}
			return n;
		}

		static std::unique_ptr<TempDir> s_dir;
		static bool s_ready;
	};
	std::unique_ptr<TempDir> StreamingAudioTest::s_dir;
	bool StreamingAudioTest::s_ready = false;

	TEST_P(StreamingAudioTest, PlaysTheFramesOfItsWave)
	{
		const FilePath path = Path(GetParam());
		ASSERT_EQ(AudioDecoder::GetAudioFormat(path), GetParam().format);
		const Wave wave{path};
		ASSERT_FALSE(wave.isEmpty());

		const Audio stream{Audio::Stream, path};
		EXPECT_TRUE(stream.isStreaming());
		EXPECT_EQ(stream.sampleRate(), wave.sampleRate());
		// Only the reported length has some leeway; the frames played are compared exactly below.
		EXPECT_NEAR(static_cast<double>(stream.samples()), static_cast<double>(wave.size()), 2304.0);
		EXPECT_EQ(stream.getSamples(0), nullptr);

		const Audio memory{wave};
		// The 2000 extra frames take both sounds past their end, so a stream that stops early or
		// late shows up as a difference.
		const size_t frames = wave.size() + 2000;
		const Output fromMemory = playAlone(memory, frames);
		const Output fromStream = playAlone(stream, frames);
		EXPECT_EQ(FirstDifference(fromStream, fromMemory), frames);
		// It ended on its own after its last frame, like the Wave.
		EXPECT_FALSE(stream.isActive());
		EXPECT_GT(RMS(fromStream.left, 1000, 20000), 0.1);
	}

	TEST_P(StreamingAudioTest, LoopsBackToItsLoopPointOnTheSameFrame)
	{
		const FilePath path = Path(GetParam());
		const Wave wave{path};
		ASSERT_FALSE(wave.isEmpty());
		constexpr uint64 LoopBegin = 12345;

		const Audio memory{wave, true};
		memory.setLoopPoint(LoopBegin);
		const Audio stream{Audio::Stream, path, true};
		stream.setLoopPoint(LoopBegin);
		EXPECT_TRUE(stream.isLoop());

		// Three passes through the loop, in blocks that do not divide the lengths.
		const size_t frames = wave.size() + 3 * (wave.size() - LoopBegin) + 500;
		memory.play();
		const Output fromMemory = pull(frames, 700);
		const size_t memoryLoops = memory.loopCount();
		// Count and position are read while the voice still plays, to be compared with the stream
		// at the same frame.
		const double memoryPosition = memory.posSec();
		memory.stop();
		pull(1024);
		stream.play();
		const Output fromStream = pull(frames, 700);
		EXPECT_EQ(stream.loopCount(), memoryLoops);
		EXPECT_GE(stream.loopCount(), 3u);
		EXPECT_TRUE(stream.isPlaying());
		EXPECT_NEAR(stream.posSec(), memoryPosition, 1e-9);
		EXPECT_GT(memoryPosition, static_cast<double>(LoopBegin) / Rate);
		stream.stop();
		pull(1024);
		EXPECT_EQ(FirstDifference(fromStream, fromMemory), frames);
	}

	TEST_P(StreamingAudioTest, SeeksToTheSameFrameBackwardsAndForwards)
	{
		const FilePath path = Path(GetParam());
		const Wave wave{path};
		ASSERT_FALSE(wave.isEmpty());
		const Audio memory{wave};
		const Audio stream{Audio::Stream, path};

		const auto run = [&](const Audio& audio)
		{
			audio.play();
			Output out = pull(15000, 700);
			// Jumps back from frame 15000 to frame 4410.
			audio.seekTime(Duration{0.1});
			const Output back = pull(4000, 700);
			// Jumps ahead from frame 8410 to frame 22050. The 4000 frames that follow end at
			// 26050, before the sound does, so the position can still be checked.
			audio.seekTime(Duration{0.5});
			const Output ahead = pull(4000, 700);
			out.left.insert(out.left.end(), back.left.begin(), back.left.end());
			out.right.insert(out.right.end(), back.right.begin(), back.right.end());
			out.left.insert(out.left.end(), ahead.left.begin(), ahead.left.end());
			out.right.insert(out.right.end(), ahead.right.begin(), ahead.right.end());
			EXPECT_NEAR(audio.posSec(), 0.5 + 4000.0 / Rate, 1e-9);
			audio.stop();
			pull(1024);
			return out;
		};
		const Output fromMemory = run(memory);
		const Output fromStream = run(stream);
		EXPECT_EQ(FirstDifference(fromStream, fromMemory), fromMemory.left.size());
	}

	// The name becomes part of the test name, so it must be unique and hold only letters, digits
	// and underscores.
	INSTANTIATE_TEST_SUITE_P(Formats, StreamingAudioTest, ::testing::ValuesIn(Formats),
	                         [](const auto& info) { return std::string(info.param.name); });

	TEST_F(AudioEngineTest, StreamsOfUnreadableFilesGiveTheNullAudio)
	{
		TempDir dir;
		const std::string text = dir.file("text.mp3");
		WriteFileBytes(text, std::string(4000, 'x'));
		const std::string notWave = dir.file("riff.wav");
		// A RIFF header around zero bytes: it starts like a WAVE file but has no format or data
		// chunk to read.
		WriteFileBytes(notWave, Riff(std::string(64, '\0')));
		for (const std::string& file : {text, notWave, dir.file("missing.ogg")})
		{
			SCOPED_TRACE(file);
			const Audio audio{Audio::Stream, TextCodec::FromUTF8(file)};
			EXPECT_FALSE(audio.isStreaming());
			// The null audio can be told by its length of 22050 samples, half a second at 44100
			// Hz.
			EXPECT_EQ(audio.samples(), 22050u);
		}
	}

	TEST_F(AudioEngineTest, SeveralVoicesOfOneStreamReadOnTheirOwn)
	{
		TempDir dir;
		const std::string file = dir.file("sweep.wav");
		WriteFileBytes(file, SweepWave());
		const Audio stream{Audio::Stream, TextCodec::FromUTF8(file)};
		const Audio memory{Wave{TextCodec::FromUTF8(file)}};

		// A one-shot started 5000 frames after the main voice: each voice keeps its own place in the file.
		const auto run = [&](const Audio& audio)
		{
			audio.play();
			Output out = pull(5000, 700);
			audio.playOneShot(MixBus0, 1.0);
			// Both voices sound together here, 5000 frames apart in the file; a shared read
			// position would make them take frames from each other.
			const Output rest = pull(10000, 700);
			out.left.insert(out.left.end(), rest.left.begin(), rest.left.end());
			audio.stop();
			// The one-shot is a voice of its own, so it is stopped separately before the next run.
			audio.stopAllShots();
			pull(1024);
			return out.left;
		};
		const std::vector<float> fromMemory = run(memory);
		const std::vector<float> fromStream = run(stream);
		ASSERT_EQ(fromStream.size(), fromMemory.size());
		EXPECT_EQ(fromStream, fromMemory);
	}
}
