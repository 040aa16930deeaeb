#pragma once
// Compressed audio decoding through FFmpeg: the formats the engine does not parse itself.
#include "zlv/FilePath.hpp"
#include "zlv/IReader.hpp"
#include "zlv/Wave.hpp"

namespace zlv
{
	class IZelvoAudioCodec
	{
	public:
		virtual ~IZelvoAudioCodec() = default;
		virtual void init() = 0;
		// The first audio stream of the reader's data, from its current position, as stereo float frames. The data
		// is read with the format's own demuxer (MP3, AAC in MP4, WMA in ASF, FLAC, Opus in Ogg): a file that is
		// something else gives the empty wave, whatever its bytes resemble, and one Fail line that names the path
		// (when one is given) and the failing step.
		[[nodiscard]] virtual Wave decode(IReader& reader, AudioFormat audioFormat, FilePathView path = {}) = 0;
	};
}
