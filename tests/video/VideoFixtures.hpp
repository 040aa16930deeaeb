#pragma once
// Small videos made by ffmpeg for the tests: frame k is one flat colour, (20k, 255 - 20k, 128).
#include <string>
#include "zlv/Color.hpp"
#include "zlv/String.hpp"

namespace zlv::test
{
	inline constexpr int VideoWidth = 64;
	inline constexpr int VideoHeight = 48;
	inline constexpr int VideoFPS = 25;
	inline constexpr int VideoFrames = 10;

	[[nodiscard]] constexpr Color FrameColor(const int k) noexcept
	{
		return Color{static_cast<uint8>(20 * k), static_cast<uint8>(255 - 20 * k), 128, 255};
	}

	// A small uncompressed video whose pixels all differ: 3 frames, a width that is no multiple of 16.
	inline constexpr int PatternWidth = 53;
	inline constexpr int PatternHeight = 7;
	inline constexpr int PatternFrames = 3;

	[[nodiscard]] constexpr Color PatternColor(const int x, const int y, const int k) noexcept
	{
		return Color{static_cast<uint8>((x * 5 + k * 3) % 256), static_cast<uint8>((y * 37 + k * 11) % 256),
		             static_cast<uint8>((x * y + k * 50) % 256), 255};
	}

	// Made once per process in a folder of their own, removed at exit.
	struct VideoFiles
	{
		// Uncompressed BGR in AVI: every colour exact.
		String raw;
		// Uncompressed BGR in AVI, frames of PatternColor.
		String pattern;
		// MPEG-4 part 2 in MP4 with a key frame every four frames: colours near, seeks that decode forward.
		String mpeg4;
		// The uncompressed video under a file name with Japanese and emoji in it.
		String unicode;
		// Uncompressed in a MOV whose index comes first and announces ten frames, cut after three and a half.
		String truncated;
		// Frames fully present in `truncated`.
		int truncatedFrames = 3;
		// A prefix of the MP4 file, a file of noise, an empty file, and a folder named like a video.
		String prefix;
		String noise;
		String empty;
		String folder;
		// A name nothing has.
		String missing;
		// Whatever ffmpeg said when a file could not be made.
		std::string error;
	};

	[[nodiscard]] const VideoFiles& Videos();

	// Near: lossy codecs move a flat colour by a few steps.
	[[nodiscard]] bool NearColor(Color a, Color b, int tolerance);
}
