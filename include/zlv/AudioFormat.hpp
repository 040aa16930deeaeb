#pragma once
// The sound file formats the audio codecs know.
#include "Common.hpp"

namespace zlv
{
	enum class AudioFormat : uint8
	{
		Unknown = 0,
		Unspecified = 0,
		WAVE = 1,
		MP3 = 2,
		AAC = 3,
		OggVorbis = 4,
		Opus = 5,
		WMA = 6,
		AIFF = 7, // recognised by name only: no decoder reads it
		FLAC = 8,
		MIDI = 9,
	};
}
