// VideoTexture on the OpenGL renderer: the frame it shows is read back from the pixels it draws, while the play
// position moves through the frame intervals, wraps, stops at the end, jumps and is shared by copies.
#include <gtest/gtest.h>
#include <cmath>
#include "EngineTest.hpp"
#include "VideoFixtures.hpp"
#include "core/engine/EngineCore.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "zlv/Format.hpp"
#include "zlv/Graphics2D.hpp"
#include "zlv/Scene.hpp"
#include "zlv/VideoTexture.hpp"

namespace
{
	using namespace zlv;
	using namespace zlv::test;

	[[nodiscard]] CRenderer_GL4& Renderer()
	{
		return *static_cast<CRenderer_GL4*>(ZELVO_ENGINE(Renderer));
	}

	class VideoTextureGL : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			ASSERT_TRUE(Videos().error.empty()) << Videos().error;
			Scene::SetBackground(ColorF{0, 0, 0, 1});
			Renderer().clear();
		}

		void TearDown() override
		{
			Renderer().flush();
			Scene::SetBackground(Scene::DefaultBackgroundColor);
		}

		// The colour the texture shows, drawn at (100, 100) on a cleared frame.
		[[nodiscard]] static Color Shown(const VideoTexture& video, const Point at = Point{VideoWidth / 2, VideoHeight / 2})
		{
			Renderer().clear();
			video.draw(100, 100);
			Renderer().flush();
			EXPECT_TRUE(Renderer().captureScreenshot());
			const Image& frame = Renderer().getScreenCapture();
			return frame[100 + at.y][100 + at.x];
		}

		// Uncompressed frames are exact; MPEG-4 moves the flat colours by a few steps.
		[[nodiscard]] static ::testing::AssertionResult ShowsFrame(const VideoTexture& video, const int k,
		                                                           const int tolerance = 2)
		{
			const Color c = Shown(video);
			if (NearColor(c, FrameColor(k), tolerance))
			{
				return ::testing::AssertionSuccess();
			}
			// Name the frame it shows instead, when it is one.
			for (int other = 0; other < VideoFrames; ++other)
			{
				if (NearColor(c, FrameColor(other), tolerance))
				{
					return ::testing::AssertionFailure() << "shows frame " << other << ", not " << k;
				}
			}
			return ::testing::AssertionFailure() << "shows " << Format(c).toUTF8() << ", not frame " << k;
		}
	};

	TEST_F(VideoTextureGL, LoadedTextureShowsFrameZeroAndFollowsEveryFrameInterval)
	{
		const VideoTexture video{Videos().raw, Loop::No};
		ASSERT_FALSE(video.isEmpty());
		ASSERT_TRUE(static_cast<bool>(video));
		EXPECT_EQ(video.size(), (Point{VideoWidth, VideoHeight}));
		EXPECT_EQ(video.width(), VideoWidth);
		EXPECT_EQ(video.height(), VideoHeight);
		EXPECT_DOUBLE_EQ(video.lengthSec(), 0.4);
		EXPECT_FALSE(video.isLoop());
		EXPECT_EQ(video.posSec(), 0.0);
		EXPECT_TRUE(ShowsFrame(video, 0));

		// Steps of 7 ms (not a divisor of the 40 ms frame): the frame shown is the one whose interval holds the
		// position, on every step.
		for (int step = 1; step <= 58; ++step)
		{
			video.advance(0.007);
			const double pos = video.posSec();
			const int k = std::min(VideoFrames - 1, static_cast<int>(pos / 0.04));
			ASSERT_TRUE(ShowsFrame(video, k)) << "at " << pos << " s";
		}
		// Not looping: the position stays at the length and the last frame stays.
		EXPECT_DOUBLE_EQ(video.posSec(), 0.4);
		video.advance(0.1);
		EXPECT_DOUBLE_EQ(video.posSec(), 0.4);
		EXPECT_TRUE(ShowsFrame(video, VideoFrames - 1));
	}

	TEST_F(VideoTextureGL, LoopingWrapsAndNotLoopingStopsAtTheEnd)
	{
		const VideoTexture looping{Videos().raw};
		EXPECT_TRUE(looping.isLoop());
		looping.advance(0.5);
		EXPECT_NEAR(looping.posSec(), std::fmod(0.5, 0.4), 1e-12);
		EXPECT_TRUE(ShowsFrame(looping, 2));
		// Across the end again, into frame 7.
		looping.advance(0.6);
		EXPECT_NEAR(looping.posSec(), 0.3, 1e-9);
		EXPECT_TRUE(ShowsFrame(looping, 7));

		const VideoTexture once{Videos().raw, Loop::No};
		once.advance(0.5);
		EXPECT_DOUBLE_EQ(once.posSec(), 0.4);
		EXPECT_TRUE(ShowsFrame(once, VideoFrames - 1));
	}

	TEST_F(VideoTextureGL, SetPosSecClampsAndTakesEffectAtTheNextAdvanceAndResetShowsFrameZeroAtOnce)
	{
		const VideoTexture video{Videos().mpeg4, Loop::No};
		video.setPosSec(-3);
		EXPECT_EQ(video.posSec(), 0.0);
		video.setPosSec(100);
		EXPECT_DOUBLE_EQ(video.posSec(), 0.4);

		video.setPosSec(0.21);
		EXPECT_TRUE(ShowsFrame(video, 0, 6)) << "before the next advance";
		video.advance(0);
		EXPECT_TRUE(ShowsFrame(video, 5, 6));
		// Backwards across a key frame.
		video.setPosSec(0.13);
		video.advance(0);
		EXPECT_TRUE(ShowsFrame(video, 3, 6));
		video.advance(0);
		EXPECT_TRUE(ShowsFrame(video, 3, 6));

		video.reset();
		EXPECT_EQ(video.posSec(), 0.0);
		EXPECT_TRUE(ShowsFrame(video, 0, 6));
	}

	TEST_F(VideoTextureGL, CopiesShareThePositionAndReleaseEmptiesOnlyTheHandle)
	{
		const VideoTexture video{Videos().raw};
		const VideoTexture copy = video;
		video.advance(0.1);
		EXPECT_DOUBLE_EQ(copy.posSec(), 0.1);
		EXPECT_TRUE(ShowsFrame(copy, 2));
		copy.advance(0.1);
		EXPECT_DOUBLE_EQ(video.posSec(), 0.2);

		video.release();
		EXPECT_TRUE(video.isEmpty());
		EXPECT_EQ(video.posSec(), 0.0);
		EXPECT_EQ(video.lengthSec(), 0.0);
		EXPECT_FALSE(copy.isEmpty());
		copy.advance(0.04);
		EXPECT_TRUE(ShowsFrame(copy, 6));

		VideoTexture a{Videos().raw};
		VideoTexture b;
		a.swap(b);
		EXPECT_TRUE(a.isEmpty());
		EXPECT_FALSE(b.isEmpty());
	}

	TEST_F(VideoTextureGL, HasNoMipmapsWhateverTheDescriptionAsks)
	{
		for (const TextureDesc desc : {TextureDesc::Mipped, TextureDesc::MippedSRGB, TextureDesc::UnmippedSRGB})
		{
			const VideoTexture video{Videos().raw, Loop::Yes, desc};
			ASSERT_FALSE(video.isEmpty());
			EXPECT_FALSE(video.isMipped());
			EXPECT_FALSE(video.getTexture().isMipped());
		}
	}

	TEST_F(VideoTextureGL, AFileThatCannotBeReadLeavesTheTextureEmptyDrawingTheNullTexture)
	{
		for (const String& path : {Videos().missing, Videos().noise, Videos().empty})
		{
			LogCapture log;
			const VideoTexture video{path};
			EXPECT_TRUE(video.isEmpty());
			EXPECT_FALSE(static_cast<bool>(video));
			EXPECT_EQ(video.lengthSec(), 0.0);
			video.advance(0.5);
			EXPECT_EQ(video.posSec(), 0.0);
			// The null texture: 16 x 16 opaque yellow pixels.
			const Color c = Shown(video, Point{8, 8});
			EXPECT_EQ(c, (Color{255, 255, 0, 255}));
			for (const String& line : log.texts())
			{
				EXPECT_EQ(line.indexOf(U"VideoReader"), String::npos) << line.toUTF8();
			}
		}
		const VideoTexture none;
		EXPECT_TRUE(none.isEmpty());
		none.reset();
		EXPECT_EQ(none.posSec(), 0.0);
	}

	TEST_F(VideoTextureGL, AStreamEndingEarlyKeepsShowingItsLastRealFrame)
	{
		const int last = Videos().truncatedFrames - 1;
		const VideoTexture video{Videos().truncated, Loop::No};
		ASSERT_FALSE(video.isEmpty());
		for (int step = 1; step <= 12; ++step)
		{
			video.advance(0.04);
			// Past the real frames, the last real one stays: no older frame comes back.
			const int k = std::min(last, static_cast<int>(video.posSec() / 0.04));
			ASSERT_TRUE(ShowsFrame(video, k)) << "step " << step;
		}
		EXPECT_TRUE(ShowsFrame(video, last));
	}
}
