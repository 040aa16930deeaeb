// Whole engine processes: the start-up line of the audio back end, and a tone through SDL's disk driver, found in
// the captured output stream.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>
#include "EngineTest.hpp"
#include "TestSupport.hpp"

namespace
{
	using zlv::test::FindLine;
	using zlv::test::SplitLines;

	TEST(AudioProcess, WithoutADeviceTheSilentBackEndIsLogged)
	{
		const auto result = zlv::test::RunProcess({ZELVO_AUDIO_SCENARIOS, "return"}, {"SDL_AUDIODRIVER=zelvo-no-such-driver"});
		EXPECT_EQ(result.exitCode, 0) << result.err;
		const auto lines = SplitLines(result.err);
		EXPECT_NE(FindLine(lines, "\xF0\x9F\x8E\xA7 Audio backend: NoSound (channel count: 2, sample rate: 44100, buffer size: 1024)"),
		          std::string::npos)
		    << result.err;
	}

	// Without a sound card (none on the test machines) SDL's ALSA driver searches for one: ALSA's own messages
	// about each failed step never reach standard error raw, and the engine says once, in its log, what it does
	// instead.
	TEST(AudioProcess, WithoutASoundCardNothingRawReachesStandardError)
	{
		for (const char* driver : {"alsa", "zelvo-no-such-driver"})
		{
			SCOPED_TRACE(driver);
			const auto result = zlv::test::RunProcess({ZELVO_AUDIO_SCENARIOS, "return"},
			                                          {std::string("SDL_AUDIODRIVER=") + driver});
			EXPECT_EQ(result.exitCode, 0) << result.err;
			const auto lines = SplitLines(result.err);
			const std::string notice = "[info]    \xF0\x9F\x94\x87 No audio device was found: the silent back end is in use";
			size_t notices = 0;
			for (const std::string& line : lines)
			{
				EXPECT_EQ(line.find("ALSA lib"), std::string::npos) << line;
				notices += (line.find(notice) != std::string::npos);
			}
			EXPECT_EQ(notices, 1u) << result.err;
			EXPECT_NE(FindLine(lines, "Audio backend: NoSound"), std::string::npos) << result.err;
		}
	}

	TEST(AudioProcess, ToneThroughTheDiskDriverLandsWhereItWasPlayed)
	{
		const zlv::test::TempDir folder;
		const std::string capture = folder.file("capture.raw");
		const auto result = zlv::test::RunProcess({ZELVO_AUDIO_SCENARIOS, "tone"},
		                                          {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + capture});
		ASSERT_EQ(result.exitCode, 0) << result.err;
		const auto lines = SplitLines(result.err);
		EXPECT_NE(FindLine(lines, "\xF0\x9F\x8E\xA7 Audio backend: SDL2 (channel count: 2, sample rate: 44100"), std::string::npos)
		    << result.err;

		long long before = -1;
		long long after = -1;
		long long buffer = 0;
		std::istringstream out{result.out};
		std::string word;
		out >> word >> before >> after >> buffer;
		ASSERT_EQ(word, "tone") << result.out;
		ASSERT_GT(buffer, 0) << result.out;

		const std::string bytes = zlv::test::ReadFileBytes(capture);
		std::vector<float> stream(bytes.size() / sizeof(float));
		std::memcpy(stream.data(), bytes.data(), stream.size() * sizeof(float));
		const size_t frames = stream.size() / 2;
		ASSERT_GT(frames, static_cast<size_t>(after + 22050)) << "captured " << frames << " frames";

		size_t first = frames;
		size_t last = 0;
		for (size_t i = 0; i < frames; ++i)
		{
			if (std::abs(stream[2 * i]) > 1e-3f)
			{
				first = std::min(first, i);
				last = i;
			}
		}
		// SDL's thread writes silent buffers to the file while the device is still paused from opening, and a slow
		// start (a sanitizer build, a loaded machine) leaves one or two of them ahead of the mixer's first frame.
		// Past those whole buffers, the tone starts with the first frame mixed after play and lasts its 22050 frames.
		const long long lead = std::max(0LL, (static_cast<long long>(first) - (after + 1) + buffer - 1) / buffer) * buffer;
		EXPECT_LE(lead, 4 * buffer);
		EXPECT_GE(static_cast<long long>(first) - lead, before);
		EXPECT_LE(static_cast<long long>(first) - lead, after + 1);
		EXPECT_NEAR(static_cast<double>(last - first), 22049.0, 2.0);
		// It is the tone: 1 kHz at 0.5 on both channels.
		double re = 0.0;
		double im = 0.0;
		double rms = 0.0;
		for (size_t i = first; i < first + 22050; ++i)
		{
			const double phase = 2.0 * std::numbers::pi * 1000.0 * (i - first) / 44100.0;
			re += stream[2 * i] * std::cos(phase);
			im += stream[2 * i] * std::sin(phase);
			rms += stream[2 * i + 1] * stream[2 * i + 1];
		}
		EXPECT_NEAR(2.0 * std::sqrt(re * re + im * im) / 22050.0, 0.5, 0.01);
		EXPECT_NEAR(std::sqrt(rms / 22050.0), 0.35355, 0.35355 * 0.005);
	}
}
