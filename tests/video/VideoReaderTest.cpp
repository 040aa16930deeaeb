// VideoReader on videos made by ffmpeg: what it announces, the frames it hands out in order and after a seek, the
// end, reads that skip frames already decoded, files it cannot read, and a stream that ends before its announced
// frame count.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "EngineTest.hpp"
#include "VideoFixtures.hpp"
#include "zlv/Format.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/VideoReader.hpp"

namespace
{
	using namespace zlv;
	using namespace zlv::test;

	// The middle pixel: flat frames make every pixel the frame's colour, and edges are where codecs blur.
	[[nodiscard]] Color Middle(const Image& image)
	{
		return image[image.height() / 2][image.width() / 2];
	}

	[[nodiscard]] bool SameImage(const Image& a, const Image& b)
	{
		if (a.size() != b.size())
		{
			return false;
		}
		for (int32 y = 0; y < a.height(); ++y)
		{
			for (int32 x = 0; x < a.width(); ++x)
			{
				if (a[y][x] != b[y][x])
				{
					return false;
				}
			}
		}
		return true;
	}

	[[nodiscard]] size_t LinesMentioning(const LogCapture& log, const StringView text)
	{
		size_t n = 0;
		for (const String& line : log.texts())
		{
			n += (line.indexOf(text) != String::npos) ? 1 : 0;
		}
		return n;
	}

	// The next read hands out frame `index`, known by its colour, and the position moves past it.
	void ExpectReadsFrame(VideoReader& reader, Image& frame, const int index, const int tolerance)
	{
		ASSERT_TRUE(reader.readFrame(frame)) << "frame " << index;
		EXPECT_TRUE(NearColor(Middle(frame), FrameColor(index), tolerance))
		    << "wanted frame " << index << ", got " << Format(Middle(frame)).toUTF8();
		EXPECT_EQ(reader.getCurrentFrameIndex(), size_t(index + 1));
	}

	class VideoReaderFiles : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			ASSERT_TRUE(Videos().error.empty()) << Videos().error;
		}
	};

	struct Readable
	{
		const char* name;
		String VideoFiles::*file;
		int tolerance;
	};

	const Readable ReadableFiles[] = {
	    {"uncompressed AVI", &VideoFiles::raw, 0},
	    {"MPEG-4 in MP4", &VideoFiles::mpeg4, 6},
	    {"AVI with a Unicode name", &VideoFiles::unicode, 0},
	};

	TEST_F(VideoReaderFiles, AnnouncesSizeRateAndCountThenHandsOutEveryFrameInOrder)
	{
		for (const Readable& c : ReadableFiles)
		{
			SCOPED_TRACE(c.name);
			const String& path = Videos().*(c.file);
			LogCapture log;
			VideoReader reader;
			ASSERT_TRUE(reader.open(path));
			EXPECT_TRUE(reader.isOpen());
			EXPECT_EQ(reader.frameCount(), size_t{VideoFrames});
			EXPECT_DOUBLE_EQ(reader.frameDurationSec(), 1.0 / VideoFPS);
			EXPECT_DOUBLE_EQ(reader.lengthSec(), 0.4);
			EXPECT_EQ(reader.getCurrentFrameIndex(), 0u);
			EXPECT_TRUE(log.contains(U"ℹ️ VideoReader: file `" + path +
			                         U"` opened (resolution: (64, 48), fps: 25, frameCount: 10)"))
			    << (log.texts().empty() ? std::string{"no log line"} : log.texts().back().toUTF8());

			Image frame;
			for (int k = 0; k < VideoFrames; ++k)
			{
				ASSERT_TRUE(reader.readFrame(frame)) << "frame " << k;
				EXPECT_EQ(frame.size(), (Point{VideoWidth, VideoHeight}));
				EXPECT_TRUE(NearColor(Middle(frame), FrameColor(k), c.tolerance))
				    << "frame " << k << ": " << Format(Middle(frame)).toUTF8();
				EXPECT_TRUE(NearColor(frame[0][0], FrameColor(k), c.tolerance + 2)) << "frame " << k;
				EXPECT_EQ(reader.getCurrentFrameIndex(), size_t(k + 1));
			}

			// Past the end: false, and the image keeps the last frame.
			const Image last = frame;
			EXPECT_FALSE(reader.readFrame(frame));
			EXPECT_TRUE(SameImage(frame, last));
			EXPECT_EQ(reader.getCurrentFrameIndex(), size_t{VideoFrames});
		}
	}

	TEST_F(VideoReaderFiles, EveryPixelOfAnUncompressedFrameArrivesExactlyInPlace)
	{
		VideoReader reader;
		ASSERT_TRUE(reader.open(Videos().pattern));
		ASSERT_EQ(reader.frameCount(), size_t{PatternFrames});
		Image frame;
		for (int k = 0; k < PatternFrames; ++k)
		{
			ASSERT_TRUE(reader.readFrame(frame)) << "frame " << k;
			ASSERT_EQ(frame.size(), (Point{PatternWidth, PatternHeight}));
			size_t wrong = 0;
			for (int32 y = 0; y < PatternHeight; ++y)
			{
				for (int32 x = 0; x < PatternWidth; ++x)
				{
					if (frame[y][x] != PatternColor(x, y, k))
					{
						ADD_FAILURE() << "frame " << k << " (" << x << ", " << y << "): " << Format(frame[y][x]).toUTF8();
						if (++wrong == 5)
						{
							return;
						}
					}
				}
			}
		}
	}

	TEST_F(VideoReaderFiles, AnImageOfAnySizeIsReplacedByTheWholeFrame)
	{
		// What the caller hands in, filled with a colour no frame has: none of it may show through.
		const struct
		{
			const char* name;
			Image image;
		} cases[] = {
		    {"empty", Image{}},
		    {"smaller", Image{Point{3, 2}, Color{1, 2, 3, 4}}},
		    {"larger", Image{Point{VideoWidth * 2, VideoHeight + 1}, Color{1, 2, 3, 4}}},
		    {"as wide, less high", Image{Point{VideoWidth, 5}, Color{1, 2, 3, 4}}},
		    {"the frame's size", Image{Point{VideoWidth, VideoHeight}, Color{1, 2, 3, 4}}},
		};
		for (const auto& c : cases)
		{
			SCOPED_TRACE(c.name);
			VideoReader reader;
			ASSERT_TRUE(reader.open(Videos().raw));
			Image frame = c.image;
			for (int k = 0; k < 3; ++k)
			{
				ASSERT_TRUE(reader.readFrame(frame)) << "frame " << k;
				ASSERT_EQ(frame.size(), (Point{VideoWidth, VideoHeight})) << "frame " << k;
				size_t wrong = 0;
				for (int32 y = 0; y < frame.height(); ++y)
				{
					for (int32 x = 0; x < frame.width(); ++x)
					{
						wrong += NearColor(frame[y][x], FrameColor(k), 2) ? 0 : 1;
					}
				}
				EXPECT_EQ(wrong, 0u) << "frame " << k;
			}
		}
	}

	TEST_F(VideoReaderFiles, SeeksHandOutTheFrameAtTheNewIndexAndReadOnFromThere)
	{
		for (const Readable& c : ReadableFiles)
		{
			SCOPED_TRACE(c.name);
			VideoReader reader;
			ASSERT_TRUE(reader.open(Videos().*(c.file)));
			Image frame;
			// Forward past the look-ahead frame, backward to a frame between key frames, then on in order.
			const struct
			{
				size_t seekTo;
				int expected;
			} steps[] = {{7, 7}, {2, 2}, {size_t(-1), 3}, {size_t(-1), 4}, {9, 9}, {0, 0}, {size_t(-1), 1}, {6, 6}};
			for (const auto& step : steps)
			{
				if (step.seekTo != size_t(-1))
				{
					reader.setCurrentFrameIndex(step.seekTo);
					EXPECT_EQ(reader.getCurrentFrameIndex(), step.seekTo);
				}
				ExpectReadsFrame(reader, frame, step.expected, c.tolerance);
			}

			// An index beyond the end stops at the frame count: nothing more to read.
			reader.setCurrentFrameIndex(1000);
			EXPECT_EQ(reader.getCurrentFrameIndex(), size_t{VideoFrames});
			const Image before = frame;
			EXPECT_FALSE(reader.readFrame(frame));
			EXPECT_TRUE(SameImage(frame, before));
		}
	}

	TEST_F(VideoReaderFiles, ReadsThatSkipFramesAlreadyDecodedHandOutTheWantedOne)
	{
		for (const Readable& c : ReadableFiles)
		{
			SCOPED_TRACE(c.name);
			VideoReader reader;
			ASSERT_TRUE(reader.open(Videos().*(c.file)));
			Image frame;
			// Each pause lets the reader decode ahead as far as it goes, so that the skip lands on a frame already
			// waiting, on the one after all the waiting ones, or (without a pause) wherever the reader is.
			const struct
			{
				int read;
				int pauseMs;
				int skipTo;
			} steps[] = {{0, 200, 2}, {3, 200, 6}, {7, 0, 9}};
			for (const auto& step : steps)
			{
				ExpectReadsFrame(reader, frame, step.read, c.tolerance);
				std::this_thread::sleep_for(std::chrono::milliseconds(step.pauseMs));
				reader.setCurrentFrameIndex(size_t(step.skipTo));
				ExpectReadsFrame(reader, frame, step.skipTo, c.tolerance);
			}
		}
	}

	TEST_F(VideoReaderFiles, FilesThatCannotBeReadOpenNothingAndLogNothing)
	{
		const struct
		{
			const char* name;
			String path;
		} cases[] = {
		    {"missing", Videos().missing},
		    {"empty", Videos().empty},
		    {"noise", Videos().noise},
		    {"prefix of an MP4", Videos().prefix},
		    {"folder", Videos().folder},
		    {"embedded resource", U"//example/video.mp4"},
		    {"empty path", U""},
		};
		for (const auto& c : cases)
		{
			SCOPED_TRACE(c.name);
			// A reader with a good file open: a failed open still closes it.
			VideoReader reader;
			ASSERT_TRUE(reader.open(Videos().raw));
			LogCapture log;
			EXPECT_FALSE(reader.open(c.path));
			EXPECT_FALSE(reader.isOpen());
			EXPECT_EQ(reader.frameCount(), 0u);
			EXPECT_EQ(reader.getCurrentFrameIndex(), 0u);
			EXPECT_DOUBLE_EQ(reader.frameDurationSec(), 1.0 / 30.0);
			EXPECT_EQ(reader.lengthSec(), 0.0);
			Image image{Point{2, 2}, Color{1, 2, 3, 4}};
			EXPECT_FALSE(reader.readFrame(image));
			EXPECT_TRUE(SameImage(image, Image{Point{2, 2}, Color{1, 2, 3, 4}}));
			EXPECT_EQ(LinesMentioning(log, U"VideoReader"), 0u);
		}

		// Never opened at all.
		const VideoReader fresh;
		EXPECT_FALSE(fresh.isOpen());
		EXPECT_EQ(fresh.frameCount(), 0u);
		EXPECT_EQ(fresh.lengthSec(), 0.0);
	}

	TEST_F(VideoReaderFiles, AStreamEndingBeforeItsAnnouncedCountReportsTheEnd)
	{
		VideoReader reader;
		ASSERT_TRUE(reader.open(Videos().truncated));
		ASSERT_EQ(reader.frameCount(), size_t{VideoFrames});
		Image frame;
		const int present = Videos().truncatedFrames;
		for (int k = 0; k < present; ++k)
		{
			ASSERT_TRUE(reader.readFrame(frame)) << "frame " << k;
			EXPECT_EQ(Middle(frame), FrameColor(k)) << "frame " << k;
		}
		// The first missing frame, and every read after it: false, the last real frame stays in the image (no
		// older buffer comes back), and the index stays on the missing frame.
		for (int attempt = 0; attempt < 3; ++attempt)
		{
			EXPECT_FALSE(reader.readFrame(frame)) << "attempt " << attempt;
			EXPECT_EQ(Middle(frame), FrameColor(present - 1)) << "attempt " << attempt;
			EXPECT_EQ(frame.size(), (Point{VideoWidth, VideoHeight}));
			EXPECT_EQ(reader.getCurrentFrameIndex(), size_t(present));
		}
		// Frames beyond the end of the data after a seek are missing too.
		reader.setCurrentFrameIndex(8);
		EXPECT_FALSE(reader.readFrame(frame));
		EXPECT_EQ(Middle(frame), FrameColor(present - 1));

		// The frames that are there can still be read.
		reader.setCurrentFrameIndex(1);
		ASSERT_TRUE(reader.readFrame(frame));
		EXPECT_EQ(Middle(frame), FrameColor(1));
		ASSERT_TRUE(reader.readFrame(frame));
		EXPECT_EQ(Middle(frame), FrameColor(2));
	}

	TEST_F(VideoReaderFiles, CopiesShareOnePositionAndReopeningStartsAgain)
	{
		VideoReader reader;
		ASSERT_TRUE(reader.open(Videos().raw));
		VideoReader copy = reader;
		Image frame;
		ASSERT_TRUE(reader.readFrame(frame));
		ASSERT_TRUE(copy.readFrame(frame));
		EXPECT_EQ(Middle(frame), FrameColor(1));
		EXPECT_EQ(reader.getCurrentFrameIndex(), 2u);

		// A new open closes the old file and begins at frame 0 of the new one.
		ASSERT_TRUE(copy.open(Videos().mpeg4));
		EXPECT_EQ(reader.getCurrentFrameIndex(), 0u);
		ASSERT_TRUE(reader.readFrame(frame));
		EXPECT_TRUE(NearColor(Middle(frame), FrameColor(0), 6));
	}

	TEST_F(VideoReaderFiles, ClosingWhileTheReaderThreadWaitsEndsIt)
	{
		// Many readers opened and dropped at once, each with its thread decoding ahead or waiting.
		for (int i = 0; i < 16; ++i)
		{
			VideoReader reader;
			ASSERT_TRUE(reader.open(Videos().raw));
			if (i % 2)
			{
				Image frame;
				ASSERT_TRUE(reader.readFrame(frame));
			}
		}
	}
}
